// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ringlayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace velmora {

namespace {

// Pi rounded up to a 64-bit significand; the layouts of existing templates were made with it.
constexpr long double kPi = 3.14159265358979323851L;

// A table row holds a 32-bit integer; a point that far out cannot touch the seal either way.
qint64 toRowRange(qint64 v)
{
    return std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

qint64 truncToInt(long double v)
{
    // |v| stays below 2^40 for any 32-bit distance and angle; truncl cuts toward zero. The
    // whole number it gives converts in the present rounding, which spares the x87 a switch of
    // its control word for a cast.
    return qint64(llrintl(truncl(v)));
}

QString rowNumber(double v)
{
    return QString::number(qint64(std::llround(
        std::clamp<double>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))));
}

// Whole degrees, -179 to 180.
int wholeDegrees(double degrees)
{
    int a = int(std::lround(std::fmod(degrees, 360.0)));
    if (a > 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    return a;
}

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

} // namespace

qint64 HalfExtent(const LayoutRect &rect, bool vertical)
{
    return vertical ? (rect.bottom - rect.top) / 2 : (rect.right - rect.left) / 2;
}

RingCircle ringCircle(int width, int height, int distance)
{
    const qint64 d = distance;
    const LayoutRect r{-d, -d, qint64(width) + d, qint64(height) + d};
    RingCircle c;
    c.hw = HalfExtent(r, false);
    c.hh = HalfExtent(r, true);
    const qint64 absD = d < 0 ? -d : d;
    c.cx = c.hw + absD;
    c.cy = c.hh + absD;
    return c;
}

qint64 ringStep(int startAngle, int endAngle, qsizetype letters)
{
    if (letters <= 1)
        return 0;
    return (qint64(endAngle) - qint64(startAngle)) / qint64(letters - 1);
}

RingPoint ringPoint(const RingCircle &circle, qint64 angle)
{
    // The angle converts exactly; every product and sum is rounded to the 64-bit significand
    // on its own (the x87 has no fused multiply-add).
    const long double theta = (static_cast<long double>(angle) * kPi) / 180.0L;
    const long double c = cosl(theta);
    const long double s = sinl(theta);
    const long double px = static_cast<long double>(circle.cx) + static_cast<long double>(-circle.hw) * c;
    const long double py = static_cast<long double>(circle.cy) + static_cast<long double>(-circle.hh) * s;
    return {truncToInt(px), truncToInt(py)};
}

LetterTable LayoutRing(SealSurface &canvas, const RingLayoutInput &ring, const FontSpec &ringFont)
{
    canvas.setPen(0, 1);
    canvas.frameBorder();

    const QString keptFace = canvas.fontFace();
    const int keptSize = canvas.fontSize();
    const int keptWeight = canvas.fontWeight();
    canvas.setFontFace(ringFont.face);
    canvas.setFontSize(ringFont.pointSize);
    canvas.setFontWeight(ringFont.weight);

    const QStringList letters = lettersOf(ring.text);
    const qsizetype n = letters.size();
    const qint64 step = ringStep(ring.startAngle, ring.endAngle, n);
    const RingCircle circle =
        ringCircle(canvas.areaSize().width(), canvas.areaSize().height(), ring.distance);

    LetterTable table;
    table.reserve(n * 5);
    const QString angleRow = QStringLiteral("0");
    const QString separator = QString::fromLatin1(kRecordSeparator);
    for (qsizetype i = 0; i < n; ++i) {
        const QString &letter = letters.at(i);
        const qint64 a = qint64(ring.startAngle) + qint64(i) * step;
        RingPoint p = ringPoint(circle, a);
        const QSize extent =
            letter.size() == 1 ? canvas.textExtent(letter.front()) : canvas.textExtent(letter);
        const qint64 halfW = extent.width() / 2, halfH = extent.height() / 2;
        p.x += p.x < circle.cx ? -halfW : halfW;
        p.y += p.y < circle.cy ? -halfH : halfH;
        table << letter << QString::number(toRowRange(p.x)) << QString::number(toRowRange(p.y)) << angleRow
              << separator;
    }

    canvas.setFontFace(keptFace);
    canvas.setFontSize(keptSize);
    canvas.setFontWeight(keptWeight);
    return table;
}

LetterTable layoutRingAlongCircle(const RingLayoutInput &ring, const FontSpec &font, QSize area)
{
    const QStringList letters = lettersOf(ring.text);
    const qsizetype n = letters.size();
    if (n == 0)
        return {};

    DesignFonts &fonts = DesignFonts::ofThisThread();
    const double halfHeight = fonts.metrics(font).height() / 2.0;
    std::vector<double> advance(std::size_t(n), 0.0);
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        advance[std::size_t(i)] = fonts.letterAdvance(font, letters.at(i));
        sum += advance[std::size_t(i)];
    }

