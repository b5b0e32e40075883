// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "inkanalysis.h"
#include "model/numbers.h"
#include "render/canvas.h"
#include "render/letterdrawing.h"
#include "render/ringlayout.h"
#include "testsupport.h"

#include <QFile>
#include <QTransform>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

// Checks the layout that spreads letters along a circle in two ways: by the records it returns and
// by the pixels drawn from them. layAlong gives a table, readRecords turns it into cell centres
// and angles, and Circle and Spacing work out separately, from ringCircle and measured widths,
// where those centres belong. The geometry test compares the two letter by letter, while the
// extremes test asks for well-formed records from out-of-range input. The pixel test draws the
// table, finds the ink and recovers the gaps. A table must be read with the font it was laid out
// with, since cell centres depend on measured sizes.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// Radians in one degree: multiplying by it turns degrees into radians, dividing by it turns
// radians into degrees.
constexpr double kDegree = std::numbers::pi / 180.0;
// Has the side that Circle passes to ringCircle; if the two differed, the expected points would
// belong to another circle than the letters.
const QSize kArea(kStampSize, kStampSize);

// One record read back: its letter and angle, and the centre of its cell turned as the canvas
// turns it.
struct PlacedCell {
    QString letter;
    int angle = 0;
    QPointF centre;
};

// Cell sizes as the canvas measures them.
struct Measure {
    // Must stay declared before the canvas, which is built on it, because members are initialised
    // in the order of their declaration. One pixel is enough, as this canvas measures and never
    // draws.
    QImage scratch{1, 1, QImage::Format_RGB32};
    Canvas canvas{scratch};
    explicit Measure(const FontSpec &font)
    {
        canvas.setFontFace(font.face);
        canvas.setFontSize(font.pointSize);
    }
    QSize cell(const QString &letter) const { return canvas.textExtent(letter); }
};

// Appends one cell for each record of five strings: letter, x, y, angle, separator. A false return
// means a broken record or a size that is no multiple of five; cells read before the broken record
// stay in the list.
bool readRecords(const LetterTable &table, const FontSpec &font, QList<PlacedCell> *cells)
{
    if (table.size() % 5 != 0)
        return false;
    const Measure measure(font);
    for (qsizetype i = 0; i < table.size(); i += 5) {
        const std::optional<int> x = strToInt(table.at(i + 1)), y = strToInt(table.at(i + 2)),
                                 angle = strToInt(table.at(i + 3));
        if (!x || !y || !angle || table.at(i + 4) != QLatin1String(kRecordSeparator))
            return false;
        const QSize cell = measure.cell(table.at(i));
        // The cell turns about its top left corner, which is then moved to x, y. A positive angle
        // turns counter-clockwise on the screen: a 10 by 20 cell at (100, 50) with angle 90 has
        // its centre (5, 10) turned to (10, -5), which gives (110, 45). The remainder is taken
        // before the sign changes, because the smallest int has no positive counterpart.
        const QTransform turned = QTransform::fromTranslate(*x, *y).rotate(-(*angle % 360));
        cells->append({table.at(i), *angle, turned.map(QPointF(cell.width() / 2.0, cell.height() / 2.0))});
    }
    return true;
}

// The circle of a ring, with the inside-out circle of a distance beyond half the seal turned
// back into a plain one whose angles are half a turn on.
struct Circle {
    QPointF centre;
    double radius = 0;
    double turn = 0;
    explicit Circle(int distance)
    {
        const RingCircle c = ringCircle(kStampSize, kStampSize, distance);
        centre = QPointF(double(c.cx), double(c.cy));
        // A negative half width would put each point on the opposite side of the centre. The
        // positive radius with half a turn added gives the same points and lets the arc lengths
        // stay positive.
        radius = std::abs(double(c.hw));
        turn = c.hw < 0 ? 180.0 : 0.0;
    }
    QPointF point(double degrees) const
    {
        // Angle 0 is the leftmost point and angles grow clockwise, since y runs down: with radius
        // 210 and no extra turn, 0 gives (cx - 210, cy) and 90 gives (cx, cy - 210), the top.
        const double t = (degrees + turn) * kDegree;
        return centre - radius * QPointF(std::cos(t), std::sin(t));
    }
};

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The angle between two directions, in degrees, 0 to 180.
double degreesBetween(QPointF a, QPointF b)
{
    const double cross = a.x() * b.y() - a.y() * b.x();
    const double dot = a.x() * b.x() + a.y() * b.y();
    // Taking the arctangent of cross and dot product needs no unit vectors, so an outward vector
    // of any length can be compared with a unit one. Dropping the sign makes a turn either way
    // count alike.
    return std::abs(std::atan2(cross, dot)) / kDegree;
}

