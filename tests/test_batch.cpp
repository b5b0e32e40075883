// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line for many seals, end to end through the built program: --set, --batch,
// --csv and --jobs.

#include "document/sealdocument.h"
#include "model/numbers.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::test;
using velmora::test::ProgramRun;
using velmora::test::runProgram;

namespace {

// One circle with a pen of 2 px (0.17 mm at 40 mm) and nothing else: a warning under the
// default limits, an error where a line must be 0.2 mm.
constexpr const char kThinSeal[] = "--set CheckBox2=0 --set CheckBox3=0 --set CheckBox4=0 --set CheckBox5=0 "
                                   "--set CheckBox6=0 --set CheckBox7=0 --set CheckBox8=0 --set CheckBox9=0 "
                                   "--set CheckBox10=0 --set CheckBox15=0 --set SpinEdit5=2";

// Opening with WriteOnly empties an existing file, and without the Text flag the bytes go out
// unchanged, so CRLF ends, a byte-order mark or a NUL in a test's input reach the program as
// written. If the open fails, QVERIFY records the failure and leaves this helper, not the test
// that called it.
void writeText(const QString &path, const QByteArray &text)
{
    // The file is flushed and closed when this object goes out of scope at the end of the helper,
    // so the program started next reads the whole text.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A value of a loaded design, by the name --set gives it.
QString probe(const SealDocument &doc, const QString &name)
{
    // The names are looked up in the field tables first: integers, then switches, then texts.
    // Integers come back as text, so one string column of expected values serves every kind of
    // setting.
    for (std::size_t i = 0; i < kIntFieldCount; ++i) {
        if (fieldName(IntField(i)) == name)
            return doc.intText(IntField(i));
    }
    // A switch is reduced to "on" or "off", so a row that turns it on with -1 compares the same as
    // one that would use 1.
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        if (fieldName(Switch(i)) == name)
            return doc.isChecked(Switch(i)) ? QStringLiteral("on") : QStringLiteral("off");
    }
    for (std::size_t i = 0; i < kTextFieldCount; ++i) {
        if (fieldName(TextField(i)) == name)
            return doc.text(TextField(i));
    }
    // The last character is the circle's number counted from 1, while ringControls counts from 0:
    // "AlongCircle3" gives digit 3 and index 2. Just one digit is read, so this works for names
    // ending in a single digit from 1 up.
    if (name.startsWith(QLatin1String("AlongCircle")))
        return doc.isChecked(ringControls(name.back().digitValue() - 1).alongCircle) ? QStringLiteral("on")
                                                                                     : QStringLiteral("off");
    // The fonts and the colours are not in the three tables above, so their names are matched one
    // by one from here on. A new name of this kind needs its own branch before a row can use it.
    if (name == QLatin1String("RingFontName"))
        return doc.ringFont().face;
    if (name == QLatin1String("RingFontSize"))
        return QString::number(doc.ringFont().pointSize);
    if (name == QLatin1String("FirstRingFontFace"))
        return doc.firstRingFont().face;
    if (name == QLatin1String("FirstRingFontSize"))
        return QString::number(doc.firstRingFont().pointSize);
    if (name == QLatin1String("FirstRingFontColor"))
        return colorText(doc.firstRingFont().color);
    if (name == QLatin1String("StampColor"))
        return colorText(doc.stampColor());
    // A name that matches nothing gives a text that no row expects, so a misspelled row fails with
    // a clear message instead of comparing as an empty value.
    return QStringLiteral("(no such name)");
}

} // namespace

