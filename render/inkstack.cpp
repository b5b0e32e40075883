// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/inkstack.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// A shape crossing tiles with more elements than this is cut to each; a smaller one is laid on
// each whole, which costs less than cutting it.
constexpr int kLeastElementsToCut = 64;
// Path elements the boolean operations may visit, and the containment tests that orient the
// outlines: generous for any real logo, and a bound on the time a crafted one can take.
constexpr qint64 kMostEffort = 50000000;
// Qt's clipper slows down with the square of the edges it splits at crossings: a star of a few
// hundred points takes it a minute. Edges crossing each other more often than this in one
// operation, or more pairs of edges than this to look at, make a picture too complex.
constexpr qint64 kMostCrossings = 5000;
constexpr qint64 kMostCrossingTests = 20000000;

double signedArea(const QPolygonF &p)
{
    double twice = 0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF &a = p[i];
        const QPointF &b = p[(i + 1) % p.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// One outline of a path: its elements and the box of their points, which holds it.
struct Subpath {
    int first;
    int end;
    QRectF box;
};

std::vector<Subpath> subpathsOf(const QPainterPath &path)
{
    std::vector<Subpath> subpaths;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || subpaths.empty()) {
            if (!subpaths.empty())
                subpaths.back().box = QRectF(QPointF(left, top), QPointF(right, bottom));
            subpaths.push_back({i, i, {}});
            left = right = e.x;
            top = bottom = e.y;
        }
        left = std::min(left, e.x);
        right = std::max(right, e.x);
        top = std::min(top, e.y);
        bottom = std::max(bottom, e.y);
        subpaths.back().end = i + 1;
    }
    if (!subpaths.empty())
        subpaths.back().box = QRectF(QPointF(left, top), QPointF(right, bottom));
    return subpaths;
}

QRectF boxOf(const std::vector<Subpath> &subpaths)
{
    QRectF box;
    for (const Subpath &s : subpaths)
        box |= s.box;
    return box;
}

// The path of those outlines that reach `within`.
QPainterPath joined(const QPainterPath &path, const std::vector<Subpath> &subpaths, const QRectF &within)
{
    QPainterPath result;
    result.setFillRule(path.fillRule());
    for (const Subpath &s : subpaths) {
        if (!s.box.intersects(within))
            continue;
        for (int i = s.first; i < s.end; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo()) {
                result.moveTo(e);
            } else if (e.isLineTo()) {
                result.lineTo(e);
            } else if (e.isCurveTo() && i + 2 < s.end) {
                result.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                i += 2;
            }
        }
    }
    return result;
}

// Whether the path is one rectangle, as QPainterPath::addRect makes it, its sides along the axes.
bool isRect(const QPainterPath &path, QRectF *rect)
{
    if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo())
        return false;
    QPointF p[5];
    for (int i = 0; i < 5; ++i) {
        p[i] = path.elementAt(i);
        if (i > 0 && !path.elementAt(i).isLineTo())
            return false;
    }
    const bool across =
        p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() && p[3].x() == p[0].x();
    const bool down =
        p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x() && p[3].y() == p[0].y();
    if (p[4] != p[0] || !(across || down))
        return false;
    *rect = QRectF(p[0], p[2]).normalized();
    return true;
}

// A rectangle Qt's path clipper does not take for one. It cuts a path by a rectangle on a quick
// way of its own, whose seams and slivers along the cut its own next operation then misreads:
// a quarter of an O came back turned inside out.
QPainterPath rectPath(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.center().x(), r.top());
    path.lineTo(r.topRight());
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

