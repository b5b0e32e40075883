#pragma once

#include "model/stampsettings.h"

#include <QImage>

namespace velmora {

// Every pixel that is not exactly white takes the seal colour.
void recolourEmblem(QImage &emblem, ColorRef stampColor);

// Draws the emblem with its top-left pixel at (x, y), skipping every pixel of the colour its
// bottom-left pixel has.
void drawEmblem(QImage &target, const QImage &emblem, int x, int y);

} // namespace velmora
