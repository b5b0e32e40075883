// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

#include <vector>

namespace velmora {

// Boxes in a uniform grid of cells about as large as a typical box, so that what lies near a
// box is found among the few boxes of the cells it covers, not among all of them. The grid
// never holds more than a few cells per box, however far apart the boxes lie.
class BoxGrid
{
public:
    // Boxes that are empty or not finite are left out: nothing is near them.
    explicit BoxGrid(const std::vector<QRectF> &boxes);

    // The indices, ascending and each once, of every box that may meet `reach` (an infinite
    // one included): all that do and some that do not, for the caller's exact test.
    std::vector<int> near(const QRectF &reach) const;

private:
    struct Cells {
        int left, top, right, bottom;
    };
    Cells cellsOf(const QRectF &box) const;

    QPointF m_origin;
    double m_side = 1;
    int m_columns = 0, m_rows = 0;
    std::vector<int> m_starts;  // each cell's first entry, and one past the last cell's
    std::vector<int> m_entries; // the boxes of each cell in turn, ascending
};

} // namespace velmora
