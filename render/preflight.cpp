// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/preflight.h"

#include "model/numbers.h"
#include "model/overloaded.h"
#include "render/boxgrid.h"
#include "render/canvas.h"
#include "render/emblem.h"
#include "render/finestdetail.h"
#include "render/scenegeometry.h"
#include "render/strokewidth.h"
#include "render/truesizepainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstring>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

namespace velmora {

namespace {

using Severity = PreflightFinding::Severity;
using Kind = PreflightFinding::Kind;

// A letter's ink mask larger than this (in raster pixels a side) is not worth the memory: such
// a glyph is far beyond any seal, and its outline alone decides the edge check.
constexpr int kMaxMaskSide = 4096;
// A glyph's stroke raster has at most this many pixels a side: 10 mm at 0.01 mm, beyond the
// letters of any seal. A larger glyph is measured on a coarser raster that keeps to this side,
// which keeps a giant font's check in bounds; its strokes are wide in proportion, and its
// raster still takes 5 pixels across a 0.1-mm stroke up to 20 mm.
constexpr int kMaxStrokeSide = 1024;

// One drawn circle's ink in design pixels, mirroring applied.
struct CircleInk {
    int circle = 0;
    InkRing ring;
};

// Ink on the check's raster: a mask and the ink pixels next to paper. The mask is kept as one
// byte a pixel, not as the image it was drawn on: a design of thousands of letters holds one for
// each, and the pairs read it pixel by pixel.
struct InkMask {
    std::vector<std::uint8_t> ink; // row by row, 1 where ink
    QPoint origin;                 // raster position of the mask's top-left pixel
    int width = 0, height = 0;
    std::vector<QPoint> edge; // raster positions of ink pixels next to paper

    bool inkAt(QPoint p) const
    {
        const int x = p.x() - origin.x(), y = p.y() - origin.y();
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    QRect box() const { return QRect(origin, QSize(width, height)); }
    // Ink where the cover drawn (the alpha of a premultiplied image) is over half.
    void takeMask(const QImage &drawn)
    {
        width = drawn.width();
        height = drawn.height();
        ink.resize(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
            for (int x = 0; x < width; ++x)
                ink[std::size_t(y) * std::size_t(width) + std::size_t(x)] = qAlpha(row[x]) > 127;
        }
    }
    void findEdge()
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QPoint p = origin + QPoint(x, y);
                if (inkAt(p) && (!inkAt(p + QPoint(-1, 0)) || !inkAt(p + QPoint(1, 0)) ||
                                 !inkAt(p + QPoint(0, -1)) || !inkAt(p + QPoint(0, 1))))
                    edge.push_back(p);
            }
        }
    }
};

// A text run's ink: the box of its outline in design pixels and, where it fits, a mask on the
// raster. The outline itself is not kept: past the mask no stage needs it, and a design of many
// letters would hold every glyph's curves to the end.
struct TextInk {
    const TextItem *item = nullptr;
    QRectF bounds; // of the outline, mirroring applied
    InkMask ink;
};

// An emblem's ink: which of its own pixels are ink, and those that land on the design area on the
// check's raster.
struct EmblemInk {
    qint64 imageKey = 0;   // the emblem image's QImage::cacheKey, or its paths' fingerprint
    QImage pixels;         // Format_Grayscale8 in the emblem's pixels, 255 where ink
    QTransform toDesign;   // from the emblem's pixels to design pixels, unmirrored
    double pixelPx = 1;    // design pixels to a side of one of its pixels
    QRect part;            // the emblem's pixels that hold its ink on the area
    QRectF box;            // the box of its ink in design pixels, mirroring applied
    bool picture = true;   // drawn from its pixels, not from paths
    double printedDpi = 0; // a picture's pixels to the inch at true size
    InkMask ink;
};

// Numbers in the texts are written as their language writes them ("0,08" in Russian).
QString mm(double v)
{
    return textLocale().toString(v, 'f', 2);
}

QString limit(double v)
{
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0')) && !s.endsWith(QLatin1String(".0")))
        s.chop(1);
    return textLocale().toString(s.toDouble(), 'f', int(s.size() - s.indexOf(QLatin1Char('.')) - 1));
}

// The texts count in Russian: 1 буква, 2 буквы, 5 букв. A translation brings the counting
// forms of its own language through the numerus text; without one the forms are chosen here.
QString counted(int n, const char *numerus, const char *one, const char *few, const char *many)
{
    const QString translated = QCoreApplication::translate("Preflight", numerus, nullptr, n);
    if (translated != QString::fromUtf8(numerus).replace(QLatin1String("%n"), QString::number(n)))
        return translated;
    const int mod10 = n % 10, mod100 = n % 100;
    const char *form = many;
    if (mod10 == 1 && mod100 != 11)
        form = one;
    else if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
        form = few;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(form));
}

QString letters(int n)
{
    return counted(n, QT_TRANSLATE_N_NOOP("Preflight", "%n букв(а)"), "буква", "буквы", "букв");
}

QString letterPairs(int n)
{
    return counted(n, QT_TRANSLATE_N_NOOP("Preflight", "%n пар(а) букв"), "пара букв", "пары букв",
                   "пар букв");
}

QString letterName(const TextItem &t)
{
    return QCoreApplication::translate("Preflight", "буква %1 «%2»").arg(t.origin.index + 1).arg(t.text);
}

QString subjectName(const TextItem &t)
{
    if (t.origin.kind == ItemOrigin::Kind::RingLetter)
        return QCoreApplication::translate("Preflight", "кольцо %1, %2")
            .arg(t.origin.group + 1)
            .arg(letterName(t));
    if (t.origin.kind == ItemOrigin::Kind::CentreText)
        return QCoreApplication::translate("Preflight", "центральный текст %1").arg(t.origin.group + 1);
    return QCoreApplication::translate("Preflight", "текст «%1»").arg(t.text);
}

// The flip most items share (the first such item's, on a tie). The ink is measured with it
// taken off: the raster then falls on a mirrored seal as on the seal itself, and mirroring
// changes no finding, only where its places are shown.
QTransform sharedFlip(const std::vector<FlippedItem> &items)
{
    // A scene holds a handful of different flips, counted in the order they first appear.
    std::vector<std::pair<QTransform, std::size_t>> counts;
    for (const FlippedItem &item : items) {
        const auto same =
            std::find_if(counts.begin(), counts.end(), [&](const auto &c) { return c.first == item.flips; });
        if (same == counts.end())
            counts.emplace_back(item.flips, 1);
        else
            ++same->second;
    }
    QTransform best;
    std::size_t bestCount = 0;
    for (const auto &[flips, count] : counts) {
        if (count > bestCount) {
            best = flips;
            bestCount = count;
        }
    }
    return best;
}

std::optional<CircleInk> circleInk(const CircleItem &c, int index, const QTransform &flips)
{
    std::optional<InkRing> ring = inkRing(c);
    if (!ring)
        return std::nullopt;
    ring->centre = flips.map(ring->centre);
    return CircleInk{index, *ring};
}

// The outline's radius of the ellipse in the direction of (dx, dy).
double radiusToward(const InkRing &c, double dx, double dy)
{
    const double len = std::hypot(dx, dy);
    if (len == 0 || c.rx <= 0 || c.ry <= 0)
        return std::max(c.rx, 0.0);
    const double cosT = dx / len, sinT = dy / len;
    return c.rx * c.ry / std::hypot(c.ry * cosT, c.rx * sinT);
}