// How often the edges of the paths cross each other, and how many pairs of edges that took to
// tell: a sweep across, each edge tested against those whose extent across it overlaps. Stops
// once either passes its bound.
void measureCrossings(const QPainterPath &a, const QPainterPath &b, qint64 *crossings, qint64 *tests)
{
    struct Edge {
        QPointF p;
        QPointF q;
        double left;
        double right;
        double top;
        double bottom;
    };
    std::vector<Edge> edges;
    for (const QPainterPath *path : {&a, &b}) {
        for (const QPolygonF &polygon : path->toSubpathPolygons()) {
            for (qsizetype i = 0; i < polygon.size(); ++i) {
                const QPointF p = polygon[i];
                const QPointF q = polygon[(i + 1) % polygon.size()];
                if (p != q)
                    edges.push_back({p, q, std::min(p.x(), q.x()), std::max(p.x(), q.x()),
                                     std::min(p.y(), q.y()), std::max(p.y(), q.y())});
            }
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge &e, const Edge &f) { return e.left < f.left; });
    const auto side = [](const QPointF &from, const QPointF &to, const QPointF &at) {
        const double turn =
            (to.x() - from.x()) * (at.y() - from.y()) - (to.y() - from.y()) * (at.x() - from.x());
        return (turn > 0) - (turn < 0);
    };
    std::vector<const Edge *> open;
    *crossings = 0;
    *tests = 0;
    for (const Edge &e : edges) {
        std::erase_if(open, [&](const Edge *f) { return f->right < e.left; });
        *tests += qint64(open.size());
        if (*tests > kMostCrossingTests)
            return;
        for (const Edge *f : open) {
            if (f->bottom < e.top || f->top > e.bottom)
                continue;
            if (side(e.p, e.q, f->p) * side(e.p, e.q, f->q) < 0 &&
                side(f->p, f->q, e.p) * side(f->p, f->q, e.q) < 0 && ++*crossings > kMostCrossings)
                return;
        }
        open.push_back(&e);
    }
}

} // namespace

// Qt's path clipper gives outlines for the odd-even rule: outer ones and holes all turn the same
// way. Turning each hole against the outline around it makes the same area under the winding
// rule. Whether an outline is a hole is told by how many others hold a point on it: the middle of
// its longest edge, which lies on no other outline, as outlines that do not cross meet at corners
// only.
bool orientForWinding(const QPainterPath &simple, QPainterPath *out, qint64 *effort, qint64 most)
{
    struct Outline {
        QPolygonF points;
        QRectF box;
        double area;
        QPointF probe;
    };
    std::vector<Outline> outlines;
    QRectF all;
    for (QPolygonF &points : simple.toSubpathPolygons()) {
        if (points.size() > 1 && points.front() == points.back())
            points.removeLast();
        if (points.size() < 3)
            continue;
        const double area = signedArea(points);
        if (area == 0 || !std::isfinite(area))
            continue;
        qsizetype longest = 0;
        double longestLength = -1;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double length = QLineF(points[i], points[(i + 1) % points.size()]).length();
            if (length > longestLength) {
                longestLength = length;
                longest = i;
            }
        }
        const QPointF probe = (points[longest] + points[(longest + 1) % points.size()]) / 2;
        const QRectF box = points.boundingRect();
        all |= box;
        outlines.push_back({std::move(points), box, area, probe});
    }
    // The outlines by rows of the area, so that a probe meets only those across its row.
    constexpr int kRows = 256;
    std::vector<std::vector<int>> rows(kRows);
    const double rowHeight = all.height() > 0 ? all.height() / kRows : 1;
    const auto rowOf = [&](double y) { return std::clamp(int((y - all.top()) / rowHeight), 0, kRows - 1); };
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const int first = rowOf(outlines[i].box.top());
        const int last = rowOf(outlines[i].box.bottom());
        for (int r = first; r <= last; ++r)
            rows[std::size_t(r)].push_back(int(i));
        *effort += 1 + last - first;
    }
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const Outline &o = outlines[i];
        bool hole = false;
        for (const int j : rows[std::size_t(rowOf(o.probe.y()))]) {
            ++*effort;
            const Outline &other = outlines[std::size_t(j)];
            if (std::size_t(j) == i || !other.box.contains(o.probe))
                continue;
            *effort += other.points.size();
            if (other.points.containsPoint(o.probe, Qt::OddEvenFill))
                hole = !hole;
        }
        if (*effort > most)
            return false;
        QPolygonF points = o.points;
        if ((o.area > 0) == hole)
            std::reverse(points.begin(), points.end());
        result.addPolygon(points);
        result.closeSubpath();
    }
    *out = std::move(result);
    return true;
}

