// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ellipselayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180.0;
// Intervals of the arc table once round. Each is summed by a three-point Gauss rule, whose error
// on an ellipse of seal proportions is far below a nanometre; the table only starts the search
// that finds a length's parameter.
constexpr int kArcIntervals = 512;

double halfAxis(double v)
{
    return std::isfinite(v) && v > 0 ? v : 0.0;
}

Ellipse cleaned(const Ellipse &e)
{
    return {halfAxis(e.a), halfAxis(e.b)};
}

double finiteOr0(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// Degrees in [0, 360).
double reducedDegrees(double degrees)
{
    double r = std::fmod(finiteOr0(degrees), 360.0);
    if (r < 0)
        r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}

// Where the first cell centre stands and the gap between neighbouring cells.
struct RingSpacing {
    double first = 0;
    double gap = 0;
};

struct RingArc {
    bool whole = false;
    bool clockwise = true;
    double t0 = 0;
    double span = 0; // the step along the arc from its start to its end angle, 0 to 2 pi
    double length = 0;
};

// The ring's arc: where it starts, which way it goes and how far; its length comes from the
// table of its own start point.
RingArc ringArc(const Ellipse &e, const EllipseRing &ring)
{
    RingArc r;
    const double start = finiteOr0(ring.startDegrees);
    const double end = finiteOr0(ring.endDegrees);
    r.clockwise = start <= end;
    const double span = std::abs(end - start);
    r.whole = !(span < 360.0);
    const double from = reducedDegrees(start);
    r.t0 = parameterOfPolar(e, from);
    if (r.whole) {
        r.span = kTwoPi;
    } else if (span > 0) {
        const double to = reducedDegrees(from + (r.clockwise ? span : -span));
        double u = (r.clockwise ? 1.0 : -1.0) * (parameterOfPolar(e, to) - r.t0);
        u = std::fmod(u, kTwoPi);
        if (u < 0)
            u += kTwoPi;
        // An end a rounding short of the start is no turn at all.
        if (span < 180.0 && u > std::numbers::pi)
            u = 0;
        r.span = u;
    }
    return r;
}

RingSpacing ringSpacing(const RingArc &arc, double perimeter, const EllipseRing &ring,
                        std::span<const double> advances)
{
    const std::size_t n = advances.size();
    double sum = 0;
    for (double a : advances)
        sum += a;
    const double inner = sum - (advances.front() + advances.back()) / 2.0;
    RingSpacing s;
    if (!ring.spread) {
        const double spacing = std::max(finiteOr0(ring.spacing), 0.0);
        const double natural = inner + double(n - 1) * spacing;
        // Round the whole ellipse the gap that closes it must be no narrower.
        const double room =
            arc.whole ? perimeter - spacing - (advances.front() + advances.back()) / 2.0 : arc.length;
        if (natural <= room) {
            s.gap = spacing;
            s.first = (room - natural) / 2.0;
            return s;
        }
    }
    if (arc.whole)
        s.gap = (perimeter - sum) / double(n);
    else if (n > 1)
        s.gap = (arc.length - inner) / double(n - 1);
    return s;
}

double turnOfBaseline(QPointF direction)
{
    return std::atan2(-direction.y(), direction.x()) / kDegree;
}

std::vector<double> cleanAdvances(std::span<const double> advances)
{
    std::vector<double> clean(advances.begin(), advances.end());
    for (double &a : clean)
        a = halfAxis(a);
    return clean;
}

// The distance from (y0, y1), both at least 0, to the ellipse of half axes e0 >= e1 > 0: the
// root of the closest point's equation found by bisection, robust near the axes.
double distanceInQuadrant(double e0, double e1, double y0, double y1)
{
    if (y1 > 0) {
        if (y0 > 0) {
            const double z0 = y0 / e0, z1 = y1 / e1;
            double g = z0 * z0 + z1 * z1 - 1.0;
            if (g == 0)
                return 0.0;
            const double r0 = (e0 / e1) * (e0 / e1);
            const double n0 = r0 * z0;
            double s0 = z1 - 1.0;
            double s1 = g < 0 ? 0.0 : std::hypot(n0, z1) - 1.0;
            double s = 0;
            for (int i = 0; i < 200; ++i) {
                s = (s0 + s1) / 2.0;
                if (s == s0 || s == s1)
                    break;
                const double ratio0 = n0 / (s + r0), ratio1 = z1 / (s + 1.0);
                g = ratio0 * ratio0 + ratio1 * ratio1 - 1.0;
                if (g > 0)
                    s0 = s;
                else if (g < 0)
                    s1 = s;
                else
                    break;
            }
            const double x0 = r0 * y0 / (s + r0), x1 = y1 / (s + 1.0);
            return std::hypot(x0 - y0, x1 - y1);
        }
        return std::abs(y1 - e1);
    }
    const double numer0 = e0 * y0, denom0 = e0 * e0 - e1 * e1;
    if (numer0 < denom0) {
        const double xde0 = numer0 / denom0;
        const double x0 = e0 * xde0, x1 = e1 * std::sqrt(std::max(0.0, 1.0 - xde0 * xde0));
        return std::hypot(x0 - y0, x1);
    }
    return std::abs(y0 - e0);
}

} // namespace

