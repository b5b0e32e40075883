// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/inkstyle.h"

#include <cstring>

namespace velmora {

namespace {

QRgb toRgb(ColorRef c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
ColorRef fromRgb(QRgb rgb)
{
    return ColorRef(qRed(rgb)) | (ColorRef(qGreen(rgb)) << 8) | (ColorRef(qBlue(rgb)) << 16);
}

} // namespace

InkStyle InkStyle::fromOptions(const ProductionOptions &options, ColorRef sealColor)
{
    InkStyle style;
    style.sealColor = sealColor;
    style.black = options.black;
    style.negative = options.negative;
    style.twoColour = options.bilevel;
    return style;
}

ColorRef InkStyle::map(ColorRef color) const
{
    if (keepsColours())
        return color;
    if ((color & kWhiteRef) == kWhiteRef)
        return paper();
    if (negative)
        return kWhiteRef;
    return black || twoColour ? ink() : color;
}

QRgb InkStyle::mapRgb(QRgb rgb) const
{
    return toRgb(map(fromRgb(rgb)));
}

QImage InkStyle::emblem(const QImage &source) const
{
    if (source.isNull())
        return {};
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = out.pixel(0, out.height() - 1) & 0x00FFFFFF;
    // Hidden pixels keep the paper's colour: a reader that smooths the image apart from its
    // mask (poppler does) blends them into the edges of what shows.
    const QRgb hidden = toRgb(paper()) & 0x00FFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb rgb = row[x] & 0x00FFFFFF;
            row[x] = rgb == transparent ? hidden : (0xFF000000u | mapRgb(rgb));
        }
    }
    return out;
}

QImage toBilevel(const QImage &blackArtwork, ColorRef ink)
{
    const QImage grey = blackArtwork.format() == QImage::Format_Grayscale8
                            ? blackArtwork
                            : blackArtwork.convertToFormat(QImage::Format_Grayscale8);
    QImage out(grey.size(), QImage::Format_Mono);
    // The loop below leaves the bytes that pad each row alone, and writers copy them. Not
    // fill(0): on a 1-bit image it stops at the byte of the last pixel, and the rest of the
    // row keeps whatever the heap held before (another job's image, in a batch).
    std::memset(out.bits(), 0, size_t(out.sizeInBytes()));
    out.setColorTable({qRgb(255, 255, 255), toRgb(ink)});
    out.setDotsPerMeterX(blackArtwork.dotsPerMeterX());
    out.setDotsPerMeterY(blackArtwork.dotsPerMeterY());
    const int width = grey.width();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *from = grey.constScanLine(y);
        uchar *to = out.scanLine(y);
        // Most significant bit first; a byte at a time keeps the loop simple and quick.
        for (int x0 = 0; x0 < width; x0 += 8) {
            uchar bits = 0;
            const int end = std::min(width, x0 + 8);
            for (int x = x0; x < end; ++x) {
                if (from[x] < 128)
                    bits |= uchar(0x80 >> (x - x0));
            }
            to[x0 / 8] = bits;
        }
    }
    return out;
}

} // namespace velmora
