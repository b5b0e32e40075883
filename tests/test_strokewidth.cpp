// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stroke measure on shapes whose stroke is known: bars, rings, corners, spikes and letters
// whose stem is read off the glyph's outline, and a plain disc sweep as the oracle for the
// distance transforms.
#include "render/canvas.h"
#include "render/strokewidth.h"
#include "testsupport.h"

#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

using namespace velmora;

namespace {

// The check's fine raster.
constexpr double kStepMm = 0.01;

QPainterPath bar(double widthMm, double lengthMm, double degrees = 0)
{
    QPainterPath p;
    p.addRect(QRectF(-lengthMm / 2, -widthMm / 2, lengthMm, widthMm));
    return QTransform().rotate(degrees).map(p);
}

QPainterPath ring(double outerMm, double widthMm)
{
    QPainterPath p;
    p.addEllipse(QPointF(0, 0), outerMm, outerMm);
    p.addEllipse(QPointF(0, 0), outerMm - widthMm, outerMm - widthMm);
    return p;
}

// An isosceles triangle `lengthMm` long whose apex has the given angle.
QPainterPath wedge(double apexDegrees, double lengthMm)
{
    const double half = lengthMm * std::tan(apexDegrees / 2 * M_PI / 180);
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(lengthMm, -half);
    p.lineTo(lengthMm, half);
    p.closeSubpath();
    return p;
}

// Two squares of `sideMm` joined by a bridge of the given width.
QPainterPath dumbbell(double sideMm, double bridgeMm)
{
    QPainterPath p;
    p.addRect(QRectF(0, 0, sideMm, sideMm));
    p.addRect(QRectF(sideMm, (sideMm - bridgeMm) / 2, sideMm, bridgeMm));
    p.addRect(QRectF(2 * sideMm, 0, sideMm, sideMm));
    return p.simplified();
}

// A thick bar with a thin stem hanging from its middle.
QPainterPath tee(double stemMm)
{
    QPainterPath p;
    p.addRect(QRectF(0, 0, 1.5, 0.4));
    p.addRect(QRectF(0.75 - stemMm / 2, 0.4, stemMm, 1.0));
    return p.simplified();
}

// Brute force of the measure's definition, corners left out: a disc (L - 1) / 2 wide about
// each pixel centre, its centres where it fits in the ink, ink farther than that plus the
// tolerance from every centre counts.
bool sweptThinnerThan(const std::vector<std::uint8_t> &ink, int w, int h, double widthPx)
{
    const double rho = (widthPx - 1) / 2;
    if (rho <= 0)
        return false;
    auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && ink[std::size_t(y * w + x)];
    };
    const int reach = int(std::ceil(rho)) + 1;
    std::vector<QPoint> centres;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool fits = inked(x, y);
            for (int dy = -reach; dy <= reach && fits; ++dy)
                for (int dx = -reach; dx <= reach && fits; ++dx)
                    if (dx * dx + dy * dy <= rho * rho)
                        fits = inked(x + dx, y + dy);
            if (fits)
                centres.emplace_back(x, y);
        }
    const double kept = rho + 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inked(x, y))
                continue;
            bool near = false;
            for (const QPoint &c : centres)
                if (std::hypot(double(c.x() - x), double(c.y() - y)) <= kept) {
                    near = true;
                    break;
                }
            if (!near)
                return true;
        }
    return false;
}

} // namespace

