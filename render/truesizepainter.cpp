// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/truesizepainter.h"

#include "model/overloaded.h"
#include "render/canvas.h"
#include "render/emblem.h"
#include "render/scenegeometry.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// Device coordinates past this are not promised to be drawn by the raster engine; anything
// that would reach them is clipped to the design area first.
constexpr double kRasterLimit = 30000.0;
// A vector file keeps figures as they are within this many sizes of the artwork around it;
// beyond, numbers grow past what readers hold exactly.
constexpr double kVectorReach = 2.0;
// How far past the design area a clipped figure still runs, in design pixels, so that its cut
// edge lies outside what is shown.
constexpr double kClipMargin = 2.0;
// The largest distance, in design pixels, between a huge ellipse and the polygon drawn for it.
constexpr double kArcTolerance = 0.005;

// The part of the ellipse (centre, radii a and b) inside the window, as a convex polygon: the
// arcs inside it, finely divided, and the window's corners that lie inside the ellipse.
QPolygonF ellipseInWindow(QPointF centre, double a, double b, const QRectF &window)
{
    constexpr double kTwoPi = 2 * std::numbers::pi;
    std::vector<double> angles{0.0, kTwoPi};
    const auto wrap = [&](double t) { angles.push_back(t < 0 ? t + kTwoPi : t); };
    for (double x : {window.left(), window.right()}) {
        const double u = (x - centre.x()) / a;
        if (std::abs(u) <= 1.0) {
            const double t = std::acos(u);
            wrap(t);
            wrap(-t);
        }
    }
    for (double y : {window.top(), window.bottom()}) {
        const double v = (y - centre.y()) / b;
        if (std::abs(v) <= 1.0) {
            const double t = std::asin(v);
            wrap(t);
            wrap(std::numbers::pi - t);
        }
    }
    std::sort(angles.begin(), angles.end());

    const auto at = [&](double t) {
        return QPointF(centre.x() + a * std::cos(t), centre.y() + b * std::sin(t));
    };
    const double radius = std::max(a, b);
    const double step = 2.0 * std::acos(std::max(0.0, 1.0 - kArcTolerance / radius));
    QPolygonF points;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const double t0 = angles[i], t1 = angles[i + 1];
        if (t1 <= t0 || !window.contains(at((t0 + t1) / 2)))
            continue;
        const int n = int(std::clamp(std::ceil((t1 - t0) / step), 1.0, 20000.0));
        for (int k = 0; k <= n; ++k)
            points << at(t0 + (t1 - t0) * k / n);
    }
    for (const QPointF corner :
         {window.topLeft(), window.topRight(), window.bottomRight(), window.bottomLeft()}) {
        if (insideEllipse(corner, centre, a, b))
            points << corner;
    }
    if (points.size() < 3)
        return {};
    // A convex region: its boundary points in order of their angle about an inner point.
    QPointF middle;
    for (const QPointF &p : points)
        middle += p;
    middle /= double(points.size());
    std::sort(points.begin(), points.end(), [&](const QPointF &p, const QPointF &q) {
        return std::atan2(p.y() - middle.y(), p.x() - middle.x()) <
               std::atan2(q.y() - middle.y(), q.x() - middle.x());
    });
    return points;
}

class TrueSizePainter
{
public:
    TrueSizePainter(QPainter &painter, const QRectF &target, const Scene &scene, const InkStyle &ink)
        : m_painter(painter), m_area(QPointF(0, 0), QSizeF(scene.size)), m_ink(ink)
    {
        m_outer = painter.worldTransform();
        m_outerToDevice =
            painter.worldTransform().inverted() * painter.combinedTransform() * painter.deviceTransform();
        m_base.translate(target.x(), target.y());
        m_base.scale(target.width() / m_area.width(), target.height() / m_area.height());
        m_window = m_area.adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
        m_vector = painter.paintEngine()->type() != QPaintEngine::Raster;
        if (m_vector) {
            const QRectF artwork = (m_base * m_outerToDevice).mapRect(m_area);
            const double reach = kVectorReach * std::max(artwork.width(), artwork.height());
            m_deviceWindow = artwork.adjusted(-reach, -reach, reach, reach);
        } else {
            m_deviceWindow = QRectF(-kRasterLimit, -kRasterLimit, 2 * kRasterLimit, 2 * kRasterLimit);
        }
        // Where a whole unit of the painter is at most a sixteenth of a design pixel, outlines
        // are written in whole units: a vector file then holds short integers, quicker to
        // write and to compress.
        m_wholeUnits = m_vector && std::min(m_base.m11(), m_base.m22()) >= 16.0;
    }