// The ink of an outline in design pixels on the check's raster; none when it is too large to
// be worth a mask.
InkMask inkMaskOf(const QPainterPath &outline, const QRectF &bounds, double scale)
{
    InkMask mask;
    const QRectF raster(bounds.topLeft() * scale, bounds.size() * scale);
    if (raster.width() > kMaxMaskSide || raster.height() > kMaxMaskSide || std::abs(raster.left()) > 1e8 ||
        std::abs(raster.top()) > 1e8)
        return mask;
    mask.origin = QPoint(int(std::floor(raster.left())) - 1, int(std::floor(raster.top())) - 1);
    const QSize size(int(std::ceil(raster.right())) - mask.origin.x() + 2,
                     int(std::ceil(raster.bottom())) - mask.origin.y() + 2);
    // Drawn in the raster engine's own format: a grey image gives the same cover pixel for
    // pixel, but each span is converted to it and back, at ten times the cost.
    QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(0);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(-mask.origin.x(), -mask.origin.y());
        p.scale(scale, scale);
        p.fillPath(outline, Qt::white);
    }
    mask.takeMask(drawn);
    mask.findEdge();
    mask.edge.shrink_to_fit();
    return mask;
}

TextInk textInk(const TextItem &t, const QTransform &flips, double scale, DesignFonts &fonts)
{
    TextInk ink;
    ink.item = &t;
    const QPainterPath path = fonts.outline(t, drawnRun(t.text));
    const QPainterPath outline = (letterCellTransform(t) * flips).map(path);
    ink.bounds = outline.boundingRect();
    if (ink.bounds.isEmpty())
        return ink;
    ink.ink = inkMaskOf(outline, ink.bounds, scale);
    return ink;
}

// The ink of a figure or a placed run of a design made in millimetres: its outline's box in
// design units, mirroring applied, and its mask.
struct MmInk {
    const FigureItem *figure = nullptr;
    const PlacedTextItem *run = nullptr;
    QRectF bounds;
    InkMask ink;
    const ItemOrigin &origin() const { return figure ? figure->origin : run->origin; }
};

MmInk mmInk(const FigureItem *figure, const PlacedTextItem *run, const QTransform &flips, double scale)
{
    MmInk ink;
    ink.figure = figure;
    ink.run = run;
    const QPainterPath outline = flips.map(figure ? figureInk(*figure) : placedRunInk(*run));
    ink.bounds = outline.boundingRect();
    if (!ink.bounds.isEmpty())
        ink.ink = inkMaskOf(outline, ink.bounds, scale);
    return ink;
}

// A letter of an oval's ring by its place in the ring, as a round ring's by its record.
QString ovalLetterName(const PlacedTextItem &run)
{
    return QCoreApplication::translate("Preflight", "буква %1 «%2»").arg(run.origin.index + 1).arg(run.text);
}

// What a figure or run of a design made in millimetres is, in the words of its design.
QString subjectName(const MmInk &i)
{
    const ItemOrigin &o = i.origin();
    const QString row = QCoreApplication::translate("Preflight", "строка %1").arg(o.group + 1);
    switch (o.kind) {
    case ItemOrigin::Kind::Oval:
        return QCoreApplication::translate("Preflight", "овал %1").arg(o.group + 1);
    case ItemOrigin::Kind::OvalRingLetter:
        if (i.run)
            return QCoreApplication::translate("Preflight", "кольцо %1, %2")
                .arg(o.group + 1)
                .arg(ovalLetterName(*i.run));
        break;
    case ItemOrigin::Kind::OvalCentreLine:
        return QCoreApplication::translate("Preflight", "центральная строка %1").arg(o.group + 1);
    case ItemOrigin::Kind::StampFrame:
        return o.index == 1 ? QCoreApplication::translate("Preflight", "внутренняя рамка")
                            : QCoreApplication::translate("Preflight", "рамка");
    case ItemOrigin::Kind::StampRow:
        return i.figure ? QCoreApplication::translate("Preflight", "%1, линия для записи").arg(row) : row;
    case ItemOrigin::Kind::StampCell: {
        const QString cell =
            QCoreApplication::translate("Preflight", "%1, ячейка %2").arg(row).arg(o.index + 1);
        return i.figure ? QCoreApplication::translate("Preflight", "%1, линия для записи").arg(cell) : cell;
    }
    case ItemOrigin::Kind::StampRule:
        // A rule between cells stands at the left edge of the cell it is numbered by.
        if (o.index >= 0)
            return QCoreApplication::translate("Preflight", "%1, линия между ячейками %2 и %3")
                .arg(row)
                .arg(o.index)
                .arg(o.index + 1);
        return QCoreApplication::translate("Preflight", "линия под строкой %1").arg(o.group + 1);
    case ItemOrigin::Kind::None:
    case ItemOrigin::Kind::Circle:
    case ItemOrigin::Kind::RingLetter:
    case ItemOrigin::Kind::CentreText:
        break;
    }
    if (i.run)
        return QCoreApplication::translate("Preflight", "текст «%1»").arg(i.run->text);
    switch (i.figure->shape) {
    case FigureItem::Shape::Ellipse:
        return QCoreApplication::translate("Preflight", "эллипс");
    case FigureItem::Shape::Rectangle:
        return QCoreApplication::translate("Preflight", "прямоугольник");
    case FigureItem::Shape::Line:
        break;
    }
    return QCoreApplication::translate("Preflight", "линия");
}

// The oval ring a run's letter belongs to, counted from 0, or -1: its findings merge by ring.
int ovalRingOf(const MmInk &i)
{
    return i.run && i.origin().kind == ItemOrigin::Kind::OvalRingLetter ? i.origin().group : -1;
}

// Closest approach of a letter's ink to a circle's ink, in raster pixels of white between them
// (0 or below: they touch).
double gapToCircle(const InkMask &t, const InkRing &c, double scale)
{
    const double halfPen = c.width / 2;
    double best = std::numeric_limits<double>::infinity();
    for (const QPoint &p : t.edge) {
        const double x = (p.x() + 0.5) / scale - c.centre.x();
        const double y = (p.y() + 0.5) / scale - c.centre.y();
        const double d = std::hypot(x, y);
        const double r = radiusToward(c, x, y);
        const double outer = r + halfPen, inner = r - halfPen;
        double gap;
        if (d >= outer)
            gap = (d - outer) * scale;
        else if (d <= inner)
            gap = (inner - d) * scale;
        else
            return -1.0;
        best = std::min(best, gap - 0.5);
    }
    // No edge on the line: the line lies wholly inside the ink or wholly outside it, and any one
    // point of the line tells which.
    const QPointF onLine = (c.centre + QPointF(c.rx, 0)) * scale;
    if (QRectF(t.box()).contains(onLine) &&
        t.inkAt(QPoint(int(std::floor(onLine.x())), int(std::floor(onLine.y())))))
        return -1.0;
    return best;
}

// The edge pixels of two pieces of ink near each other, kept between pairs: a crowded ring
// measures hundreds of thousands of them.
struct EdgeScratch {
    std::vector<QPoint> nearA, nearB, steps;
};

