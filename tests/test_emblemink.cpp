// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Emblems from BMP, PNG and JPEG files: read by their content, turned into ink by a threshold
// with specks removed at true size, and kept in templates with their original.

#include "bmpfixtures.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "files/emblemreader.h"
#include "files/filewriting.h"
#include "files/templatecodec.h"
#include "model/emblempaths.h"
#include "render/canvas.h"
#include "render/emblem.h"
#include "testsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cmath>

using namespace velmora;
using namespace velmora::test;

namespace {

// Takes small pictures from encoded bytes through reading, thresholding to ink, loading into a
// SealDocument, and saving to and loading from a template. The helpers draw and encode the
// pictures in memory and count the resulting ink. Tests of the reader or the threshold call those
// functions directly, while tests of the document write a file first, because loadEmblem takes a
// path, and call compose() before loading it. The document keeps the original beside the ink made
// from it, so the later tests change the settings, the diameter or the undo position and check
// that the ink is worked out again.
QByteArray encoded(const QImage &image, const char *format)
{
    // The buffer writes straight into bytes, and it must be open for writing before save() is
    // called. The format is named explicitly because a buffer has no file extension to take it
    // from.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A black disc of this radius, anti-aliased, centred on a picture of the size, on white or on
// nothing at all.
QImage disc(int size, double radius, bool transparent)
{
    // The format has an alpha channel, without which the transparent background could not be held.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter p(&image);
    // Antialiasing gives the rim its partly covered pixels: grey on white, or black with a partial
    // alpha on transparency. Without it the halo test would have no light edge to find.
    p.setRenderHint(QPainter::Antialiasing);
    // A pen would stroke the outline as well and make the disc larger than the radius the tests
    // measure against.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(size / 2.0, size / 2.0), radius, radius);
    return image;
}

// Counts the pixels whose colour is not exactly white, with alpha masked off. On a thresholded
// emblem that is the ink; on an untouched opaque picture it also counts each grey edge pixel. A
// transparent black pixel would count too, so a picture with transparency has to be thresholded
// first.
int inkCount(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != kWhite;
    return n;
}

// A square of the given area in design pixels, at least one pixel.
int sideFor(double mm2, double mmPerPixel)
{
    // The side is the root of the area, converted to pixels and rounded. At 0.08 mm per pixel,
    // 0.05 mm^2 gives 0.224 / 0.08 = 2.8, so 3 pixels, and 0.2 mm^2 gives 5.6, so 6. Rounding
    // shifts the real area a little, to 0.058 and 0.23 mm^2 here, so a tested area must not sit
    // right at a limit.
    return std::max(1, int(std::lround(std::sqrt(mm2) / mmPerPixel)));
}

} // namespace

class TestEmblemInk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path, so that a call can stand directly inside loadEmblem(). A name used by an
    // earlier row or test is written over.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFileAtomically(path, bytes);
        return path;
    }