    void paint(const Scene &scene)
    {
        const std::vector<FlippedItem> items = itemsWithFlips(scene, m_area.size());

        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // A PDF would otherwise hold the emblem as a JPEG, fringed at every edge.
        m_painter.setRenderHint(QPainter::LosslessImageRendering, true);
        m_painter.setPen(Qt::NoPen);
        m_painter.setWorldTransform(m_base * m_outer);
        // Nothing reaches past the design area; on an image that is the area, the image's own
        // edge already sees to that.
        const QRect deviceRect(0, 0, m_painter.device()->width(), m_painter.device()->height());
        if (m_vector || !(m_base * m_outerToDevice).mapRect(m_area).contains(QRectF(deviceRect)))
            m_painter.setClipRect(m_area);
        m_painter.fillRect(m_area, toQColor(m_ink.paper()));
        for (const FlippedItem &flipped : items) {
            const QTransform place = flipped.flips * m_base;
            std::visit(Overloaded{
                           [&](const TextItem &text) { paintText(text, place); },
                           [&](const CircleItem &circle) {
                               flushText();
                               paintCircle(circle, place);
                           },
                           [&](const EmblemItem &emblem) {
                               flushText();
                               paintEmblem(emblem, place);
                           },
                           [&](const FigureItem &figure) {
                               flushText();
                               paintFigure(figure, place);
                           },
                           [&](const PlacedTextItem &run) {
                               fillText(placedRunInk(run), toQColor(m_ink.map(run.color)), place);
                           },
                           SkipScreenMarks{},
                       },
                       *flipped.item);
        }
        flushText();
        m_painter.restore();
    }

private:
    void setPlace(const QTransform &place) { m_painter.setWorldTransform(place * m_outer); }
    bool fitsDevice(const QRectF &rect, const QTransform &toDevice) const
    {
        return m_deviceWindow.contains(toDevice.mapRect(rect));
    }
    QTransform toDevice(const QTransform &place) const { return place * m_outerToDevice; }

