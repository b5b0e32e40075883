// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/scene.h"
#include "render/truesizepainter.h"

#include <optional>

namespace velmora {

// What a stamp maker looks at first, at the true size: the thinnest line and the smallest
// capital letter of the design, in millimetres (none when the design has no such thing).
struct FinestDetail {
    std::optional<double> thinnestLineMm;
    std::optional<double> smallestCapHeightMm;
};

// The capital height in millimetres of a font of the given face and size when a design pixel
// measures mmPerPixel: measured at that true size, where hinting and rounding differ from the
// design's.
double capHeightMm(const QString &face, int pointSize, double mmPerPixel);

// Counts the circles that ink the design area and the text runs that show something.
FinestDetail finestDetail(const Scene &scene, const TrueSizeGeometry &geometry);

} // namespace velmora