class TestStrokeWidth : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data()
    {
        QTest::addColumn<QPainterPath>("shape"); // in mm
        QTest::addColumn<double>("thinnestMm");  // 0: wider than any stroke limit, not measured
        QTest::addColumn<bool>("thinnerThanError");
        QTest::addColumn<bool>("thinnerThanWarning");

        QTest::newRow("bar 0.12 mm") << bar(0.12, 2) << 0.12 << false << true;
        QTest::newRow("bar 0.12 mm turned 30 degrees") << bar(0.12, 2, 30) << 0.12 << false << true;
        QTest::newRow("bar 0.12 mm turned 45 degrees") << bar(0.12, 2, 45) << 0.12 << false << true;
        QTest::newRow("bar 0.08 mm") << bar(0.08, 2) << 0.08 << true << true;
        QTest::newRow("bar 0.3 mm") << bar(0.3, 2) << 0.3 << false << false;
        QTest::newRow("ring 0.12 mm") << ring(1, 0.12) << 0.12 << false << true;
        QTest::newRow("ring 0.07 mm") << ring(1, 0.07) << 0.07 << true << true;
        QTest::newRow("ring 0.2 mm") << ring(1, 0.2) << 0.2 << false << false;
        // Square ends and corners are no strokes: the opening shaves them whatever the width.
        QTest::newRow("square 1 mm") << bar(1, 1) << 0.0 << false << false;
        QTest::newRow("square 1 mm turned 20 degrees") << bar(1, 1, 20) << 0.0 << false << false;
        QTest::newRow("corner of 40 degrees") << wedge(40, 1.5) << 0.0 << false << false;
        // ... but a long needle is a thin stroke, however sharp its tip.
        QTest::newRow("needle of 4 degrees") << wedge(4, 3) << 0.0 << true << true;
        QTest::newRow("thin bridge between squares") << dumbbell(0.5, 0.12) << 0.12 << false << true;
        QTest::newRow("hairline bridge between squares") << dumbbell(0.5, 0.05) << 0.05 << true << true;
        QTest::newRow("thick bar with a thin stem") << tee(0.08) << 0.08 << true << true;
        QTest::newRow("thick bar with a stem of 0.2 mm") << tee(0.2) << 0.2 << false << false;
    }
    void shapes()
    {
        QFETCH(QPainterPath, shape);
        QFETCH(double, thinnestMm);
        QFETCH(bool, thinnerThanError);
        QFETCH(bool, thinnerThanWarning);
        const StrokeWidth stroke = strokeOfOutline(shape, 1 / kStepMm);
        QVERIFY(stroke.hasInk());
        QCOMPARE(stroke.thinnerThan(0.1 / kStepMm), thinnerThanError);
        QCOMPARE(stroke.thinnerThan(0.15 / kStepMm), thinnerThanWarning);
        if (thinnestMm > 0) {
            // To one raster pixel: a stroke's sides fall anywhere within their pixels.
            const double measured = stroke.thinnestPx() * kStepMm;
            QVERIFY2(std::abs(measured - thinnestMm) <= kStepMm + 1e-9,
                     qPrintable(QString::number(measured)));
        }
    }

    // Letters of upright stems and level bars: both widths are read off the glyph's outline,
    // and the letter drawn at the size that makes the thinner of them the width asked for
    // measures that width.
    void letterStrokes_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<double>("strokeMm");
        for (const char *face : {"Tahoma", "Liberation Sans"})
            for (double stroke : {0.08, 0.12, 0.2, 0.35})
                QTest::addRow("%s I, %.2f mm", face, stroke) << QString::fromLatin1(face) << "I" << stroke;
        QTest::addRow("Tahoma Cyrillic Г, 0.12 mm") << "Tahoma"
                                                    << "Г" << 0.12;
        QTest::addRow("Tahoma Cyrillic Н, 0.12 mm") << "Tahoma"
                                                    << "Н" << 0.12;
    }
    void letterStrokes()
    {
        QFETCH(QString, face);
        QFETCH(QString, letter);
        QFETCH(double, strokeMm);
        QPainterPath glyph;
        glyph.addText(0, 0, makeFont(face, 48), letter);
        const QRectF box = glyph.boundingRect();
        // The length of ink along a line, sampled finely (a path intersected with a sliver of a
        // rectangle is not exact enough for this).
        auto inkAlong = [&](QPointF from, QPointF to) {
            constexpr int kSamples = 20000;
            int first = -1, last = -1;
            for (int i = 0; i <= kSamples; ++i) {
                if (glyph.contains(from + (to - from) * (double(i) / kSamples))) {
                    first = first < 0 ? i : first;
                    last = i;
                }
            }
            return first < 0 ? 0.0 : QLineF(from, to).length() * (last - first) / kSamples;
        };
        // The stem, across a row below the middle (Tahoma's "I" has bars at top and bottom, "Г"
        // its bar at the top, "Н" its bar at the middle and a second stem on the right) ...
        const double rowY = box.top() + box.height() * 0.8;
        const double rowEnd = letter == u"Н" ? box.center().x() : box.right() + 1;
        const double stem = inkAlong(QPointF(box.left() - 1, rowY), QPointF(rowEnd, rowY));
        // ... and a bar, down a column through the middle or near the right of the upper half.
        const double columnX = letter == u"Н" ? box.center().x() : box.left() + box.width() * 0.85;
        const double columnEnd = letter == u"Н" ? box.bottom() + 1 : box.center().y();
        const double bar = inkAlong(QPointF(columnX, box.top() - 1), QPointF(columnX, columnEnd));
        QVERIFY(stem > 0 && bar > 0);
        const double pixelsPerUnit = strokeMm / kStepMm / std::min(stem, bar);
        const StrokeWidth stroke = strokeOfOutline(glyph, pixelsPerUnit);
        const double measured = stroke.thinnestPx() * kStepMm;
        QVERIFY2(std::abs(measured - strokeMm) <= kStepMm + 1e-9, qPrintable(QString::number(measured)));
        QCOMPARE(stroke.thinnerThan(0.1 / kStepMm), strokeMm < 0.1);
        QCOMPARE(stroke.thinnerThan(0.15 / kStepMm), strokeMm < 0.15);
    }

    // Whole-pixel bars in a bit mask, upright and level: the measure's one-pixel grain.
    void pixelBars_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("level");
        QTest::addColumn<int>("thinnest");
        for (const bool level : {false, true}) {
            const char *way = level ? "level" : "upright";
            QTest::addRow("%s, 1 px", way) << 1 << level << 2;
            QTest::addRow("%s, 10 px", way) << 10 << level << 10;
            QTest::addRow("%s, 11 px", way) << 11 << level << 12;
            QTest::addRow("%s, 15 px", way) << 15 << level << 16;
        }
    }
    void pixelBars()
    {
        QFETCH(int, width);
        QFETCH(bool, level);
        QFETCH(int, thinnest);
        const int length = 80;
        const int w = level ? length : width, h = level ? width : length;
        const StrokeWidth stroke(std::vector<std::uint8_t>(std::size_t(w * h), 1), w, h,
                                 {{QPointF(0, 0), M_PI / 2},
                                  {QPointF(w, 0), M_PI / 2},
                                  {QPointF(0, h), M_PI / 2},
                                  {QPointF(w, h), M_PI / 2}});
        QCOMPARE(stroke.thinnestPx(), thinnest);
        QCOMPARE(stroke.thinnerThan(width), false);
        QCOMPARE(stroke.thinnerThan(thinnest + 1), true);
    }

    void nothingToMeasure()
    {
        QImage paper(20, 20, QImage::Format_Grayscale8);
        paper.fill(0);
        for (const StrokeWidth &empty : {StrokeWidth(paper), StrokeWidth(QImage()), StrokeWidth({}, 0, 0)}) {
            QVERIFY(!empty.hasInk());
            QVERIFY(!empty.thinnerThan(15));
            QCOMPARE(empty.thinnestPx(), 0);
        }
    }

    // The distance transforms against a disc swept over every pixel, on random blobs of discs
    // and bars in a bit mask, at widths odd, even and between.
    void agreesWithASweptDisc_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<double>("widthPx");
        for (quint32 seed = 1; seed <= 12; ++seed)
            for (double width : {3.0, 6.0, 8.5, 11.0})
                QTest::addRow("blob %u, %.1f px", seed, width) << seed << width;
    }
    void agreesWithASweptDisc()
    {
        QFETCH(quint32, seed);
        QFETCH(double, widthPx);
        QRandomGenerator random(seed);
        const int w = 48, h = 40;
        std::vector<std::uint8_t> ink(std::size_t(w * h), 0);
        for (int shape = 0; shape < 4; ++shape) {
            const int cx = random.bounded(w), cy = random.bounded(h);
            const int a = 1 + random.bounded(12), b = 1 + random.bounded(12);
            const bool round = random.bounded(2) == 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const double dx = double(x - cx) / a, dy = double(y - cy) / b;
                    if (round ? dx * dx + dy * dy <= 1 : std::abs(dx) <= 1 && std::abs(dy) <= 1)
                        ink[std::size_t(y * w + x)] = 1;
                }
        }
        const StrokeWidth stroke(ink, w, h);
        QCOMPARE(stroke.thinnerThan(widthPx), sweptThinnerThan(ink, w, h, widthPx));
    }
};

VELMORA_TEST_MAIN(TestStrokeWidth)
#include "test_strokewidth.moc"