// White between two pieces of ink in raster pixels (0 or below: they touch or overlap).
double gapBetween(const InkMask &a, const InkMask &b, double reach, EdgeScratch &scratch)
{
    const int r = int(std::ceil(reach)) + 1;
    std::vector<QPoint> &nearA = scratch.nearA, &nearB = scratch.nearB;
    nearA.clear();
    nearB.clear();
    const auto within = [r](const InkMask &m, QPoint p) {
        return p.x() >= m.origin.x() - r && p.x() < m.origin.x() + m.width + r && p.y() >= m.origin.y() - r &&
               p.y() < m.origin.y() + m.height + r;
    };
    for (const QPoint &p : a.edge)
        if (within(b, p))
            nearA.push_back(p);
    for (const QPoint &p : b.edge)
        if (within(a, p))
            nearB.push_back(p);
    // Either ink may lie wholly inside the other's, with no edge crossing.
    for (const QPoint &p : nearA)
        if (b.inkAt(p))
            return -1.0;
    for (const QPoint &p : nearB)
        if (a.inkAt(p))
            return -1.0;
    // The closest pair by its squared distance, exact in integers. Pairs as close as each other
    // may still differ in their hypot() by a rounding, so each different step between them is
    // kept and the least of their distances taken.
    qint64 closest = std::numeric_limits<qint64>::max();
    std::vector<QPoint> &steps = scratch.steps;
    steps.clear();
    for (const QPoint &p : nearA) {
        for (const QPoint &q : nearB) {
            const qint64 dx = std::abs(p.x() - q.x()), dy = std::abs(p.y() - q.y()),
                         squared = dx * dx + dy * dy;
            if (squared > closest)
                continue;
            if (squared < closest) {
                closest = squared;
                steps.clear();
            }
            const QPoint step{int(dx), int(dy)};
            if (std::find(steps.begin(), steps.end(), step) == steps.end())
                steps.push_back(step);
        }
    }
    double best = std::numeric_limits<double>::infinity();
    for (const QPoint &step : steps)
        best = std::min(best, std::hypot(double(step.x()), double(step.y())) - 1.0);
    return best;
}

// A vector emblem is checked on pixels of its own, filled from its paths at about this size.
constexpr double kVectorEmblemPixelMm = 0.01;
constexpr int kMostVectorEmblemSide = 2048;

// A fingerprint of a vector emblem's paths, to know them again.
qint64 pathsKey(const QPainterPath &paths)
{
    quint64 h = 1469598103934665603ull;
    const auto mix = [&h](double v) {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    };
    for (int i = 0; i < paths.elementCount(); ++i) {
        const QPainterPath::Element e = paths.elementAt(i);
        mix(e.x);
        mix(e.y);
        mix(double(e.type));
    }
    return qint64(h >> 1) | (qint64(1) << 62);
}

// A vector emblem's ink on pixels of about kVectorEmblemPixelMm at true size, and the drawn
// picture item that gives the same ink.
EmblemItem vectorAsPicture(const EmblemItem &item, double mmPerPx)
{
    const QSizeF drawn = item.drawnSize();
    const double sideMm = std::max(drawn.width(), drawn.height()) * mmPerPx;
    double pixels = std::isfinite(sideMm) && sideMm > 0 ? sideMm / kVectorEmblemPixelMm : 1.0;
    pixels = std::clamp(pixels, 1.0, double(kMostVectorEmblemSide));
    const double perUnit = pixels / std::max(item.units.width(), item.units.height());
    // One row of paper more at the bottom: an emblem's bottom-left pixel names its transparent
    // colour, which must not be its ink.
    const QSize size(std::max(1, int(std::ceil(item.units.width() * perUnit))),
                     std::max(1, int(std::ceil(item.units.height() * perUnit))) + 1);
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(perUnit, perUnit);
        painter.fillPath(item.paths, Qt::black);
    }
    EmblemItem picture;
    picture.x = item.x;
    picture.y = item.y;
    picture.size = QSizeF(size.width() * drawn.width() / (item.units.width() * perUnit),
                          size.height() * drawn.height() / (item.units.height() * perUnit));
    picture.image = std::move(mask);
    return picture;
}

// Only the emblem's ink counts, never its box: a white margin past the edge loses nothing, and
// only ink on the design area can meet other ink. A picture drawn at another size, and a
// vector emblem, are measured on their own pixels placed where they are drawn.
std::optional<EmblemInk> emblemInkOf(const EmblemItem &drawn, const QTransform &flips, const QRectF &area,
                                     double scale, double mmPerPx)
{
    const bool vector = drawn.isVector();
    const EmblemItem item = vector ? vectorAsPicture(drawn, mmPerPx) : drawn;
    const QRect inkBox = emblemInk(item.image);
    if (inkBox.isEmpty())
        return std::nullopt;
    EmblemInk e;
    e.picture = !vector;
    e.imageKey = vector ? pathsKey(drawn.paths) : item.image.cacheKey();
    e.pixels = emblemInkMask(item.image);
    e.toDesign = emblemPlacement(item);
    e.pixelPx = std::sqrt(std::abs(e.toDesign.determinant()));
    if (!vector && e.pixelPx > 0 && mmPerPx > 0)
        e.printedDpi = 25.4 / (e.pixelPx * mmPerPx);
    e.box = flips.mapRect(e.toDesign.mapRect(QRectF(inkBox)));
    e.part = inkBox & emblemPart(item, area.size().toSize());
    if (e.part.isEmpty())
        return e;

    const QRectF placed = flips.mapRect(e.toDesign.mapRect(QRectF(e.part)));
    const QRectF raster(placed.topLeft() * scale, placed.size() * scale);
    if (!(scale > 0) || raster.width() > kMaxMaskSide || raster.height() > kMaxMaskSide ||
        std::abs(raster.left()) > 1e8 || std::abs(raster.top()) > 1e8)
        return e;
    InkMask &mask = e.ink;
    mask.origin = QPoint(int(std::floor(raster.left())) - 1, int(std::floor(raster.top())) - 1);
    mask.width = int(std::ceil(raster.right())) - mask.origin.x() + 2;
    mask.height = int(std::ceil(raster.bottom())) - mask.origin.y() + 2;
    mask.ink.resize(std::size_t(mask.width) * std::size_t(mask.height));
    // Each raster pixel takes the emblem pixel under its centre.
    const QTransform toEmblem = flips.inverted() * e.toDesign.inverted();
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const QPointF at =
                toEmblem.map(QPointF(mask.origin.x() + x + 0.5, mask.origin.y() + y + 0.5) / scale);
            const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
            mask.ink[std::size_t(y) * std::size_t(mask.width) + std::size_t(x)] =
                e.part.contains(pixel) && e.pixels.constScanLine(pixel.y())[pixel.x()] > 127;
        }
    }
    mask.findEdge();
    return e;
}

// The emblem's ink on a raster of its own, `scale` raster pixels to an emblem pixel with `margin`
// pixels of paper all round, unmirrored: mirroring changes no width. Its pixels are squares, so
// the corners the opening shaves off are the convex corners of ink and of paper where the grid's
// vertices have one or three ink pixels around them.
struct EmblemRaster {
    std::vector<std::uint8_t> ink;
    int width = 0, height = 0;
    std::vector<OutlineCorner> inkCorners, paperCorners;
};

