// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extrakeys.h"
#include "model/outputformat.h"

#include <optional>

namespace velmora {

// How production artwork is made from the view: the seal's true size, the resolution of a
// raster file and the ink.
struct ProductionOptions {
    double diameterMm = extraDefault(ExtraKey::Diameter);  // the outer diameter of the widest circle's ink
    int dpi = int(extraDefault(ExtraKey::Dpi));            // raster files only
    bool black = extraDefault(ExtraKey::Black) != 0;       // pure black ink rather than the seal colour
    bool negative = extraDefault(ExtraKey::Negative) != 0; // paper and ink swapped over the whole design area
    bool bilevel = extraDefault(ExtraKey::Bilevel) != 0;   // every pixel ink or paper, nothing between
    bool operator==(const ProductionOptions &) const = default;
};

// A production export as chosen: the format and the options.
struct ProductionChoice {
    OutputFormat format = OutputFormat(int(extraDefault(ExtraKey::Format)));
    ProductionOptions options;
    bool operator==(const ProductionChoice &) const = default;
};

// What a design says of its production. The diameter is the design's own; the format, dpi and
// ink are choices the user's last export seeds, held by the design only once it (or its
// template) sets them.
struct ProductionValues {
    double diameterMm = extraDefault(ExtraKey::Diameter);
    std::optional<OutputFormat> format;
    std::optional<int> dpi;
    std::optional<bool> black;
    std::optional<bool> negative;
    std::optional<bool> bilevel;

    // These values, and the seed's where they are unset.
    ProductionChoice over(const ProductionChoice &seed) const
    {
        ProductionChoice c;
        c.format = format.value_or(seed.format);
        c.options.diameterMm = diameterMm;
        c.options.dpi = dpi.value_or(seed.options.dpi);
        c.options.black = black.value_or(seed.options.black);
        c.options.negative = negative.value_or(seed.options.negative);
        c.options.bilevel = bilevel.value_or(seed.options.bilevel);
        return c;
    }

    // Sets the value of a production key as read by readExtraValue; false for any other key.
    bool assign(ExtraKey key, const ExtraValue &value);

    bool operator==(const ProductionValues &) const = default;
};

} // namespace velmora