QPointF ellipsePoint(const Ellipse &e, double t)
{
    const Ellipse c = cleaned(e);
    return {-c.a * std::cos(t), -c.b * std::sin(t)};
}

QPointF ellipseTangent(const Ellipse &e, double t)
{
    const Ellipse c = cleaned(e);
    return {c.a * std::sin(t), -c.b * std::cos(t)};
}

double parameterOfPolar(const Ellipse &e, double degrees)
{
    const Ellipse c = cleaned(e);
    const double theta = reducedDegrees(degrees) * kDegree;
    // The ray (-cos, -sin) meets the ellipse where tan t = a tan(theta) / b, in theta's quadrant.
    double t = std::atan2(c.a * std::sin(theta), c.b * std::cos(theta));
    if (c.a == 0 && c.b == 0)
        t = theta;
    if (t < 0)
        t += kTwoPi;
    return t;
}

double polarOfParameter(const Ellipse &e, double t)
{
    const QPointF p = ellipsePoint(e, t);
    if (p.isNull())
        return reducedDegrees(t / kDegree);
    return reducedDegrees(std::atan2(-p.y(), -p.x()) / kDegree);
}

EllipseArc::EllipseArc(const Ellipse &e, double t0, int direction)
    : m_e(cleaned(e)), m_t0(finiteOr0(t0)), m_direction(direction < 0 ? -1.0 : 1.0)
{
    m_lengths.resize(kArcIntervals + 1);
    m_lengths[0] = 0;
    const double h = kTwoPi / kArcIntervals;
    for (int k = 0; k < kArcIntervals; ++k)
        m_lengths[std::size_t(k) + 1] = m_lengths[std::size_t(k)] + integral(k * h, (k + 1) * h);
}

double EllipseArc::speed(double u) const
{
    const double t = m_t0 + m_direction * u;
    return std::hypot(m_e.a * std::sin(t), m_e.b * std::cos(t));
}

double EllipseArc::integral(double u0, double u1) const
{
    // Three-point Gauss-Legendre.
    static const double node = std::sqrt(3.0 / 5.0);
    const double mid = (u0 + u1) / 2.0, half = (u1 - u0) / 2.0;
    return half * (5.0 / 9.0 * speed(mid - half * node) + 8.0 / 9.0 * speed(mid) +
                   5.0 / 9.0 * speed(mid + half * node));
}

double EllipseArc::lengthTo(double u) const
{
    if (!std::isfinite(u))
        return 0.0;
    const double h = kTwoPi / kArcIntervals;
    const double turns = std::floor(u / kTwoPi);
    const double rest = u - turns * kTwoPi;
    const int k = std::clamp(int(rest / h), 0, kArcIntervals - 1);
    return turns * perimeter() + m_lengths[std::size_t(k)] + integral(k * h, rest);
}