EmblemRaster emblemRaster(const EmblemInk &e, double scale, int margin)
{
    EmblemRaster r;
    const QPoint origin(int(std::floor(e.part.left() * scale)) - margin,
                        int(std::floor(e.part.top() * scale)) - margin);
    r.width = int(std::ceil((e.part.right() + 1) * scale)) + margin - origin.x();
    r.height = int(std::ceil((e.part.bottom() + 1) * scale)) + margin - origin.y();
    auto inkAt = [&](int x, int y) { return e.part.contains(x, y) && e.pixels.constScanLine(y)[x] > 127; };
    // The emblem pixel under each raster column and row, once.
    auto pixelsOf = [&](int count, int from) {
        std::vector<int> index(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            index[std::size_t(i)] = int(std::floor((from + i + 0.5) / scale));
        return index;
    };
    const std::vector<int> columns = pixelsOf(r.width, origin.x()), rows = pixelsOf(r.height, origin.y());
    r.ink.resize(std::size_t(r.width) * std::size_t(r.height));
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            r.ink[std::size_t(y) * std::size_t(r.width) + std::size_t(x)] =
                inkAt(columns[std::size_t(x)], rows[std::size_t(y)]);

    constexpr double kRightAngle = std::numbers::pi / 2;
    // A drawn spike (a star's point) is a staircase of right-angled corners that narrows to its
    // tip, where any disc shaves it as it would the spike's own sharp corner. A corner is such a
    // tip where its side holds less than a sixth of a small disc round it, all to one side of it
    // (a thin line through the disc holds as little, but on both sides); the angle is that share.
    // Elsewhere the pixel's own right angle stands, so a thin line is still the thin line it is.
    constexpr int kSpikeReach = 3;
    auto spikeAngle = [&](int x, int y, bool ink) {
        int same = 0, all = 0;
        QPointF towards;
        for (int py = y - kSpikeReach; py < y + kSpikeReach; ++py) {
            for (int px = x - kSpikeReach; px < x + kSpikeReach; ++px) {
                const QPointF d(px + 0.5 - x, py + 0.5 - y);
                if (QPointF::dotProduct(d, d) > kSpikeReach * kSpikeReach)
                    continue;
                ++all;
                if (inkAt(px, py) == ink) {
                    ++same;
                    towards += d;
                }
            }
        }
        const double angle = 2 * std::numbers::pi * same / all;
        const bool oneSided = same > 0 && std::hypot(towards.x(), towards.y()) / same > kSpikeReach / 3.0;
        return angle < std::numbers::pi / 3 && oneSided ? angle : kRightAngle;
    };
    for (int y = e.part.top(); y <= e.part.bottom() + 1; ++y) {
        for (int x = e.part.left(); x <= e.part.right() + 1; ++x) {
            const bool tl = inkAt(x - 1, y - 1), tr = inkAt(x, y - 1), bl = inkAt(x - 1, y), br = inkAt(x, y);
            const int around = tl + tr + bl + br;
            const QPointF tip(x * scale - origin.x(), y * scale - origin.y());
            // Where ink pixels meet only at their corners, the ink pinches to nothing, which is
            // no stroke end; the white on either side is as wide as it is, its corners shaved.
            if (around == 2 && tl == br)
                r.paperCorners.push_back({tip, kRightAngle});
            if (around != 1 && around != 3)
                continue;
            const bool inkCorner = around == 1;
            (inkCorner ? r.inkCorners : r.paperCorners).push_back({tip, spikeAngle(x, y, inkCorner)});
        }
    }
    // Past the margin the raster ends, which the white's measure takes as ink: its corners are
    // the white's too.
    for (const QPointF tip :
         {QPointF(0, 0), QPointF(r.width, 0), QPointF(0, r.height), QPointF(r.width, r.height)})
        r.paperCorners.push_back({tip, kRightAngle});
    return r;
}

// A finding's line when it stands alone, or how to write it: most findings of a crowded ring
// are merged into one line that counts them, and a letter's own line is then never read.
class LazyLine
{
public:
    LazyLine(QString text) : m_text(std::move(text)) {}
    template <std::invocable F> LazyLine(F write) : m_write(std::move(write)) {}
    QString operator()() const { return m_write ? m_write() : m_text; }

private:
    QString m_text;
    std::function<QString()> m_write;
};

struct Raw {
    Severity severity;
    Kind kind;
    int ring;        // ring of the letter, or -1
    int centre;      // centre text, or -1
    int circle;      // circle involved, or -1
    LazyLine single; // the line when it stands alone
    double measured;
    double limitMm;
    QRectF place;
    // A design made in millimetres: the oval ring of the letter (its findings merge as a round
    // ring's do, with no remedy of the round seal's), and the figure it meets, by its place
    // among the figures and by name, or -1.
    int ovalRing = -1;
    int other = -1;
    QString otherName = {};
};

QString mergedLine(const Raw &r, int count, double measured)
{
    const int ringIndex = r.ring >= 0 ? r.ring : r.ovalRing;
    const QString ring = QCoreApplication::translate("Preflight", "кольцо %1: ").arg(ringIndex + 1);
    if (r.other >= 0 && r.kind == Kind::LetterOnCircle)
        return QCoreApplication::translate("Preflight", "%1 и кольцо %2: %3, краска сливается")
            .arg(r.otherName)
            .arg(ringIndex + 1)
            .arg(letters(count));
    if (r.other >= 0 && r.kind == Kind::NarrowGap)
        return QCoreApplication::translate("Preflight", "%1 и кольцо %2: %3 ближе %4 мм")
            .arg(r.otherName)
            .arg(ringIndex + 1)
            .arg(letters(count), limit(r.limitMm));
    switch (r.kind) {
    case Kind::EmblemOverlap:
        return QCoreApplication::translate("Preflight", "герб и кольцо %1: %2, краска сливается")
            .arg(ringIndex + 1)
            .arg(letters(count));
    case Kind::EmblemNarrowGap:
        return QCoreApplication::translate("Preflight", "герб и кольцо %1: %2 ближе %3 мм")
            .arg(ringIndex + 1)
            .arg(letters(count), limit(r.limitMm));
    case Kind::SmallLetters:
        return ring + QCoreApplication::translate("Preflight", "%1 ниже %2 мм")
                          .arg(letters(count), limit(r.limitMm));
    case Kind::CutByEdge:
        return ring + QCoreApplication::translate("Preflight", "%1 за краем").arg(letters(count));
    case Kind::LetterOnCircle:
        return ring + QCoreApplication::translate("Preflight", "%1 на линии круга %2")
                          .arg(letters(count))
                          .arg(r.circle + 1);
    case Kind::LettersTouch:
        return ring +
               QCoreApplication::translate("Preflight", "%1 касаются друг друга").arg(letterPairs(count));
    case Kind::NarrowGap:
        if (r.circle >= 0)
            return ring + QCoreApplication::translate("Preflight", "%1 ближе %2 мм к кругу %3")
                              .arg(letters(count), limit(r.limitMm))
                              .arg(r.circle + 1);
        return ring + QCoreApplication::translate("Preflight", "%1 ближе %2 мм друг к другу")
                          .arg(letterPairs(count), limit(r.limitMm));
    case Kind::ThinStroke:
        return ring +
               QCoreApplication::translate("Preflight", "%1 со штрихом тоньше %2 мм, самый тонкий %3 мм")
                   .arg(letters(count), limit(r.limitMm), mm(measured));
    case Kind::ThinLine:
    case Kind::RingNotSpelt:
    case Kind::EmblemThinStroke:
    case Kind::EmblemLowResolution:
    case Kind::EmblemNotDrawn:
        break;
    }
    return r.single();
}

// The scene as the check measures it: the ink of each drawn item at true size, with the
// mirroring most items share taken off.
struct MeasuredScene {
    QRectF area;
    double mmPerPx = 1;
    double scale = 1; // raster pixels per design pixel
    QTransform shown; // the mirroring taken off, put back on the places found
    std::vector<CircleInk> circles;
    std::vector<TextInk> texts;
    std::vector<EmblemInk> emblems;
    std::vector<MmInk> mm; // figures and placed runs, in painting order
};

// Stage 1: every circle's ring, every inked run's outline and raster mask, every emblem's ink.
MeasuredScene measureScene(const Scene &scene, double diameterMm, const PreflightLimits &limits)
{
    MeasuredScene m;
    const QSize area = scene.size.isEmpty() ? QSize(kStampSize, kStampSize) : scene.size;
    m.area = QRectF(QPointF(0, 0), QSizeF(area));
    m.mmPerPx = trueSizeGeometry(scene, diameterMm).mmPerPixel();
    m.scale = m.mmPerPx / limits.rasterStepMm;

    std::vector<FlippedItem> items = itemsWithFlips(scene, QSizeF(area));
    // Every flip is its own inverse and they commute: one applied twice is none.
    m.shown = sharedFlip(items);
    for (FlippedItem &item : items)
        item.flips *= m.shown;

    DesignFonts fonts;
    for (const FlippedItem &item : items) {
        std::visit(
            Overloaded{
                [&](const CircleItem &c) {
                    const int index =
                        c.origin.kind == ItemOrigin::Kind::Circle ? c.origin.group : int(m.circles.size());
                    if (std::optional<CircleInk> ink = circleInk(c, index, item.flips))
                        m.circles.push_back(*ink);
                },
                [&](const TextItem &t) {
                    if (showsInk(t.text))
                        m.texts.push_back(textInk(t, item.flips, m.scale, fonts));
                },
                [&](const EmblemItem &e) {
                    if (std::optional<EmblemInk> ink = emblemInkOf(e, item.flips, m.area, m.scale, m.mmPerPx))
                        m.emblems.push_back(std::move(*ink));
                },
                SkipScreenMarks{},
                [&](const FigureItem &f) {
                    if (MmInk ink = mmInk(&f, nullptr, item.flips, m.scale); !ink.bounds.isEmpty())
                        m.mm.push_back(std::move(ink));
                },
                [&](const PlacedTextItem &t) {
                    if (showsInk(t.text))
                        if (MmInk ink = mmInk(nullptr, &t, item.flips, m.scale); !ink.bounds.isEmpty())
                            m.mm.push_back(std::move(ink));
                },
            },
            *item.item);
    }
    return m;
}

// Stage 2: an emblem whose ink crosses the edge.
void addEmblemEdgeFindings(const MeasuredScene &m, std::vector<Raw> &raw)
{
    for (const EmblemInk &e : m.emblems) {
        if (!m.area.contains(e.box))
            raw.push_back({Severity::Error, Kind::CutByEdge, -1, -1, -1,
                           QCoreApplication::translate("Preflight", "герб: за краем"), 0, 0, e.box});
    }
}

// Stage 3: circles whose line is too thin or which cross the edge.
void addCircleFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    for (const CircleInk &c : m.circles) {
        const double width = c.ring.width * m.mmPerPx;
        const QRectF box = c.ring.outerBox();
        for (auto [limitMm, severity] : {std::pair{limits.lineError, Severity::Error},
                                         std::pair{limits.lineWarning, Severity::Warning}}) {
            if (width < limitMm) {
                raw.push_back({severity, Kind::ThinLine, -1, -1, c.circle,
                               QCoreApplication::translate("Preflight", "круг %1: линия %2 мм, меньше %3 мм")
                                   .arg(c.circle + 1)
                                   .arg(mm(width), limit(limitMm)),
                               width, limitMm, box});
                break;
            }
        }
        if (!m.area.contains(box))
            raw.push_back({Severity::Error, Kind::CutByEdge, -1, -1, c.circle,
                           QCoreApplication::translate("Preflight", "круг %1: за краем").arg(c.circle + 1), 0,
                           0, box});
    }
}

