// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora {

// A two-colour image (QImage::Format_Mono) as a TIFF of 1 bit a sample, its dots per metre
// written as whole pixels an inch. Black ink on white paper is CCITT Group 4, min-is-white (a
// set bit is black), the line art plate-makers' software expects. Any other pair of colours is
// a two-colour palette, LZW-compressed, as Group 4 cannot carry a palette and Qt's writer keeps
// only black and white at 1 bit. Empty when the image is not of that form or cannot be encoded.
QByteArray encodeOneBitTiff(const QImage &twoColour);

} // namespace velmora
