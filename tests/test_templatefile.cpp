// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "files/bmpreader.h"
#include "files/templatecodec.h"
#include "model/numbers.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTextCodec>

using namespace velmora;
using namespace velmora::test;

namespace {

// Reads a file from the template fixtures whole. A file that cannot be opened ends the whole run
// through qFatal, so callers, the _data functions among them, use the bytes without checking and
// never mistake a missing fixture for an empty template.
QByteArray fixture(const QString &name)
{
    QFile file(templatePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Puts CR LF after each line, the last one too, so a file that ends in CR LF comes back byte for
// byte from splitTemplateLines followed by joinLines. An empty list gives no bytes at all, not a
// single line break.
QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// Turns a UTF-8 literal of this source into the one-byte-per-letter text that template files hold.
// Tests that compare or patch raw file bytes must go through it, as the same Cyrillic text in
// UTF-8 would be a different and longer run of bytes.
QByteArray cp1251(const char *utf8)
{
    return QTextCodec::codecForName("Windows-1251")->fromUnicode(QString::fromUtf8(utf8));
}

// Everything a load may touch, to show that a failed one touched nothing.
struct Snapshot {
    StampSettings settings;
    std::array<LetterTable, kRingCount> tables;
    std::array<LetterSelection, kRingCount> selection;
    // Whether there is a view image is held apart from the image itself, so that a load which only
    // flips that state is noticed as well.
    bool viewHasImage;
    QImage view;

    // Takes the whole state by value while the document is in its starting state. The selection is
    // asked for ring by ring, as the document offers it through one call per ring.
    explicit Snapshot(const SealDocument &doc)
        : settings(doc.settings()), tables(doc.letterTables()), viewHasImage(doc.viewHasImage()),
          view(doc.viewImage())
    {
        for (int ring = 0; ring < kRingCount; ++ring)
            selection[std::size_t(ring)] = doc.selection(ring);
    }
    // The selections are compared by index and letter, one ring after the other, and one
    // difference in any part makes the whole unequal. stampColor() is not asked here, so
    // failedLoadChangesNothing compares it separately.
    bool operator==(const Snapshot &o) const
    {
        bool same =
            settings == o.settings && tables == o.tables && viewHasImage == o.viewHasImage && view == o.view;
        for (std::size_t r = 0; r < selection.size(); ++r)
            same = same && selection[r].index == o.selection[r].index &&
                   selection[r].letter == o.selection[r].letter;
        return same;
    }
};

// Sends bytes through a real file, so the document's own opening and reading are tested together
// with the codec. The file is closed before the load, which flushes what was written. Truncate
// lets one name serve several loads in a test, as fontLines does with font.txt. The name matters
// to callers that test a failure, since it comes back as the title of the Status.
Status loadBytes(SealDocument &doc, const QTemporaryDir &dir, const QByteArray &bytes, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    return doc.loadTemplate(path);
}

// Saves through the document and reads the file back raw, so that tests compare exact bytes and
// not a decoded form. A refused save prints its message as a warning, which explains the mismatch
// the caller then reports. The name is fixed, so a second call with the same folder writes over
// the first one's file.
QByteArray savedBytes(const SealDocument &doc, const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    const Status s = doc.saveTemplate(path);
    if (!s)
        qWarning("%s", qPrintable(s.message()));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The section rule exactly as the original's reader runs it, kept apart from the codec as the
// oracle for what that reader makes of our files: memos as "line CR LF" each, tables by row.
struct OldSections {
    // Index 0 and 1 are sections 1 and 2. The tables below are sections 3 to 6, so ring index 0 is
    // section 3.
    std::array<QString, 2> memos;
    std::array<QStringList, kRingCount> tables;
    bool operator==(const OldSections &) const = default;
};
// Scans all lines once for each of the six sections, the value lines at the top included, because
// a marker counts wherever it stands in a line. Other sections' markers are plain text to the scan
// of section k. With the lines "***list1***", "A", "" and "***list1end***", the scan for section 1
// takes "A" and drops the empty line, which gives the memo "A" CR LF.
OldSections readSectionsTheOldWay(const QList<QByteArray> &lines)
{
    OldSections read;
    bool on = false;
    for (int k = 1; k <= 6; ++k) {
        const QByteArray start = "***list" + QByteArray::number(k) + "***";
        const QByteArray end = "***list" + QByteArray::number(k) + "end***";
        QStringList taken;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray &line = lines.at(i);
            // The end marker is looked for first, so a line that holds both markers closes the
            // section.
            if (line.contains(end))
                on = false;
            else if (line.contains(start))
                on = true;
            // The line right before the end marker is not taken, which is why a writer has to put
            // an empty line there or lose the last line of text. The last line of the file is not
            // taken either, since it has no line after it to look at.
            if (on && !line.contains(start) && i + 1 < lines.size() && !lines.at(i + 1).contains(end))
                taken << QTextCodec::codecForName("Windows-1251")->toUnicode(line);
        }
        // Sections 1 and 2 become one string, with a break after each line, so a section without
        // lines gives an empty memo. Sections 3 to 6 stay lists with one row to a line.
        if (k <= 2) {
            for (const QString &l : std::as_const(taken))
                read.memos[std::size_t(k - 1)] += l + QStringLiteral("\r\n");
        } else {
            read.tables[std::size_t(k - 3)] = taken;
        }
    }
    return read;
}
// Brings a decoded or built design into the same shape as readSectionsTheOldWay returns, so the
// two can be compared in one step.
OldSections sectionsOf(const TemplateData &data)
{
    return {{data.texts[std::size_t(TextField::Memo1)], data.texts[std::size_t(TextField::Memo2)]},
            data.tables};
}

// The default design as a template reads it.
TemplateData defaultDesign()
{
    // Decodes default.txt instead of building the design from the settings, so that the tests
    // which change one value start from exactly what the reader yields and can expect an encode
    // and decode to give back an equal TemplateData.
    TemplateData data;
    if (!decodeTemplate(fixture(QStringLiteral("default.txt")), &data))
        qFatal("default.txt does not read");
    return data;
}

// A design that uses every value of our own section, emblem included, as a stamp maker gets it.
TemplateData fullDesign()
{
    // Starts from adjusted.txt, which has letter tables, and then fills the extra values on top.
    // Besides the round trips it serves the failure tests as the target of a decode: as its fields
    // are filled, a load that fails after clearing or overwriting some of them shows up as a
    // difference.
    TemplateData data;
    if (!decodeTemplate(fixture(QStringLiteral("adjusted.txt")), &data))
        qFatal("adjusted.txt does not read");
    TemplateExtras &x = data.extras;
    x.firstRingFont = FontSpec{QStringLiteral("Liberation Serif"), 14, 0x00345678};
    x.alongCircle = {true, false, true, true};
    x.production = {38.25, OutputFormat::Tiff, 2400, false, true, true};
    // Two keys the codec does not know, the second with an empty value, so that a round trip must
    // keep both their order and a key that has nothing after its "=".
    x.otherKeys = {{QStringLiteral("StampShape"), QStringLiteral("oval")},
                   {QStringLiteral("Notes"), QString()}};
    QFile bmp(QStringLiteral(VELMORA_TEST_DATA "/../../samples/gerb/shield.bmp"));
    if (!bmp.open(QIODevice::ReadOnly) || !readBmp(bmp.readAll(), &x.emblem))
        qFatal("the sample emblem does not read");
    return data;
}

// The default file with one line of our own section replaced, or added when absent.
QByteArray withExtraLine(const QByteArray &key, const QByteArray &value)
{
    // Works on velmora_section.txt, which already has a section of its own. Lines are matched by
    // key and "=" together, so a key is not confused with a longer one that begins the same way. A
    // key that is absent goes in before the last line, which is the section's end marker. The
    // result has CR LF breaks throughout.
    QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("velmora_section.txt")));
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const QByteArray &l) { return l.startsWith(key + '='); });
    if (at != lines.end())
        *at = key + '=' + value;
    else
        lines.insert(lines.size() - 1, key + '=' + value);
    return joinLines(lines);
}

} // namespace

