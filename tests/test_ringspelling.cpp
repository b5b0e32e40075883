// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "files/templatecodec.h"
#include "render/composition.h"
#include "testsupport.h"

using namespace velmora;

namespace {

using Kind = PreflightFinding::Kind;

// A ring drawn with `text` whose records are those a layout of `laidOutFrom` gives, loaded as a
// template loads them; `edit` may then change the records by hand. Not yet composed.
SealDocument *designWith(int ring, bool along, const QString &laidOutFrom, const QString &text,
                         const std::function<void(LetterTable &)> &edit)
{
    // The caller owns the returned document; both tests hold it in a unique_ptr.
    auto *doc = new SealDocument;
    StampSettings s = doc->settings();
    const RingControls &rc = ringControls(ring);
    s.switches[std::size_t(rc.drawn)] = true;
    s.switches[std::size_t(rc.alongCircle)] = along;
    s.texts[std::size_t(rc.text)] = laidOutFrom;
    std::array<LetterTable, kRingCount> tables;
    // The layout reads the ring's text from the settings, so it has to run while they still hold
    // `laidOutFrom`. The tables of the other rings stay empty.
    tables[std::size_t(ring)] = layOutRing(ring, ringLayoutInputs(s, ring));
    if (edit)
        edit(tables[std::size_t(ring)]);
    // From here text and records may disagree: the records keep the letters of `laidOutFrom`.
    s.texts[std::size_t(rc.text)] = text;
    doc->applyTemplate(templateFromSettings(s, tables));
    return doc;
}

} // namespace

// Checks that checkSeal compares the letters in a ring's records with the ring's text. Qt Test
// runs misspeltRings once for each row of misspeltRings_data.
class TestRingSpelling : public QObject
{
    Q_OBJECT

private slots:
    void tableLettersJoinRecords()
    {
        // A record is five strings with its letter first, so the letters here stand at 0 and 5.
        const LetterTable t{"Л", "1", "2", "0", "**----**", "Ю", "3", "4", "0", "**----**"};
        QCOMPARE(tableLetters(t), QStringLiteral("ЛЮ"));
        QCOMPARE(tableLetters({}), QString());
    }

    // A ring whose records say something else than its text is one error naming both, with
    // its letters marked; a ring that spells its text, with or without the classic layout's
    // space, has none.
    void misspeltRings_data()
    {
        // Names and types must match the QFETCH lines of misspeltRings, or the fetch fails at run
        // time.
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("along");
        QTest::addColumn<QString>("laidOutFrom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changeALetter");
        QTest::addColumn<QString>("expected");
        const QString old = QStringLiteral("ООО «РОМАШКА»");
        const QString now = QStringLiteral("ООО «ЛЮТИК»");
        const QString line =
            QStringLiteral("кольцо %1: буквы «ООО «РОМАШКА»» не совпадают с текстом «ООО «ЛЮТИК»»");
        // Rings count from 0 in the code and from 1 in the message, so ring 0 is reported as 1.
        QTest::newRow("classic ring 1, old letters") << 0 << false << old << now << false << line.arg(1);
        QTest::newRow("classic ring 2, old letters") << 1 << false << old << now << false << line.arg(2);
        QTest::newRow("ring 3 along the circle, old letters")
            << 2 << true << old << now << false << line.arg(3);
        QTest::newRow("classic ring 1 spells") << 0 << false << now << now << false << QString();
        QTest::newRow("classic ring 2 spells, its space added")
            << 1 << false << now << now << false << QString();
        QTest::newRow("ring 4 along the circle spells") << 3 << true << now << now << false << QString();
        // Only the first letter differs: ООО becomes ЩОО. The message quotes the letters without
        // the space that the classic layout adds.
        QTest::newRow("classic ring 2, a letter changed by hand")
            << 1 << false << now << now << true
            << QStringLiteral("кольцо 2: буквы «ЩОО «ЛЮТИК»» не совпадают с текстом «ООО «ЛЮТИК»»");
        QTest::newRow("ring 1 along the circle, a letter changed by hand")
            << 0 << true << now << now << true
            << QStringLiteral("кольцо 1: буквы «ЩОО «ЛЮТИК»» не совпадают с текстом «ООО «ЛЮТИК»»");
    }
    void misspeltRings()
    {
        QFETCH(int, ring);
        QFETCH(bool, along);
        QFETCH(QString, laidOutFrom);
        QFETCH(QString, text);
        QFETCH(bool, changeALetter);
        QFETCH(QString, expected);
        const std::unique_ptr<SealDocument> doc(
            designWith(ring, along, laidOutFrom, text, [&](LetterTable &t) {
                // Replaces the letter of the first record; its other four strings stay as laid
                // out.
                if (changeALetter)
                    t[0] = QStringLiteral("Щ");
            }));
        QVERIFY(doc->compose().isOk());
        QCOMPARE(doc->letterTable(ring).isEmpty(), false); // the template's records stand
        QStringList lines;
        for (const PreflightFinding &f : checkSeal(*doc, 40.0, {})) {
            // Findings of other kinds may turn up for the same design and do not matter here.
            if (f.kind != Kind::RingNotSpelt)
                continue;
            lines << f.text;
            QCOMPARE(f.severity, PreflightFinding::Severity::Error);
            QCOMPARE(f.ring, ring);
            // Without this check an empty list would pass the loop below unnoticed.
            QVERIFY(!f.places.empty());
            for (const QRectF &place : f.places)
                QVERIFY(!place.isEmpty());
        }
        // Comparing whole lists also checks the count: an empty `expected` allows no finding, and
        // a repeated one fails.
        QCOMPARE(lines, expected.isEmpty() ? QStringList{} : QStringList{expected});
    }

    // A ring switched off says nothing, whatever its records hold.
    void hiddenRingIsNotChecked()
    {
        // Text and records differ on purpose, so only the switch can keep the check quiet.
        const std::unique_ptr<SealDocument> doc(designWith(1, false, "АБВ", "ГДЕ", {}));
        StampSettings s = doc->settings();
        // designWith always switches its ring on, so it is switched off afterwards. The document's
        // own tables are passed back to keep the mismatched records.
        s.switches[std::size_t(ringControls(1).drawn)] = false;
        doc->applyTemplate(templateFromSettings(s, doc->letterTables()));
        QVERIFY(doc->compose().isOk());
        for (const PreflightFinding &f : checkSeal(*doc, 40.0, {}))
            QVERIFY(f.kind != Kind::RingNotSpelt);
    }
};

VELMORA_TEST_MAIN(TestRingSpelling)
#include "test_ringspelling.moc"
