// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/emblem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Turns pictures into two-colour emblems, recolours their ink, and draws raster or vector emblems
// onto a target image. A picture is thresholded to pure black and white, and recolouring relies on
// that pure white to tell paper from ink. Raster drawing has no alpha: the colour of the
// bottom-left pixel marks what is left clear, so the measuring, masking and drawing code here all
// read that pixel first. Vector items are instead scaled into place as paths and filled in their
// own colour. Nothing is kept between calls.
constexpr QRgb kRgbMask = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

// Whole 32-bit values including the top byte, because removeSpecks compares entire pixels; an
// image given to it must hold exactly these two.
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
    // One flag per pixel, so a patch that is kept is not walked again from each of its other
    // pixels.
    std::vector<quint8> seen(std::size_t(w) * std::size_t(h), 0);
    std::vector<QPoint> patch;
    std::vector<QPoint> stack;
    const auto at = [&](int x, int y) -> QRgb & { return reinterpret_cast<QRgb *>(image.scanLine(y))[x]; };
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            const std::size_t i0 = std::size_t(y0) * std::size_t(w) + std::size_t(x0);
            if (seen[i0] || at(x0, y0) != colour)
                continue;
            patch.clear();
            // The fill uses its own stack instead of recursion, so a patch as large as the picture
            // cannot exhaust the call stack.
            stack.assign(1, QPoint(x0, y0));
            seen[i0] = 1;
            bool border = false;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                patch.push_back(p);
                border = border || p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0))
                            continue;
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h)
                            continue;
                        const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
                        if (seen[i] || at(x, y) != colour)
                            continue;
                        // Marked when pushed, not when popped; otherwise several neighbours could
                        // push the same pixel and the patch would be counted too large.
                        seen[i] = 1;
                        stack.emplace_back(x, y);
                    }
                }
            }
            // The size is known only once the whole patch is gathered, so pixels are turned over
            // afterwards. With most = 3, patches of one and two pixels change colour and one of
            // three stays. Ink touching the border gets no exemption.
            if (qint64(patch.size()) >= most || (border && colour == kPaper))
                continue;
            for (const QPoint &p : patch)
                at(p.x(), p.y()) = other;
        }
    }
}

} // namespace

// Returns an RGB32 image holding only kInk and kPaper, one row taller than the picture when the
// bottom-left corner came out as ink. A null picture gives a null image.
QImage thresholdEmblem(const QImage &picture, const EmblemInkRule &rule)
{
    if (picture.isNull())
        return {};
    // ARGB32 is not premultiplied, so the luminance below is that of the colour itself, and
    // transparency is judged separately.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    // Luminance in 0..255 * 1000 (Rec. 601 weights), compared without rounding.
    const qint64 below = qint64(std::clamp(rule.thresholdPercent, 0, 100)) * 255 * 1000 / 100;
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = from[x];
            const qint64 luminance = 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c);
            // The weights add up to 1000, so a grey of 127 has luminance 127000. At 50 percent the
            // limit is 127500: grey 127 becomes ink and grey 128 paper. At 0 percent nothing is
            // ink, and at 100 everything but pure white can be. A pixel must also be at least half
            // opaque: alpha 128 passes, 127 turns to paper.
            to[x] = luminance < below && qAlpha(c) * 2 >= 255 ? kInk : kPaper;
        }
    }
    if (rule.speckPixels > 0) {
        // Rounding up keeps the meaning "fewer than" for fractions: 2.5 becomes 3, so patches of
        // one or two pixels go and three stay.
        const auto most = qint64(std::ceil(rule.speckPixels));
        // Ink goes first, so a hole with a dot of ink in it is measured as one paper patch in the
        // second pass. A hole of five pixels around a single dot counts as six by then.
        removeSpecks(out, kInk, true, most);
        removeSpecks(out, kPaper, false, most);
    }
    // An emblem is drawn without the colour of its bottom-left pixel; a row of paper below one
    // whose corner is ink keeps its ink and leaves its paper clear, wherever it is drawn.
    if (out.pixel(0, out.height() - 1) == kInk) {
        QImage padded(out.width(), out.height() + 1, QImage::Format_RGB32);
        padded.fill(kPaper);
        // Both images are RGB32 of the same width, so their rows have equal byte lengths. The last
        // row is not copied and stays paper.
        for (int y = 0; y < out.height(); ++y)
            std::copy_n(out.constScanLine(y), out.bytesPerLine(), padded.scanLine(y));
        out = std::move(padded);
    }
    return out;
}