// Checks the template codec both directly, through decodeTemplate and encodeTemplate, and through
// SealDocument's load and save. Under Qt Test a slot named X_data fills a table and X then runs
// once for each of its rows, so a pair shares the column names and types, and a change to one half
// has to be made in the other. Most expectations are exact bytes or exact messages, with fixture
// files as the reference. Each test builds its own documents and folders, so the order of the
// tests does not matter.
class TestTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    // Every value line fills the field the file format gives it: the fixture holds a different
    // value on each of the 58 lines, and the switches are flipped one at a time as well.
    void valueLinesFillTheirFields()
    {
        // clang-format off
        const QStringList order = {
            "RingFontFace", "RingFontSize", "StampColor",
            "SpinEdit4", "SpinEdit5", "CheckBox1", "SpinEdit2", "SpinEdit6", "CheckBox2",
            "SpinEdit3", "SpinEdit7", "CheckBox3", "SpinEdit9", "SpinEdit8", "CheckBox6",
            "SpinEdit13", "SpinEdit10", "CheckBox7",
            "SpinEdit21", "SpinEdit22", "SpinEdit1", "CheckBox9",
            "SpinEdit24", "SpinEdit25", "SpinEdit23", "CheckBox10",
            "CheckBox4", "Edit1", "SpinEdit11", "SpinEdit14", "SpinEdit15",
            "SpinEdit26", "SpinEdit27", "SpinEdit28",
            "CheckBox5", "Edit2", "SpinEdit29", "SpinEdit30", "SpinEdit31",
            "SpinEdit17", "SpinEdit16", "SpinEdit12",
            "CheckBox8", "Edit3", "SpinEdit32", "SpinEdit33", "SpinEdit34",
            "SpinEdit20", "SpinEdit19", "SpinEdit18",
            "SpinEdit38", "SpinEdit37", "CheckBox16",
            "CheckBox15", "Edit4", "SpinEdit43", "SpinEdit44", "SpinEdit45",
        };
        // clang-format on
        QCOMPARE(order.size(), kTemplateValueLines);
        // The expected values come from the file's own lines, so this loop needs no second list of
        // numbers: line i of the file must show up in the field that order.at(i) names.
        const QByteArray bytes = fixture(QStringLiteral("distinct_lines.txt"));
        const QList<QByteArray> lines = splitTemplateLines(bytes);
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));

        // Gives the switch with this name, or nothing when the name belongs to another kind of
        // field. Both loops below use the empty result to tell switch lines from the rest.
        const auto switchNamed = [](const QString &name) {
            for (std::size_t k = 0; k < kSwitchCount; ++k)
                if (fieldName(Switch(k)) == name)
                    return std::optional(Switch(k));
            return std::optional<Switch>();
        };
        // Each field is turned back into the text its line should have. A name that matches no
        // field leaves the text empty and fails on the comparison, so a misspelt entry in the list
        // cannot pass unseen.
        for (int i = 0; i < kTemplateValueLines; ++i) {
            const QString &name = order.at(i);
            const QString line = QTextCodec::codecForName("Windows-1251")->toUnicode(lines.at(i));
            QString got;
            if (name == u"RingFontFace") {
                got = read.ringFontFace;
            } else if (name == u"RingFontSize") {
                got = QString::number(read.ringFontSize);
            } else if (name == u"StampColor") {
                got = QString::number(read.stampColor);
            } else if (const std::optional<Switch> sw = switchNamed(name)) {
                // The file writes a switch that is on as -1 and one that is off as 0, and the
                // fixture has to use just these two spellings for the text comparison to hold.
                got = read.switches[std::size_t(*sw)] ? QStringLiteral("-1") : QStringLiteral("0");
            } else if (name.startsWith(u"Edit")) {
                // Names such as SpinEdit4 begin with "Spin" and so do not get in here; they fall
                // to the last branch, which looks through the integer fields.
                for (std::size_t t = 0; t < kTextFieldCount; ++t)
                    if (fieldName(TextField(t)) == name)
                        got = read.texts[t];
            } else {
                for (std::size_t f = 0; f < kIntFieldCount; ++f)
                    if (fieldName(IntField(f)) == name)
                        got = QString::number(read.ints[f]);
            }
            QVERIFY2(got == line, qPrintable(QStringLiteral("line %1 (%2): %3").arg(i).arg(name, got)));
        }

        // A switch has only two values, so the distinct values of the first loop cannot tell two
        // switches apart when both are on or both are off. Here one switch line is flipped at a
        // time.
        for (int i = 0; i < kTemplateValueLines; ++i) {
            const std::optional<Switch> sw = switchNamed(order.at(i));
            if (!sw)
                continue;
            QList<QByteArray> flipped = lines;
            flipped[i] = flipped.at(i) == "0" ? "-1" : "0";
            TemplateData changed;
            QVERIFY(decodeTemplate(joinLines(flipped), &changed));
            // Flips the expected field back in the result. If the design then equals the first
            // one, the flipped line changed this field and no other; a swapped pair of switches
            // would leave two fields different.
            changed.switches[std::size_t(*sw)] = !changed.switches[std::size_t(*sw)];
            QVERIFY2(changed == read, qPrintable(order.at(i)));
        }
    }

    // The fixture was typed from the table of value lines, not written by this program.
    void defaultTemplateMatchesTheHandWrittenFile()
    {
        QTemporaryDir dir;
        SealDocument doc;
        // A document nobody has touched is saved, so this covers the program's starting values and
        // the layout of the file at once. The comparison is on bytes: line breaks, code page and
        // the empty lines around the sections count.
        QCOMPARE(savedBytes(doc, dir), fixture(QStringLiteral("default.txt")));
    }

    void defaultTemplateLoadsBackUnchanged()
    {
        QTemporaryDir dir;
        SealDocument doc;
        const Snapshot before(doc);
        // The file holds the same values that a new document starts with, so loading it must leave
        // the settings, tables, selections and view equal to those before the load.
        QVERIFY(doc.loadTemplate(templatePath(QStringLiteral("default.txt"))));
        QVERIFY(Snapshot(doc) == before);
    }

    void adjustedDesignSurvivesSaveAndLoad()
    {
        QTemporaryDir dir;
        SealDocument first;
        QVERIFY(first.loadTemplate(templatePath(QStringLiteral("adjusted.txt"))));
        // A letter takes five rows of the table: the letter, three numbers and a separator row. 15
        // rows are therefore three letters, and row 5 is where the second one begins, which is the
        // index given to chooseLetter below.
        QCOMPARE(first.letterTable(0).size(), 15);
        // Correct two letters by hand, the way the value fields do.
        QVERIFY(first.chooseLetter(0, 5));
        // With a letter of ring 1 chosen, setting this field writes row 6 of the ring's table and
        // SpinEdit28 writes row 8. Row 7 keeps its 300, as the comparison of rows 5 to 9 further
        // down shows.
        first.setValue(IntField::SpinEdit26, 125);
        first.setValue(IntField::SpinEdit28, -20);
        QVERIFY(first.chooseLetter(3, 5));
        first.setValue(IntField::SpinEdit47, 333);
        first.setText(TextField::Memo2, QStringLiteral("Одна\r\nДве\r\n"));
        QCOMPARE(first.letterTable(0).mid(5, 5),
                 QStringList({QStringLiteral("е"), QStringLiteral("125"), QStringLiteral("300"),
                              QStringLiteral("-20"), QStringLiteral("**----**")}));
        // Taken after the hand corrections, so the file carries the moved letters and not the ones
        // adjusted.txt came with.
        const QByteArray saved = savedBytes(first, dir);

        // A second, new document takes the load, so nothing that the first one still holds in
        // memory can stand in for a value missing from the file.
        SealDocument second;
        QVERIFY(loadBytes(second, dir, saved, QStringLiteral("copy.txt")));
        QCOMPARE(second.letterTables(), first.letterTables());
        QCOMPARE(second.text(TextField::Memo1), first.text(TextField::Memo1));
        QCOMPARE(second.text(TextField::Memo2), QStringLiteral("Одна\r\nДве\r\n"));
        // 255 is pure red, as the red part of a ColorRef sits in its lowest byte.
        QCOMPARE(second.stampColor(), ColorRef(255));
        QCOMPARE(second.ringFont(), (FontSpec{QStringLiteral("Arial"), 10, 0}));
        // Saving the loaded copy must give the same bytes again, which also covers values that the
        // comparisons above do not name.
        QCOMPARE(savedBytes(second, dir), saved);

        // The next composition draws the stored letters: no table is laid out anew.
        const auto tables = second.letterTables();
        QVERIFY(second.compose());
        QCOMPARE(second.letterTables(), tables);
        // Laying a ring out frames the bitmap; with every table filled nothing frames it.
        QCOMPARE(test::rgbAt(second.stampBitmap(), 0, 0), QRgb(0xFFFFFF));

        // The adjusted "е" of ring 1 is drawn where it was moved to.
        const QImage drawn = second.stampBitmap();
        // Ring 1 is switched off and the stamp composed again, so that pixels which differ between
        // the two bitmaps are ring 1's ink and not that of a circle or another ring crossing the
        // same area.
        second.setChecked(Switch::CheckBox4, false);
        QVERIFY(second.compose());
        const QImage withoutRing1 = second.stampBitmap();
        int inkAtNewPlace = 0;
        // The window of 50 by 50 pixels holds the point x 125, y 300 that the letter's rows give.
        // It is wider than the point because the test asks whether there is ink near the new place
        // and not for an exact glyph shape.
        for (int y = 280; y < 330; ++y)
            for (int x = 110; x < 160; ++x)
                inkAtNewPlace += test::rgbAt(drawn, x, y) != test::rgbAt(withoutRing1, x, y);
        QVERIFY(inkAtNewPlace > 0);
    }

    // The breaks the reader knows: CR LF together is one, a CR or an LF alone is one, and LF
    // followed by CR is two with an empty line between them. A break at the very end opens no
    // further line, so two breaks alone give two empty lines and not three.
    void lineSplitting_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << L{"a", "b"};
        QTest::newRow("lone cr") << QByteArray("a\rb") << L{"a", "b"};
        QTest::newRow("lone lf") << QByteArray("a\nb\n") << L{"a", "b"};
        QTest::newRow("lf cr is two breaks") << QByteArray("a\n\rb") << L{"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << L{"", ""};
        // The length is given because a QByteArray made from a plain literal would stop at the NUL
        // inside it. The ten bytes are the nine written here and the literal's own closing NUL.
        // What stands before the NUL on its line is kept, so the second line is "b".
        QTest::newRow("nul ends the text") << QByteArray("a\r\nb\0c\r\nd", 10) << L{"a", "b"};
        QTest::newRow("empty") << QByteArray() << L{};
        QTest::newRow("single break") << QByteArray("\n") << L{""};
    }
    void lineSplitting()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(splitTemplateLines(bytes), lines);
    }

    // Three files that bend the section markers, each read by the scan that readSectionsTheOldWay
    // spells out. The behaviour looks odd but is part of the format, so a tidier scan would read
    // existing files differently.
    void sectionRule()
    {
        TemplateData data;
        // A memo written without a final line break loses its last line.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("memo_without_final_break.txt")), &data));
        // The reader drops the line before an end marker, and in this file that line is text and
        // not the empty line a writer puts there.
        QCOMPARE(data.texts[std::size_t(TextField::Memo1)], QStringLiteral("A\r\n"));

        // A value line holding a start marker opens that section right there.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("marker_in_value_line.txt")), &data));
        // The value line keeps its whole text, marker included; taking it as the start of a
        // section does not use it up as a value.
        QCOMPARE(data.texts[std::size_t(TextField::Edit1)], QStringLiteral("x***list3***y"));
        const LetterTable &ring1 = data.tables[0];
        QCOMPARE(ring1.size(), 42);
        QCOMPARE(ring1.first(), QStringLiteral("-16"));
        QVERIFY(ring1.contains(QStringLiteral("***list1***")));
        QCOMPARE(ring1.last(), QString()); // the empty line before section 3's start marker
        // Section 1 is scanned on its own, so its lines landing in ring 1's table as well takes
        // nothing from the memo.
        QCOMPARE(data.texts[std::size_t(TextField::Memo1)], QStringLiteral("\"ГЛАВНОЕ УПРАВЛЕНИЕ\"\r\n"));

        // The one flag is still on when the next section's scan starts at line 0.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("shared_flag.txt")), &data));
        QVERIFY(data.texts[std::size_t(TextField::Memo2)].startsWith(
            QStringLiteral("Tahoma\r\n8\r\n0\r\n490\r\n")));
        QVERIFY(data.texts[std::size_t(TextField::Memo2)].endsWith(QStringLiteral("управлениями\"\r\n")));
        QVERIFY(data.texts[std::size_t(TextField::Memo1)].endsWith(QStringLiteral("***list6end***\r\n")));
        QVERIFY(data.tables[0].isEmpty());
    }

    // Each row puts one text into the ring 1 line of the default file. Nothing but section 3's
    // start marker, in exactly these letters and without its end marker beside it, may open ring
    // 1's table; the 42 rows are those counted in sectionRule, and 0 is the empty table of the
    // default file.
    void markersInValueLines_data()
    {
        QTest::addColumn<QString>("ring1Text");
        QTest::addColumn<int>("ring1Rows");
        QTest::newRow("start marker") << "***list3***" << 42;
        QTest::newRow("end marker wins") << "***list3******list3end***" << 0;
        QTest::newRow("marker case differs") << "***LIST3***" << 0;
        // The scan for section 3 does not know section 4's end marker, and the scan for section 4
        // merely closes a flag that is already off, so this text changes nothing.
        QTest::newRow("another ring's end marker") << "***list4end***" << 0;
    }
    void markersInValueLines()
    {
        QFETCH(QString, ring1Text);
        QFETCH(int, ring1Rows);
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        lines[27] = ring1Text.toLatin1();
        TemplateData data;
        QVERIFY(decodeTemplate(joinLines(lines), &data));
        QCOMPARE(data.tables[0].size(), ring1Rows);
    }

    void valueReadings_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown"); // the field's text after the load, or the error
        QTest::newRow("int leading blank") << 4 << QByteArray(" 12") << "12";
        QTest::newRow("int dollar hex") << 4 << QByteArray("$1F") << "31";
        QTest::newRow("int 0x hex") << 4 << QByteArray("0x10") << "16";
        QTest::newRow("int negative hex") << 4 << QByteArray("-$10") << "-16";
        QTest::newRow("int plus") << 4 << QByteArray("+7") << "7";
        // Blanks are taken before an integer but not after it, while a switch that holds a number,
        // a few rows below, takes them on both sides.
        QTest::newRow("int trailing blank") << 4 << QByteArray("12 ") << "'12 ' is not a valid integer value";
        QTest::newRow("int empty") << 4 << QByteArray() << "'' is not a valid integer value";
        // 4294967296 is 2 to the power 32, one more than 32 bits can hold. It must be refused and
        // not wrap round to 0.
        QTest::newRow("int beyond 32 bits")
            << 4 << QByteArray("4294967296") << "'4294967296' is not a valid integer value";
        QTest::newRow("int cyrillic") << 4 << cp1251("12б") << "'12б' is not a valid integer value";
        QTest::newRow("bool one") << 5 << QByteArray("1") << "on";
        QTest::newRow("bool seven") << 5 << QByteArray("7") << "on";
        QTest::newRow("bool true") << 5 << QByteArray("true") << "on";
        // A switch line that holds a number is on for whatever is not zero, so 0.5 must not be
        // rounded to 0 on the way. The hexadecimal form that integers allow is refused here.
        QTest::newRow("bool fraction") << 5 << QByteArray("0.5") << "on";
        QTest::newRow("bool FALSE") << 5 << QByteArray("FALSE") << "off";
        QTest::newRow("bool zero") << 5 << QByteArray("0") << "off";
        QTest::newRow("bool zero with blanks") << 5 << QByteArray(" -0.0 ") << "off";
        QTest::newRow("bool yes") << 5 << QByteArray("yes") << "'yes' is not a valid boolean value";
        QTest::newRow("bool hex") << 5 << QByteArray("$1") << "'$1' is not a valid boolean value";
        QTest::newRow("bool empty") << 5 << QByteArray() << "'' is not a valid boolean value";
    }
    void valueReadings()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        lines[line] = text;
        TemplateData data;
        const Status s = decodeTemplate(joinLines(lines), &data);
        // The apostrophe tells an expected error from an expected value, as each of the messages
        // begins with the quoted input.
        if (shown.startsWith(u'\'')) {
            QVERIFY(!s);
            QCOMPARE(s.message(), shown);
        } else if (line == 5) {
            QVERIFY(s);
            QCOMPARE(data.switches[std::size_t(Switch::CheckBox1)], shown == QLatin1String("on"));
        } else {
            QVERIFY(s);
            QCOMPARE(QString::number(data.ints[std::size_t(IntField::SpinEdit5)]), shown);
        }
    }

    // The same reading as for switch lines, tried directly on strToBool with texts that are
    // awkward to put in a file. Words count in any letter case but with no blank beside them.
    // Numbers may have blanks around them, a point or comma and an exponent, but need at least one
    // digit, and an exponent needs digits too. A tab is not a blank, and inf and nan are no
    // numbers.
    void booleanReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 1 on, 0 off, -1 not a boolean
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("True mixed case") << "tRuE" << 1;
        QTest::newRow("False") << "False" << 0;
        QTest::newRow("exponent") << "1e3" << 1;
        QTest::newRow("zero exponent") << "0e5" << 0;
        QTest::newRow("comma fraction") << "0,25" << 1;
        QTest::newRow("blank around") << "  7  " << 1;
        QTest::newRow("true with blank") << "true " << -1;
        QTest::newRow("inf") << "inf" << -1;
        QTest::newRow("nan") << "nan" << -1;
        QTest::newRow("lone sign") << "-" << -1;
        QTest::newRow("lone point") << "." << -1;
        QTest::newRow("exponent without digits") << "1e" << -1;
        QTest::newRow("tab") << "\t1" << -1;
    }
    void booleanReading()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<bool> read = strToBool(text);
        // No result becomes -1, so one integer column can tell "off" from "not a boolean".
        QCOMPARE(read ? int(*read) : -1, expected);
    }

    // The first three lines are the ring font's name, its size and the stamp's colour.
    void fontLines()
    {
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        // 40 letters, of which the load keeps the first 31, as the comparison below shows.
        lines[0] = QByteArray(40, 'F');
        lines[1] = "14";
        // The colour is read as an integer, so the hexadecimal form with a dollar sign works here
        // as well.
        lines[2] = "$FF0000";
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(loadBytes(doc, dir, joinLines(lines), QStringLiteral("font.txt")));
        QCOMPARE(doc.ringFont().face, QString(31, u'F'));
        QCOMPARE(doc.ringFont().pointSize, 14);
        // The stored colour is the colour of the next composition too.
        QCOMPARE(doc.stampColor(), ColorRef(0xFF0000));
        QCOMPARE(doc.chosenColor(), ColorRef(0xFF0000));

        // An empty name line does not clear the font. The second load into the same document has
        // to leave the name that the first one set.
        lines[0] = "";
        QVERIFY(loadBytes(doc, dir, joinLines(lines), QStringLiteral("font.txt")));
        QCOMPARE(doc.ringFont().face, QString(31, u'F'));
    }

    // In the default file circle 1 is 490, and circle 2 has to stay below it. A loaded 490 or 600
    // therefore becomes 489, while 480 is kept. The last row is the exception: a field that
    // already shows 490 does not change when 490 is loaded, so no correction takes place and the
    // value stays equal to circle 1.
    void circleSizesKeepFalling_data()
    {
        QTest::addColumn<QByteArray>("circle2");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("equal to circle 1") << QByteArray("490") << "470"
                                           << "489";
        QTest::newRow("above circle 1") << QByteArray("600") << "470"
                                        << "489";
        QTest::newRow("below circle 1") << QByteArray("480") << "470"
                                        << "480";
        QTest::newRow("field already shows the value") << QByteArray("490") << "490"
                                                       << "490";
    }
    void circleSizesKeepFalling()
    {
        QFETCH(QByteArray, circle2);
        QFETCH(QString, shownBefore);
        QFETCH(QString, loaded);
        QTemporaryDir dir;
        SealDocument doc;
        // Circle 1 large enough that the field can show 490 without a correction.
        doc.setValue(IntField::SpinEdit4, 1000);
        doc.setIntText(IntField::SpinEdit2, shownBefore);
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        lines[6] = circle2;
        QVERIFY(loadBytes(doc, dir, joinLines(lines), QStringLiteral("circles.txt")));
        QCOMPARE(doc.intText(IntField::SpinEdit2), loaded);
    }

    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        QList<QByteArray> badInt = lines;
        badInt[40] = "abc";
        QList<QByteArray> badBool = lines;
        badBool[53] = "yes";
        QTest::newRow("integer line") << joinLines(badInt) << "'abc' is not a valid integer value";
        QTest::newRow("boolean line") << joinLines(badBool) << "'yes' is not a valid boolean value";
        // The message gives the index that was asked for, counted from 0: with 57 lines the first
        // one missing is 57, and with none it is 0. A section without its end marker runs into the
        // same message, because the scan looks at the line after the last one.
        QTest::newRow("57 lines") << joinLines(lines.mid(0, 57)) << "List index out of bounds (57)";
        QTest::newRow("empty file") << QByteArray() << "List index out of bounds (0)";
        QTest::newRow("missing end marker")
            << fixture(QStringLiteral("missing_end_marker.txt")) << "List index out of bounds (84)";
        // A ring's font whose last key is bad: none of its keys, and nothing else, is taken.
        QTest::newRow("ring font weight out of range")
            << joinLines(lines) + "***velmora***\r\nRingFontName3=PT Sans\r\nRingFontSize3=14\r\n"
                                  "RingFontWeight3=950\r\n***velmoraend***\r\n"
            << QStringLiteral("Line %1 of the template gives RingFontWeight3 the value '950', which is not a "
                              "whole number from 100 to 900.")
                   .arg(lines.size() + 4);
    }
    // Before the failing load the document is moved away from its defaults in each part that
    // Snapshot covers: a loaded design, a chosen letter, a changed value and a composed view. On a
    // new document a loader that resets to the defaults when it fails would pass unseen.
    void failedLoadChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(doc.loadTemplate(templatePath(QStringLiteral("adjusted.txt"))));
        QVERIFY(doc.chooseLetter(1, 5));
        doc.setValue(IntField::SpinEdit30, 77);
        doc.setChosenColor(0x00FF00);
        QVERIFY(doc.compose());
        const Snapshot before(doc);
        const Status s = loadBytes(doc, dir, bytes, QStringLiteral("broken.txt"));
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        // The title is the bare file name, without the folder.
        QCOMPARE(s.title(), QStringLiteral("broken.txt"));
        QVERIFY(Snapshot(doc) == before);
        // Snapshot does not ask for this colour. The composition above took over the chosen
        // colour, and the failed load must not bring back the one from the file.
        QCOMPARE(doc.stampColor(), ColorRef(0x00FF00));
    }

    // Here nothing can be read at all. The message shows the full path and the title just the file
    // name. Only the start of the message is compared, so what follows the path is left open.
    void missingFileChangesNothing()
    {
        SealDocument doc;
        const Snapshot before(doc);
        const Status s = doc.loadTemplate(QStringLiteral("/nonexistent/folder/x.txt"));
        QVERIFY(!s);
        QVERIFY(s.message().startsWith(QStringLiteral("Cannot open file \"/nonexistent/folder/x.txt\".")));
        QCOMPARE(s.title(), QStringLiteral("x.txt"));
        QVERIFY(Snapshot(doc) == before);
    }

    // Each text holds something that Windows-1251 cannot write. The message has to name the place
    // in words and the character both as a glyph, when it has one, and as a code point, so that
    // the user can find it in the design.
    void unencodableTextIsRefused_data()
    {
        QTest::addColumn<int>("where"); // 0 ring text, 1 memo, 2 letter table row
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("described");
        const QString check = QString::fromUtf8("ok \u2713");
        const QString checkShown = QString::fromUtf8("\"\u2713\" (U+2713)");
        QTest::newRow("ring text") << 0 << "the ring 2 text (Edit2)" << check << checkShown;
        QTest::newRow("memo") << 1 << "centre text 1 (Memo1)" << check << checkShown;
        QTest::newRow("letter row") << 2 << "row 6 of the ring 1 letter table (ListBox1)" << check
                                    << checkShown;

        // The codec keeps a final high surrogate waiting for its pair and would drop it unwritten.
        const QString highAtEnd = QStringLiteral("ok") + QChar(0xD83D);
        // Half of a pair has no glyph to show, so the message gives just its number and says what
        // it is.
        const QString highShown = QStringLiteral("U+D83D (half of a surrogate pair)");
        QTest::newRow("ring text ends in a high surrogate")
            << 0 << "the ring 2 text (Edit2)" << highAtEnd << highShown;
        QTest::newRow("memo ends in a high surrogate")
            << 1 << "centre text 1 (Memo1)" << highAtEnd << highShown;
        QTest::newRow("letter row ends in a high surrogate")
            << 2 << "row 6 of the ring 1 letter table (ListBox1)" << highAtEnd << highShown;
        QTest::newRow("high surrogate inside")
            << 0 << "the ring 2 text (Edit2)" << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")
            << highShown;
        QTest::newRow("lone low surrogate")
            << 0 << "the ring 2 text (Edit2)" << QStringLiteral("a") + QChar(0xDE00)
            << QStringLiteral("U+DE00 (half of a surrogate pair)");
        // Two UTF-16 units, but one character: the message must put them together and say U+1F600
        // and not name the first half.
        QTest::newRow("character outside the BMP")
            << 0 << "the ring 2 text (Edit2)" << QString::fromUtf8("a\U0001F600")
            << QString::fromUtf8("\"\U0001F600\" (U+1F600)");
    }
    void unencodableTextIsRefused()
    {
        QFETCH(int, where);
        QFETCH(QString, named);
        QFETCH(QString, text);
        QFETCH(QString, described);
        TemplateData data = templateFromSettings(StampSettings::defaults(), {});
        if (where == 0)
            data.texts[std::size_t(TextField::Edit2)] = text;
        else if (where == 1)
            data.texts[std::size_t(TextField::Memo1)] = text;
        else
            data.tables[0] = QStringList{"a", "1", "2", "0", "**----**", text, "1", "2", "0", "**----**"};
        // A marker value in the output: encodeTemplate must leave it alone when it refuses, so a
        // caller cannot go on to write half a template.
        QByteArray bytes("untouched");
        const Status s = encodeTemplate(data, &bytes);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(named), qPrintable(s.message()));
        QVERIFY2(s.message().contains(described), qPrintable(s.message()));
        QCOMPARE(bytes, QByteArray("untouched"));
    }

    // A save that is refused must leave the file on disk as it was. The text cannot be encoded, so
    // the refusal has to come before the old file is opened for writing.
    void refusedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old template");
        old.close();
        SealDocument doc;
        doc.setText(TextField::Edit3, QString::fromUtf8("\u20BD")); // the rouble sign is not in the code page
        const Status s = doc.saveTemplate(path);
        QVERIFY(!s);
        QVERIFY(s.message().contains(QStringLiteral("Edit3")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old template"));
        // The folder must hold the old file and nothing else, so a save that works through a
        // second file may not leave it behind when it fails.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    }

    // The bytes of section 1 or 2 as the format rules give them, for a memo with and without
    // its final line break.
    void memoIsWrittenWithItsLastLine_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QByteArray>("content"); // between the start and the end marker lines
        QTest::addColumn<QString>("readBack");
        // The writer completes a missing last break and then adds an empty line, because the
        // reader drops the line before the end marker. "A" is therefore written as A, CR LF, CR LF
        // and comes back as "A" CR LF, the same as for a memo that had its break from the start.
        QTest::newRow("one line, no break") << 1 << "A" << QByteArray("A\r\n\r\n") << "A\r\n";
        QTest::newRow("one line with break") << 1 << "A\r\n" << QByteArray("A\r\n\r\n") << "A\r\n";
        QTest::newRow("two lines, no break") << 1 << "A\r\nB" << QByteArray("A\r\nB\r\n\r\n") << "A\r\nB\r\n";
        QTest::newRow("two lines with break") << 1 << "A\r\nB\r\n"
                                              << QByteArray("A\r\nB\r\n\r\n") << "A\r\nB\r\n";
        // An empty memo still gets the empty line. Nothing is left when the reader drops it, so
        // the memo comes back empty and not as one empty line.
        QTest::newRow("empty") << 1 << "" << QByteArray("\r\n") << "";
        QTest::newRow("ends in an empty line") << 1 << "A\r\n\r\n"
                                               << QByteArray("A\r\n\r\n\r\n") << "A\r\n\r\n";
        // A lone LF at the end counts as the line's break, so no CR LF is added to it and just the
        // empty line follows. As the reader puts CR LF after each line, the memo comes back with
        // that instead.
        QTest::newRow("ends in a lone LF") << 1 << "A\n" << QByteArray("A\n\r\n") << "A\r\n";
        QTest::newRow("memo 2, no break")
            << 2 << QString::fromUtf8("Одна\r\nДве") << cp1251("Одна\r\nДве\r\n\r\n")
            << QString::fromUtf8("Одна\r\nДве\r\n");
    }
    void memoIsWrittenWithItsLastLine()
    {
        QFETCH(int, section);
        QFETCH(QString, memo);
        QFETCH(QByteArray, content);
        QFETCH(QString, readBack);
        // Both sections go through the same steps, so the row's number picks the field here and
        // the markers below.
        const TextField field = section == 1 ? TextField::Memo1 : TextField::Memo2;
        TemplateData data = templateFromSettings(StampSettings::defaults(), {});
        data.texts[std::size_t(field)] = memo;

        QByteArray expected = fixture(QStringLiteral("default.txt"));
        const QByteArray start = "***list" + QByteArray::number(section) + "***\r\n";
        const QByteArray end = "***list" + QByteArray::number(section) + "end***\r\n";
        // The expected file is default.txt with the bytes between the two marker lines exchanged.
        // The start marker includes its line break, so the new content begins right at the next
        // line, and all the rest of the file has to stay the same.
        const qsizetype from = expected.indexOf(start) + start.size();
        expected.replace(from, expected.indexOf(end) - from, content);

        QByteArray bytes;
        QVERIFY(encodeTemplate(data, &bytes));
        QCOMPARE(bytes, expected);
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));
        // The bytes are read again as well, since the rule for writing is right only together with
        // the reader's habit of dropping a line.
        QCOMPARE(read.texts[std::size_t(field)], readBack);
    }

    // The reader finds a marker anywhere in a line, so a design's text that holds one would open
    // or close a section when the file is read again. The first seven rows are such texts in each
    // kind of place; the others come close but are no marker: other letter case, a section 7, no
    // number, or a marker cut short.
    void sectionMarkersAreRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named"); // empty: the text is harmless and saved
        QTest::addColumn<QString>("marker");
        QTest::newRow("ring text, start marker") << "Edit1"
                                                 << "x***list3***y"
                                                 << "the ring 1 text (Edit1)"
                                                 << "***list3***";
        QTest::newRow("ring text, last end marker") << "Edit4"
                                                    << "***list6end***"
                                                    << "the ring 4 text (Edit4)"
                                                    << "***list6end***";
        QTest::newRow("memo line") << "Memo1"
                                   << "A\r\n***list1end***\r\n"
                                   << "centre text 1 (Memo1)"
                                   << "***list1end***";
        QTest::newRow("memo, our start marker") << "Memo2"
                                                << "***velmora***"
                                                << "centre text 2 (Memo2)"
                                                << "***velmora***";
        QTest::newRow("letter row") << "ListBox3"
                                    << "a***list2***"
                                    << "row 6 of the ring 3 letter table (ListBox3)"
                                    << "***list2***";
        QTest::newRow("ring font") << "RingFont"
                                   << "***list5***"
                                   << "the ring font name"
                                   << "***list5***";
        QTest::newRow("first-ring font, our end marker") << "FirstRingFont"
                                                         << "F***velmoraend***"
                                                         << "the first-ring font name"
                                                         << "***velmoraend***";
        QTest::newRow("other letter case") << "Edit1"
                                           << "***LIST1***"
                                           << ""
                                           << "";
        QTest::newRow("no such section") << "Edit2"
                                         << "***list7***"
                                         << ""
                                         << "";
        QTest::newRow("no section number") << "Memo1"
                                           << "***list***\r\n"
                                           << ""
                                           << "";
        QTest::newRow("end marker cut short") << "ListBox1"
                                              << "***list1end**"
                                              << ""
                                              << "";
        QTest::newRow("ours without its stars") << "FirstRingFont"
                                                << "***velmora"
                                                << ""
                                                << "";
    }
    void sectionMarkersAreRefused()
    {
        QFETCH(QString, where);
        QFETCH(QString, text);
        QFETCH(QString, named);
        QFETCH(QString, marker);
        TemplateData data = defaultDesign();
        // The column where names a field as the form does, except for the two fonts, which have
        // names of their own here. ListBox3 ends in the digit 3 and so goes to table index 2.
        if (where == QLatin1String("RingFont")) {
            data.ringFontFace = text;
        } else if (where == QLatin1String("FirstRingFont")) {
            data.extras.firstRingFont.face = text;
        } else if (where.startsWith(QLatin1String("ListBox"))) {
            // The text stands in the sixth row, where a second letter begins, because the message
            // counts rows from 1.
            data.tables[std::size_t(where.back().digitValue() - 1)] =
                QStringList{"a", "1", "2", "0", "**----**", text, "1", "2", "0", "**----**"};
        } else {
            for (std::size_t t = 0; t < kTextFieldCount; ++t)
                if (fieldName(TextField(t)) == where)
                    data.texts[t] = text;
        }
        QByteArray bytes("untouched");
        const Status s = encodeTemplate(data, &bytes);
        // A harmless text has to be saved and read back equal. A check that refuses too much would
        // fail here just as one that lets a marker through fails below.
        if (named.isEmpty()) {
            QVERIFY2(s, qPrintable(s.message()));
            TemplateData read;
            QVERIFY(decodeTemplate(bytes, &read));
            QCOMPARE(read, data);
            return;
        }
        QVERIFY(!s);
        QVERIFY2(s.message().contains(named), qPrintable(s.message()));
        QVERIFY2(s.message().contains(u'"' + marker + u'"'), qPrintable(s.message()));
        QCOMPARE(bytes, QByteArray("untouched"));
        // The check on its own must find the same marker that the refusal put in its message.
        QCOMPARE(templateMarkerIn(text), std::optional<QString>(marker));
    }

    // The fixture was typed from the key list, its emblem a PNG made by hand.
    void extraSectionReads()
    {
        TemplateData read;
        QVERIFY(decodeTemplate(fixture(QStringLiteral("velmora_section.txt")), &read));
        const TemplateExtras &x = read.extras;
        // The file writes a colour as #RRGGBB while a ColorRef has red in the lowest byte, so
        // #12AB34 is 0x0034AB12.
        QCOMPARE(x.firstRingFont, (FontSpec{QStringLiteral("Times New Roman"), 12, 0x0034AB12}));
        QCOMPARE(x.alongCircle, (std::array<bool, kRingCount>{true, false, true, true}));
        // A key the file does not give stays without a value instead of taking a default, so that
        // it can later be told from one the design holds.
        QCOMPARE(x.production, (ProductionValues{41.5, std::nullopt, 600, false, true, true}));
        QCOMPARE(x.emblem.size(), QSize(3, 2));
        // All six pixels are compared, row by row, with colours that would show swapped channels
        // or rows. The leading FF in each expected value is full opacity.
        const QList<QRgb> pixels{x.emblem.pixel(0, 0), x.emblem.pixel(1, 0), x.emblem.pixel(2, 0),
                                 x.emblem.pixel(0, 1), x.emblem.pixel(1, 1), x.emblem.pixel(2, 1)};
        QCOMPARE(pixels,
                 (QList<QRgb>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF123456}));

        // Everything else is the default file's, read by the same rules.
        TemplateData plain;
        QVERIFY(decodeTemplate(fixture(QStringLiteral("default.txt")), &plain));
        // With the extras taken from the plain file, what remains must equal it: the section adds
        // to a template and alters none of the old values.
        read.extras = plain.extras;
        QCOMPARE(read, plain);

        // Written again: the same lines, but for the emblem, which our PNG writer encodes its own way.
        QByteArray again;
        // Read a second time, because the extras of the first result were just replaced for the
        // comparison.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("velmora_section.txt")), &read));
        QVERIFY(encodeTemplate(read, &again));
        const auto withoutEmblem = [](const QByteArray &bytes) {
            QList<QByteArray> lines = splitTemplateLines(bytes);
            lines.removeIf([](const QByteArray &l) { return l.startsWith("Emblem="); });
            return lines;
        };
        QCOMPARE(withoutEmblem(again), withoutEmblem(fixture(QStringLiteral("velmora_section.txt"))));
    }

    void fullDesignComesBackWhole()
    {
        const TemplateData design = fullDesign();
        QByteArray bytes;
        QVERIFY(encodeTemplate(design, &bytes));
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));
        // The format is compared by itself first, so that a reader which changes how the emblem is
        // stored fails on a line that says so and not on the comparison of two whole designs.
        QCOMPARE(read.extras.emblem.format(), design.extras.emblem.format());
        QCOMPARE(read, design);
        QByteArray again;
        // Encoding what was read must give the same bytes, the emblem's PNG included, so that
        // loading and saving a file again and again does not change it.
        QVERIFY(encodeTemplate(read, &again));
        QCOMPARE(again, bytes);
    }

    // Whatever PNG an emblem line held reads back the same after a save.
    void emblemOfAnyFormatComesBack_data()
    {
        QTest::addColumn<QImage>("emblem");
        // 17 by 9 pixels is not a multiple of four or eight in either direction, so rows of the
        // narrow formats end in padding. The products stay within 0 to 255 (at most 16 * 15 = 240
        // and 8 * 28 = 224), and x and y run into different channels, so turned or shifted images
        // do not match.
        QImage rgb(17, 9, QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                rgb.setPixel(x, y, qRgb(x * 15, y * 28, (x * y) % 256));
        QImage argb = rgb.convertToFormat(QImage::Format_ARGB32);
        // One pixel that is partly transparent and one that is wholly so. They have to come back
        // as they were and not be mixed with a background.
        argb.setPixel(3, 4, qRgba(10, 20, 30, 40));
        argb.setPixel(5, 4, 0);
        QTest::newRow("as loaded from a BMP") << rgb;
        QTest::newRow("with alpha") << argb;
        QTest::newRow("palette") << rgb.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("grey") << rgb.convertToFormat(QImage::Format_Grayscale8);
        QTest::newRow("grey 16-bit") << rgb.convertToFormat(QImage::Format_Grayscale16);
        QTest::newRow("1-bit") << rgb.convertToFormat(QImage::Format_Mono);
        QTest::newRow("64-bit") << argb.convertToFormat(QImage::Format_RGBA64);
        QTest::newRow("one pixel") << rgb.copy(0, 0, 1, 1);
    }
    // The first read may give the emblem another format than the one put in, so the image that was
    // put in is compared by size and pixels. From then on nothing may change any more: the second
    // read must equal the first in full.
    void emblemOfAnyFormatComesBack()
    {
        QFETCH(QImage, emblem);
        TemplateData design = defaultDesign();
        design.extras.emblem = emblem;
        QByteArray bytes;
        QVERIFY(encodeTemplate(design, &bytes));
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));
        QByteArray again;
        QVERIFY(encodeTemplate(read, &again));
        TemplateData second;
        QVERIFY(decodeTemplate(again, &second));
        QCOMPARE(second, read);
        QCOMPARE(read.extras.emblem.size(), emblem.size());
        QCOMPARE(test::differingPixels(read.extras.emblem, emblem), 0);
    }

    // What the original's reader makes of a file with our section: the same six sections as
    // without it, and nothing of our section in any of them.
    void originalReaderIgnoresTheExtraSection()
    {
        const TemplateData design = fullDesign();
        QByteArray bytes;
        QVERIFY(encodeTemplate(design, &bytes));
        const QList<QByteArray> lines = splitTemplateLines(bytes);
        const qsizetype ours = lines.indexOf(QByteArray("***velmora***"));
        // indexOf gives -1 when the section was not written, so this also makes sure that there is
        // something to test and that the line before it can be looked at.
        QVERIFY(ours > 0);
        QCOMPARE(lines.at(ours - 1), QByteArray("***list6end***"));
        // The old reader looks for its markers in each line up to the end of the file, so the new
        // section must not hold even the beginning of one. The message shows 60 characters at
        // most, as the emblem's line can be very long.
        for (qsizetype i = ours; i < lines.size(); ++i)
            QVERIFY2(!lines.at(i).contains("***list"), lines.at(i).left(60).constData());

        // First against the design itself, then against the same file cut off before the new
        // section. Together they show that the old reader gets the right text, and that the added
        // lines make no difference to it.
        QCOMPARE(readSectionsTheOldWay(lines), sectionsOf(design));
        QCOMPARE(readSectionsTheOldWay(lines), readSectionsTheOldWay(lines.mid(0, ours)));
    }

    // The section is left out when all its values are at their defaults. That works only while the
    // defaults of TemplateExtras and of StampSettings agree on the first-ring font, which is
    // checked first: if they drift apart, each untouched design would get a section.
    void nothingNewWritesTodaysFile()
    {
        QCOMPARE(TemplateExtras().firstRingFont, StampSettings::defaults().firstRingFont);
        QByteArray bytes;
        QVERIFY(encodeTemplate(templateFromSettings(StampSettings::defaults(), {}), &bytes));
        QCOMPARE(bytes, fixture(QStringLiteral("default.txt")));
    }

    // Any one value away from its default brings the section: the design's own keys, and of the
    // production choices only those the design holds (the others come from the user's last export).
    void oneNewValueWritesTheSection_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QByteArray>("line"); // the one line that differs from the defaults
        QTest::newRow("first-ring face") << 0 << QByteArray("FirstRingFontFace=Arial");
        QTest::newRow("first-ring size") << 1 << QByteArray("FirstRingFontSize=-3");
        // #0000FE is almost pure blue, one step from the default #0000FF. In the ColorRef that the
        // test sets blue is the highest of the three bytes, so it is 0x00FE0000.
        QTest::newRow("first-ring colour") << 2 << QByteArray("FirstRingFontColor=#0000FE");
        QTest::newRow("along circle 4") << 3 << QByteArray("AlongCircle4=1");
        // A value this close to 40 must not be rounded to it, neither when the writer decides
        // whether a section is needed nor in the digits it writes.
        QTest::newRow("diameter") << 4 << QByteArray("Diameter=40.000001");
        QTest::newRow("dpi") << 5 << QByteArray("Dpi=600");
        QTest::newRow("seal colour") << 6 << QByteArray("Black=0");
        QTest::newRow("negative") << 7 << QByteArray("Negative=1");
        QTest::newRow("1-bit") << 8 << QByteArray("Bilevel=1");
        QTest::newRow("format") << 9 << QByteArray("Format=PNG");
        // Holding a value counts, not only what it is: a design that fixes black ink must say so
        // in the file, even though leaving it out would give the same ink by default.
        QTest::newRow("black ink held, though it is the default") << 10 << QByteArray("Black=1");
    }
    void oneNewValueWritesTheSection()
    {
        QFETCH(int, change);
        QFETCH(QByteArray, line);
        TemplateData data = defaultDesign();
        TemplateExtras &x = data.extras;
        // The number in the change column picks one member to set. A new row needs a new number
        // here, or the design stays at its defaults and no section is written.
        switch (change) {
        case 0:
            x.firstRingFont.face = QStringLiteral("Arial");
            break;
        case 1:
            x.firstRingFont.pointSize = -3;
            break;
        case 2:
            x.firstRingFont.color = 0x00FE0000;
            break;
        case 3:
            x.alongCircle[3] = true;
            break;
        case 4:
            x.production.diameterMm = 40.000001;
            break;
        case 5:
            x.production.dpi = 600;
            break;
        case 6:
            x.production.black = false;
            break;
        case 7:
            x.production.negative = true;
            break;
        case 8:
            x.production.bilevel = true;
            break;
        case 9:
            x.production.format = OutputFormat::Png;
            break;
        case 10:
            x.production.black = true;
            break;
        }
        // The section for a design in which one of these keys changed. The font, along-circle and
        // diameter lines are written as soon as there is a section, while Format, Dpi, Black,
        // Negative and Bilevel appear when the design holds them.
        QList<QByteArray> section{
            "***velmora***",  "FirstRingFontFace=Tahoma", "FirstRingFontSize=8", "FirstRingFontColor=#0000FF",
            "AlongCircle1=0", "AlongCircle2=0",           "AlongCircle3=0",      "AlongCircle4=0",
            "Diameter=40",    "***velmoraend***"};
        // The "=" is part of the key, so that only the line of exactly this key is exchanged.
        const QByteArray key = line.left(line.indexOf('=') + 1);
        bool replaced = false;
        for (QByteArray &l : section) {
            if (l.startsWith(key)) {
                l = line;
                replaced = true;
            }
        }
        // In table order: Format, Dpi, Black, Negative, Bilevel follow the diameter.
        if (!replaced)
            section.insert(section.size() - 1, line);
        QByteArray bytes;
        QVERIFY(encodeTemplate(data, &bytes));
        // The six old sections must stay byte for byte, with the new one following directly after
        // the default file's last line.
        QCOMPARE(bytes, fixture(QStringLiteral("default.txt")) + joinLines(section));
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));
        QCOMPARE(read, data);
    }

    // Where the section counts, and what in it is passed over.
    void extraSectionRecognition_data()
    {
        QTest::addColumn<QByteArray>("tail"); // after the default file's last line
        QTest::addColumn<int>("dpi");         // as read; 1200 is the default
        QTest::newRow("original file with lines after it") << QByteArray("Dpi=600\r\nnotes\r\n") << 1200;
        QTest::newRow("read") << QByteArray("***velmora***\r\nDpi=600\r\n***velmoraend***\r\n") << 600;
        QTest::newRow("only the keys given")
            << QByteArray("***velmora***\r\nDpi=300\r\n***velmoraend***\r\n") << 300;
        // Keys are matched by letter case, so "dpi=5" is an unknown key and does not touch Dpi. A
        // lone "=" passes as a line with an empty key.
        QTest::newRow("unknown keys and empty lines passed over")
            << QByteArray(
                   "***velmora***\r\nStampShape=oval\r\n\r\ndpi=5\r\n=\r\nDpi=600\r\n***velmoraend***\r\n")
            << 600;
        QTest::newRow("a later line wins")
            << QByteArray("***velmora***\r\nDpi=600\r\nDpi=300\r\n***velmoraend***\r\n") << 300;
        // "abc" would fail the load inside the section. After the end line it is not even looked
        // at.
        QTest::newRow("lines after its end passed over")
            << QByteArray("***velmora***\r\nDpi=600\r\n***velmoraend***\r\nDpi=abc\r\n") << 600;
        QTest::newRow("start line with a blank is no start")
            << QByteArray(" ***velmora***\r\nDpi=600\r\n***velmoraend***\r\n") << 1200;
        QTest::newRow("start marker inside a line is no start")
            << QByteArray("x***velmora***\r\nDpi=600\r\n***velmoraend***\r\n") << 1200;
        // The later line with the sixth end marker moves the place where a section may begin to
        // behind it, so the one in front no longer counts.
        QTest::newRow("after a later sixth end marker only")
            << QByteArray("***velmora***\r\nDpi=600\r\n***velmoraend***\r\nx***list6end***\r\n") << 1200;
        QTest::newRow("lone LF breaks") << QByteArray("***velmora***\nDpi=600\n***velmoraend***") << 600;
    }
    void extraSectionRecognition()
    {
        QFETCH(QByteArray, tail);
        QFETCH(int, dpi);
        TemplateData read;
        QVERIFY(decodeTemplate(fixture(QStringLiteral("default.txt")) + tail, &read));
        // A file without the key gives no value, so the default is put in for the comparison with
        // the table's 1200.
        QCOMPARE(read.extras.production.dpi.value_or(1200), dpi);
        TemplateData plain;
        QVERIFY(decodeTemplate(fixture(QStringLiteral("default.txt")), &plain));
        // The resolution and the unknown keys are the two things that a row may change. With these
        // set back, the design must equal the plain one, so lines that were passed over left no
        // trace.
        read.extras.production.dpi = plain.extras.production.dpi;
        read.extras.otherKeys = plain.extras.otherKeys;
        QCOMPARE(read, plain);
    }

    // A section placed anywhere but after the sixth is part of the design's text, as the
    // original's reader has it.
    void extraSectionInsideTheSixIsText()
    {
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        // The lines go in right behind the start marker of section 6, ring 4's table. The empty
        // line that was there now stands between them and the end marker, and it is the one the
        // reader drops, so all three come back as rows.
        const qsizetype list6 = lines.indexOf(QByteArray("***list6***"));
        lines.insert(list6 + 1, "***velmora***");
        lines.insert(list6 + 2, "Dpi=600");
        lines.insert(list6 + 3, "***velmoraend***");
        TemplateData read;
        QVERIFY(decodeTemplate(joinLines(lines), &read));
        QVERIFY(!read.extras.production.dpi);
        QCOMPARE(read.tables[3], (QStringList{"***velmora***", "Dpi=600", "***velmoraend***"}));
    }

    // One bad value for each key and each way to get it wrong, with the words the message uses for
    // what was expected. The whole message is built from the line number, the key, the value and
    // these words.
    void badExtraValueFailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected"); // what the message says the value is not
        const QString whole = QStringLiteral("a whole number");
        const QString above = QStringLiteral("a whole number from 1 to 1000000");
        const QString colour = QStringLiteral("a colour written #RRGGBB");
        const QString mm =
            QStringLiteral("a number of millimetres above 0 and at most 100000, such as 40 or 41.5");
        const QString flag = QStringLiteral("0 or 1");
        QTest::newRow("size, a word") << QByteArray("FirstRingFontSize") << QByteArray("big") << whole;
        QTest::newRow("size, trailing blank")
            << QByteArray("FirstRingFontSize") << QByteArray("12 ") << whole;
        QTest::newRow("size, beyond 32 bits")
            << QByteArray("FirstRingFontSize") << QByteArray("4294967296") << whole;
        QTest::newRow("colour, a name") << QByteArray("FirstRingFontColor") << QByteArray("red") << colour;
        QTest::newRow("colour, five digits")
            << QByteArray("FirstRingFontColor") << QByteArray("#12345") << colour;
        QTest::newRow("colour, seven digits")
            << QByteArray("FirstRingFontColor") << QByteArray("#1234567") << colour;
        QTest::newRow("colour, no #") << QByteArray("FirstRingFontColor") << QByteArray("12AB34") << colour;
        QTest::newRow("colour, not hex")
            << QByteArray("FirstRingFontColor") << QByteArray("#12AG34") << colour;
        QTest::newRow("along, a word") << QByteArray("AlongCircle2") << QByteArray("yes") << flag;
        QTest::newRow("along, empty") << QByteArray("AlongCircle4") << QByteArray("") << flag;
        QTest::newRow("along, 2") << QByteArray("AlongCircle1") << QByteArray("2") << flag;
        // Value lines write a switch that is on as -1, but the new section has 0 and 1 only, so
        // the old spelling is refused here.
        QTest::newRow("along, -1 as a value line has it")
            << QByteArray("AlongCircle3") << QByteArray("-1") << flag;
        QTest::newRow("black, -1") << QByteArray("Black") << QByteArray("-1") << flag;
        QTest::newRow("black, true") << QByteArray("Black") << QByteArray("true") << flag;
        QTest::newRow("format, a word")
            << QByteArray("Format") << QByteArray("GIF") << "one of PDF, SVG, PNG, TIFF, BMP, JPEG";
        QTest::newRow("face, empty") << QByteArray("FirstRingFontFace") << QByteArray("")
                                     << "a font name on one line";
        QTest::newRow("diameter zero") << QByteArray("Diameter") << QByteArray("0") << mm;
        QTest::newRow("diameter zero point zero") << QByteArray("Diameter") << QByteArray("0.0") << mm;
        QTest::newRow("diameter negative") << QByteArray("Diameter") << QByteArray("-40") << mm;
        QTest::newRow("diameter comma") << QByteArray("Diameter") << QByteArray("40,5") << mm;
        QTest::newRow("diameter exponent") << QByteArray("Diameter") << QByteArray("4e1") << mm;
        QTest::newRow("diameter inf") << QByteArray("Diameter") << QByteArray("inf") << mm;
        QTest::newRow("diameter unit") << QByteArray("Diameter") << QByteArray("40mm") << mm;
        // 400 digits are more than a double can hold. The row after it, with 301 digits, still
        // fits into one and has to be caught by the upper limit instead.
        QTest::newRow("diameter overflow") << QByteArray("Diameter") << QByteArray("9").repeated(400) << mm;
        QTest::newRow("diameter of 301 digits") << QByteArray("Diameter") << "1" + QByteArray(300, '0') << mm;
        QTest::newRow("diameter past the largest") << QByteArray("Diameter") << QByteArray("100000.5") << mm;
        QTest::newRow("dpi past the largest") << QByteArray("Dpi") << QByteArray("1000001") << above;
        QTest::newRow("dpi zero") << QByteArray("Dpi") << QByteArray("0") << above;
        QTest::newRow("dpi negative") << QByteArray("Dpi") << QByteArray("-600") << above;
        QTest::newRow("dpi fraction") << QByteArray("Dpi") << QByteArray("1.5") << above;
        QTest::newRow("black, a word") << QByteArray("Black") << QByteArray("on") << flag;
        QTest::newRow("negative, empty") << QByteArray("Negative") << QByteArray("") << flag;
        QTest::newRow("bilevel, hex") << QByteArray("Bilevel") << QByteArray("$1") << flag;
        const QString weight = QStringLiteral("a whole number from 100 to 900");
        QTest::newRow("first-ring weight, a word")
            << QByteArray("FirstRingFontWeight") << QByteArray("bold") << weight;
        QTest::newRow("ring weight, above 900")
            << QByteArray("RingFontWeight3") << QByteArray("950") << weight;
        QTest::newRow("ring weight, zero") << QByteArray("RingFontWeight2") << QByteArray("0") << weight;
        QTest::newRow("ring size, a word") << QByteArray("RingFontSize4") << QByteArray("big") << whole;
        QTest::newRow("ring face, empty")
            << QByteArray("RingFontName2") << QByteArray("") << "a font name on one line";
        // A text that is no base64 and one that is base64 but no image must end in the same
        // message, as must the image cut short below.
        QTest::newRow("emblem, not base64")
            << QByteArray("Emblem") << QByteArray("iVBO*w0K") << "a PNG image in base64";
        QTest::newRow("emblem, not a PNG")
            << QByteArray("Emblem") << QByteArray("aGVsbG8=") << "a PNG image in base64";
        QByteArray cut = fixture(QStringLiteral("velmora_section.txt"));
        // The 7 is the length of "Emblem=". Taking off 12 characters removes three whole groups of
        // base64, so what is left still decodes, and the fault is found in the image and not in
        // its encoding.
        cut = cut.mid(cut.indexOf("Emblem=") + 7);
        cut.truncate(cut.indexOf('\r') - 12);
        QTest::newRow("emblem, cut short") << QByteArray("Emblem") << cut << "a PNG image in base64";
    }
    void badExtraValueFailsTheLoad()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        const QByteArray bytes = withExtraLine(key, value);
        // The message counts lines from 1, while indexOf counts from 0. The line is looked up
        // because withExtraLine either replaces one in the middle or adds one at the end.
        const int line = int(splitTemplateLines(bytes).indexOf(key + '=' + value)) + 1;
        TemplateData data = fullDesign();
        const TemplateData before = data;
        const Status s = decodeTemplate(bytes, &data);
        QVERIFY(!s);
        QVERIFY2(s.message().startsWith(QStringLiteral("Line %1 of the template gives %2 the value '")
                                            .arg(line)
                                            .arg(QString::fromLatin1(key))),
                 qPrintable(s.message()));
        QVERIFY2(s.message().endsWith(QStringLiteral("', which is not ") + expected + u'.'),
                 qPrintable(s.message()));
        // A long value is shown cut to its first 20 characters.
        QVERIFY2(!s.message().contains(QString::fromLatin1(value.left(21))) || value.size() <= 20,
                 qPrintable(s.message()));
        // A failed decode must leave its target untouched, which is what lets the document load a
        // file without changing anything when it is bad.
        QCOMPARE(data, before);
    }

    // A ring's own font from the keys a template gives it; parts left out come from the ring
    // font the file gives, and no key at all leaves the ring following the ring font (a font
    // the design had before the load is gone, as the file is the whole design).
    void ringFontKeysLoad_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QStringList>("expected"); // rings 2 to 4: "face/size/weight", or "-"
        QTest::addColumn<int>("firstWeight");
        QTest::newRow("none") << QByteArray() << QStringList{"-", "-", "-"} << 400;
        QTest::newRow("all three of ring 3")
            << QByteArray("RingFontName3=PT Sans\r\nRingFontSize3=12\r\nRingFontWeight3=700\r\n")
            << QStringList{"-", "PT Sans/12/700", "-"} << 400;
        // One key is enough to give the ring a font of its own. Here the name Arial comes from the
        // ring font of the file, and the weight is the normal 400.
        QTest::newRow("only the size")
            << QByteArray("RingFontSize3=12\r\n") << QStringList{"-", "Arial/12/400", "-"} << 400;
        QTest::newRow("only the weight")
            << QByteArray("RingFontWeight2=700\r\n") << QStringList{"Arial/10/700", "-", "-"} << 400;
        QTest::newRow("only the face") << QByteArray("RingFontName4=Liberation Sans\r\n")
                                       << QStringList{"-", "-", "Liberation Sans/10/400"} << 400;
        // The lines of different rings may be mixed. $258 is 2 * 256 + 5 * 16 + 8 = 600. Ring 3
        // gets no key and so has no font of its own.
        QTest::newRow("keys in any order, hexadecimal weight")
            << QByteArray("RingFontWeight4=$258\r\nRingFontName2=PT Sans\r\nRingFontSize4=7\r\n")
            << QStringList{"PT Sans/10/400", "-", "Arial/7/600"} << 400;
        QTest::newRow("first-ring weight")
            << QByteArray("FirstRingFontWeight=700\r\n") << QStringList{"-", "-", "-"} << 700;
    }
    void ringFontKeysLoad()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QStringList, expected);
        QFETCH(int, firstWeight);
        QTemporaryDir dir;
        SealDocument doc;
        // Index 1 is ring 2. It gets a font before the load so that the rows which expect "-" for
        // it show that the load removes it.
        doc.setOwnRingFont(1, FontSpec{QStringLiteral("Tahoma"), 20, 0, kBoldWeight});
        // adjusted.txt gives the ring font as Arial, 10 points.
        QByteArray bytes = fixture(QStringLiteral("adjusted.txt"));
        if (!keys.isEmpty())
            bytes += "***velmora***\r\n" + keys + "***velmoraend***\r\n";
        QVERIFY(loadBytes(doc, dir, bytes, QStringLiteral("fonts.txt")));
        QStringList read;
        // Ring 1 is left out, as its own font is the separate first-ring font. Index ring is
        // therefore entry ring - 1 of the expected list.
        for (int ring = 1; ring < kRingCount; ++ring) {
            const std::optional<FontSpec> &own = doc.ownRingFont(ring);
            read << (own ? QStringLiteral("%1/%2/%3").arg(own->face).arg(own->pointSize).arg(own->weight)
                         : QStringLiteral("-"));
        }
        QCOMPARE(read, expected);
        QCOMPARE(doc.firstRingFont().weight, firstWeight);

        // Saved, every own font is written whole, and reads back the same.
        const QByteArray saved = savedBytes(doc, dir);
        // Whichever keys the file gave, the saved one has all three for a ring with its own font
        // and none for a ring without. The digit and the "=" are part of the search, so
        // FirstRingFontWeight= is not taken for a ring's key.
        for (int ring = 1; ring < kRingCount; ++ring) {
            const bool own = expected.at(ring - 1) != QLatin1String("-");
            for (const char *part : {"RingFontName", "RingFontSize", "RingFontWeight"})
                QCOMPARE(saved.contains(part + QByteArray::number(ring + 1) + '='), own);
        }
        // The first ring's weight is written when it is not the normal one, so designs that do not
        // use it keep the file they had.
        QCOMPARE(saved.contains("FirstRingFontWeight="), firstWeight != kNormalWeight);
        SealDocument again;
        QVERIFY(loadBytes(again, dir, saved, QStringLiteral("again.txt")));
        // A third check through a new document: the settings are equal and a further save gives
        // the same bytes.
        QCOMPARE(again.settings(), doc.settings());
        QCOMPARE(savedBytes(again, dir), saved);
    }

    // A ring's own font writes its three keys after the first-ring font's, and nothing else
    // changes in the file.
    void ownRingFontWritesItsKeys()
    {
        TemplateData data = defaultDesign();
        // This list starts at ring 2, so index 1 is ring 3, and the keys below end in 3. The
        // document's ownRingFont counts from ring 1 instead, where index 1 is ring 2.
        data.extras.ringFonts[1] = {QStringLiteral("PT Sans"), 12, kBoldWeight};
        data.extras.firstRingFont.weight = 600;
        QByteArray bytes;
        QVERIFY(encodeTemplate(data, &bytes));
        // The order of the keys is part of the check: the weight follows the first-ring colour,
        // then come the ring's three keys, and then the lines that a section has in any case.
        const QList<QByteArray> section{"***velmora***",
                                        "FirstRingFontFace=Tahoma",
                                        "FirstRingFontSize=8",
                                        "FirstRingFontColor=#0000FF",
                                        "FirstRingFontWeight=600",
                                        "RingFontName3=PT Sans",
                                        "RingFontSize3=12",
                                        "RingFontWeight3=700",
                                        "AlongCircle1=0",
                                        "AlongCircle2=0",
                                        "AlongCircle3=0",
                                        "AlongCircle4=0",
                                        "Diameter=40",
                                        "***velmoraend***"};
        QCOMPARE(bytes, fixture(QStringLiteral("default.txt")) + joinLines(section));
        TemplateData read;
        QVERIFY(decodeTemplate(bytes, &read));
        QCOMPARE(read, data);
    }

    // The templates written before rings had fonts of their own, ours and the original's, load
    // with every ring following the ring font and are written back byte for byte; so are the
    // shipped samples, which the assistant made with fonts of their own.
    void templatesComeBackUnchanged_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ringFontsOnly");
        // (Not the fixtures whose emblem our PNG writer encodes its own way, or whose values the
        // circle rule changes as they load.)
        for (const char *name : {"default.txt", "adjusted.txt", "classic_red.txt", "classic_blue.txt"})
            QTest::newRow(name) << templatePath(QLatin1String(name)) << true;
        // The samples are found by listing the folder, so a sample added later is tested without a
        // change here. They may have ring fonts of their own, hence false for the second column.
        const QDir samples(QStringLiteral(VELMORA_SAMPLES "/shablon"));
        for (const QString &name : samples.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QTest::newRow(qPrintable(QStringLiteral("sample ") + name)) << samples.filePath(name) << false;
    }
    void templatesComeBackUnchanged()
    {
        QFETCH(QString, path);
        QFETCH(bool, ringFontsOnly);
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(doc.loadTemplate(path));
        // The older templates have no keys for ring fonts, so no ring may end up with one, not
        // even one equal to the ring font: saving would then write keys that the file did not
        // have.
        if (ringFontsOnly) {
            for (int ring = 1; ring < kRingCount; ++ring)
                QVERIFY(!doc.ownRingFont(ring));
            QCOMPARE(doc.firstRingFont().weight, kNormalWeight);
        }
        QCOMPARE(savedBytes(doc, dir), test::readAll(path));
    }

    // An emblem over Qt's allocation limit is called too large, not "not a PNG".
    void emblemOverTheSizeLimitIsCalledTooLarge()
    {
        // One bit per pixel keeps the PNG small, while at four bytes per pixel the image needs 600
        // * 600 * 4 = 1,440,000 bytes and so exceeds a limit of 1 MB.
        QImage big(600, 600, QImage::Format_Mono); // 1.4 MB as the recoloured emblem
        big.fill(1);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && big.save(&buffer, "PNG"));
        const QByteArray bytes = withExtraLine("Emblem", png.toBase64());
        // The limit belongs to the whole program and not to one reader, so the old value has to be
        // kept and put back.
        const int saved = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1); // megabytes
        TemplateData data;
        const Status s = decodeTemplate(bytes, &data);
        // Put back before the first check, because a failing QVERIFY leaves the function at once
        // and the tests after this one would then run with 1 MB.
        QImageReader::setAllocationLimit(saved);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(QLatin1String("600 x 600 pixels, too large")), qPrintable(s.message()));
        QVERIFY2(s.message().contains(QLatin1String("at most 1 MB")), qPrintable(s.message()));
        QVERIFY(decodeTemplate(bytes, &data)); // under the usual limit it loads
        QCOMPARE(data.extras.emblem.size(), QSize(600, 600));
    }

    void brokenExtraSectionFailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("message");
        QTest::newRow("no end line")
            << QByteArray("***velmora***\r\nDpi=600\r\n")
            << "The ***velmora*** section that begins on line 86 of the template has "
               "no end line ***velmoraend***: the file is cut short.";
        // With a blank after it the line is no longer the end marker. It has no "=" either, so it
        // is reported as a bad line of the section and not as a missing end.
        QTest::newRow("end line with a blank")
            << QByteArray("***velmora***\r\nDpi=600\r\n***velmoraend*** \r\n")
            << "Line 88 of the template holds '***velmoraend*** ' where a key=value line of the "
               "***velmora*** section is expected.";
        QTest::newRow("a line without =") << QByteArray("***velmora***\r\nDpi 600\r\n***velmoraend***\r\n")
                                          << "Line 87 of the template holds 'Dpi 600' where a key=value "
                                             "line of the ***velmora*** section is expected.";
    }
    // The sections of the default file are all good, so the target could have been filled by the
    // time the added section fails. It must still equal the copy made before.
    void brokenExtraSectionFailsTheLoad()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, message);
        TemplateData data = fullDesign();
        const TemplateData before = data;
        const Status s = decodeTemplate(fixture(QStringLiteral("default.txt")) + tail, &data);
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        QCOMPARE(data, before);
    }

    // A hand edit that puts a section marker into a value fails the load with a message that
    // names the line and the key; the section neither vanishes nor throws the six sections' scans.
    void markerInExtraValueFailsTheLoad_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("marker");
        // Taken as a marker, this text would put the end of section 6 inside the new section,
        // whose start would then lie in front of it and no longer count.
        QTest::newRow("sixth end") << QByteArray("FirstRingFontFace") << QByteArray("***list6end***")
                                   << "***list6end***";
        QTest::newRow("first start") << QByteArray("FirstRingFontFace") << QByteArray("***list1***")
                                     << "***list1***";
        // The line holds the end marker but is not equal to it, so it does not close the section
        // and is refused as a value instead.
        QTest::newRow("our end, inside a value")
            << QByteArray("FirstRingFontFace") << QByteArray("x***velmoraend***") << "***velmoraend***";
        // A key the program does not know would be written back as it is, so its value is held to
        // the same rule as that of a known one.
        QTest::newRow("unknown key") << QByteArray("StampShape") << QByteArray("oval***list3end***")
                                     << "***list3end***";
    }
    void markerInExtraValueFailsTheLoad()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, marker);
        const QByteArray bytes = withExtraLine(key, value);
        const int line = int(splitTemplateLines(bytes).indexOf(key + '=' + value)) + 1;
        TemplateData data = fullDesign();
        const TemplateData before = data;
        const Status s = decodeTemplate(bytes, &data);
        QVERIFY(!s);
        // The marker is shown and not the whole value, so for "x***velmoraend***" the message
        // quotes the text without the x.
        QCOMPARE(s.message(),
                 QStringLiteral("Line %1 of the template gives %2 a value that holds \"%3\", which "
                                "marks a section of the file.")
                     .arg(line)
                     .arg(QString::fromLatin1(key), marker));
        QCOMPARE(data, before);
    }

    // Keys this version does not know are written back, in their order, after the known ones.
    void unknownKeysAreKeptInOrder()
    {
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("velmora_section.txt")));
        const qsizetype start = lines.indexOf(QByteArray("***velmora***"));
        // Three keys at different places: the first line of the section, behind one known key, and
        // right before the end. The second insertion already counts the line added by the first,
        // so start + 3 leaves one known line between the two.
        lines.insert(start + 1, "StampShape=oval");
        lines.insert(start + 3, "Notes=");
        // This value has an "=" of its own and a Cyrillic letter, so the line must be split at its
        // first "=" and go through the code page unchanged.
        lines.insert(lines.size() - 1, "Ring5Text=" + cp1251("Ж") + "=1");
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(loadBytes(doc, dir, joinLines(lines), QStringLiteral("future.txt")));
        const QList<QByteArray> saved = splitTemplateLines(savedBytes(doc, dir));
        const qsizetype end = saved.indexOf(QByteArray("***velmoraend***"));
        // Makes sure that the end line was found and that three lines can stand before it, as the
        // next check takes just those.
        QVERIFY(end > 3);
        QCOMPARE(saved.mid(end - 3, 3),
                 (QList<QByteArray>{"StampShape=oval", "Notes=", "Ring5Text=" + cp1251("Ж") + "=1"}));
        // Undoing the load takes them away with the rest of the design.
        doc.undo();
        QVERIFY(doc.settings().otherKeys.isEmpty());
    }

    // The first-ring face reads in the code page and is cut as the ring font's is.
    void firstRingFaceIsCutAsTheRingFont()
    {
        TemplateData read;
        QVERIFY(
            decodeTemplate(withExtraLine("FirstRingFontFace", cp1251("Шрифт") + QByteArray(40, 'F')), &read));
        // Five Cyrillic letters and 26 of the 40 Latin ones make 31 characters, the length that
        // fontLines expects for the ring font. Counting the letters in UTF-8, where a Cyrillic one
        // takes two bytes, would cut too early.
        QCOMPARE(read.extras.firstRingFont.face, QString::fromUtf8("Шрифт") + QString(26, u'F'));
        QByteArray bytes;
        QVERIFY(encodeTemplate(read, &bytes));
        // In the file the name is in the code page, and the line breaks on both sides show that
        // nothing follows the cut.
        QVERIFY(bytes.contains("\r\nFirstRingFontFace=" + cp1251("Шрифт") + QByteArray(26, 'F') + "\r\n"));
    }

    // An emblem line with nothing after the "=" means no emblem and is no error, unlike an empty
    // font name or switch in the same section.
    void emptyEmblemIsNone()
    {
        TemplateData read;
        QVERIFY(decodeTemplate(withExtraLine("Emblem", ""), &read));
        QVERIFY(read.extras.emblem.isNull());
    }

    // Values that the reader would refuse must not get into a file, so the writer applies the same
    // limits and uses the same words. The rows for the diameter keep a good resolution and the row
    // for the resolution a good diameter, so each message has one cause.
    void extrasThatCannotBeReadBackAreRefused_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("message");
        const QString mm =
            QStringLiteral("a number of millimetres above 0 and at most 100000, such as 40 or 41.5");
        QTest::newRow("diameter zero")
            << 0.0 << 1200
            << "The template cannot be saved: Diameter '0' is not " + mm + ". Nothing was written.";
        QTest::newRow("diameter not a number")
            << std::nan("") << 1200
            << "The template cannot be saved: Diameter 'nan' is not " + mm + ". Nothing was written.";
        // 1e300 written out has 301 digits. The message shows the first 20 and an ellipsis.
        QTest::newRow("diameter past the largest")
            << 1e300 << 1200
            << "The template cannot be saved: Diameter '10000000000000000000…' is not " + mm +
                   ". Nothing was written.";
        QTest::newRow("dpi negative")
            << 40.0 << -1
            << "The template cannot be saved: Dpi '-1' is not a whole number from 1 to 1000000. "
               "Nothing was written.";
    }
    void extrasThatCannotBeReadBackAreRefused()
    {
        QFETCH(double, diameter);
        QFETCH(int, dpi);
        QFETCH(QString, message);
        TemplateData data = templateFromSettings(StampSettings::defaults(), {});
        data.extras.production.diameterMm = diameter;
        data.extras.production.dpi = dpi;
        QByteArray bytes("untouched");
        const Status s = encodeTemplate(data, &bytes);
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        QCOMPARE(bytes, QByteArray("untouched"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file and not in a header, so the code that moc
// generates for it has to be included here, after the class is complete.
VELMORA_TEST_MAIN(TestTemplateFile)
#include "test_templatefile.moc"
