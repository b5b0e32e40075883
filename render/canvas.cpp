// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// Glyphs taller than this can never show more of the 500 x 500 seal, only cost time.
constexpr int kMaxPixelSize = 2000;

QRgb opaque(ColorRef c)
{
    return toQColor(c).rgb();
}

// Fills the pixels of one row whose index lies strictly between lo and hi.
void fillSpan(QRgb *line, int width, double lo, double hi, QRgb color)
{
    // Whole-number bounds are themselves left out: lo = 2 and hi = 5 fill pixels 3 and 4. The
    // range is tested as doubles, so the casts below only see values inside the row.
    const double first = std::floor(lo) + 1.0;
    const double last = std::ceil(hi) - 1.0;
    if (last < 0.0 || first > double(width - 1) || first > last)
        return;
    const int from = int(std::max(first, 0.0));
    const int to = int(std::min(last, double(width - 1)));
    std::fill(line + from, line + to + 1, color);
}

} // namespace

// Scales by 96/72, the added 36 rounding halves up: 8 points give 804 / 72 = 11 pixels. The sign
// is dropped, and 0 points still give 1 pixel, as QFont needs a positive pixel size.
int pointsToPixels(int points)
{
    const std::int64_t magnitude = std::llabs(std::int64_t(points));
    const std::int64_t pixels = (magnitude * 96 + 36) / 72;
    return int(std::clamp<std::int64_t>(pixels, 1, kMaxPixelSize));
}

QFont makeFont(const QString &face, int points, int weight)
{
    QFont font(face);
    font.setPixelSize(pointsToPixels(points));
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void SealSurface::setPen(ColorRef color, int width)
{
    m_penColor = color;
    if (width >= 0)
        m_penWidth = width;
}

QSize SealSurface::textExtent(const QString &text) const
{
    const QFontMetrics &metrics = cachedMetrics();
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QSize SealSurface::textExtent(QChar letter) const
{
    const QFontMetrics &metrics = cachedMetrics();
    return {metrics.horizontalAdvance(letter), metrics.height()};
}

// The image doubles as the measuring device. Only a reference is kept, and the destructor ends a
// painter still open on it, so the image must outlive the canvas.
Canvas::Canvas(QImage &image) : SealSurface(&image), m_image(image) {}

Canvas::~Canvas()
{
    finishText();
}

void Canvas::finishText() const
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

QPainter &Canvas::textPainter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painterSize = 0;
    }
    // The font is handed over only when face, size or weight differs from the remembered values,
    // so a run of letters in one font skips setFont.
    if (m_painterFace != fontFace() || m_painterSize != fontSize() || m_painterWeight != fontWeight()) {
        m_painter->setFont(cachedFont());
        m_painterFace = fontFace();
        m_painterSize = fontSize();
        m_painterWeight = fontWeight();
    }
    return *m_painter;
}

void Canvas::ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    const std::optional<InkRing> ring = inkRing(x1, y1, x2, y2, penWidth());
    if (!ring)
        return;
    // The spans below write straight into the pixel memory, so the painter open on the same image
    // has to be ended first.
    finishText();
    // Pixel centres sit on whole numbers here, half a pixel off the ring's pixel edges; the
    // pen covers what lies between its outer and inner edge.
    const double cx = ring->centre.x() - 0.5;
    const double cy = ring->centre.y() - 0.5;
    const double outerX = ring->outerX(), outerY = ring->outerY();
    const double innerX = ring->innerX(), innerY = ring->innerY();
    const QRgb color = opaque(penColor());

    const double height = m_image.height();
    // Clamping as doubles keeps the casts in range for far-off figures. One wholly above the image
    // gives rows 0 to -1, one wholly below gives height to height - 1, and in both cases the loop
    // does not run.
    const int firstRow = int(std::clamp(std::floor(cy - outerY), 0.0, height));
    const int lastRow = int(std::clamp(std::ceil(cy + outerY), -1.0, height - 1.0));
    // One detach for the whole figure rather than one per span.
    uchar *const bits = lastRow >= firstRow ? m_image.bits() : nullptr;
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    const int width = m_image.width();
    for (int row = firstRow; row <= lastRow; ++row) {
        // Pixels are written as whole QRgb values, so the image must have a 32-bit format.
        auto *line = reinterpret_cast<QRgb *>(bits + row * bytesPerLine);
        const double dy = row - cy;
        // Skips rows that only graze the outer edge, and with them a zero outerY that the next
        // step would divide by.
        if (std::abs(dy) >= outerY)
            continue;
        // Half the chord of the ellipse at this row: with both radii 5 and dy = 3 it is 5 * sqrt(1
        // - 0.36) = 4.
        const double outerHalf = outerX * std::sqrt(1.0 - (dy / outerY) * (dy / outerY));
        if (innerX > 0 && innerY > 0 && std::abs(dy) < innerY) {
            // fillSpan leaves its bounds out, so the inner ones are moved one pixel into the hole.
            // With cx = 249.5 and innerHalf = 100 the left span ends at pixel 149 and the right
            // one starts at 350.
            const double innerHalf = innerX * std::sqrt(1.0 - (dy / innerY) * (dy / innerY));
            // Pixels strictly inside the inner edge stay untouched.
            fillSpan(line, width, cx - outerHalf, std::floor(cx - innerHalf) + 1.0, color);
            fillSpan(line, width, std::ceil(cx + innerHalf) - 1.0, cx + outerHalf, color);
        } else {
            fillSpan(line, width, cx - outerHalf, cx + outerHalf, color);
        }
    }
}

