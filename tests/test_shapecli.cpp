// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the oval seal and the rectangular stamp, run as the built program: output
// at the designs' own size, ready-made stamps, --set names and their refusals, the options the
// round seal alone takes, the check, a spreadsheet of both shapes and the design file's round
// trip.

#include "document/shapedocument.h"
#include "model/stamppresets.h"
#include "testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using velmora::test::ProgramRun;
using velmora::test::runProgram;
using namespace velmora;

using DesignChange = std::function<void(ShapeDesign &)>;
// The test tables hold these functions as values of a column, which goes through Qt's metatype
// system. The macro specialises a template of Qt's, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(DesignChange)

namespace {

// The scene's size is a whole number of its units, so a page may be a little larger than the
// design's ink.
constexpr double kSizeToleranceMm = 0.1;

// The page of a PDF in millimetres, as poppler reads it.
QSizeF pdfPageMm(const QString &path)
{
    // Each failure returns a default QSizeF, whose sides are -1, so a comparison with a real size
    // fails. That also covers a machine without pdfinfo, and the wait of 30 seconds keeps a stuck
    // process from hanging the test.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000))
        return {};
    const QString info = QString::fromLocal8Bit(pdfinfo.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!m.hasMatch())
        return {};
    // A point is 1/72 inch and an inch is 25.4 mm, so a page 143.43 points wide is about 50.6 mm.
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * (25.4 / 72.0);
}

ShapeDesign designOfFile(const QString &path)
{
    // The variant needs some value before the reader fills it, and a stamp serves. When reading
    // fails, the warning in the log explains why the comparison that follows does not match.
    ShapeDesign design = StampDesign{};
    if (Status s = readDesignFile(path, &design); !s)
        qWarning("%s", qPrintable(s.message()));
    return design;
}

ShapeDesign defaultOf(ShapeKind kind)
{
    // Taken from a new document, so the expected designs follow the program's defaults and a
    // changed default needs no edit here.
    return ShapeDocument(kind).design();
}

StampDesign &stamp(ShapeDesign &d)
{
    // std::get throws if the variant holds the other shape, so a change meant for a stamp cannot
    // quietly pass on an oval. The reference lets the caller write into the design itself.
    return std::get<StampDesign>(d);
}
OvalDesign &oval(ShapeDesign &d)
{
    return std::get<OvalDesign>(d);
}

} // namespace

