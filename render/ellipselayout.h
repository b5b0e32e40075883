// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <span>
#include <vector>

namespace velmora {

// An ellipse about the origin with half axes a along x and b along y, y growing downward.
// Points on it are named by the parameter t: (-a cos t, -b sin t), so that t = 0 is at nine
// o'clock and t grows clockwise on the image, as polar angles do on the round seal. Half axes
// below 0 count as 0; a flat ellipse is the segment it spans.
struct Ellipse {
    double a = 0, b = 0;
    bool operator==(const Ellipse &) const = default;
};

QPointF ellipsePoint(const Ellipse &e, double t);
// The derivative by t: the tangent pointing clockwise, as long as the arc grows per radian.
QPointF ellipseTangent(const Ellipse &e, double t);
// The parameter, 0 to 2 pi, of the point at this polar angle in degrees (0 at nine o'clock,
// clockwise): the point where the ray from the centre at that angle meets the ellipse.
double parameterOfPolar(const Ellipse &e, double degrees);
// The polar angle in degrees, 0 to 360, of the point at parameter t.
double polarOfParameter(const Ellipse &e, double t);

// Arc length along an ellipse from the parameter t0, clockwise (direction 1) or
// counter-clockwise (-1), tabulated over the whole way round so closely that a length and its
// parameter agree to far below a thousandth of a millimetre; beyond a turn the way goes on round.
class EllipseArc
{
public:
    EllipseArc(const Ellipse &e, double t0, int direction);
    // The length once round.
    double perimeter() const { return m_lengths.back(); }
    // The length from t0 to t0 + direction * u, u from 0 to 2 pi.
    double lengthTo(double u) const;
    // The u at which the arc from t0 is `length` long, any length (taken round the ellipse).
    double stepAt(double length) const;
    // The parameter t at arc length `length` from t0.
    double parameterAt(double length) const { return m_t0 + m_direction * stepAt(length); }

private:
    double speed(double u) const;
    double integral(double u0, double u1) const;

    Ellipse m_e;
    double m_t0;
    double m_direction;
    std::vector<double> m_lengths; // at u = k * 2 pi / intervals
};

// A ring of letters along an ellipse, the angles as on the round seal: polar angles in degrees
// (0 at nine o'clock, clockwise) of the first and the last letter's cell centre. The start not
// above the end reads clockwise, tops outward; otherwise counter-clockwise, upright along the
// bottom. A span of 360 degrees or more is the whole way round.
struct EllipseRing {
    Ellipse ellipse;
    double startDegrees = 0;
    double endDegrees = 0;
    // Equal gaps from the start to the end; otherwise `spacing` between cells, the text
    // centred on the middle of its arc, spread only when it is longer than the arc.
    bool spread = true;
    double spacing = 0;
};

// A letter's cell as laid out: its centre on the ellipse, the counter-clockwise turn of its
// baseline from the horizontal in degrees (-180 to 180) along the tangent there, and the arc
// length of its centre from the ring's start point, in the reading direction.
struct EllipseLetter {
    QPointF centre;
    double degrees = 0;
    double along = 0;
};

// The cells of letters of the given advances along the ring: each cell centre on the ellipse,
// the first at the start angle and, spread, the last at the end angle, neighbouring cells
// `advance / 2 + gap + advance / 2` apart along the arc with one gap for the whole ring. Round
// the whole ellipse one more gap follows the last letter. One letter spread stands at the start
// angle, as on the round seal. Every result is finite for finite or infinite inputs alike.
std::vector<EllipseLetter> layoutAlongEllipse(const EllipseRing &ring, std::span<const double> advances);

// The gap between neighbouring cells the layout keeps, for the same inputs.
double ellipseRingGap(const EllipseRing &ring, std::span<const double> advances);

// The distance from p to the nearest point of the ellipse.
double distanceToEllipse(const Ellipse &e, QPointF p);

// The smallest normal distance between an ellipse and one inside it, both about the origin:
// the narrowest place of the band between them. 0 when they touch or cross.
double bandWidth(const Ellipse &outer, const Ellipse &inner);

} // namespace velmora
