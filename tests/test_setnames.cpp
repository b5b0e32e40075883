// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readable names of --set: each sets what its control's own name sets, they follow the
// controls' roles, and the README and the man page show the table the program uses.

#include "document/sealdocument.h"
#include "model/setassignment.h"
#include "model/setnames.h"
#include "testsupport.h"

#include <QSet>
#include <QTemporaryDir>

using namespace velmora;

namespace {

// Two values of the unit that a design keeps apart.
std::pair<QString, QString> twoValues(SetUnit unit)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a unit added without values here. Such a unit would get the pair of empty strings returned
    // below the switch.
    switch (unit) {
    case SetUnit::Text:
        return {QStringLiteral("Один"), QStringLiteral("Два")};
    case SetUnit::Lines:
        // The doubled backslash puts a backslash and the letter n into the value, not a line
        // break: the argument has to carry the two characters a user would type on a command line.
        return {QStringLiteral("a\\nb"), QStringLiteral("c")};
    case SetUnit::OnOff:
        // Both states are given because a fresh design already has one of them. Whichever that is,
        // the two designs compared by the test still differ.
        return {QStringLiteral("0"), QStringLiteral("1")};
    case SetUnit::DesignPixels:
        return {QStringLiteral("123"), QStringLiteral("77")};
    case SetUnit::Degrees:
        return {QStringLiteral("45"), QStringLiteral("90")};
    case SetUnit::Points:
        return {QStringLiteral("12"), QStringLiteral("20")};
    case SetUnit::Weight:
        return {QStringLiteral("700"), QStringLiteral("300")};
    case SetUnit::Face:
        return {QStringLiteral("Liberation Serif"), QStringLiteral("PT Sans")};
    case SetUnit::Colour:
        return {QStringLiteral("#102030"), QStringLiteral("#A0B0C0")};
    case SetUnit::Millimetres:
        return {QStringLiteral("41.5"), QStringLiteral("30")};
    case SetUnit::DotsPerInch:
        return {QStringLiteral("600"), QStringLiteral("300")};
    case SetUnit::Format:
        return {QStringLiteral("svg"), QStringLiteral("png")};
    case SetUnit::Strength:
        return {QStringLiteral("5"), QStringLiteral("9")};
    case SetUnit::Percent:
        return {QStringLiteral("40"), QStringLiteral("70")};
    case SetUnit::SquareMillimetres:
        return {QStringLiteral("0.2"), QStringLiteral("0.05")};
    case SetUnit::Alignment:
        return {QStringLiteral("left"), QStringLiteral("justified")};
    case SetUnit::FrameKind:
        return {QStringLiteral("none"), QStringLiteral("double")};
    }
    return {};
}

// A fresh design after one --set: the template it saves, and the controls the template leaves
// out (ring 4's letter, the mirror, the blur strength).
QByteArray designAfter(const QString &argument)
{
    SetAssignment a;
    // A refused assignment gives empty bytes, and the reason goes to the test log. The caller
    // checks its reference design for emptiness, so a refusal shows there.
    if (const Status s = readSetAssignment(argument, &a); !s) {
        qWarning("%s", qPrintable(s.message()));
        return {};
    }
    SealDocument doc;
    doc.setUndoEnabled(false);
    doc.apply(a);
    // The directory and the saved template are removed when the function returns, so the file is
    // read into memory before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    if (const Status s = doc.saveTemplate(path); !s) {
        qWarning("%s", qPrintable(s.message()));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray design = file.readAll();
    // The fields are appended in index order, so two designs can be compared byte by byte. The
    // line break before each value keeps neighbours apart: values 1 and 23 would otherwise read
    // the same as 12 and 3.
    for (std::size_t f = 0; f < kIntFieldCount; ++f)
        design += '\n' + doc.intText(IntField(f)).toUtf8();
    // A switch is known only by its place in this run of words, so the order must be the same for
    // both designs compared.
    for (std::size_t k = 0; k < kSwitchCount; ++k)
        design += doc.isChecked(Switch(k)) ? " on" : " off";
    return design;
}