InkStack::InkStack(const QRectF &area, const QList<double> &cuts) : m_area(area)
{
    // Shapes reaching far past the area are cut first, so that no coordinate is huge.
    m_margin = area.adjusted(-area.width(), -area.height(), area.width(), area.height());
    m_marginPath = rectPath(m_margin);
    const double side = std::max(area.width(), area.height());
    m_far = area.adjusted(-1e6 * side, -1e6 * side, 1e6 * side, 1e6 * side);
    // Qt's clipper can go wrong where it cuts along an edge of the shape, and drawings love round
    // numbers: the outer tiles reach a hair past the area, and a part laid on a tile is cut a
    // little past it, so that cutting the tile's ink to the tile at the end runs along no edge of
    // what was cut before.
    const double hair = 1e-7 * side;
    const double spare = 1e-5 * side;
    m_columns = {area.left() - hair};
    m_rows = {area.top() - hair};
    for (const double f : cuts) {
        m_columns.push_back(area.left() + f * area.width());
        m_rows.push_back(area.top() + f * area.height());
    }
    m_columns.push_back(area.right() + hair);
    m_rows.push_back(area.bottom() + hair);
    const std::size_t across = m_columns.size() - 1;
    m_tiles.resize(across * across);
    for (std::size_t row = 0; row < across; ++row) {
        for (std::size_t column = 0; column < across; ++column) {
            Tile &tile = m_tiles[row * across + column];
            tile.box = QRectF(QPointF(m_columns[column], m_rows[row]),
                              QPointF(m_columns[column + 1], m_rows[row + 1]));
            tile.cutBox = tile.box.adjusted(-spare, -spare, spare, spare);
            tile.boxPath = rectPath(tile.box);
            tile.cutPath = rectPath(tile.cutBox);
            tile.inkBatch.setFillRule(Qt::WindingFill);
            tile.paperBatch.setFillRule(Qt::WindingFill);
        }
    }
}

bool InkStack::add(QPainterPath shape, bool ink)
{
    if (m_tooComplex)
        return true;
    std::vector<Subpath> subpaths = subpathsOf(shape);
    QRectF box = boxOf(subpaths);
    if (!box.intersects(m_area))
        return true;
    if (!m_margin.contains(box)) {
        shape = joined(shape, subpaths, m_area);
        // Qt's clipper loses its way among coordinates a million times the area's and more: a
        // rectangle is cut exactly, anything else reaching that far is not drawn.
        QRectF rect;
        if (isRect(shape, &rect)) {
            shape = QPainterPath();
            shape.setFillRule(Qt::WindingFill);
            shape.addRect(rect & m_margin);
        } else if (m_far.contains(shape.controlPointRect())) {
            shape = apply(shape, m_marginPath, &QPainterPath::intersected);
        } else {
            return false;
        }
        if (!m_margin.adjusted(-1, -1, 1, 1).contains(shape.controlPointRect())) {
            return false;
        }
        subpaths.clear();
    }
    // The batches are filled by the winding rule: an odd-even shape is made to fit them first.
    if (shape.fillRule() == Qt::OddEvenFill) {
        if (!orientForWinding(simplified(shape), &shape, &m_effort, kMostEffort) || m_tooComplex) {
            m_tooComplex = true;
            return true;
        }
        subpaths.clear();
    }
    if (subpaths.empty()) {
        subpaths = subpathsOf(shape);
        box = boxOf(subpaths);
    }
    // The tiles an edge at `at` falls in, counting from the edges between them.
    const auto tileOf = [](const std::vector<double> &edges, double at) {
        return std::size_t(std::upper_bound(edges.begin() + 1, edges.end() - 1, at) - (edges.begin() + 1));
    };
    const std::size_t across = m_columns.size() - 1;
    const std::size_t left = tileOf(m_columns, box.left());
    const std::size_t right = tileOf(m_columns, box.right());
    const std::size_t top = tileOf(m_rows, box.top());
    const std::size_t bottom = tileOf(m_rows, box.bottom());
    for (std::size_t row = top; row <= bottom; ++row) {
        for (std::size_t column = left; column <= right; ++column) {
            Tile &tile = m_tiles[row * across + column];
            if (!box.intersects(tile.box) || (!ink && !box.intersects(tile.inkBox)))
                continue;
            if (tile.cutBox.contains(box)) {
                addToTile(tile, shape, box, ink);
                continue;
            }
            // An outline that does not reach the tile cannot wind round any point of it: the
            // tile is given only the outlines across it, cut to it when they are many.
            QRectF partBox;
            bool inside = true;
            for (const Subpath &s : subpaths) {
                if (s.box.intersects(tile.box)) {
                    partBox |= s.box;
                    inside = inside && tile.cutBox.contains(s.box);
                }
            }
            if (partBox.isNull())
                continue;
            QPainterPath part = joined(shape, subpaths, tile.box);
            if (!inside && part.elementCount() > kLeastElementsToCut) {
                part = apply(part, tile.cutPath, &QPainterPath::intersected);
                if (!m_tooComplex && !orientForWinding(part, &part, &m_effort, kMostEffort))
                    m_tooComplex = true;
                partBox = part.controlPointRect();
            }
            if (m_tooComplex)
                return true;
            if (!part.isEmpty())
                addToTile(tile, part, partBox, ink);
        }
    }
    return true;
}

