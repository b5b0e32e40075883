// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/inkstack.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kTilesAcross = 4;
// A shape crossing tiles with more elements than this is cut to each; a smaller one is laid on
// each whole, which costs less than cutting it.
constexpr int kLeastElementsToCut = 64;
// Path elements the boolean operations may visit, and the containment tests that orient the
// outlines: generous for any real logo, and a bound on the time a crafted one can take.
constexpr qint64 kMostEffort = 50000000;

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

InkStack::InkStack(const QRectF &area)
    : m_area(area), m_tileWidth(area.width() / kTilesAcross), m_tileHeight(area.height() / kTilesAcross)
{
    // Shapes reaching far past the area are cut first, so that no coordinate is huge.
    m_margin = area.adjusted(-area.width(), -area.height(), area.width(), area.height());
    m_marginPath = rectPath(m_margin);
    m_tiles.resize(std::size_t(kTilesAcross) * kTilesAcross);
    for (int row = 0; row < kTilesAcross; ++row) {
        for (int column = 0; column < kTilesAcross; ++column) {
            Tile &tile = m_tiles[std::size_t(row) * kTilesAcross + std::size_t(column)];
            tile.box = QRectF(area.left() + column * m_tileWidth, area.top() + row * m_tileHeight,
                              m_tileWidth, m_tileHeight);
            tile.boxPath = rectPath(tile.box);
            tile.inkBatch.setFillRule(Qt::WindingFill);
            tile.paperBatch.setFillRule(Qt::WindingFill);
        }
    }
}

void InkStack::add(QPainterPath shape, bool ink)
{
    if (m_tooComplex)
        return;
    QRectF box = shape.boundingRect();
    if (!box.intersects(m_area))
        return;
    if (!m_margin.contains(box)) {
        shape = apply(shape, m_marginPath, &QPainterPath::intersected);
        box = shape.boundingRect();
    }
    // The batches are filled by the winding rule: an odd-even shape is made to fit them first.
    if (shape.fillRule() == Qt::OddEvenFill &&
        !orientForWinding(shape.simplified(), &shape, &m_effort, kMostEffort)) {
        m_tooComplex = true;
        return;
    }
    const auto tileOf = [](double at, double size) {
        return std::clamp(int(at / size), 0, kTilesAcross - 1);
    };
    const int left = tileOf(box.left() - m_area.left(), m_tileWidth);
    const int right = tileOf(box.right() - m_area.left(), m_tileWidth);
    const int top = tileOf(box.top() - m_area.top(), m_tileHeight);
    const int bottom = tileOf(box.bottom() - m_area.top(), m_tileHeight);
    const bool cut = false && (left != right || top != bottom) && shape.elementCount() > kLeastElementsToCut;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            Tile &tile = m_tiles[std::size_t(row) * kTilesAcross + std::size_t(column)];
            if (!box.intersects(tile.box) || (!ink && !box.intersects(tile.inkBox)))
                continue;
            if (cut && !tile.box.contains(box)) {
                QPainterPath part = apply(shape, tile.boxPath, &QPainterPath::intersected);
                if (!m_tooComplex && !orientForWinding(part, &part, &m_effort, kMostEffort))
                    m_tooComplex = true;
                if (!part.isEmpty() && !m_tooComplex)
                    addToTile(tile, part, part.boundingRect(), ink);
            } else {
                addToTile(tile, shape, box, ink);
            }
            if (m_tooComplex)
                return;
        }
    }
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
        all.addPath(apply(tile.ink, tile.boxPath, &QPainterPath::intersected));
    }
    QPainterPath ink;
    if (m_tooComplex || all.isEmpty())
        return ink;
    m_effort += all.elementCount();
    if (m_effort > kMostEffort || !orientForWinding(all.simplified(), &ink, &m_effort, kMostEffort)) {
        m_tooComplex = true;
        return {};
    }
    return ink;
}

QPainterPath InkStack::apply(const QPainterPath &a, const QPainterPath &b,
                             QPainterPath (QPainterPath::*operation)(const QPainterPath &) const)
{
    m_effort += a.elementCount() + b.elementCount();
    if (m_effort > kMostEffort) {
        m_tooComplex = true;
        return {};
    }
    return (a.*operation)(b);
}

} // namespace velmora
