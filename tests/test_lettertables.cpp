// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "testsupport.h"

#include <QSignalSpy>

using namespace velmora;

namespace {

using Tables = std::array<LetterTable, kRingCount>;

// Exercises the letter tables a SealDocument keeps per ring, flat string lists in which a letter
// takes five rows: letter, x, y, angle, separator. Tests load tables by way of a template, choose
// a letter by its row and change number fields. Choosing copies a record's numbers into the ring's
// fields, and a changed field writes back into the record of the chosen letter, or of the first
// one if nothing is chosen. The later tests follow that link when a table shrinks, is cleared or
// is laid out anew by compose().
LetterTable record(const QString &letter, const QString &x, const QString &y, const QString &angle)
{
    return {letter, x, y, angle, QStringLiteral("**----**")};
}

// Two letters: "A" at (10, 20) turned 30, "B" at (11, 21) turned 31.
LetterTable twoLetters()
{
    // The letters stand at rows 0 and 5, the separators at rows 4 and 9.
    return record("A", "10", "20", "30") + record("B", "11", "21", "31");
}

// Puts tables into the document the way a loaded template does.
void loadTables(SealDocument &doc, const Tables &tables)
{
    // The present settings go back in with the tables, so number fields set before this call keep
    // their values; noRewriteWhenValuesShown relies on that.
    doc.applyTemplate(templateFromSettings(doc.settings(), tables));
}

// Lists x, y, angle, the order in which they follow the letter in a record.
QList<int> ringFieldValues(const SealDocument &doc, int ring)
{
    const RingControls &rc = ringControls(ring);
    return {doc.value(rc.x), doc.value(rc.y), doc.value(rc.angle)};
}

} // namespace

// Lets QTest::addColumn store a LetterTable; QList<int> needs no such line because Qt registers
// lists of known types itself.
Q_DECLARE_METATYPE(LetterTable)

class TestLetterTables : public QObject
{
    Q_OBJECT

private slots:
    // Only letter rows choose; the choice loads the letter's numbers and leaves the table.
    void chooseLetter_data()
    {
        QTest::addColumn<LetterTable>("table");
        QTest::addColumn<int>("row");
        // Equal to row when a letter is chosen, else 0, which is also the first letter's row; the
        // empty letter text is what tells the two apart.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<LetterTable>("after");
        const LetterTable t = twoLetters();
        QTest::newRow("first letter") << t << 0 << 0 << "A" << QList<int>{10, 20, 30} << t;
        QTest::newRow("second letter") << t << 5 << 5 << "B" << QList<int>{11, 21, 31} << t;
        // A row that holds no letter is not an error: the call still succeeds, and selection and
        // fields stay as they are in a new document.
        QTest::newRow("x row") << t << 1 << 0 << "" << QList<int>{0, 0, 0} << t;
        QTest::newRow("angle row") << t << 3 << 0 << "" << QList<int>{0, 0, 0} << t;
        QTest::newRow("separator row") << t << 4 << 0 << "" << QList<int>{0, 0, 0} << t;
        QTest::newRow("no row") << t << -1 << 0 << "" << QList<int>{0, 0, 0} << t;
        // The x field goes from 0 to 7, and this change writes its value back, turning +7 into 7.
        QTest::newRow("plus sign rewritten plain") << record("C", "+7", "8", "9") << 0 << 0 << "C"
                                                   << QList<int>{7, 8, 9} << record("C", "7", "8", "9");
    }
    void chooseLetter()
    {
        QFETCH(LetterTable, table);
        QFETCH(int, row);
        QFETCH(int, index);
        QFETCH(QString, letter);
        QFETCH(QList<int>, fields);
        QFETCH(LetterTable, after);
        SealDocument doc;
        loadTables(doc, {{{}, table, {}, {}}});
        QVERIFY(doc.chooseLetter(1, row));
        QCOMPARE(doc.selection(1).index, index);
        QCOMPARE(doc.selection(1).letter, letter);
        QCOMPARE(ringFieldValues(doc, 1), fields);
        QCOMPARE(doc.letterTable(1), after);
        // Choosing in ring 2 must leave ring 1 without a selection.
        QCOMPARE(doc.selection(0).letter, QString());
    }

