// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/strokewidth.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {

namespace {

// Squared distances stay far below this on any raster we draw (a side of at most a few
// thousand pixels), so adding a row's square to it cannot overflow.
constexpr std::int32_t kFar = std::numeric_limits<std::int32_t>::max() / 4;

// Ink removed this close (in pixels) to what the opening keeps, or farther into a corner than
// the corner's own reach, does not count: see the class comment.
constexpr double kTolerancePx = 2.0;
// Corners sharper than this are measured as this sharp.
constexpr double kSharpestCorner = std::numbers::pi / 6;
// A join whose sides turn by less than this is smooth: a curve's flattening, not a corner.
constexpr double kSmallestTurn = std::numbers::pi / 90;

// The squared Euclidean distance of every pixel's centre to the nearest seed pixel's centre
// (kFar where there is no seed). Columns first as plain runs, swept a row at a time, then each
// row's lower envelope of parabolas (Felzenszwalb and Huttenlocher): both passes are linear in
// the pixels and walk the raster in memory order.
void distanceTransform(const std::vector<std::uint8_t> &seed, int w, int h, std::vector<std::int32_t> &out)
{
    const std::size_t width = std::size_t(w);
    out.resize(width * std::size_t(h));
    // Distance down and up the column, both ways.
    for (int y = 0; y < h; ++y) {
        const std::uint8_t *s = seed.data() + std::size_t(y) * width;
        std::int32_t *d = out.data() + std::size_t(y) * width;
        const std::int32_t *above = y > 0 ? d - width : nullptr;
        for (std::size_t x = 0; x < width; ++x)
            d[x] = s[x] ? 0 : (above && above[x] < kFar ? above[x] + 1 : kFar);
    }
    for (int y = h - 2; y >= 0; --y) {
        std::int32_t *d = out.data() + std::size_t(y) * width;
        const std::int32_t *below = d + width;
        for (std::size_t x = 0; x < width; ++x)
            if (below[x] < d[x] - 1)
                d[x] = below[x] + 1;
    }
    // Parabola q's height at its own foot, and where parabolas p < q cross: at the position
    // cross(p, q) / (2 (q - p)), compared without dividing, in integers.
    std::vector<std::int64_t> lift(width);
    std::vector<int> v(width);
    auto cross = [&](int p, int q) { return lift[std::size_t(q)] - lift[std::size_t(p)]; };
    for (int y = 0; y < h; ++y) {
        std::int32_t *row = out.data() + std::size_t(y) * width;
        int k = -1;
        for (int q = 0; q < w; ++q) {
            if (row[q] >= kFar)
                continue;
            lift[std::size_t(q)] = std::int64_t(row[q]) * row[q] + std::int64_t(q) * q;
            // Drop the parabolas that q's hides: those whose left crossing lies at or right of
            // where q crosses them.
            while (k >= 1) {
                const int p = v[std::size_t(k)], o = v[std::size_t(k) - 1];
                // cross(p, q) / (q - p) <= cross(o, p) / (p - o)
                if (cross(p, q) * (p - o) > cross(o, p) * (q - p))
                    break;
                --k;
            }
            v[std::size_t(++k)] = q;
        }
        if (k < 0) {
            std::fill(row, row + width, kFar);
            continue;
        }
        const int last = k;
        k = 0;
        for (int q = 0; q < w; ++q) {
            // Past the crossing of v[k] and v[k + 1], the next parabola is lower.
            while (k < last && cross(v[std::size_t(k)], v[std::size_t(k) + 1]) <
                                   std::int64_t(2) * q * (v[std::size_t(k) + 1] - v[std::size_t(k)]))
                ++k;
            const int p = v[std::size_t(k)];
            const std::int64_t d = lift[std::size_t(p)] - std::int64_t(p) * p + std::int64_t(q - p) * (q - p);
            row[q] = std::int32_t(std::min<std::int64_t>(d, kFar));
        }
    }
}

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF();
}

bool isNull(QPointF v)
{
    return v.x() == 0 && v.y() == 0;
}

// One side of an outline, with the directions it leaves its start and reaches its end in.
struct Side {
    QPointF from, to, leaving, arriving;
};

void addCornersOf(std::vector<Side> &sides, const QPainterPath &outline, std::vector<OutlineCorner> &out)
{
    if (sides.empty())
        return;
    // A subpath that does not come back to its start is closed by the fill.
    if (sides.back().to != sides.front().from) {
        const QPointF d = sides.front().from - sides.back().to;
        sides.push_back({sides.back().to, sides.front().from, d, d});
    }
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Side &in = sides[i];
        const Side &next = sides[(i + 1) % sides.size()];
        const QPointF a = unit(in.arriving), b = unit(next.leaving);
        if (isNull(a) || isNull(b))
            continue;
        const double turn = std::acos(std::clamp(a.x() * b.x() + a.y() * b.y(), -1.0, 1.0));
        if (turn < kSmallestTurn)
            continue;
        // The ink of a convex corner lies between its sides, on the bisector just past the tip;
        // the fill rule decides, whichever way the font winds its contours.
        const QPointF bisector = unit(b - a);
        if (isNull(bisector) || !outline.contains(in.to + bisector * 1e-3))
            continue;
        out.push_back({in.to, std::numbers::pi - turn});
    }
    sides.clear();
}

} // namespace

