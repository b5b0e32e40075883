// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/emblem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Selects red, green and blue. Format_RGB32 gives the top byte no meaning, so colours are masked
// with this before they are compared.
constexpr QRgb kRgbMask = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kPaper = 0xFFFFFFFF;

// Turns over each patch of `colour` with fewer than `most` pixels. Ink patches join across
// corners (a diagonal stroke stays one stroke), paper patches only along sides, so that the two
// never cross each other. A paper patch that touches the border joins the paper around the
// picture and is never a speck.
void removeSpecks(QImage &image, QRgb colour, bool diagonals, qint64 most)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb other = colour == kInk ? kPaper : kInk;
    // One flag per pixel for the whole scan, so each pixel belongs to one patch at most. The casts
    // come before the product, which could overflow an int.
    std::vector<quint8> seen(std::size_t(w) * std::size_t(h), 0);
    std::vector<QPoint> patch;
    std::vector<QPoint> stack;
    // Reads and writes whole 32-bit pixels, so the image must have a 32-bit format.
    const auto at = [&](int x, int y) -> QRgb & { return reinterpret_cast<QRgb *>(image.scanLine(y))[x]; };
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            const std::size_t i0 = std::size_t(y0) * std::size_t(w) + std::size_t(x0);
            if (seen[i0] || at(x0, y0) != colour)
                continue;
            patch.clear();
            stack.assign(1, QPoint(x0, y0));
            // A pixel is flagged when it is pushed, not when it is popped. Otherwise two
            // neighbours could both push it, and the patch would count it twice.
            seen[i0] = 1;
            bool border = false;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                patch.push_back(p);
                border = border || p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Skips the pixel itself and, without diagonals, the four corner
                        // neighbours: eight directions for ink, four for paper.
                        if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0))
                            continue;
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h)
                            continue;
                        const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
                        if (seen[i] || at(x, y) != colour)
                            continue;
                        seen[i] = 1;
                        stack.emplace_back(x, y);
                    }
                }
            }
            // The decision needs the finished patch, since its size and its contact with the
            // border are known only once the stack is empty. Ink at the border gets no exemption:
            // a small ink patch there is turned over like one elsewhere.
            if (qint64(patch.size()) >= most || (border && colour == kPaper))
                continue;
            for (const QPoint &p : patch)
                at(p.x(), p.y()) = other;
        }
    }
}

} // namespace

QImage thresholdEmblem(const QImage &picture, const EmblemInkRule &rule)
{
    if (picture.isNull())
        return {};
    // ARGB32 is not premultiplied, so a half-transparent pixel is judged by its own colour and not
    // by a darkened one.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    // Luminance in 0..255 * 1000 (Rec. 601 weights), compared without rounding.
    const qint64 below = qint64(std::clamp(rule.thresholdPercent, 0, 100)) * 255 * 1000 / 100;
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = from[x];
            // The weights add up to 1000, so white gives 255000. At 50 % the limit is 127500: grey
            // 127 gives 127000 and is ink, grey 128 gives 128000 and is paper. At 0 % nothing is
            // ink, and at 100 % every sufficiently opaque pixel except pure white is.
            const qint64 luminance = 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c);
            // Doubling the alpha avoids a fraction: 128 gives 256 and passes, 127 gives 254 and
            // becomes paper.
            to[x] = luminance < below && qAlpha(c) * 2 >= 255 ? kInk : kPaper;
        }
    }
    if (rule.speckPixels > 0) {
        // Rounding up keeps the meaning of "smaller than" for whole pixel counts: with an area of
        // 2.5 the limit is 3, so a patch of 2 is turned over and one of 3 stays.
        const auto most = qint64(std::ceil(rule.speckPixels));
        // Ink goes first, and the paper pass sees its result: an ink speck inside a small hole has
        // by then become part of that hole and counts toward its size.
        removeSpecks(out, kInk, true, most);
        removeSpecks(out, kPaper, false, most);
    }
    // An emblem is drawn without the colour of its bottom-left pixel; a row of paper below one
    // whose corner is ink keeps its ink and leaves its paper clear, wherever it is drawn.
    if (out.pixel(0, out.height() - 1) == kInk) {
        // The extra row goes at the bottom, so the picture's pixels keep their coordinates while
        // the bottom-left one becomes paper. Equal width and format give both images the same row
        // length, which lets whole rows be copied.
        QImage padded(out.width(), out.height() + 1, QImage::Format_RGB32);
        padded.fill(kPaper);
        for (int y = 0; y < out.height(); ++y)
            std::copy_n(out.constScanLine(y), out.bytesPerLine(), padded.scanLine(y));
        out = std::move(padded);
    }
    return out;
}

