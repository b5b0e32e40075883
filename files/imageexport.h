#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

// The image as an uncompressed 24-bit Windows BMP.
QByteArray encodeBmp24(const QImage &image);

// Writes the image to the path as it is given: PNG when the name ends in ".png" (in small
// letters, as every extension rule of the program is case-sensitive), BMP otherwise.
// The file is replaced whole or not at all.
Status exportImage(const QImage &image, const QString &path);

} // namespace velmora
