// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"
#include "model/status.h"
#include "render/canvas.h"

#include <array>
#include <optional>

namespace velmora {

// What the letters of the rings are drawn with.
struct LetterStyle {
    FontSpec ringFont;
    FontSpec firstRingFont;
    bool textOnField = false; // ring 1 in its own font colour
    ColorRef stampColor = 0;
    // Rings 2 to 4 with a font of their own; the others draw in ringFont.
    std::array<std::optional<FontSpec>, kRingCount - 1> ownRingFonts{};

    // The font of ring `ring` (counted 0 to 3), as StampSettings::ringDrawFont.
    const FontSpec &ringDrawFont(int ring) const
    {
        if (ring == 0)
            return firstRingFont;
        const std::optional<FontSpec> &own = ownRingFonts[std::size_t(ring - 1)];
        return own ? *own : ringFont;
    }
};

struct DrawTableResult {
    Status status;
    int lettersDrawn = 0;
};

// Gives the canvas font an escapement of angle degrees (kept in tenths, rounded to even):
// later runs of textOut are turned by it.
void SetFontEscapement(SealSurface &canvas, float angle);

// One run with the top-left of its cell at (x, y), the cell turned counter-clockwise by angle
// degrees about that corner, in the canvas font and colour; the canvas font is left as it was.
void TextOutRotated(SealSurface &canvas, const QString &text, int x, int y, int angle);

// Draws every letter record of a ring's table (rings counted 0 to 3) in table order; stops at
// the first damaged record with its error, the letters before it drawn. The canvas keeps the
// face, size, weight and colour of the last letter drawn.
DrawTableResult DrawLetterTable(SealSurface &canvas, int ring, const LetterTable &table,
                                const LetterStyle &style);

// One letter of rings 2 to 4 (`ring` counted from 0): that ring's font, seal colour, upright
// canvas font.
void DrawRingLetter(SealSurface &canvas, const LetterStyle &style, const QString &text, int x, int y,
                    int angle, int ring = 1);

// One letter of ring 1 as the composition draws it: the first-ring font's face, size and
// weight, and its colour when the text-on-field option is on.
void DrawFirstRingLetter(SealSurface &canvas, const LetterStyle &style, const QString &text, int x, int y,
                         int angle);

} // namespace velmora
