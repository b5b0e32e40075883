// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"

namespace velmora {

// The limits of the check as the user last set them, kept in the user's settings between runs
// (the window and "velmora check" read the same); the defaults where nothing is kept or a kept
// value is not a length above 0.
PreflightLimits rememberedLimits();
void rememberLimits(const PreflightLimits &limits);

} // namespace velmora