// Stage 4: each text's capital height and edge, and each ring letter's white to every circle.
void addTextFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const double gapPx = limits.gapWarning / limits.rasterStepMm;
    TrueSizeCapHeights capHeights(m.mmPerPx);
    for (const TextInk &t : m.texts) {
        const bool letter = t.item->origin.kind == ItemOrigin::Kind::RingLetter;
        const int ring = letter ? t.item->origin.group : -1;
        const int centre = t.item->origin.kind == ItemOrigin::Kind::CentreText ? t.item->origin.group : -1;
        const double cap = capHeights.mm(t.item->face, t.item->pointSize, t.item->weight);
        for (auto [limitMm, severity] :
             {std::pair{limits.capError, Severity::Error}, std::pair{limits.capWarning, Severity::Warning}}) {
            if (cap < limitMm) {
                raw.push_back({severity, Kind::SmallLetters, ring, centre, -1,
                               // A structured binding is captured by a copy of its own, which
                               // every compiler the project is built with takes.
                               [item = t.item, cap, limitMm = limitMm] {
                                   return QCoreApplication::translate(
                                              "Preflight", "%1: высота прописных %2 мм, меньше %3 мм")
                                       .arg(subjectName(*item), mm(cap), limit(limitMm));
                               },
                               cap, limitMm, t.bounds});
                break;
            }
        }
        if (!m.area.contains(t.bounds))
            raw.push_back(
                {Severity::Error, Kind::CutByEdge, ring, centre, -1,
                 [item = t.item] {
                     return QCoreApplication::translate("Preflight", "%1: за краем").arg(subjectName(*item));
                 },
                 0, 0, t.bounds});
        if (!letter || t.ink.edge.empty())
            continue;
        for (const CircleInk &c : m.circles) {
            const double gap = gapToCircle(t.ink, c.ring, m.scale);
            if (gap <= 0) {
                raw.push_back({Severity::Error, Kind::LetterOnCircle, ring, -1, c.circle,
                               [item = t.item, circle = c.circle] {
                                   return QCoreApplication::translate("Preflight", "%1: на линии круга %2")
                                       .arg(subjectName(*item))
                                       .arg(circle + 1);
                               },
                               0, 0, t.bounds});
            } else if (gap < gapPx) {
                const double gapMm = gap * limits.rasterStepMm;
                raw.push_back({Severity::Warning, Kind::NarrowGap, ring, -1, c.circle,
                               [item = t.item, circle = c.circle, gapMm, least = limits.gapWarning] {
                                   return QCoreApplication::translate("Preflight",
                                                                      "%1: до круга %2 %3 мм, меньше %4 мм")
                                       .arg(subjectName(*item))
                                       .arg(circle + 1)
                                       .arg(mm(gapMm), limit(least));
                               },
                               gapMm, limits.gapWarning, t.bounds});
            }
        }
    }
}

// Stage 5: ring letters that touch each other, or leave too little white between them, on
// the raster.
void addLetterPairFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const double gapPx = limits.gapWarning / limits.rasterStepMm;
    const auto inked = [](const TextInk &t) {
        return t.item->origin.kind == ItemOrigin::Kind::RingLetter && !t.ink.edge.empty();
    };
    // Each letter meets only those whose boxes its reach overlaps: the grid finds them, in the
    // order the pairs were always found in.
    std::vector<QRectF> boxes;
    boxes.reserve(m.texts.size());
    for (const TextInk &t : m.texts)
        boxes.push_back(inked(t) ? t.bounds : QRectF());
    const BoxGrid grid(boxes);
    EdgeScratch scratch;
    for (std::size_t i = 0; i < m.texts.size(); ++i) {
        const TextInk &a = m.texts[i];
        if (!inked(a))
            continue;
        const QRectF reachA =
            a.bounds.adjusted(-gapPx / m.scale, -gapPx / m.scale, gapPx / m.scale, gapPx / m.scale);
        for (const int near : grid.near(reachA)) {
            const std::size_t j = std::size_t(near);
            const TextInk &b = m.texts[j];
            if (j <= i || !inked(b) || !reachA.intersects(b.bounds))
                continue;
            const double gap = gapBetween(a.ink, b.ink, gapPx, scratch);
            const auto pair = [a = a.item, b = b.item] {
                return QCoreApplication::translate("Preflight", "%1 и %2")
                    .arg(subjectName(*a),
                         a->origin.group == b->origin.group ? letterName(*b) : subjectName(*b));
            };
            if (gap <= 0) {
                raw.push_back(
                    {Severity::Error, Kind::LettersTouch, a.item->origin.group, -1, -1,
                     [pair] { return pair() + QCoreApplication::translate("Preflight", ": касаются"); }, 0, 0,
                     a.bounds.united(b.bounds)});
            } else if (gap < gapPx) {
                const double gapMm = gap * limits.rasterStepMm;
                raw.push_back({Severity::Warning, Kind::NarrowGap, a.item->origin.group, -1, -1,
                               [pair, gapMm, least = limits.gapWarning] {
                                   return pair() + QCoreApplication::translate("Preflight",
                                                                               ": зазор %1 мм, меньше %2 мм")
                                                       .arg(mm(gapMm), limit(least));
                               },
                               gapMm, limits.gapWarning, a.bounds.united(b.bounds)});
            }
        }
    }
}

