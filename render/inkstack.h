// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <vector>

namespace velmora {

// Shapes laid one over another in drawing order, each ink or paper, made into the one path of
// ink that shows: an ink shape adds to the ink below it, a paper shape knocks it out, as the white
// of a logo is no rubber on a stamp. Only the ink inside `area` is kept.
//
// Each boolean operation costs as much as the ink it works on, so the area is cut into tiles,
// each with ink of its own that only the shapes across it touch; consecutive shapes of one kind
// are gathered and laid on a tile at once. `cuts` are where the tiles meet, as fractions of the
// area's width and height (none: one tile); a second stack cut elsewhere works the same shapes out
// by other operations, should Qt's path clipper have gone wrong on the first.
class InkStack
{
public:
    InkStack(const QRectF &area, const QList<double> &cuts);

    // False when the shape is left out for reaching too far past the area.
    bool add(QPainterPath shape, bool ink);
    // The ink by the winding rule, simplified: outlines that neither cross nor overlap. Empty
    // when there is none, or when the stack grew too complex to work out in bounded time.
    QPainterPath ink();
    bool tooComplex() const { return m_tooComplex; }

private:
    struct Tile {
        QRectF box;    // the tiles' boxes share their edges and cover the area
        QRectF cutBox; // a little larger: what is laid on the tile is cut to this
        QPainterPath boxPath;
        QPainterPath cutPath;
        QPainterPath ink;
        QPainterPath inkBatch;   // to be united with ink, then
        QPainterPath paperBatch; // to be taken away
        QRectF inkBox;           // holds ink and inkBatch
    };

    void addToTile(Tile &tile, const QPainterPath &part, const QRectF &box, bool ink);
    void commit(Tile &tile);
    // Qt's boolean operations, refused (the stack then too complex) past the bounds of effort.
    QPainterPath apply(const QPainterPath &a, const QPainterPath &b,
                       QPainterPath (QPainterPath::*operation)(const QPainterPath &) const);
    QPainterPath simplified(const QPainterPath &path);
    bool affordable(const QPainterPath &a, const QPainterPath &b);

    QRectF m_area;
    QRectF m_margin;
    QRectF m_far;
    QPainterPath m_marginPath;
    std::vector<Tile> m_tiles;
    std::vector<double> m_columns; // the tiles' edges across, outer ones included
    std::vector<double> m_rows;    // and down
    qint64 m_effort = 0;
    bool m_tooComplex = false;
};

// Outlines that do not cross, filled by the odd-even rule (as Qt's path clipper gives them), as
// the same area by the winding rule. Adds the tests it makes to *effort and fails once that
// passes `most`.
bool orientForWinding(const QPainterPath &simple, QPainterPath *out, qint64 *effort, qint64 most);

} // namespace velmora
