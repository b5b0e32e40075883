// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/letterdrawing.h"

#include "model/numbers.h"

#include <cmath>

namespace velmora {

namespace {

// Reads row `row` of a record as an integer, with the list's and the conversion's messages.
Status readRow(const LetterTable &table, qsizetype row, int *value)
{
    if (row >= table.size())
        return Status::error(listIndexMessage(row));
    const std::optional<int> v = strToInt(table.at(row));
    if (!v)
        return Status::error(notAnIntegerMessage(table.at(row)));
    *value = *v;
    return Status::ok();
}

} // namespace

void SetFontEscapement(SealSurface &canvas, float angle)
{
    // Tenths of a degree, rounded to the nearest with ties to even; an angle too large for
    // 32 bits keeps only its turn modulo a full circle.
    if (!std::isfinite(angle)) {
        canvas.setEscapement(0);
        return;
    }
    const double tenths = std::nearbyint(std::fmod(double(angle) * 10.0, 3600.0));
    canvas.setEscapement(int(tenths));
}

void TextOutRotated(SealSurface &canvas, const QString &text, int x, int y, int angle)
{
    canvas.textOutRotated(x, y, text, angle);
}

DrawTableResult DrawLetterTable(SealSurface &canvas, int ring, const LetterTable &table,
                                const LetterStyle &style)
{
    DrawTableResult result;
    for (qsizetype i = 0; i < table.size(); i += 5) {
        // The rows of a record are read from the angle back to the letter.
        int angle = 0, y = 0, x = 0;
        if (Status s = readRow(table, i + 3, &angle); !s) {
            result.status = s;
            return result;
        }
        if (Status s = readRow(table, i + 2, &y); !s) {
            result.status = s;
            return result;
        }
        if (Status s = readRow(table, i + 1, &x); !s) {
            result.status = s;
            return result;
        }
        const QString &letter = table.at(i);
        canvas.setOrigin({ItemOrigin::Kind::RingLetter, ring, int(i / 5)});
        if (ring == 0)
            DrawFirstRingLetter(canvas, style, letter, x, y, angle);
        else
            DrawRingLetter(canvas, style, letter, x, y, angle, ring);
        ++result.lettersDrawn;
    }
    canvas.setOrigin({});
    return result;
}

void DrawRingLetter(SealSurface &canvas, const LetterStyle &style, const QString &text, int x, int y,
                    int angle, int ring)
{
    const FontSpec &font = style.ringDrawFont(ring);
    canvas.setFontFace(font.face);
    canvas.setFontSize(font.pointSize);
    canvas.setFontWeight(font.weight);
    canvas.setFontColor(style.stampColor);
    SetFontEscapement(canvas, 0);
    TextOutRotated(canvas, text, x, y, angle);
}

void DrawFirstRingLetter(SealSurface &canvas, const LetterStyle &style, const QString &text, int x, int y,
                         int angle)
{
    canvas.setFontFace(style.firstRingFont.face);
    canvas.setFontSize(style.firstRingFont.pointSize);
    canvas.setFontWeight(style.firstRingFont.weight);
    canvas.setFontColor(style.textOnField ? style.firstRingFont.color : style.stampColor);
    SetFontEscapement(canvas, 0);
    TextOutRotated(canvas, text, x, y, angle);
}

} // namespace velmora