    void paintCircle(const CircleItem &item, const QTransform &place)
    {
        const std::optional<InkRing> ring = inkRing(item);
        if (!ring || !circleTouchesArea(item, m_area.size().toSize()))
            return;
        const QColor color = toQColor(m_ink.map(item.color));
        setPlace(place);
        if (fitsDevice(ring->outerBox(), toDevice(place))) {
            if (m_painter.paintEngine()->type() != QPaintEngine::Raster) {
                // Vector files keep a circle a circle, its pen a stroke.
                if (ring->solid()) {
                    m_painter.setBrush(color);
                    m_painter.drawEllipse(ring->centre, ring->outerX(), ring->outerY());
                } else {
                    m_painter.setPen(QPen(color, ring->width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                    m_painter.setBrush(Qt::NoBrush);
                    m_painter.drawEllipse(ring->centre, ring->rx, ring->ry);
                }
                m_painter.setPen(Qt::NoPen);
                return;
            }
            // On pixels the pen's two edges are filled as the exact painter places them: the
            // stroker and four-curve ellipses are each off by a tenth of a design pixel.
            fillRing(*ring, color, [&](QPainterPath &path, double a, double b) {
                addEllipseCurves(path, ring->centre, a, b);
            });
            return;
        }
        // A circle far larger than the design area: only its part near the area is drawn.
        fillRing(*ring, color, [&](QPainterPath &path, double a, double b) {
            path.addPolygon(ellipseInWindow(ring->centre, a, b, m_window));
        });
    }

    // The ring between its outer and inner edge, each added by `addEdge(path, a, b)` for half
    // axes a and b.
    template <typename AddEdge> void fillRing(const InkRing &ring, const QColor &color, AddEdge addEdge)
    {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        addEdge(path, ring.outerX(), ring.outerY());
        if (!ring.solid())
            addEdge(path, ring.innerX(), ring.innerY());
        m_painter.fillPath(path, color);
    }

    void paintText(const TextItem &item, const QTransform &place)
    {
        const QString run = drawnRun(item.text);
        if (run.isEmpty())
            return;
        // As in the exact painter.
        if (!runMayTouch(m_fonts.metrics(item), run.size(), item.x, item.y, m_area.size().toSize()))
            return;
        fillText(letterCellTransform(item).map(m_fonts.outline(item, run)), toQColor(m_ink.map(item.color)),
                 place);
    }

    // Outlines far past the device are cut to the design area's window first.
    QPainterPath withinReach(QPainterPath placed, const QTransform &place) const
    {
        if (!fitsDevice(placed.controlPointRect(), toDevice(place))) {
            QPainterPath window;
            window.addRect(m_window);
            placed = placed.intersected(window);
        }
        return placed;
    }

    // A run's glyph outlines on the design area, filled at once on pixels and gathered for one
    // fill in a vector file.
    void fillText(QPainterPath placed, const QColor &color, const QTransform &place)
    {
        if (placed.isEmpty() || !placed.controlPointRect().intersects(m_window))
            return;
        placed = withinReach(std::move(placed), place);
        if (!m_vector) {
            setPlace(place);
            m_painter.fillPath(placed, color);
            return;
        }
        if (!m_text.isEmpty() && (color != m_textColor || place != m_textPlace))
            flushText();
        m_textColor = color;
        m_textPlace = place;
        m_text.addPath(placed);
    }

    // In a vector file, runs in a row of one colour and one mirroring are filled as one path:
    // one shape for them all, not a group and a shape for each letter. Glyph outlines wind one
    // way, so overlapping letters stay inked. (On pixels one path the size of the seal fills
    // slower than its letters one by one.)
    void flushText()
    {
        if (m_text.isEmpty())
            return;
        QPainterPath path = m_textPlace.map(m_text);
        path.setFillRule(Qt::WindingFill);
        if (m_wholeUnits) {
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                path.setElementPositionAt(i, std::round(e.x), std::round(e.y));
            }
        }
        m_painter.setWorldTransform(m_outer);
        m_painter.fillPath(path, m_textColor);
        m_text.clear();
    }

    // A figure's pen as the filled region between its edges, on pixels and in vector files alike.
    void paintFigure(const FigureItem &item, const QTransform &place)
    {
        QPainterPath ink = figureInk(item);
        if (ink.isEmpty() || !ink.controlPointRect().intersects(m_window))
            return;
        ink = withinReach(std::move(ink), place);
        setPlace(place);
        m_painter.fillPath(ink, toQColor(m_ink.map(item.color)));
    }

    void paintEmblem(const EmblemItem &item, const QTransform &place)
    {
        if (item.isVector()) {
            QPainterPath placed = emblemPlacement(item).map(item.paths);
            if (!fitsDevice(placed.controlPointRect(), toDevice(place))) {
                QPainterPath window;
                window.addRect(m_window);
                placed = placed.intersected(window);
            }
            if (placed.isEmpty())
                return;
            setPlace(place);
            m_painter.fillPath(placed, toQColor(m_ink.map(item.color)));
            return;
        }
        const QRect part = emblemPart(item, m_area.size().toSize());
        if (part.isEmpty())
            return;
        setPlace(place);
        m_painter.drawImage(emblemPlacement(item).mapRect(QRectF(part)), m_ink.emblem(item.image).copy(part));
    }

    QPainter &m_painter;
    QRectF m_area;
    QRectF m_window;
    const InkStyle &m_ink;
    QTransform m_outer;
    QTransform m_outerToDevice;
    QTransform m_base;
    DesignFonts m_fonts;
    QRectF m_deviceWindow; // where figures are drawn as they are
    bool m_vector = false;
    bool m_wholeUnits = false;
    QPainterPath m_text; // runs waiting to be filled together
    QColor m_textColor;
    QTransform m_textPlace;
};

} // namespace

