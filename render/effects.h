#pragma once

#include "model/status.h"

#include <QImage>

namespace velmora {

// Flips the image in place: left to right, or top to bottom when leftRight is false.
void MirrorBitmap(QImage &image, bool leftRight);

// One blur pass in place with the given strength: every pixel pulls its four neighbours
// toward its own colour.
Status BlurImage(QImage &image, int strength);

} // namespace velmora
