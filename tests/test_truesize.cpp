// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seal at true size: the geometry that turns design pixels into millimetres, the painter
// that puts each outline where the exact painter puts its ink, scaled, and the production
// inks (black, negative, two colours, 1 bit).

#include "render/canvas.h"
#include "render/exactpainter.h"
#include "render/inkstyle.h"
#include "render/preflight.h"
#include "render/truesizepainter.h"
#include "testsupport.h"

#include <QPainter>

#include <climits>
#include <cstring>

using namespace velmora;
using namespace velmora::test;

Q_DECLARE_METATYPE(std::vector<velmora::SceneItem>)
Q_DECLARE_METATYPE(velmora::CircleItem)
Q_DECLARE_METATYPE(velmora::TextItem)

namespace {

constexpr ColorRef kRedRef = 0x000000FF;
constexpr ColorRef kBlueRef = 0x00FF0000;

// Built one by one: an initializer list of variants makes GCC warn of uninitialised members.
template <typename... Items> std::vector<SceneItem> itemsOf(Items... items)
{
    std::vector<SceneItem> out;
    (out.emplace_back(std::move(items)), ...);
    return out;
}

Scene sceneOf(std::vector<SceneItem> items, QSize size = QSize(kStampSize, kStampSize))
{
    Scene scene;
    scene.size = size;
    scene.items = std::move(items);
    return scene;
}

CircleItem circle(qint64 x1, qint64 y1, qint64 x2, qint64 y2, int pen, ColorRef color = 0)
{
    return CircleItem{x1, y1, x2, y2, pen, color, {}};
}

TextItem text(int x, int y, const QString &run, int points, double degrees, ColorRef color = 0)
{
    return TextItem{x, y, run, QStringLiteral("Tahoma"), points, color, degrees, {}};
}

bool isInk(QRgb rgb)
{
    return qGray(rgb) < 128;
}

// The ink of a true-size raster at `scale` device pixels a design pixel, read at the centre of
// each design pixel (the mean of the four device pixels that meet there).
QImage designInk(const QImage &trueSize, int scale)
{
    const QImage grey = trueSize.convertToFormat(QImage::Format_Grayscale8);
    QImage out(grey.width() / scale, grey.height() / scale, QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const int cx = x * scale + scale / 2, cy = y * scale + scale / 2;
            const int sum = grey.constScanLine(cy - 1)[cx - 1] + grey.constScanLine(cy - 1)[cx] +
                            grey.constScanLine(cy)[cx - 1] + grey.constScanLine(cy)[cx];
            out.scanLine(y)[x] = uchar(sum / 4);
        }
    }
    return out;
}

QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A small emblem: white (its bottom-left colour, so transparent), a blue square and a
// white-on-blue... every pixel known.
QImage testEmblem()
{
    QImage e(6, 4, QImage::Format_RGB32);
    e.fill(Qt::white);
    for (int y = 0; y < 3; ++y)
        for (int x = 1; x < 5; ++x)
            e.setPixel(x, y, 0xFF0000FF);
    return e;
}

} // namespace

