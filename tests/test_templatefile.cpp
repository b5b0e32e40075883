#include "files/templatecodec.h"
#include "model/numbers.h"
#include "model/sealdocument.h"
#include "render/letterdrawing.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

using namespace velmora;

namespace {

QString fixturePath(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/templates/") + name;
}

QByteArray fixture(const QString &name)
{
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray joinLines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

QByteArray cp1251(const char *utf8)
{
    return QTextCodec::codecForName("Windows-1251")->fromUnicode(QString::fromUtf8(utf8));
}

// Everything a load may touch, to show that a failed one touched nothing.
struct Snapshot {
    StampSettings settings;
    std::array<LetterTable, kRingCount> tables;
    std::array<LetterSelection, kRingCount> selection;
    bool viewHasImage;
    QImage view;

    explicit Snapshot(const SealDocument &doc)
        : settings(doc.settings()), tables(doc.letterTables()), viewHasImage(doc.viewHasImage()),
          view(doc.viewImage())
    {
        for (int ring = 0; ring < kRingCount; ++ring)
            selection[std::size_t(ring)] = doc.selection(ring);
    }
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

Status loadBytes(SealDocument &doc, const QTemporaryDir &dir, const QByteArray &bytes, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    return doc.loadTemplate(path);
}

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

} // namespace

class TestTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    void lineTableFollowsTheFileOrder()
    {
        const auto &table = templateLineTable();
        QCOMPARE(table[0].slot, TemplateSlot::RingFontFace);
        QCOMPARE(table[1].slot, TemplateSlot::RingFontSize);
        QCOMPARE(table[2].slot, TemplateSlot::StampColor);
        // Spot checks where the order is easy to get wrong.
        QCOMPARE(table[19].intField, IntField::SpinEdit22);
        QCOMPARE(table[20].intField, IntField::SpinEdit1);
        QCOMPARE(table[39].intField, IntField::SpinEdit17);
        QCOMPARE(table[41].intField, IntField::SpinEdit12);
        QCOMPARE(table[50].intField, IntField::SpinEdit38);
        QCOMPARE(table[51].intField, IntField::SpinEdit37);
        QCOMPARE(table[52].switchField, Switch::CheckBox16);
        QCOMPARE(table[57].intField, IntField::SpinEdit45);
    }

    // The fixture was typed from the table of value lines, not written by this program.
    void defaultTemplateMatchesTheHandWrittenFile()
    {
        QTemporaryDir dir;
        SealDocument doc;
        QCOMPARE(savedBytes(doc, dir), fixture(QStringLiteral("default.txt")));
    }

    void defaultTemplateLoadsBackUnchanged()
    {
        QTemporaryDir dir;
        SealDocument doc;
        const Snapshot before(doc);
        QVERIFY(doc.loadTemplate(fixturePath(QStringLiteral("default.txt"))));
        QVERIFY(Snapshot(doc) == before);
    }

    void adjustedDesignSurvivesSaveAndLoad()
    {
        QTemporaryDir dir;
        SealDocument first;
        QVERIFY(first.loadTemplate(fixturePath(QStringLiteral("adjusted.txt"))));
        QCOMPARE(first.letterTable(0).size(), 15);
        // Correct two letters by hand, the way the value fields do.
        QVERIFY(first.chooseLetter(0, 5));
        first.setValue(IntField::SpinEdit26, 125);
        first.setValue(IntField::SpinEdit28, -20);
        QVERIFY(first.chooseLetter(3, 5));
        first.setValue(IntField::SpinEdit47, 333);
        first.setText(TextField::Memo2, QStringLiteral("Одна\r\nДве\r\n"));
        QCOMPARE(first.letterTable(0).mid(5, 5),
                 QStringList({QStringLiteral("е"), QStringLiteral("125"), QStringLiteral("300"),
                              QStringLiteral("-20"), QStringLiteral("**----**")}));
        const QByteArray saved = savedBytes(first, dir);

        SealDocument second;
        QVERIFY(loadBytes(second, dir, saved, QStringLiteral("copy.txt")));
        QCOMPARE(second.letterTables(), first.letterTables());
        QCOMPARE(second.text(TextField::Memo1), first.text(TextField::Memo1));
        QCOMPARE(second.text(TextField::Memo2), QStringLiteral("Одна\r\nДве\r\n"));
        QCOMPARE(second.stampColor(), ColorRef(255));
        QCOMPARE(second.ringFont(), (FontSpec{QStringLiteral("Arial"), 10, 0}));
        QCOMPARE(savedBytes(second, dir), saved);

        // The next composition draws the stored letters: no table is laid out anew.
        const auto tables = second.letterTables();
        QVERIFY(second.compose());
        QCOMPARE(second.letterTables(), tables);
        // Laying a ring out frames the bitmap; with every table filled nothing frames it.
        QCOMPARE(test::rgbAt(second.stampBitmap(), 0, 0), QRgb(0xFFFFFF));

        if (!letterDrawingAvailable())
            QSKIP("ring letters are not drawn by this build yet");
        // The adjusted "е" of ring 1 is drawn where it was moved to.
        const QImage drawn = second.stampBitmap();
        second.setChecked(Switch::CheckBox4, false);
        QVERIFY(second.compose());
        const QImage withoutRing1 = second.stampBitmap();
        int inkAtNewPlace = 0;
        for (int y = 280; y < 330; ++y)
            for (int x = 110; x < 160; ++x)
                inkAtNewPlace += test::rgbAt(drawn, x, y) != test::rgbAt(withoutRing1, x, y);
        QVERIFY(inkAtNewPlace > 0);
    }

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

    void sectionRule()
    {
        TemplateData data;
        // A memo written without a final line break loses its last line.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("memo_without_final_break.txt")), &data));
        QCOMPARE(data.texts[std::size_t(TextField::Memo1)], QStringLiteral("A\r\n"));

        // A value line holding a start marker opens that section right there.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("marker_in_value_line.txt")), &data));
        QCOMPARE(data.texts[std::size_t(TextField::Edit1)], QStringLiteral("x***list3***y"));
        const LetterTable &ring1 = data.tables[0];
        QCOMPARE(ring1.size(), 42);
        QCOMPARE(ring1.first(), QStringLiteral("-16"));
        QVERIFY(ring1.contains(QStringLiteral("***list1***")));
        QCOMPARE(ring1.last(), QString()); // the empty line before section 3's start marker
        QCOMPARE(data.texts[std::size_t(TextField::Memo1)], QStringLiteral("\"ГЛАВНОЕ УПРАВЛЕНИЕ\"\r\n"));

        // The one flag is still on when the next section's scan starts at line 0.
        QVERIFY(decodeTemplate(fixture(QStringLiteral("shared_flag.txt")), &data));
        QVERIFY(data.texts[std::size_t(TextField::Memo2)].startsWith(
            QStringLiteral("Tahoma\r\n8\r\n0\r\n490\r\n")));
        QVERIFY(data.texts[std::size_t(TextField::Memo2)].endsWith(QStringLiteral("управлениями\"\r\n")));
        QVERIFY(data.texts[std::size_t(TextField::Memo1)].endsWith(QStringLiteral("***list6end***\r\n")));
        QVERIFY(data.tables[0].isEmpty());
    }

    void markersInValueLines_data()
    {
        QTest::addColumn<QString>("ring1Text");
        QTest::addColumn<int>("ring1Rows");
        QTest::newRow("start marker") << "***list3***" << 42;
        QTest::newRow("end marker wins") << "***list3******list3end***" << 0;
        QTest::newRow("marker case differs") << "***LIST3***" << 0;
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
        QTest::newRow("int trailing blank") << 4 << QByteArray("12 ") << "'12 ' is not a valid integer value";
        QTest::newRow("int empty") << 4 << QByteArray() << "'' is not a valid integer value";
        QTest::newRow("int beyond 32 bits")
            << 4 << QByteArray("4294967296") << "'4294967296' is not a valid integer value";
        QTest::newRow("int cyrillic") << 4 << cp1251("12б") << "'12б' is not a valid integer value";
        QTest::newRow("bool one") << 5 << QByteArray("1") << "on";
        QTest::newRow("bool seven") << 5 << QByteArray("7") << "on";
        QTest::newRow("bool true") << 5 << QByteArray("true") << "on";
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
        QCOMPARE(read ? int(*read) : -1, expected);
    }

    void fontLines()
    {
        QList<QByteArray> lines = splitTemplateLines(fixture(QStringLiteral("default.txt")));
        lines[0] = QByteArray(40, 'F');
        lines[1] = "14";
        lines[2] = "$FF0000";
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(loadBytes(doc, dir, joinLines(lines), QStringLiteral("font.txt")));
        QCOMPARE(doc.ringFont().face, QString(31, u'F'));
        QCOMPARE(doc.ringFont().pointSize, 14);
        // The stored colour is the colour of the next composition too.
        QCOMPARE(doc.stampColor(), ColorRef(0xFF0000));
        QCOMPARE(doc.chosenColor(), ColorRef(0xFF0000));

        lines[0] = "";
        QVERIFY(loadBytes(doc, dir, joinLines(lines), QStringLiteral("font.txt")));
        QCOMPARE(doc.ringFont().face, QString(31, u'F'));
    }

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
        QTest::newRow("57 lines") << joinLines(lines.mid(0, 57)) << "List index out of bounds (57)";
        QTest::newRow("empty file") << QByteArray() << "List index out of bounds (0)";
        QTest::newRow("missing end marker")
            << fixture(QStringLiteral("missing_end_marker.txt")) << "List index out of bounds (84)";
    }
    void failedLoadChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(doc.loadTemplate(fixturePath(QStringLiteral("adjusted.txt"))));
        QVERIFY(doc.chooseLetter(1, 5));
        doc.setValue(IntField::SpinEdit30, 77);
        doc.setChosenColor(0x00FF00);
        QVERIFY(doc.compose());
        const Snapshot before(doc);
        const Status s = loadBytes(doc, dir, bytes, QStringLiteral("broken.txt"));
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        QCOMPARE(s.title(), QStringLiteral("broken.txt"));
        QVERIFY(Snapshot(doc) == before);
        QCOMPARE(doc.stampColor(), ColorRef(0x00FF00));
    }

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
        QTest::newRow("letter row") << 2 << "row 5 of the ring 1 letter table (ListBox1)" << check
                                    << checkShown;

        // The codec keeps a final high surrogate waiting for its pair and would drop it unwritten.
        const QString highAtEnd = QStringLiteral("ok") + QChar(0xD83D);
        const QString highShown = QStringLiteral("U+D83D (half of a surrogate pair)");
        QTest::newRow("ring text ends in a high surrogate")
            << 0 << "the ring 2 text (Edit2)" << highAtEnd << highShown;
        QTest::newRow("memo ends in a high surrogate")
            << 1 << "centre text 1 (Memo1)" << highAtEnd << highShown;
        QTest::newRow("letter row ends in a high surrogate")
            << 2 << "row 5 of the ring 1 letter table (ListBox1)" << highAtEnd << highShown;
        QTest::newRow("high surrogate inside")
            << 0 << "the ring 2 text (Edit2)" << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")
            << highShown;
        QTest::newRow("lone low surrogate")
            << 0 << "the ring 2 text (Edit2)" << QStringLiteral("a") + QChar(0xDE00)
            << QStringLiteral("U+DE00 (half of a surrogate pair)");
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
        QByteArray bytes("untouched");
        const Status s = encodeTemplate(data, &bytes);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(named), qPrintable(s.message()));
        QVERIFY2(s.message().contains(described), qPrintable(s.message()));
        QCOMPARE(bytes, QByteArray("untouched"));
    }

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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.txt")});
    }

private:
    static bool letterDrawingAvailable()
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        Canvas canvas(image);
        const LetterStyle style{FontSpec{QStringLiteral("Tahoma"), 12, 0},
                                FontSpec{QStringLiteral("Tahoma"), 12, 0}, false, 0};
        DrawLetterTable(canvas, 1, QStringList{"W", "5", "5", "0", "**----**"}, style);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (test::rgbAt(image, x, y) != 0xFFFFFF)
                    return true;
        return false;
    }
};

VELMORA_TEST_MAIN(TestTemplateFile)
#include "test_templatefile.moc"