// Where the rule puts the letters' centres, as arc lengths from the first one in the reading
// direction, and the equal gap between cells.
struct Spacing {
    QList<double> along;
    double gap = 0;
};

// The span is 64-bit because the distance between two int angles can exceed an int. The gap may
// come out negative, which means overlapping cells, and it stays 0 for a single letter on an open
// arc.
Spacing spacing(const QList<double> &advance, double radius, qint64 span)
{
    Spacing s;
    const qsizetype n = advance.size();
    double sum = 0;
    for (const double w : advance)
        sum += w;
    // A closed circle has as many gaps as letters, the last one leading back to the first. Three
    // letters of width 10 at radius 100 leave (628.32 - 30) / 3 = 199.44 for each gap. Spans above
    // 360 share the same single turn.
    if (span >= 360)
        s.gap = (2 * std::numbers::pi * radius - sum) / double(n);
    else if (n > 1)
        s.gap = (radius * double(span) * kDegree - (sum - (advance.first() + advance.last()) / 2)) /
                double(n - 1);
    double along = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0)
            along += (advance.at(i - 1) + advance.at(i)) / 2 + s.gap;
        s.along << along;
    }
    return s;
}

LetterTable layAlong(const QString &text, const FontSpec &font, int d, int a0, int a1)
{
    return layoutRingAlongCircle(RingLayoutInput{text, d, a0, a1}, font, kArea);
}

// A ring with the records it was laid out with, kept in tests/data/alongcircle-records.txt: a
// line "case", name, face, points, weight, distance, start and end angle and text, tab-separated,
// then one line for each of its records (letter, x, y, angle).
struct StoredRing {
    QString name;
    RingLayoutInput input;
    FontSpec font;
    LetterTable records;
};

QList<StoredRing> storedRings()
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA "/alongcircle-records.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<StoredRing> rings;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        if (f.size() == 9 && f.at(0) == QLatin1String("case")) {
            rings.append({f.at(1),
                          RingLayoutInput{f.at(8), f.at(5).toInt(), f.at(6).toInt(), f.at(7).toInt()},
                          FontSpec{f.at(2), f.at(3).toInt(), 0, f.at(4).toInt()},
                          {}});
        } else if (f.size() == 4 && !rings.isEmpty()) {
            rings.last().records << f << QString::fromLatin1(kRecordSeparator);
        } else {
            return {};
        }
    }
    return rings;
}

LetterTable layAlong(const StoredRing &ring)
{
    return layoutRingAlongCircle(ring.input, ring.font, kArea);
}

} // namespace

