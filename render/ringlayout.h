#pragma once

#include "model/stampsettings.h"
#include "render/canvas.h"

namespace velmora {

// What one ring's layout reads: the text as laid out (rings 2 to 4 with their added space),
// the distance from the edge and the start and end angles.
struct RingLayoutInput {
    QString text;
    int distance = 0;
    int startAngle = 0;
    int endAngle = 0;
};

// Lays one ring's text out along its circle and returns the letter records; draws the black
// one-pixel frame on the canvas first. The canvas font is left as it was found.
LetterTable LayoutRing(Canvas &canvas, const RingLayoutInput &ring, const FontSpec &ringFont);

} // namespace velmora
