// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora {

// A two-colour image (QImage::Format_Mono) as a TIFF of 1 bit a sample with a two-colour
// palette, LZW-compressed, its dots per metre written as whole pixels an inch. Qt's writer
// keeps only black and white at 1 bit and gives any other pair 8 bits a sample. Empty when
// the image is not of that form or cannot be encoded.
QByteArray encodePaletteTiff(const QImage &twoColour);

} // namespace velmora
