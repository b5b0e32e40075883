/*
 * Spaces a ring's letters evenly along a circle and returns them as records of letter, x, y, angle
 * and separator. Advances are measured first, the arc they leave free is split into equal gaps,
 * and a walk along the arc then gives each letter's angle, centre and cell corner.
 */
#include "render/alongcircle_pending.h"

#include "render/canvas.h"

#include <QFontMetrics>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {

LetterTable layoutRingAlongCircle(const RingLayoutInput &ring, const FontSpec &font, QSize area)
{
    const QString &s = ring.text;
    const qsizetype n = s.size();
    LetterTable table;
    if (n == 0)
        return table;
    QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(makeFont(font.face, font.pointSize), &probe);
    const RingCircle circle = ringCircle(area.width(), area.height(), ring.distance);
    const double r = double(circle.hw) == 0 ? 1.0 : double(circle.hw);
    std::vector<double> advances(static_cast<std::size_t>(n));
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        advances[std::size_t(i)] = metrics.horizontalAdvance(s.at(i));
        sum += advances[std::size_t(i)];
    }
    const double span = double(ring.endAngle) - double(ring.startAngle);
    const double dir = span >= 0 ? 1.0 : -1.0;
    const double arc = std::abs(span) * std::numbers::pi / 180.0 * std::abs(r);
    const bool full = std::abs(span) >= 360.0;
    // A full turn has n gaps, the last closing back to the first letter; an open arc has n - 1.
    // The gap is negative when the letters outgrow the arc.
    const double gap = full ? (2 * std::numbers::pi * std::abs(r) - sum) / double(n)
                            : (n > 1 ? (arc - sum) / double(n - 1) : 0.0);
    const int h = metrics.height();
    double along = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double w = advances[std::size_t(i)];
        if (i > 0)
            along += advances[std::size_t(i - 1)] / 2 + gap + w / 2;
        const double a = double(ring.startAngle) + dir * along / std::abs(r) * 180.0 / std::numbers::pi;
        const double rad = a * std::numbers::pi / 180.0;
        const double px = double(circle.cx) - double(circle.hw) * std::cos(rad);
        const double py = double(circle.cy) - double(circle.hh) * std::sin(rad);
        // Angle 0 is the circle's left point and 90 its top. Forward text is upright at 90;
        // backward text is upright at 270, where -90 - 270 = -360 folds to 0.
        double turn = dir > 0 ? 90.0 - a : -90.0 - a;
        turn = std::remainder(turn, 360.0);
        const int angle = int(std::lround(turn));
        // The record holds the cell's top-left corner, so the half-cell offset is turned by the
        // same rounded angle before it is subtracted.
        const QPointF half = QTransform().rotate(-angle).map(QPointF(w / 2, h / 2.0));
        const auto row = [](double v) { return qint64(std::clamp(v, -2147483648.0, 2147483647.0)); };
        const qint64 x = row(std::round(px - half.x())), y = row(std::round(py - half.y()));
        table << QString(s.at(i)) << QString::number(x) << QString::number(y) << QString::number(angle)
              << QString::fromLatin1(kRecordSeparator);
    }
    return table;
}

} // namespace velmora