void Canvas::frameBorder()
{
    const int w = m_image.width(), h = m_image.height();
    if (w <= 0 || h <= 0)
        return;
    finishText();
    const QRgb color = opaque(penColor());
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        if (y == 0 || y == h - 1) {
            std::fill(line, line + w, color);
        } else {
            line[0] = color;
            line[w - 1] = color;
        }
    }
}

void Canvas::fillInk(const QPainterPath &ink, ColorRef color)
{
    const QRectF shown(QPointF(0, 0), QSizeF(m_image.size()));
    const QRectF window = shown.adjusted(-2, -2, 2, 2);
    if (ink.isEmpty() || !ink.controlPointRect().intersects(window))
        return;
    QPainterPath path = ink;
    // The raster engine only promises coordinates within about 32767: what reaches far past the
    // image is cut to it first.
    if (!shown.adjusted(-kMaxPixelSize, -kMaxPixelSize, kMaxPixelSize, kMaxPixelSize)
             .contains(ink.controlPointRect())) {
        QPainterPath cut;
        cut.addRect(window);
        path = ink.intersected(cut);
    }
    QPainter &painter = textPainter();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, toQColor(color));
    painter.restore();
}

void Canvas::drawPlacedRun(const PlacedTextItem &run)
{
    const QString text = drawnRun(run.text);
    // Letters of an em up to this many pixels come from the glyph cache; larger ones, which
    // the raster engine would draw as outlines anyway, are filled as ours are.
    constexpr double kCachedEm = 48;
    if (text.isEmpty() || !(run.pixelSize > 0.5 && run.pixelSize <= kCachedEm) ||
        !std::isfinite(run.letterSpacing) || !std::isfinite(run.degrees) || !std::isfinite(run.centre.x()) ||
        !std::isfinite(run.centre.y())) {
        fillInk(placedRunInk(run), run.color);
        return;
    }
    const QSizeF cell = placedRunCell(run);
    const double reach = std::hypot(cell.width(), cell.height()) / 2 + 2;
    const QRectF shown(QPointF(0, 0), QSizeF(m_image.size()));
    if (!shown.adjusted(-reach, -reach, reach, reach).contains(run.centre))
        return;
    // A whole pixel size, scaled to the fractional em.
    const int pixels = std::max(1, int(std::lround(run.pixelSize)));
    const double scale = run.pixelSize / pixels;
    QFont font = placedFont(run.face, run.weight);
    font.setPixelSize(pixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, run.letterSpacing / scale);
    const PlacedFaceMetrics perEm = placedFaceMetrics(run.face, run.weight);
    QPainter &painter = textPainter();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(toQColor(run.color));
    painter.translate(run.centre);
    painter.rotate(-run.degrees);
    painter.scale(scale, scale);
    // The cell of the measuring em, so that the letters stand where the other painters put them.
    painter.drawText(
        QPointF(-cell.width() / 2 / scale, (-cell.height() / 2 + perEm.ascent * run.pixelSize) / scale),
        text);
    painter.restore();
}

void Canvas::drawRun(int x, int y, const QString &text, double degrees)
{
    const QString run = drawnRun(text);
    if (run.isEmpty())
        return;
    const QFontMetrics &metrics = cachedMetrics();
    // This test comes before textPainter(), so a run that cannot reach the image does not open a
    // painter.
    if (!runMayTouch(metrics, run.size(), x, y, m_image.size()))
        return;

    QPainter &painter = textPainter();
    painter.setPen(toQColor(fontColor()));
    // setTransform replaces the previous run's transform instead of adding to it. The baseline
    // then lies one ascent below the cell's top, which puts the cell's corner at (x, y).
    painter.setTransform(letterCellTransform(x, y, degrees));
    painter.drawText(0, metrics.ascent(), run);
}

void SceneRecorder::ellipse(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    m_scene.items.emplace_back(CircleItem{x1, y1, x2, y2, penWidth(), penColor(), origin()});
}

void SceneRecorder::frameBorder()
{
    m_scene.items.emplace_back(FrameItem{penColor()});
}

// Unlike Canvas, this keeps the text as given, line breaks included, and also records runs that
// lie outside the area.
void SceneRecorder::drawRun(int x, int y, const QString &text, double degrees)
{
    m_scene.items.emplace_back(
        TextItem{x, y, text, fontFace(), fontSize(), fontColor(), degrees, origin(), fontWeight()});
}

} // namespace velmora
