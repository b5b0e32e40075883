// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ovaldesign.h"
#include "model/stampdesign.h"

#include <variant>

namespace velmora {

// A design made in millimetres: an oval seal or a rectangular stamp, what a design file holds.
// The round seal keeps its own settings and template.
using ShapeDesign = std::variant<OvalDesign, StampDesign>;

enum class ShapeKind { Oval, Stamp };

inline ShapeKind kindOf(const ShapeDesign &design)
{
    return std::holds_alternative<OvalDesign>(design) ? ShapeKind::Oval : ShapeKind::Stamp;
}

// The colour of the design's ink.
inline ColorRef colourOf(const ShapeDesign &design)
{
    return std::visit([](const auto &d) { return d.color; }, design);
}

} // namespace velmora