// A design's edge, with room for the last bits of arithmetic that put ink exactly on it.
constexpr double kEdgeSlack = 1e-6;

// Stage 5b: each figure's pen, each placed run's capital height, and any of them past the edge.
void addMmFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const QRectF edge = m.area.adjusted(-kEdgeSlack, -kEdgeSlack, kEdgeSlack, kEdgeSlack);
    const TrueSizeCapHeights capHeights(m.mmPerPx);
    for (const MmInk &i : m.mm) {
        const int ring = ovalRingOf(i);
        const double measured = i.figure ? penMm(*i.figure, m.mmPerPx) : capHeights.mm(*i.run);
        const std::array<std::pair<double, Severity>, 2> limitsOf =
            i.figure ? std::array{std::pair{limits.lineError, Severity::Error},
                                  std::pair{limits.lineWarning, Severity::Warning}}
                     : std::array{std::pair{limits.capError, Severity::Error},
                                  std::pair{limits.capWarning, Severity::Warning}};
        for (auto [limitMm, severity] : limitsOf) {
            if (!(measured < limitMm))
                continue;
            Raw r{severity,
                  i.figure ? Kind::ThinLine : Kind::SmallLetters,
                  -1,
                  -1,
                  -1,
                  [&i, measured, limitMm = limitMm] {
                      const char *line =
                          i.figure
                              ? QT_TRANSLATE_NOOP("Preflight", "%1: линия %2 мм, меньше %3 мм")
                              : QT_TRANSLATE_NOOP("Preflight", "%1: высота прописных %2 мм, меньше %3 мм");
                      return QCoreApplication::translate("Preflight", line)
                          .arg(subjectName(i), mm(measured), limit(limitMm));
                  },
                  measured,
                  limitMm,
                  i.bounds};
            r.ovalRing = ring;
            raw.push_back(std::move(r));
            break;
        }
        if (!edge.contains(i.bounds)) {
            Raw r{
                Severity::Error,
                Kind::CutByEdge,
                -1,
                -1,
                -1,
                [&i] { return QCoreApplication::translate("Preflight", "%1: за краем").arg(subjectName(i)); },
                0,
                0,
                i.bounds};
            r.ovalRing = ring;
            raw.push_back(std::move(r));
        }
    }
}

// Whether two figures are drawn to meet: rules run into the frame and into each other.
bool joinedByDesign(const MmInk &a, const MmInk &b)
{
    const auto kind = [](const MmInk &i) { return i.origin().kind; };
    const auto line = [&](const MmInk &i) {
        return kind(i) == ItemOrigin::Kind::StampRule || kind(i) == ItemOrigin::Kind::StampFrame;
    };
    return a.figure && b.figure && line(a) && line(b) &&
           (kind(a) == ItemOrigin::Kind::StampRule || kind(b) == ItemOrigin::Kind::StampRule);
}

// Stage 5c: the ink of figures and placed runs that runs together, or leaves too little white,
// on the raster: letters meeting letters, letters on a line, lines meeting lines.
void addMmPairFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const double gapPx = limits.gapWarning / limits.rasterStepMm;
    const double reach = gapPx / m.scale;
    std::vector<QRectF> boxes;
    boxes.reserve(m.mm.size());
    for (const MmInk &i : m.mm)
        boxes.push_back(i.ink.edge.empty() ? QRectF() : i.bounds);
    const BoxGrid grid(boxes);
    EdgeScratch scratch;
    for (std::size_t i = 0; i < m.mm.size(); ++i) {
        const MmInk &a = m.mm[i];
        if (a.ink.edge.empty())
            continue;
        const QRectF reachA = a.bounds.adjusted(-reach, -reach, reach, reach);
        for (const int near : grid.near(reachA)) {
            const std::size_t j = std::size_t(near);
            const MmInk &b = m.mm[j];
            if (j <= i || b.ink.edge.empty() || !reachA.intersects(b.bounds) || joinedByDesign(a, b))
                continue;
            const double gap = gapBetween(a.ink, b.ink, gapPx, scratch);
            if (!(gap < gapPx))
                continue;
            // A letter and what it meets: a ring's letters merge as a round ring's do, by the
            // figure they meet or among themselves.
            const MmInk &letter = a.run ? a : b, &other = a.run ? b : a;
            const int ring = ovalRingOf(letter);
            const bool onLine = letter.run && other.figure;
            const bool sameRing = ring >= 0 && ovalRingOf(other) == ring;
            // The second of two letters of one ring is named by its place alone.
            const auto secondName = [&a, &b] {
                const bool oneRing = ovalRingOf(a) >= 0 && ovalRingOf(a) == ovalRingOf(b);
                return oneRing ? ovalLetterName(*b.run) : subjectName(b);
            };
            Raw r{Severity::Error,
                  onLine ? Kind::LetterOnCircle : Kind::LettersTouch,
                  -1,
                  -1,
                  -1,
                  LazyLine(QString()),
                  0,
                  0,
                  a.bounds.united(b.bounds)};
            if (gap <= 0) {
                r.single = [&a, secondName] {
                    return QCoreApplication::translate("Preflight", "%1 и %2: краска сливается")
                        .arg(subjectName(a), secondName());
                };
            } else {
                const double gapMm = gap * limits.rasterStepMm;
                r.severity = Severity::Warning;
                r.kind = Kind::NarrowGap;
                r.measured = gapMm;
                r.limitMm = limits.gapWarning;
                r.single = [&a, secondName, gapMm, least = limits.gapWarning] {
                    return QCoreApplication::translate("Preflight", "%1 и %2: зазор %3 мм, меньше %4 мм")
                        .arg(subjectName(a), secondName(), mm(gapMm), limit(least));
                };
            }
            if (sameRing || (ring >= 0 && onLine)) {
                r.ovalRing = ring;
                if (onLine) {
                    r.other = int(&other - m.mm.data());
                    r.otherName = subjectName(other);
                }
            }
            raw.push_back(std::move(r));
        }
    }
}

// What a glyph's strokes give against the stroke limits.
struct GlyphStroke {
    bool thin = false;
    Severity severity = Severity::Warning;
    double thinnestMm = 0;
    double limitMm = 0;
};

// A limit in raster pixels of `step` mm, rounded where the limit divides the step but for the
// last bits.
double limitPx(double limitMm, double step)
{
    return std::round(limitMm / step * 1e6) / 1e6;
}

// What a stroke measure on a raster of `step` mm gives against the stroke limits.
GlyphStroke strokeAgainstLimits(const StrokeWidth &stroke, double step, const PreflightLimits &limits)
{
    GlyphStroke result;
    const double errorPx = limitPx(limits.strokeError, step), warningPx = limitPx(limits.strokeWarning, step);
    // Most letters pass the wider limit, and one opening tells them apart from the rest.
    const bool errorWider = errorPx >= warningPx;
    if (!stroke.thinnerThan(std::max(errorPx, warningPx)))
        return result;
    const bool thinError = errorPx > 0 && (errorWider || stroke.thinnerThan(errorPx));
    if (thinError) {
        result = {true, Severity::Error, stroke.thinnestPx(int(std::ceil(errorPx))) * step,
                  limits.strokeError};
    } else if (warningPx > 0) {
        // Thinner than the warning limit and not than the error limit: the stroke lies between.
        const int thinnest = stroke.thinnestPx(int(std::ceil(warningPx)), int(std::floor(errorPx)));
        result = {true, Severity::Warning, thinnest * step, limits.strokeWarning};
    }
    return result;
}

