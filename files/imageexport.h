// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"
#include "model/status.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

inline constexpr quint32 kScreenPixelsPerMetre = 3780; // 96 dpi

// The image as an uncompressed 24-bit Windows BMP, marked with the given resolution.
QByteArray encodeBmp24(const QImage &image, quint32 pixelsPerMetre = kScreenPixelsPerMetre);

// Writes the seal view's image to the path as it is given, in the format the window's rule
// picks from the name (PNG for ".png" in small letters, BMP otherwise), at 96 dpi.
// The file is replaced whole or not at all.
Status exportImage(const QImage &image, const QString &path);
// The same in the format given.
Status exportImage(const QImage &image, const QString &path, OutputFormat format);

// Writes a raster image as a file of the format, its dots per metre written as the file's
// resolution (PNG pHYs, TIFF resolution tags, BMP pixels per metre, JPEG density). A 1-bit
// image stays 1-bit in PNG, BMP and TIFF; a 1-bit TIFF holds ink of another colour than black
// as a two-colour palette. A 1-bit TIFF in black is CCITT Group 4, min-is-white; every other
// TIFF is LZW-compressed.
Status writeImage(const QImage &image, const QString &path, OutputFormat format);

} // namespace velmora
