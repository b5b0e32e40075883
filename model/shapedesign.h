// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ovaldesign.h"
#include "model/stampdesign.h"

#include <variant>

namespace velmora {

// A design made in millimetres, of either shape: what a design file holds.
using ShapeDesign = std::variant<OvalDesign, StampDesign>;

} // namespace velmora
