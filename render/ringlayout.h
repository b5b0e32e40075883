// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"
#include "render/canvas.h"

#include <QSize>
#include <QtGlobal>

namespace velmora {

// What one ring's layout reads: the text as laid out (rings 2 to 4 with their added space),
// the distance from the edge and the start and end angles.
struct RingLayoutInput {
    QString text;
    int distance = 0;
    int startAngle = 0;
    int endAngle = 0;
};

// An integer rectangle in 64 bits, so that a rectangle grown by any 32-bit distance still fits.
struct LayoutRect {
    qint64 left = 0, top = 0, right = 0, bottom = 0;
};

// Half the width (or, with vertical, half the height) of the rectangle, truncated toward zero.
qint64 HalfExtent(const LayoutRect &rect, bool vertical);

// The circle a ring's letters stand on: its half axes and its centre.
struct RingCircle {
    qint64 hw = 0, hh = 0;
    qint64 cx = 0, cy = 0;
};

// The circle for an image of the given size with the ring's distance from the edge.
RingCircle ringCircle(int width, int height, int distance);

// The angle between neighbouring letters of a text of the given length; one letter (and no
// letter) stands still at the start angle.
qint64 ringStep(int startAngle, int endAngle, qsizetype letters);

struct RingPoint {
    qint64 x = 0, y = 0;
    bool operator==(const RingPoint &) const = default;
};

// The point of the circle at the given angle (degrees, 0 left of the centre, growing
// clockwise on the image), before a letter is moved by half its size. Worked in x87 extended
// precision, as the stored layouts of existing templates were.
RingPoint ringPoint(const RingCircle &circle, qint64 angle);

// Lays one ring's text out along its circle and returns the letter records, one for each code
// point; draws the black one-pixel frame on the canvas first. The canvas font is left as it
// was found; the pen is left black, one pixel wide.
LetterTable LayoutRing(SealSurface &canvas, const RingLayoutInput &ring, const FontSpec &ringFont);

// Lays one ring's text along its circle (ringCircle of the area, radius |hw|) and returns the
// letter records; draws nothing. Every letter's cell (advance x height in the font, measured as
// the canvas measures) is centred on the circle with its baseline on the tangent: tops away
// from the centre when the start angle is not above the end angle (the text reads clockwise),
// toward it otherwise (counter-clockwise, upright along the bottom). The first centre is at the
// start angle, the last at the end angle, and the gaps between neighbouring cells are equal; a
// span of 360 degrees or more spreads the text over the whole circle with one more such gap
// after the last letter. Each record's angle is the tangent's in whole degrees, -179 to 180,
// and its x and y put the turned cell's centre on the circle. The text is taken as it is: the
// space the old layout adds to rings 2 to 4 belongs to that layout only.
LetterTable layoutRingAlongCircle(const RingLayoutInput &ring, const FontSpec &font, QSize area);

} // namespace velmora