// Draws one glyph on its own stroke raster and measures it against the limits. The glyph is
// measured as its font draws it, unturned: a ring's letter is that glyph turned and moved,
// which changes no stroke's width, so each letter of a ring is measured once whatever its
// place.
GlyphStroke glyphStroke(const QPainterPath &glyph, double mmPerPx, const PreflightLimits &limits)
{
    const QRectF box = glyph.boundingRect();
    const double extentMm = std::max(box.width(), box.height()) * mmPerPx;
    if (box.isEmpty() || !std::isfinite(extentMm) || !(mmPerPx > 0))
        return {};
    const double step = std::max(limits.strokeStepMm, extentMm / kMaxStrokeSide);
    return strokeAgainstLimits(strokeOfOutline(glyph, mmPerPx / step), step, limits);
}

// Stage 6: ring letters and centre texts with a stroke thinner than the stroke limits, each
// letter on a raster of its own at strokeStepMm. A centre text is measured letter by letter: a
// run's letters stand apart, and one letter's strokes are the run's wherever it stands.
void addStrokeFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    if (!(std::max(limits.strokeError, limits.strokeWarning) > 0) || !(limits.strokeStepMm > 0))
        return;
    DesignFonts fonts;
    std::map<std::tuple<QString, int, int, QString>, GlyphStroke> measured;
    for (const TextInk &t : m.texts) {
        const bool letter = t.item->origin.kind == ItemOrigin::Kind::RingLetter;
        const bool centre = t.item->origin.kind == ItemOrigin::Kind::CentreText;
        if (!letter && !centre)
            continue;
        GlyphStroke worst;
        for (const char32_t code : drawnRun(t.item->text).toUcs4()) {
            const QString glyph = QString::fromUcs4(&code, 1);
            if (!showsInk(glyph))
                continue;
            const auto key = std::make_tuple(t.item->face, t.item->pointSize, t.item->weight, glyph);
            auto found = measured.find(key);
            if (found == measured.end())
                found = measured.emplace(key, glyphStroke(fonts.outline(*t.item, glyph), m.mmPerPx, limits))
                            .first;
            const GlyphStroke &g = found->second;
            if (g.thin &&
                (!worst.thin || (g.severity == Severity::Error && worst.severity != Severity::Error) ||
                 (g.severity == worst.severity && g.thinnestMm < worst.thinnestMm)))
                worst = g;
        }
        if (!worst.thin)
            continue;
        raw.push_back({worst.severity, Kind::ThinStroke, letter ? t.item->origin.group : -1,
                       centre ? t.item->origin.group : -1, -1,
                       [item = t.item, worst] {
                           return QCoreApplication::translate("Preflight", "%1: штрих %2 мм, тоньше %3 мм")
                               .arg(subjectName(*item), mm(worst.thinnestMm), limit(worst.limitMm));
                       },
                       worst.thinnestMm, worst.limitMm, t.bounds});
    }
}

// Stage 6b: placed runs with a stroke thinner than the stroke limits, letter by letter as a
// centre text's, each letter measured once at its em.
void addMmStrokeFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    if (!(std::max(limits.strokeError, limits.strokeWarning) > 0) || !(limits.strokeStepMm > 0))
        return;
    std::map<std::tuple<QString, int, double, QString>, GlyphStroke> measured;
    for (const MmInk &i : m.mm) {
        if (!i.run)
            continue;
        const PlacedTextItem &run = *i.run;
        GlyphStroke worst;
        for (const char32_t code : drawnRun(run.text).toUcs4()) {
            const QString glyph = QString::fromUcs4(&code, 1);
            if (!showsInk(glyph))
                continue;
            const auto key = std::make_tuple(run.face, run.weight, run.pixelSize, glyph);
            auto found = measured.find(key);
            if (found == measured.end())
                found = measured
                            .emplace(key, glyphStroke(placedLetterOutline(run.face, run.weight, glyph),
                                                      run.pixelSize * m.mmPerPx, limits))
                            .first;
            const GlyphStroke &g = found->second;
            if (g.thin &&
                (!worst.thin || (g.severity == Severity::Error && worst.severity != Severity::Error) ||
                 (g.severity == worst.severity && g.thinnestMm < worst.thinnestMm)))
                worst = g;
        }
        if (!worst.thin)
            continue;
        Raw r{worst.severity,
              Kind::ThinStroke,
              -1,
              -1,
              -1,
              [&i, worst] {
                  return QCoreApplication::translate("Preflight", "%1: штрих %2 мм, тоньше %3 мм")
                      .arg(subjectName(i), mm(worst.thinnestMm), limit(worst.limitMm));
              },
              worst.thinnestMm,
              worst.limitMm,
              i.bounds};
        r.ovalRing = ovalRingOf(i);
        raw.push_back(std::move(r));
    }
}

// What the emblem's own ink gives: its thinnest stroke against the stroke limits, and its
// narrowest white (or -1) where it is under the gap limit, both in mm.
struct EmblemWidths {
    GlyphStroke stroke;
    double narrowestWhite = -1;
};

// Its strokes and white on a raster of its own at strokeStepMm, with paper past the gap limit
// all round, kept to kMaxStrokeSide a side as a letter's is.
EmblemWidths measureEmblem(const EmblemInk &e, double mmPerPx, const PreflightLimits &limits)
{
    EmblemWidths result;
    const bool strokes = std::max(limits.strokeError, limits.strokeWarning) > 0;
    const double marginMm = std::max(limits.gapWarning, 0.0) + 0.05;
    // The emblem's own pixels at true size.
    mmPerPx *= e.pixelPx;
    const double extentMm = std::max(e.part.width(), e.part.height()) * mmPerPx + 2 * marginMm;
    if (!(strokes || limits.gapWarning > 0) || !(limits.strokeStepMm > 0) || !(mmPerPx > 0) ||
        !std::isfinite(extentMm))
        return result;
    const double step = std::max(limits.strokeStepMm, extentMm / kMaxStrokeSide);
    const EmblemRaster r = emblemRaster(e, mmPerPx / step, int(std::ceil(marginMm / step)));
    if (strokes)
        result.stroke =
            strokeAgainstLimits(StrokeWidth(r.ink, r.width, r.height, r.inkCorners), step, limits);
    const double whitePx = limitPx(limits.gapWarning, step);
    if (whitePx > 0) {
        std::vector<std::uint8_t> paper(r.ink.size());
        for (std::size_t i = 0; i < paper.size(); ++i)
            paper[i] = !r.ink[i];
        const StrokeWidth white(paper, r.width, r.height, r.paperCorners);
        if (white.thinnerThan(whitePx))
            result.narrowestWhite = white.thinnestPx(int(std::ceil(whitePx))) * step;
    }
    return result;
}

// The check runs again on every change while its list is open, and the emblem rarely is what
// changed: its last measure is kept, per thread, as long as its pixels, the part of it on the
// area, the scale and the limits stay.
EmblemWidths emblemWidths(const EmblemInk &e, double mmPerPx, const PreflightLimits &limits)
{
    using Key = std::tuple<qint64, int, int, int, int, double, double, double, double, double, double>;
    thread_local std::optional<std::pair<Key, EmblemWidths>> last;
    const Key key{e.imageKey,           e.part.x(),        e.part.y(),         e.part.width(),
                  e.part.height(),      mmPerPx,           e.pixelPx,          limits.strokeError,
                  limits.strokeWarning, limits.gapWarning, limits.strokeStepMm};
    if (!last || last->first != key)
        last.emplace(key, measureEmblem(e, mmPerPx, limits));
    return last->second;
}

