// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Raster ink traced into paths: the traced outlines cover the ink they came from, upright and
// in place, holes kept; smoothness, specks, the empty and the oversized mask.

#include "render/emblemtrace.h"
#include "testsupport.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

using namespace velmora;
using namespace velmora::test;

namespace {

// A mask of the size with what `draw` paints in black as ink, edges left hard.
QImage inkMask(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    // QPainter leaves antialiasing off unless asked, so each pixel of this picture comes out plain
    // black or plain white, and the exact comparison with kBlack below has no half-covered edges
    // to decide.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // A pen would add its own outline to each shape. Without one, drawRect(20, 16, 16, 96) fills
    // exactly 16 by 96 pixels, which the box and area checks count on.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    draw(p);
    p.end();
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        uchar *out = mask.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            out[x] = rgbAt(picture, x, y) == kBlack ? 255 : 0;
    }
    return mask;
}

int inkPixels(const QImage &mask)
{
    int n = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            n += mask.constScanLine(y)[x] == 255;
    return n;
}

// The box of the ink pixels, from their outer corners.
QRectF inkBox(const QImage &mask)
{
    // The limits start the wrong way round, so the first ink pixel sets all four; a right still at
    // -1 at the end means there was no ink, and the box is null.
    int left = mask.width(), right = -1, top = mask.height(), bottom = -1;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.constScanLine(y)[x] != 255)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Adding 1 goes from the index of the last pixel to its outer edge: ink in columns 10 to 29
    // gives left 10, width 20 and right edge 30, the numbers a traced outline uses.
    return right < 0 ? QRectF() : QRectF(left, top, right - left + 1, bottom - top + 1);
}

// The traced path filled by its own rule, sampled 4 x 4 times in each pixel of the mask: the area
// it covers and the area where it and the mask's ink disagree, in pixels.
struct Coverage {
    double area = 0;
    // Counts ink the path misses as well as paper it covers, so the two errors add up here, while
    // in `area` they cancel.
    double misplaced = 0;
};
Coverage coverageOf(const QPainterPath &traced, const QImage &mask)
{
    constexpr int kFine = 4;
    QImage fine(mask.size() * kFine, QImage::Format_RGB32);
    fine.fill(Qt::white);
    QPainter p(&fine);
    p.scale(kFine, kFine);
    p.fillPath(traced, Qt::black);
    p.end();
    int covered = 0, misplaced = 0;
    for (int y = 0; y < fine.height(); ++y) {
        for (int x = 0; x < fine.width(); ++x) {
            const bool isTraced = rgbAt(fine, x, y) == kBlack;
            covered += isTraced;
            // Integer division finds the mask pixel a sample belongs to: fine column 13 gives 13 /
            // 4 = 3.
            misplaced += isTraced != (mask.constScanLine(y / kFine)[x / kFine] == 255);
        }
    }
    // A double, so that parts of a pixel survive the division: 24 covered samples make 1.5 pixels.
    constexpr double kSamples = kFine * kFine;
    return {covered / kSamples, misplaced / kSamples};
}

// Each subpath starts with one move-to, so counting those counts outlines. The edge of a hole is
// an outline of its own: a ring has 2.
int outlines(const QPainterPath &path)
{
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        n += path.elementAt(i).isMoveTo();
    return n;
}

bool hasCurves(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isCurveTo())
            return true;
    }
    return false;
}

// A failed trace gives a warning and an empty path, as QVERIFY cannot leave a function that
// returns a value. Tests that use this must therefore check something an empty path fails.
QPainterPath traced(const QImage &mask, double smoothness = kDefaultTraceSmoothness, int speckPixels = 0)
{
    QPainterPath path;
    const Status s = traceEmblemInk(mask, smoothness, speckPixels, &path);
    if (!s)
        qWarning("%s", qPrintable(s.message()));
    return path;
}

// An "F": it reads wrong when turned upside down and when mirrored.
QImage letterF()
{
    return inkMask(QSize(96, 128), [](QPainter &p) {
        p.drawRect(20, 16, 16, 96);
        p.drawRect(20, 16, 60, 16);
        p.drawRect(20, 56, 44, 14);
    });
}