std::vector<OutlineCorner> convexCorners(const QPainterPath &outline)
{
    std::vector<OutlineCorner> corners;
    std::vector<Side> sides;
    QPointF at;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.isMoveTo()) {
            addCornersOf(sides, outline, corners);
        } else if (e.isLineTo()) {
            if (p != at)
                sides.push_back({at, p, p - at, p - at});
        } else if (e.isCurveTo() && i + 2 < outline.elementCount()) {
            const QPointF c1 = p;
            const QPointF c2(outline.elementAt(i + 1).x, outline.elementAt(i + 1).y);
            const QPointF end(outline.elementAt(i + 2).x, outline.elementAt(i + 2).y);
            i += 2;
            // A control point on its end point leaves the tangent to the next one.
            QPointF leaving = c1 - at;
            if (isNull(leaving))
                leaving = isNull(c2 - at) ? end - at : c2 - at;
            QPointF arriving = end - c2;
            if (isNull(arriving))
                arriving = isNull(end - c1) ? end - at : end - c1;
            if (end != at || !isNull(leaving))
                sides.push_back({at, end, leaving, arriving});
            at = end;
            continue;
        }
        at = p;
    }
    addCornersOf(sides, outline, corners);
    return corners;
}

StrokeWidth::StrokeWidth(const QImage &mask, std::vector<OutlineCorner> corners)
    : m_corners(std::move(corners))
{
    const QImage grey =
        mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    m_width = grey.width() + 2;
    m_height = grey.height() + 2;
    m_ink.assign(std::size_t(m_width) * std::size_t(m_height), 0);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        std::uint8_t *ink = m_ink.data() + std::size_t(y + 1) * std::size_t(m_width) + 1;
        for (int x = 0; x < grey.width(); ++x)
            ink[x] = line[x] > 127;
    }
    measure();
}

StrokeWidth::StrokeWidth(const std::vector<std::uint8_t> &ink, int width, int height,
                         std::vector<OutlineCorner> corners)
    : m_corners(std::move(corners))
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    m_width = width + 2;
    m_height = height + 2;
    m_ink.assign(std::size_t(m_width) * std::size_t(m_height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            m_ink[std::size_t(y + 1) * std::size_t(m_width) + std::size_t(x) + 1] = i < ink.size() && ink[i];
        }
    measure();
}

void StrokeWidth::measure()
{
    std::vector<std::uint8_t> paper(m_ink.size());
    for (std::size_t i = 0; i < m_ink.size(); ++i)
        paper[i] = !m_ink[i];
    distanceTransform(paper, m_width, m_height, m_inkDistance2);
    for (std::size_t i = 0; i < m_ink.size(); ++i) {
        if (m_ink[i]) {
            m_hasInk = true;
            m_deepest2 = std::max(m_deepest2, m_inkDistance2[i]);
        } else {
            m_inkDistance2[i] = 0;
        }
    }
}

bool StrokeWidth::thinnerThan(double widthPx) const
{
    const double rho = (widthPx - 1.0) / 2.0;
    if (!m_hasInk || rho <= 0)
        return false;
    const double rho2 = rho * rho;

    // What the disc's centre can reach without touching paper, and each ink pixel's distance
    // to it: ink farther than rho is not under any disc the opening keeps.
    std::vector<std::uint8_t> eroded(m_ink.size());
    bool any = false;
    for (std::size_t i = 0; i < m_ink.size(); ++i) {
        eroded[i] = m_inkDistance2[i] > rho2;
        any = any || eroded[i];
    }
    std::vector<std::int32_t> toEroded;
    if (any)
        distanceTransform(eroded, m_width, m_height, toEroded);
    else
        toEroded.assign(m_ink.size(), kFar);

    const double kept = rho + kTolerancePx;
    const double kept2 = kept * kept;
    std::vector<double> reach2;
    reach2.reserve(m_corners.size());
    for (const OutlineCorner &c : m_corners) {
        const double angle = std::max(c.angle, kSharpestCorner);
        const double reach = widthPx / 2.0 / std::tan(angle / 2.0) + kTolerancePx;
        reach2.push_back(reach * reach);
    }
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(m_width) + std::size_t(x);
            if (!m_ink[i] || eroded[i] || double(toEroded[i]) <= kept2)
                continue;
            // The pixel's centre on the mask, one pixel of paper in from the border.
            const QPointF centre(x - 0.5, y - 0.5);
            bool inCorner = false;
            for (std::size_t c = 0; c < m_corners.size() && !inCorner; ++c) {
                const QPointF d = centre - m_corners[c].tip;
                inCorner = d.x() * d.x() + d.y() * d.y() <= reach2[c];
            }
            if (!inCorner)
                return true;
        }
    }
    return false;
}

int StrokeWidth::thinnestPx(int failsAt, int passesAt) const
{
    if (!m_hasInk)
        return 0;
    // A disc wider than the deepest ink fits nowhere.
    int hi = failsAt > 0 ? failsAt : 2 * int(std::ceil(std::sqrt(double(m_deepest2)))) + 2;
    if (failsAt <= 0 && !thinnerThan(hi))
        return hi;
    int lo = std::clamp(passesAt, 1, hi); // a disc of one pixel fits every ink pixel
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (thinnerThan(mid))
            hi = mid;
        else
            lo = mid;
    }
    return lo;
}

StrokeWidth strokeOfOutline(const QPainterPath &outline, double pixelsPerUnit)
{
    const QPainterPath scaled = QTransform::fromScale(pixelsPerUnit, pixelsPerUnit).map(outline);
    const QRectF bounds = scaled.boundingRect();
    if (bounds.isEmpty())
        return StrokeWidth(QImage());
    const QPoint origin(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1);
    const QSize size(int(std::ceil(bounds.right())) - origin.x() + 2,
                     int(std::ceil(bounds.bottom())) - origin.y() + 2);
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    const QPainterPath placed = scaled.translated(-origin);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(placed, Qt::white);
    }
    return StrokeWidth(mask, convexCorners(placed));
}

} // namespace velmora
