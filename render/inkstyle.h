// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/productionoptions.h"
#include "model/stampsettings.h"

#include <QImage>

namespace velmora {

inline constexpr ColorRef kWhiteRef = 0x00FFFFFF;

// The colours production output gives the seal. Every drawn colour is ink except pure white,
// which is paper (an emblem's white pixels stay paper); the ink is the seal colour or black.
struct InkStyle {
    ColorRef sealColor = 0;
    bool black = false;     // every ink pure black
    bool negative = false;  // paper in the ink colour, ink white
    bool twoColour = false; // every ink in the one ink colour, as a 1-bit image holds it

    static InkStyle fromOptions(const ProductionOptions &options, ColorRef sealColor);

    bool keepsColours() const { return !black && !negative && !twoColour; }
    ColorRef ink() const { return black ? 0 : sealColor; }
    ColorRef paper() const { return negative ? ink() : kWhiteRef; }
    ColorRef map(ColorRef color) const;
    QRgb mapRgb(QRgb rgb) const;

    // The emblem as an image with an alpha channel: the pixels of its bottom-left pixel's
    // colour transparent in the paper's colour, the others opaque in their mapped colour.
    QImage emblem(const QImage &emblem) const;
};

// A rendering in black ink reduced to 1 bit: pixels darker than half lightness become ink,
// the others white paper. The result is a two-colour image, paper at index 0.
QImage toBilevel(const QImage &blackArtwork, ColorRef ink);

} // namespace velmora