// The text between the lines holding the two markers, as a file holds it.
QString section(const QString &path, const QString &begin, const QString &end)
{
    // Failures come back as a sentence instead of an empty string, so the comparison with the
    // table fails and prints the reason beside the text that was wanted.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(cannot read %1)").arg(path);
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    // The second condition covers two cases: an end marker before the begin marker, and none at
    // all, since indexOf then gives -1 and from is at least 0 here.
    if (from < 0 || to < from)
        return QStringLiteral("(no section marked in %1)").arg(path);
    // The section starts after the line break that ends the begin marker's line and runs through
    // the last line break before the end marker. For "B\nrow\nE" with markers B and E, from is 0,
    // to is 6, start is 2 and the length is 5 + 1 - 2 = 4, which gives "row\n". With nothing
    // between the marker lines the length is 0.
    const qsizetype start = text.indexOf(u'\n', from) + 1;
    return text.mid(start, text.lastIndexOf(u'\n', to) + 1 - start);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the test it is named after, which then runs once per row. The class has no data members, so no
// test depends on what another one left behind.
class TestSetNames : public QObject
{
    Q_OBJECT

private slots:
    // Both names of a row give the same design, and its two values give different ones, so
    // the name reaches something the design keeps.
    void readableNameSetsWhatTheObjectNameSets_data()
    {
        // QFETCH looks these columns up by name and type, and the values below are streamed in the
        // same order. A change to a column has to be made in all three places.
        QTest::addColumn<QString>("readable");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The cases come from the program's own table, so a new name is tested as soon as it has a
        // row, provided twoValues() knows its unit.
        for (const SetNameRow &row : setNameRows()) {
            const auto [first, second] = twoValues(row.unit);
            QTest::newRow(row.readable)
                << QString::fromLatin1(row.readable) << QString::fromLatin1(row.object) << first << second;
        }
    }
    void readableNameSetsWhatTheObjectNameSets()
    {
        QFETCH(QString, readable);
        QFETCH(QString, object);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QByteArray byObject = designAfter(object + u'=' + first);
        // This comes before the comparisons because two failed calls would both give empty bytes
        // and compare as equal.
        QVERIFY(!byObject.isEmpty());
        QCOMPARE(designAfter(readable + u'=' + first), byObject);
        // Letter case does not matter in a readable name.
        QCOMPARE(designAfter(readable.toUpper() + u'=' + first), byObject);
        // Without a second value, a name that changed nothing would pass: both spellings would
        // give the same untouched design.
        QVERIFY(designAfter(readable + u'=' + second) != byObject);
    }

    // The rows agree with the roles the window's groups are built from, so a ring, circle or
    // centre text's name cannot point at a neighbour's control.
    void readableNamesFollowTheRoles()
    {
        // Built from the roles and not from the table under test, so an error in the table is not
        // copied into what it is compared with.
        QHash<QString, QString> expected;
        const auto expect = [&](const QString &readable, const QString &object) {
            expected.insert(readable, object);
        };
        // Indexes count from 0 and names from 1, so ring 0 is checked as "ring1.".
        for (int ring = 0; ring < kRingCount; ++ring) {
            const RingControls &r = ringControls(ring);
            const QString n = QStringLiteral("ring%1.").arg(ring + 1);
            expect(n + "text", fieldName(r.text));
            expect(n + "on", fieldName(r.drawn));
            expect(n + "distance", fieldName(r.distance));
            expect(n + "start", fieldName(r.startAngle));
            expect(n + "end", fieldName(r.endAngle));
            expect(n + "along", fieldName(r.alongCircle));
            expect(n + "letter.x", fieldName(r.x));
            expect(n + "letter.y", fieldName(r.y));
            expect(n + "letter.angle", fieldName(r.angle));
            // From the second ring on, the font controls carry the ring's number: index 1 gives
            // RingFontName2. The first ring's have names of their own and are listed after the
            // loop.
            if (ring > 0) {
                expect(n + "font", QStringLiteral("RingFontName%1").arg(ring + 1));
                expect(n + "size", QStringLiteral("RingFontSize%1").arg(ring + 1));
                expect(n + "weight", QStringLiteral("RingFontWeight%1").arg(ring + 1));
            }
        }
        expect("ring1.font", "FirstRingFontFace");
        expect("ring1.size", "FirstRingFontSize");
        expect("ring1.weight", "FirstRingFontWeight");
        expect("ring1.colour", "FirstRingFontColor");
        expect("ring1.owncolour", fieldName(role::textOnField));
        for (int k = 0; k < kCircleCount; ++k) {
            const CircleControls &c = circleControls(k);
            const QString n = QStringLiteral("circle%1.").arg(k + 1);
            expect(n + "size", fieldName(c.size));
            expect(n + "pen", fieldName(c.width));
            expect(n + "on", fieldName(c.drawn));
        }
        for (int k = 0; k < kCentreTextCount; ++k) {
            const CentreTextControls &c = centreTextControls(k);
            const QString n = QStringLiteral("centre%1.").arg(k + 1);
            expect(n + "text", fieldName(c.text));
            expect(n + "on", fieldName(c.drawn));
            expect(n + "x", fieldName(c.x));
            expect(n + "y", fieldName(c.y));
            expect(n + "size", fieldName(c.size));
        }
        expect("emblem.x", fieldName(role::emblemX));
        expect("emblem.y", fieldName(role::emblemY));
        expect("mirror.horizontal", fieldName(role::mirrorLeftRight));
        expect("mirror.vertical", fieldName(role::mirrorTopBottom));
        expect("blur.strength", fieldName(role::blurStrength));
        // Rows with no expectation above are passed over here, so this loop only shows that the
        // names found in both places agree.
        for (const SetNameRow &row : setNameRows()) {
            const QString readable = QString::fromLatin1(row.readable);
            if (expected.contains(readable))
                QCOMPARE(QString::fromLatin1(row.object), expected.value(readable));
        }
        // The other direction: a name missing from the table, or misspelt there, would slip past
        // the loop above, but is not found here.
        for (const QString &readable : expected.keys())
            QVERIFY2(setNameRow(readable), qPrintable(readable));
    }

    // Every name --set takes has one row, and no readable name can be mistaken for another
    // row's name.
    void everyNameHasOneRow()
    {
        const QStringList objects = setAssignmentNames();
        QSet<QString> rowObjects, readable;
        for (const SetNameRow &row : setNameRows()) {
            // Each row's object name must be in the list and must not have come up before.
            // Together with the equal counts checked after the loop, this means that the rows
            // cover the whole list, one row to a name.
            QVERIFY2(objects.contains(QLatin1String(row.object)), row.object);
            QVERIFY2(!rowObjects.contains(QLatin1String(row.object)), row.object);
            rowObjects.insert(QLatin1String(row.object));
            // Compared in lower case because readable names are accepted in any case: two that
            // differ only in capitals would stand for the same input.
            const QString name = QString::fromLatin1(row.readable).toLower();
            QVERIFY2(!readable.contains(name), row.readable);
            readable.insert(name);
            QVERIFY(!setUnitText(row.unit, false).isEmpty());
            // Looks at the first character, so an empty description fails.
            QVERIFY(*row.meaning);
        }
        QCOMPARE(rowObjects.size(), objects.size());
        for (const SetNameRow &row : setNameRows()) {
            // These compare addresses, so the lookup has to return the table's own row, by either
            // name. The loop variable must stay a reference, as a copy would have another address.
            QCOMPARE(setNameRow(QString::fromLatin1(row.readable)), &row);
            QCOMPARE(setNameRow(QString::fromLatin1(row.object)), &row);
        }
    }

    // A name that is none says so and offers the readable names close to it; a control's own
    // name keeps its letter case.
    void unknownNames_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("message");
        // The whole message is compared, so the order of the suggestions and the punctuation are
        // fixed by these rows too.
        QTest::newRow("a fifth ring")
            << "ring5.text=x"
            << "'ring5.text' is not a name that can be set. Did you mean ring1.text, ring2.text, ring3.text, "
               "ring4.text?";
        QTest::newRow("American spelling")
            << "center1.size=3"
            << "'center1.size' is not a name that can be set. Did you mean centre1.size, centre2.size?";
        QTest::newRow("a part left out")
            << "ring2.angle=3"
            << "'ring2.angle' is not a name that can be set. Did you mean ring2.letter.angle?";
        QTest::newRow("a letter missing")
            << "mirror.vertcal=1"
            << "'mirror.vertcal' is not a name that can be set. Did you mean mirror.vertical?";
        // With no name close enough, the message ends after its first sentence and asks no
        // question.
        QTest::newRow("nothing near") << "thickness=3"
                                      << "'thickness' is not a name that can be set.";
        QTest::newRow("a control's own name in small letters")
            << "edit1=x"
            << "'edit1' is not a name that can be set. Did you mean Edit1?";
        // The name is accepted in mixed case, so the refusal is about the value. The message
        // repeats the name as it was typed, not as the table spells it.
        QTest::newRow("a readable name's value is read as its control's")
            << "Ring1.Distance=far"
            << "Cannot set Ring1.Distance: 'far' is not a valid integer value.";
    }
    void unknownNames()
    {
        QFETCH(QString, argument);
        QFETCH(QString, message);
        SetAssignment read;
        const Status s = readSetAssignment(argument, &read);
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
    }

    // The README and the man page carry the table as the program has it; after a change,
    // "cmake --build build --target update_set_names" writes them again.
    void documentsShowTheTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("table");
        // Both files are read from the source tree. The markers are comments in each format, HTML
        // and roff, so readers of the rendered page do not see them.
        QTest::newRow("README") << QStringLiteral(VELMORA_SOURCE_DIR "/README.md")
                                << QStringLiteral("<!-- set names begin -->")
                                << QStringLiteral("<!-- set names end -->") << setNamesMarkdown();
        QTest::newRow("man page") << QStringLiteral(VELMORA_SOURCE_DIR "/packaging/velmora.1.in")
                                  << QStringLiteral(".\\\" set names begin")
                                  << QStringLiteral(".\\\" set names end") << setNamesRoff();
    }
    void documentsShowTheTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, table);
        // The line break that ends the last row is part of the section, so the generated table
        // must end with one as well.
        QCOMPARE(section(file, begin, end), table);
    }
};

// The .moc file included below holds the meta-object code of the class above. A Q_OBJECT class
// defined in a .cpp file needs it there, after the class definition.
VELMORA_TEST_MAIN(TestSetNames)
#include "test_setnames.moc"