TrueSizeGeometry trueSizeGeometry(const Scene &scene, double diameterMm)
{
    TrueSizeGeometry g;
    g.area = scene.size;
    if (scene.mmPerUnit > 0) {
        // Its own size, whatever the diameter: the design area's width stands for the ink's.
        g.mmPerUnit = scene.mmPerUnit;
        g.inkWidth = scene.size.width() > 0 ? double(scene.size.width()) : 1.0;
        g.diameterMm = g.inkWidth * scene.mmPerUnit;
        return g;
    }
    g.diameterMm = diameterMm;
    double widest = 0;
    scene.forEachItem([&widest](const SceneItem &item) {
        if (const auto *circle = std::get_if<CircleItem>(&item)) {
            if (const std::optional<InkRing> ring = inkRing(*circle))
                widest = std::max(widest, 2 * ring->outerX());
        }
    });
    g.inkWidth = widest > 0 ? widest : double(kStampSize);
    return g;
}

qint64 rasterPixels(double mm, int dpi)
{
    const double pixels = mm * dpi / 25.4;
    if (!(pixels < 1e12))
        return qint64(1e12);
    return std::max<qint64>(0, std::llround(pixels));
}

void paintTrueSize(QPainter &painter, const QRectF &target, const Scene &scene, const InkStyle &ink)
{
    if (scene.size.isEmpty() || target.isEmpty())
        return;
    TrueSizePainter(painter, target, scene, ink).paint(scene);
}

QImage paintTrueSizeImage(const Scene &scene, const QSize &pixels, const InkStyle &ink)
{
    // Left unfilled: the painter lays the paper over all of it.
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (scene.size.isEmpty())
        image.fill(Qt::white);
    QPainter painter(&image);
    paintTrueSize(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), scene, ink);
    return image;
}

bool paintTrueSizeBands(const Scene &scene, const QSize &pixels, const InkStyle &ink, int bandRows,
                        const std::function<bool(const QImage &band, int top)> &take)
{
    if (pixels.isEmpty())
        return false;
    const int rows = std::clamp(bandRows, 1, pixels.height());
    QImage band(pixels.width(), rows, QImage::Format_RGB32);
    if (band.isNull())
        return false;
    const QRectF target(QPointF(0, 0), QSizeF(pixels));
    for (int top = 0; top < pixels.height(); top += rows) {
        const int count = std::min(rows, pixels.height() - top);
        // The last band is the first rows of the same memory. Not a copy of `band` for the
        // others: a painter would detach it, a copy of every band.
        QImage last;
        if (count < rows)
            last = QImage(band.bits(), pixels.width(), count, band.bytesPerLine(), QImage::Format_RGB32);
        QImage &part = count < rows ? last : band;
        if (scene.size.isEmpty())
            part.fill(Qt::white);
        {
            QPainter painter(&part);
            painter.translate(0, -top);
            paintTrueSize(painter, target, scene, ink);
        }
        if (!take(part, top))
            return false;
    }
    return true;
}

bool paintsInGrey(const Scene &scene, const InkStyle &ink)
{
    const auto grey = [](ColorRef c) {
        return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
    };
    bool allGrey = grey(ink.paper());
    scene.forEachItem([&](const SceneItem &item) {
        if (!allGrey)
            return;
        std::visit(Overloaded{
                       [&](const CircleItem &circle) { allGrey = grey(ink.map(circle.color)); },
                       [&](const TextItem &text) { allGrey = grey(ink.map(text.color)); },
                       [&](const FigureItem &figure) { allGrey = grey(ink.map(figure.color)); },
                       [&](const PlacedTextItem &text) { allGrey = grey(ink.map(text.color)); },
                       [&](const EmblemItem &emblem) {
                           allGrey = emblem.isVector() ? grey(ink.map(emblem.color))
                                                       : ink.emblem(emblem.image).allGray();
                       },
                       SkipScreenMarks{},
                   },
                   item);
    });
    return allGrey;
}

} // namespace velmora
