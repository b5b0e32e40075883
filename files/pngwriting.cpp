// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/pngwriting.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace velmora {

namespace {

// Encodes a whole QImage as a PNG in memory with libpng. encodePng() first has rowsOf() bring the
// image to a layout PNG can store and collect a pointer to each row; write() then sends the
// header, the rows and the end through the callbacks into a QByteArray. All libpng calls sit in
// write(), so its one jump point covers every failure, and a half-written buffer is dropped by
// encodePng() instead of being returned.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// Everything libpng reads is made before the jump point, so that a failure (a longjmp back)
// leaves no object half-built in between.
struct Rows {
    // Keeps the pixels alive that the pointers below point into; changing it through a non-const
    // call could detach it and leave them stale.
    QImage image;
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    std::vector<png_color> palette;
    std::vector<png_bytep> pointers;
};

// Converts without touching the source. The pointers stay good when the result is returned, as
// QImage hands on its shared pixel buffer and does not copy it.
Rows rowsOf(const QImage &source)
{
    Rows r;
    const int h = source.height();
    if (source.depth() == 1) {
        r.image = source.convertToFormat(QImage::Format_Mono); // most significant bit first
        r.colourType = PNG_COLOR_TYPE_PALETTE;
        r.bitDepth = 1;
        for (int i = 0; i < 2; ++i) {
            // An image with a short colour table gets white for index 0 and black for index 1, so
            // the palette has both entries whatever the bits are.
            const QRgb c =
                i < r.image.colorCount() ? r.image.color(i) : (i ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            r.palette.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
        }
        for (int y = 0; y < h; ++y)
            r.pointers.push_back(const_cast<png_bytep>(r.image.constScanLine(y)));
        return r;
    }
    if (source.format() == QImage::Format_Grayscale8) {
        r.image = source;
        r.colourType = PNG_COLOR_TYPE_GRAY;
        for (int y = 0; y < h; ++y)
            r.pointers.push_back(const_cast<png_bytep>(r.image.constScanLine(y)));
        return r;
    }
    const bool alpha = source.hasAlphaChannel();
    r.image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    r.colourType = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    for (int y = 0; y < h; ++y)
        r.pointers.push_back(const_cast<png_bytep>(r.image.constScanLine(y)));
    return r;
}

bool write(const Rows &rows, int zlibLevel, int dotsPerMeterX, int dotsPerMeterY, QByteArray *out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A failure in any later libpng call lands here, where both structures are freed before false
    // is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rows.image.width()), png_uint_32(rows.image.height()), rows.bitDepth,
                 rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!rows.palette.empty())
        png_set_PLTE(png, info, rows.palette.data(), int(rows.palette.size()));
    // PNG stores whole pixels per metre, as QImage does, so 3780 goes in unchanged; without two
    // positive values the chunk is left out.
    if (dotsPerMeterX > 0 && dotsPerMeterY > 0)
        png_set_pHYs(png, info, png_uint_32(dotsPerMeterX), png_uint_32(dotsPerMeterY), PNG_RESOLUTION_METER);
    png_set_compression_level(png, std::clamp(zlibLevel, 0, 9));
    // A palette image compresses best unfiltered: its bytes are indices, not levels.
    png_set_filter(png, PNG_FILTER_TYPE_BASE,
                   rows.colourType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.pointers.data()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QByteArray encodePng(const QImage &image, int zlibLevel)
{
    if (image.isNull())
        return {};
    const Rows rows = rowsOf(image);
    // The conversion gives a null image when its memory cannot be had.
    if (rows.image.isNull())
        return {};
    QByteArray out;
    if (!write(rows, zlibLevel, image.dotsPerMeterX(), image.dotsPerMeterY(), &out))
        return {};
    return out;
}

} // namespace velmora
