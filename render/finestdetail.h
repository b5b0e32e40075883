// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"
#include "render/truesizepainter.h"

namespace velmora {

// The capital height in millimetres of a font of the given face and size when a design pixel
// measures mmPerPixel: measured at that true size, where hinting and rounding differ from the
// design's.
double capHeightMm(const QString &face, int pointSize, double mmPerPixel);

// Counts the circles that ink the design area and the text runs that show something.
FinestDetail finestDetail(const Scene &scene, const TrueSizeGeometry &geometry);

} // namespace velmora
