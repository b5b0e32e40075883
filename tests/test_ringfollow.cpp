// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rings follow their text: a ring the program laid out is laid out again at every composition,
// until a record differs from that layout; then it keeps its letters and says so when its other
// inputs move on, until a new text lays it out anew.

#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "render/composition.h"
#include "render/ringlayout.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmora;

namespace {

using Tables = std::array<LetterTable, kRingCount>;

constexpr int kRing = 1; // ring 2: its text gets the added space in the upright layout

// What is done to ring 2 after the first composition, before its text changes.
enum class Edit {
    Nothing,
    ChooseLetter,
    WriteSameX,
    WriteOtherX,
    WriteOtherAngle,
    WriteBack,
    Drag,
    Turn,
    CorrectThenClear,
    AlongSwitch,
};

void applyEdit(SealDocument &doc, Edit edit)
{
    const RingControls &rc = ringControls(kRing);
    switch (edit) {
    case Edit::Nothing:
        break;
    case Edit::ChooseLetter:
        QVERIFY(doc.chooseLetter(kRing, 10));
        break;
    case Edit::WriteSameX:
        QVERIFY(doc.chooseLetter(kRing, 10));
        doc.setIntText(rc.x, QStringLiteral("+%1").arg(doc.value(rc.x)));
        break;
    case Edit::WriteOtherX:
        QVERIFY(doc.chooseLetter(kRing, 10));
        doc.setValue(rc.x, doc.value(rc.x) + 1);
        break;
    case Edit::WriteOtherAngle:
        QVERIFY(doc.chooseLetter(kRing, 10));
        doc.setValue(rc.angle, 30);
        break;
    case Edit::WriteBack: {
        QVERIFY(doc.chooseLetter(kRing, 10));
        const int x = doc.value(rc.x);
        doc.setValue(rc.x, x + 5);
        doc.setValue(rc.x, x);
        break;
    }
    case Edit::Drag:
        QVERIFY(doc.chooseLetter(kRing, 10));
        QVERIFY(doc.moveLetter(kRing, doc.value(rc.x) + 3, doc.value(rc.y) - 2));
        break;
    case Edit::Turn:
        QVERIFY(doc.chooseLetter(kRing, 10));
        QVERIFY(doc.turnLetter(kRing, -15));
        break;
    case Edit::CorrectThenClear:
        QVERIFY(doc.chooseLetter(kRing, 10));
        doc.setValue(rc.y, 7);
        doc.clearLetterTable(kRing);
        break;
    case Edit::AlongSwitch:
        doc.setChecked(rc.alongCircle, true);
        break;
    }
}

bool hasFrame(const QImage &image)
{
    for (int i = 0; i < kStampSize; ++i) {
        if (test::rgbAt(image, i, 0) || test::rgbAt(image, i, kStampSize - 1) || test::rgbAt(image, 0, i) ||
            test::rgbAt(image, kStampSize - 1, i))
            return false;
    }
    return true;
}

LetterTable record(const QString &letter, const QString &x, const QString &y, const QString &angle)
{
    return {letter, x, y, angle, QStringLiteral("**----**")};
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestRingFollow : public QObject
{
    Q_OBJECT

private slots:
    void followOrCorrected_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("follows");
        QTest::addColumn<bool>("frameAgain"); // the next composition lays the ring out from empty
        QTest::newRow("untouched") << Edit::Nothing << true << false;
        QTest::newRow("a letter chosen") << Edit::ChooseLetter << true << false;
        QTest::newRow("a field writes the same number") << Edit::WriteSameX << true << false;
        QTest::newRow("a field writes another x") << Edit::WriteOtherX << false << false;
        QTest::newRow("a field writes another angle") << Edit::WriteOtherAngle << false << false;
        QTest::newRow("written and written back") << Edit::WriteBack << true << false;
        QTest::newRow("dragged") << Edit::Drag << false << false;
        QTest::newRow("turned by the wheel") << Edit::Turn << false << false;
        QTest::newRow("corrected, then cleared") << Edit::CorrectThenClear << true << true;
        QTest::newRow("switched along the circle") << Edit::AlongSwitch << true << false;
    }
    void followOrCorrected()
    {
        QFETCH(Edit, edit);
        QFETCH(bool, follows);
        QFETCH(bool, frameAgain);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.followsText(kRing));
        applyEdit(doc, edit);
        const LetterTable edited = doc.letterTable(kRing);
        QCOMPARE(doc.followsText(kRing) || edited.isEmpty(), follows);
        QCOMPARE(doc.correctedByHand(kRing), !follows);
        QVERIFY(!doc.layoutOutdated(kRing)); // nothing it was laid out from has changed yet

        // A new text: a following ring shows it at the next composition. A corrected one cannot
        // spell it with its old letters: it drops them and follows its text again.
        const RingControls &rc = ringControls(kRing);
        const LetterTable plain = layOutRing(kRing, ringLayoutInputs(doc.settings(), kRing));
        QSignalSpy dropped(&doc, &SealDocument::correctionsDropped);
        doc.setText(rc.text, QStringLiteral("ООО Ромашка"));
        const LetterTable fresh = layOutRing(kRing, ringLayoutInputs(doc.settings(), kRing));
        QCOMPARE(doc.letterTable(kRing), follows ? edited : plain);
        QCOMPARE(dropped.count(), follows ? 0 : 1);
        QVERIFY(!doc.layoutOutdated(kRing));
        QVERIFY(doc.compose());
        QCOMPARE(hasFrame(doc.stampBitmap()), frameAgain);
        QCOMPARE(doc.letterTable(kRing), fresh);
        QVERIFY(!doc.layoutOutdated(kRing));
        QVERIFY(doc.followsText(kRing));

        // Composing again gives the same picture: no frame, no other layout.
        const QImage once = doc.stampBitmap();
        QVERIFY(doc.compose());
        QVERIFY(!hasFrame(doc.stampBitmap()));
        QCOMPARE(test::differingPixels(doc.stampBitmap(), once), frameAgain ? 4 * (kStampSize - 1) : 0);

        // "очистить" ends a correction: the ring is laid out anew from its present inputs.
        doc.clearLetterTable(kRing);
        QVERIFY(!doc.correctedByHand(kRing));
        QVERIFY(!doc.layoutOutdated(kRing));
        QVERIFY(doc.compose());
        QCOMPARE(doc.letterTable(kRing), fresh);
        QVERIFY(doc.followsText(kRing));
    }

