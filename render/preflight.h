// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/scene.h"

#include <vector>

namespace velmora {

// The seal's ink width W in design pixels, as true-size output measures it.
double sealInkWidth(const Scene &scene);

// Checks the scene's ink at the true size a seal of the given diameter gives it (a design made
// in millimetres at its own). Findings of one kind in one ring or centre text are merged into
// one line; errors come first.
// Rings whose records do not spell their texts are errors, their letters marked.
std::vector<PreflightFinding> runPreflight(const Scene &scene, double diameterMm,
                                           const PreflightLimits &limits = {},
                                           const std::vector<RingMisspelling> &misspelt = {});

} // namespace velmora
