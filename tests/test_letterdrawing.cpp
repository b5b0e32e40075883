// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "render/letterdrawing.h"
#include "windowtestsupport.h"

#include <QPushButton>

#include <limits>

using namespace velmora;

namespace {

// Draws letters first straight onto a Canvas and then through SealDocument, and judges the outcome
// by its pixels. Many checks build a second image by another route, such as a plain angle for a
// huge one or a document without the damaged row, and require no differing pixel. Others look for
// ink or an exact colour in a small rectangle, using inkBox and hasColour. In the document tests
// compose() has to come before chooseLetter() and applyLetter() can take effect, as it makes the
// letters and the seal they work on.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// A ColorRef holds red in its low byte, so 0x0000FF is red and not blue.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;

using Tables = std::array<LetterTable, kRingCount>;

QImage whiteSeal()
{
    // QImage leaves its pixels uninitialised, so the fill is what makes two such images
    // comparable.
    QImage image(kStampSize, kStampSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The smallest rectangle holding every pixel that is not white (null when there is none).
QRect inkBox(const QImage &image, const QRect &within = QRect(0, 0, kStampSize, kStampSize))
{
    // A null QRect united with another gives that other, so the first inked pixel starts the box
    // and later ones stretch it.
    QRect box;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence the <=.
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (test::rgbAt(image, x, y) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Whether some pixel in the rectangle has exactly the colour (fully covered glyph pixels do).
bool hasColour(const QImage &image, const QRect &within, ColorRef colour)
{
    // QColor::rgb() puts FF in the alpha byte; it is masked off to match the 24-bit value compared
    // below.
    const QRgb wanted = toQColor(colour).rgb() & 0xFFFFFF;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (test::rgbAt(image, x, y) == wanted)
                return true;
        }
    }
    return false;
}

// Builds one five-row record: letter, x, y, angle, separator. Adding two records places the second
// letter at row 5.
LetterTable record(const QString &letter, int x, int y, int angle)
{
    return {letter, QString::number(x), QString::number(y), QString::number(angle),
            QStringLiteral("**----**")};
}

// Passes the document's own settings along with the tables. A filled table is drawn by compose()
// as it stands, whereas an empty one is laid out from the ring's text if its ring is reached.
void loadTables(SealDocument &doc, const Tables &tables)
{
    doc.applyTemplate(templateFromSettings(doc.settings(), tables));
}

// The frame is black, value 0, on the outermost pixel line of the four sides; a single other pixel
// there makes the answer false.
bool hasFrame(const QImage &image)
{
    for (int i = 0; i < kStampSize; ++i) {
        if (test::rgbAt(image, i, 0) || test::rgbAt(image, i, kStampSize - 1) || test::rgbAt(image, 0, i) ||
            test::rgbAt(image, kStampSize - 1, i))
            return false;
    }
    return true;
}

// The two fonts differ in face, and red, green and the first font's 0 differ as colours, so a test
// can tell from the canvas which font and which colour source a ring took.
const LetterStyle kStyle{
    {QStringLiteral("Tahoma"), 20, 0}, {QStringLiteral("Courier New"), 20, kRed}, false, kGreen};

} // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, which has to know
// LetterTable; the macro must stand outside the namespace.
Q_DECLARE_METATYPE(LetterTable)

class TestLetterDrawing : public QObject
{
    Q_OBJECT

private slots:
    // The cell turns counter-clockwise about its top-left corner; angles count modulo 360.
    void turnedCell_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("quarters");
        QTest::newRow("upright") << 0 << 0;
        QTest::newRow("90 reads upward") << 90 << 1;
        QTest::newRow("180 upside down") << 180 << 2;
        QTest::newRow("-90 reads downward") << -90 << 3;
    }
    void turnedCell()
    {
        QFETCH(int, angle);
        QFETCH(int, quarters);
        QImage image = whiteSeal();
        Canvas canvas(image);
        canvas.setFontSize(30);
        const QString letter = QStringLiteral("Ш");
        const QSize e = canvas.textExtent(letter);
        const int w = e.width(), h = e.height();
        TextOutRotated(canvas, letter, 250, 250, angle);
        const QRect ink = inkBox(image);
        QVERIFY(!ink.isNull());
        // The cell by quarter turns, with its corner fixed at (250, 250). With w = 40 and h = 48,
        // a turn of 90 sends the width upward and the height to the right: x from 250, y from 210,
        // 48 wide and 40 high. At 180 the cell lies left of and above the corner, at -90 left of
        // and below it.
        const QRect cells[] = {QRect(250, 250, w, h), QRect(250, 250 - w, h, w),
                               QRect(250 - w, 250 - h, w, h), QRect(250 - h, 250, h, w)};
        QVERIFY2(cells[quarters].adjusted(-1, -1, 1, 1).contains(ink),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        // A speck inside the cell would pass the check above, so the box around the ink must also
        // cover over a quarter of the cell's area.
        QVERIFY(ink.width() * ink.height() > w * h / 4);
    }

    void angleModulo_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("same");
        QTest::newRow("450") << 450 << 90;
        QTest::newRow("-270") << -270 << 90;
        QTest::newRow("-128") << -128 << 232;
        // 2147483647 = 360 * 5965232 + 127. The smallest int leaves -128 in the same way; it has
        // no positive counterpart in an int, so code that negated it or scaled it to tenths first
        // would overflow.
        QTest::newRow("largest") << kIntMax << 127;
        QTest::newRow("smallest") << kIntMin << -128;
    }
    void angleModulo()
    {
        QFETCH(int, angle);
        QFETCH(int, same);
        QImage a = whiteSeal(), b = whiteSeal();
        Canvas ca(a), cb(b);
        ca.setFontSize(30);
        cb.setFontSize(30);
        TextOutRotated(ca, QStringLiteral("Ш"), 250, 250, angle);
        TextOutRotated(cb, QStringLiteral("Ш"), 250, 250, same);
        // Two blank images would also be equal, so ink is required first.
        QVERIFY(!inkBox(a).isNull());
        QCOMPARE(test::differingPixels(a, b), 0);
    }

    void farAwayDrawsNothing_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("angle");
        QTest::newRow("smallest corner") << kIntMin << kIntMin << 0;
        QTest::newRow("largest corner turned") << kIntMax << kIntMax << 135;
        // The angle comes down to -128, which makes the text run left and down from x = 4000,
        // towards the image's side and not away from it.
        QTest::newRow("right, any angle") << 4000 << 250 << kIntMin;
        QTest::newRow("above") << 250 << -3000 << 90;
    }
    void farAwayDrawsNothing()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, angle);
        QImage image = whiteSeal();
        Canvas canvas(image);
        // The font size is as extreme as the coordinates, so arithmetic that joins the text's
        // extent to its corner is tried with huge values on both sides.
        canvas.setFontSize(kIntMax);
        TextOutRotated(canvas, QStringLiteral("ШЖ"), x, y, angle);
        QCOMPARE(test::differingPixels(image, whiteSeal()), 0);
    }

    // Makes the same turn by two routes: as state kept in the canvas, which textOut() then
    // follows, and as an argument of textOutRotated().
    void escapementTurnsTextOut()
    {
        QImage turned = whiteSeal(), rotated = whiteSeal();
        Canvas a(turned), b(rotated);
        SetFontEscapement(a, 90.0f);
        a.textOut(200, 300, QStringLiteral("Жук"));
        b.textOutRotated(200, 300, QStringLiteral("Жук"), 90);
        QCOMPARE(test::differingPixels(turned, rotated), 0);
        // Tenths of a degree, ties to even.
        SetFontEscapement(a, 0.25f);
        // 0.25 * 10 = 2.5 lies midway and goes to the even 2; below, 7.5 goes to the even 8 and
        // 0.4 simply rounds down. Both ties are real ones, as 0.25 and 0.75 have exact float
        // values.
        QCOMPARE(a.escapement(), 2);
        SetFontEscapement(a, 0.75f);
        QCOMPARE(a.escapement(), 8);
        SetFontEscapement(a, 0.04f);
        QCOMPARE(a.escapement(), 0);
    }

    // Records are read angle first, then y, then x; the first failure stops the table.
    void drawTable_data()
    {
        QTest::addColumn<LetterTable>("table");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("drawn");
        const LetterTable good = record("А", 100, 100, 0);
        QTest::newRow("two letters") << good + record("Б", 200, 200, 90) << QString() << 2;
        QTest::newRow("separator never looked at")
            << good + LetterTable{"Б", "200", "200", "0"} << QString() << 2;
        // The second record starts at row 5, so its x, y and angle are rows 6, 7 and 8. With all
        // three damaged, the message names the one read first.
        QTest::newRow("angle read first")
            << good + LetterTable{"Б", "x?", "y?", "a?", "**"} << "'a?' is not a valid integer value" << 1;
        QTest::newRow("y before x") << good + LetterTable{"Б", "x?", "y?", "0", "**"}
                                    << "'y?' is not a valid integer value" << 1;
        QTest::newRow("x last") << good + LetterTable{"Б", "x?", "5", "0", "**"}
                                << "'x?' is not a valid integer value" << 1;
        // Eight rows, 0 to 7: the angle would be row 8, and as it is read first the letter fails
        // although its x and y are there.
        QTest::newRow("short last record")
            << good + LetterTable{"Б", "200", "200"} << "List index out of bounds (8)" << 1;
        QTest::newRow("letter alone") << LetterTable{"А"} << "List index out of bounds (3)" << 0;
        QTest::newRow("empty") << LetterTable{} << QString() << 0;
    }
    void drawTable()
    {
        QFETCH(LetterTable, table);
        QFETCH(QString, message);
        QFETCH(int, drawn);
        QImage image = whiteSeal();
        Canvas canvas(image);
        // Rings are counted from 0, so 1 is ring 2, which draws in the general font and not in the
        // first-ring one.
        const DrawTableResult result = DrawLetterTable(canvas, 1, table, kStyle);
        QCOMPARE(result.status.message(), message);
        QCOMPARE(result.status.isOk(), message.isEmpty());
        QCOMPARE(result.lettersDrawn, drawn);
        // The letters before the failure are on the image, and only they.
        QImage expected = whiteSeal();
        Canvas reference(expected);
        for (int i = 0; i < drawn; ++i) {
            // Record i starts at row 5 * i; taking four rows leaves out the separator.
            const LetterTable r = table.mid(5 * i, 4);
            DrawRingLetter(reference, kStyle, r.at(0), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
        }
        QCOMPARE(test::differingPixels(image, expected), 0);
    }

    // Ring 1 draws in the first-ring font, coloured only with "text on field"; the canvas
    // keeps what the last letter used.
    void letterStyle_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("textOnField");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("size");
        QTest::addColumn<ColorRef>("colour");
        QTest::newRow("ring 1 on field") << 0 << true << "Courier New" << 20 << kRed;
        QTest::newRow("ring 1 seal colour") << 0 << false << "Courier New" << 20 << kGreen;
        QTest::newRow("ring 2 ignores the option") << 1 << true << "Tahoma" << 20 << kGreen;
    }
    void letterStyle()
    {
        QFETCH(int, ring);
        QFETCH(bool, textOnField);
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(ColorRef, colour);
        LetterStyle style = kStyle;
        style.textOnField = textOnField;
        QImage image = whiteSeal();
        Canvas canvas(image);
        // Stands for a turn of 45 degrees left over from earlier drawing: the upright letter must
        // set the escapement back to 0, as checked below.
        canvas.setEscapement(450);
        QVERIFY(DrawLetterTable(canvas, ring, record("Ш", 200, 200, 0), style).status);
        QCOMPARE(canvas.fontFace(), face);
        QCOMPARE(canvas.fontSize(), size);
        QCOMPARE(canvas.fontColor(), colour);
        QCOMPARE(canvas.escapement(), 0);
        QVERIFY(hasColour(image, QRect(195, 195, 60, 60), colour));
    }

    // The frame comes with a layout: on the first composition, and on every one that lays a
    // ring out again (ring 1 with an empty text yields no letter, so it is laid out each time).
    void frame_data()
    {
        QTest::addColumn<QString>("ringOneText");
        QTest::addColumn<bool>("frameAgain");
        QTest::newRow("defaults") << QStringLiteral("Российская федерация") << false;
        QTest::newRow("empty ring 1 text") << QString() << true;
    }
    void frame()
    {
        QFETCH(QString, ringOneText);
        QFETCH(bool, frameAgain);
        SealDocument doc;
        doc.setText(TextField::Edit1, ringOneText);
        QVERIFY(doc.compose());
        QVERIFY(hasFrame(doc.viewImage()));
        QVERIFY(doc.compose());
        QCOMPARE(hasFrame(doc.viewImage()), frameAgain);
        // Shows the cause of the second frame: an empty text leaves ring 1 without records even
        // after two compositions.
        QCOMPARE(doc.letterTable(0).isEmpty(), ringOneText.isEmpty());
    }

    // "Apply" draws the letter again at its new place; the composed image stays, and the
    // view is made again from the seal, mirrored as the mirror box shows.
    void applyLeavesBothImages()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        const QImage composed = doc.stampBitmap();
        QVERIFY(doc.chooseLetter(1, 0));
        const QRect place(240, 300, 20, 20);
        // The target has to be blank beforehand, or ink found there after applying would prove
        // nothing.
        QVERIFY(inkBox(composed, place).isNull());
        doc.setValue(IntField::SpinEdit29, place.x());
        doc.setValue(IntField::SpinEdit30, place.y());
        doc.setChecked(Switch::CheckBox12, true);
        // Ticking the box already mirrors the view. That the two images differ here also keeps the
        // mirrored comparison at the end from passing on a symmetric seal.
        QVERIFY(test::differingPixels(doc.viewImage(), doc.stampBitmap()) > 0);
        QVERIFY(doc.applyLetter(1));
        QVERIFY(!inkBox(doc.stampBitmap(), place).isNull());
        // Outside the new letter nothing changed: the composed letter is still there.
        QImage outside = doc.stampBitmap();
        // Puts the earlier pixels back inside the target, so that comparing the whole images tests
        // just what lies outside it.
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                outside.setPixel(x, y, composed.pixel(x, y));
        QCOMPARE(test::differingPixels(outside, composed), 0);
        QCOMPARE(test::differingPixels(doc.viewImage(), doc.stampBitmap().mirrored(true, false)), 0);
    }

    // Ring 1's "apply" draws as the composition does.
    void applyRingOne_data()
    {
        QTest::addColumn<bool>("textOnField");
        QTest::addColumn<ColorRef>("colour");
        QTest::newRow("text on field") << true << kRed;
        // No seal colour is chosen in this test, so the letter is expected in the document's
        // initial black.
        QTest::newRow("seal colour") << false << ColorRef(0);
    }
    void applyRingOne()
    {
        QFETCH(bool, textOnField);
        QFETCH(ColorRef, colour);
        SealDocument doc;
        doc.setFirstRingFont({QStringLiteral("Courier New"), 20, kRed});
        doc.setChecked(Switch::CheckBox16, textOnField);
        QVERIFY(doc.compose());
        QVERIFY(doc.chooseLetter(0, 0));
        doc.setValue(IntField::SpinEdit26, 240);
        doc.setValue(IntField::SpinEdit27, 300);
        QVERIFY(doc.applyLetter(0));
        // Five pixels of margin lie left of and above the corner (240, 300), and the side of 40
        // leaves room for a letter of size 20.
        const QRect place(235, 295, 40, 40);
        QVERIFY(hasColour(doc.stampBitmap(), place, colour));
        QVERIFY(inkBox(doc.stampBitmap(), place).height() > 15);
    }

    void applyNeedsASeal()
    {
        SealDocument doc;
        // The window works on doc and dialogs, so both are declared before it and outlive it.
        test::ScriptedDialogs dialogs;
        MainWindow window(doc, dialogs, QStringLiteral("http://127.0.0.1/"));
        auto *apply = window.findChild<QPushButton *>(QStringLiteral("Button17"));
        QVERIFY(apply);
        QVERIFY(!apply->isEnabled());
        // Called directly, past the disabled button: without a seal the call still reports
        // success, and it must not create one.
        QVERIFY(doc.applyLetter(0));
        QVERIFY(!doc.hasStamp());
        // The document is not called here: the click has to lead to a seal, and the window has to
        // enable the other button in answer.
        window.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        QVERIFY(apply->isEnabled());
        QVERIFY(dialogs.errors.isEmpty());
    }

    // The centre texts take the face and colour of the last letter drawn.
    void centreTextStyle_data()
    {
        QTest::addColumn<bool>("ringFour");
        QTest::addColumn<bool>("textOnField");
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<QString>("face");
        QTest::newRow("ring 1 last, on field") << false << true << kRed << "Courier New";
        QTest::newRow("ring 1 last, seal colour") << false << false << kGreen << "Courier New";
        QTest::newRow("ring 4 last") << true << true << kGreen << "Tahoma";
    }
    void centreTextStyle()
    {
        QFETCH(bool, ringFour);
        QFETCH(bool, textOnField);
        QFETCH(ColorRef, colour);
        QFETCH(QString, face);
        SealDocument doc;
        // These go off so that ring 1, or ring 4 when CheckBox15 is set, is the last ring drawn
        // and the band measured below holds no foreign ink.
        for (const Switch s : {Switch::CheckBox1, Switch::CheckBox2, Switch::CheckBox3, Switch::CheckBox6,
                               Switch::CheckBox7, Switch::CheckBox5, Switch::CheckBox8, Switch::CheckBox10})
            doc.setChecked(s, false);
        doc.setChecked(Switch::CheckBox15, ringFour);
        doc.setChecked(Switch::CheckBox16, textOnField);
        // Size 8 for the ring against 18 for the centre text keeps apart what is carried over,
        // face and colour, from what is not, the size.
        doc.setFirstRingFont({QStringLiteral("Courier New"), 8, kRed});
        doc.setChosenColor(kGreen);
        QVERIFY(doc.compose());
        // Centre text 1 at (110, 200), 18 points; nothing else reaches that band.
        const QRect band(100, 195, 300, 40);
        const QRect ink = inkBox(doc.viewImage(), band);
        QVERIFY(hasColour(doc.viewImage(), band, colour));
        // Measuring needs a canvas but no drawing, so an image of one pixel will do.
        QImage scratch(1, 1, QImage::Format_RGB32);
        Canvas measure(scratch);
        measure.setFontFace(face);
        measure.setFontSize(18);
        QString run = doc.text(TextField::Memo1);
        run.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        const int width = measure.textExtent(run).width();
        // The face is told by the width of the run, which starts at x = 110. ink.right() is the
        // last inked column, so 1 is added: a width of 200 allows an edge from 306 to 314.
        QVERIFY2(qAbs(ink.right() + 1 - (110 + width)) <= 4, qPrintable(QString::number(ink.right())));
    }

    // A damaged row stops the composition: the letters before it are drawn and shown, the
    // rest (later rings, centre texts) is not.
    void damagedRowStopsComposition()
    {
        SealDocument doc;
        const LetterTable ringTwo = record("Ж", 150, 150, 0);
        // In ring 2's second record the angle 0 is read without trouble and the y then fails, so Ф
        // is not drawn while Ш and Ж are.
        loadTables(doc,
                   {{record("Ш", 100, 250, 0), ringTwo + LetterTable{"Ф", "1", "oops", "0", "**"}, {}, {}}});
        const Status s = doc.compose();
        QVERIFY(!s);
        QCOMPARE(s.message(), QStringLiteral("'oops' is not a valid integer value"));
        QVERIFY(doc.hasStamp());
        // Ring 3 came without a table, and the composition stopped before laying it out.
        QVERIFY(doc.letterTable(2).isEmpty());
        QCOMPARE(test::differingPixels(doc.viewImage(), doc.stampBitmap()), 0);

        SealDocument reference;
        // The reference turns off what the failed composition did not get to; otherwise its empty
        // rings would be laid out and the centre texts drawn.
        for (const Switch s : {Switch::CheckBox8, Switch::CheckBox15, Switch::CheckBox9, Switch::CheckBox10})
            reference.setChecked(s, false);
        loadTables(reference, {{record("Ш", 100, 250, 0), ringTwo, {}, {}}});
        QVERIFY(reference.compose());
        QCOMPARE(test::differingPixels(doc.stampBitmap(), reference.stampBitmap()), 0);
    }

    void failureBeforeAnyLetterKeepsTheView()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        const QImage earlier = doc.viewImage();
        // The angle of the very first record is row 3 and this table ends at row 1, so the
        // composition fails with no letter drawn.
        loadTables(doc, {{LetterTable{"Ш", "1"}, {}, {}, {}}});
        const Status s = doc.compose();
        QCOMPARE(s.message(), QStringLiteral("List index out of bounds (3)"));
        QCOMPARE(test::differingPixels(doc.viewImage(), earlier), 0);
        // The seal image has been started afresh while the view still shows the old one. Once a
        // letter has been drawn, as in the test above, the view follows the seal even on failure.
        QVERIFY(test::differingPixels(doc.stampBitmap(), earlier) > 0);
    }

    // Any integer in the ring fields composes, in bounded time.
    void extremeRingFields()
    {
        SealDocument doc;
        for (int ring = 0; ring < kRingCount; ++ring) {
            const RingControls &rc = ringControls(ring);
            // Rings at even indexes get the smallest distance, the others the largest.
            doc.setValue(rc.distance, ring % 2 ? kIntMax : kIntMin);
            doc.setValue(rc.startAngle, kIntMin);
            // From kIntMin to kIntMax the span is 4294967295, more than an int holds, so a plain
            // int difference of the two angles would overflow.
            doc.setValue(rc.endAngle, kIntMax);
        }
        QVERIFY(doc.compose());
        QVERIFY(doc.chooseLetter(1, 0));
        // Applying a letter takes its angle from the record and not from the layout, so the
        // smallest int is tried on that path too.
        doc.setValue(IntField::SpinEdit31, kIntMin);
        QVERIFY(doc.applyLetter(1));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestLetterDrawing)
#include "test_letterdrawing.moc"