// Only exact white stays, so a near-white such as 0xFEFEFE and the greys of a smoothed edge take
// the full seal colour too.
void recolourEmblem(QImage &emblem, ColorRef stampColor)
{
    if (emblem.isNull())
        return;
    if (emblem.format() != QImage::Format_RGB32)
        emblem.convertTo(QImage::Format_RGB32);
    // A ColorRef holds red in its lowest byte and blue in its third, the reverse of QRgb: 0x0000FF
    // becomes 0xFFFF0000, opaque red.
    const QRgb seal =
        kOpaque | qRgb(int(stampColor & 0xFF), int((stampColor >> 8) & 0xFF), int((stampColor >> 16) & 0xFF));
    for (int y = 0; y < emblem.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(emblem.scanLine(y));
        for (int x = 0; x < emblem.width(); ++x) {
            if ((row[x] & kRgbMask) != kRgbMask)
                row[x] = seal;
        }
    }
}

void drawEmblem(QImage &target, const QImage &emblem, int x, int y)
{
    if (target.isNull() || emblem.isNull())
        return;
    // The caller's image itself changes format here, because the rows below are written as 32-bit
    // pixels.
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage source =
        emblem.format() == QImage::Format_RGB32 ? emblem : emblem.convertToFormat(QImage::Format_RGB32);
    // Taken after the conversion, so that it is compared with pixels of the same format.
    const QRgb transparent = source.pixel(0, source.height() - 1) & kRgbMask;

    // Only the part that lands on the target is visited; the position may be any integer.
    const qint64 left = std::max<qint64>(0, -qint64(x));
    const qint64 top = std::max<qint64>(0, -qint64(y));
    // The sums are done in 64 bits because negating or subtracting an extreme position would
    // overflow an int. An emblem 100 wide at x = -30 on a target 50 wide gives left 30 and right
    // 80, so its columns 30 to 79 land on 0 to 49. One that misses the target gives right <= left,
    // and the loop does not run.
    const qint64 right = std::min<qint64>(source.width(), qint64(target.width()) - x);
    const qint64 bottom = std::min<qint64>(source.height(), qint64(target.height()) - y);
    for (qint64 sy = top; sy < bottom; ++sy) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(int(sy)));
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(int(sy + y)));
        for (qint64 sx = left; sx < right; ++sx) {
            if ((from[sx] & kRgbMask) != transparent)
                to[sx + x] = from[sx] | kOpaque;
        }
    }
}

namespace {

QImage asRgb32(const QImage &emblem)
{
    return emblem.format() == QImage::Format_RGB32 ? emblem : emblem.convertToFormat(QImage::Format_RGB32);
}

// What of an emblem leaves ink: neither its transparent colour (its bottom-left pixel's) nor
// white, which stays paper.
QRgb transparentOf(const QImage &rgb32)
{
    return rgb32.pixel(0, rgb32.height() - 1) & kRgbMask;
}
// The transparent colour must already be masked, as transparentOf returns it; only the pixel is
// masked here.
bool isInk(QRgb pixel, QRgb transparent)
{
    const QRgb rgb = pixel & kRgbMask;
    return rgb != transparent && rgb != kRgbMask;
}

} // namespace

QImage emblemInkMask(const QImage &emblem)
{
    if (emblem.isNull())
        return {};
    const QImage source = asRgb32(emblem);
    const QRgb transparent = transparentOf(source);
    // The new image starts uninitialised, so the loop writes ink and paper alike. Rows of one-byte
    // pixels may be padded, hence a scanLine call for each row.
    QImage ink(source.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *out = ink.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            out[x] = isInk(row[x], transparent) ? 255 : 0;
    }
    return ink;
}

QRect emblemInk(const QImage &emblem)
{
    if (emblem.isNull())
        return {};
    const QImage source = asRgb32(emblem);
    const QRgb transparent = transparentOf(source);
    // The box starts inside out, so the first ink pixel sets all four sides. If right is still -1
    // after the scan, there was no ink.
    int left = source.width(), right = -1, top = source.height(), bottom = -1;
    for (int y = 0; y < source.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (!isInk(row[x], transparent))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // This QRect constructor includes both corners, so a single ink pixel yields a 1 by 1 box.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect emblemPart(const QImage &emblem, int x, int y, const QSize &area)
{
    if (emblem.isNull())
        return {};
    // The same clipping as in drawEmblem, with the target's size given as the area; the two must
    // stay in step.
    const qint64 left = std::max<qint64>(0, -qint64(x));
    const qint64 top = std::max<qint64>(0, -qint64(y));
    const qint64 right = std::min<qint64>(emblem.width(), qint64(area.width()) - x);
    const qint64 bottom = std::min<qint64>(emblem.height(), qint64(area.height()) - y);
    if (right <= left || bottom <= top)
        return {};
    // Narrowing to int loses nothing: past the check above, the sides lie between 0 and the
    // emblem's own width and height.
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace velmora
