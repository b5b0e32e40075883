// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "render/effects.h"
#include "testsupport.h"

#include <QRandomGenerator>

#include <cfenv>
#include <cmath>

using namespace velmora;
using velmora::test::differingPixels;

namespace {

// An image from rows of grey values, "0 255 0/1 2 3".
QImage greyImage(const QString &rows)
{
    // The first row sets the width, so every later row needs at least as many values, or
    // values.at() runs past its end. Text that is not a number becomes 0.
    const QStringList lines = rows.split(u'/');
    const int h = int(lines.size());
    const int w = int(lines.first().split(u' ').size());
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QStringList values = lines.at(y).split(u' ');
        for (int x = 0; x < w; ++x) {
            const int v = values.at(x).toInt();
            image.setPixel(x, y, qRgb(v, v, v));
        }
    }
    return image;
}

// With colours above 0 each pixel comes from the first entries of the palette, so the value may be
// at most 6; with 0 it is a random opaque colour. A small palette gives many equal neighbours,
// which the blur skips.
QImage randomImage(int w, int h, quint32 seed, int colours)
{
    QRandomGenerator random(seed);
    static const QRgb palette[] = {0xFFFFFFFF, 0xFF000000, 0xFF1030C0, 0xFFC02010, 0xFF7F8081, 0xFF00FF00};
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           colours > 0 ? palette[random.bounded(colours)] : (random.generate() | 0xFF000000));
    return image;
}