void InkStack::addToTile(Tile &tile, const QPainterPath &part, const QRectF &box, bool ink)
{
    if (ink) {
        if (!tile.paperBatch.isEmpty())
            commit(tile);
        tile.inkBatch.addPath(part);
        tile.inkBox |= box;
    } else {
        tile.paperBatch.addPath(part);
    }
}

void InkStack::commit(Tile &tile)
{
    if (!tile.inkBatch.isEmpty()) {
        tile.ink = apply(tile.ink, tile.inkBatch, &QPainterPath::united);
        tile.inkBatch = QPainterPath();
        tile.inkBatch.setFillRule(Qt::WindingFill);
    }
    if (!tile.paperBatch.isEmpty()) {
        tile.ink = apply(tile.ink, tile.paperBatch, &QPainterPath::subtracted);
        tile.paperBatch = QPainterPath();
        tile.paperBatch.setFillRule(Qt::WindingFill);
    }
}

QPainterPath InkStack::ink()
{
    // Each tile's ink cut to the tile: the pieces meet along the tiles' edges only, so that one
    // path of them all is right by the odd-even rule, and simplifying it mends the seams.
    QPainterPath all;
    for (Tile &tile : m_tiles) {
        commit(tile);
        if (tile.ink.isEmpty() || m_tooComplex)
            continue;
        if (m_tiles.size() == 1 && tile.box.contains(tile.ink.controlPointRect()))
            all.addPath(tile.ink.fillRule() == Qt::OddEvenFill ? tile.ink : simplified(tile.ink));
        else
            all.addPath(apply(tile.ink, tile.boxPath, &QPainterPath::intersected));
    }
    QPainterPath ink;
    if (m_tooComplex || all.isEmpty())
        return ink;
    const QPainterPath simple = simplified(all);
    if (m_tooComplex || !orientForWinding(simple, &ink, &m_effort, kMostEffort)) {
        m_tooComplex = true;
        return {};
    }
    // Into the area itself, from the hair past it where the outer tiles reach.
    for (int i = 0; i < ink.elementCount(); ++i) {
        const QPainterPath::Element e = ink.elementAt(i);
        ink.setElementPositionAt(i, std::clamp(e.x, m_area.left(), m_area.right()),
                                 std::clamp(e.y, m_area.top(), m_area.bottom()));
    }
    return ink;
}

QPainterPath InkStack::apply(const QPainterPath &a, const QPainterPath &b,
                             QPainterPath (QPainterPath::*operation)(const QPainterPath &) const)
{
    if (!affordable(a, b))
        return {};
    return (a.*operation)(b);
}

QPainterPath InkStack::simplified(const QPainterPath &path)
{
    if (!affordable(path, QPainterPath()))
        return {};
    return path.simplified();
}

bool InkStack::affordable(const QPainterPath &a, const QPainterPath &b)
{
    qint64 crossings = 0;
    qint64 tests = 0;
    measureCrossings(a, b, &crossings, &tests);
    // A crossing costs the clipper as much as a thousand plain elements.
    m_effort += a.elementCount() + b.elementCount() + 1000 * crossings + tests / 16;
    if (crossings > kMostCrossings || tests > kMostCrossingTests || m_effort > kMostEffort)
        m_tooComplex = true;
    return !m_tooComplex;
}

} // namespace velmora