// The tests start the program as a separate process and judge it by its exit code, its two output
// streams and the files it leaves in a temporary directory. Expected designs and sizes are worked
// out in this process through ShapeDocument and the presets. The exit codes told apart are 0 for
// success, 1 for a design file that cannot be read and 2 for a usage error.
class TestShapeCli : public QObject
{
    Q_OBJECT

private slots:
    // The PDF page is the design's size with its outer line's ink; a raster at --dpi has as many
    // pixels; without --dpi a raster is the view image.
    void ownSize_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSizeF>("sizeMm"); // of a PDF page, or of a raster at `dpi`
        QTest::addColumn<int>("dpi");       // 0: the view image, at a unit a pixel
        // The oval's outer line is 0.6 mm wide, the stamp's frame 0.5 mm.
        QTest::newRow("oval PDF") << QStringList{"--shape", "oval"} << "o.pdf" << QSizeF(50.6, 35.6) << 0;
        // Half of the outer line lies outside the set size on each side, so 60 mm becomes 60 + 0.3
        // + 0.3 = 60.6 and 40 mm becomes 40.6.
        QTest::newRow("oval PDF of a set size")
            << QStringList{"--shape", "oval", "--set", "oval.width=60.0", "--set", "oval.height=40"}
            << "o.pdf" << QSizeF(60.6, 40.6) << 0;
        QTest::newRow("stamp PDF") << QStringList{"--shape", "stamp"} << "s.pdf" << QSizeF(58.5, 22.5) << 0;
        // With no frame there is no ink beyond the stamp's edge, so the page is the bare 58 by 22
        // mm and not 58.5 by 22.5.
        QTest::newRow("stamp PDF without a frame")
            << QStringList{"--shape", "stamp", "--set", "stamp.frame=none"} << "s.pdf" << QSizeF(58.0, 22.0)
            << 0;
        // At 600 dpi a width of 50.6 mm is 50.6 / 25.4 * 600, about 1195 pixels.
        QTest::newRow("oval PNG at 600 dpi")
            << QStringList{"--shape", "oval", "--dpi", "600"} << "o.png" << QSizeF(50.6, 35.6) << 600;
        QTest::newRow("stamp 1-bit negative PNG at 300 dpi")
            << QStringList{"--shape", "stamp", "--black", "--negative", "--bilevel", "--dpi", "300"}
            << "s.png" << QSizeF(58.5, 22.5) << 300;
        // The empty size is never read: at dpi 0 the image is compared with the document's view
        // image instead.
        QTest::newRow("oval view image") << QStringList{"--shape", "oval"} << "o.png" << QSizeF() << 0;
        QTest::newRow("stamp view image") << QStringList{"--shape", "stamp"} << "s.png" << QSizeF() << 0;
    }
    void ownSize()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QSizeF, sizeMm);
        QFETCH(int, dpi);
        QTemporaryDir dir;
        const QString out = dir.filePath(file);
        const ProgramRun run = runProgram(QStringList{"render"} + arguments + QStringList{"-o", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Even a notice on standard error fails the test, so these designs must be drawn without
        // any remark.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        if (file.endsWith(QLatin1String(".pdf"))) {
            const QSizeF page = pdfPageMm(out);
            QVERIFY2(qAbs(page.width() - sizeMm.width()) < kSizeToleranceMm &&
                         qAbs(page.height() - sizeMm.height()) < kSizeToleranceMm,
                     qPrintable(QStringLiteral("%1 x %2 mm").arg(page.width()).arg(page.height())));
            return;
        }
        const QImage image(out);
        QVERIFY(!image.isNull());
        if (dpi == 0) {
            // The shape is taken from the second argument, so each row above has to begin with
            // --shape and its value.
            const ShapeDocument doc(arguments.at(1) == u"oval" ? ShapeKind::Oval : ShapeKind::Stamp);
            QCOMPARE(image.size(), doc.viewImage().size());
            return;
        }
        const QSizeF pixels = sizeMm / 25.4 * dpi;
        // The tolerance in pixels, plus one pixel for rounding to a whole number: at 600 dpi 0.1
        // mm is about 2.4 pixels, so the slack is about 3.4.
        const double slack = kSizeToleranceMm / 25.4 * dpi + 1;
        QVERIFY2(qAbs(image.width() - pixels.width()) <= slack &&
                     qAbs(image.height() - pixels.height()) <= slack,
                 qPrintable(QStringLiteral("%1 x %2 px").arg(image.width()).arg(image.height())));
    }

    // Each ready-made stamp: written at its own size, and passing the check.
    void presets_data()
    {
        QTest::addColumn<QString>("name");
        // One row for each preset the program lists, so a new preset is tested without an edit
        // here.
        for (const StampPreset &p : stampPresets())
            QTest::newRow(p.name) << QString::fromLatin1(p.name);
    }
    void presets()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("p.pdf"));
        const QString saved = dir.filePath(QStringLiteral("p.velmora"));
        // One run writes the PDF and the design file and does the check as well. The name is given
        // in capitals here and as listed in the second run below, so both spellings have to be
        // accepted.
        const ProgramRun run =
            runProgram({"render", "--preset", name.toUpper(), "-o", out, "-s", saved, "--check"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        ShapeDocument doc(ShapeKind::Stamp);
        // The lookup's result is used without a null test because the name comes from the preset
        // list itself.
        doc.setDesign(stampPresetDesign(stampPresetNamed(name)->id), {});
        QVERIFY(designOfFile(saved) == doc.design());
        // The page is held against the document's own sizeMm(), not a size worked out by hand, and
        // the bound is 0.01 mm, ten times closer than kSizeToleranceMm.
        const QSizeF page = pdfPageMm(out);
        QVERIFY2(qAbs(page.width() - doc.sizeMm().width()) < 0.01 &&
                     qAbs(page.height() - doc.sizeMm().height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(page.width()).arg(page.height())));
        const ProgramRun check = runProgram({"check", "--preset", name});
        QCOMPARE(check.exitCode, 0);
        // The summary is read as well as the exit code, so a preset that gives only a warning
        // fails too.
        QVERIFY(check.out.contains(QLatin1String("0 error(s), 0 warning(s)")));
    }

    // Each kind of value reaches the design the -s file holds; a stamp's row or cell past its
    // last adds the ones before it.
    void setNames_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each function makes, on the design itself, the change that the arguments ask of the
        // program. The two results must then be equal.
        QTest::addColumn<DesignChange>("change"); // of the shape's default design
        // One name is in capitals because letter case does not matter in these names either.
        QTest::newRow("oval sizes and an oval's switch and pen")
            << QStringList{"--shape", "oval",
                           "--set",   "oval.width=60.5",
                           "--set",   "OVAL.HEIGHT=40",
                           "--set",   "oval.oval3.shown=on",
                           "--set",   "oval.oval2.pen=0.25"}
            << DesignChange([](ShapeDesign &d) {
                   oval(d).widthMm = 60.5;
                   oval(d).heightMm = 40;
                   // Names count from 1 and arrays from 0, so oval.oval3 is ovals[2] and
                   // oval.oval2 is ovals[1].
                   oval(d).ovals[2].shown = true;
                   oval(d).ovals[1].penMm = 0.25;
               });
        // The text holds a space and Cyrillic letters, so it also shows that a value reaches the
        // program whole as one argument.
        QTest::newRow("oval ring text, weight, angles; a negative offset")
            << QStringList{"--shape", "oval",
                           "--set",   "oval.ring2.text=ИНН 7701234567",
                           "--set",   "oval.ring1.weight=700",
                           "--set",   "oval.ring1.start=-20.5",
                           "--set",   "oval.ring1.end=200",
                           "--set",   "oval.line2.offset=-3.5",
                           "--set",   "oval.colour=#102030"}
            << DesignChange([](ShapeDesign &d) {
                   oval(d).rings[1].text = QStringLiteral("ИНН 7701234567");
                   oval(d).rings[0].weight = 700;
                   oval(d).rings[0].startDegrees = -20.5;
                   oval(d).rings[0].endDegrees = 200;
                   oval(d).centreLines[1].offsetMm = -3.5;
                   // The stored number has red in its lowest byte, the reverse of the written
                   // order: in #102030 red is 10, green 20 and blue 30, which gives 0x302010.
                   oval(d).color = 0x302010;
               });
        QTest::newRow("a ring's spacing turns its spreading off")
            << QStringList{"--shape", "oval", "--set", "oval.ring1.spacing=0.5"}
            << DesignChange([](ShapeDesign &d) {
                   // One name changes two fields. Without the second line the expected design
                   // would still have spreading on and would not match.
                   oval(d).rings[0].spacingMm = 0.5;
                   oval(d).rings[0].spread = false;
               });
        // The rule's switch is given as 1, where the oval's switch above was given as on: both
        // words turn a switch on.
        QTest::newRow("stamp frame, margin and a row's align, rule and spacing")
            << QStringList{"--shape", "stamp",
                           "--set",   "stamp.frame=double",
                           "--set",   "stamp.frame.gap=0.8",
                           "--set",   "stamp.margin=1.5",
                           "--set",   "stamp.row1.align=justified",
                           "--set",   "stamp.row1.rule=1",
                           "--set",   "stamp.row1.spacing=0.2"}
            << DesignChange([](ShapeDesign &d) {
                   stamp(d).frame.kind = StampFrameKind::Double;
                   stamp(d).frame.gapMm = 0.8;
                   stamp(d).marginMm = 1.5;
                   stamp(d).rows[0].align = StampAlign::Justified;
                   stamp(d).rows[0].ruleBelow = true;
                   stamp(d).rows[0].letterSpacingMm = 0.2;
               });
        QTest::newRow("a row past the last adds empty rows")
            << QStringList{"--shape", "stamp",
                           "--set",   "stamp.row5.text=Дата ______",
                           "--set",   "stamp.row5.height=3.0"}
            << DesignChange([](ShapeDesign &d) {
                   // The filler rows differ from a default StampRow only in having no text.
                   // resize() uses the filler for new rows alone, so the rows the design already
                   // has stay as they are.
                   StampRow added;
                   added.text.clear();
                   stamp(d).rows.resize(5, added);
                   // Both arguments name row 5. The first one makes the row, and the second finds
                   // it there and sets its height without adding more.
                   stamp(d).rows[4].text = QStringLiteral("Дата ______");
                   stamp(d).rows[4].capHeightMm = 3.0;
               });
        QTest::newRow("a cell past the last adds cells")
            << QStringList{"--shape", "stamp",
                           "--set",   "stamp.row1.cell2.text=№",
                           "--set",   "stamp.row1.cell2.width=10.5",
                           "--set",   "stamp.row1.cell2.align=right"}
            << DesignChange([](ShapeDesign &d) {
                   // Naming cell 2 makes the row's list of cells reach that far. The cell then
                   // gets its text, its width in millimetres and its alignment from three separate
                   // arguments.
                   stamp(d).rows[0].cells.resize(2);
                   stamp(d).rows[0].cells[1] = {QStringLiteral("№"), 10.5, StampAlign::Right};
               });
        // The colour is set twice, and the one given with -c lasts: #A0B0C0 is stored as 0xC0B0A0.
        QTest::newRow("over a preset, with the colour option after the names")
            << QStringList{"--preset", "paid", "--set", "stamp.colour=#102030", "-c", "#A0B0C0"}
            << DesignChange([](ShapeDesign &d) {
                   // Replaces the whole default design, since the names are applied on top of the
                   // preset.
                   d = stampPresetDesign(StampPresetId::Paid);
                   stamp(d).color = 0xC0B0A0;
               });
    }
    void setNames()
    {
        QFETCH(QStringList, arguments);
        QFETCH(DesignChange, change);
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("d.velmora"));
        // Only -s is given, so the run succeeds without writing a picture.
        const ProgramRun run = runProgram(QStringList{"render"} + arguments + QStringList{"-s", saved});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // contains() looks for a list element that is exactly "oval", so a name such as
        // oval.width=60.5 does not count. The preset's row has no such element and starts from the
        // stamp.
        ShapeDesign expected =
            defaultOf(arguments.contains(QLatin1String("oval")) ? ShapeKind::Oval : ShapeKind::Stamp);
        change(expected);
        // The whole design is compared, so a name that also changed something it should leave
        // alone fails here.
        QVERIFY(designOfFile(saved) == expected);
    }

    // What these shapes do not take is a usage error that says what is wrong, and writes nothing.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A fragment that standard error must contain, not the full message. It is usually the
        // option, name or value at fault, or a word from the list of what is accepted.
        QTest::addColumn<QString>("message");
        // The shape can come from --shape, from a preset or from a design file, and these three
        // rows show that --diameter is refused in each case.
        QTest::newRow("--diameter of an oval")
            << QStringList{"--shape", "oval", "--diameter", "40"} << "--diameter";
        QTest::newRow("--diameter of a preset")
            << QStringList{"--preset", "copy", "--diameter", "40"} << "--diameter";
        QTest::newRow("--diameter of a design file")
            << QStringList{"-t", QStringLiteral(VELMORA_TEST_DATA "/designs/default-oval.velmora"),
                           "--diameter", "40"}
            << "--diameter";
        QTest::newRow("round seal's option")
            << QStringList{"--shape", "oval", "--along-circle"} << "--along-circle";
        QTest::newRow("mirror of a stamp") << QStringList{"--shape", "stamp", "--mirror"} << "--mirror";
        // The option is typed in its short form, while the message gives the long one.
        QTest::newRow("emblem of a stamp")
            << QStringList{"--shape", "stamp", "-e", QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp")}
            << "--emblem";
        QTest::newRow("round seal's --set name")
            << QStringList{"--shape", "stamp", "--set", "ring1.text=x"} << "ring1.text";
        // No shape is given, so the name is refused with a pointer to the option that would make
        // it valid.
        QTest::newRow("an oval's name without --shape")
            << QStringList{"--set", "oval.width=40"} << "--shape oval";
        QTest::newRow("an oval's name on a stamp")
            << QStringList{"--shape", "stamp", "--set", "oval.width=40"} << "oval.width";
        // The list gives patterns, with N and M in place of the numbers, because rows and cells
        // have no fixed count.
        QTest::newRow("unknown name lists the shape's names")
            << QStringList{"--shape", "stamp", "--set", "stamp.rows1.text=x"} << "rowN.cellM.align";
        // On the command line a decimal comma is an error, while the spreadsheet in csvBatch() has
        // 70,5 in a cell and is accepted.
        QTest::newRow("decimal comma")
            << QStringList{"--shape", "oval", "--set", "oval.width=40,5"} << "40,5";
        QTest::newRow("size of 0") << QStringList{"--shape", "stamp", "--set", "stamp.width=0"}
                                   << "stamp.width";
        // A minus sign is not refused everywhere: setNames() sets a line's offset to -3.5. A pen's
        // width has to reject it.
        QTest::newRow("negative pen")
            << QStringList{"--shape", "stamp", "--set", "stamp.frame.pen=-1"} << "-1";
        QTest::newRow("bad alignment")
            << QStringList{"--shape", "stamp", "--set", "stamp.row1.align=middle"} << "justified";
        QTest::newRow("bad frame") << QStringList{"--shape", "stamp", "--set", "stamp.frame=triple"}
                                   << "double";
        QTest::newRow("bad weight") << QStringList{"--shape", "oval", "--set", "oval.ring1.weight=950"}
                                    << "950";
        // Rows count from 1, so row 0 would mean index -1.
        QTest::newRow("row 0") << QStringList{"--shape", "stamp", "--set", "stamp.row0.text=x"} << "from 1";
        // An oval's rings are fixed at two. A number past the last is refused here, where a stamp
        // would gain a row.
        QTest::newRow("a third ring")
            << QStringList{"--shape", "oval", "--set", "oval.ring3.text=x"} << "1 to 2";
        QTest::newRow("unknown preset lists the known")
            << QStringList{"--preset", "stamp"} << "corner, incoming, copy, paid";
        // Ready-made designs exist for stamps, so the message names the shape that goes with
        // --preset.
        QTest::newRow("preset of an oval")
            << QStringList{"--shape", "oval", "--preset", "paid"} << "--shape stamp";
        QTest::newRow("unknown shape") << QStringList{"--shape", "square"} << "square";
        // The design file already settles the shape, and a --shape that contradicts it is refused
        // instead of converting the design.
        QTest::newRow("design file of another shape")
            << QStringList{"-t", QStringLiteral(VELMORA_TEST_DATA "/designs/default-oval.velmora"), "--shape",
                           "stamp"}
            << "--shape";
    }
    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("x.pdf"));
        const ProgramRun run = runProgram(QStringList{"render"} + arguments + QStringList{"-o", out});
        // 2 stands for a usage error. A design file that is damaged gives 1, as
        // designFileRoundTrip() checks.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The refusal has to come before the output file is created, so not even an empty one may
        // be left.
        QVERIFY(!QFile::exists(out));
    }

    // The default designs pass the check; --json says the shape and its size.
    void checkDefaults_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QSizeF>("sizeMm");
        QTest::newRow("oval") << "oval" << QSizeF(50.6, 35.6);
        QTest::newRow("stamp") << "stamp" << QSizeF(58.5, 22.5);
    }
    void checkDefaults()
    {
        QFETCH(QString, shape);
        QFETCH(QSizeF, sizeMm);
        const ProgramRun run = runProgram({"check", "--shape", shape});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QLatin1String("0 error(s), 0 warning(s)")), qPrintable(run.out));
        const ProgramRun json = runProgram({"check", "--shape", shape, "--json"});
        QCOMPARE(json.exitCode, 0);
        // Output that is not JSON gives an empty object here. Its shape reads as an empty string,
        // so the next comparison fails before the error count, which would read as 0, is looked
        // at.
        const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(o[QStringLiteral("shape")].toString(), shape);
        QVERIFY(qAbs(o[QStringLiteral("width")].toDouble() - sizeMm.width()) < 0.1);
        QVERIFY(qAbs(o[QStringLiteral("height")].toDouble() - sizeMm.height()) < 0.1);
        QCOMPARE(o[QStringLiteral("errors")].toInt(), 0);
    }

    // A row too wide for the stamp shrinks and says so on standard error, not as a failure.
    void shrunkRowIsANotice()
    {
        QTemporaryDir dir;
        // The row's text is far longer than the stamp's default width can hold at its set height,
        // which is what brings up the notice.
        const ProgramRun run =
            runProgram({"check", "--shape", "stamp", "--set",
                        "stamp.row1.text=ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА»"});
        QVERIFY2(run.err.contains(QLatin1String("Note:")), qPrintable(run.err));
        // The summary on standard output shows that the check still gave its result.
        QVERIFY(run.out.contains(QLatin1String("error(s)")));
    }

    // A spreadsheet of three stamps and two ovals: each written at its size, each checked.
    void csvBatch()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("t.csv"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Columns are separated by semicolons, and their headings mix options with --set names. An
        // empty cell leaves its setting alone: the first and third rows give only a preset and
        // still come out as stamps. %DIR% stands for the temporary directory until it is replaced
        // below.
        file.write("shape;preset;output;stamp.width;stamp.row1.text;oval.ring1.text;oval.width\n"
                   ";corner;%DIR%/1.pdf;;;;\n"
                   "stamp;;%DIR%/2.pdf;70,5;ВХОДЯЩИЙ;;\n"
                   ";paid;%DIR%/3.pdf;;;;\n"
                   "oval;;%DIR%/4.pdf;;;ООО «РОМАШКА»;\n"
                   "oval;;%DIR%/5.pdf;;;ИП ПЕТРОВ;60\n");
        // Closing writes out what is still buffered, and the file is read back through another
        // handle on the next line.
        file.close();
        QByteArray bytes = test::readAll(table);
        bytes.replace("%DIR%", dir.path().toUtf8());
        QFile rewrite(table);
        // WriteOnly empties the file first, so the table with real paths replaces the one with
        // placeholders.
        QVERIFY(rewrite.open(QIODevice::WriteOnly));
        rewrite.write(bytes);
        // The program reads the table from another process, so the bytes must be on disk before it
        // starts.
        rewrite.close();
        const ProgramRun run = runProgram({"render", "--csv", table, "--check"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        ShapeDocument corner(ShapeKind::Stamp), paid(ShapeKind::Stamp);
        corner.setDesign(stampPresetDesign(StampPresetId::Corner), {});
        paid.setDesign(stampPresetDesign(StampPresetId::Paid), {});
        // In the order of the table's rows. The second is 70.5 + 0.5 for the frame = 71.0, the
        // fourth is the default oval's 50.6, and the fifth is 60 + 0.6 for the outer line = 60.6.
        const QList<std::pair<QString, double>> widths = {{"1.pdf", corner.sizeMm().width()},
                                                          {"2.pdf", 71.0},
                                                          {"3.pdf", paid.sizeMm().width()},
                                                          {"4.pdf", 50.6},
                                                          {"5.pdf", 60.6}};
        for (const auto &w : widths) {
            const QSizeF page = pdfPageMm(dir.filePath(w.first));
            QVERIFY2(qAbs(page.width() - w.second) < kSizeToleranceMm, qPrintable(w.first));
        }
        const ProgramRun check = runProgram({"check", "--csv", table});
        QCOMPARE(check.exitCode, 0);
        // The heading line is not counted, so five rows give five seals.
        QVERIFY2(check.out.contains(QLatin1String("5 seal(s) checked, 0 failing")), qPrintable(check.out));
    }

    // -s writes the design file, -t reads it back to the same design and the same bytes; a
    // damaged one is refused whole and nothing is written.
    void designFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.velmora"));
        const QString second = dir.filePath(QStringLiteral("b.velmora"));
        // The design gets an emblem and a text with quotation marks, so the round trip covers
        // image data and non-ASCII letters as well as numbers.
        QCOMPARE(runProgram({"render", "--shape", "oval", "--set", "oval.ring1.text=ООО «ЛУЧ»", "-e",
                             QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp"), "-s", first})
                     .exitCode,
                 0);
        const ShapeDesign saved = designOfFile(first);
        // Without this, a design saved with its emblem lost would still go round unchanged and
        // pass.
        QVERIFY(!std::get<OvalDesign>(saved).emblem.isEmpty());
        QCOMPARE(runProgram({"render", "-t", first, "-s", second}).exitCode, 0);
        QVERIFY(designOfFile(second) == saved);
        // Equal designs show that the values survive. Equal bytes show in addition that saving an
        // unchanged design again leaves the file as it was.
        QCOMPARE(test::readAll(second), test::readAll(first));

        QByteArray damaged = test::readAll(first);
        // Cuts off the second half: of 1001 bytes, 500 go and 501 stay. The start of the file is
        // intact, so the loss has to be noticed further on.
        damaged.chop(damaged.size() / 2);
        const QString broken = dir.filePath(QStringLiteral("broken.velmora"));
        QFile out(broken);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(damaged);
        out.close();
        const QString image = dir.filePath(QStringLiteral("x.pdf"));
        const ProgramRun run = runProgram({"render", "-t", broken, "-o", image});
        // The command itself is well formed, so this is 1 for a failed read and not the 2 of a
        // usage error.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("broken.velmora")), qPrintable(run.err));
        QVERIFY(!QFile::exists(image));
    }
};

VELMORA_TEST_MAIN(TestShapeCli)
#include "test_shapecli.moc"