    // A damaged record reports the row that failed; what was set before it stays.
    void chooseDamagedLetter_data()
    {
        QTest::addColumn<LetterTable>("table");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("fields");
        // Numbers are taken in the order x, y, angle, unlike in drawing, where the angle comes
        // first: 5 reaches its field, then row 2 is missing.
        QTest::newRow("rows missing")
            << LetterTable{"A", "5"} << "List index out of bounds (2)" << QList<int>{5, 0, 0};
        QTest::newRow("not a number")
            << record("A", "5", "x", "7") << "'x' is not a valid integer value" << QList<int>{5, 0, 0};
    }
    void chooseDamagedLetter()
    {
        QFETCH(LetterTable, table);
        QFETCH(QString, message);
        QFETCH(QList<int>, fields);
        SealDocument doc;
        loadTables(doc, {{table, {}, {}, {}}});
        const Status s = doc.chooseLetter(0, 0);
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        // The letter is recorded before its numbers are read, so it stays chosen despite the
        // failure.
        QCOMPARE(doc.selection(0).letter, QStringLiteral("A"));
        QCOMPARE(ringFieldValues(doc, 0), fields);
    }

    // Every change of a value field rewrites the row it stands for, in the field's own ring.
    void valueRule_data()
    {
        QTest::addColumn<LetterTable>("table");
        QTest::addColumn<int>("chosen"); // -1: nothing chosen
        QTest::addColumn<int>("field");  // 1 x, 2 y, 3 angle
        QTest::addColumn<QString>("text");
        QTest::addColumn<LetterTable>("after");
        const LetterTable t = twoLetters();
        // The row written is chosen + field: 5 + 1 = 6, where 11 becomes 99.
        QTest::newRow("x of the chosen letter")
            << t << 5 << 1 << "99" << record("A", "10", "20", "30") + record("B", "99", "21", "31");
        QTest::newRow("angle of the chosen letter")
            << t << 5 << 3 << "-90" << record("A", "10", "20", "30") + record("B", "11", "21", "-90");
        // The field reads a lone minus as 0, as readIntText does, and the table gets that number
        // and not the typed text.
        QTest::newRow("lone minus writes 0")
            << t << 0 << 2 << "-" << record("A", "10", "0", "30") + record("B", "11", "21", "31");
        QTest::newRow("nothing chosen: first letter")
            << t << -1 << 1 << "7" << record("A", "7", "20", "30") + record("B", "11", "21", "31");
        // The target row 0 + 1 lies past the end, and the table must not be extended to hold it.
        QTest::newRow("table of one row") << LetterTable{"A"} << -1 << 1 << "5" << LetterTable{"A"};
        QTest::newRow("empty table") << LetterTable{} << -1 << 1 << "5" << LetterTable{};
        QTest::newRow("short last record")
            << LetterTable{"A", "1"} << -1 << 2 << "5" << LetterTable{"A", "1"};
    }
    void valueRule()
    {
        QFETCH(LetterTable, table);
        QFETCH(int, chosen);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(LetterTable, after);
        SealDocument doc;
        loadTables(doc, {{{}, {}, {}, table}});
        // Choosing loads the record's numbers into the fields first, so the text set below is a
        // change against those values.
        if (chosen >= 0)
            QVERIFY(doc.chooseLetter(3, chosen));
        const RingControls &rc = ringControls(3);
        const IntField fields[] = {rc.x, rc.y, rc.angle};
        // field counts from 1 because it is also the row's distance from the letter, while the
        // array starts at 0.
        doc.setIntText(fields[field - 1], text);
        QCOMPARE(doc.letterTable(3), after);
    }

    void typingWritesEachStep()
    {
        SealDocument doc;
        loadTables(doc, {{twoLetters(), {}, {}, {}}});
        QStringList written;
        // The field starts at 0, so the lone minus leaves its value alone and still replaces the
        // stored 20 with 0: the write follows the typed text, not a difference in value.
        for (const char *typed : {"-", "-2", "-20"}) {
            doc.setIntText(IntField::SpinEdit27, QString::fromLatin1(typed));
            written << doc.letterTable(0).at(2);
        }
        QCOMPARE(written, (QStringList{"0", "-2", "-20"}));
    }

    void noRewriteWhenValuesShown()
    {
        SealDocument doc;
        // These three numbers match B's record, so choosing B later finds its values already shown
        // and has nothing to change.
        doc.setValue(IntField::SpinEdit29, 11);
        doc.setValue(IntField::SpinEdit30, 21);
        doc.setValue(IntField::SpinEdit31, 31);
        loadTables(doc, {{{}, twoLetters(), {}, {}}});
        // The spies are made after loading, so that signals from loading cannot enter the counts.
        QSignalSpy tableChanges(&doc, &SealDocument::letterTableChanged);
        QSignalSpy fieldChanges(&doc, &SealDocument::intFieldChanged);
        QVERIFY(doc.chooseLetter(1, 5));
        QCOMPARE(tableChanges.count(), 0);
        QCOMPARE(fieldChanges.count(), 0);
        QCOMPARE(doc.selection(1).letter, QStringLiteral("B"));
    }