private slots:
    void eachFormatIsReadByItsContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The kind is passed as an int, which Qt Test can fetch, compare and print without knowing
        // the enum.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        // Width and height differ, so a reader that swapped them would fail the size check.
        QImage picture(5, 3, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixel(2, 1, qRgba(0, 0, 0, 255));
        QTest::newRow("bmp") << bmp24({{kWhite, kBlack}}) << int(EmblemKind::Bmp) << QSize(2, 1);
        QTest::newRow("png with transparency")
            << encoded(picture, "PNG") << int(EmblemKind::Png) << QSize(5, 3);
        // JPEG has no alpha channel, so the picture is made opaque before it is encoded.
        QTest::newRow("jpeg") << encoded(picture.convertToFormat(QImage::Format_RGB32), "JPEG")
                              << int(EmblemKind::Jpeg) << QSize(5, 3);
    }
    void eachFormatIsReadByItsContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        EmblemOriginal read;
        // The reader gets bytes and no file name, so the kind can come from nothing but the
        // content.
        const Status s = readEmblem(bytes, &read);
        QVERIFY2(s, qPrintable(s.message()));
        QCOMPARE(int(read.kind), kind);
        QCOMPARE(read.image.size(), size);
        // The original must be kept byte for byte, not encoded anew, since it is what a template
        // stores and what later thresholds start from.
        QCOMPARE(read.bytes, bytes);
    }

    void badFilesSayWhatTheyAre_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray png = encoded(disc(20, 6, true), "PNG");
        const QByteArray jpeg = encoded(disc(20, 6, false).convertToFormat(QImage::Format_RGB32), "JPEG");
        QTest::newRow("png cut short") << png.left(60) << "PNG image is damaged: ";
        QTest::newRow("jpeg cut short") << jpeg.left(30) << "JPEG image is damaged: ";
        // A PNG's header alone, promising 65536 x 65536 pixels: far past what may be allocated.
        const QByteArray huge =
            QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000100000001000008060000006c8430e3"
                                "0000000049444154"
                                "35af061e");
        QTest::newRow("png too large") << huge << "PNG image is too large to load: 65536 x 65536 pixels";
        QTest::newRow("svg of no size")
            << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
            << "SVG image is damaged: the picture has no size.";
        QTest::newRow("svg cut short") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                                                     "height=\"10\"><rect width=\"5\" height=")
                                       << "SVG image is damaged: ";
        QTest::newRow("wider than a template holds")
            << bmp24({QList<QRgb>(1000001, kBlack)})
            << "The emblem of 1000001 x 1 pixels cannot be kept in a template, which holds at most "
               "1000000 pixels on a side.";
    }
    void badFilesSayWhatTheyAre()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        EmblemOriginal read;
        const Status s = readEmblem(bytes, &read);
        QVERIFY(!s);
        QVERIFY2(s.message().startsWith(message), qPrintable(s.message()));
    }

    // Refused when it is loaded, not at every later save; the design keeps its emblem.
    void emblemNoTemplateCanHoldIsRefusedOnLoad()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        // A good emblem is loaded first, so that there is something the refused one could wrongly
        // replace.
        QVERIFY(doc.loadEmblem(writeFile("three.bmp", bmp24({{kBlack, kWhite, kBlack}}))));
        const QImage before = doc.loadedEmblem();
        const Status s = doc.loadEmblem(writeFile("wide.bmp", bmp24({QList<QRgb>(1000001, kBlack)})));
        QVERIFY(!s);
        QVERIFY2(s.message().contains(QLatin1String("cannot be kept in a template")),
                 qPrintable(s.message()));
        QCOMPARE(doc.loadedEmblem(), before);
        QByteArray bytes;
        // The design must still encode after the refusal, which shows that nothing of the
        // oversized picture stayed in the document.
        QVERIFY(encodeTemplate(doc.templateData(), &bytes));
    }

    void pngNamedBmpLoads()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        // The name ends in .bmp while the bytes are a PNG. A choice made by extension would send
        // them to the BMP reader and fail.
        const Status s = doc.loadEmblem(writeFile("logo.bmp", encoded(disc(24, 8, true), "PNG")));
        QVERIFY2(s, qPrintable(s.message()));
        QCOMPARE(int(doc.emblemOriginal().kind), int(EmblemKind::Png));
        QCOMPARE(doc.loadedEmblem().size(), QSize(24, 24));
    }

    // Every ink pixel lies within the disc's 50 % edge and every pixel well inside it is ink:
    // the light edge pixels of the anti-aliasing leave no ring.
    void antiAliasedDiscHasNoHalo_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("on white") << false;
        QTest::newRow("on transparency") << true;
    }
    void antiAliasedDiscHasNoHalo()
    {
        QFETCH(bool, transparent);
        constexpr int kSize = 64;
        constexpr double kRadius = 20.3;
        const QImage ink = thresholdEmblem(disc(kSize, kRadius, transparent), {50, 0});
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance is taken from the pixel's centre, hence the added half. With centre 32,
                // in row 32, pixel 51 lies at 19.5 and must be ink, and pixel 53 lies at 21.5 and
                // must be paper. Pixel 52 lies at 20.5, between the bounds 19.8 and 20.8, and may
                // be either.
                const double r = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0);
                const bool isInk = (ink.pixel(x, y) & 0xFFFFFF) == kBlack;
                if (r > kRadius + 0.5)
                    QVERIFY2(!isInk, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                if (r < kRadius - 0.5)
                    QVERIFY2(isInk, qPrintable(QStringLiteral("paper at %1,%2").arg(x).arg(y)));
            }
        }
        // The BMP rule makes every pixel that is not exactly white ink, a ring wider than the disc.
        if (!transparent)
            QVERIFY(inkCount(disc(kSize, kRadius, false)) > inkCount(ink));
    }

    void thresholdAndAlphaDecide_data()
    {
        QTest::addColumn<QRgb>("argb");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("ink");
        // Grey 100 is 39 % of full brightness, below the threshold of 50. Grey 140 is 55 %, so it
        // is paper at 50 and ink at 60.
        QTest::newRow("dark grey") << qRgba(100, 100, 100, 255) << 50 << true;
        QTest::newRow("light grey") << qRgba(140, 140, 140, 255) << 50 << false;
        QTest::newRow("light grey, higher threshold") << qRgba(140, 140, 140, 255) << 60 << true;
        // Alpha 128 and 127 lie on either side of half of 255, so these two rows fix the exact
        // step at which black turns from ink to paper.
        QTest::newRow("black at half alpha") << qRgba(0, 0, 0, 128) << 50 << true;
        QTest::newRow("black below half alpha") << qRgba(0, 0, 0, 127) << 50 << false;
        QTest::newRow("pure red") << qRgba(255, 0, 0, 255) << 50 << true; // luminance 30 %
        // Ink must be darker than the threshold, not equal to it: black has a brightness of 0,
        // which is not below 0, so nothing becomes ink.
        QTest::newRow("threshold 0") << qRgba(0, 0, 0, 255) << 0 << false;
    }
    void thresholdAndAlphaDecide()
    {
        QFETCH(QRgb, argb);
        QFETCH(int, threshold);
        QFETCH(bool, ink);
        // With a single pixel the result depends on its own colour and alpha alone, and the format
        // must carry alpha for the half-alpha rows to mean anything.
        QImage picture(1, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, argb);
        QCOMPARE((thresholdEmblem(picture, {threshold, 0}).pixel(0, 0) & 0xFFFFFF) == kBlack, ink);
    }

    // At true size (40 mm, the picture drawn a design pixel to its pixel): a 0.05 mm^2 speck of
    // ink or hole in it goes, a 0.2 mm^2 one stays. Drawn twice as wide, the small speck is four
    // times as large on the seal and stays; drawn half as wide, the large one goes.
    void specksGoByTheirTrueArea_data()
    {
        QTest::addColumn<double>("mm2");
        QTest::addColumn<double>("widthScale");
        QTest::addColumn<bool>("stays");
        QTest::newRow("0.05 mm2") << 0.05 << 1.0 << false;
        QTest::newRow("0.2 mm2") << 0.2 << 1.0 << true;
        QTest::newRow("0.05 mm2 drawn twice as wide") << 0.05 << 2.0 << true;
        QTest::newRow("0.2 mm2 drawn half as wide") << 0.2 << 0.5 << false;
    }
    void specksGoByTheirTrueArea()
    {
        QFETCH(double, mm2);
        QFETCH(double, widthScale);
        QFETCH(bool, stays);
        SealDocument doc;
        QVERIFY(doc.compose());
        const double mmPerPixel = designMeasures(doc, doc.productionOptions().diameterMm).mmPerPixel;
        const int side = sideFor(mm2, mmPerPixel);
        QImage picture(120, 60, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.fillRect(QRect(10, 10, side, side), Qt::black); // a speck of ink
        p.fillRect(QRect(60, 10, 50, 40), Qt::black);     // a block with a hole in it
        p.fillRect(QRect(70, 20, side, side), Qt::white);
        p.end();
        QVERIFY(doc.loadEmblem(writeFile("specks.png", encoded(picture, "PNG"))));
        EmblemInkSettings settings = doc.emblemInk();
        settings.sizeMm = 120 * mmPerPixel * widthScale;
        doc.setEmblemInk(settings);
        const QImage ink = doc.loadedEmblem();
        QCOMPARE((ink.pixel(10, 10) & 0xFFFFFF) == kBlack, stays);
        QCOMPARE((ink.pixel(70, 20) & 0xFFFFFF) == kWhite, stays);
        QCOMPARE(ink.pixel(60, 10) & 0xFFFFFF, kBlack);
    }

    // Drawing leaves out the colour of an emblem's bottom-left pixel: a picture with ink there
    // gains a row of paper below, so its ink is drawn and its paper stays clear.
    void inkInTheCornerIsDrawn()
    {
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The painter is a temporary and ends with this statement, which leaves the picture free
        // to be encoded. The square covers x 0 to 4 and y 5 to 9, so it includes the bottom-left
        // pixel at 0,9.
        QPainter(&picture).fillRect(QRect(0, 5, 5, 5), Qt::black);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(writeFile("corner.png", encoded(picture, "PNG"))));
        // The eleventh row is the added paper. It goes below, so the picture's own pixels keep
        // their coordinates and the offsets used next still hold.
        QCOMPARE(doc.loadedEmblem().size(), QSize(10, 11));
        const int x = doc.value(role::emblemX);
        const int y = doc.value(role::emblemY);
        // Offset 2,7 is inside the black square and must be drawn. Offset 7,2 is paper, where the
        // view must show the same colour as the stamp without the emblem.
        QVERIFY(rgbAt(doc.viewImage(), x + 2, y + 7) != kWhite);
        QCOMPARE(rgbAt(doc.viewImage(), x + 7, y + 2), rgbAt(doc.stampBitmap(), x + 7, y + 2));
    }

    // A speck of 0.05 mm^2 at 40 mm is 0.2 mm^2 at 80 mm: changing the diameter brings it back.
    void specksFollowTheDiameter()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        const double mmPerPixel = designMeasures(doc, doc.productionOptions().diameterMm).mmPerPixel;
        // The side is fixed in pixels at the first diameter. Doubling the diameter doubles the
        // millimetres per pixel and so makes the area four times as large, while the pixels stay
        // the same.
        const int side = sideFor(0.05, mmPerPixel);
        QImage picture(60, 60, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(QRect(10, 10, side, side), Qt::black);
        QVERIFY(doc.loadEmblem(writeFile("speck.png", encoded(picture, "PNG"))));
        QCOMPARE(inkCount(doc.loadedEmblem()), 0);
        ProductionOptions options = doc.productionOptions();
        options.diameterMm = 80;
        // Changing the options must work the ink out again from the original, since the emblem
        // held at this point has no speck left in it.
        doc.setProductionOptions(options);
        QCOMPARE(inkCount(doc.loadedEmblem()), side * side);
        // A single undo has to bring back both the diameter and the ink that belongs to it.
        doc.undoStack().undo();
        QCOMPARE(inkCount(doc.loadedEmblem()), 0);
    }

    // The threshold is applied again to the original, not to the emblem it made, and each
    // change is one undo step.
    void thresholdChangeWorksFromTheOriginal()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        QImage grey(30, 30, QImage::Format_RGB32);
        grey.fill(Qt::white);
        QPainter(&grey).fillRect(QRect(5, 5, 20, 20), QColor(150, 150, 150)); // luminance 59 %
        QVERIFY(doc.loadEmblem(writeFile("grey.png", encoded(grey, "PNG"))));
        QCOMPARE(inkCount(doc.loadedEmblem()), 0);
        // Counted after the load, so that the steps loading may have added do not matter.
        const int steps = doc.undoStack().count();
        EmblemInkSettings ink = doc.emblemInk();
        ink.thresholdPercent = 70;
        doc.setEmblemInk(ink);
        // The whole grey square turns to ink: 20 x 20 = 400 pixels.
        QCOMPARE(inkCount(doc.loadedEmblem()), 400);
        QCOMPARE(doc.undoStack().count(), steps + 1);
        // The view shows it at once, in the seal colour, at the emblem's place.
        QVERIFY(rgbAt(doc.viewImage(), doc.value(role::emblemX) + 10, doc.value(role::emblemY) + 10) !=
                kWhite);
        ink.thresholdPercent = 50;
        doc.setEmblemInk(ink);
        // This is the proof that the original is used. Thresholding the black square made at 70
        // would leave 400 pixels of ink, whereas the grey of 59 % is paper again at 50.
        QCOMPARE(inkCount(doc.loadedEmblem()), 0);
        doc.undoStack().undo();
        QCOMPARE(doc.emblemInk().thresholdPercent, 70);
        QCOMPARE(inkCount(doc.loadedEmblem()), 400);
    }

    // "новая печать" thresholds a picture as "загрузить герб" does.
    void newSealThresholdsItsEmblem()
    {
        QImage grey(30, 30, QImage::Format_RGB32);
        grey.fill(Qt::white);
        QPainter(&grey).fillRect(QRect(5, 5, 20, 20), QColor(150, 150, 150));
        EmblemOriginal original;
        QVERIFY(readEmblem(encoded(grey, "PNG"), &original));
        SealDocument doc;
        // The original is handed over already read, so this path has to apply the threshold
        // without loadEmblem() taking part.
        doc.replaceDesign(StampSettings::defaults(), original);
        QCOMPARE(doc.emblemOriginal(), original);
        QCOMPARE(doc.loadedEmblem().size(), grey.size());
        // Grey of 59 % is paper at the default threshold. Under the BMP rule the square would have
        // counted as 400 pixels of ink.
        QCOMPARE(inkCount(doc.loadedEmblem()), 0);
    }

    // A BMP keeps the rule that every pixel not exactly white is ink, unless asked otherwise.
    void bmpThresholdIsAChoice()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(writeFile("light.bmp", bmp24({{0xF0F0F0, kBlack, kWhite}}))));
        // Both the near white 0xF0F0F0 and the black are ink here, since neither is exactly white.
        QCOMPARE(inkCount(doc.loadedEmblem()), 2);
        EmblemInkSettings ink = doc.emblemInk();
        ink.thresholdPercent = 50;
        // Speck removal is switched off because the black pixel expected to remain is a speck
        // itself.
        ink.specksMm2 = 0;
        ink.thresholdBmp = true;
        doc.setEmblemInk(ink);
        // At 94 % brightness the near white pixel is now paper, which leaves the black one.
        QCOMPARE(inkCount(doc.loadedEmblem()), 1);
    }

    // Saved and loaded back, each kind of emblem is the same design, drawing the same.
    void templateRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("thresholdBmp");
        const QImage logo = disc(40, 14, true);
        // Grey 0x808080 is 50.2 % bright: ink under the BMP rule, but paper at the threshold of 40
        // in the next row, so the two rows need different ink from the same bytes.
        QTest::newRow("bmp") << "logo.bmp" << bmp24({{kBlack, kWhite}, {0x808080, kWhite}}) << 50 << false;
        QTest::newRow("bmp thresholded")
            << "logo.bmp" << bmp24({{kBlack, kWhite}, {0x808080, kWhite}}) << 40 << true;
        QTest::newRow("png") << "logo.png" << encoded(logo, "PNG") << 50 << false;
        QTest::newRow("png, own threshold") << "logo.png" << encoded(logo, "PNG") << 30 << false;
        QTest::newRow("jpeg") << "logo.jpg"
                              << encoded(disc(40, 14, false).convertToFormat(QImage::Format_RGB32), "JPEG")
                              << 50 << false;
    }
    void templateRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, threshold);
        QFETCH(bool, thresholdBmp);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(writeFile(name, bytes)));
        EmblemInkSettings ink = doc.emblemInk();
        ink.thresholdPercent = threshold;
        ink.thresholdBmp = thresholdBmp;
        doc.setEmblemInk(ink);
        const QString path = m_dir.filePath(QStringLiteral("round.txt"));
        QVERIFY(doc.saveTemplate(path));
        const QByteArray saved = readAll(path);
        // The source is written where the ink alone cannot stand for the original: for PNG, JPEG
        // and a thresholded BMP. The line break in the pattern ties the match to the start of a
        // line.
        QCOMPARE(saved.contains("\r\nEmblemSource="), thresholdBmp || !name.endsWith(QLatin1String(".bmp")));
        // The default of 50 is left out of the file, so a missing key has to be read back as 50.
        QCOMPARE(saved.contains("\r\nEmblemThreshold="), threshold != 50);

        // A fresh document, so whatever it holds afterwards must have come from the file.
        SealDocument loaded;
        QVERIFY(loaded.loadTemplate(path));
        QCOMPARE(loaded.templateData(), doc.templateData());
        QCOMPARE(loaded.emblemInk(), doc.emblemInk());
        QCOMPARE(loaded.loadedEmblem(), doc.loadedEmblem());
        // Placed again, it draws the same.
        QVERIFY(loaded.compose());
        // With no path given, the emblem the document already holds is placed again on the newly
        // composed seal.
        QVERIFY(loaded.loadEmblem(std::nullopt));
        QCOMPARE(differingPixels(loaded.emblemBitmap(), doc.emblemBitmap()), 0);
        // Thresholding again works from the original the template kept.
        if (!name.endsWith(QLatin1String(".bmp"))) {
            // The value 45 differs from each threshold in the table, so both documents have to
            // work their ink out anew.
            ink.thresholdPercent = 45;
            doc.setEmblemInk(ink);
            loaded.setEmblemInk(ink);
            QCOMPARE(loaded.loadedEmblem(), doc.loadedEmblem());
        }
    }

    // A template written before keeps its emblem exactly and gains no key.
    // An emblem's size, tracing and outlines are kept by a template and read back the same; a
    // damaged outline text is refused with the line it is on.
    void sizeTraceAndOutlinesRoundTrip()
    {
        SealDocument doc;
        TemplateData data = doc.templateData();
        data.extras.emblem = QImage(4, 3, QImage::Format_RGB32);
        data.extras.emblem.fill(Qt::black);
        data.extras.emblemInk.sizeMm = 12.75;
        data.extras.emblemInk.trace = true;
        data.extras.emblemInk.smoothnessPercent = 40;
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(QRectF(0.5, 0.25, 3, 2.5));
        ring.addRect(1.5, 1, 1, 1);
        data.extras.emblemPaths = {ring, QSizeF(4, 3)};
        QByteArray bytes;
        QVERIFY(encodeTemplate(data, &bytes));
        for (const char *key :
             {"EmblemSizeMm=12.75", "EmblemTrace=1", "EmblemSmoothness=40", "EmblemPaths=4 3 evenodd M"})
            QVERIFY2(bytes.contains(key), key);
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));
        QCOMPARE(read.extras.emblemInk, data.extras.emblemInk);
        QCOMPARE(emblemPathsText(read.extras.emblemPaths), emblemPathsText(data.extras.emblemPaths));
        QCOMPARE(read.extras.emblemPaths.paths.boundingRect(), ring.boundingRect());
        // Written again, the same bytes.
        QByteArray again;
        QVERIFY(encodeTemplate(read, &again));
        QCOMPARE(again, bytes);
    }
    void badOutlinesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("no box") << QByteArray("nonzero M 0 0 L 1 1 Z");
        QTest::newRow("box of no size") << QByteArray("0 3 nonzero M 0 0 L 1 1 Z");
        QTest::newRow("unknown rule") << QByteArray("4 3 winding M 0 0 L 1 1 Z");
        QTest::newRow("line before a move") << QByteArray("4 3 nonzero L 1 1 Z");
        QTest::newRow("left open") << QByteArray("4 3 nonzero M 0 0 L 1 1");
        QTest::newRow("curve short of points") << QByteArray("4 3 nonzero M 0 0 C 1 1 2 2 Z");
        QTest::newRow("not a number") << QByteArray("4 3 nonzero M 0 x L 1 1 Z");
        QTest::newRow("past a million") << QByteArray("4 3 nonzero M 0 2e6 L 1 1 Z");
        QTest::newRow("unknown command") << QByteArray("4 3 nonzero M 0 0 Q 1 1 2 2 Z");
    }
    void badOutlinesAreRefused()
    {
        QFETCH(QByteArray, value);
        QVERIFY(!readEmblemPaths(QString::fromLatin1(value)));
        QByteArray bytes = readAll(templatePath(QStringLiteral("velmora_section.txt")));
        const qsizetype at = bytes.indexOf("\r\nEmblem=");
        QVERIFY(at > 0);
        bytes.insert(at + 2, "EmblemPaths=" + value + "\r\n");
        TemplateData data;
        const Status s = decodeTemplate(bytes, &data);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(QLatin1String("EmblemPaths")), qPrintable(s.message()));
    }

    // An SVG emblem is its outlines: what of it cannot be drawn is said by the check where the
    // emblem is, and a template brings back the same outlines and says it again.
    void svgEmblemKeepsItsOutlinesAndWarnings_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QStringList>("notDrawn");
        const QByteArray shapes = "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"#000\"/>"
                                  "<circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"#fff\"";
        QTest::newRow("clean") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">" +
                                      shapes + "/></svg>"
                               << QStringList();
        QTest::newRow("with a filter")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><defs><filter id=\"b\">"
               "<feGaussianBlur stdDeviation=\"2\"/></filter></defs>" +
                   shapes + " filter=\"url(#b)\"/></svg>"
            << QStringList{QStringLiteral("<filter>"), QStringLiteral("filter")};
    }
    void svgEmblemKeepsItsOutlinesAndWarnings()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QStringList, notDrawn);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(writeFile("logo.svg", svg)));
        QCOMPARE(doc.emblemOriginal().kind, EmblemKind::Svg);
        QVERIFY(!doc.emblemPaths().isEmpty());
        // The white disc is cut out of the square: the outlines hold a hole.
        QVERIFY(!doc.emblemPaths().paths.contains(QPointF(50, 50)));
        QVERIFY(doc.emblemPaths().paths.contains(QPointF(15, 15)));
        const auto said = [](const SealDocument &d) {
            QStringList lines;
            for (const PreflightFinding &f : checkSeal(d, 40.0, {}))
                if (f.kind == PreflightFinding::Kind::EmblemNotDrawn)
                    lines << f.text;
            return lines;
        };
        const QStringList lines = said(doc);
        QCOMPARE(lines.size(), notDrawn.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].startsWith(QStringLiteral("герб: ")) && lines[i].contains(notDrawn[i]),
                     qPrintable(lines[i]));

        const QString file = m_dir.filePath(QStringLiteral("svg.txt"));
        QVERIFY(doc.saveTemplate(file));
        QVERIFY(readAll(file).contains("EmblemSource=svg:"));
        SealDocument again;
        QVERIFY(again.loadTemplate(file));
        QCOMPARE(emblemPathsText(again.emblemPaths()), emblemPathsText(doc.emblemPaths()));
        QVERIFY(again.compose());
        QCOMPARE(said(again), lines);
        const EmblemItem a = doc.emblemItem(), b = again.emblemItem();
        QCOMPARE(b.x, a.x);
        QCOMPARE(b.y, a.y);
        QCOMPARE(b.size, a.size);
        QCOMPARE(b.color, a.color);
        QVERIFY(b.paths == a.paths);
        // Drawn alike: the same emblem over either seal.
        QImage drawnA(kStampSize, kStampSize, QImage::Format_RGB32), drawnB = drawnA;
        drawnA.fill(Qt::white);
        drawnB.fill(Qt::white);
        drawEmblemItem(drawnA, a);
        drawEmblemItem(drawnB, b);
        QCOMPARE(drawnB, drawnA);
        QVERIFY(inkCount(drawnA) > 1000);
    }

    // "Подогнать всё" moves circles and rings; an emblem given a width follows the free disc
    // they leave, in the same step, and meets none of them. A BMP at its own pixels stays.
    void fitAllFitsAnEmblemWithAWidth_data()
    {
        QTest::addColumn<bool>("bmp");
        QTest::newRow("PNG") << false;
        QTest::newRow("BMP at its pixels") << true;
    }
    void fitAllFitsAnEmblemWithAWidth()
    {
        QFETCH(bool, bmp);
        SealDocument doc;
        for (int c = 0; c < kCentreTextCount; ++c)
            doc.setChecked(centreTextControls(c).drawn, false);
        QVERIFY(doc.compose());
        QImage logo(90, 90, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter(&logo).fillRect(QRect(0, 0, 90, 90), Qt::black);
        QVERIFY(doc.loadEmblem(
            bmp ? writeFile("logo.bmp", encoded(logo.convertToFormat(QImage::Format_RGB32), "BMP"))
                : writeFile("logo.png", encoded(logo, "PNG"))));
        const double loaded = doc.emblemInk().sizeMm;
        QCOMPARE(loaded > 0, !bmp);
        const QPoint at(doc.value(role::emblemX), doc.value(role::emblemY));
        const int steps = doc.undoStack().count();
        QVERIFY(doc.fitAll());
        QCOMPARE(doc.undoStack().count(), steps + 1);
        if (bmp) {
            QCOMPARE(doc.emblemInk().sizeMm, 0.0);
            QCOMPARE(QPoint(doc.value(role::emblemX), doc.value(role::emblemY)), at);
            return;
        }
        QVERIFY(doc.emblemInk().sizeMm != loaded);
        // A 90-pixel picture that large is coarse, which is all that is said of it.
        for (const PreflightFinding &f : checkSeal(doc, 40.0, {}))
            QVERIFY2(!isEmblemFinding(f.kind) || f.kind == PreflightFinding::Kind::EmblemLowResolution,
                     qPrintable(f.text));
        doc.undoStack().undo();
        QCOMPARE(doc.emblemInk().sizeMm, loaded);
    }

    // A template written before keeps its emblem exactly and gains no key.
    void oldTemplateDrawsAsBefore()
    {
        const QString path = templatePath(QStringLiteral("velmora_section.txt"));
        TemplateData data;
        // The template is decoded separately as well, to have the stored emblem to compare with
        // what the document holds.
        QVERIFY(decodeTemplate(readAll(path), &data));
        // Without this check, two null images would compare equal and the test would prove
        // nothing.
        QVERIFY(!data.extras.emblem.isNull());
        SealDocument doc;
        QVERIFY(doc.loadTemplate(path));
        QCOMPARE(doc.loadedEmblem(), data.extras.emblem);
        QCOMPARE(int(doc.emblemOriginal().kind), int(EmblemKind::Bmp));
        QByteArray bytes;
        QVERIFY(encodeTemplate(doc.templateData(), &bytes));
        // Keys are written for settings that differ from the defaults, so the file stays as it was
        // before those keys existed.
        QVERIFY(!bytes.contains("EmblemSource"));
        QVERIFY(!bytes.contains("EmblemThreshold"));
        QVERIFY(!bytes.contains("EmblemSpecks"));
    }

    void badEmblemSourceIsRefused_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown type") << QByteArray("gif:AAAA") << "which is not bmp:, png:, jpeg: or svg:";
        QTest::newRow("type that lies") << "png:" + bmp24({{kBlack}}).toBase64() << "it is not a PNG picture";
        QTest::newRow("damaged") << "png:" + QByteArray("\x89PNG\r\n\x1a\n\0\0\0\0", 12).toBase64()
                                 << "PNG image is damaged";
    }
    void badEmblemSourceIsRefused()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, message);
        QByteArray bytes = readAll(templatePath(QStringLiteral("velmora_section.txt")));
        const qsizetype at = bytes.indexOf("\r\nEmblem=");
        QVERIFY(at > 0);
        bytes.insert(at + 2, "EmblemSource=" + value + "\r\n");
        TemplateData data;
        const Status s = decodeTemplate(bytes, &data);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(message), qPrintable(s.message()));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// below, where the class is already known.
VELMORA_TEST_MAIN(TestEmblemInk)
#include "test_emblemink.moc"
