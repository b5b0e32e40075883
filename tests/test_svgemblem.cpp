// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SVG emblems read as vector ink: which shapes leave ink and which knock it out, where the ink
// lies in the picture's units, what is named as not drawn, and what is refused.

#include "render/svgemblem.h"
#include "testsupport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>

#include <cmath>

using namespace velmora;
using namespace velmora::test;

namespace {

// Pastes the body in unescaped, so it must already be markup. Passing `attributes` replaces the
// default size altogether: a row that gives just a viewBox makes a picture with no width or
// height. Both namespaces are declared, so a body can use xlink:href freely.
QByteArray svg(const QByteArray &body, const QByteArray &attributes = "width='100' height='100'")
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' " +
           attributes + ">" + body + "</svg>";
}

// Black over the whole of a 100 x 100 picture, for shapes to be laid over.
const QByteArray kBlackGround = "<rect width='100' height='100'/>";

// The ink filled black on white, without smoothing, at `scale` pixels a unit: a pixel is ink when
// its centre is.
QImage rasterised(const SvgEmblem &emblem, double scale)
{
    // Rounded up, so that a fraction of a unit at the right or bottom edge still gets a pixel.
    QImage image(int(std::ceil(emblem.size.width() * scale)), int(std::ceil(emblem.size.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.fillPath(emblem.ink, Qt::black);
    return image;
}

// An exact colour match is enough, since both makers of these images leave only pure black and
// white: one draws unsmoothed, the other thresholds.
int blackPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += rgbAt(image, x, y) == kBlack;
    return n;
}

// The ink's area in square units, measured at 400 pixels on the picture's longer side.
double inkArea(const SvgEmblem &emblem)
{
    // A 100 x 100 picture gets 4 pixels a unit, so each pixel counts 1/16 of a square unit; a 1 x
    // 1 picture gets 400 pixels a unit. The precision relative to the picture is the same in both.
    const double scale = 400 / std::max(emblem.size.width(), emblem.size.height());
    return blackPixels(rasterised(emblem, scale)) / (scale * scale);
}

// How Qt's own renderer paints the picture, at the same scale, thresholded at half grey.
QImage paintedByQt(const QByteArray &document, const QSizeF &size, double scale)
{
    QImage image(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(kWhite);
    QSvgRenderer renderer(document);
    QPainter painter(&image);
    // The target rectangle is the picture's size times the scale, so a unit covers as many pixels
    // here as in rasterised() and the two images can be compared pixel by pixel.
    renderer.render(&painter, QRectF(QPointF(0, 0), size * scale));
    // Painting ends before the loop rewrites the same image in place.
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? kBlack : kWhite);
    return image;
}

// PNG loses nothing, so the colours and the alpha set by a test reach the reader unchanged.
QByteArray pngDataUri(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return "data:image/png;base64," + bytes.toBase64();
}

// A linear gradient from left to right through the given stops ("offset colour", ...).
QByteArray gradient(const QList<QByteArray> &stops)
{
    // The id is fixed, so a document holds one such gradient and refers to it as url(#g). The
    // coordinates 0 to 1 are fractions of the filled shape's box: a stop at 0.3 on a shape 50 wide
    // lies 15 units in.
    QByteArray defs = "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='0'>";
    for (const QByteArray &stop : stops) {
        // A stop is an offset, one space and a colour; without the space there is no second part
        // to read.
        const QList<QByteArray> parts = stop.split(' ');
        defs += "<stop offset='" + parts[0] + "' stop-color='" + parts[1] + "'/>";
    }
    return defs + "</linearGradient></defs>";
}

// Compares the four edges instead of position and size, so the tolerance holds for each edge by
// itself. A failed QVERIFY2 returns from this helper alone: the calling test is marked as failed
// but carries on with its next statement.
void compareRect(const QRectF &actual, const QRectF &expected, double tolerance)
{
    const auto near = [&](double a, double b) { return std::abs(a - b) <= tolerance; };
    QVERIFY2(near(actual.left(), expected.left()) && near(actual.top(), expected.top()) &&
                 near(actual.right(), expected.right()) && near(actual.bottom(), expected.bottom()),
             qPrintable(QStringLiteral("(%1, %2, %3 x %4) instead of (%5, %6, %7 x %8)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

} // namespace

// QtTest runs each private slot as a test, and a slot named with the suffix _data fills the table
// for the slot of the same name. The tests build a document, usually with svg(), give it to
// readSvgEmblem() and check first the Status, then the ink, size and warnings it left in the
// SvgEmblem.
class TestSvgEmblem : public QObject
{
    Q_OBJECT

private slots:
    // Shapes in drawing order: dark ones add ink, light, faint and white ones knock out the ink
    // below them and nothing drawn later.
    void inkOfShapes_data()
    {
        QTest::addColumn<QByteArray>("document");
        // In per cent of lightness: a shape darker than this is ink. The two #999 rows below show
        // it, 60 % light being paper at 50 and ink at 70.
        QTest::addColumn<int>("threshold");
        QTest::addColumn<double>("area");
        QTest::addColumn<QRectF>("box"); // where the ink lies; null when it is not checked

        QTest::newRow("black rectangle")
            << svg("<rect x='10' y='20' width='30' height='40'/>") << 50 << 1200.0 << QRectF(10, 20, 30, 40);
        // 100 x 100 less the 50 x 50 in the middle is 7500; the outer box does not change.
        QTest::newRow("white over black knocks out")
            << svg(kBlackGround + "<rect x='25' y='25' width='50' height='50' fill='white'/>") << 50 << 7500.0
            << QRectF(0, 0, 100, 100);
        QTest::newRow("white before black knocks out nothing")
            << svg("<rect width='100' height='100' fill='white'/><rect x='25' y='25' width='50' "
                   "height='50'/>")
            << 50 << 2500.0 << QRectF(25, 25, 50, 50);
        // 10000 - 60 x 60 + 20 x 20 = 6800. The last square must survive the knock-out that came
        // before it, which a single subtraction of everything white at the end would not allow.
        QTest::newRow("ink in a hole in the ink")
            << svg(kBlackGround + "<rect x='20' y='20' width='60' height='60' fill='#fff'/>" +
                   "<rect x='40' y='40' width='20' height='20'/>")
            << 50 << 6800.0 << QRectF(0, 0, 100, 100);
        // Both squares run the same way round, so under the winding rule the inner one would be
        // filled and the area 10000. The test asks for winding ink, hence the hole has to be kept
        // by the outline itself and not by the fill rule.
        QTest::newRow("even-odd path has its hole")
            << svg("<path fill-rule='evenodd' d='M0 0H100V100H0Z M25 25H75V75H25Z'/>") << 50 << 7500.0
            << QRectF(0, 0, 100, 100);
        // The stroke lies half on either side of the edge: 70 x 70 outside less 50 x 50 inside
        // gives 2400.
        QTest::newRow("stroke only is a ring") << svg("<rect x='20' y='20' width='60' height='60' "
                                                      "fill='none' stroke='black' stroke-width='10'/>")
                                               << 50 << 2400.0 << QRectF(15, 15, 70, 70);
        QTest::newRow("white stroke cuts the fill below")
            << svg(kBlackGround + "<line x1='0' y1='50' x2='100' y2='50' stroke='white' stroke-width='10'/>")
            << 50 << 9000.0 << QRectF(0, 0, 100, 100);
        // Dashes start at 0, 20, 40, 60 and 80, each 10 x 10, which makes 500. The last ends at
        // 90, so the box is 90 wide though the line runs to 100.
        QTest::newRow("dashes") << svg("<line x1='0' y1='50' x2='100' y2='50' stroke='black' "
                                       "stroke-width='10' stroke-dasharray='10 10'/>")
                                << 50 << 500.0 << QRectF(0, 45, 90, 10);

        // The right half of black ground covered by a shape of the colour.
        const auto overRightHalf = [](const QByteArray &attributes) {
            // The outcome is either 5000, when the shape counts as paper and knocks its half out,
            // or 10000, when it is ink or leaves the ground alone. The box is not checked in these
            // rows.
            return svg(kBlackGround + "<rect x='50' width='50' height='100' " + attributes + "/>");
        };
        // 192 of 255 is about 75 % light, above the threshold of 50; the next row's 64 of 255 is
        // about 25 %, below it.
        QTest::newRow("light grey is paper") << overRightHalf("fill='#c0c0c0'") << 50 << 5000.0 << QRectF();
        QTest::newRow("dark grey is ink") << overRightHalf("fill='#404040'") << 50 << 10000.0 << QRectF();
        QTest::newRow("60 % grey at 50 %") << overRightHalf("fill='#999'") << 50 << 5000.0 << QRectF();
        QTest::newRow("60 % grey at 70 %") << overRightHalf("fill='#999'") << 70 << 10000.0 << QRectF();
        // Dark before its first stop, or after its last.
        QTest::newRow("gradient mostly dark") << svg(gradient({"0.7 black", "1 white"}) + kBlackGround +
                                                     "<rect x='50' width='50' height='100' fill='url(#g)'/>")
                                              << 50 << 10000.0 << QRectF();
        // The colour of the last stop holds from 0.3 to the end, so seven tenths of the shape are
        // fully black. Averaging the two stops without their offsets would put it at half grey.
        QTest::newRow("gradient mostly dark at its end")
            << svg(gradient({"0 white", "0.3 black"}) + kBlackGround +
                   "<rect x='50' width='50' height='100' fill='url(#g)'/>")
            << 50 << 10000.0 << QRectF();
        // The shape is taken as one shade, here light. Thresholded point by point, the gradient
        // would stay dark up to offset 0.15, which is 7.5 units of the 50, and the area would be
        // 5750.
        QTest::newRow("gradient mostly light") << svg(gradient({"0 black", "0.3 white"}) + kBlackGround +
                                                      "<rect x='50' width='50' height='100' fill='url(#g)'/>")
                                               << 50 << 5000.0 << QRectF();
        // Opacity counts as lightness over white paper: black at 0.4 looks 60 % light and is
        // paper, at 0.6 it looks 40 % light and is ink.
        QTest::newRow("opacity 0.4 is paper") << overRightHalf("opacity='0.4'") << 50 << 5000.0 << QRectF();
        QTest::newRow("opacity 0.6 is ink") << overRightHalf("opacity='0.6'") << 50 << 10000.0 << QRectF();
        QTest::newRow("fill-opacity 0.4 is paper")
            << overRightHalf("fill-opacity='0.4'") << 50 << 5000.0 << QRectF();
        QTest::newRow("fill-opacity 0.6 is ink")
            << overRightHalf("fill-opacity='0.6'") << 50 << 10000.0 << QRectF();
        // The opacities multiply: 0.5 x 0.8 = 0.4, which is paper. The shape's own 0.8 alone would
        // have been ink.
        QTest::newRow("group opacity reaches the shapes")
            << svg(kBlackGround + "<g opacity='0.5'><rect x='50' width='50' height='100' opacity='0.8'/></g>")
            << 50 << 5000.0 << QRectF();
        // A faint shape knocks out the ink below, but one with no opacity at all is not painted
        // and must change nothing, even though its colour is white.
        QTest::newRow("invisible shape leaves the ink")
            << overRightHalf("fill='white' fill-opacity='0'") << 50 << 10000.0 << QRectF();

        // The scale applies inside the translation, so the 10 x 5 rectangle becomes 20 x 10 and
        // the offset (10, 20) is not doubled.
        QTest::newRow("group transform")
            << svg("<g transform='translate(10 20) scale(2)'><rect width='10' height='5'/></g>") << 50
            << 200.0 << QRectF(10, 20, 20, 10);
        // The stroke must be outlined before the transform: the length doubles from 30 to 60 while
        // the width across stays 10, giving 600.
        QTest::newRow("transform stretches the stroke")
            << svg("<g transform='scale(2 1)'><line x1='10' y1='50' x2='40' y2='50' stroke='black' "
                   "stroke-width='10'/></g>")
            << 50 << 600.0 << QRectF(20, 45, 60, 10);
        // The physical size plays no part; ink is measured in the 50 x 50 units of the viewBox.
        QTest::newRow("viewBox units") << svg("<rect x='10' y='10' width='20' height='20'/>",
                                              "width='200mm' height='200mm' viewBox='0 0 50 50'")
                                       << 50 << 400.0 << QRectF(10, 10, 20, 20);
        // The viewBox corner becomes (0, 0) in the ink: 110 - 100 = 10 and 210 - 200 = 10.
        QTest::newRow("viewBox away from the origin")
            << svg("<rect x='110' y='210' width='20' height='20'/>",
                   "width='100' height='100' viewBox='100 200 50 50'")
            << 50 << 400.0 << QRectF(10, 10, 20, 20);
        // The whole picture is one unit wide, so a curve broken into straight pieces at a step
        // suited to pixels would come out as a coarse polygon, well off the area of pi / 4.
        QTest::newRow("circle in small units stays round")
            << svg("<circle cx='0.5' cy='0.5' r='0.5'/>", "viewBox='0 0 1 1'") << 50 << M_PI / 4
            << QRectF(0, 0, 1, 1);
        // The part left of 0 and the part below 100 are dropped, leaving 50 x 50 in the lower left
        // corner.
        QTest::newRow("cut to the picture") << svg("<rect x='-50' y='50' width='100' height='1e9'/>") << 50
                                            << 2500.0 << QRectF(0, 50, 50, 50);
        // Leaving out the filter must not take its neighbour in the same <defs> with it, or the
        // <use> would find nothing. It draws the 10 x 10 square moved 20 to the right.
        QTest::newRow("what is left out leaves the links")
            << svg("<defs><filter id='f'/><rect id='r' width='10' height='10'/></defs>"
                   "<use xlink:href='#r' x='20'/>")
            << 50 << 100.0 << QRectF(20, 0, 10, 10);
        // The namespace and the sizes come from entities declared in the DOCTYPE, so these must
        // still resolve after the marker is left out: 100 x 50 is 5000.
        QTest::newRow("what is left out leaves the entities")
            << QByteArray("<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY ns 'http://www.w3.org/2000/svg'>"
                          "<!ENTITY size '100'>]><svg xmlns='&ns;' width='&size;' height='&size;'>"
                          "<marker id='m'/><rect width='&size;' height='50'/></svg>")
            << 50 << 5000.0 << QRectF(0, 0, 100, 50);
        // The first shape covers everything and is cut to 100 x 100 without losing precision, so
        // the white square drawn later still removes exactly its 2500.
        QTest::newRow("huge shapes") << svg("<rect x='-1e30' y='-1e30' width='2e30' height='2e30'/><rect "
                                            "width='50' height='50' fill='white'/>")
                                     << 50 << 7500.0 << QRectF(0, 0, 100, 100);
        // The clip region (0 to 10) and the rectangle (50 to 70) do not touch. The full 400 shows
        // both that the clip's own content adds no ink and that the clipping is not applied.
        QTest::newRow("clipPath content is not drawn")
            << svg("<clipPath id='c'><rect width='10' height='10'/></clipPath>"
                   "<rect x='50' y='50' width='20' height='20' clip-path='url(#c)'/>")
            << 50 << 400.0 << QRectF(50, 50, 20, 20);
    }
    void inkOfShapes()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, threshold);
        QFETCH(double, area);
        QFETCH(QRectF, box);
        SvgEmblem emblem;
        const Status s = readSvgEmblem(document, threshold, &emblem);
        QVERIFY2(s, qPrintable(s.message()));
        // Whatever fill rules the shapes had, the ink comes out under the winding rule, so a user
        // of the path can fill it without asking.
        QCOMPARE(emblem.ink.fillRule(), Qt::WindingFill);
        const double measured = inkArea(emblem);
        // Relative to the expected area, because counting pixel centres is only approximate along
        // curves and slanted edges.
        QVERIFY2(std::abs(measured - area) <= 0.01 * area,
                 qPrintable(QStringLiteral("area %1 instead of %2").arg(measured).arg(area)));
        // The tolerance follows the picture's longer side: 1 unit for a picture of 100, 0.01 for
        // the unit circle.
        if (!box.isNull())
            compareRect(emblem.ink.boundingRect(), box,
                        0.01 * std::max(emblem.size.width(), emblem.size.height()));
    }

    void sizeIsThePicturesUnits_data()
    {
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("width and height") << QByteArray("width='120' height='80'") << QSizeF(120, 80);
        // The viewBox gives 40 x 20; its origin (5, 5) shifts the ink but does not enter the size.
        QTest::newRow("viewBox before width and height")
            << QByteArray("width='10cm' height='5cm' viewBox='5 5 40 20'") << QSizeF(40, 20);
    }
    void sizeIsThePicturesUnits()
    {
        QFETCH(QByteArray, attributes);
        QFETCH(QSizeF, size);
        SvgEmblem emblem;
        // The rectangle is larger than either picture, so the ink is cut to the picture and its
        // box shows the size a second time.
        QVERIFY(
            readSvgEmblem(svg("<rect x='0' y='0' width='1000' height='1000'/>", attributes), 50, &emblem));
        QCOMPARE(emblem.size, size);
        compareRect(emblem.ink.boundingRect(), QRectF(QPointF(), size), 1e-6);
    }

    // Text keeps its letters' outlines, in the same place as Qt paints them.
    void textIsKeptAsOutlines()
    {
        // The y of a text is its baseline, and capitals without descenders stand on it, so the ink
        // should end near 60 and rise by about the height of a capital. The bounds below leave
        // room for the font's side bearings.
        const QByteArray document = svg("<text x='10' y='60' font-family='Liberation Sans' font-size='40'>"
                                        "HELLO</text>",
                                        "width='200' height='100'");
        SvgEmblem emblem;
        const Status s = readSvgEmblem(document, 50, &emblem);
        QVERIFY2(s, qPrintable(s.message()));
        const QRectF box = emblem.ink.boundingRect();
        QVERIFY2(box.left() > 8 && box.left() < 16 && box.bottom() > 58 && box.bottom() < 62 &&
                     box.top() > 25 && box.top() < 35 && box.right() > 120 && box.right() < 160,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(box.left())
                                .arg(box.top())
                                .arg(box.right())
                                .arg(box.bottom())));
        // Letters, not their boxes: the counter of the O stays paper.
        const double area = inkArea(emblem);
        // Solid boxes in place of letters would fill far more than 70 % of the bounding box, and
        // hairlines far less than 20 %.
        QVERIFY2(area > 0.2 * box.width() * box.height() && area < 0.7 * box.width() * box.height(),
                 qPrintable(QString::number(area)));
        const QImage ours = rasterised(emblem, 4);
        const QImage qts = paintedByQt(document, emblem.size, 4);
        // Qt smooths its edges before the threshold and rasterised() does not, so pixels along the
        // outlines may differ; a shifted or missing letter would exceed 5 %.
        QVERIFY2(differingPixels(ours, qts) < 0.05 * blackPixels(qts),
                 qPrintable(QString::number(differingPixels(ours, qts))));
    }

    // An embedded picture is thresholded; its ink pixels are placed where the <image> puts them,
    // and its paper pixels knock out nothing.
    void embeddedPictureBecomesInkPixels()
    {
        // A format with alpha is needed for the mostly transparent pixel below.
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(3, 2, qRgb(40, 40, 40));
        picture.setPixel(0, 3, qRgb(0, 0, 0));
        picture.setPixel(1, 1, qRgba(0, 0, 0, 100)); // mostly transparent: paper
        picture.setPixel(2, 0, qRgb(200, 200, 200)); // light: paper
        // Each of the 4 x 4 pixels covers 10 x 20 units. The square at (30, 40) lies within pixel
        // (1, 1), which spans 30 to 40 across and 30 to 50 down, so it shows whether a paper pixel
        // spares the ink below it.
        const QByteArray document = svg("<rect x='30' y='40' width='10' height='10'/>"
                                        "<image x='20' y='10' width='40' height='80' xlink:href='" +
                                        pngDataUri(picture) + "'/>");
        SvgEmblem emblem;
        const Status s = readSvgEmblem(document, 50, &emblem);
        QVERIFY2(s, qPrintable(s.message()));
        // Three pixels of 10 x 20 units, and the square below the picture's paper.
        QCOMPARE(inkArea(emblem), 700.0);
        // The three ink pixels touch all four sides of the <image>: (0, 0) the left and top, (3,
        // 2) the right at 60, (0, 3) the bottom at 90.
        compareRect(emblem.ink.boundingRect(), QRectF(20, 10, 40, 80), 1e-6);
        const QImage ink = rasterised(emblem, 1);
        QCOMPARE(rgbAt(ink, 25, 15), kBlack); // pixel (0, 0)
        QCOMPARE(rgbAt(ink, 55, 55), kBlack); // pixel (3, 2)
        QCOMPARE(rgbAt(ink, 25, 85), kBlack); // pixel (0, 3)
        QCOMPARE(rgbAt(ink, 35, 45), kBlack); // the square under pixel (1, 1)
        QCOMPARE(rgbAt(ink, 45, 15), kWhite); // pixel (2, 0)
        QVERIFY(emblem.warnings.isEmpty());
    }

    // A logo of a few hundred overlapping shapes gives the ink Qt's own painting shows, in
    // reasonable time.
    void manyShapesAsQtPaintsThem()
    {
        // A fixed seed gives the same shapes on every run. Adding, removing or reordering a call
        // to `random` changes all the shapes after it.
        QRandomGenerator random(20260);
        QByteArray body;
        for (int i = 0; i < 400; ++i) {
            // About one shape in three is white, so ink is added and knocked out in turn many
            // times over.
            const QByteArray colour = random.bounded(3) == 0 ? "white" : "black";
            const int x = random.bounded(200);
            const int y = random.bounded(200);
            const int r = 3 + random.bounded(25);
            switch (random.bounded(3)) {
            case 0:
                body += QStringLiteral("<circle cx='%1' cy='%2' r='%3' fill='%4'/>")
                            .arg(x)
                            .arg(y)
                            .arg(r)
                            .arg(QString::fromLatin1(colour))
                            .toUtf8();
                break;
            case 1:
                // %1 and %2 occur twice and arg() replaces both, so the rectangle turns about its
                // own corner.
                body += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' fill='%5' "
                                       "transform='rotate(%6 %1 %2)'/>")
                            .arg(x)
                            .arg(y)
                            .arg(2 * r)
                            .arg(r)
                            .arg(QString::fromLatin1(colour))
                            .arg(random.bounded(90))
                            .toUtf8();
                break;
            default:
                // Stroke only, so these add or cut rings, which leave holes in the ink for later
                // shapes to cross.
                body += QStringLiteral("<ellipse cx='%1' cy='%2' rx='%3' ry='%4' fill='none' stroke='%5' "
                                       "stroke-width='%6'/>")
                            .arg(x)
                            .arg(y)
                            .arg(r)
                            .arg(r / 2 + 1)
                            .arg(QString::fromLatin1(colour))
                            .arg(1 + random.bounded(6))
                            .toUtf8();
                break;
            }
        }
        const QByteArray document = svg(body, "width='200' height='200'");
        SvgEmblem emblem;
        QElapsedTimer timer;
        // Times the reading alone; building the document and rasterising are outside it.
        timer.start();
        const Status s = readSvgEmblem(document, 50, &emblem);
        const qint64 ms = timer.elapsed();
        QVERIFY2(s, qPrintable(s.message()));
        qInfo("400 shapes took %lld ms", ms);
        // Minutes would mean a boolean operation for each pair of shapes; sanitizers slow it down.
        QVERIFY2(ms < 30000, qPrintable(QString::number(ms)));
        const QImage ours = rasterised(emblem, 2);
        const QImage qts = paintedByQt(document, emblem.size, 2);
        QVERIFY2(
            differingPixels(ours, qts) < 0.02 * blackPixels(qts),
            qPrintable(QStringLiteral("%1 of %2").arg(differingPixels(ours, qts)).arg(blackPixels(qts))));
    }

    // What is not drawn is named once, in a sentence of its own.
    void namesWhatIsNotDrawn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected"); // a part of each warning, in order

        // The black square every picture here draws, with attributes of its own.
        const auto square = [](const QByteArray &attributes = {}) {
            // 50 x 50 in the top left corner, the 2500 that the test expects in every row.
            return "<rect width='50' height='50' " + attributes + "/>";
        };
        const QByteArray ink = square();
        QTest::newRow("clean") << ink << QStringList();
        // The element and the property that refers to it are named separately. The
        // <feGaussianBlur> inside gets no warning of its own, as its parent is already named.
        QTest::newRow("filter") << "<defs><filter id='f'><feGaussianBlur stdDeviation='2'/></filter></defs>" +
                                       square("filter='url(#f)'")
                                << QStringList{"element <filter> is not drawn: it lies outside SVG Tiny 1.2",
                                               "property filter is not applied"};
        QTest::newRow("mask")
            << "<defs><mask id='m'><rect width='9' height='9' fill='white'/></mask></defs>" +
                   square("mask='url(#m)'")
            << QStringList{"element <mask>", "property mask"};
        QTest::newRow("clip-path")
            << "<defs><clipPath id='c'><rect width='9' height='9'/></clipPath></defs>" +
                   square("clip-path='url(#c)'")
            << QStringList{"element <clipPath>", "property clip-path"};
        QTest::newRow("clip-path in a style")
            << square("style='fill:black; clip-path: url(#c)'") << QStringList{"property clip-path"};
        QTest::newRow("clip-path none") << square("clip-path='none'") << QStringList();
        // The property is found in the sheet's rules too, not just in attributes and style
        // attributes.
        QTest::newRow("clip-path in a style sheet")
            << "<style>rect.c { fill: black; clip-path: url(#c) }</style>" + ink << QStringList{"clip-path"};
        QTest::newRow("each element once")
            << "<defs><filter id='a'/><filter id='b'/><pattern id='p'/></defs>" + ink
            << QStringList{"<filter>", "<pattern>"};
        // One warning covers the symbol; the <use> that points to it adds none.
        QTest::newRow("symbol")
            << "<symbol id='s'><rect width='9' height='9'/></symbol><use xlink:href='#s'/>" + ink
            << QStringList{"<symbol>"};
        QTest::newRow("foreignObject") << "<foreignObject width='9' height='9'><rect/></foreignObject>" + ink
                                       << QStringList{"<foreignObject> is not drawn"};
        // The <switch> falls back to the square because the extension is not supported, so nothing
        // the author meant to show is missing and no warning is due.
        QTest::newRow("foreignObject with a fallback")
            << "<switch><foreignObject requiredExtensions='urn:x' width='9' height='9'/>" + ink + "</switch>"
            << QStringList();
        // Just pictures embedded as data are drawn; one that points to a file is named instead.
        QTest::newRow("linked image")
            << "<image width='9' height='9' xlink:href='/etc/logo.png'/>" + ink << QStringList{"links to"};
        QTest::newRow("editor's own elements")
            << "<sodipodi:namedview xmlns:sodipodi='http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd'/>" +
                   ink
            << QStringList();
        // A dash and a gap of 0.0001 each make 500000 dashes along 100 units, so the line is left
        // out whole.
        QTest::newRow("dashes too fine to draw")
            << ink + "<line x2='100' stroke='black' stroke-width='0.0001' stroke-dasharray='0.0001'/>"
            << QStringList{"too many dashes"};
        // Unlike the huge rectangles in inkOfShapes_data(), this shape is dropped and not cut. Cut
        // to the picture, the triangle would add 3200 to the ink right of x = 60.
        QTest::newRow("reaching far past the picture")
            << ink + "<path d='M60 0 L1e30 1e30 L60 1e30Z'/>" << QStringList{"too far beyond it"};
        // Eleven groups each a 10^30 times larger: past what a double holds.
        QTest::newRow("placed beyond any number")
            << ink + QByteArray("<g transform='scale(1e30)'>").repeated(11) + "<rect width='9' height='9'/>" +
                   QByteArray("</g>").repeated(11)
            << QStringList{"not numbers"};
    }

    void namesWhatIsNotDrawn()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        SvgEmblem emblem;
        const Status s = readSvgEmblem(svg(body), 50, &emblem);
        QVERIFY2(s, qPrintable(s.message()));
        // The counts are compared first, because the loop then reads warnings by the index of the
        // expected ones.
        QVERIFY2(emblem.warnings.size() == expected.size(), qPrintable(emblem.warnings.join(u'\n')));
        for (qsizetype i = 0; i < expected.size(); ++i)
            QVERIFY2(emblem.warnings[i].contains(expected[i]), qPrintable(emblem.warnings[i]));
        // What is left out draws nothing: the ink is the black square alone.
        QCOMPARE(inkArea(emblem), 2500.0);
    }

    // The warnings say what Qt's renderer would print on stderr while it loads; its own lines are
    // kept back then, and only then.
    void keepsQtsOwnWarningsBack()
    {
        // Static, because the handler must be a plain function and its lambda cannot capture. It
        // outlives the test, hence the clear().
        static QStringList printed;
        printed.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
                if (qstrcmp(context.category, "qt.svg") == 0)
                    printed << text;
            });
        SvgEmblem emblem;
        const Status s =
            readSvgEmblem(svg("<rect width='10' height='10'/><use xlink:href='#nowhere'/>"), 50, &emblem);
        // Put back before the checks, since a failing one returns at once and would leave the
        // handler installed for the tests that follow.
        qInstallMessageHandler(previous);
        QVERIFY2(s, qPrintable(s.message()));
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join(u'\n')));
        // A category object made now takes the filter rules in force, so a reader that left qt.svg
        // switched off would be caught here.
        QVERIFY(QLoggingCategory("qt.svg").isWarningEnabled());
    }

    void refusesWhatIsNotAnEmblem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        const QByteArray ink = "<rect width='10' height='10'/>";
        QTest::newRow("not XML") << QByteArray("GIF89a, not a picture") << "damaged";
        QTest::newRow("empty") << QByteArray() << "damaged";
        // 60 bytes end inside the opening <svg> tag.
        QTest::newRow("truncated") << svg(ink).left(60) << "damaged";
        QTest::newRow("not SVG") << QByteArray("<html><body/></html>") << "not an SVG picture";
        // The length is given because the bytes contain zeros, at which the constructor would
        // otherwise stop.
        QTest::newRow("compressed") << QByteArray("\x1f\x8b\x08\x00\x00\x00", 6) << "compressed";
        QTest::newRow("zero size") << svg(ink, "width='0' height='0'") << "no size";
        QTest::newRow("negative viewBox") << svg(ink, "viewBox='0 0 -10 10'") << "no size";
        QTest::newRow("viewBox not a number") << svg(ink, "viewBox='0 0 NaN NaN'") << "not four numbers";
        QTest::newRow("huge width") << svg(ink, "width='1e30' height='10'") << "outside";
        QTest::newRow("huge viewBox") << svg(ink, "viewBox='0 0 1e30 1e30'") << "outside";
        QTest::newRow("no ink") << svg("<rect width='10' height='10' fill='#eee'/>") << "no ink";
        QTest::newRow("nothing drawn") << svg("") << "no ink";
        QTest::newRow("deeply nested")
            << svg(QByteArray("<g>").repeated(300) + ink + QByteArray("</g>").repeated(300))
            << "more than 256 deep";
        // The loop passes through two groups, a to b and back to a, so checking whether a group
        // uses itself directly would miss it.
        QTest::newRow("use in a loop")
            << svg("<defs><g id='a'><use xlink:href='#b'/></g><g id='b'><use xlink:href='#a'/></g></defs>"
                   "<use xlink:href='#a'/>")
            << "draws itself";
        // Ten times ten times ... ten squares: ten billion shapes from a few hundred bytes.
        QByteArray uses = "<defs><g id='g0'>" + ink.repeated(10) + "</g>";
        // Each level uses the one below ten times: g0 has 10 squares, g1 100, and g4 already
        // 100000. The refusal has to come without expanding the rest, or the time limit in the
        // test would be missed.
        for (int level = 1; level <= 9; ++level) {
            uses += QStringLiteral("<g id='g%1'>").arg(level).toUtf8();
            for (int i = 0; i < 10; ++i)
                uses += QStringLiteral("<use xlink:href='#g%1'/>").arg(level - 1).toUtf8();
            uses += "</g>";
        }
        // Content of <defs> is not drawn by itself; this one <use> sets off the whole expansion.
        uses += "</defs><use xlink:href='#g9'/>";
        QTest::newRow("billions through use") << svg(uses) << "more than 100000 shapes";
        // Each edge of a star of 500 points crosses nearly every other: a minute for Qt's clipper.
        QByteArray star = "M50 50";
        // Each step turns by 0.4999 of a circle, just short of half, so each edge is nearly a
        // diameter and passes close to the centre.
        for (int i = 0; i < 500; ++i)
            star += QStringLiteral(" L%1 %2")
                        .arg(50 + 50 * std::cos(i * 2 * M_PI * 0.4999))
                        .arg(50 + 50 * std::sin(i * 2 * M_PI * 0.4999))
                        .toUtf8();
        QTest::newRow("edges crossing beyond count") << svg("<path d='" + star + "Z'/>") << "too complex";
    }
    void refusesWhatIsNotAnEmblem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        SvgEmblem emblem;
        // A recognisable value, to show below that a refusal leaves the caller's emblem as it was.
        emblem.size = QSizeF(7, 7);
        QElapsedTimer timer;
        timer.start();
        const Status s = readSvgEmblem(bytes, 50, &emblem);
        QVERIFY(!s);
        // Each message says that it concerns an SVG and gives the particular reason, so a document
        // refused for another reason than the row's fails.
        QVERIFY2(s.message().contains(u"SVG") && s.message().contains(message), qPrintable(s.message()));
        QCOMPARE(emblem.size, QSizeF(7, 7)); // untouched
        // Refusing must also be quick: the nested uses and the star would otherwise run for
        // minutes or longer.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included below it; without that the test would not link.
VELMORA_TEST_MAIN(TestSvgEmblem)
#include "test_svgemblem.moc"
