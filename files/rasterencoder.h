// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

namespace velmora {

// How the rows handed to an encoder hold their pixels.
enum class RowFormat {
    Grey8, // a byte a pixel
    Mono,  // a bit a pixel, the first pixel in the highest bit; a set bit is the ink colour
    Rgb32, // as QImage::Format_RGB32
    Argb32 // as QImage::Format_ARGB32, not premultiplied
};

struct RasterFrame {
    QSize size;
    RowFormat rows = RowFormat::Rgb32;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    QRgb paper = qRgb(255, 255, 255); // a 1-bit image's two colours
    QRgb ink = qRgb(0, 0, 0);
};

// Encodes an image handed over a few rows at a time, top to bottom, so that no one holds the
// whole picture: PNG through libpng, TIFF through libtiff. The encoded file is kept in memory
// once, for the caller writes it whole or not at all.
class RasterEncoder
{
public:
    virtual ~RasterEncoder() = default;
    // `count` rows of the frame's width in its row format, `stride` bytes apart. False when the
    // encoder failed; later calls then do nothing.
    virtual bool addRows(const uchar *first, int count, qsizetype stride) = 0;
    // The file, once every row has come; empty when anything failed or rows are missing.
    virtual QByteArray finish() = 0;

    // An encoder for PNG (at zlib's `zlibLevel`) or TIFF (a 1-bit one in black as CCITT
    // Group 4, min-is-white, in another ink as a two-colour palette, LZW; grey and colour LZW);
    // null for any other format, or a frame of no pixels.
    static std::unique_ptr<RasterEncoder> make(OutputFormat format, const RasterFrame &frame, int zlibLevel);
};

// The image's frame and the row format its pixels are handed over in: 1-bit stays 1-bit with
// its two colours, 8-bit grey stays grey, an image with alpha is ARGB32, any other RGB32. The
// image is converted (and `rows` set to it) when its format is not already that one.
RasterFrame frameOf(const QImage &image, QImage *rows);

// The whole image through an encoder; empty when it fails.
QByteArray encodeWhole(OutputFormat format, const QImage &image, int zlibLevel);

} // namespace velmora
