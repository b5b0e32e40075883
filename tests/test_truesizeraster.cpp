// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// True-size rasters against fixtures written by the program when it still painted a whole
// image at once: the pixels stay as they were in every raster format, 1-bit ones exactly and
// grey ones within one level, whatever way the painting is split up.

#include "document/sealdocument.h"
#include "render/fonts.h"
#include "render/inkstyle.h"
#include "render/truesizepainter.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>

using namespace velmora;
using namespace velmora::test;

namespace {

// PNG, TIFF and BMP output of a design are all held against the same PNG fixture, so the name
// carries no output suffix.
QString fixture(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/truesize/") + name + QStringLiteral(".png");
}

// The largest difference of a channel between two images of one size; -1 when the sizes differ.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    // Both sides become 32-bit pixels first, so a 1-bit file and a 24-bit one can be compared and
    // each scan line read as QRgb values.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int most = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // Channels are compared one by one and alpha is ignored: (10, 10, 10) against (12, 10,
            // 9) gives 2.
            most = std::max({most, std::abs(qRed(p[col]) - qRed(q[col])),
                             std::abs(qGreen(p[col]) - qGreen(q[col])),
                             std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return most;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TrueSizeRasterTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsThePixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("tolerance");
        const QString tower = samplePath(QStringLiteral("gerb/tower.png"));
        const QString star = samplePath(QStringLiteral("shablon/star_seal.txt"));
        // The --bilevel designs must match exactly, while the --black ones may be one level off.
        const struct {
            const char *name;
            QStringList arguments;
            int tolerance;
        } designs[] = {
            {"default-black-300", {"--dpi", "300", "--black"}, 1},
            {"default-black-1200", {"--dpi", "1200", "--black"}, 1},
            {"small-black-2400", {"--dpi", "2400", "--black", "--diameter", "24"}, 1},
            {"default-mono-300", {"--dpi", "300", "--bilevel"}, 0},
            {"default-mono-1200", {"--dpi", "1200", "--bilevel"}, 0},
            {"default-mono-2400", {"--dpi", "2400", "--bilevel"}, 0},
            {"tower-black-600", {"--dpi", "600", "--black", "-e", tower, "--emblem-size", "16"}, 1},
            {"star-mirror-mono-600", {"--dpi", "600", "--bilevel", "--mirror", "-t", star}, 0},
            {"along-black-600", {"--dpi", "600", "--black", "--along-circle"}, 1},
        };
        // Nine designs in two formats make 18 rows, tagged like "tower-black-600.tif".
        for (const auto &d : designs) {
            for (const char *suffix : {"png", "tif"})
                QTest::addRow("%s.%s", d.name, suffix) << d.name << d.arguments << suffix << d.tolerance;
        }
        // Grey becomes 24 bits in a BMP, 1 bit stays 1 bit.
        QTest::addRow("default-black-300.bmp")
            << "default-black-300" << QStringList{"--dpi", "300", "--black"} << "bmp" << 1;
        QTest::addRow("default-mono-1200.bmp")
            << "default-mono-1200" << QStringList{"--dpi", "1200", "--bilevel"} << "bmp" << 0;
    }
    void keepsThePixels()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(QString, suffix);
        QFETCH(int, tolerance);
        QTemporaryDir dir;
        // No argument names the format, so the suffix of the output file is all that tells the
        // formats apart.
        const QString out = dir.filePath(QStringLiteral("seal.") + suffix);
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + arguments +
                                          QStringList{QStringLiteral("-o"), out});
        // A run that timed out or crashed has exit code -1 and fails here too, with an empty
        // message.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QImage made(out);
        const QImage expected(fixture(name));
        // Two null images have equal sizes and no differing pixels, so without these checks a pair
        // of unreadable files would pass.
        QVERIFY(!made.isNull());
        QVERIFY(!expected.isNull());
        // This has to come before the tolerance check: for unequal sizes largestDifference returns
        // -1, which is below any tolerance.
        QCOMPARE(made.size(), expected.size());
        QVERIFY2(largestDifference(made, expected) <= tolerance,
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2 levels")
                                .arg(differingPixels(made, expected))
                                .arg(largestDifference(made, expected))));
    }

    // Bands of any height, the last one short, put together give the painting of the whole.
    void bandsMakeTheWhole_data()
    {
        // An empty templateFile stands for the default design.
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("rows");
        for (int rows : {1, 7, 64, 1000}) {
            QTest::addRow("default, %d rows", rows) << QString() << false << rows;
            QTest::addRow("star mirrored, %d rows", rows)
                << samplePath(QStringLiteral("shablon/star_seal.txt")) << true << rows;
        }
    }
    void bandsMakeTheWhole()
    {
        QFETCH(QString, templateFile);
        QFETCH(bool, mirrored);
        QFETCH(int, rows);
        SealDocument doc;
        if (!templateFile.isEmpty())
            QVERIFY(doc.loadTemplate(templateFile));
        QVERIFY(doc.compose());
        // The mirror item goes into an outer scene that has the composed one as its base, so the
        // document's own scene gets no extra item.
        Scene scene;
        scene.size = doc.viewScene()->size;
        scene.base = doc.viewScene();
        if (mirrored)
            scene.items.emplace_back(MirrorItem{true});
        // 613 is not a multiple of 7, 64 or 1000, so those heights end in a short band: 7 rows
        // give 87 full bands and one of 4.
        const QSize pixels(613, 613);
        InkStyle ink;
        ink.black = true;
        const QImage whole = paintTrueSizeImage(scene, pixels, ink);
        QImage joined(pixels, QImage::Format_RGB32);
        // Red is far from white, black and any grey, so a row that no band covers shows up as a
        // large difference.
        joined.fill(Qt::red);
        int bands = 0;
        // Each band lands at its own top row. The copy relies on bands having the width and 32-bit
        // pixels of the joined image, 2452 bytes a row.
        QVERIFY(paintTrueSizeBands(scene, pixels, ink, rows, [&](const QImage &band, int top) {
            ++bands;
            for (int y = 0; y < band.height(); ++y)
                std::memcpy(joined.scanLine(top + y), band.constScanLine(y), size_t(band.bytesPerLine()));
            return true;
        }));
        // The division rounds up: for 64 rows, (613 + 63) / 64 = 10 bands.
        QCOMPARE(bands, (pixels.height() + rows - 1) / rows);
        QVERIFY(largestDifference(joined, whole) <= 1);
        // One level of difference is tolerated in the grey, but it must not flip a single pixel
        // once both images are reduced to 1 bit.
        QCOMPARE(differingPixels(toBilevel(joined, 0), toBilevel(whole, 0)), 0);
    }

    void bandsStopWhenTold()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        int bands = 0;
        // A full run would take 10 bands. The callback returns false on the third, so the painter
        // must return false and not call it again.
        QVERIFY(!paintTrueSizeBands(*doc.viewScene(), QSize(100, 100), InkStyle{}, 10,
                                    [&](const QImage &, int) { return ++bands < 3; }));
        QCOMPARE(bands, 3);
    }
};

// The settings folder is put into the environment before the tests run, so the program started by
// runProgram inherits it as well.
VELMORA_TEST_MAIN(TrueSizeRasterTest)
#include "test_truesizeraster.moc"
