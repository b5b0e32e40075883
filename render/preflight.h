#pragma once

#include "render/scene.h"
#include "render/truesizepainter.h"

#include <optional>

namespace velmora {

// What a stamp maker checks first, at the true size: the thinnest line and the smallest
// capital letter of the design, in millimetres (none when the design has no such thing).
struct Preflight {
    std::optional<double> thinnestLineMm;
    std::optional<double> smallestCapHeightMm;
};

// Counts the circles that ink the design area and the text runs that show something.
Preflight preflight(const Scene &scene, const TrueSizeGeometry &geometry);

} // namespace velmora