class TestTrueSize : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data()
    {
        QTest::addColumn<std::vector<SceneItem>>("items");
        QTest::addColumn<double>("inkWidth");
        QTest::newRow("defaults: circle 1's ink spans columns 9 to 490")
            << itemsOf(circle(10, 10, 490, 490, 3), circle(30, 30, 470, 470, 1)) << 482.0;
        QTest::newRow("no circle") << itemsOf(text(10, 10, "A", 8, 0)) << 500.0;
        QTest::newRow("a pen of 0 inks one pixel") << itemsOf(circle(10, 10, 490, 490, 0)) << 480.0;
        QTest::newRow("the widest, not the first")
            << itemsOf(circle(30, 30, 470, 470, 9), circle(0, 0, 500, 500, 1)) << 500.0;
        QTest::newRow("reversed box") << itemsOf(circle(490, 490, 10, 10, 3)) << 482.0;
        QTest::newRow("a flat box draws nothing")
            << itemsOf(circle(0, 10, 900, 10, 3), circle(10, 10, 490, 490, 3)) << 482.0;
        QTest::newRow("far larger than the area")
            << itemsOf(circle(-2000000000LL, 0, 2000000000LL, 5, 1)) << 4e9;
    }
    void geometry()
    {
        QFETCH(std::vector<SceneItem>, items);
        QFETCH(double, inkWidth);
        const TrueSizeGeometry g = trueSizeGeometry(sceneOf(items), 40.0);
        QCOMPARE(g.inkWidth, inkWidth);
        QCOMPARE(g.mmPerPixel(), 40.0 / inkWidth);
        QCOMPARE(g.areaMm(), QSizeF(500, 500) * (40.0 / inkWidth));
        // The preflight measures the seal with the same width.
        QCOMPARE(sealInkWidth(sceneOf(items)), inkWidth);
    }

    void defaultSealMeasures41_49mm()
    {
        const TrueSizeGeometry g = trueSizeGeometry(sceneOf(itemsOf(circle(10, 10, 490, 490, 3))), 40.0);
        QCOMPARE(qRound(g.areaMm().width() * 100), 4149);
        QCOMPARE(rasterPixels(g.areaMm().width(), 1200), 1960);
        QCOMPARE(rasterPixels(25.4, 300), 300);
        QCOMPARE(rasterPixels(1e300, 1200), qint64(1e12));
    }

    // Read at every design pixel's centre, the true-size ink at 4 device pixels a design pixel
    // is the exact painter's ink wherever it is clearly ink or clearly paper (centres within a
    // few hundredths of a pixel of an edge read as half inked either way). A ring shifted or
    // sized by a tenth of a pixel differs along much of its edge.
    void circlesInkWhereTheExactPainterDoes_data()
    {
        QTest::addColumn<CircleItem>("item");
        QTest::newRow("circle 1") << circle(10, 10, 490, 490, 3);
        QTest::newRow("thin") << circle(30, 30, 470, 470, 1);
        QTest::newRow("pen 0, odd box") << circle(50, 50, 451, 451, 0);
        QTest::newRow("even pen") << circle(60, 60, 440, 440, 8);
        QTest::newRow("pen wider than the circle: a disc") << circle(200, 200, 240, 240, 60);
        QTest::newRow("ellipse") << circle(20, 90, 481, 410, 5);
        QTest::newRow("off the edge") << circle(-100, 300, 300, 700, 4);
    }
    void circlesInkWhereTheExactPainterDoes()
    {
        QFETCH(CircleItem, item);
        const Scene scene = sceneOf(itemsOf(item));
        const QImage exact = paintExact(scene);
        const QImage sampled = designInk(paintTrueSizeImage(scene, QSize(2000, 2000), InkStyle{}), 4);
        int inked = 0, edge = 0;
        QStringList differing;
        for (int y = 0; y < exact.height(); ++y) {
            for (int x = 0; x < exact.width(); ++x) {
                const bool a = isInk(exact.pixel(x, y));
                const int grey = sampled.constScanLine(y)[x];
                inked += a;
                if (std::abs(grey - 128) < 24)
                    ++edge;
                else if (a != (grey < 128))
                    differing << QStringLiteral("(%1, %2)").arg(x).arg(y);
            }
        }
        QVERIFY(inked > 0);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.mid(0, 10).join(u' ')));
        QVERIFY2(edge < inked / 3, qPrintable(QString::number(edge)));
    }

    // Text is filled outlines laid out as the exact painter lays it out: the ink of each run
    // covers the same pixels, to a pixel, turned or not.
    void textSitsWhereTheExactPainterPutsIt_data()
    {
        QTest::addColumn<TextItem>("item");
        QTest::newRow("centre text") << text(110, 190, QStringLiteral("\"ГЛАВНОЕ УПРАВЛЕНИЕ\""), 16, 0);
        QTest::newRow("small letter") << text(240, 20, QStringLiteral("й"), 8, 0);
        QTest::newRow("turned 30") << text(200, 200, QStringLiteral("Печать"), 14, 30);
        QTest::newRow("turned 270") << text(300, 100, QStringLiteral("Сто"), 20, 270);
        QTest::newRow("line breaks draw nothing") << text(50, 400, QStringLiteral("a\r\nb"), 12, -45);
    }
    void textSitsWhereTheExactPainterPutsIt()
    {
        QFETCH(TextItem, item);
        const Scene scene = sceneOf(itemsOf(item));
        const QRect exact = inkBounds(paintExact(scene));
        const QRect scaled =
            inkBounds(designInk(paintTrueSizeImage(scene, QSize(2000, 2000), InkStyle{}), 4));
        QVERIFY(!exact.isEmpty());
        for (const auto &[a, b] : {std::pair{exact.left(), scaled.left()},
                                   {exact.right(), scaled.right()},
                                   {exact.top(), scaled.top()},
                                   {exact.bottom(), scaled.bottom()}})
            QVERIFY2(std::abs(a - b) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(a).arg(b)));
    }

    void inkMapsEveryColour_data()
    {
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("twoColour");
        QTest::addColumn<QRgb>("red");   // what red ink becomes
        QTest::addColumn<QRgb>("blue");  // a second ink, as "text on field" gives ring 1
        QTest::addColumn<QRgb>("paper"); // white
        QTest::newRow("as designed") << false << false << false << kRed << kBlue << kWhite;
        QTest::newRow("black") << true << false << false << kBlack << kBlack << kWhite;
        QTest::newRow("negative in the seal colour") << false << true << false << kWhite << kWhite << kRed;
        QTest::newRow("negative black") << true << true << false << kWhite << kWhite << kBlack;
        QTest::newRow("two colours: the seal colour") << false << false << true << kRed << kRed << kWhite;
        QTest::newRow("two colours, black") << true << false << true << kBlack << kBlack << kWhite;
    }
    void inkMapsEveryColour()
    {
        QFETCH(bool, black);
        QFETCH(bool, negative);
        QFETCH(bool, twoColour);
        QFETCH(QRgb, red);
        QFETCH(QRgb, blue);
        QFETCH(QRgb, paper);
        const InkStyle ink{kRedRef, black, negative, twoColour};
        QCOMPARE(ink.mapRgb(qRgb(255, 0, 0)) & 0xFFFFFF, red);
        QCOMPARE(ink.mapRgb(qRgb(0, 0, 255)) & 0xFFFFFF, blue);
        QCOMPARE(ink.mapRgb(qRgb(255, 255, 255)) & 0xFFFFFF, paper);

        // The painters use it for every item and for the paper around them.
        const Scene scene =
            sceneOf(itemsOf(circle(10, 10, 490, 490, 20, kRedRef), circle(100, 100, 400, 400, 20, kBlueRef),
                            EmblemItem{testEmblem(), 240, 240}));
        const QImage image = paintTrueSizeImage(scene, QSize(1000, 1000), ink);
        QCOMPARE(rgbAt(image, 20, 500), red);    // circle 1's pen, 20 design pixels wide
        QCOMPARE(rgbAt(image, 200, 500), blue);  // the inner circle
        QCOMPARE(rgbAt(image, 5, 5), paper);     // outside every circle
        QCOMPARE(rgbAt(image, 500, 300), paper); // inside
        QCOMPARE(rgbAt(image, 485, 483), ink.mapRgb(qRgb(0, 0, 255)) & 0xFFFFFF); // the emblem's blue
        QCOMPARE(rgbAt(image, 481, 487), paper);                                  // its transparent white
        const QImage exact = paintExact(scene, ink);
        QCOMPARE(rgbAt(exact, 15, 250), red);
        QCOMPARE(rgbAt(exact, 105, 250), blue);
        QCOMPARE(rgbAt(exact, 2, 2), paper);
        QCOMPARE(rgbAt(exact, 242, 241), ink.mapRgb(qRgb(0, 0, 255)) & 0xFFFFFF);
        QCOMPARE(rgbAt(exact, 240, 241), paper);
    }

    // 1 bit: darker than half lightness is ink, in the ink colour; lighter is paper.
    void bilevelThresholdsAtHalfLightness_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("ink");
        QTest::newRow("black") << 0 << true;
        QTest::newRow("just below half") << 127 << true;
        QTest::newRow("half and lighter") << 128 << false;
        QTest::newRow("white") << 255 << false;
    }
    void bilevelThresholdsAtHalfLightness()
    {
        QFETCH(int, grey);
        QFETCH(bool, ink);
        QImage artwork(13, 3, QImage::Format_RGB32);
        artwork.fill(qRgb(grey, grey, grey));
        artwork.setDotsPerMeterX(47244);
        const QImage bits = toBilevel(artwork, kRedRef);
        QCOMPARE(bits.format(), QImage::Format_Mono);
        QCOMPARE(bits.dotsPerMeterX(), 47244);
        QCOMPARE(bits.colorTable(), (QList<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0)}));
        for (int x = 0; x < 13; ++x)
            QCOMPARE(bits.pixelIndex(x, 1), ink ? 1 : 0);
    }

    // Writers copy whole rows, so the bits past the last pixel are paper, whatever the heap held.
    void bilevelRowsArePaperPastTheirEnd_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("13 pixels: two bytes of padding") << 13;
        QTest::newRow("the view's 500 pixels") << 500;
    }
    void bilevelRowsArePaperPastTheirEnd()
    {
        QFETCH(int, width);
        QImage artwork(width, 3, QImage::Format_Grayscale8);
        artwork.fill(0);
        {
            // Leaves a freed block of the same size full of ink, for the next image to take.
            QImage dirty(artwork.size(), QImage::Format_Mono);
            std::memset(dirty.bits(), 0xFF, size_t(dirty.sizeInBytes()));
        }
        const QImage bits = toBilevel(artwork, kRedRef);
        for (int y = 0; y < bits.height(); ++y) {
            const uchar *row = bits.constScanLine(y);
            for (int x = width; x < int(bits.bytesPerLine()) * 8; ++x)
                QVERIFY2(!(row[x / 8] & (0x80 >> (x % 8))),
                         qPrintable(QStringLiteral("row %1, bit %2").arg(y).arg(x)));
        }
    }

    // A mirror item flips what was painted before it, never what comes after.
    void mirrorsFlipOnlyWhatCameBefore()
    {
        const std::vector<SceneItem> design =
            itemsOf(circle(40, 60, 300, 320, 4), text(300, 380, QStringLiteral("Знак"), 20, 15));
        std::vector<SceneItem> mirrored = design;
        mirrored.push_back(MirrorItem{true});
        mirrored.push_back(MirrorItem{false});
        const QSize pixels(1000, 1000);
        const QImage plain = paintTrueSizeImage(sceneOf(design), pixels, InkStyle{});
        const QImage flipped = paintTrueSizeImage(sceneOf(mirrored), pixels, InkStyle{});
        int differing = 0;
        const QImage expected = plain.mirrored(true, true);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                differing += std::abs(qGray(expected.pixel(x, y)) - qGray(flipped.pixel(x, y))) > 64;
        QVERIFY2(differing < 50, qPrintable(QString::number(differing)));

        // An emblem placed after the mirror stays where it was put, unflipped.
        mirrored.push_back(EmblemItem{testEmblem(), 10, 10});
        const QImage withEmblem = paintTrueSizeImage(sceneOf(mirrored), pixels, InkStyle{});
        QCOMPARE(rgbAt(withEmblem, 23, 21), kBlue);
        QCOMPARE(rgbAt(withEmblem, 980 - 3, 980 - 1), kWhite);
    }

    // Views whose mirror came before the stamp was laid under them: the base is flipped by the
    // view's mirror items too, as the view's pixels were.
    void mirrorsReachIntoTheBase()
    {
        auto stamp = std::make_shared<Scene>(sceneOf(itemsOf(circle(0, 0, 100, 100, 6))));
        Scene view;
        view.size = stamp->size;
        view.base = stamp;
        view.items = {MirrorItem{true}};
        const QImage image = paintTrueSizeImage(view, QSize(500, 500), InkStyle{});
        QCOMPARE(rgbAt(image, 498, 50), kBlack);
        QCOMPARE(rgbAt(image, 1, 50), kWhite);
    }

    // The emblem keeps its own pixels, each a square block at the scale.
    void emblemKeepsItsPixelsAtScale()
    {
        const QImage emblem = testEmblem();
        const Scene scene = sceneOf(itemsOf(EmblemItem{emblem, 100, 120}));
        const int scale = 5;
        const QImage image = paintTrueSizeImage(scene, QSize(500 * scale, 500 * scale), InkStyle{});
        QCOMPARE(inkBounds(image), QRect((100 + 1) * scale, 120 * scale, 4 * scale, 3 * scale));
        for (int y = 0; y < emblem.height(); ++y)
            for (int x = 0; x < emblem.width(); ++x)
                QCOMPARE(rgbAt(image, (100 + x) * scale + 2, (120 + y) * scale + 2),
                         emblem.pixel(x, y) & 0xFFFFFF);
    }

    // The blur and the layout frame are marks of the screen: true size leaves them out.
    void blurAndFrameAreLeftOut()
    {
        const std::vector<SceneItem> design =
            itemsOf(circle(10, 10, 490, 490, 3), text(100, 200, QStringLiteral("Текст"), 14, 0));
        std::vector<SceneItem> marked = itemsOf(FrameItem{0});
        marked.insert(marked.end(), design.begin(), design.end());
        marked.push_back(BlurItem{20});
        const QImage plain = paintTrueSizeImage(sceneOf(design), QSize(800, 800), InkStyle{});
        const QImage withMarks = paintTrueSizeImage(sceneOf(marked), QSize(800, 800), InkStyle{});
        QCOMPARE(differingPixels(plain, withMarks), 0);
        QCOMPARE(rgbAt(withMarks, 0, 0), kWhite);
    }

    // Any integer in a field composes; at true size too, in bounded time and where it belongs:
    // a circle a billion pixels round crosses the area as a straight band.
    void hugeValuesPaintInBoundedTime()
    {
        constexpr qint64 r = 1000000000;
        const Scene band = sceneOf(itemsOf(circle(250 - r, 250, 250 + r, 250 + 2 * r, 10)));
        for (const int scale : {1, 4, 40}) {
            const QImage image = paintTrueSizeImage(band, QSize(500 * scale, 8 * scale), InkStyle{});
            Q_UNUSED(image);
            const QImage full = paintTrueSizeImage(band, QSize(500, 500) * std::min(scale, 4), InkStyle{});
            const int k = std::min(scale, 4);
            const auto at = [&](int x, int y) { return rgbAt(full, x * k + k / 2, y * k + k / 2); };
            QCOMPARE(at(3, 243), kWhite);
            QCOMPARE(at(3, 247), kBlack);
            QCOMPARE(at(496, 254), kBlack);
            QCOMPARE(at(496, 258), kWhite);
        }
        const QImage covered = paintTrueSizeImage(sceneOf(itemsOf(circle(-10, -10, 510, 510, INT_MAX))),
                                                  QSize(1000, 1000), InkStyle{});
        QCOMPARE(rgbAt(covered, 0, 0), kBlack);
        QCOMPARE(rgbAt(covered, 500, 500), kBlack);

        const Scene wild = sceneOf(itemsOf(
            circle(LLONG_MIN / 4, LLONG_MIN / 4, LLONG_MAX / 4, LLONG_MAX / 4, INT_MAX),
            circle(-3000000000LL, -3000000000LL, 3000000000LL, 3000000000LL, 1),
            circle(INT_MAX - 5, 0, INT_MAX, 400, 3), text(250, 250, QStringLiteral("Огромный"), INT_MAX, 33),
            text(INT_MIN, INT_MAX, QStringLiteral("Далеко"), 12, 0),
            EmblemItem{testEmblem(), INT_MAX, INT_MIN}, EmblemItem{testEmblem(), -3, 497}));
        const QImage image = paintTrueSizeImage(wild, QSize(2000, 2000), InkStyle{});
        QCOMPARE(image.size(), QSize(2000, 2000));
        QCOMPARE(rgbAt(image, 0, 1999), kBlue); // the emblem's corner that lands on the area
    }
};

VELMORA_TEST_MAIN(TestTrueSize)
#include "test_truesize.moc"