double EllipseArc::stepAt(double length) const
{
    const double p = perimeter();
    if (!std::isfinite(length) || !(p > 0))
        return 0.0;
    const double turns = std::floor(length / p);
    const double rest = std::clamp(length - turns * p, 0.0, p);
    const auto above = std::upper_bound(m_lengths.begin(), m_lengths.end(), rest);
    const std::size_t k =
        std::size_t(std::clamp<std::ptrdiff_t>(above - m_lengths.begin() - 1, 0, kArcIntervals - 1));
    const double h = kTwoPi / kArcIntervals;
    const double u0 = double(k) * h, u1 = u0 + h;
    const double s0 = m_lengths[k], s1 = m_lengths[k + 1];
    double u = s1 > s0 ? u0 + (rest - s0) / (s1 - s0) * h : u0;
    // Newton on the length within the interval; a flat ellipse's zero speed keeps the guess.
    for (int i = 0; i < 4; ++i) {
        const double v = speed(u);
        if (!(v > 1e-12))
            break;
        u = std::clamp(u - (s0 + integral(u0, u) - rest) / v, u0, u1);
    }
    return turns * kTwoPi + u;
}

double ellipseRingGap(const EllipseRing &ring, std::span<const double> advances)
{
    if (advances.empty())
        return 0.0;
    const std::vector<double> clean = cleanAdvances(advances);
    const Ellipse e = cleaned(ring.ellipse);
    RingArc r = ringArc(e, ring);
    const EllipseArc arc(e, r.t0, r.clockwise ? 1 : -1);
    r.length = r.whole ? arc.perimeter() : arc.lengthTo(r.span);
    return ringSpacing(r, arc.perimeter(), ring, clean).gap;
}

std::vector<EllipseLetter> layoutAlongEllipse(const EllipseRing &ring, std::span<const double> advances)
{
    if (advances.empty())
        return {};
    const std::vector<double> clean = cleanAdvances(advances);
    const Ellipse e = cleaned(ring.ellipse);
    RingArc r = ringArc(e, ring);
    const EllipseArc arc(e, r.t0, r.clockwise ? 1 : -1);
    r.length = r.whole ? arc.perimeter() : arc.lengthTo(r.span);
    const RingSpacing s = ringSpacing(r, arc.perimeter(), ring, clean);
    const double direction = r.clockwise ? 1.0 : -1.0;

    std::vector<EllipseLetter> letters(clean.size());
    double along = s.first;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (i > 0)
            along += (clean[i - 1] + clean[i]) / 2.0 + s.gap;
        const double t = arc.parameterAt(along);
        EllipseLetter &letter = letters[i];
        letter.centre = ellipsePoint(e, t);
        letter.along = along;
        const QPointF reading = direction * ellipseTangent(e, t);
        if (std::hypot(reading.x(), reading.y()) > 1e-12) {
            letter.degrees = turnOfBaseline(reading);
        } else {
            // A point of an ellipse has no tangent: the letter stands as on a circle there.
            double d = std::fmod((r.clockwise ? 90.0 : 270.0) - polarOfParameter(e, t), 360.0);
            letter.degrees = d > 180.0 ? d - 360.0 : (d <= -180.0 ? d + 360.0 : d);
        }
    }
    return letters;
}

double distanceToEllipse(const Ellipse &e, QPointF p)
{
    const Ellipse c = cleaned(e);
    double e0 = c.a, e1 = c.b;
    double y0 = std::abs(p.x()), y1 = std::abs(p.y());
    if (e0 < e1) {
        std::swap(e0, e1);
        std::swap(y0, y1);
    }
    if (e1 == 0) // a segment along the longer axis, or a point
        return std::hypot(std::max(0.0, y0 - e0), y1);
    return distanceInQuadrant(e0, e1, y0, y1);
}

double bandWidth(const Ellipse &outer, const Ellipse &inner)
{
    const Ellipse o = cleaned(outer), i = cleaned(inner);
    if (!(i.a < o.a && i.b < o.b))
        return 0.0;
    // Both are symmetric about both axes, so one quarter holds the narrowest place. A dense
    // walk finds the valley, a golden-section search its bottom.
    constexpr int kSteps = 256;
    const double h = (std::numbers::pi / 2.0) / kSteps;
    auto at = [&](double t) { return distanceToEllipse(o, ellipsePoint(i, t)); };
    int best = 0;
    double least = at(0);
    for (int k = 1; k <= kSteps; ++k) {
        const double d = at(k * h);
        if (d < least) {
            least = d;
            best = k;
        }
    }
    double lo = std::max(0, best - 1) * h, hi = std::min(kSteps, best + 1) * h;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    double f1 = at(x1), f2 = at(x2);
    for (int k = 0; k < 60; ++k) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = at(x2);
        }
    }
    return std::min({least, f1, f2});
}

} // namespace velmora