class TestAlongCircle : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("a0");
        QTest::addColumn<int>("a1");
        const QString tahoma = QStringLiteral("Tahoma");
        // Wide and narrow letters and spaces in one text tell equal gaps between cells from equal
        // steps between centres.
        const QString mixed = QStringLiteral("ШИРОКИЙ и узкий ЛИТ");
        QTest::newRow("ring 1 defaults")
            << QStringLiteral("Российская федерация") << tahoma << 8 << -16 << 0 << 360;
        QTest::newRow("ring 2 defaults")
            << QStringLiteral("министерство по сложным вопросам") << tahoma << 8 << -57 << 0 << 360;
        QTest::newRow("ring 3 defaults")
            << QStringLiteral("И ВСЕМУ ВСЕЯ В РУСИ") << tahoma << 8 << -36 << 0 << 360;
        QTest::newRow("ring 4 defaults")
            << QStringLiteral("и за пределами") << tahoma << 8 << -105 << 30 << 160;
        QTest::newRow("top, large") << mixed << tahoma << 20 << -40 << 20 << 160;
        QTest::newRow("bottom, counter-clockwise") << mixed << tahoma << 14 << -40 << 320 << 220;
        QTest::newRow("serif") << mixed << QStringLiteral("Times New Roman") << 16 << -30 << 10 << 170;
        QTest::newRow("monospace bottom") << mixed << QStringLiteral("Courier New") << 12 << 0 << 300 << 240;
        QTest::newRow("d +10 moves the centre") << mixed << tahoma << 10 << 10 << 0 << 90;
        QTest::newRow("inside out") << QStringLiteral("ЛИТ") << tahoma << 8 << -300 << 30 << 150;
        QTest::newRow("inside out, counter-clockwise")
            << QStringLiteral("ЛИТ") << tahoma << 8 << -300 << 150 << 30;
        QTest::newRow("whole circle counter-clockwise") << mixed << tahoma << 12 << -20 << 360 << 0;
        // Beyond 360 the expected spacing is that of one full turn, so the text must not wind
        // round the circle almost three times.
        QTest::newRow("more than a circle") << mixed << tahoma << 12 << -20 << 0 << 1000;
        QTest::newRow("negative angles") << mixed << tahoma << 12 << -20 << -200 << -20;
        QTest::newRow("one letter at the start") << QStringLiteral("Ж") << tahoma << 12 << -20 << 30 << 160;
        // Both centres belong on the same point: with widths 12 and 14 the gap is 0 - (26 - 13) =
        // -13, which cancels the 13 between the centres of touching cells.
        QTest::newRow("no span") << QStringLiteral("ШИ") << tahoma << 12 << -20 << 90 << 90;
        QTest::newRow("overfull arc overlaps") << mixed << tahoma << 12 << -20 << 80 << 100;
        QTest::newRow("tiny circle") << mixed << tahoma << 8 << -249 << 0 << 180;
        QTest::newRow("circle a point") << mixed << tahoma << 8 << -250 << 0 << 180;
        QTest::newRow("far circle") << mixed << tahoma << 8 << 100000 << 0 << 90;
        // Start angles at the ends of int, with spans of 100 here and 90 in the next row. Adding a
        // letter's angle to such a start in 32 bits could overflow.
        QTest::newRow("huge start angle") << mixed << tahoma << 8 << -16 << kIntMax - 100 << kIntMax;
        QTest::newRow("smallest angles") << mixed << tahoma << 8 << -16 << kIntMin + 90 << kIntMin;
    }
    void geometry()
    {
        QFETCH(QString, text);
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(int, d);
        QFETCH(int, a0);
        QFETCH(int, a1);
        const FontSpec font{face, size, 0};
        QList<PlacedCell> cells;
        QVERIFY(readRecords(layAlong(text, font, d, a0, a1), font, &cells));
        // One record for each QChar, spaces included, which lets the loop below pair cells, widths
        // and letters by index.
        QCOMPARE(cells.size(), text.size());

        const Circle circle(d);
        const Measure measure(font);
        QList<double> advance;
        for (const QChar c : text)
            advance << measure.cell(QString(c)).width();
        // Widened before the subtraction, so that two far apart int angles cannot overflow. Equal
        // angles count as clockwise in the direction below.
        const qint64 span = std::abs(qint64(a1) - qint64(a0));
        const Spacing rule = spacing(advance, circle.radius, span);
        const double direction = a0 <= a1 ? 1 : -1;

        for (qsizetype i = 0; i < cells.size(); ++i) {
            const PlacedCell &cell = cells.at(i);
            QCOMPARE(cell.letter, text.mid(i, 1));
            QVERIFY2(cell.angle > -180 && cell.angle <= 180, qPrintable(QString::number(cell.angle)));
            // A circle of radius 0 has no outward direction, and the arc length could not be
            // divided by it. The letters need only gather at the centre, and their turn is checked
            // for range alone.
            if (circle.radius == 0) {
                QVERIFY(distance(cell.centre, circle.centre) <= 1.5);
                continue;
            }
            // Arc length over radius is an angle in radians: 36.65 along a circle of radius 210 is
            // 0.1745, or 10 degrees, added to the start angle or taken from it.
            const double degrees = double(a0) + direction * rule.along.at(i) / circle.radius / kDegree;
            const QPointF point = circle.point(degrees);
            // Records hold whole pixels and whole degrees, so a centre cannot be expected to meet
            // its point exactly.
            QVERIFY2(distance(cell.centre, point) <= 1.5,
                     qPrintable(QStringLiteral("letter %1 at (%2, %3), its point (%4, %5)")
                                    .arg(i)
                                    .arg(cell.centre.x())
                                    .arg(cell.centre.y())
                                    .arg(point.x())
                                    .arg(point.y())));
            // Tops away from the centre when the text reads clockwise, toward it otherwise.
            const QPointF outward = point - circle.centre;
            // The letter's own upward direction after its turn. Angle 0 gives (0, -1), up on the
            // screen, and angle 90 gives (-1, 0), the outward side at the leftmost point of the
            // circle.
            const QPointF up(-std::sin(cell.angle * kDegree), -std::cos(cell.angle * kDegree));
            QVERIFY2(degreesBetween(up, direction * outward) <= 1.0,
                     qPrintable(QStringLiteral("letter %1 turned by %2").arg(i).arg(cell.angle)));
        }
        // The last centre stands at the end angle; said once more without the gap.
        if (span < 360 && cells.size() > 1 && circle.radius > 0)
            QVERIFY(distance(cells.last().centre, circle.point(a1)) <= 1.5);
    }

    // Any input gives whole records of 32-bit numbers, quickly, and no text gives none.
    void extremes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("a0");
        QTest::addColumn<int>("a1");
        QTest::addColumn<QSize>("area");
        const QString text = QStringLiteral("Российская федерация");
        QTest::newRow("empty text") << QString() << 8 << -16 << 0 << 360 << kArea;
        QTest::newRow("smallest distance") << text << 8 << kIntMin << 0 << 360 << kArea;
        QTest::newRow("largest distance") << text << 8 << kIntMax << 0 << 360 << kArea;
        // The span here is 4294967295, which does not fit in an int, while the start angle is the
        // one int whose negation overflows.
        QTest::newRow("widest angles") << text << 8 << -16 << kIntMin << kIntMax << kArea;
        QTest::newRow("widest angles backwards") << text << 8 << -16 << kIntMax << kIntMin << kArea;
        QTest::newRow("all extreme") << text << 8 << kIntMax << kIntMax << kIntMin << kArea;
        QTest::newRow("largest font") << text << kIntMax << -16 << 0 << 360 << kArea;
        QTest::newRow("smallest font") << text << kIntMin << -16 << 0 << 360 << kArea;
        QTest::newRow("font size 0") << text << 0 << -16 << 0 << 360 << kArea;
        QTest::newRow("long text on a tiny circle")
            << QString(20000, QChar(u'Ж')) << 8 << -249 << 0 << 90 << kArea;
        QTest::newRow("no area") << text << 8 << -16 << 0 << 360 << QSize(0, 0);
        QTest::newRow("largest area") << text << 8 << kIntMax << 0 << 360 << QSize(kIntMax, kIntMax);
        QTest::newRow("negative area") << text << 8 << kIntMin << 0 << 360 << QSize(kIntMin, kIntMin);
    }
    void extremes()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, d);
        QFETCH(int, a0);
        QFETCH(int, a1);
        QFETCH(QSize, area);
        const FontSpec font{QStringLiteral("Tahoma"), size, 0};
        const LetterTable table = layoutRingAlongCircle(RingLayoutInput{text, d, a0, a1}, font, area);
        // Five strings for each QChar: empty text has to give an empty table, and the 20000
        // letters of the long row give 100000 strings.
        QCOMPARE(table.size(), 5 * text.size());
        QList<PlacedCell> cells;
        QVERIFY(readRecords(table, font, &cells));
        for (const PlacedCell &cell : cells)
            QVERIFY2(cell.angle > -180 && cell.angle <= 180, qPrintable(QString::number(cell.angle)));
    }

    // On the drawn pixels: the cells of wide and narrow letters stand evenly apart. Each
    // letter's cell is found from its ink: the ink's centre along the circle, less how far that
    // centre lies from the cell's centre when the letter is drawn upright.
    void evenGapsOnPixels_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("a0");
        QTest::addColumn<int>("a1");
        QTest::newRow("top, clockwise") << QStringLiteral("Tahoma") << 20 << 20 << 160;
        QTest::newRow("bottom, counter-clockwise") << QStringLiteral("Tahoma") << 20 << 340 << 200;
        QTest::newRow("serif top") << QStringLiteral("Times New Roman") << 18 << 30 << 150;
        QTest::newRow("serif bottom") << QStringLiteral("Times New Roman") << 18 << 330 << 210;
    }
    void evenGapsOnPixels()
    {
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(int, a0);
        QFETCH(int, a1);
        const QString text = QStringLiteral("ШИРОКИЙ и узкий ЛИТ");
        const int d = -40;
        const FontSpec font{face, size, 0};
        const LetterStyle style{font, font, false, 0};
        const LetterTable table = layAlong(text, font, d, a0, a1);
        QImage image(kArea, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            Canvas canvas(image);
            QVERIFY(DrawLetterTable(canvas, 1, table, style).status.isOk());
        }
        QList<PlacedCell> cells;
        QVERIFY(readRecords(table, font, &cells));

        // Each piece of ink belongs to the nearest cell (the breve of a "й" is a piece of its own).
        QList<QPointF> weighted(cells.size());
        QList<double> weight(cells.size(), 0.0);
        for (const test::InkComponent &ink : test::inkComponents(image)) {
            qsizetype nearest = 0;
            for (qsizetype i = 1; i < cells.size(); ++i) {
                if (distance(ink.centre, cells.at(i).centre) < distance(ink.centre, cells.at(nearest).centre))
                    nearest = i;
            }
            weighted[nearest] += ink.weight * ink.centre;
            weight[nearest] += ink.weight;
        }

        // Arc length at the circle's radius, from the start angle in the reading direction.
        const Circle circle(d);
        const double direction = a0 <= a1 ? 1 : -1;
        const auto along = [&](QPointF p) {
            const QPointF v = circle.centre - p;
            const double degrees =
                std::remainder(direction * (std::atan2(v.y(), v.x()) / kDegree - a0), 360.0);
            return circle.radius * degrees * kDegree;
        };
        const Measure measure(font);
        const auto uprightOffset = [&](const QString &letter) {
            QImage alone(kArea, QImage::Format_RGB32);
            alone.fill(Qt::white);
            {
                Canvas canvas(alone);
                DrawRingLetter(canvas, style, letter, 100, 100, 0);
            }
            QPointF sum;
            double total = 0;
            for (const test::InkComponent &ink : test::inkComponents(alone)) {
                sum += ink.weight * ink.centre;
                total += ink.weight;
            }
            return sum.x() / total - (100 + measure.cell(letter).width() / 2.0);
        };

        QList<double> advance;
        for (const QChar c : text)
            advance << measure.cell(QString(c)).width();
        const double rule = spacing(advance, circle.radius, std::abs(a1 - a0)).gap;
        qsizetype previous = -1;
        double previousCentre = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString letter = text.mid(i, 1);
            if (letter.at(0).isSpace()) {
                QCOMPARE(weight.at(i), 0.0);
                continue;
            }
            QVERIFY2(weight.at(i) > 0, qPrintable(letter));
            const double centre = along(weighted.at(i) / weight.at(i)) - uprightOffset(letter);
            if (previous >= 0) {
                // Spaces between count with their cells, and each step brings one gap.
                double cellsBetween = (advance.at(previous) + advance.at(i)) / 2;
                for (qsizetype k = previous + 1; k < i; ++k)
                    cellsBetween += advance.at(k);
                const double gap = (centre - previousCentre - cellsBetween) / double(i - previous);
                QVERIFY2(std::abs(gap - rule) <= 1.5, qPrintable(QStringLiteral("%1%2: gap %3, not %4")
                                                                     .arg(text.mid(previous, 1), letter)
                                                                     .arg(gap)
                                                                     .arg(rule)));
            }
            previous = i;
            previousCentre = centre;
        }
        QVERIFY(rule > 5); // the text is laid out with room between its letters
    }
    // The records of stored rings come out as they were laid out when they were stored: the
    // default design's rings, long and short texts, faces, sizes and weights one after another,
    // odd angles, letters beyond the plane and without a glyph of their own.
    void storedRecords_data()
    {
        QTest::addColumn<int>("index");
        const QList<StoredRing> rings = storedRings();
        QVERIFY(rings.size() > 20);
        for (qsizetype i = 0; i < rings.size(); ++i)
            QTest::newRow(qPrintable(rings.at(i).name)) << int(i);
    }
    void storedRecords()
    {
        QFETCH(int, index);
        const StoredRing ring = storedRings().at(index);
        QCOMPARE(layAlong(ring), ring.records);
    }

    // A thread keeps only so many fonts and letters between layouts; once it has had to let
    // them go, it measures as before.
    void storedRecordsAfterManyFontsAndLetters()
    {
        const QList<StoredRing> rings = storedRings();
        QVERIFY(!rings.isEmpty());
        QString alphabet;
        for (char16_t c = u'\x4e00'; c < u'\x4e00' + 5000; ++c)
            alphabet.append(QChar(c));
        const LetterTable wide = layAlong(alphabet, FontSpec{QStringLiteral("Tahoma"), 8, 0}, -16, 0, 360);
        QCOMPARE(wide.size(), 5 * alphabet.size());
        for (int points = 5; points < 45; ++points)
            layAlong(QStringLiteral("Российская федерация"), FontSpec{QStringLiteral("Tahoma"), points, 0},
                     -16, 0, 360);
        for (const StoredRing &ring : rings)
            QVERIFY2(layAlong(ring) == ring.records, qPrintable(ring.name));
        QCOMPARE(layAlong(alphabet, FontSpec{QStringLiteral("Tahoma"), 8, 0}, -16, 0, 360), wide);
    }

    // The same on several threads at once, each going through the rings in its own order, so
    // that what one thread measured in one font never reaches another's layout.
    void storedRecordsOnSeveralThreads()
    {
        const QList<StoredRing> rings = storedRings();
        QVERIFY(!rings.isEmpty());
        constexpr int kThreads = 4;
        std::array<QList<LetterTable>, kThreads> laidOut;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&rings, &out = laidOut[std::size_t(t)], t] {
                out.resize(rings.size());
                for (int pass = 0; pass < 3; ++pass) {
                    for (qsizetype k = 0; k < rings.size(); ++k) {
                        const qsizetype i = (k * (2 * t + 1) + pass) % rings.size();
                        out[i] = layAlong(rings.at(i));
                    }
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (const QList<LetterTable> &out : laidOut) {
            for (qsizetype i = 0; i < rings.size(); ++i)
                QVERIFY2(out.at(i) == rings.at(i).records, qPrintable(rings.at(i).name));
        }
    }
};

VELMORA_TEST_MAIN(TestAlongCircle)
#include "test_alongcircle.moc"