QImage square(const QSize &size, const QRect &ink)
{
    return inkMask(size, [ink](QPainter &p) { p.drawRect(ink); });
}

QImage smallDisc()
{
    return inkMask(QSize(16, 16), [](QPainter &p) { p.drawEllipse(QPoint(8, 8), 5, 5); });
}

} // namespace

// Qt Test runs a slot that has a partner ending in _data once per row of it. The masks are painted
// in memory, so no image files are needed.
class TestEmblemTrace : public QObject
{
    Q_OBJECT

private slots:
    // Upright, unmirrored and in place: the traced area is the ink's within 2 %, lies on it,
    // and has the ink's box within a pixel.
    void tracedOutlinesCoverTheInk_data()
    {
        QTest::addColumn<QImage>("mask");
        QTest::addColumn<int>("outlineCount");
        // Smoothed outlines run a fifth of a pixel inside a convex edge's pixels, so the shapes are
        // large enough for that to stay within the 2 %.
        QTest::newRow("disc") << inkMask(QSize(72, 72), [](QPainter &p) {
            p.drawEllipse(QPoint(36, 36), 30, 30);
        }) << 1;
        QTest::newRow("ring, its hole kept") << inkMask(QSize(96, 96), [](QPainter &p) {
            // QPainterPath fills odd-even unless told otherwise, so the inner ellipse becomes a
            // hole, and the ring must give one outline for its outer edge and one for the hole.
            QPainterPath ring;
            ring.addEllipse(QPointF(48, 48), 44, 44);
            ring.addEllipse(QPointF(48, 48), 14, 14);
            p.drawPath(ring);
        }) << 2;
        QTest::newRow("letter F") << letterF() << 1;
        QTest::newRow("separate blobs") << inkMask(QSize(160, 104), [](QPainter &p) {
            p.drawEllipse(QPoint(32, 32), 28, 28);
            p.drawEllipse(QPoint(120, 56), 34, 34);
            p.drawRect(8, 66, 40, 32);
        }) << 3;
        QTest::newRow("ink over the whole mask") << square(QSize(20, 12), QRect(0, 0, 20, 12)) << 1;
        QTest::newRow("F against the top-left corner") << letterF().copy(20, 16, 76, 112) << 1;
        QTest::newRow("mask of another format") << letterF().convertToFormat(QImage::Format_RGB32) << 1;
    }
    void tracedOutlinesCoverTheInk()
    {
        QFETCH(QImage, mask);
        QFETCH(int, outlineCount);
        // The helpers read one byte per pixel, so they get a greyscale copy, while the tracer gets
        // the mask in the format of the row.
        const QImage ink = mask.convertToFormat(QImage::Format_Grayscale8);
        QPainterPath path;
        const Status s = traceEmblemInk(mask, kDefaultTraceSmoothness, 0, &path);
        QVERIFY2(s, qPrintable(s.message()));
        QCOMPARE(path.fillRule(), Qt::OddEvenFill);
        QCOMPARE(outlines(path), outlineCount);
        const double inkArea = inkPixels(ink);
        const Coverage c = coverageOf(path, ink);
        // For the F's 2632 pixels of ink, 2 % is about 52 and the 5 % below about 131. The area
        // alone would pass for an F traced upside down, which is why misplaced samples are checked
        // as well.
        QVERIFY2(std::abs(c.area - inkArea) <= 0.02 * inkArea,
                 qPrintable(QStringLiteral("%1 traced, %2 ink").arg(c.area).arg(inkArea)));
        QVERIFY2(c.misplaced <= 0.05 * inkArea, qPrintable(QStringLiteral("%1 misplaced").arg(c.misplaced)));
        const QRectF box = path.boundingRect();
        const QRectF expected = inkBox(ink);
        for (const auto &[got, want] : {std::pair(box.left(), expected.left()),
                                        {box.top(), expected.top()},
                                        {box.right(), expected.right()},
                                        {box.bottom(), expected.bottom()}})
            QVERIFY2(std::abs(got - want) <= 1.0, qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                                 .arg(box.x())
                                                                 .arg(box.y())
                                                                 .arg(box.width())
                                                                 .arg(box.height())));
    }

    // With no smoothing a square's outline is its pixels' edge exactly, in straight lines.
    void noSmoothnessKeepsCornersSharp_data()
    {
        QTest::addColumn<QImage>("mask");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("square") << square(QSize(40, 40), QRect(10, 12, 20, 20)) << QRectF(10, 12, 20, 20);
        QTest::newRow("one pixel") << square(QSize(1, 1), QRect(0, 0, 1, 1)) << QRectF(0, 0, 1, 1);
        QTest::newRow("one pixel in the corner")
            << square(QSize(9, 7), QRect(8, 6, 1, 1)) << QRectF(8, 6, 1, 1);
    }
    void noSmoothnessKeepsCornersSharp()
    {
        QFETCH(QImage, mask);
        QFETCH(QRectF, box);
        const QPainterPath path = traced(mask, 0);
        QVERIFY(!hasCurves(path));
        QCOMPARE(path.boundingRect(), box);
        // Straight edges on whole pixels run between the fine samples, none of which is then in
        // doubt, so the result can be compared with exactly 0.
        QCOMPARE(coverageOf(path, mask).misplaced, 0.0);
        // Smoothed, the corners are cut: less than the square, never outside it.
        const QPainterPath smooth = traced(mask, 1.3334);
        QVERIFY(hasCurves(smooth));
        QVERIFY(box.contains(smooth.boundingRect()));
        QVERIFY(coverageOf(smooth, mask).area < box.width() * box.height());
    }

    // potrace keeps a corner whose sides are long enough, so each case takes a shape where the
    // two smoothnesses decide otherwise.
    void smoothnessShapesTheOutline_data()
    {
        QTest::addColumn<QImage>("mask");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("same");
        const QImage aSquare = square(QSize(16, 16), QRect(2, 3, 12, 10));
        QTest::newRow("a small disc, sharp and default")
            << smallDisc() << 0.0 << kDefaultTraceSmoothness << false;
        QTest::newRow("a square, default and smoothest")
            << aSquare << kDefaultTraceSmoothness << 1.3334 << false;
        // NaN is neither below nor above any limit, so a plain range check lets it through; the
        // row expects the path that the default gives.
        QTest::newRow("a square, not a number is the default")
            << aSquare << std::numeric_limits<double>::quiet_NaN() << kDefaultTraceSmoothness << true;
    }
    void smoothnessShapesTheOutline()
    {
        QFETCH(QImage, mask);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(bool, same);
        const QPainterPath a = traced(mask, first);
        const QPainterPath b = traced(mask, second);
        // Two failed traces would both be empty, hence equal, and pass the row that expects the
        // same path.
        QVERIFY(!a.isEmpty());
        QCOMPARE(a == b, same);
    }

    // A patch of ink smaller than the speck size is left out; one of that size stays.
    void specksBelowTheSizeAreLeftOut_data()
    {
        QTest::addColumn<QRect>("speck");
        QTest::addColumn<int>("speckPixels");
        QTest::addColumn<bool>("kept");
        QTest::newRow("every patch kept") << QRect(40, 4, 1, 1) << 0 << true;
        QTest::newRow("a pixel below 2") << QRect(40, 4, 1, 1) << 2 << false;
        // The size is a count of pixels, not a width or height: 2 x 3 is 6, left out below 7 but
        // kept at 6.
        QTest::newRow("2 x 3 below 7") << QRect(40, 4, 2, 3) << 7 << false;
        QTest::newRow("2 x 3 at 6") << QRect(40, 4, 2, 3) << 6 << true;
        QTest::newRow("3 x 3 above 6") << QRect(40, 4, 3, 3) << 6 << true;
        QTest::newRow("a speck at a negative size") << QRect(40, 4, 1, 1) << -3 << true;
    }
    void specksBelowTheSizeAreLeftOut()
    {
        QFETCH(QRect, speck);
        QFETCH(int, speckPixels);
        QFETCH(bool, kept);
        const QRect block(4, 4, 20, 20);
        const QImage mask = inkMask(QSize(48, 32), [&](QPainter &p) {
            p.drawRect(block);
            p.drawRect(speck);
        });
        // Smoothness 0 keeps the outline on the pixel edges, so the boxes can be compared exactly.
        // With the 2 x 3 speck kept, the united box is 4, 4, 38 x 20.
        const QPainterPath path = traced(mask, 0, speckPixels);
        QCOMPARE(outlines(path), kept ? 2 : 1);
        QCOMPARE(path.boundingRect(), kept ? QRectF(block | speck) : QRectF(block));
    }

    void noInkGivesAnEmptyPath_data()
    {
        QTest::addColumn<QImage>("mask");
        QImage paper(30, 20, QImage::Format_Grayscale8);
        paper.fill(0);
        QImage grey = paper;
        grey.fill(254);
        QTest::newRow("paper") << paper;
        QTest::newRow("grey short of ink") << grey;
        QTest::newRow("no image") << QImage();
    }
    void noInkGivesAnEmptyPath()
    {
        QFETCH(QImage, mask);
        QPainterPath path;
        // The path starts with a rectangle in it, so an empty one at the end proves that the
        // tracer cleared it and did not just leave it alone.
        path.addRect(0, 0, 5, 5);
        const Status s = traceEmblemInk(mask, kDefaultTraceSmoothness, 0, &path);
        QVERIFY2(s, qPrintable(s.message()));
        QVERIFY(path.isEmpty());
    }

    void oversizedMasksAreRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");
        // One side is one pixel over the limit and the other very short, so the test needs little
        // memory and shows that each side is checked by itself.
        QTest::newRow("wide")
            << QSize(10001, 1)
            << "The emblem of 10001 x 1 pixels is too large to trace: at most 10000 x 10000 "
               "pixels are traced.";
        QTest::newRow("tall")
            << QSize(2, 10001)
            << "The emblem of 2 x 10001 pixels is too large to trace: at most 10000 x 10000 "
               "pixels are traced.";
        QTest::newRow("widest traced") << QSize(10000, 2) << QString();
    }
    void oversizedMasksAreRefused()
    {
        QFETCH(QSize, size);
        QFETCH(QString, message);
        QImage mask(size, QImage::Format_Grayscale8);
        mask.fill(255);
        QPainterPath path;
        path.addRect(0, 0, 5, 5);
        // A refused trace must leave the caller's path as it was, unlike the trace of an empty
        // mask, which clears it.
        const QPainterPath before = path;
        const Status s = traceEmblemInk(mask, kDefaultTraceSmoothness, 0, &path);
        if (message.isEmpty()) {
            QVERIFY2(s, qPrintable(s.message()));
            QCOMPARE(path.boundingRect(), QRectF(QPointF(0, 0), QSizeF(size)));
        } else {
            QVERIFY(!s);
            QCOMPARE(s.message(), message);
            QCOMPARE(path, before);
        }
    }

    // Several emblems traced at once, as a batch does, each as it is traced alone.
    void tracesOnSeveralThreadsAtOnce()
    {
        const std::vector<QImage> masks{letterF(), smallDisc(), square(QSize(40, 40), QRect(3, 5, 30, 20))};
        // Traced before the threads start and afterwards just read by them, so the expected paths
        // need no lock.
        std::vector<QPainterPath> alone;
        for (const QImage &mask : masks)
            alone.push_back(traced(mask));
        constexpr int kThreads = 4;
        constexpr int kRounds = 25;
        std::vector<int> wrong(kThreads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is copied, since the loop changes it while threads run; the rest is held by
            // reference and outlives them, as they are joined before the function ends.
            threads.emplace_back([&, t] {
                for (int round = 0; round < kRounds; ++round) {
                    // Thread 0 begins with mask 0, thread 1 with 1, thread 2 with 2 and thread 3
                    // with 0 again, and each moves on by one a round, so different masks are
                    // traced side by side.
                    const std::size_t i = std::size_t(t + round) % masks.size();
                    QPainterPath path;
                    // QVERIFY here would just leave the lambda, so failures are counted, in one
                    // element per thread, and checked after the join.
                    wrong[std::size_t(t)] +=
                        !traceEmblemInk(masks[i], kDefaultTraceSmoothness, 0, &path) || path != alone[i];
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(wrong, std::vector<int>(kThreads, 0));
    }
};

VELMORA_TEST_MAIN(TestEmblemTrace)
#include "test_emblemtrace.moc"