    // Every input of the layout but the text keeps a correction and marks it outdated; the
    // first-ring font only where ring 1 is measured in it. A new text lays the ring out anew.
    void inputsThatOutdateACorrection_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("along");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("outdated");
        QTest::newRow("text: laid out anew") << 1 << false << "text" << false;
        QTest::newRow("text along the circle: laid out anew") << 2 << true << "text" << false;
        QTest::newRow("distance") << 1 << false << "distance" << true;
        QTest::newRow("start angle") << 1 << false << "start" << true;
        QTest::newRow("end angle") << 3 << false << "end" << true;
        QTest::newRow("along switch") << 2 << false << "along" << true;
        // A template's tables count as laid out from the template's own inputs.
        QTest::newRow("ring font, from a template") << 1 << false << "ring font" << false;
        QTest::newRow("first-ring font, upright ring 1") << 0 << false << "first font" << false;
        QTest::newRow("first-ring font, ring 1 along") << 0 << true << "first font" << true;
        QTest::newRow("first-ring font, ring 2 along") << 1 << true << "first font" << false;
        // A ring's own font moves its letters only along the circle; with one, the ring font
        // does not touch it.
        QTest::newRow("own font, ring 3 along") << 2 << true << "own font" << true;
        QTest::newRow("own font, ring 4 upright") << 3 << false << "own font" << false;
        QTest::newRow("ring font, ring 2 along") << 1 << true << "ring font, set" << true;
        QTest::newRow("ring font, ring 2 along in its own font")
            << 1 << true << "ring font over own" << false;
        QTest::newRow("drawn switch") << 1 << false << "drawn" << false;
        QTest::newRow("its value fields") << 1 << false << "value" << false;
        QTest::newRow("colour") << 1 << false << "colour" << false;
    }
    void inputsThatOutdateACorrection()
    {
        QFETCH(int, ring);
        QFETCH(bool, along);
        QFETCH(QString, change);
        QFETCH(bool, outdated);
        SealDocument doc;
        const RingControls &rc = ringControls(ring);
        doc.setChecked(rc.alongCircle, along);
        if (change == "ring font over own")
            doc.setOwnRingFont(ring, FontSpec{QStringLiteral("Liberation Sans"), 9, 0, kBoldWeight});
        QVERIFY(doc.compose());
        QVERIFY(doc.chooseLetter(ring, 5));
        doc.setValue(rc.y, doc.value(rc.y) + 9);
        QVERIFY(doc.correctedByHand(ring));
        QVERIFY(!doc.layoutOutdated(ring));

        if (change == "text") {
            doc.setText(rc.text, doc.text(rc.text) + QStringLiteral("!"));
        } else if (change == "distance") {
            doc.setValue(rc.distance, doc.value(rc.distance) - 1);
        } else if (change == "start") {
            doc.setValue(rc.startAngle, doc.value(rc.startAngle) + 1);
        } else if (change == "end") {
            doc.setValue(rc.endAngle, doc.value(rc.endAngle) + 1);
        } else if (change == "along") {
            doc.setChecked(rc.alongCircle, !along);
        } else if (change == "ring font") {
            TemplateData data = templateFromSettings(doc.settings(), doc.letterTables());
            data.ringFontSize = 10;
            doc.applyTemplate(data);
        } else if (change == "own font") {
            doc.setOwnRingFont(ring, FontSpec{QStringLiteral("PT Sans"), 12, 0, kBoldWeight});
        } else if (change == "ring font, set" || change == "ring font over own") {
            doc.setRingFont({QStringLiteral("Liberation Serif"), 11, 0});
        } else if (change == "first font") {
            doc.setFirstRingFont({QStringLiteral("Courier New"), 11, 0});
        } else if (change == "drawn") {
            doc.setChecked(rc.drawn, false);
        } else if (change == "value") {
            doc.setValue(rc.x, doc.value(rc.x) + 4);
        } else if (change == "colour") {
            doc.setChosenColor(0x0000FF);
            QVERIFY(doc.compose());
        }
        QCOMPARE(doc.layoutOutdated(ring), outdated);
        QCOMPARE(doc.correctedByHand(ring), change != "text");
        QCOMPARE(doc.followsText(ring), change == "text");
    }

    // A template's table counts as laid out from the template's own inputs: it follows them
    // while it is what they lay out, and is corrected by hand where it differs.
    void templateTables_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("follows");
        QTest::newRow("the layout itself") << "none" << true;
        QTest::newRow("a number written with a plus sign") << "plus" << true;
        QTest::newRow("one y moved") << "y" << false;
        QTest::newRow("one letter replaced") << "letter" << false;
        QTest::newRow("one record missing") << "short" << false;
    }
    void templateTables()
    {
        QFETCH(QString, change);
        QFETCH(bool, follows);
        StampSettings design = StampSettings::defaults();
        design.texts[std::size_t(TextField::Edit3)] = QStringLiteral("ПЕЧАТЬ");
        LetterTable table = layOutRing(2, ringLayoutInputs(design, 2));
        if (change == "plus")
            table[6] = QStringLiteral("+") + table[6];
        else if (change == "y")
            table[7] = QString::number(table[7].toInt() + 1);
        else if (change == "letter")
            table[5] = QStringLiteral("Ж");
        else if (change == "short")
            table = table.mid(0, table.size() - 5);

        Tables tables;
        for (int ring = 0; ring < kRingCount; ++ring)
            tables[std::size_t(ring)] = ring == 2 ? table : layOutRing(ring, ringLayoutInputs(design, ring));
        SealDocument doc;
        doc.applyTemplate(templateFromSettings(design, tables));
        QCOMPARE(doc.letterTable(2), table); // loaded as it is, spelling its text or not
        QCOMPARE(doc.followsText(2), follows);
        QCOMPARE(doc.correctedByHand(2), !follows);
        QVERIFY(!doc.layoutOutdated(2));

        // Corrected or not, the ring spells a new text.
        doc.setText(TextField::Edit3, QStringLiteral("ШТАМП"));
        QVERIFY(!doc.layoutOutdated(2));
        QVERIFY(doc.compose());
        QCOMPARE(doc.letterTable(2).at(5), QStringLiteral("Т"));
        // No table the template held is laid out from empty: no frame.
        QCOMPARE(test::rgbAt(doc.stampBitmap(), 0, 0), test::kWhite);
    }

    // "по кругу" through the document: the ring is laid out along its circle, ring 1 measured
    // in the first-ring font, the others in the ring font and without the added space.
    void alongCircleThroughTheDocument_data()
    {
        QTest::addColumn<int>("ring");
        QTest::newRow("ring 1") << 0;
        QTest::newRow("ring 2") << 1;
        QTest::newRow("ring 4") << 3;
    }
    void alongCircleThroughTheDocument()
    {
        QFETCH(int, ring);
        const RingControls &rc = ringControls(ring);
        SealDocument doc;
        doc.setFirstRingFont({QStringLiteral("Liberation Serif"), 12, 0x00FF0000});
        doc.setChecked(rc.alongCircle, true);
        QVERIFY(doc.compose());
        QVERIFY(doc.followsText(ring));
        const FontSpec measured =
            ring == 0 ? FontSpec{QStringLiteral("Liberation Serif"), 12, 0} : doc.ringFont();
        const RingLayoutInput input{doc.text(rc.text), doc.value(rc.distance), doc.value(rc.startAngle),
                                    doc.value(rc.endAngle)};
        const LetterTable along = layoutRingAlongCircle(input, measured, QSize(kStampSize, kStampSize));
        QCOMPARE(doc.letterTable(ring), along);
        QCOMPARE(doc.letterTable(ring).size(), doc.text(rc.text).size() * 5);

        // Ring 1 follows its font: another first-ring font lays it out again.
        doc.setFirstRingFont({QStringLiteral("Liberation Serif"), 16, 0});
        QVERIFY(doc.compose());
        QCOMPARE(doc.letterTable(ring) != along, ring == 0);

        // Switched off again, the ring goes back to the upright layout.
        doc.setChecked(rc.alongCircle, false);
        QVERIFY(doc.compose());
        QCOMPARE(doc.letterTable(ring), layOutRing(ring, ringLayoutInputs(doc.settings(), ring)));
        QCOMPARE(doc.letterTable(ring).at(3), QStringLiteral("0"));
    }

    // A saved design keeps its "по кругу" switches, and its rings laid out along the circle
    // still follow their text when loaded; a template that says nothing of them lays out upright.
    void alongSwitchesInTemplates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("along.txt"));
        SealDocument first;
        first.setChecked(Switch::AlongCircle2, true);
        first.setChecked(Switch::AlongCircle4, true);
        QVERIFY(first.compose());
        QVERIFY(first.saveTemplate(path));

        SealDocument second;
        second.setChecked(Switch::AlongCircle1, true);
        QVERIFY(second.loadTemplate(path));
        for (int ring = 0; ring < kRingCount; ++ring) {
            QCOMPARE(second.isChecked(ringControls(ring).alongCircle), ring == 1 || ring == 3);
            QVERIFY(second.followsText(ring));
        }
        QCOMPARE(second.letterTables(), first.letterTables());

        QVERIFY(second.loadTemplate(QStringLiteral(VELMORA_TEST_DATA "/templates/default.txt")));
        for (int ring = 0; ring < kRingCount; ++ring)
            QVERIFY(!second.isChecked(ringControls(ring).alongCircle));
    }

    // The records of a following ring are the composition's: the value fields read them.
    void choosingAfterARelayout()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        doc.setText(TextField::Edit4, QStringLiteral("Москва"));
        QVERIFY(doc.compose());
        QVERIFY(doc.chooseLetter(3, 5));
        QCOMPARE(doc.selection(3).letter, QStringLiteral("о"));
        QCOMPARE(doc.value(IntField::SpinEdit46), doc.letterTable(3).at(6).toInt());
        QVERIFY(doc.followsText(3));
    }

    // A following ring laid out again from a new text: its chosen row and value fields name
    // what the row holds now, so that the next edit moves that letter alone, by what was asked.
    void relayoutRereadsTheChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");         // the row chosen before
        QTest::addColumn<int>("expectedRow"); // ... and after the new layout
        QTest::addColumn<QString>("letter");
        QTest::newRow("longer text") << "министерство по очень сложным вопросам" << 10 << 10 << "н";
        QTest::newRow("shorter, the row gone") << "мир" << 40 << 0 << "";
    }
    void relayoutRereadsTheChoice()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, expectedRow);
        QFETCH(QString, letter);
        const RingControls &rc = ringControls(kRing);
        SealDocument doc;
        doc.setComposeAtOnce(true);
        QVERIFY(doc.chooseLetter(kRing, row));
        doc.setText(rc.text, text);
        QVERIFY(doc.followsText(kRing));
        QCOMPARE(doc.selection(kRing).index, expectedRow);
        QCOMPARE(doc.selection(kRing).letter, letter);
        const LetterTable laidOut = doc.letterTable(kRing);
        const IntField fields[] = {rc.x, rc.y, rc.angle};
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(doc.value(fields[k - 1]), laidOut.at(expectedRow + k).toInt());

        // One step of the X arrow.
        doc.setValue(rc.x, doc.value(rc.x) + 1);
        LetterTable expected = laidOut;
        expected[expectedRow + 1] = QString::number(laidOut.at(expectedRow + 1).toInt() + 1);
        QCOMPARE(doc.letterTable(kRing), expected);
    }

    // A damaged table cannot be a layout; it keeps its rows and is drawn from them.
    void damagedTableIsCorrected()
    {
        SealDocument doc;
        doc.applyTemplate(
            templateFromSettings(doc.settings(), Tables{{record("A", "1", "x", "0"), {}, {}, {}}}));
        QVERIFY(doc.correctedByHand(0));
        QCOMPARE(doc.compose().message(), QStringLiteral("'x' is not a valid integer value"));
        QCOMPARE(doc.letterTable(0), record("A", "1", "x", "0"));
    }
};

VELMORA_TEST_MAIN(TestRingFollow)
#include "test_ringfollow.moc"
