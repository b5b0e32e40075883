#include "render/ringlayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
    // |v| stays below 2^40 for any 32-bit distance and angle; truncl cuts toward zero.
    return qint64(truncl(v));
}

// The letters of a text: one per code point, so that a character outside the Basic
// Multilingual Plane stays whole; an unpaired surrogate is a letter of its own.
QStringList lettersOf(const QString &text)
{
    QStringList letters;
    letters.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        letters.append(text.mid(i, length));
        i += length;
    }
    return letters;
}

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

LetterTable LayoutRing(Canvas &canvas, const RingLayoutInput &ring, const FontSpec &ringFont)
{
    canvas.setPen(0, 1);
    canvas.frameBorder();

    const QString keptFace = canvas.fontFace();
    const int keptSize = canvas.fontSize();
    canvas.setFontFace(ringFont.face);
    canvas.setFontSize(ringFont.pointSize);

    const QStringList letters = lettersOf(ring.text);
    const qsizetype n = letters.size();
    const qint64 step = ringStep(ring.startAngle, ring.endAngle, n);
    const RingCircle circle = ringCircle(canvas.image().width(), canvas.image().height(), ring.distance);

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
    return table;
}

} // namespace velmora