// The pass written out plainly with 64-bit-mantissa floating point, as the blur is described,
// to hold the integer version to.
void referenceBlur(QImage &image, int s)
{
    const int w = image.width();
    const int h = image.height();
    // nearbyintl() below follows the current rounding mode. Ties must go to even, and the old mode
    // is put back at the end so that later tests are not affected.
    const int oldRounding = std::fegetround();
    std::fesetround(FE_TONEAREST);
    for (int y = 0; y < h; ++y) {
        // Column 0 is never a centre and changes only as a neighbour, so an image of width 1 stays
        // as it is. The pass works in place: later centres read pixels that earlier ones changed.
        for (int x = 1; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            // The order counts where two entries are the same pixel, as with two columns or two
            // rows: the second blend starts from the result of the first. With one row, up and
            // down are the centre itself and are skipped as equal.
            const QPoint neighbours[] = {{x - 1, y},
                                         {x == w - 1 ? 0 : x + 1, y},
                                         {x, y == 0 ? h - 1 : y - 1},
                                         {x, y == h - 1 ? 0 : y + 1}};
            for (const QPoint &p : neighbours) {
                const QRgb n = image.pixel(p);
                if ((n & 0xFFFFFF) == (c & 0xFFFFFF))
                    continue;
                auto blend = [s](int cc, int nn) {
                    // The product is at most 12750 in size and fits an int. s is widened before 50
                    // is added, because the sum can overflow an int.
                    const long double v = cc + (long double)((nn - cc) * 50) / ((long double)s + 50);
                    // Only the low byte is kept, of a negative value too, so results outside 0 to
                    // 255 wrap and are not clamped.
                    return int(qint64(std::nearbyintl(v)) & 0xFF);
                };
                image.setPixel(
                    p, qRgb(blend(qRed(c), qRed(n)), blend(qGreen(c), qGreen(n)), blend(qBlue(c), qBlue(n))));
            }
        }
    }
    std::fesetround(oldRounding);
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data has added. The
// free functions are checked on small images and against referenceBlur(); the document slots then
// check when SealDocument applies them.
class TestEffects : public QObject
{
    Q_OBJECT

private slots:
    void blendArithmetic_data()
    {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("neighbour");
        QTest::addColumn<int>("stored");
        // 0 + 255 * 50 / 70 = 182.14, so the neighbour keeps five sevenths of its distance.
        QTest::newRow("20: two sevenths toward the centre") << 20 << 0 << 255 << 182;
        // At 50 the distance is halved, so an odd difference lands exactly on a half. Rounding
        // halves up would give 11 here and 1 in the 0.5 row.
        QTest::newRow("50: 10.5 rounds to the even 10") << 50 << 10 << 11 << 10;
        QTest::newRow("50: 11.5 rounds to the even 12") << 50 << 10 << 13 << 12;
        QTest::newRow("50: 0.5 rounds to the even 0") << 50 << 1 << 0 << 0;
        QTest::newRow("0: unchanged") << 0 << 37 << 201 << 201;
        // 12750 / 25501 is just below 0.5 and rounds to 0. At 25450 it is exactly 0.5, which also
        // goes to the even 0; with centre 255 and neighbour 0 that tie, 254.5, would go to 254 and
        // miss the centre.
        QTest::newRow("25451: takes the centre") << 25451 << 0 << 255 << 0;
        QTest::newRow("25450: one step short") << 25450 << 0 << 255 << 0;
        // The divisor 25 doubles the distance: 100 + 200 = 300 is stored as 44, and in the next
        // row 100 - 200 = -100 as 156.
        QTest::newRow("-25: away and wrapped") << -25 << 100 << 200 << 44;
        QTest::newRow("-25: below zero wraps") << -25 << 100 << 0 << 156;
        // The divisor is 1 here and -1 in the next row, the nearest values to the division by zero
        // at -50.
        QTest::newRow("-49: largest factor") << -49 << 0 << 255 << (12750 & 0xFF);
        QTest::newRow("-51: past the centre") << -51 << 0 << 255 << ((-12750) & 0xFF);
        QTest::newRow("-100: mirror image") << -100 << 100 << 130 << 70;
        // Strength + 50 does not fit an int here, so the sum has to be formed in a wider type.
        QTest::newRow("largest strength") << 2147483647 << 3 << 255 << 3;
        QTest::newRow("smallest strength") << int(-2147483648LL) << 3 << 255 << 3;
    }
    void blendArithmetic()
    {
        QFETCH(int, strength);
        QFETCH(int, centre);
        QFETCH(int, neighbour);
        QFETCH(int, stored);
        QCOMPARE(int(blendChannel(centre, neighbour, strength)), stored);
    }

    void blurPass_data()
    {
        QTest::addColumn<int>("strength");
        QTest::addColumn<QImage>("input");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<QString>("error");
        const QImage mixed = randomImage(5, 4, 7, 0);
        QTest::newRow("0 changes nothing") << 0 << mixed << mixed << QString();
        // The centre at x = 1 pulls both ends to 73. The centre at x = 2, by then 73, pulls the
        // middle to 73 + 182 * 50 / 70 = 203; its right neighbour, column 0, is equal and skipped.
        QTest::newRow("20: row 0 255 0") << 20 << greyImage("0 255 0") << greyImage("73 203 73") << QString();
        QTest::newRow("20: black middle of white 3x3")
            << 20 << greyImage("255 255 255/255 0 255/255 255 255")
            << greyImage("255 203 237/203 137 210/237 210 229") << QString();
        // Column 0 first becomes 11.5, rounded to 12, and then 11 when the last column reaches it
        // across the edge. Rounding 11.5 down would end at 10.
        QTest::newRow("50: halfway, ties to even")
            << 50 << greyImage("13 10 10") << greyImage("11 10 10") << QString();
        // Each blend copies the centre, so the first one, (1, 0), spreads over the whole image.
        // The expected image is only allocated here; blurPass() fills it.
        QTest::newRow("25451: flat in the colour of (1, 0)")
            << 25451 << mixed << QImage(5, 4, QImage::Format_RGB32) << QString();
        // Column 0 is blended twice: 300 wraps to 44, then 100 - 56 * 2 = -12 wraps to 244.
        QTest::newRow("-25: pushed away, wrapped")
            << -25 << greyImage("200 100 100") << greyImage("244 100 100") << QString();
        // The divisor is 0. A red difference other than 0 gives this message, while 0 / 0, as in
        // the next row, gives the other one. Both leave the image as it was.
        QTest::newRow("-50: red differs") << -50 << greyImage("9 9 9/9 9 8") << greyImage("9 9 9/9 9 8")
                                          << QStringLiteral("Floating point division by zero");
        QImage greenOnly = greyImage("9 9 9/9 9 9");
        greenOnly.setPixel(2, 1, qRgb(9, 1, 9));
        QTest::newRow("-50: red equal")
            << -50 << greenOnly << greenOnly << QStringLiteral("Invalid floating point operation");
        // Equal pixels are skipped before the division, so -50 alone is not an error.
        QTest::newRow("-50: one colour, no fault")
            << -50 << greyImage("4 4/4 4") << greyImage("4 4/4 4") << QString();
        QTest::newRow("width 1 unchanged") << 20 << greyImage("0/255/0") << greyImage("0/255/0") << QString();
        QTest::newRow("width 2: column 0 blended twice")
            << 20 << greyImage("255 0") << greyImage("130 0") << QString();
        // The centre (1, 0) halves the pixel below it twice, 255 to 128 to 64. That 64 is then the
        // centre and lifts (0, 1) and (1, 0) to 32 and on to 48.
        QTest::newRow("height 2: up and down are one row")
            << 50 << greyImage("0 0/0 255") << greyImage("0 48/48 64") << QString();
        QTest::newRow("1 x 1") << 20 << greyImage("5") << greyImage("5") << QString();
    }
    void blurPass()
    {
        QFETCH(int, strength);
        QFETCH(QImage, input);
        QFETCH(QImage, expected);
        QFETCH(QString, error);
        if (strength == 25451)
            expected.fill(input.pixel(1, 0));
        QImage image = input;
        const Status status = BlurImage(image, strength);
        QCOMPARE(status.isOk(), error.isEmpty());
        QCOMPARE(status.message(), error);
        QCOMPARE(differingPixels(image, expected), 0);
    }

    void blurMatchesPlainArithmetic_data()
    {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("colours");
        // -50 is left out because referenceBlur() has no fault handling and would turn an infinity
        // or NaN into an integer. 50 and -150 produce exact halves, -49 and -51 the largest
        // factors.
        for (int s : {20, 1, 7, 50, 51, 149, -1, -25, -49, -51, -77, -150, 25450, 1000000, -1000000})
            for (int colours : {3, 0})
                QTest::addRow("s=%d colours=%d", s, colours) << s << colours;
    }
    void blurMatchesPlainArithmetic()
    {
        QFETCH(int, strength);
        QFETCH(int, colours);
        QImage image = randomImage(9, 7, quint32(strength * 31 + colours), colours);
        QImage expected = image;
        referenceBlur(expected, strength);
        QVERIFY(BlurImage(image, strength));
        QCOMPARE(differingPixels(image, expected), 0);
    }

    void mirror_data()
    {
        QTest::addColumn<bool>("leftRight");
        QTest::addColumn<QImage>("input");
        QTest::addColumn<QImage>("expected");
        QTest::newRow("odd width keeps its middle column")
            << true << greyImage("1 2 3/4 5 6") << greyImage("3 2 1/6 5 4");
        QTest::newRow("even width") << true << greyImage("1 2 3 4") << greyImage("4 3 2 1");
        QTest::newRow("width 1") << true << greyImage("1/2") << greyImage("1/2");
        QTest::newRow("vertical, odd height")
            << false << greyImage("1 2/3 4/5 6") << greyImage("5 6/3 4/1 2");
        QTest::newRow("vertical, even height") << false << greyImage("1/2/3/4") << greyImage("4/3/2/1");
    }
    void mirror()
    {
        QFETCH(bool, leftRight);
        QFETCH(QImage, input);
        QFETCH(QImage, expected);
        QImage image = input;
        MirrorBitmap(image, leftRight);
        QCOMPARE(differingPixels(image, expected), 0);
        MirrorBitmap(image, leftRight);
        QCOMPARE(differingPixels(image, input), 0);
    }

    void mirrorTwiceGivesTheImageBack()
    {
        const QImage original = randomImage(501, 37, 3, 0);
        for (bool leftRight : {true, false}) {
            QImage image = original;
            MirrorBitmap(image, leftRight);
            // A mirror that did nothing would also give the original back, so the first flip must
            // be seen to change something.
            QVERIFY(differingPixels(image, original) > 0);
            MirrorBitmap(image, leftRight);
            QCOMPARE(image, original);
        }
    }

    void otherFormatsAreConverted()
    {
        QImage image = greyImage("1 2 3").convertToFormat(QImage::Format_RGB888);
        MirrorBitmap(image, true);
        // The caller's image is left in the new format and not converted back.
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(differingPixels(image, greyImage("3 2 1")), 0);
        QImage blurred = greyImage("0 255 0").convertToFormat(QImage::Format_RGB888);
        QVERIFY(BlurImage(blurred, 20));
        QCOMPARE(differingPixels(blurred, greyImage("73 203 73")), 0);
    }

    // The document's boxes and button act on the view only.
    void documentMirrorBoxes()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.compose()); // the tables are filled now: every later seal looks the same
        const QImage seal = doc.viewImage();
        QImage flipped = seal;
        MirrorBitmap(flipped, true);

        doc.setChecked(Switch::CheckBox12, true);
        QCOMPARE(doc.viewImage(), flipped);
        doc.setChecked(Switch::CheckBox12, false); // unticking flips again
        QCOMPARE(doc.viewImage(), seal);
        doc.setChecked(Switch::CheckBox12, false); // no toggle, no flip
        QCOMPARE(doc.viewImage(), seal);

        QImage upsideDown = seal;
        MirrorBitmap(upsideDown, false);
        doc.setChecked(Switch::CheckBox13, true);
        QCOMPARE(doc.viewImage(), upsideDown);
        QCOMPARE(doc.stampBitmap(), seal);

        // A new composition shows the seal mirrored as the boxes say; they keep their state.
        QVERIFY(doc.compose());
        QCOMPARE(doc.viewImage(), upsideDown);
        QVERIFY(doc.isChecked(Switch::CheckBox13));
    }

    void documentBlur()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        QImage expected = doc.viewImage();
        // The document's strength has not been set, so this also fixes its starting value at 20.
        QVERIFY(BlurImage(expected, 20));
        QVERIFY(doc.blur());
        QCOMPARE(doc.viewImage(), expected);
        QVERIFY(doc.viewImage() != doc.stampBitmap());

        // SpinEdit35 is the blur strength. The pass fails at -50, and the view must still hold the
        // earlier blur.
        doc.setValue(IntField::SpinEdit35, -50);
        const Status fault = doc.blur();
        QVERIFY(!fault);
        QCOMPARE(doc.viewImage(), expected);

        // Composing builds the view afresh from the seal, so the blur is gone.
        QVERIFY(doc.compose());
        QCOMPARE(doc.viewImage(), doc.stampBitmap());
    }

    void effectsOnAViewThatNeverHeldAnImage_data()
    {
        QTest::addColumn<bool>("blur");
        QTest::newRow("mirror") << false;
        QTest::newRow("blur") << true;
    }
    void effectsOnAViewThatNeverHeldAnImage()
    {
        QFETCH(bool, blur);
        SealDocument doc;
        if (blur)
            QCOMPARE(doc.blur().message(), QStringLiteral("Scan line index out of range"));
        else
            doc.setChecked(Switch::CheckBox12, true);
        // The effect leaves an empty image behind: viewHasImage() is true while viewImage() is
        // null. Keep the two states apart, because loadEmblem() makes a view white only if it had
        // no image at all.
        QVERIFY(doc.viewHasImage());
        QVERIFY(doc.viewImage().isNull());
        // The empty image stays empty when an emblem is placed on it.
        QVERIFY(doc.loadEmblem(std::nullopt));
        QVERIFY(doc.viewImage().isNull());
        QCOMPARE(doc.blur().message(), QStringLiteral("Scan line index out of range"));
    }
};

VELMORA_TEST_MAIN(TestEffects)
#include "test_effects.moc"