// Stage 7: each emblem's strokes and white, and where its ink meets or comes close to a
// circle's, a letter's or a text's on the check's raster.
void addEmblemInkFindings(const MeasuredScene &m, const PreflightLimits &limits, std::vector<Raw> &raw)
{
    const QString emblem = QCoreApplication::translate("Preflight", "герб");
    const double gapPx = limits.gapWarning / limits.rasterStepMm;
    for (const EmblemInk &e : m.emblems) {
        if (e.part.isEmpty())
            continue;
        if (e.picture && e.printedDpi > 0 && e.printedDpi < kEmblemLeastDpi)
            raw.push_back(
                {Severity::Warning, Kind::EmblemLowResolution, -1, -1, -1,
                 QCoreApplication::translate("Preflight", "%1: %2 точек на дюйм при печати, нужно %3")
                     .arg(emblem)
                     .arg(int(std::floor(e.printedDpi)))
                     .arg(int(kEmblemLeastDpi)),
                 0, 0, e.box});
        const EmblemWidths widths = emblemWidths(e, m.mmPerPx, limits);
        if (const GlyphStroke &g = widths.stroke; g.thin)
            raw.push_back({g.severity, Kind::EmblemThinStroke, -1, -1, -1,
                           QCoreApplication::translate("Preflight", "%1: штрих %2 мм, тоньше %3 мм")
                               .arg(emblem, mm(g.thinnestMm), limit(g.limitMm)),
                           g.thinnestMm, g.limitMm, e.box});
        if (widths.narrowestWhite >= 0)
            raw.push_back({Severity::Warning, Kind::EmblemNarrowGap, -1, -1, -1,
                           QCoreApplication::translate("Preflight", "%1: белый зазор %2 мм, меньше %3 мм")
                               .arg(emblem, mm(widths.narrowestWhite), limit(limits.gapWarning)),
                           widths.narrowestWhite, limits.gapWarning, e.box});
        if (e.ink.edge.empty())
            continue;

        // What it meets: an error, as the inks run together; too little white between: a warning.
        auto meets = [&](double gap, int ring, int centre, int circle, const QString &other,
                         const QRectF &place) {
            if (gap <= 0) {
                raw.push_back(
                    {Severity::Error, Kind::EmblemOverlap, ring, centre, circle,
                     QCoreApplication::translate("Preflight", "%1 и %2: краска сливается").arg(emblem, other),
                     0, 0, place});
            } else if (gap < gapPx) {
                const double gapMm = gap * limits.rasterStepMm;
                raw.push_back({Severity::Warning, Kind::EmblemNarrowGap, ring, centre, circle,
                               QCoreApplication::translate("Preflight", "%1 и %2: зазор %3 мм, меньше %4 мм")
                                   .arg(emblem, other, mm(gapMm), limit(limits.gapWarning)),
                               gapMm, limits.gapWarning, place});
            }
        };
        for (const CircleInk &c : m.circles)
            meets(gapToCircle(e.ink, c.ring, m.scale), -1, -1, c.circle,
                  QCoreApplication::translate("Preflight", "круг %1").arg(c.circle + 1), e.box);
        const double reach = gapPx / m.scale;
        const QRectF reachBox = e.box.adjusted(-reach, -reach, reach, reach);
        EdgeScratch scratch;
        for (const TextInk &t : m.texts) {
            if (t.ink.edge.empty() || !reachBox.intersects(t.bounds))
                continue;
            const ItemOrigin &o = t.item->origin;
            meets(gapBetween(e.ink, t.ink, gapPx, scratch),
                  o.kind == ItemOrigin::Kind::RingLetter ? o.group : -1,
                  o.kind == ItemOrigin::Kind::CentreText ? o.group : -1, -1, subjectName(*t.item),
                  e.box.united(t.bounds));
        }
        for (const MmInk &i : m.mm) {
            if (i.ink.edge.empty() || !reachBox.intersects(i.bounds))
                continue;
            const std::size_t before = raw.size();
            meets(gapBetween(e.ink, i.ink, gapPx, scratch), -1, -1, -1, subjectName(i),
                  e.box.united(i.bounds));
            if (raw.size() > before)
                raw.back().ovalRing = ovalRingOf(i);
        }
    }
}

// Stage 8: rings whose records spell something else than their text, all their letters marked.
void addSpellingFindings(const MeasuredScene &m, const std::vector<RingMisspelling> &misspelt,
                         std::vector<Raw> &raw)
{
    for (const RingMisspelling &r : misspelt) {
        const QString line =
            QCoreApplication::translate("Preflight", "кольцо %1: буквы «%2» не совпадают с текстом «%3»")
                .arg(r.ring + 1)
                .arg(r.letters.trimmed(), r.text.trimmed());
        const std::size_t before = raw.size();
        for (const TextInk &t : m.texts) {
            if (t.item->origin.kind == ItemOrigin::Kind::RingLetter && t.item->origin.group == r.ring)
                raw.push_back({Severity::Error, Kind::RingNotSpelt, r.ring, -1, -1, line, 0, 0, t.bounds});
        }
        if (raw.size() == before)
            raw.push_back({Severity::Error, Kind::RingNotSpelt, r.ring, -1, -1, line, 0, 0, QRectF()});
    }
}

// Stage 9: the places shown as the view shows them, findings of one kind in one ring merged
// into one line that counts them, errors first.
std::vector<PreflightFinding> mergedFindings(std::vector<Raw> raw, const QTransform &shown)
{
    for (Raw &r : raw)
        r.place = shown.mapRect(r.place);

    using Key = std::tuple<int, int, int, int, int, int, int, int>;
    std::map<Key, std::vector<const Raw *>> groups;
    std::vector<Key> order;
    for (const Raw &r : raw) {
        const bool merges = r.ring >= 0 || r.ovalRing >= 0;
        const Key key{int(r.severity), int(r.kind), r.ring,  r.centre,
                      r.circle,        r.ovalRing,  r.other, merges ? -1 : int(&r - raw.data())};
        auto [it, inserted] = groups.try_emplace(key);
        if (inserted)
            order.push_back(key);
        it->second.push_back(&r);
    }
    std::vector<PreflightFinding> findings;
    for (const Key &key : order) {
        const std::vector<const Raw *> &group = groups[key];
        const Raw &first = *group.front();
        PreflightFinding f;
        f.severity = first.severity;
        f.kind = first.kind;
        f.limitMm = first.limitMm;
        f.measuredMm = first.measured;
        f.circlePlaces =
            first.circle >= 0 && first.ring < 0 && first.centre < 0 && !isEmblemFinding(first.kind);
        f.ring = first.ring;
        f.centre = first.centre;
        f.circle = first.circle;
        f.ovalRing = first.ovalRing;
        for (const Raw *r : group) {
            f.measuredMm = std::min(f.measuredMm, r->measured);
            f.places.push_back(r->place);
        }
        f.text = group.size() == 1 ? first.single() : mergedLine(first, int(group.size()), f.measuredMm);
        findings.push_back(std::move(f));
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PreflightFinding &a, const PreflightFinding &b) {
                         return a.severity == Severity::Error && b.severity != Severity::Error;
                     });
    return findings;
}

} // namespace

double sealInkWidth(const Scene &scene)
{
    return trueSizeGeometry(scene, 1.0).inkWidth;
}

std::vector<PreflightFinding> runPreflight(const Scene &scene, double diameterMm,
                                           const PreflightLimits &limits,
                                           const std::vector<RingMisspelling> &misspelt)
{
    const MeasuredScene measured = measureScene(scene, diameterMm, limits);
    std::vector<Raw> raw;
    addEmblemEdgeFindings(measured, raw);
    addCircleFindings(measured, limits, raw);
    addTextFindings(measured, limits, raw);
    addLetterPairFindings(measured, limits, raw);
    addMmFindings(measured, limits, raw);
    addMmPairFindings(measured, limits, raw);
    addStrokeFindings(measured, limits, raw);
    addMmStrokeFindings(measured, limits, raw);
    addEmblemInkFindings(measured, limits, raw);
    addSpellingFindings(measured, misspelt, raw);
    return mergedFindings(std::move(raw), measured.shown);
}

} // namespace velmora