// QtTest runs the private slots one after another. A slot ending in _data fills the table for the
// slot with the same name without the ending, which then runs once for each row. The class has no
// fields: a test that needs files makes its own temporary folder, runs the program and judges it
// by exit status, output streams and the files left behind, so tests and rows can run alone.
class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the text given to --set, the name to ask probe for and the text it must
    // return. A row may expect something other than what it gave, where the program normalises the
    // value.
    void setReachesTheDesign_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ring text") << "Edit2=Завод № 5"
                                   << "Edit2"
                                   << "Завод № 5";
        QTest::newRow("memo with a break") << "Memo2=один\\nдва"
                                           << "Memo2"
                                           << "один\r\nдва\r\n";
        QTest::newRow("integer") << "SpinEdit21=-40"
                                 << "SpinEdit21"
                                 << "-40";
        // A leading $ marks a hexadecimal number, so $10 is 16.
        QTest::newRow("integer as a template reads it") << "SpinEdit22=$10"
                                                        << "SpinEdit22"
                                                        << "16";
        // The value read back differs from the one given, 489 for 495, which shows that --set runs
        // the field's own adjustment and does not merely store the number.
        QTest::newRow("the field's reaction runs") << "SpinEdit2=495"
                                                   << "SpinEdit2"
                                                   << "489";
        QTest::newRow("switch off") << "CheckBox9=0"
                                    << "CheckBox9"
                                    << "off";
        // Any reading of the switch that accepted just 1 as on would fail here.
        QTest::newRow("switch on as -1") << "CheckBox16=-1"
                                         << "CheckBox16"
                                         << "on";
        QTest::newRow("along the circle") << "AlongCircle3=1"
                                          << "AlongCircle3"
                                          << "on";
        QTest::newRow("ring font") << "RingFontName=Liberation Serif"
                                   << "RingFontName"
                                   << "Liberation Serif";
        QTest::newRow("ring font size") << "RingFontSize=11"
                                        << "RingFontSize"
                                        << "11";
        QTest::newRow("first-ring font") << "FirstRingFontFace=Liberation Mono"
                                         << "FirstRingFontFace"
                                         << "Liberation Mono";
        QTest::newRow("first-ring size") << "FirstRingFontSize=13"
                                         << "FirstRingFontSize"
                                         << "13";
        // The digits are given in lower case and expected in upper case, since colorText writes
        // them so; the comparison is of texts, not of colours.
        QTest::newRow("first-ring colour") << "FirstRingFontColor=#12ab34"
                                           << "FirstRingFontColor"
                                           << "#12AB34";
        QTest::newRow("seal colour") << "StampColor=#FF0000"
                                     << "StampColor"
                                     << "#FF0000";
    }
    // The design is checked by a round trip: the program applies the assignment and saves a
    // template, and a SealDocument in this process loads it. A row therefore fails if either the
    // setting or its saving is lost. No image is asked for, so -s alone has to be enough for a
    // render.
    void setReachesTheDesign()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("out.txt"));
        const ProgramRun run = runProgram(
            {QStringLiteral("render"), QStringLiteral("--set"), assignment, QStringLiteral("-s"), saved});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        SealDocument doc;
        QVERIFY(doc.loadTemplate(saved));
        QCOMPARE(probe(doc, name), expected);
    }

    // --set comes after the template and before the colour, in the order given.
    void setOrder()
    {
        // The options are mixed on purpose of the check: Edit1 is set before and after -t, and -c
        // stands before the StampColor assignment. Edit1 must end as the second text, since
        // assignments run in the order given, and the colour must be that of -c although
        // StampColor comes later on the line.
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("out.txt"));
        const QString image = dir.filePath(QStringLiteral("out.png"));
        const ProgramRun run = runProgram(
            {QStringLiteral("render"), QStringLiteral("--set"), QStringLiteral("Edit1=Первое"),
             QStringLiteral("-c"), QStringLiteral("#0000FF"), QStringLiteral("-t"),
             templatePath(QStringLiteral("adjusted.txt")), QStringLiteral("--set"),
             QStringLiteral("StampColor=#00FF00"), QStringLiteral("--set"), QStringLiteral("Edit1=Второе"),
             QStringLiteral("-s"), saved, QStringLiteral("-o"), image});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        SealDocument doc;
        QVERIFY(doc.loadTemplate(saved));
        QCOMPARE(doc.text(TextField::Edit1), QStringLiteral("Второе"));
        // ColorRef keeps red in the lowest byte and blue in the third, so #0000FF becomes
        // 0x00FF0000.
        QCOMPARE(doc.stampColor(), ColorRef(0x00FF0000)); // blue, as -c said last
        // The saved template and the picture are checked separately: this pixel shows that the
        // colour of -c was also the one drawn with.
        QCOMPARE(test::rgbAt(QImage(image), 250, 11), test::kBlue);
    }

    // Each row pairs a wrong assignment with a fragment the error message must contain, so that
    // the user learns which name, value or format was at fault.
    void badSetIsAUsageError_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("inMessage");
        // The numbering of the fields has gaps: this number is refused, although the help lists a
        // SpinEdit48. A name cannot be judged by its number being in range.
        QTest::newRow("unknown name") << "SpinEdit36=1"
                                      << "SpinEdit36";
        // The search in the message is case-sensitive, so repeating the given "edit1" is not
        // enough: the message has to hold the proper spelling, "Edit1".
        QTest::newRow("wrong case") << "edit1=x"
                                    << "Edit1";
        QTest::newRow("no value") << "Edit1"
                                  << "NAME=VALUE";
        QTest::newRow("not an integer") << "SpinEdit4=big"
                                        << "SpinEdit4";
        QTest::newRow("not a boolean") << "CheckBox1=maybe"
                                       << "maybe";
        QTest::newRow("bad colour") << "StampColor=red"
                                    << "#RRGGBB";
        // Here \n is a real line break inside the argument, unlike the escaped one in the memo row
        // above. A one-line text refuses it.
        QTest::newRow("line break in a one-line text") << "Edit1=a\nb"
                                                       << "Edit1";
    }
    // Exit status 2 stands for a command that is wrong in itself, as opposed to 1 for a job that
    // failed. The image must not exist afterwards, so a bad assignment has to stop the run before
    // anything is written.
    void badSetIsAUsageError()
    {
        QFETCH(QString, assignment);
        QFETCH(QString, inMessage);
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("never.png"));
        const ProgramRun run = runProgram(
            {QStringLiteral("render"), QStringLiteral("--set"), assignment, QStringLiteral("-o"), image});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(inMessage), qPrintable(run.err));
        QVERIFY(!QFile::exists(image));
    }

    // The names are a sample of each kind: options, memos, integers, switches, circles, fonts and
    // colours. The name is also the failure message, so a failing run tells which one the help
    // lacks.
    void helpListsTheNames()
    {
        const ProgramRun run = runProgram({QStringLiteral("render"), QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        for (const char *name : {"--set", "--batch", "--jobs", "Memo1", "SpinEdit48", "CheckBox16",
                                 "AlongCircle4", "RingFontName", "FirstRingFontColor", "StampColor"})
            QVERIFY2(run.out.contains(QLatin1String(name)), name);
    }

    // No jobs.txt or t.csv is created for these rows. Where options clash, the message must name
    // the option, so the clash has to be reported rather than the absent file.
    void batchUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("batch with job options")
            << QStringList{"--batch", "jobs.txt", "-o", "x.png"} << "--batch";
        // Zero is a well-formed number but out of range, so the message names the option; in the
        // next row the value is no number and the message repeats it.
        QTest::newRow("no threads") << QStringList{"--batch", "jobs.txt", "--jobs", "0"} << "--jobs";
        QTest::newRow("threads not a number")
            << QStringList{"--batch", "jobs.txt", "--jobs", "many"} << "many";
        QTest::newRow("jobs without a batch") << QStringList{"--jobs", "2", "-o", "x.png"} << "--jobs";
        // A batch file that cannot be read fails the command as a whole, with status 2; a file
        // missing within one of its lines fails just that line, with status 1, as
        // batchWithFailingJobs shows.
        QTest::newRow("unreadable batch file")
            << QStringList{"--batch", "no-such-file.txt"} << "no-such-file.txt";
        QTest::newRow("csv with job options") << QStringList{"--csv", "t.csv", "-o", "x.png"} << "--csv";
        QTest::newRow("csv and batch") << QStringList{"--csv", "t.csv", "--batch", "jobs.txt"} << "--csv";
        QTest::newRow("unreadable csv file")
            << QStringList{"--csv", "no-such-file.csv"} << "no-such-file.csv";
    }
    // The folder starts empty and the program runs in it, so any file found there afterwards, such
    // as x.png, means that work began before the arguments were checked.
    void batchUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, inMessage);
        QTemporaryDir dir;
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + arguments, dir.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(inMessage), qPrintable(run.err));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // Failing lines are reported with their line number and the others go on; relative paths
    // count from the current folder.
    void batchWithFailingJobs()
    {
        // Three of the lines must succeed and five must fail, each for a different reason, on
        // three threads.
        QTemporaryDir dir;
        // The output folder is made here, before the run, because the lines write into it by a
        // relative path.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
        const QByteArray batch = "# seals for the branch offices\n"
                                 "-o out/first.png --set 'Edit1=Филиал №1'\n"
                                 "\n"
                                 "   # an indented comment\n"
                                 "-t missing.txt -o out/never1.png\n"
                                 "-o \"out/with space.bmp\" -c '#FF0000'\n"
                                 "--jobs 2 -o out/never2.png\n"
                                 "-o out/never3.png --set 'Edit1=unterminated\n"
                                 "-o out/never4.png --set Bogus=1\n"
                                 "-o out/never5.png --batch other.txt\n"
                                 "-s out/last.txt --set SpinEdit21=7\r\n";
        writeText(dir.filePath(QStringLiteral("jobs.txt")), batch);
        const ProgramRun run =
            runProgram({QStringLiteral("render"), QStringLiteral("--batch"), QStringLiteral("jobs.txt"),
                        QStringLiteral("--jobs"), QStringLiteral("3")},
                       dir.path());
        // One failed line is enough for status 1, even though other seals were written.
        QCOMPARE(run.exitCode, 1);
        QStringList errors = run.err.split(u'\n', Qt::SkipEmptyParts);
        // Qt may print warnings of its own about standard folders, depending on the environment
        // the test runs in. They are dropped so that the count below covers the program's
        // messages.
        errors.removeIf([](const QString &l) { return l.startsWith(QLatin1String("QStandardPaths")); });
        errors.sort();
        QCOMPARE(errors.size(), 5);
        QVERIFY2(errors.at(0).startsWith(QLatin1String("jobs.txt:10: ")) &&
                     errors.at(0).contains(QLatin1String("--batch")),
                 qPrintable(errors.at(0)));
        QVERIFY2(errors.at(1).startsWith(QLatin1String("jobs.txt:5: missing.txt: Cannot open file")),
                 qPrintable(errors.at(1)));
        QVERIFY2(errors.at(2).startsWith(QLatin1String("jobs.txt:7: --jobs")), qPrintable(errors.at(2)));
        QVERIFY2(errors.at(3).startsWith(QLatin1String("jobs.txt:8: ")) &&
                     errors.at(3).contains(QLatin1String("quote")),
                 qPrintable(errors.at(3)));
        QVERIFY2(errors.at(4).startsWith(QLatin1String("jobs.txt:9: ")) &&
                     errors.at(4).contains(QLatin1String("Bogus")),
                 qPrintable(errors.at(4)));
        // The list is compared whole, so it also proves that none of the never files was made.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
                 (QStringList{"first.png", "last.txt", "with space.bmp"}));
        QVERIFY(!run.err.contains(QLatin1String("jobs done"))); // not a terminal

        SealDocument last;
        QVERIFY(last.loadTemplate(dir.filePath(QStringLiteral("out/last.txt"))));
        // This job's line ended in CRLF; a carriage return left on the value would have made "7\r"
        // instead of 7.
        QCOMPARE(last.value(IntField::SpinEdit21), 7);
        // Each job starts from a fresh design: the first job's text is not in the last.
        QCOMPARE(last.text(TextField::Edit1), defaultText(TextField::Edit1));
        // The line's -c is seen in the picture, read under the name with a space, which shows that
        // the double quotes kept the name in one piece.
        QCOMPARE(test::rgbAt(QImage(dir.filePath(QStringLiteral("out/with space.bmp"))), 250, 11),
                 test::kRed);
    }

    // A spreadsheet's rows as seals: either separator, quoted fields holding it and line
    // breaks, a mark or Windows-1251, {column} values, switches and a decimal comma; failing
    // rows named with their column while the others are written.
    void csvTable_data()
    {
        // The columns are the bytes of the table, the exit status, the files left besides the
        // table and the beginnings of the error lines. The files and errors must be listed in
        // sorted order, because csvTable compares them by position.
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("errors");

        // The comma in {city}'s memo and the one in Edit1 are inside quotes, so they do not split
        // the row, and the memo runs over a line break. {city} is replaced by the cell of that
        // name in the same row.
        QTest::newRow("commas, quoted separator and line break, {column}")
            << QByteArray("city,Memo1,Edit1,output,save-template\n"
                          "Казань,\"г. {city},\nул. Баумана\",\"ООО «Ромашка», Казань\",a.png,a.txt\n")
            << 0 << QStringList{"a.png", "a.txt"} << QStringList{};
        // With semicolons between the fields, 41,5 is one cell and its comma can be a decimal one.
        // The second row leaves the diameter and the template's name empty, which is no error: it
        // writes b.png and no template.
        QTest::newRow("semicolons and a mark, a decimal comma, switches")
            << QByteArray("\xEF\xBB\xBF"
                          "Edit1;output;diameter;black;save-template\r\n"
                          "Один;a.pdf;41,5;1;a.txt\r\n"
                          "Два;b.png;;0;\r\n")
            << 0 << QStringList{"a.pdf", "a.txt", "b.png"} << QStringList{};
        // The bytes are not valid UTF-8, as \xE0 cannot follow \xCA there, and there is no mark at
        // the start. The table must still be read without an error.
        QTest::newRow("Windows-1251")
            << QByteArray("Edit1;output;save-template\r\n\xCA\xE0\xE7\xE0\xED\xFC;a.png;a.txt\r\n") << 0
            << QStringList{"a.png", "a.txt"} << QStringList{};
        QTest::newRow("failing rows name their column")
            << QByteArray("Edit1;output;dpi;SpinEdit22;note;Memo1\n"
                          "ok;a.png;;;x;\n"
                          "bad dpi;b.png;many;;x;\n"
                          "bad size;c.png;;big;x;\n"
                          "bad reference;d.png;;;x;{nothing}\n"
                          "note used;e.png;;;x;{note}\n")
            << 1 << QStringList{"a.png", "e.png"}
            << QStringList{
                   "t.csv:3:dpi: ", "t.csv:4:SpinEdit22: ", "t.csv:5:Memo1: no column is named «nothing»"};
        // From here on the table itself is wrong, not one of its rows: the status is 2 and nothing
        // is written, even for rows that would be fine alone.
        QTest::newRow("no output column")
            << QByteArray("Edit1;save-template\nx;a.txt\n") << 2 << QStringList{}
            << QStringList{"t.csv:1: the table has no column \"output\""};
        QTest::newRow("a column nothing takes")
            << QByteArray("Edit1;output;Bogus\nx;a.png;1\n") << 2 << QStringList{}
            << QStringList{"t.csv:1:Bogus: no option or --set name is called so"};
        // The error names the line where the open field began, since the field runs from there to
        // the end of the file.
        QTest::newRow("a quote left open") << QByteArray("Edit1;output\n\"x;a.png\n") << 2 << QStringList{}
                                           << QStringList{"t.csv:2: a quoted field is not closed"};
    }
    // The table is run on two threads, so the order of messages is not fixed and they are sorted
    // before being compared.
    void csvTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, exitCode);
        QFETCH(QStringList, written);
        QFETCH(QStringList, errors);
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("t.csv")), table);
        const ProgramRun run =
            runProgram({QStringLiteral("render"), QStringLiteral("--csv"), QStringLiteral("t.csv"),
                        QStringLiteral("--jobs"), QStringLiteral("2")},
                       dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("QStandardPaths")); });
        lines.sort();
        // Equal counts rule out extra messages and make lines.at(i) valid in the loop below. Just
        // the beginning of each message is compared, so the wording after it is free to change.
        QCOMPARE(lines.size(), errors.size());
        for (qsizetype i = 0; i < errors.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(errors.at(i)), qPrintable(lines.at(i)));
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // The input lies in the same folder as the results and would otherwise be counted among
        // them.
        files.removeAll(QStringLiteral("t.csv"));
        QCOMPARE(files, written);
    }

    // What the rows set reaches the design as typing it would.
    void csvValuesReachTheDesign()
    {
        // The columns ogrn and inn set nothing themselves: Edit2 takes them by {ogrn} and {inn}.
        // The memo's plain line break becomes CRLF and the text gains a closing one, the same form
        // --set gives.
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("t.csv")),
                  "ogrn;inn;Edit2;Memo1;save-template;output;diameter\n"
                  "1161690012340;1655123453;ОГРН {ogrn} * ИНН {inn};\"две\nстроки\";a.txt;a.png;40,5\n");
        const ProgramRun run = runProgram(
            {QStringLiteral("render"), QStringLiteral("--csv"), QStringLiteral("t.csv")}, dir.path());
        QCOMPARE(run.exitCode, 0);
        SealDocument doc;
        QVERIFY(doc.loadTemplate(dir.filePath(QStringLiteral("a.txt"))));
        QCOMPARE(doc.text(TextField::Edit2), QStringLiteral("ОГРН 1161690012340 * ИНН 1655123453"));
        QCOMPARE(doc.text(TextField::Memo1), QStringLiteral("две\r\nстроки\r\n"));
        // The diameter is read from the saved template, so it has to be kept with the design and
        // not just used for drawing a.png.
        QCOMPARE(doc.productionOptions().diameterMm, 40.5);
    }

    // A column may take a readable --set name, in any letter case; a diameter there has its
    // decimal comma too.
    void csvReadableNamesReachTheDesign()
    {
        // Both naming schemes lead to the same fields: ring2.text is read back as Edit2 and
        // Centre1.Size as SpinEdit22. The letter case in the header is mixed, so a case-sensitive
        // lookup would fail here, whereas --set with "edit1" is refused.
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("t.csv")),
                  "ring2.text;Centre1.Size;MIRROR.VERTICAL;save-template;output;DIAMETER\n"
                  "Лютик;30;1;a.txt;a.png;40,5\n");
        const ProgramRun run = runProgram(
            {QStringLiteral("render"), QStringLiteral("--csv"), QStringLiteral("t.csv")}, dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        SealDocument doc;
        QVERIFY(doc.loadTemplate(dir.filePath(QStringLiteral("a.txt"))));
        QCOMPARE(doc.text(TextField::Edit2), QStringLiteral("Лютик"));
        QCOMPARE(doc.intText(IntField::SpinEdit22), QStringLiteral("30"));
        QCOMPARE(doc.productionOptions().diameterMm, 40.5);
    }

    // Names a batch line cannot write under: one with a NUL in it (the system would cut it
    // there) and standard output (the jobs would mix their bytes on it).
    void batchLineRefusesTheName_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("inMessage");
        // QByteArrayLiteral takes the length of the whole literal. A QByteArray made from a plain
        // C string would end at the NUL, and the row would then test a different line.
        QTest::newRow("NUL in the image's name") << QByteArrayLiteral("-o 'a\0b.png'\n") << "NUL";
        // Here the NUL follows a backslash outside quotes, so escaping it must not get it through
        // either.
        QTest::newRow("NUL in the template's name") << QByteArrayLiteral("-s a\\\0b.txt\n") << "NUL";
        QTest::newRow("image to standard output") << QByteArray("-o -\n") << "standard output";
        // The image's name is a good one, but the line is refused as a whole, so a.png must not
        // appear.
        QTest::newRow("template to standard output") << QByteArray("-s - -o a.png\n") << "standard output";
    }
    // The refusal belongs to the line, so the status is 1 and the message begins with the file and
    // line. The folder must hold nothing but jobs.txt: neither a file under the shortened name "a"
    // nor one called "-".
    void batchLineRefusesTheName()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, inMessage);
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("jobs.txt")), line);
        const ProgramRun run = runProgram(
            {QStringLiteral("render"), QStringLiteral("--batch"), QStringLiteral("jobs.txt")}, dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QLatin1String("jobs.txt:1: ")) && run.err.contains(inMessage),
                 qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"jobs.txt"});
    }

    // Jobs on several threads make exactly what one process per seal makes.
    void threadsMakeTheSameSeals()
    {
        QTemporaryDir dir;
        // These texts are read twice, by the batch parser and by a shell, so the quoting must mean
        // the same to both. In 'A\\nB' the single quotes keep the backslash and n together until
        // --set reads them.
        const QStringList designs = {
            QStringLiteral("--set Edit1=Один -c '#1F3A93'"),
            QStringLiteral("-t '%1' --set SpinEdit22=30").arg(templatePath(QStringLiteral("adjusted.txt"))),
            QStringLiteral("--set RingFontName='Liberation Serif' --set Memo1='A\\nB' --mirror -b 5"),
            QStringLiteral("-t '%1' -e '%2'")
                .arg(templatePath(QStringLiteral("velmora_section.txt")),
                     QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp")),
        };
        // Twelve jobs share four designs by i % 4: design 1 goes to batch1, batch5 and batch9.
        // Different designs thus run side by side on the four threads, and each is made three
        // times.
        QByteArray batch;
        for (int i = 0; i < 12; ++i)
            batch += (designs.at(i % designs.size()) + QStringLiteral(" -o batch%1.bmp\n").arg(i)).toUtf8();
        writeText(dir.filePath(QStringLiteral("jobs.txt")), batch);
        const ProgramRun run =
            runProgram({QStringLiteral("render"), QStringLiteral("--batch"), QStringLiteral("jobs.txt"),
                        QStringLiteral("--jobs"), QStringLiteral("4")},
                       dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        for (int d = 0; d < designs.size(); ++d) {
            // The same words, split by a shell this time, in a process of their own.
            QProcess shell;
            // The shell runs in the folder of the batch, so relative names land beside the batch's
            // images, and the offscreen platform lets the program run without a display.
            shell.setWorkingDirectory(dir.path());
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            shell.setProcessEnvironment(env);
            // With sh -c the argument after the command text becomes $0, so the program's path is
            // never parsed as shell text. The design is filled in before the number, so it must
            // hold no place marker of its own, or arg(d) would fill that one.
            shell.start(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"),
                         QStringLiteral("\"$0\" render %1 -o single%2.bmp").arg(designs.at(d)).arg(d),
                         QStringLiteral(VELMORA_BINARY)});
            QVERIFY(shell.waitForFinished(60000));
            QCOMPARE(shell.exitCode(), 0);
            const QByteArray single = readAll(dir.filePath(QStringLiteral("single%1.bmp").arg(d)));
            // Without this, a missing or empty single image could compare equal to an equally
            // empty batch image.
            QVERIFY(!single.isEmpty());
            // The step is the number of designs, so d = 1 visits 1, 5 and 9, the jobs made from
            // this design. The files are compared byte for byte.
            for (int i = d; i < 12; i += int(designs.size()))
                QVERIFY2(readAll(dir.filePath(QStringLiteral("batch%1.bmp").arg(i))) == single,
                         qPrintable(designs.at(d)));
        }
    }

    // "check --batch": each line's seal is made as render --batch makes it and checked; its
    // findings are reported by file and line. The exit status: a line that failed to run (1)
    // beats a seal that fails the check (3), which beats a clean batch (0). Limits given on the
    // command hold for every line, and a line may give its own over them.
    void checkBatch_data()
    {
        // Every row says which lines standard output must contain, not all that it holds, while
        // the lines of standard error are listed in full.
        QTest::addColumn<QByteArray>("batch");
        QTest::addColumn<QStringList>("options"); // on the command, after --batch jobs.txt
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("outLines");  // lines standard output must hold
        QTest::addColumn<QStringList>("errStarts"); // what the lines of standard error start with
        const QByteArray thin = kThinSeal;
        // The pen's 0.17 mm lies under the default warning limit of 0.2 mm, so the thin seal gives
        // this one warning and no error. The rows below move the limit around that value.
        const QString warning = QStringLiteral("jobs.txt:1: warning: круг 1: линия 0,17 мм, меньше 0,2 мм");
        // With the limit at 0.15 mm the 0.17 mm line passes. The second line repeats the command's
        // limit, which changes nothing.
        QTest::newRow("clean") << QByteArray(thin + "\n" + thin + " --limit LineWarningMm=0.15\n")
                               << QStringList{"--limit", "LineWarningMm=0.15"} << 0
                               << QStringList{"2 seal(s) checked, 0 failing; 0 error(s), 0 warning(s)"}
                               << QStringList{};
        QTest::newRow("warnings pass")
            << QByteArray(thin + "\n") << QStringList{} << 0
            << QStringList{warning, "1 seal(s) checked, 0 failing; 0 error(s), 1 warning(s)"}
            << QStringList{};
        // The seal and its warning are those of the row before; --strict alone changes the status
        // from 0 to 3.
        QTest::newRow("strict: warnings fail") << QByteArray(thin + "\n") << QStringList{"--strict"} << 3
                                               << QStringList{warning} << QStringList{};
        QTest::newRow("errors") << QByteArray(thin + "\n\n-o seal.png\n") << QStringList{} << 3
                                << QStringList{"jobs.txt:3: error: круг 2: линия 0,08 мм, меньше 0,1 мм",
                                               "2 seal(s) checked, 1 failing; 17 error(s), 6 warning(s)"}
                                << QStringList{};
        // The line that could not run is not among the seals checked, so the count says 1 although
        // the batch has two lines.
        QTest::newRow("a line that fails to run beats errors")
            << QByteArray("-o seal.png\n-t missing.txt\n") << QStringList{"--jobs", "2"} << 1
            << QStringList{"1 seal(s) checked, 1 failing; 17 error(s), 5 warning(s)"}
            << QStringList{"jobs.txt:2: missing.txt"};
        // The first line is held to 0.3 mm and warns at 0.17; the second keeps the command's 0.15
        // and passes. One warning in total shows that a line's limit does not carry over to the
        // next.
        QTest::newRow("a line's limit over the command's")
            << QByteArray(thin + " --limit LineWarningMm=0.3\n" + thin + "\n")
            << QStringList{"--limit", "LineWarningMm=0.15"} << 0
            << QStringList{"jobs.txt:1: warning: круг 1: линия 0,17 мм, меньше 0,3 мм",
                           "2 seal(s) checked, 0 failing; 0 error(s), 1 warning(s)"}
            << QStringList{};
        // The first line's own set warns at 0.2 mm, while the second falls back to the command's
        // set, which warns at 0.3 mm.
        QTest::newRow("a line's set over the command's")
            << QByteArray(thin + " --limits фотополимер\n" + thin + "\n")
            << QStringList{"--limits", "лазерная резина"} << 0
            << QStringList{"jobs.txt:1: warning: круг 1: линия 0,17 мм, меньше 0,2 мм",
                           "jobs.txt:2: warning: круг 1: линия 0,17 мм, меньше 0,3 мм"}
            << QStringList{};
        // Options that concern the batch as a whole are refused inside a line. Each refusal fails
        // its own line, so the status is 1, not the 2 of a wrong command.
        QTest::newRow("batch options inside a line")
            << QByteArray(thin + " --json\n" + thin + " --csv t.csv\n") << QStringList{} << 1 << QStringList{}
            << QStringList{"jobs.txt:1: --json cannot be given", "jobs.txt:2: --csv cannot be given"};
    }
    // The same steps serve every row: write the batch, run the check with the row's options after
    // the batch's name, then compare the status and both streams.
    void checkBatch()
    {
        QFETCH(QByteArray, batch);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QStringList, outLines);
        QFETCH(QStringList, errStarts);
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("jobs.txt")), batch);
        const ProgramRun run = runProgram(
            QStringList{QStringLiteral("check"), QStringLiteral("--batch"), QStringLiteral("jobs.txt")} +
                options,
            dir.path());
        QCOMPARE(run.exitCode, exitCode);
        // The closing count is the last line, so the loop over the file and line prefixes stops
        // one short of the end. With no output it does not run at all.
        const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : std::as_const(outLines))
            QVERIFY2(out.contains(line), qPrintable(run.out));
        // Every line but the closing count names the file and line of its seal.
        for (qsizetype i = 0; i + 1 < out.size(); ++i)
            QVERIFY2(out[i].startsWith(QLatin1String("jobs.txt:")), qPrintable(out[i]));
        // Standard error is filtered and sorted as in the other batch tests, and the counts are
        // compared before the lines are matched one to one.
        QStringList err = run.err.split(u'\n', Qt::SkipEmptyParts);
        err.removeIf([](const QString &l) { return l.startsWith(QLatin1String("QStandardPaths")); });
        err.sort();
        QCOMPARE(err.size(), errStarts.size());
        for (qsizetype i = 0; i < err.size(); ++i)
            QVERIFY2(err[i].startsWith(errStarts[i]), qPrintable(err[i]));
    }

    // A checked batch writes what its lines ask for, as check does, seal by seal.
    void checkBatchWritesTheLinesFiles()
    {
        // The default seal fails the check, hence status 3, yet its image and template are
        // written. The check reports here and holds nothing back, unlike --check on a render,
        // which the next test covers.
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("jobs.txt")),
                  QByteArray(kThinSeal) + " -o thin.png\n-o default.png -s default.txt\n");
        const ProgramRun run = runProgram(
            {QStringLiteral("check"), QStringLiteral("--batch"), QStringLiteral("jobs.txt")}, dir.path());
        QCOMPARE(run.exitCode, 3);
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(files, (QStringList{"default.png", "default.txt", "jobs.txt", "thin.png"}));
    }

    // --check on a render of many: a seal with errors is not written and its line fails with
    // exit status 3, unless a line failed to run (1); the others are written. A line may ask for
    // the check itself, and --strict holds warnings against a seal too.
    void renderCheck_data()
    {
        // In every row the second argument is the name of the input file, which renderCheck uses
        // to write it, so new rows must keep that order.
        QTest::addColumn<QStringList>("arguments"); // after "render"
        QTest::addColumn<QByteArray>("input");      // jobs.txt or t.csv
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("inError");
        const QByteArray thin = kThinSeal;
        // The thin seal has a warning alone and is written; the default seal has errors and is
        // not.
        QTest::newRow("batch") << QStringList{"--batch", "jobs.txt", "--check"}
                               << QByteArray(thin + " -o thin.png\n-o default.png\n") << 3
                               << QStringList{"thin.png"}
                               << "jobs.txt:2: not written: the check found errors.";
        QTest::newRow("batch, a line failing to run")
            << QStringList{"--batch", "jobs.txt", "--check"}
            << QByteArray("-o default.png\n-t missing.txt -o x.png\n") << 1 << QStringList{}
            << "jobs.txt:1: error: круг 2";
        QTest::newRow("batch, strict")
            << QStringList{"--batch", "jobs.txt", "--check", "--strict"}
            << QByteArray(thin + " -o thin.png\n") << 3 << QStringList{} << "jobs.txt:1: warning: круг 1";
        // The check applies to the line that asks for it, so the first seal is written unchecked
        // and the second is held back.
        QTest::newRow("batch, a line asks for it")
            << QStringList{"--batch", "jobs.txt"}
            << QByteArray(thin + " -o thin.png\n-o default.png --check\n") << 3 << QStringList{"thin.png"}
            << "jobs.txt:2: not written";
        // The default seal has errors under the check, as the rows above show; without --check it
        // is written with status 0.
        QTest::newRow("batch, unchecked")
            << QStringList{"--batch", "jobs.txt"} << QByteArray("-o default.png\n") << 0
            << QStringList{"default.png"} << QString();
        // The first row leaves both limit columns empty and the second fills them, with a decimal
        // comma in the single limit. Both seals have errors, so neither image appears.
        QTest::newRow("csv, a limits column") << QStringList{"--csv", "t.csv", "--check"}
                                              << QByteArray("Edit1;output;limits;limit\n"
                                                            "x;a.png;;\n"
                                                            "y;b.png;лазерная резина;CapErrorMm=0,5\n")
                                              << 3 << QStringList{} << "t.csv:3: error: круг 2";
        // The switches are those of kThinSeal, set by columns, but the pen is 4 instead of 2. That
        // doubles 0.17 mm to about 0.34 mm, over the 0.2 mm at which a warning starts.
        QTest::newRow("csv, a clean seal")
            << QStringList{"--csv", "t.csv", "--check"}
            << QByteArray("output;CheckBox2;CheckBox3;CheckBox4;CheckBox5;CheckBox6;CheckBox7;CheckBox8;"
                          "CheckBox9;CheckBox10;CheckBox15;SpinEdit5\n"
                          "a.png;0;0;0;0;0;0;0;0;0;0;4\n")
            << 0 << QStringList{"a.png"} << QString();
    }
    void renderCheck()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, written);
        QFETCH(QString, inError);
        QTemporaryDir dir;
        // The row's own arguments say whether the input is jobs.txt or t.csv, so the file written
        // here and the one the program opens cannot differ.
        const QString inputName = arguments.at(1);
        writeText(dir.filePath(inputName), input);
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + arguments, dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        files.removeAll(inputName);
        QCOMPARE(files, written);
    }

    // "check --csv": the rows of a spreadsheet checked as render --csv makes them; no output
    // column is needed, and the limits may come from a column.
    void checkCsv()
    {
        // The three rows draw the same circle. The empty limits cell leaves the default of 0.2 mm,
        // the named set raises it to 0.3 mm, and the third row has no number in SpinEdit5 and
        // cannot run, which makes the status 1 while the first two are still reported.
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("t.csv")),
                  "CheckBox2;CheckBox3;CheckBox4;CheckBox5;CheckBox6;CheckBox7;CheckBox8;CheckBox9;"
                  "CheckBox10;CheckBox15;SpinEdit5;limits\n"
                  "0;0;0;0;0;0;0;0;0;0;2;\n"
                  "0;0;0;0;0;0;0;0;0;0;2;лазерная резина\n"
                  "0;0;0;0;0;0;0;0;0;0;big;\n");
        const ProgramRun run = runProgram(
            {QStringLiteral("check"), QStringLiteral("--csv"), QStringLiteral("t.csv")}, dir.path());
        QCOMPARE(run.exitCode, 1);
        const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(out.contains(QStringLiteral("t.csv:2: warning: круг 1: линия 0,17 мм, меньше 0,2 мм")),
                 qPrintable(run.out));
        QVERIFY2(out.contains(QStringLiteral("t.csv:3: warning: круг 1: линия 0,17 мм, меньше 0,3 мм")),
                 qPrintable(run.out));
        QVERIFY2(run.err.startsWith(QLatin1String("t.csv:4:SpinEdit5: ")), qPrintable(run.err));
        // No column asks for an output, so the check must leave nothing behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.csv"});
    }

    // On a terminal a progress line counts the jobs.
    void progressOnATerminal()
    {
        // Two jobs succeed and one fails for want of its template. Failed jobs count as done, so
        // the line must reach 3/3 with one failed.
        QTemporaryDir dir;
        writeText(dir.filePath(QStringLiteral("jobs.txt")), "-o a.bmp\n-o b.bmp\n-t nothing.txt -o c.bmp\n");
        QProcess script;
        script.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        script.setProcessEnvironment(env);
        // script(1) runs the command on a pseudo-terminal, which the program needs to see before
        // it shows progress. -e passes on the command's exit status, checked at the end, -q drops
        // the start and end notes, and the recording goes to /dev/null.
        script.start(QStringLiteral("script"),
                     {QStringLiteral("-qec"),
                      QStringLiteral("'%1' render --batch jobs.txt --jobs 1").arg(VELMORA_BINARY),
                      QStringLiteral("/dev/null")});
        // A system without this tool cannot run the test, so it is skipped there, not failed.
        if (!script.waitForStarted())
            QSKIP("no script(1) to give the program a terminal");
        QVERIFY(script.waitForFinished(60000));
        // On the pseudo-terminal both output streams of the program arrive together, so the
        // progress line and the error message are looked for in the same text.
        const QString shown = QString::fromLocal8Bit(script.readAllStandardOutput());
        QVERIFY2(shown.contains(QLatin1String("3/3 jobs done, 1 failed")), qPrintable(shown));
        QVERIFY2(shown.contains(QLatin1String("jobs.txt:3: nothing.txt")), qPrintable(shown));
        QCOMPARE(script.exitCode(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// makes for it has to be included here, after the class.
VELMORA_TEST_MAIN(TestBatch)
#include "test_batch.moc"
