// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbers.h"
#include "render/canvas.h"
#include "render/ringlayout.h"
#include "testsupport.h"

#include <limits>

using namespace velmora;

namespace {

// Checks the ring layout in three stages: the circle and the integer point at an angle, the
// whole-degree step between letters, and the table built from both. The first two stages are
// tested on plain numbers; the table tests go through a Seal, which lays text out on a white image
// and can measure a letter separately. The table is flat, five strings to a letter: the letter, x,
// y, "0" and "**----**", so letter i starts at index 5 * i. Laying out also draws a frame on the
// image, which some tests look for.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Differs in face and size from the font a Seal starts with, so a layout that measured in the
// canvas's own font, or forgot to put that font back, would show.
const FontSpec kRingFont{QStringLiteral("Tahoma"), 8, 0};

// A white seal and its canvas with the composition's starting state.
struct Seal {
    // Must stay declared before the canvas: members are built in declaration order, and the canvas
    // is built on this image.
    QImage image{kStampSize, kStampSize, QImage::Format_RGB32};
    Canvas canvas{image};
    Seal()
    {
        // A new QImage has undefined pixels, so the fill is needed before a test looks for the
        // frame or compares pixels.
        image.fill(Qt::white);
        canvas.setFontFace(QStringLiteral("Courier New"));
        canvas.setFontSize(13);
    }
    // Takes the distance, then the start and end angles in degrees, and always lays out in
    // kRingFont whatever font the canvas holds. The frame stays on the image afterwards.
    LetterTable layout(const QString &text, int d, int a0, int a1)
    {
        return LayoutRing(canvas, RingLayoutInput{text, d, a0, a1}, kRingFont);
    }
    // Measures in the ring font on a canvas of its own, so expected values can be worked out
    // without touching the state of the seal's canvas. One pixel is enough because nothing is
    // drawn.
    QSize extent(const QString &letter)
    {
        QImage scratch(1, 1, QImage::Format_RGB32);
        Canvas c(scratch);
        c.setFontFace(kRingFont.face);
        c.setFontSize(kRingFont.pointSize);
        return c.textExtent(letter);
    }
};

// Walks the four outermost pixel lines together and fails at the first pixel that is not 0. The
// inside is not looked at, so letters or other marks there would go unnoticed.
bool hasFrame(const QImage &image)
{
    for (int i = 0; i < kStampSize; ++i) {
        for (const QPoint p :
             {QPoint(i, 0), QPoint(i, kStampSize - 1), QPoint(0, i), QPoint(kStampSize - 1, i)}) {
            if (test::rgbAt(image, p.x(), p.y()) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which runs once per row.
// Tests that lay out text build a new Seal, so no canvas state passes from one to the next.
class TestRingLayout : public QObject
{
    Q_OBJECT

private slots:
    // Points before the half-size shift. The cardinal points are decided by the extended
    // precision: pi rounded up leaves cos 270 and sin 360 a hair above zero.
    void pointOnCircle_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QPoint>("point");
        // With this distance the centre is 250 and the half size 234. A point is the centre minus
        // the half size times cosine for x and sine for y, cut to whole pixels: at 18 degrees x is
        // 250 - 222.5, giving 27, and y is 250 - 72.3, giving 177. Angle 0 is therefore on the
        // left and 90 at the top.
        const int d = -16;
        QTest::newRow("0") << d << 0 << QPoint(16, 250);
        QTest::newRow("18") << d << 18 << QPoint(27, 177);
        QTest::newRow("36") << d << 36 << QPoint(60, 112);
        QTest::newRow("54") << d << 54 << QPoint(112, 60);
        QTest::newRow("72") << d << 72 << QPoint(177, 27);
        QTest::newRow("90 exact") << d << 90 << QPoint(250, 16);
        QTest::newRow("108") << d << 108 << QPoint(322, 27);
        QTest::newRow("180 exact") << d << 180 << QPoint(484, 250);
        // The tiny positive cosine takes x just under 250, and cutting the fraction makes it 249.
        // At 90 degrees the cosine is a hair below zero instead, so x stays 250.
        QTest::newRow("270 cos above zero") << d << 270 << QPoint(249, 484);
        QTest::newRow("342") << d << 342 << QPoint(27, 322);
        QTest::newRow("360 sin above zero") << d << 360 << QPoint(16, 249);
        QTest::newRow("d 0 touches the border") << 0 << 90 << QPoint(250, 0);
        QTest::newRow("d 0 left") << 0 << 0 << QPoint(0, 250);
        // A positive distance moves the centre as well as growing the circle: centre 270 and half
        // size 260 put the left point at 270 - 260 = 10.
        QTest::newRow("d +10 moves right and down") << 10 << 0 << QPoint(10, 270);
        QTest::newRow("d +10 top") << 10 << 90 << QPoint(270, 10);
        // The half size is 250 - 300 = -50, so the signs turn over and angle 0 lands right of the
        // centre, at 250 + 50.
        QTest::newRow("d -300 inside out") << -300 << 0 << QPoint(300, 250);
        QTest::newRow("d -300 top is below") << -300 << 90 << QPoint(250, 300);
        // The same place on the circle as 270 degrees, yet x is 250, not 249, because here the
        // cosine falls just below zero. Reducing angles to 0 to 360 first would change this
        // result.
        QTest::newRow("negative angle") << d << -90 << QPoint(250, 484);
    }
    void pointOnCircle()
    {
        QFETCH(int, distance);
        QFETCH(int, angle);
        QFETCH(QPoint, point);
        const RingPoint p = ringPoint(ringCircle(kStampSize, kStampSize, distance), angle);
        QCOMPARE(QPoint(int(p.x), int(p.y)), point);
    }

    // The half size is 250 plus the distance. The centre is 250 for a distance of zero or less,
    // and 250 plus twice the distance above zero.
    void circle_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<qint64>("half");
        QTest::addColumn<qint64>("centre");
        QTest::newRow("d -16") << -16 << qint64(234) << qint64(250);
        QTest::newRow("d 0") << 0 << qint64(250) << qint64(250);
        QTest::newRow("d +10") << 10 << qint64(260) << qint64(270);
        QTest::newRow("d -300") << -300 << qint64(-50) << qint64(250);
        QTest::newRow("d smallest") << kIntMin << qint64(250) + kIntMin << qint64(250);
        // Both results exceed 32 bits, so the sums have to be made in 64 bits; the casts here keep
        // the expected values from overflowing too.
        QTest::newRow("d largest") << kIntMax << qint64(250) + kIntMax << qint64(250) + 2 * qint64(kIntMax);
    }
    void circle()
    {
        QFETCH(int, distance);
        QFETCH(qint64, half);
        QFETCH(qint64, centre);
        const RingCircle c = ringCircle(kStampSize, kStampSize, distance);
        QCOMPARE(c.hw, half);
        QCOMPARE(c.hh, half);
        QCOMPARE(c.cx, centre);
        QCOMPARE(c.cy, centre);
    }

    // The span is divided by the number of gaps, one less than the letters, and the fraction is
    // dropped: 360 over 19 gaps gives 18, so the last of 20 letters stands at 342, not 360.
    void step_data()
    {
        QTest::addColumn<int>("a0");
        QTest::addColumn<int>("a1");
        QTest::addColumn<int>("letters");
        QTest::addColumn<qint64>("step");
        QTest::newRow("ring 1 default") << 0 << 360 << 20 << qint64(18);
        QTest::newRow("ring 2 default") << 0 << 360 << 33 << qint64(11);
        QTest::newRow("ring 4 default") << 30 << 160 << 15 << qint64(9);
        QTest::newRow("negative truncates toward zero") << 100 << 0 << 8 << qint64(-14);
        // One letter has no gap to divide by and must not cause a division by zero; the step is 0
        // and the letter stays at the start angle.
        QTest::newRow("one letter stands still") << 30 << 160 << 1 << qint64(0);
        QTest::newRow("no letter") << 30 << 160 << 0 << qint64(0);
        // The difference of the two limits is 4294967295, which fits only if the angles are
        // widened before the subtraction.
        QTest::newRow("widest span") << kIntMin << kIntMax << 2 << qint64(0xFFFFFFFFLL);
    }
    void step()
    {
        QFETCH(int, a0);
        QFETCH(int, a1);
        QFETCH(int, letters);
        QFETCH(qint64, step);
        QCOMPARE(ringStep(a0, a1, letters), step);
    }

    void ringOneDefaults()
    {
        Seal seal;
        const QString text = QStringLiteral("Российская федерация");
        const LetterTable rows = seal.layout(text, -16, 0, 360);
        QCOMPARE(rows.size(), 100);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(rows.at(5 * i), text.mid(i, 1));
            QCOMPARE(rows.at(5 * i + 3), QStringLiteral("0"));
            QCOMPARE(rows.at(5 * i + 4), QStringLiteral("**----**"));
        }
        // 250 equals the centre, so the height is added; the width is taken off on the left.
        const QSize r = seal.extent(QStringLiteral("Р"));
        // Each coordinate moves away from the centre by half the letter's extent: down by half
        // when it is less than the centre, up by half when it is equal or greater. Here x is 16
        // and y is 250.
        QCOMPARE(rows.mid(0, 3), (QStringList{QStringLiteral("Р"), QString::number(16 - r.width() / 2),
                                              QString::number(250 + r.height() / 2)}));
        // 270 degrees is letter 15, the "р": its x of 249 lies left of the centre.
        const QSize dd = seal.extent(QStringLiteral("р"));
        QCOMPARE(rows.at(75), QStringLiteral("р"));
        QCOMPARE(rows.at(76), QString::number(249 - dd.width() / 2));
        QCOMPARE(rows.at(77), QString::number(484 + dd.height() / 2));
        // 90 degrees is letter 5, the "й": exactly on the centre line, moved right.
        const QSize y = seal.extent(QStringLiteral("й"));
        QCOMPARE(rows.at(26), QString::number(250 + y.width() / 2));
        QCOMPARE(rows.at(27), QString::number(16 - y.height() / 2));
    }

    // Two letters have one gap, so the step is 360 and B stands at 360 degrees. Its y is 249, not
    // the 250 of angle 0, so half the height is taken off instead of added.
    void pointAt360MovesUp()
    {
        Seal seal;
        const LetterTable rows = seal.layout(QStringLiteral("AB"), -16, 0, 360);
        const QSize b = seal.extent(QStringLiteral("B"));
        QCOMPARE(rows.mid(5), (QStringList{QStringLiteral("B"), QString::number(16 - b.width() / 2),
                                           QString::number(249 - b.height() / 2), QStringLiteral("0"),
                                           QStringLiteral("**----**")}));
    }

    // The 33 letters, trailing space included, give a step of 360 / 32 = 11, which puts the last
    // at 32 * 11 = 352 degrees. Its record starts at index 32 * 5 = 160.
    void ringTwoDefaults()
    {
        Seal seal;
        const LetterTable rows =
            seal.layout(QStringLiteral("министерство по сложным вопросам "), -57, 0, 360);
        QCOMPARE(rows.size(), 165);
        // The added space is the last letter, at 352 degrees: lower left of the centre.
        const RingPoint at352 = ringPoint(ringCircle(kStampSize, kStampSize, -57), 352);
        QCOMPARE(at352.y, 276);
        const QSize space = seal.extent(QStringLiteral(" "));
        QCOMPARE(rows.mid(160),
                 (QStringList{QStringLiteral(" "), QString::number(at352.x - space.width() / 2),
                              QString::number(at352.y + space.height() / 2), QStringLiteral("0"),
                              QStringLiteral("**----**")}));
    }

    // Texts that give no step: no letter, or one letter standing at the start angle.
    void shortTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("records");
        QTest::newRow("empty ring 1 text") << QString() << 0;
        QTest::newRow("one letter of ring 1") << QStringLiteral("Ж") << 1;
        QTest::newRow("empty text of rings 2 to 4") << QStringLiteral(" ") << 1;
        QTest::newRow("one letter and the space") << QStringLiteral("Ж ") << 2;
    }
    void shortTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, records);
        Seal seal;
        const LetterTable rows = seal.layout(text, -16, 30, 160);
        QCOMPARE(rows.size(), 5 * records);
        // Checked for every row, so the frame is drawn even when the text is empty and the table
        // has no records.
        QVERIFY(hasFrame(seal.image));
        const RingCircle c = ringCircle(kStampSize, kStampSize, -16);
        for (int i = 0; i < records; ++i) {
            // Enough for these rows, which have at most two letters: the single gap makes the step
            // the full 130 degrees, so the second letter falls exactly on the end angle.
            const RingPoint p = ringPoint(c, i == 0 ? 30 : 160);
            const QSize e = seal.extent(text.mid(i, 1));
            // The extent is halved as an integer before the sign is applied, so an odd width moves
            // a letter equally far either way. A point exactly on the centre counts as right or
            // below.
            QCOMPARE(rows.at(5 * i + 1), QString::number(p.x + (p.x < c.cx ? -1 : 1) * (e.width() / 2)));
            QCOMPARE(rows.at(5 * i + 2), QString::number(p.y + (p.y < c.cy ? -1 : 1) * (e.height() / 2)));
        }
    }

    // A character outside the Basic Multilingual Plane is one letter: one record holding the
    // whole surrogate pair, measured whole. An unpaired surrogate stays a letter of its own.
    void oneLetterPerCodePoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("letters");
        const QString clef = QString::fromUtf8("\U0001D11E");
        const QString smile = QString::fromUtf8("\U0001F600");
        QTest::newRow("between letters") << QStringLiteral("A") + clef + QStringLiteral("B")
                                         << QStringList{QStringLiteral("A"), clef, QStringLiteral("B")};
        QTest::newRow("two in a row, then the space")
            << clef + smile + QStringLiteral(" ") << QStringList{clef, smile, QStringLiteral(" ")};
        QTest::newRow("unpaired high surrogate") << QString(QChar(0xD834)) + QStringLiteral("A")
                                                 << QStringList{QString(QChar(0xD834)), QStringLiteral("A")};
        QTest::newRow("low before high is no pair")
            << QString(QChar(0xDD1E)) + QChar(0xD834)
            << QStringList{QString(QChar(0xDD1E)), QString(QChar(0xD834))};
    }
    void oneLetterPerCodePoint()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, letters);
        Seal seal;
        const LetterTable rows = seal.layout(text, -16, 30, 160);
        QCOMPARE(rows.size(), 5 * letters.size());
        const RingCircle c = ringCircle(kStampSize, kStampSize, -16);
        // The step counts letters, not UTF-16 units. "A", clef, "B" is three letters in four
        // units: the step is 130 / 2 = 65 and the angles are 30, 95 and 160, where counting units
        // would give a step of 43.
        const qint64 step = ringStep(30, 160, letters.size());
        for (int i = 0; i < letters.size(); ++i) {
            QCOMPARE(rows.at(5 * i), letters.at(i));
            const RingPoint p = ringPoint(c, 30 + i * step);
            const QSize e = seal.extent(letters.at(i));
            QCOMPARE(rows.at(5 * i + 1), QString::number(p.x + (p.x < c.cx ? -1 : 1) * (e.width() / 2)));
            QCOMPARE(rows.at(5 * i + 2), QString::number(p.y + (p.y < c.cy ? -1 : 1) * (e.height() / 2)));
        }
    }

    void leavesCanvasAsFound()
    {
        Seal seal;
        // Colour and pen are set to values unlike those the layout leaves, so the checks below can
        // tell what is restored from what is changed.
        seal.canvas.setFontColor(0x0000FF);
        seal.canvas.setPen(0x00FF00, 3);
        seal.layout(QStringLiteral("abc"), -16, 0, 360);
        QCOMPARE(seal.canvas.fontFace(), QStringLiteral("Courier New"));
        QCOMPARE(seal.canvas.fontSize(), 13);
        QCOMPARE(seal.canvas.fontColor(), ColorRef(0x0000FF));
        // Unlike the font, the pen does not come back: after the layout it is colour 0 and width
        // 1, not the green pen of width 3 set above.
        QCOMPARE(seal.canvas.penColor(), ColorRef(0));
        QCOMPARE(seal.canvas.penWidth(), 1);
        // The frame is the only mark: no letter is drawn by the layout.
        QImage framed(kStampSize, kStampSize, QImage::Format_RGB32);
        framed.fill(Qt::white);
        Canvas c(framed);
        c.frameBorder();
        QCOMPARE(test::differingPixels(seal.image, framed), 0);
    }

    // The layout measures single letters the quick way; it must agree with a measured run.
    void letterExtentMatchesRun()
    {
        // The two textExtent overloads are compared, one taking a single QChar and one a string.
        // The letters are printable ASCII, a Cyrillic range and some punctuation, each a single
        // UTF-16 unit, so looping by QChar splits none of them.
        QImage scratch(1, 1, QImage::Format_RGB32);
        Canvas canvas(scratch);
        QString letters;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            letters += QChar(c);
        for (char16_t c = 0x400; c < 0x460; ++c)
            letters += QChar(c);
        letters += QStringLiteral("«»–—№…‰€™");
        for (const QString &face : {QStringLiteral("Tahoma"), QStringLiteral("Courier New")}) {
            canvas.setFontFace(face);
            for (const int size : {8, 13}) {
                canvas.setFontSize(size);
                for (const QChar c : letters)
                    QCOMPARE(canvas.textExtent(c), canvas.textExtent(QString(c)));
            }
        }
    }

    // Any 32-bit distance and angles give whole records of 32-bit numbers, quickly.
    void extremes_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("a0");
        QTest::addColumn<int>("a1");
        QTest::newRow("smallest distance") << kIntMin << 0 << 360;
        QTest::newRow("largest distance") << kIntMax << 0 << 360;
        // The step is 4294967295 / 19 = 226050910, and the last letter's angle comes to
        // 2147483642, just inside the 32-bit range.
        QTest::newRow("widest angles") << -16 << kIntMin << kIntMax;
        QTest::newRow("all extreme") << kIntMax << kIntMax << kIntMin;
    }
    void extremes()
    {
        QFETCH(int, distance);
        QFETCH(int, a0);
        QFETCH(int, a1);
        Seal seal;
        const LetterTable rows = seal.layout(QStringLiteral("Российская федерация"), distance, a0, a1);
        QCOMPARE(rows.size(), 100);
        for (int i = 0; i < rows.size(); i += 5) {
            // Fields 1 to 3 of a record are x, y and the "0". The largest distance puts the
            // circle's centre beyond 32 bits, yet the stored text must still read back as an int.
            for (int k = 1; k <= 3; ++k)
                QVERIFY2(strToInt(rows.at(i + k)).has_value(), qPrintable(rows.at(i + k)));
        }
    }
};

VELMORA_TEST_MAIN(TestRingLayout)
#include "test_ringlayout.moc"