void recolourEmblem(QImage &emblem, ColorRef stampColor)
{
    if (emblem.isNull())
        return;
    if (emblem.format() != QImage::Format_RGB32)
        emblem.convertTo(QImage::Format_RGB32);
    // The stamp colour carries red in its lowest byte, the reverse of QRgb: 0x0000FF is pure red
    // and becomes 0xFFFF0000.
    const QRgb seal =
        kOpaque | qRgb(int(stampColor & 0xFF), int((stampColor >> 8) & 0xFF), int((stampColor >> 16) & 0xFF));
    for (int y = 0; y < emblem.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(emblem.scanLine(y));
        for (int x = 0; x < emblem.width(); ++x) {
            // Every pixel that is not pure white takes the flat stamp colour, greys included, so
            // shading is not preserved. The top byte is masked out because it carries no colour in
            // RGB32.
            if ((row[x] & kRgbMask) != kRgbMask)
                row[x] = seal;
        }
    }
}

void drawEmblem(QImage &target, const QImage &emblem, int x, int y)
{
    if (target.isNull() || emblem.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage source =
        emblem.format() == QImage::Format_RGB32 ? emblem : emblem.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = source.pixel(0, source.height() - 1) & kRgbMask;

    // Only the part that lands on the target is visited; the position may be any integer.
    const qint64 left = std::max<qint64>(0, -qint64(x));
    const qint64 top = std::max<qint64>(0, -qint64(y));
    // With x = -3, a source 10 wide and a target 5 wide, left is 3 and right is 8, so columns 3 to
    // 7 land on 0 to 4. An emblem wholly outside gives right <= left and nothing is drawn. The
    // 64-bit arithmetic keeps extreme positions from overflowing.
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
// Expects the transparent colour already masked. This is stricter than drawing: drawEmblem does
// paint white when the transparent colour is another one, yet such white is not ink here.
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
    // The bounds start inside out, so the first ink pixel sets all four; right still at -1 means
    // no ink was found.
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
    // This constructor takes both corners as included, so a single ink pixel gives a 1 by 1
    // rectangle.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Clips as drawEmblem does, giving the visible part in the emblem's own pixels rather than the
// area's.
QRect emblemPart(const QImage &emblem, int x, int y, const QSize &area)
{
    if (emblem.isNull())
        return {};
    const qint64 left = std::max<qint64>(0, -qint64(x));
    const qint64 top = std::max<qint64>(0, -qint64(y));
    const qint64 right = std::min<qint64>(emblem.width(), qint64(area.width()) - x);
    const qint64 bottom = std::min<qint64>(emblem.height(), qint64(area.height()) - y);
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

QRectF emblemBox(const EmblemItem &item)
{
    return QRectF(QPointF(double(item.x), double(item.y)), item.drawnSize());
}

// Maps the item's own units, or its pixels for a raster, to the target: scale first, then shift.
// Units of 100 by 50 drawn 200 by 200 at (10, 20) scale by 2 and 4, so (50, 25) lands on (110,
// 120). An empty size would mean dividing by zero or a collapsed image, so only the shift is
// applied.
QTransform emblemPlacement(const EmblemItem &item)
{
    const QSizeF units = item.isVector() ? item.units : QSizeF(item.image.size());
    const QSizeF drawn = item.drawnSize();
    if (units.isEmpty() || drawn.isEmpty())
        return QTransform::fromTranslate(double(item.x), double(item.y));
    return QTransform(drawn.width() / units.width(), 0, 0, drawn.height() / units.height(), double(item.x),
                      double(item.y));
}

QRect emblemPart(const EmblemItem &item, const QSize &area)
{
    if (item.image.isNull())
        return {};
    if (item.size.isEmpty() || item.size == QSizeF(item.image.size()))
        return emblemPart(item.image, item.x, item.y, area);
    const QRectF shown = emblemBox(item) & QRectF(QPointF(0, 0), QSizeF(area));
    if (shown.isEmpty())
        return {};
    // Picture pixels per target pixel. An image 100 wide drawn 200 wide at x = -50 on an area 100
    // wide gives 0.5, and the visible part runs from column 25 to 75.
    const double sx = item.image.width() / item.size.width();
    const double sy = item.image.height() / item.size.height();
    // Clamped while still a double, so the conversion to int stays in range. The callers round
    // outward, so partly shown pixels are included.
    const auto within = [](double v, int most) { return int(std::clamp(v, 0.0, double(most))); };
    const int left = within(std::floor((shown.left() - item.x) * sx), item.image.width());
    const int top = within(std::floor((shown.top() - item.y) * sy), item.image.height());
    const int right = within(std::ceil((shown.right() - item.x) * sx), item.image.width());
    const int bottom = within(std::ceil((shown.bottom() - item.y) * sy), item.image.height());
    if (right <= left || bottom <= top)
        return {};
    return QRect(left, top, right - left, bottom - top);
}

QPainterPath placedEmblemPaths(const EmblemItem &item, const QTransform &place, const QRectF &window)
{
    if (!item.isVector())
        return {};
    // Qt applies the left factor first: item units to the target, then the caller's transform.
    const QTransform toPlace = emblemPlacement(item) * place;
    QPainterPath placed = toPlace.map(item.paths);
    // Far past the window the raster engine loses its coordinates and files their figures.
    constexpr double kReach = 4.0;
    const QRectF reach = place.mapRect(window);
    const double margin = kReach * std::max(reach.width(), reach.height());
    // Cutting is done only when needed. For a 500 by 500 window left in place the margin is 2000,
    // so a path within -2000 to 2500 passes through unchanged. The control points enclose the
    // curves, which makes their box a sufficient test.
    if (!reach.adjusted(-margin, -margin, margin, margin).contains(placed.controlPointRect())) {
        QPainterPath cut;
        // Two units wider than the window, so the edges made by the cut fall outside what is
        // shown.
        cut.addRect(reach.adjusted(-2, -2, 2, 2));
        placed = placed.intersected(cut);
    }
    return placed;
}

void drawEmblemItem(QImage &target, const EmblemItem &item)
{
    if (target.isNull())
        return;
    if (item.isVector()) {
        if (target.format() != QImage::Format_RGB32)
            target.convertTo(QImage::Format_RGB32);
        const QRectF area(QPointF(0, 0), QSizeF(target.size()));
        const QPainterPath placed = placedEmblemPaths(item, QTransform(), area);
        if (placed.isEmpty())
            return;
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(placed, toQColor(item.color));
        return;
    }
    if (item.image.isNull())
        return;
    // At natural size the pixels are copied one to one, with no resampling.
    if (item.size.isEmpty() || item.size == QSizeF(item.image.size())) {
        drawEmblem(target, item.image, item.x, item.y);
        return;
    }
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage source = item.image.format() == QImage::Format_RGB32
                              ? item.image
                              : item.image.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = source.pixel(0, source.height() - 1) & kRgbMask;
    const QRectF box = emblemBox(item);
    const QRectF shown = box & QRectF(QPointF(0, 0), QSizeF(target.size()));
    if (shown.isEmpty())
        return;
    const double sx = source.width() / box.width();
    const double sy = source.height() / box.height();
    // Rounded outward to visit every pixel the box touches. Since shown lies within the target,
    // these indices do too; pixels whose centre misses the box are dropped by the range checks
    // below.
    const int x0 = int(std::floor(shown.left())), x1 = int(std::ceil(shown.right()));
    const int y0 = int(std::floor(shown.top())), y1 = int(std::ceil(shown.bottom()));
    // The picture's column under each pixel's centre, once.
    std::vector<int> columns;
    // Nearest-pixel sampling: an image 10 wide drawn 20 wide at 0 reads columns 0, 0, 1, 1 and so
    // on. Blending neighbours would produce colours that no longer match the transparent one and
    // leave a fringe.
    for (int x = x0; x < x1; ++x)
        columns.push_back(int(std::floor((x + 0.5 - box.left()) * sx)));
    for (int y = y0; y < y1; ++y) {
        const int sy0 = int(std::floor((y + 0.5 - box.top()) * sy));
        if (sy0 < 0 || sy0 >= source.height())
            continue;
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy0));
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const int sx0 = columns[std::size_t(x - x0)];
            if (sx0 < 0 || sx0 >= source.width())
                continue;
            if ((from[sx0] & kRgbMask) != transparent)
                to[x] = from[sx0] | kOpaque;
        }
    }
}

} // namespace velmora