    const RingCircle circle = ringCircle(area.width(), area.height(), ring.distance);
    const double radius = std::abs(double(circle.hw));
    const double cx = double(circle.cx), cy = double(circle.cy);
    // A circle turned inside out (d beyond half the area) puts every letter opposite its angle,
    // as the old layout does; the text still reads the same way round.
    const double insideOut = circle.hw < 0 ? 180.0 : 0.0;
    const bool clockwise = ring.startAngle <= ring.endAngle;
    const double direction = clockwise ? 1.0 : -1.0;
    const qint64 span = std::abs(qint64(ring.endAngle) - qint64(ring.startAngle));
    const bool wholeCircle = span >= 360;
    // Reduced first, so that the angles of huge inputs keep their precision.
    const double start = double(((qint64(ring.startAngle) % 360) + 360) % 360) + insideOut;

    // One gap between all neighbouring cells. From the first centre to the last, the two end
    // letters count with half their advance; around a whole circle every letter counts whole
    // and one more gap closes the circle.
    double gap = 0;
    if (wholeCircle)
        gap = (2.0 * std::numbers::pi * radius - sum) / double(n);
    else if (n > 1)
        gap = (radius * double(span) * kRadiansPerDegree - (sum - (advance.front() + advance.back()) / 2.0)) /
              double(n - 1);

    LetterTable table;
    table.reserve(n * 5);
    const QString separator = QString::fromLatin1(kRecordSeparator);
    double along = 0; // arc length from the first letter's centre to this one's
    for (qsizetype i = 0; i < n; ++i) {
        const std::size_t k = std::size_t(i);
        if (i > 0)
            along += (advance[k - 1] + advance[k]) / 2.0 + gap;
        double turned = 0; // degrees from the start angle, in the reading direction
        if (radius > 0)
            turned = along / radius / kRadiansPerDegree;
        else if (n > 1)
            turned = wholeCircle ? 360.0 * double(i) / double(n) : double(span) * double(i) / double(n - 1);
        const double degrees = std::fmod(start + direction * turned, 360.0);
        const double theta = degrees * kRadiansPerDegree;
        const double px = cx - radius * std::cos(theta);
        const double py = cy - radius * std::sin(theta);

        // The cell's up points along the radius: outward when reading clockwise.
        const int angle = wholeDegrees((clockwise ? 90.0 : 270.0) - degrees);
        const double a = angle * kRadiansPerDegree;
        const double c = std::cos(a), sn = std::sin(a);
        const double halfWidth = advance[k] / 2.0;
        // The cell turns counter-clockwise about its top-left corner, which puts its centre at
        // (w/2 cos a + h/2 sin a, h/2 cos a - w/2 sin a) from that corner on the image.
        const double x = px - (halfWidth * c + halfHeight * sn);
        const double y = py - (halfHeight * c - halfWidth * sn);
        table << letters.at(i) << rowNumber(x) << rowNumber(y) << QString::number(angle) << separator;
    }
    return table;
}

} // namespace velmora