    // Each ring writes into its own chosen letter, never into one chosen in another list.
    void selectionPerRing()
    {
        SealDocument doc;
        const LetterTable four = twoLetters() + twoLetters();
        loadTables(doc, {{four, {}, four, {}}});
        // Four letters fill rows 0 to 19, so row 15 is the fourth; its x and y are rows 16 and 17.
        QVERIFY(doc.chooseLetter(2, 15));
        doc.setValue(IntField::SpinEdit26, 77); // ring 1's x: nothing chosen there yet
        QCOMPARE(doc.letterTable(0).at(1), QStringLiteral("77"));
        // Row 16 would hold 77 had ring 1 used the row chosen in ring 3.
        QCOMPARE(doc.letterTable(0).at(16), QStringLiteral("11"));
        QCOMPARE(doc.letterTable(2), four);
        doc.setValue(IntField::SpinEdit33, 55); // ring 3's y: its own fourth letter
        QCOMPARE(doc.letterTable(2).at(17), QStringLiteral("55"));
        QCOMPARE(doc.selection(0).index, 0);
        QCOMPARE(doc.selection(0).letter, QString());
    }

    // A chosen letter beyond a table that became shorter changes nothing and says nothing.
    void selectionBeyondTable()
    {
        SealDocument doc;
        loadTables(doc, {{{}, twoLetters(), {}, {}}});
        QVERIFY(doc.chooseLetter(1, 5));
        const LetterTable one = record("A", "10", "20", "30");
        // The selection stays at row 5 while the table now ends at row 4. Had it fallen back to 0,
        // the edit below would rewrite A's x.
        loadTables(doc, {{{}, one, {}, {}}});
        QSignalSpy tableChanges(&doc, &SealDocument::letterTableChanged);
        doc.setValue(IntField::SpinEdit29, 123);
        QCOMPARE(doc.letterTable(1), one);
        QCOMPARE(tableChanges.count(), 0);
    }

    void clearEmptiesOneRing()
    {
        SealDocument doc;
        loadTables(doc, {{twoLetters(), twoLetters(), {}, {}}});
        QVERIFY(doc.chooseLetter(1, 5));
        doc.clearLetterTable(1);
        QVERIFY(doc.letterTable(1).isEmpty());
        QCOMPARE(doc.letterTable(0), twoLetters());
        // Clearing resets the selection but leaves the number fields showing the letter chosen
        // last.
        QCOMPARE(ringFieldValues(doc, 1), (QList<int>{11, 21, 31}));
        QCOMPARE(doc.selection(1).index, 0);
        QCOMPARE(doc.selection(1).letter, QString());
    }

    // A cleared ring is laid out anew from its present text; the others keep their corrections.
    void clearThenComposeLaysOutAgain()
    {
        SealDocument doc;
        doc.setText(TextField::Edit2, QStringLiteral("ab"));
        QVERIFY(doc.compose());
        const LetterTable laidOut = doc.letterTable(1);
        QVERIFY(doc.chooseLetter(0, 0));
        doc.setValue(IntField::SpinEdit26, 123);
        const LetterTable corrected = doc.letterTable(0);
        // Ring 2 corrected by hand too, and laid out from another distance since.
        QVERIFY(doc.chooseLetter(1, 0));
        doc.setValue(IntField::SpinEdit30, 77);
        doc.setValue(ringControls(1).distance, doc.value(ringControls(1).distance) + 20);
        QVERIFY(doc.compose());
        // The new distance has no effect on a filled table, which is drawn as it stands, so the y
        // set by hand survives.
        QCOMPARE(doc.letterTable(1).at(2), QStringLiteral("77"));
        doc.clearLetterTable(1);
        QVERIFY(doc.compose());
        // Three records of five rows: a, b and a blank at row 10 that the layout adds after the
        // text.
        QCOMPARE(doc.letterTable(1).size(), 15);
        QCOMPARE(doc.letterTable(1).at(10), QStringLiteral(" "));
        // The text is the same as in the first layout, so it is the distance raised by 20 that
        // makes the tables differ.
        QVERIFY(doc.letterTable(1) != laidOut);
        QCOMPARE(doc.letterTable(0), corrected);
        QCOMPARE(doc.letterTable(0).at(1), QStringLiteral("123"));
    }
};

VELMORA_TEST_MAIN(TestLetterTables)
#include "test_lettertables.moc"
