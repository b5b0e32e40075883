// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/boxgrid.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

bool indexed(const QRectF &box)
{
    return !box.isEmpty() && std::isfinite(box.left()) && std::isfinite(box.top()) &&
           std::isfinite(box.right()) && std::isfinite(box.bottom());
}

} // namespace

BoxGrid::BoxGrid(const std::vector<QRectF> &boxes)
{
    QRectF extent;
    std::vector<double> sides;
    for (const QRectF &box : boxes) {
        if (!indexed(box))
            continue;
        extent = extent.united(box);
        sides.push_back(std::max(box.width(), box.height()));
    }
    if (sides.empty())
        return;
    // A cell as large as the median box, the few giant ones spanning many cells; but no more
    // cells than a few per box, even where the boxes are small and far apart.
    std::nth_element(sides.begin(), sides.begin() + std::ptrdiff_t(sides.size() / 2), sides.end());
    const double most = 4.0 * double(sides.size()) + 16;
    m_side = std::max({sides[sides.size() / 2], std::sqrt(extent.width() * extent.height() / most),
                       std::max(extent.width(), extent.height()) / most});
    m_origin = extent.topLeft();
    m_columns = std::max(1, int(std::ceil(extent.width() / m_side)));
    m_rows = std::max(1, int(std::ceil(extent.height() / m_side)));

    // Counted first, then filled: each cell's boxes lie together, in ascending order.
    const std::size_t cells = std::size_t(m_columns) * std::size_t(m_rows);
    m_starts.assign(cells + 1, 0);
    for (const QRectF &box : boxes) {
        if (!indexed(box))
            continue;
        const Cells c = cellsOf(box);
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x)
                ++m_starts[std::size_t(y) * std::size_t(m_columns) + std::size_t(x) + 1];
    }
    for (std::size_t i = 1; i <= cells; ++i)
        m_starts[i] += m_starts[i - 1];
    m_entries.resize(std::size_t(m_starts[cells]));
    std::vector<int> filled(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!indexed(boxes[i]))
            continue;
        const Cells c = cellsOf(boxes[i]);
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x)
                m_entries[std::size_t(filled[std::size_t(y) * std::size_t(m_columns) + std::size_t(x)]++)] =
                    int(i);
    }
}

BoxGrid::Cells BoxGrid::cellsOf(const QRectF &box) const
{
    // Clamped in doubles first: a box far outside the extent stays in range of an int.
    const auto cell = [this](double v, double from, int count) {
        const double at = std::floor((v - from) / m_side);
        return int(std::clamp(at, 0.0, double(count - 1)));
    };
    return {cell(box.left(), m_origin.x(), m_columns), cell(box.top(), m_origin.y(), m_rows),
            cell(box.right(), m_origin.x(), m_columns), cell(box.bottom(), m_origin.y(), m_rows)};
}

std::vector<int> BoxGrid::near(const QRectF &reach) const
{
    std::vector<int> found;
    if (m_entries.empty())
        return found;
    // A reach turned inside out meets what its normalized box meets, as QRectF::intersects
    // has it; one that is not a number may meet anything, and the caller's test decides.
    const QRectF r = reach.normalized();
    const bool number =
        !std::isnan(r.left()) && !std::isnan(r.top()) && !std::isnan(r.right()) && !std::isnan(r.bottom());
    const Cells c = number ? cellsOf(r) : Cells{0, 0, m_columns - 1, m_rows - 1};
    for (int y = c.top; y <= c.bottom; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(m_columns);
        found.insert(found.end(), m_entries.begin() + m_starts[row + std::size_t(c.left)],
                     m_entries.begin() + m_starts[row + std::size_t(c.right) + 1]);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace velmora
