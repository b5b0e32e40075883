// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// How production artwork is made from the view: the seal's true size, the resolution of a
// raster file and the ink.
struct ProductionOptions {
    double diameterMm = 40.0; // the outer diameter of the widest circle's ink
    int dpi = 1200;           // raster files only
    bool black = true;        // pure black ink rather than the seal colour
    bool negative = false;    // paper and ink swapped over the whole design area
    bool bilevel = false;     // every pixel ink or paper, nothing between
    bool operator==(const ProductionOptions &) const = default;
};

} // namespace velmora
