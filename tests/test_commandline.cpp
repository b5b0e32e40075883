// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "model/buildinfo.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using velmora::test::ProgramRun;
using velmora::test::readAll;
using velmora::test::runProgram;

namespace {
// What --version prints.
const QString kVersionLine = QStringLiteral("Velmora ") + QLatin1String(velmora::kProgramVersion);

// Everything that comes out of a descriptor until its writers are gone.
QByteArray drain(int fd)
{
    // Collects what the child writes into a pipe or a terminal while runProgram waits for that
    // child on the main thread. The loop blocks in read, so it ends only when the last writer has
    // closed its end; the caller must close its own writing descriptor, or this would wait for
    // ever.
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts read is no end of data: errno is EINTR and nothing was lost, so
        // the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of a pipe. A negative result ends the loop too: on Linux the master side
        // of a terminal reports EIO, not zero, once its last slave descriptor is closed, and the
        // bytes gathered so far are then the complete answer.
        if (n <= 0)
            return bytes;
        bytes.append(buffer, n);
    }
}

// The kind of node at a path: S_IFIFO, S_IFCHR, S_IFREG and so on, with the permission bits masked
// off, or 0 when nothing can be examined there. lstat does not follow a symbolic link, so a link
// put in place of the node shows up as a change as well.
mode_t fileType(const QString &path)
{
    // The word struct is needed, because stat is also the name of a function; the empty braces
    // zero the structure.
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// The program on the offscreen platform, its standard output kept as bytes.
struct ByteRun {
    // Stays -1 when the program could not start, did not finish in time or was ended by a signal,
    // so a test that expects an exit status of 0 or more fails instead of taking an incomplete run
    // for a good one.
    int exitCode = -1;
    // Image data holds zero bytes and values that are no text in any encoding; decoding it to a
    // QString would change it, and the comparison byte by byte in standardOutput() would mean
    // nothing.
    QByteArray out;
    QString err;
};
// The counterpart of runProgram for output that is not text. An empty working directory leaves the
// child in the directory of the test itself; standardOutput() passes a temporary one, so that a
// stray file would land where the test looks.
ByteRun runForBytes(const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Put over the inherited environment, so the run needs no display and does not depend on the
    // platform the developer's session selects.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(VELMORA_BINARY), arguments);
    ByteRun run;
    // waitForFinished also moves the child's output into QProcess's buffers while it waits, so an
    // image larger than a pipe holds cannot stall the program. After a minute, or after an end by
    // a signal, the untouched ByteRun is returned with its -1 and no output; the destructor of
    // QProcess kills a child that is still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

// Drives the built program as a user would: a test starts it as a child process and judges its
// exit status, its two output streams and the files it leaves in a temporary folder. Qt Test calls
// a slot once for every row that the slot of the same name with _data added, and QFETCH reads a
// column by its name, so the names and types in the two must agree. Where pixels matter, the
// reference comes from a SealDocument composed in this process, not from stored images.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Rows for the handling of arguments: a request for information ends with 0, a usage mistake
    // with 2. inOutput is the part of the message that has to name the option or the expected
    // form, so the wording around it may change.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOutput");
        QTest::newRow("help") << QStringList{"render", "--help"} << 0 << "--output";
        QTest::newRow("version") << QStringList{"render", "--version"} << 0 << kVersionLine;
        QTest::newRow("unknown option") << QStringList{"render", "--bogus"} << 2 << "bogus";
        QTest::newRow("option without value") << QStringList{"render", "-o"} << 2 << "-o";
        // A colour has to have all six digits: neither a name nor the three-digit short form of
        // the next row is taken, and the message shows the form wanted.
        QTest::newRow("bad colour") << QStringList{"render", "-c", "red"} << 2 << "#RRGGBB";
        QTest::newRow("short colour") << QStringList{"render", "-c", "#FFF"} << 2 << "#RRGGBB";
        QTest::newRow("bad blur") << QStringList{"render", "-b", "strong"} << 2 << "whole number";
        // 9999999999 is above 2147483647, the largest signed 32-bit number. It has to be refused
        // as text is, not wrapped round to some other blur.
        QTest::newRow("blur beyond 32 bits")
            << QStringList{"render", "-b", "9999999999"} << 2 << "whole number";
        QTest::newRow("stray argument") << QStringList{"render", "extra"} << 2 << "extra";
        // Such a run would write nothing.
        QTest::newRow("nothing to save") << QStringList{"render"} << 2 << "Nothing to write";
        QTest::newRow("help names the production options")
            << QStringList{"render", "--help"} << 0 << "--bilevel";
        // Two outputs on one stream would run into each other and neither could be read back, so
        // the pair is refused as a usage mistake.
        QTest::newRow("image and template both to standard output")
            << QStringList{"render", "-o", "-", "-s", "-"} << 2 << "standard output";
        QTest::newRow("check's standard output holds its findings")
            << QStringList{"check", "-o", "-"} << 2 << "standard output";
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, inOutput);
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Help and version text go to one stream and complaints to the other, so the two are
        // joined before the search; which stream carries what is pinned down by withoutDisplay()
        // and renderCheck().
        QVERIFY2((run.out + run.err).contains(inOutput), qPrintable(run.out + run.err));
    }

    // Without a display: --help and --version answer; the window says in one line that it
    // cannot open and that render can work, and leaves with 1 instead of aborting; a good
    // render prints nothing on standard error.
    void withoutDisplay_data()
    {
        // inOutput is looked for in standard output. An empty string is contained in any text, so
        // the rows with "" ask nothing there; for the window rows the noDisplayLine branch demands
        // that standard output be empty.
        QTest::addColumn<QStringList>("arguments"); // "%OUT%" stands for a file in a fresh folder
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOutput");
        QTest::addColumn<bool>("noDisplayLine"); // else standard error stays empty
        QTest::newRow("--help") << QStringList{"--help"} << QStringList() << 0 << "--site-url" << false;
        QTest::newRow("-h") << QStringList{"-h"} << QStringList() << 0 << "[TEMPLATE]" << false;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << QStringList() << 0 << "-platform"
                                    << false;
        QTest::newRow("--version") << QStringList{"--version"} << QStringList() << 0 << kVersionLine << false;
        QTest::newRow("-v") << QStringList{"-v"} << QStringList() << 0 << kVersionLine << false;
        QTest::newRow("window") << QStringList() << QStringList() << 1 << "" << true;
        QTest::newRow("window with a template") << QStringList{"t.txt"} << QStringList() << 1 << "" << true;
        // These two rows put a setting back into the environment stripped of its display: an
        // address where no server answers, then a platform asked for by name. Both must end in the
        // same single line and status 1 as having no display at all.
        QTest::newRow("window, X11 address that answers nobody")
            << QStringList() << QStringList{"DISPLAY=:4711"} << 1 << "" << true;
        QTest::newRow("window, X11 asked for by name")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << "" << true;
        QTest::newRow("render") << QStringList{"render", "-o", "%OUT%"} << QStringList() << 0 << "" << false;
        // A check that finds errors has done its work, so it ends with 3, its report is on
        // standard output and standard error stays empty.
        QTest::newRow("check") << QStringList{"check"} << QStringList() << 3 << "error(s)" << false;
        QTest::newRow("render help") << QStringList{"render", "--help"} << QStringList() << 0 << "--output"
                                     << false;
    }
    void withoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, inOutput);
        QFETCH(bool, noDisplayLine);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("seal.png"));
        // The path is known only now, since the folder is made afresh for every row. Rows without
        // the placeholder are left as they are, which the test for the image further down relies
        // on.
        arguments.replaceInStrings(QStringLiteral("%OUT%"), out);
        QProcessEnvironment env = velmora::test::environmentWithoutDisplay();
        QTemporaryDir temp; // the private runtime folder of a render goes here and must not stay
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        // Splits at the first equals sign only: "QT_QPA_PLATFORM=xcb" gives the name
        // QT_QPA_PLATFORM and the value xcb, and a value with further equals signs would stay
        // whole. The row's settings are inserted last and so win over those of the prepared
        // environment.
        for (const QString &setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        const ProgramRun run = runProgram(QStringLiteral(VELMORA_BINARY), arguments, env);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.contains(inOutput), qPrintable(run.out));
        if (noDisplayLine) {
            // One newline in all, and that one at the end, means exactly one line: warnings from
            // Qt's platform loading before or after the message would break it.
            QVERIFY2(run.err.endsWith(u'\n') && run.err.count(u'\n') == 1, qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("no display")), qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("velmora render")), qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        } else {
            QCOMPARE(run.err, QString());
        }
        // Only the render row had the placeholder replaced by this path, so only there is an image
        // expected; QImage gives an empty size for a file that is missing or cannot be read, and
        // the comparison fails then.
        if (arguments.contains(out))
            QCOMPARE(QImage(out).size(), QSize(500, 500));
        // TMPDIR pointed here, so whatever the run put among the temporary files and did not
        // remove would be listed. This holds for runs that failed to open a window as well as for
        // good ones.
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The window lives in a module the program loads: a copy of the program with no module, a
    // file that is no library, or a module of another version says so in one line and leaves
    // with 1, without running what it found; render needs no module.
    void windowWithoutItsModule_data()
    {
        // The column tells the test how to prepare the folder: a null string leaves the place
        // empty, "text" writes a file that no loader accepts, anything else is the path of a
        // library to copy.
        QTest::addColumn<QString>("module"); // copied beside the program; "" none, "text" a text file
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inError");
        QTest::newRow("no module") << QString() << QStringList() << 1 << "was found neither at";
        QTest::newRow("not a library") << "text" << QStringList() << 1 << "cannot be loaded";
        // This library can be loaded, so the refusal has to come from comparing versions; the
        // message names the version found.
        QTest::newRow("another version")
            << VELMORA_WINDOW_OF_ANOTHER_VERSION << QStringList() << 1 << "belongs to version 0.9, not";
        QTest::newRow("render without a module")
            << QString() << QStringList{"render", "-o", "seal.png"} << 0 << "";
    }
    void windowWithoutItsModule()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, inError);
        QTemporaryDir dir;
        // The program is copied into a folder of its own, so what lies beside it is what the row
        // put there and not the module that was built next to the original. QFile::copy does not
        // make folders, hence mkpath first; it carries the permissions over, so the copy can be
        // executed.
        const QString program = dir.filePath(QStringLiteral("bin/velmora"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_BINARY), program));
        const QString beside =
            dir.filePath(QStringLiteral("bin/") + QLatin1String(velmora::kWindowModuleFile));
        // The module goes under the file name the program itself looks for, taken from
        // kWindowModuleFile, so a renamed module does not leave this test looking at the wrong
        // place.
        if (module == QLatin1String("text")) {
            QFile file(beside);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0);
        } else if (!module.isEmpty()) {
            QVERIFY(QFile::copy(module, beside));
        }
        // With the offscreen platform a window could open here, so a failure comes from the module
        // and not from a missing display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The child works in the temporary folder, which is where the relative "seal.png" of the
        // render row ends up.
        const ProgramRun run = runProgram(program, arguments, env, 60000, dir.path());
        QCOMPARE(run.exitCode, exitCode);
        // An empty inError marks the row that must succeed: silent on standard error and with a
        // readable image. The checks below are for the refusals, which also have to point the user
        // to velmora render.
        if (inError.isEmpty()) {
            QCOMPARE(run.err, QString());
            QCOMPARE(QImage(dir.filePath(QStringLiteral("seal.png"))).size(), QSize(500, 500));
            return;
        }
        QVERIFY2(run.err.endsWith(u'\n') && run.err.count(u'\n') == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("velmora render")), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // A run ended by a signal removes its private runtime folder too, and still ends as the
    // signal ends a program.
    void runtimeFolderGoesWithASignal_data()
    {
        // Both signals are ones a program can catch, which is what makes cleaning up before the
        // end possible; SIGKILL would leave no chance for it.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void runtimeFolderGoesWithASignal()
    {
        QFETCH(int, signal);
        QTemporaryDir work;
        QTemporaryDir temp;
        QByteArray jobs;
        // A hundred images at 1200 dpi, where 40 mm alone come to about 1890 pixels, keep the
        // program busy long enough for the signal to arrive in the middle of the work. Every line
        // names the same file, so the folder does not fill up.
        for (int i = 0; i < 100; ++i)
            jobs += "-o seal.png --dpi 1200\n";
        QFile batch(work.filePath(QStringLiteral("jobs.txt")));
        QVERIFY(batch.open(QIODevice::WriteOnly) && batch.write(jobs) == jobs.size());
        // Closing flushes the list to disk; the child must not start on a file whose lines are
        // still in this process's buffer.
        batch.close();
        QProcessEnvironment env = velmora::test::environmentWithoutDisplay();
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(work.path());
        process.start(QStringLiteral(VELMORA_BINARY),
                      {QStringLiteral("render"), QStringLiteral("--batch"), QStringLiteral("jobs.txt"),
                       QStringLiteral("--jobs"), QStringLiteral("1")});
        QVERIFY(process.waitForStarted());
        // What the child has in its TMPDIR at the moment of the call. It is asked twice: to learn
        // that the runtime folder exists, and after the end to learn that it is gone.
        const auto entries = [&temp] {
            return QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        };
        // Waits, for up to 30 seconds, until the folder has appeared. A signal sent earlier would
        // find nothing to remove, and the empty listing at the end would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!entries().isEmpty(), 30000);
        // A program that had finished by itself would have tidied up in the ordinary way. It
        // matters for the next line too: processId() is 0 when nothing runs, and kill with 0
        // signals the whole process group, this test included.
        QVERIFY(process.state() == QProcess::Running);
        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(30000));
        // QProcess reports CrashExit when a signal ended the child. A handler that tidied up and
        // then called exit would show as NormalExit, and a shell or a job runner could not tell
        // that the run was interrupted.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(entries(), QStringList());
    }

    void writesExactlyTheNamedImage_data()
    {
        // The magic is the first bytes of the file, which tell its real format whatever its name
        // says.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("bmp") << "seal.bmp" << QByteArray("BM");
        QTest::newRow("png") << "seal.png" << QByteArray("\x89PNG");
        QTest::newRow("no extension is bmp, nothing appended") << "seal" << QByteArray("BM");
    }
    void writesExactlyTheNamedImage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const ProgramRun run = runProgram({QStringLiteral("render"), QStringLiteral("-o"), path});
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(magic));
        // The listing must hold the given name and nothing more, so neither an added extension nor
        // a leftover temporary file passes. For "seal" the file has to be called just "seal".
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        // Reading the file back shows that it is a complete image and not only a right header; for
        // the name without an extension Qt recognises the format by the content.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(500, 500));
    }

    // Bad production values end the run before anything is written.
    void badProductionValuesWriteNothing_data()
    {
        // The message column holds the least the complaint has to say: the option, the format or
        // the limit concerned. The file name varies because some values are wrong only for one
        // kind of output, such as 1 bit for JPEG.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("dpi 0") << QStringList{"--dpi", "0"} << "seal.png"
                               << "dpi";
        QTest::newRow("negative dpi") << QStringList{"--dpi", "-300"} << "seal.png"
                                      << "dpi";
        QTest::newRow("dpi not a number") << QStringList{"--dpi", "fine"} << "seal.tif"
                                          << "dpi";
        QTest::newRow("dpi not whole") << QStringList{"--dpi", "300.5"} << "seal.tif"
                                       << "dpi";
        QTest::newRow("diameter 0") << QStringList{"--diameter", "0"} << "seal.pdf"
                                    << "diameter";
        QTest::newRow("negative diameter") << QStringList{"--diameter", "-40"} << "seal.svg"
                                           << "diameter";
        QTest::newRow("diameter not a number") << QStringList{"--diameter", "forty"} << "seal.pdf"
                                               << "diameter";
        // Common number parsers read "inf" as a valid floating-point value, so a test for "above
        // 0" alone would let it through.
        QTest::newRow("diameter infinite") << QStringList{"--diameter", "inf"} << "seal.pdf"
                                           << "diameter";
        QTest::newRow("1-bit JPEG") << QStringList{"--bilevel"} << "seal.jpg"
                                    << "JPEG";
        QTest::newRow("1-bit JPEG, any case") << QStringList{"--bilevel", "--dpi", "300"} << "seal.JPEG"
                                              << "JPEG";
        // At 20000 dpi the default 40 mm come to about 31500 pixels. The next row gets past the
        // same limit by size instead: 500 mm at 1200 dpi are about 23600 pixels, though neither
        // value is out of range by itself.
        QTest::newRow("over 20 000 pixels") << QStringList{"--dpi", "20000"} << "seal.png"
                                            << "20000";
        QTest::newRow("over 20 000 pixels by the diameter")
            << QStringList{"--dpi", "1200", "--diameter", "500"} << "seal.bmp"
            << "20000";
        // 6000 mm are about 17000 points. A vector file has no pixels to count, so the limit of 20
        // 000 does not apply and the page size has to be checked on its own.
        QTest::newRow("a page past a PDF's largest") << QStringList{"--diameter", "6000"} << "seal.pdf"
                                                     << "mm";
        // Read as the template's extra section reads them: no exponent, a bounded range.
        QTest::newRow("diameter with an exponent") << QStringList{"--diameter", "4e1"} << "seal.pdf"
                                                   << "--diameter takes a number of millimetres above 0";
        // The number is 1 followed by 300 zeros, which still fits a double as a finite value, so
        // refusing infinity would not catch it. The message quotes only its beginning and an
        // ellipsis; fromUtf8 is there for that last character.
        QTest::newRow("diameter of 301 digits, quoted cut")
            << QStringList{"--diameter", "1" + QString(300, u'0')} << "seal.pdf"
            << QString::fromUtf8("not \"10000000000000000000…\"");
        QTest::newRow("dpi past the largest") << QStringList{"--dpi", "1000001"} << "seal.png"
                                              << "--dpi takes a whole number from 1 to 1000000";
        // Neither switch wins by coming later; the pair is refused, and the message names both.
        QTest::newRow("a switch and its opposite") << QStringList{"--black", "--no-black"} << "seal.png"
                                                   << "--black and --no-black contradict each other.";
    }
    void badProductionValuesWriteNothing()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // A template is asked for along with the image, so the empty folder at the end shows that
        // neither output was started.
        const QString kept = dir.filePath(QStringLiteral("design.txt"));
        const ProgramRun run =
            runProgram(QStringList{QStringLiteral("render")} + options +
                       QStringList{QStringLiteral("-o"), path, QStringLiteral("-s"), kept});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The extension chooses the format in any case; a raster is the 500-pixel view unless a dpi
    // is given, SVG and PDF are always true size.
    void extensionChoosesTheFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("magic");
        // For a raster this is both the width and the height expected.
        QTest::addColumn<int>("pixels"); // 0: a vector file
        QTest::newRow("PNG in capitals") << "seal.PNG" << QStringList{} << QByteArray("\x89PNG") << 500;
        QTest::newRow("jpg") << "seal.Jpg" << QStringList{} << QByteArray("\xff\xd8\xff") << 500;
        QTest::newRow("jpeg") << "seal.jpeg" << QStringList{} << QByteArray("\xff\xd8\xff") << 500;
        // "II*" opens a little-endian TIFF; the two rows differ only in the spelling of the
        // extension.
        QTest::newRow("tif") << "seal.tif" << QStringList{} << QByteArray("II*") << 500;
        QTest::newRow("TIFF") << "seal.TIFF" << QStringList{} << QByteArray("II*") << 500;
        QTest::newRow("svg") << "seal.svg" << QStringList{} << QByteArray("<?xml") << 0;
        QTest::newRow("PDF") << "seal.PDF" << QStringList{} << QByteArray("%PDF") << 0;
        QTest::newRow("other names are BMP") << "seal.gif" << QStringList{} << QByteArray("BM") << 500;
        // Without a dpi the image stays the 500-pixel view, so the diameter has no pixels to
        // change.
        QTest::newRow("the diameter alone changes no raster")
            << "seal.png" << QStringList{"--diameter", "45"} << QByteArray("\x89PNG") << 500;
        // 40 mm at 300 dpi are 472 pixels and 45 mm at 600 dpi, in the next row, are 1063. The
        // images are 490 and 1103 pixels wide, because the picture reaches a little beyond the
        // seal's diameter on every side.
        QTest::newRow("true size at 300 dpi")
            << "seal.png" << QStringList{"--dpi", "300"} << QByteArray("\x89PNG") << 490;
        QTest::newRow("true size, 45 mm")
            << "seal.tiff" << QStringList{"--dpi", "600", "--diameter", "45"} << QByteArray("II*") << 1103;
        QTest::newRow("no extension at true size")
            << "seal" << QStringList{"--dpi", "300"} << QByteArray("BM") << 490;
    }
    void extensionChoosesTheFormat()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, magic);
        QFETCH(int, pixels);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + options +
                                          QStringList{QStringLiteral("-o"), path});
        QCOMPARE(run.exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(magic));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        // Vector rows stop at the magic and the listing of the folder; they have no size in pixels
        // to compare.
        if (pixels > 0)
            QCOMPARE(QImage(path).size(), QSize(pixels, pixels));
    }

    // The ink options reach any output, the 500-pixel view image too.
    void inkOptionsReachTheViewImage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QRgb>("ink");
        QTest::addColumn<QRgb>("paper");
        QTest::addColumn<int>("depth");
        // The colour is red in every row, so a change of ink or paper can come only from the
        // switch beside it. Negative exchanges the two: the circle turns white and the ground red.
        QTest::newRow("as designed") << QStringList{"-c", "#FF0000"} << velmora::test::kRed
                                     << velmora::test::kWhite << 32;
        QTest::newRow("black") << QStringList{"-c", "#FF0000", "--black"} << velmora::test::kBlack
                               << velmora::test::kWhite << 32;
        QTest::newRow("negative") << QStringList{"-c", "#FF0000", "--negative"} << velmora::test::kWhite
                                  << velmora::test::kRed << 32;
        QTest::newRow("1 bit") << QStringList{"-c", "#FF0000", "--bilevel"} << velmora::test::kRed
                               << velmora::test::kWhite << 1;
    }
    void inkOptionsReachTheViewImage()
    {
        QFETCH(QStringList, options);
        QFETCH(QRgb, ink);
        QFETCH(QRgb, paper);
        QFETCH(int, depth);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.bmp"));
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + options +
                                          QStringList{QStringLiteral("-o"), path});
        QCOMPARE(run.exitCode, 0);
        const QImage image(path);
        QCOMPARE(image.size(), QSize(500, 500));
        // A BMP without transparency may be read back with 24 or 32 bits, which makes no
        // difference here. Any depth but 1 is counted as 32, so the column tells 1-bit images from
        // the rest.
        QCOMPARE(image.depth() == 1 ? 1 : 32, depth);
        // The point lies on the left edge of circle 1, half-way down, where the line is drawn
        // without any letter. The second point, (3, 3), is in the corner outside the circles and
        // so shows the paper.
        QCOMPARE(velmora::test::rgbAt(image, 10, 249), ink); // circle 1
        QCOMPARE(velmora::test::rgbAt(image, 3, 3), paper);
    }

    // A template's production values hold unless an option overrides them, in the image and in
    // the template saved over it.
    void templateProductionValuesHold_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QRgb>("ink");
        QTest::addColumn<QRgb>("paper");
        QTest::addColumn<QByteArray>("section"); // the saved template's extra section
        // The template written below sets only Black and Negative. The saved section is expected
        // to name the diameter as well, with its default of 40, and to end its lines with CR LF.
        const QByteArray held = "Diameter=40\r\nBlack=1\r\nNegative=1\r\n";
        // Black and negative together give white lines on black, and the red of -c does not show.
        // With --no-negative they become black on white; with Black=0 the red returns, as the
        // ground, since the negative still holds.
        QTest::newRow("the template's")
            << QStringList{} << velmora::test::kWhite << velmora::test::kBlack << held;
        QTest::newRow("overridden") << QStringList{"--no-negative"} << velmora::test::kBlack
                                    << velmora::test::kWhite
                                    << QByteArray("Diameter=40\r\nBlack=1\r\nNegative=0\r\n");
        QTest::newRow("--set as well")
            << QStringList{"--set", "Black=0"} << velmora::test::kWhite << velmora::test::kRed
            << QByteArray("Diameter=40\r\nBlack=0\r\nNegative=1\r\n");
    }
    void templateProductionValuesHold()
    {
        QFETCH(QStringList, options);
        QFETCH(QRgb, ink);
        QFETCH(QRgb, paper);
        QFETCH(QByteArray, section);
        QTemporaryDir dir;
        const QString design = dir.filePath(QStringLiteral("design.txt"));
        {
            // The inner scope closes the file before the program opens it. The extra section goes
            // after the bytes of an ordinary template, so that the rest of the design is the
            // default one.
            QFile file(design);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(readAll(QStringLiteral(VELMORA_TEST_DATA "/templates/default.txt")) +
                       "***velmora***\r\nBlack=1\r\nNegative=1\r\n***velmoraend***\r\n");
        }
        const QString path = dir.filePath(QStringLiteral("seal.bmp"));
        // The same path is read by -t and written by -s, so the template has to be read completely
        // before it is replaced, and the values that held for this run are what it contains
        // afterwards.
        const ProgramRun run =
            runProgram(QStringList{QStringLiteral("render"), QStringLiteral("-t"), design,
                                   QStringLiteral("-c"), QStringLiteral("#FF0000")} +
                       options + QStringList{QStringLiteral("-o"), path, QStringLiteral("-s"), design});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QImage image(path);
        QCOMPARE(velmora::test::rgbAt(image, 10, 249), ink); // circle 1
        QCOMPARE(velmora::test::rgbAt(image, 3, 3), paper);
        const QByteArray saved = readAll(design);
        // The section is at the end of the template, so a failure prints the last 300 bytes, where
        // the values in question stand.
        QVERIFY2(saved.contains("***velmora***\r\n"), saved.right(300).constData());
        QVERIFY2(saved.contains(section), saved.right(300).constData());
    }

    // Numbers of the window's fields read alike in an option and in --set.
    void blurReadsAsItsField()
    {
        // The dollar sign marks a hexadecimal number, as in Pascal: $14 is 1 × 16 + 4 = 20. The
        // first run gives that spelling to the option, the second gives it to the field through
        // --set together with --blur 20; both have to be accepted.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.bmp"));
        const ProgramRun run = runProgram({QStringLiteral("render"), QStringLiteral("--blur"),
                                           QStringLiteral("$14"), QStringLiteral("-o"), path});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const ProgramRun set =
            runProgram({QStringLiteral("render"), QStringLiteral("--set"), QStringLiteral("SpinEdit35=$14"),
                        QStringLiteral("--blur"), QStringLiteral("20"), QStringLiteral("-o"), path});
        QCOMPARE(set.exitCode, 0);
    }

    // True-size output leaves the blur out and says so when a blur was asked for.
    void blurIsLeftOutOfTrueSize_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("note");
        // A PDF is true size without any dpi, while a PNG becomes so only when a dpi is given.
        // That is why the same blur is dropped with a note in the first two rows and kept silently
        // in the third.
        QTest::newRow("PDF after a blur") << QStringList{"-b", "20"} << "seal.pdf" << true;
        QTest::newRow("PNG at a dpi after a blur")
            << QStringList{"-b", "20", "--dpi", "300"} << "seal.png" << true;
        QTest::newRow("the view image keeps its blur") << QStringList{"-b", "20"} << "seal.png" << false;
        QTest::newRow("no blur asked") << QStringList{} << "seal.svg" << false;
    }
    void blurIsLeftOutOfTrueSize()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, name);
        QFETCH(bool, note);
        QTemporaryDir dir;
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + options +
                                          QStringList{QStringLiteral("-o"), dir.filePath(name)});
        QCOMPARE(run.exitCode, 0);
        // Compared with the column in both directions: a missing note fails the first two rows,
        // and a note nobody needs fails the other two. The exit status is 0 either way, since
        // leaving the blur out is no error.
        QCOMPARE(run.err.contains(QStringLiteral("blur is left out")), note);
    }

    // The long spelling of the colour option, and a PNG instead of the BMP of the ink tests. The
    // pixel has to be exactly the red asked for, so the point must not fall on a softened edge.
    void colourReachesTheImage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("red.png"));
        QCOMPARE(runProgram({QStringLiteral("render"), QStringLiteral("--colour"), QStringLiteral("#FF0000"),
                             QStringLiteral("-o"), path})
                     .exitCode,
                 0);
        const QImage image(path);
        QCOMPARE(velmora::test::rgbAt(image, 10, 249), QRgb(0xFF0000)); // circle 1
    }

    // "--along-circle" lays all four rings out along their circles for that run, as the four
    // switches do; a template given too keeps its corrected rings.
    void alongCircle_data()
    {
        // "changes" tells whether the switch makes any visible difference to the design. With
        // every ring corrected by hand there is nothing left to lay out, and the two images must
        // be the same.
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<bool>("changes");
        QTest::newRow("defaults") << QString() << true;
        QTest::newRow("upright template")
            << QStringLiteral(VELMORA_TEST_DATA "/templates/classic_red.txt") << true;
        QTest::newRow("every ring corrected by hand")
            << QStringLiteral(VELMORA_TEST_DATA "/templates/adjusted.txt") << false;
    }
    void alongCircle()
    {
        QFETCH(QString, templateFile);
        QFETCH(bool, changes);
        using namespace velmora;
        QTemporaryDir dir;
        const QString along = dir.filePath(QStringLiteral("along.png"));
        const QString upright = dir.filePath(QStringLiteral("upright.png"));
        // A null template name stands for the built-in defaults, so no -t is passed at all.
        const QStringList first = templateFile.isEmpty() ? QStringList() : QStringList{"-t", templateFile};
        QCOMPARE(runProgram(QStringList{"render", "--along-circle", "-o", along} + first).exitCode, 0);
        QCOMPARE(runProgram(QStringList{"render", "-o", upright} + first).exitCode, 0);

        // The reference is made in this process by setting the four switches one after the other,
        // as a user would in the window. Composing has to come after them, because viewImage()
        // shows the seal as it was last composed.
        SealDocument doc;
        if (!templateFile.isEmpty())
            QVERIFY(doc.loadTemplate(templateFile));
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.setChecked(ringControls(ring).alongCircle, true);
        QVERIFY(doc.compose());
        // The program's image must match the reference in every pixel. The line after it compares
        // the two images of the program with each other, which shows whether the option had an
        // effect, so that a switch without any would not go unnoticed.
        QCOMPARE(velmora::test::differingPixels(QImage(along), doc.viewImage()), 0);
        QCOMPARE(velmora::test::differingPixels(QImage(along), QImage(upright)) > 0, changes);
    }

    // "--set" of a new text over a template whose ring was corrected by hand: the seal spells
    // the new text, laid out anew, not the template's letters.
    void newTextOverACorrectedTemplate_data()
    {
        // Rings are counted from 0 in the code and from 1 in the row names, so "ring 4" passes 3.
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("along");
        QTest::newRow("ring 1") << 0 << false;
        QTest::newRow("ring 2, with its added space") << 1 << false;
        QTest::newRow("ring 1 along the circle") << 0 << true;
        QTest::newRow("ring 4 along the circle") << 3 << true;
    }
    void newTextOverACorrectedTemplate()
    {
        QFETCH(int, ring);
        QFETCH(bool, along);
        using namespace velmora;
        QTemporaryDir dir;
        const QString corrected = dir.filePath(QStringLiteral("corrected.txt"));
        const RingControls &rc = ringControls(ring);
        {
            // Makes the corrected template. The order matters: the layout is chosen first,
            // compose() lays the letters out, and only then is there a letter to choose and move.
            // Changing its y by 9 is what turns the ring into one corrected by hand, which the
            // test makes sure of before saving.
            SealDocument doc;
            doc.setChecked(rc.alongCircle, along);
            QVERIFY(doc.compose());
            QVERIFY(doc.chooseLetter(ring, 5));
            doc.setValue(rc.y, doc.value(rc.y) + 9);
            QVERIFY(doc.correctedByHand(ring));
            QVERIFY(doc.saveTemplate(corrected));
        }
        const QString image = dir.filePath(QStringLiteral("seal.png"));
        const QString saved = dir.filePath(QStringLiteral("seal.txt"));
        const QString text = QStringLiteral("ООО «ЛЮТИК»");
        // The field is addressed by the name fieldName() gives for the ring's text control, so one
        // call serves every row. Image and template are saved by the same run and compared with
        // each other further down.
        const ProgramRun run = runProgram(
            {"render", "-t", corrected, "--set", fieldName(rc.text) + u'=' + text, "-o", image, "-s", saved});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

        // A fresh document reads the saved template, so what is examined is the file and not a
        // state left over from making the corrected one. The ring has to hold the new text and
        // follow it again.
        SealDocument out;
        QVERIFY(out.loadTemplate(saved));
        QCOMPARE(out.text(rc.text), text);
        QVERIFY(out.followsText(ring));
        QString letters;
        const LetterTable &table = out.letterTable(ring);
        // The table is flat, five entries to a letter with the letter itself first. The 11
        // characters of «ООО «ЛЮТИК»» are therefore read at 0, 5, 10 and so on up to 50.
        for (qsizetype i = 0; i < table.size(); i += 5)
            letters += table.at(i);
        // An upright ring other than the first has a space added after its text, so ring 2 spells
        // 12 characters. The first ring, and any ring laid out along its circle, spells the text
        // alone.
        QCOMPARE(letters, ring > 0 && !along ? text + u' ' : text);
        QVERIFY(out.compose());
        // Composing the saved template again has to give the image the program wrote, pixel for
        // pixel, so the template and the picture of one run describe the same seal.
        QCOMPARE(velmora::test::differingPixels(QImage(image), out.viewImage()), 0);
    }

    // The folder is missing, so the file cannot be created. The program must not make the folder
    // on its own; it names the full path in its message and ends with 1, a failed step, not with 2
    // for wrong usage.
    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/seal.bmp"));
        const ProgramRun run = runProgram({QStringLiteral("render"), QStringLiteral("-o"), path});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Cannot create file \"%1\".").arg(path)),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(path));
    }

    // A named pipe or a device is written into, not replaced by a regular file: a reader on
    // the pipe gets the image, and the node stays what it was. (A terminal stands for the
    // devices: /dev/null itself is no place to try this as root.)
    void writesIntoPipesAndDevices_data()
    {
        QTest::addColumn<bool>("pipe"); // else a terminal
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("image into a named pipe") << true << "-o" << QByteArray("\x89PNG");
        QTest::newRow("template into a named pipe") << true << "-s" << QByteArray("Tahoma");
        // A terminal's device name has no image extension, so the format falls back to BMP, as it
        // does for a regular file without one.
        QTest::newRow("image into a terminal, a BMP by its name") << false << "-o" << QByteArray("BM");
    }
    void writesIntoPipesAndDevices()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, option);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        // For a pipe this is the path in the folder; for a terminal it is replaced below by the
        // name of the slave device.
        QString node = dir.filePath(QStringLiteral("seal.png"));
        // The reader's end, and a writer's end the test holds so that the reader waits for the
        // program and sees the end when the test lets go (also when the node was replaced).
        int readEnd = -1;
        // While this descriptor is open the reader cannot see an early end, even if the program
        // opens the node late, closes it in between or does not open it at all.
        int keptOpen = -1;
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(node).constData(), 0600), 0);
            // Opening a pipe for reading normally blocks until somebody opens it for writing, and
            // the writer is opened by this same thread two lines later: without O_NONBLOCK the
            // test would stop here for good.
            readEnd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(readEnd >= 0);
            // Back to blocking reads. Otherwise drain() would get EAGAIN before the program had
            // written anything, take it for the end and return nothing.
            QCOMPARE(::fcntl(readEnd, F_SETFL, 0), 0);
            keptOpen = ::open(QFile::encodeName(node).constData(), O_WRONLY);
        } else {
            // The master side is what the test reads from; the slave must be granted and unlocked
            // before it can be opened. O_NOCTTY keeps the new terminal from becoming the
            // controlling terminal of the test.
            readEnd = ::posix_openpt(O_RDWR | O_NOCTTY);
            QVERIFY(readEnd >= 0 && ::grantpt(readEnd) == 0 && ::unlockpt(readEnd) == 0);
            node = QFile::decodeName(::ptsname(readEnd));
            keptOpen = ::open(::ptsname(readEnd), O_RDWR | O_NOCTTY);
            // A terminal in its usual mode rewrites output, for instance every line feed as CR LF,
            // which would corrupt an image. Raw mode passes the bytes through as they are.
            termios raw{};
            QVERIFY(keptOpen >= 0 && ::tcgetattr(keptOpen, &raw) == 0);
            ::cfmakeraw(&raw);
            QCOMPARE(::tcsetattr(keptOpen, TCSANOW, &raw), 0);
        }
        QVERIFY(keptOpen >= 0);
        // Taken before the run, while the node is surely the one made above.
        const mode_t type = fileType(node);
        QByteArray received;
        // The reader has to run beside the program. A pipe holds only a limited amount, 64 KiB by
        // default on Linux, so a larger output would block the program while the test waited for
        // it to finish. The lambda writes to received, which the main thread must not touch until
        // the join.
        std::thread reader([&] { received = drain(readEnd); });
        const ProgramRun run = runProgram({QStringLiteral("render"), option, node});
        ::close(keptOpen);
        // The join comes after this process has closed its writing end, since drain() returns only
        // when no writer is left. It also comes before the checks: a failing check returns from
        // the function, and destroying a thread that was not joined ends the whole test program.
        reader.join();
        // Looked up while the master is still open: the slave's device node vanishes with it, and
        // the type would then be 0.
        const mode_t typeAfter = fileType(node);
        ::close(readEnd); // a terminal goes with it
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(received.startsWith(magic), received.left(16).toHex().constData());
        // A template is no picture, so only the image rows are decoded. The full size shows that
        // the data arrived to its end and not just its first bytes.
        if (option == QLatin1String("-o"))
            QCOMPARE(QImage::fromData(received).size(), QSize(500, 500));
        QCOMPARE(typeAfter, type);
        // Pipes are listed only when QDir::System is given. The name alone must remain, so a
        // temporary file left beside the pipe fails the test; for a terminal the folder is not
        // involved.
        if (pipe)
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                     QStringList{"seal.png"});
    }

    // "-" is standard output, with the bytes the same option writes to a file; nothing else is
    // printed there, and no file named "-" is made.
    void standardOutput_data()
    {
        QTest::addColumn<QStringList>("options");   // "-" for standard output
        QTest::addColumn<QString>("sameAsWritten"); // ... what a file of this name gets
        // Standard output has no extension, so its image is compared with the one written to
        // "seal", which is a BMP for the same reason.
        QTest::newRow("image") << QStringList{"-o", "-"} << "seal";
        QTest::newRow("template") << QStringList{"-s", "-"} << "seal.txt";
        QTest::newRow("template, image to a file") << QStringList{"-s", "-", "-o", "also.png"} << "seal.txt";
    }
    void standardOutput()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, sameAsWritten);
        QTemporaryDir dir;
        const QStringList design{QStringLiteral("render"), QStringLiteral("-c"), QStringLiteral("#1F3A93")};
        // Run inside the temporary folder, where a program that took "-" for a file name would
        // leave a file of that name.
        const ByteRun run = runForBytes(design + options, dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(run.err, QString());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("-"))));
        QStringList toFile = options;
        // Only an argument that is exactly "-" is replaced: {"-o", "-"} becomes {"-o", "seal"}.
        // Replacing every hyphen would spoil the options themselves.
        toFile.replaceInStrings(QRegularExpression(QStringLiteral("^-$")), sameAsWritten);
        QTemporaryDir other;
        QCOMPARE(runForBytes(design + toFile, other.path()).exitCode, 0);
        const QByteArray written = velmora::test::readAll(other.filePath(sameAsWritten));
        // Without this, two empty results would count as equal and the comparison after it would
        // pass without any output at all.
        QVERIFY(!written.isEmpty());
        QVERIFY(run.out == written);
    }

    // A run with several outputs writes all of them or none: a template that cannot be saved
    // leaves no image, an image that cannot be written leaves no template, and files that were
    // there keep their bytes.
    void failedRunWritesNothing_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("inError");
        // The first character is an emoji, which Windows-1251 has no code for. The image alone
        // could be drawn, yet it must not be written, because the template of the same run cannot
        // be saved.
        QTest::newRow("text the template cannot hold")
            << QStringList{"--set", "Edit1=\U0001F600x", "-o", "p.png", "-s", "p.txt"} << "Windows-1251";
        QTest::newRow("template's folder missing")
            << QStringList{"-o", "p.png", "-s", "missing/p.txt"} << "missing/p.txt";
        QTest::newRow("image's folder missing")
            << QStringList{"-o", "missing/p.png", "-s", "p.txt"} << "missing/p.png";
        QTest::newRow("fit refused") << QStringList{"--fit", "--set", "SpinEdit4=480", "-o",
                                                    "p.png", "-s",    "p.txt"}
                                     << "490";
        // The output is a PDF that did not exist before, so here the listing at the end shows that
        // no new file appeared, while the old ones show that nothing was overwritten.
        QTest::newRow("true size, template's folder missing")
            << QStringList{"-o", "p.pdf", "-s", "missing/p.txt"} << "missing/p.txt";
    }
    void failedRunWritesNothing()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, inError);
        QTemporaryDir dir;
        // In alphabetical order, since the listing further down is sorted by name and compared
        // with this list as it stands.
        const QStringList kept{QStringLiteral("p.png"), QStringLiteral("p.txt")};
        for (const QString &name : kept) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("before");
        }
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + options, dir.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        // Exactly the two files from before may be there, so a half-written file under a temporary
        // name would be noticed; after that their contents are compared too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), kept);
        for (const QString &name : kept)
            QCOMPARE(velmora::test::readAll(dir.filePath(name)), QByteArray("before"));
    }

    // An emblem given on the command line takes the place of the template's, as it does when
    // the window loads it before composing.
    void emblemReplacesTheTemplates()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("seal.bmp"));
        const QString templ = velmora::test::templatePath(QStringLiteral("velmora_section.txt"));
        const QString star = velmora::test::samplePath(QStringLiteral("gerb/star.bmp"));
        const ProgramRun run = runProgram({QStringLiteral("render"), QStringLiteral("-t"), templ,
                                           QStringLiteral("-e"), star, QStringLiteral("-o"), out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Repeats in this process what the window does. The check after loading shows that the
        // template really brings an emblem of its own; without one the test could not tell
        // replacing from adding. The star is loaded after the template and before compose(), so it
        // is the one composed.
        velmora::SealDocument window;
        QVERIFY(window.loadTemplate(templ));
        QVERIFY(!window.emblemBitmap().isNull());
        QVERIFY(window.loadEmblem(star));
        QVERIFY(window.compose());
        // The template asks for a negative 1-bit image, and its production values hold.
        const QString fromWindow = dir.filePath(QStringLiteral("window.bmp"));
        QVERIFY(window.exportViewInInk(fromWindow, velmora::OutputFormat::Bmp));
        QCOMPARE(velmora::test::differingPixels(QImage(out), QImage(fromWindow)), 0);
    }

    // "check": composes as render does and prints the limits it used, one finding a line and a
    // closing count; the exit status tells errors (3) from a clean seal (0), a failed step (1)
    // and usage (2). The limits are the default set whatever the user's settings (here a folder
    // of this test) hold, unless --limits user asks for the window's.
    void check_data()
    {
        // One circle with a pen of 4 px (0.33 mm at 40 mm) and nothing else.
        const QStringList clean{"check",        "--set", "CheckBox2=0", "--set", "CheckBox3=0", "--set",
                                "CheckBox6=0",  "--set", "CheckBox7=0", "--set", "SpinEdit5=4", "--set",
                                "CheckBox4=0",  "--set", "CheckBox5=0", "--set", "CheckBox8=0", "--set",
                                "CheckBox15=0", "--set", "CheckBox9=0", "--set", "CheckBox10=0"};
        // The outLines are compared with whole lines of the report, so "0 error(s), 1 warning(s)"
        // is not found inside "10 error(s), 1 warning(s)".
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("settings"); // the [Preflight] section of the user's settings
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("outLines"); // lines the output must hold
        QTest::addColumn<QString>("inError");

        QTest::newRow("default seal: errors")
            << QStringList{"check"} << QString() << 3
            << QStringList{"error: круг 2: линия 0,08 мм, меньше 0,1 мм",
                           "error: кольцо 2: 29 букв ниже 1,0 мм",
                           "error: кольцо 2: 29 букв со штрихом тоньше 0,1 мм, самый тонкий 0,07 мм",
                           "error: кольцо 2: 12 букв на линии круга 3", "17 error(s), 5 warning(s)"}
            << QString();
        QTest::newRow("clean seal") << clean << QString() << 0 << QStringList{"0 error(s), 0 warning(s)"}
                                    << QString();
        // A pen of 2 px is half the 0.33 mm of the clean seal, 0.17 mm, and so below the 0.2 mm of
        // the default warning limit. A warning does not change the exit status.
        QTest::newRow("warnings alone pass")
            << (QStringList(clean) << "--set"
                                   << "SpinEdit5=2")
            << QString() << 0
            << QStringList{"warning: круг 1: линия 0,17 мм, меньше 0,2 мм", "0 error(s), 1 warning(s)"}
            << QString();
        // The settings hold a limit of 0.15 mm, which a line of 0.17 mm would meet. That the
        // warning is still there proves the settings were not used; the next row asks for them and
        // the warning goes.
        QTest::newRow("the user's limits are not read")
            << (QStringList(clean) << "--set"
                                   << "SpinEdit5=2")
            << QStringLiteral("LineWarningMm=0.15") << 0
            << QStringList{"limits: по умолчанию", "0 error(s), 1 warning(s)"} << QString();
        QTest::newRow("the window's limits asked for")
            << (QStringList(clean) << "--set"
                                   << "SpinEdit5=2"
                                   << "--limits"
                                   << "user")
            << QStringLiteral("LineWarningMm=0.15") << 0
            << QStringList{"limits: user", "0 error(s), 0 warning(s)"} << QString();
        // The clean seal again at half the size: the pen of 4 px, 0.33 mm at 40 mm, shrinks to
        // 0.17 mm at 20 mm, so the diameter has to enter the measuring.
        QTest::newRow("the diameter given")
            << (QStringList(clean) << "--diameter"
                                   << "20")
            << QString() << 0 << QStringList{"warning: круг 1: линия 0,17 мм, меньше 0,2 мм"} << QString();
        // Ring 1 alone in a band of 14 px between circles 1 and 2: its letters cannot be read
        // until --fit moves circle 2 inward.
        const QStringList narrow{
            "check",        "--set", "CheckBox3=0",    "--set", "CheckBox6=0",        "--set",
            "CheckBox7=0",  "--set", "SpinEdit2=474",  "--set", "CheckBox5=0",        "--set",
            "CheckBox8=0",  "--set", "CheckBox15=0",   "--set", "CheckBox9=0",        "--set",
            "CheckBox10=0", "--set", "SpinEdit11=-18", "--set", "Edit1=ООО «РОМАШКА»"};
        QTest::newRow("narrow band") << narrow << QString() << 3 << QStringList{} << QString();
        QTest::newRow("narrow band, fitted")
            << (QStringList(narrow) << "--fit") << QString() << 0 << QStringList{} << QString();
        QTest::newRow("narrow band, fitted at 30 mm") << (QStringList(narrow) << "--fit"
                                                                              << "--diameter"
                                                                              << "30")
                                                      << QString() << 0 << QStringList{} << QString();
        // A company seal: two rings between three circles, two centre texts.
        const QStringList company{"check",
                                  "--set",
                                  "Edit1=ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «СЕВЕРНЫЙ ВЕТЕР» *",
                                  "--set",
                                  "SpinEdit11=-20",
                                  "--set",
                                  "Edit2=ОГРН 1161690012340 * ИНН 1655123453 *",
                                  "--set",
                                  "SpinEdit12=-60",
                                  "--set",
                                  "CheckBox8=0",
                                  "--set",
                                  "CheckBox15=0",
                                  "--set",
                                  "SpinEdit2=450",
                                  "--set",
                                  "SpinEdit3=410",
                                  "--set",
                                  "CheckBox6=0",
                                  "--set",
                                  "CheckBox7=0",
                                  "--set",
                                  "Memo1=Для документов",
                                  "--set",
                                  "Memo2=г. Казань"};
        QTest::newRow("company seal") << company << QString() << 3 << QStringList{} << QString();
        // Fitting cannot thicken Tahoma's strokes, which have no real bold: the font is the
        // user's choice, and a face with a bold passes.
        QTest::newRow("company seal, fitted")
            << (QStringList(company) << "--fit") << QString() << 0
            << QStringList{"warning: кольцо 1, буква 59 «*»: штрих 0,11 мм, тоньше 0,15 мм",
                           "0 error(s), 2 warning(s)"}
            << QString();
        QTest::newRow("company seal in a bold face, fitted")
            << (QStringList(company) << "--set"
                                     << "RingFontName=PT Sans"
                                     << "--set"
                                     << "RingFontWeight2=700"
                                     << "--set"
                                     << "FirstRingFontFace=PT Sans"
                                     << "--set"
                                     << "FirstRingFontWeight=700"
                                     << "--fit")
            << QString() << 0 << QStringList{"0 error(s), 0 warning(s)"} << QString();
        // Fitting refuses this design instead of moving circles, which is a failed step and ends
        // with 1; the bad seal itself would have given 3.
        QTest::newRow("fit refused: not concentric") << (QStringList(narrow) << "--fit"
                                                                             << "--set"
                                                                             << "SpinEdit4=480")
                                                     << QString() << 1 << QStringList{} << "490";
        QTest::newRow("a step fails") << QStringList{"check", "-t", "/nonexistent/seal.txt"} << QString() << 1
                                      << QStringList{} << "/nonexistent/seal.txt";
        QTest::newRow("unknown option")
            << QStringList{"check", "--bogus"} << QString() << 2 << QStringList{} << "bogus";
        // The batch option belongs to render. Here it is a usage mistake, and the message names
        // the argument that was not understood.
        QTest::newRow("no batch file")
            << QStringList{"check", "--batch", "jobs.txt"} << QString() << 2 << QStringList{} << "jobs.txt";
        QTest::newRow("help") << QStringList{"check", "--help"} << QString() << 0
                              << QStringList{"Usage: " VELMORA_BINARY " [options] check"} << QString();
    }
    void check()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, settings);
        QFETCH(int, exitCode);
        QFETCH(QStringList, outLines);
        QFETCH(QString, inError);
        QTemporaryDir config;
        // The file goes where the program looks for the user's settings once XDG_CONFIG_HOME
        // points to this folder. The variable is set for every row, also when no file is written,
        // so the settings of whoever runs the tests have no influence.
        if (!settings.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Velmora")));
            QFile ini(config.filePath(QStringLiteral("Velmora/Velmora.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Preflight]\n" + settings.toUtf8() + '\n');
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        const ProgramRun run = runProgram(QStringLiteral(VELMORA_BINARY), arguments, env);
        QCOMPARE(run.exitCode, exitCode);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : std::as_const(outLines))
            QVERIFY2(lines.contains(line), qPrintable(run.out));
        // Statuses 0 and 3 mean that the check ran to its end and printed a report. Help ends with
        // 0 too but prints no report, so it is left out and goes to the other branch, where its
        // empty inError asks nothing.
        if ((exitCode == 0 || exitCode == 3) && !arguments.contains("--help")) {
            // The limits, then every line but the count is a finding.
            QVERIFY2(lines.value(0).startsWith(QLatin1String("limits: ")), qPrintable(run.out));
            // From the second line to the last but one. A clean seal has just the line of limits
            // and the count, and the loop then does nothing.
            for (qsizetype i = 1; i + 1 < lines.size(); ++i)
                QVERIFY2(lines[i].startsWith(QLatin1String("error: ")) ||
                             lines[i].startsWith(QLatin1String("warning: ")),
                         qPrintable(lines[i]));
            QCOMPARE(run.err, QString());
        } else {
            QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        }
    }

    // The limits a check holds the seal to: a named set, an INI file of a shop, single limits
    // after them; bad ones name what is wrong and check nothing. --strict fails the seal on
    // warnings, which keep their severity.
    void checkLimits_data()
    {
        // One circle with a pen of 2 px (0.17 mm at 40 mm) and nothing else: a warning by
        // default, an error where lines must be 0.2 mm.
        const QStringList thin{"check",        "--set", "CheckBox2=0", "--set", "CheckBox3=0", "--set",
                               "CheckBox6=0",  "--set", "CheckBox7=0", "--set", "SpinEdit5=2", "--set",
                               "CheckBox4=0",  "--set", "CheckBox5=0", "--set", "CheckBox8=0", "--set",
                               "CheckBox15=0", "--set", "CheckBox9=0", "--set", "CheckBox10=0"};
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("file"); // shop.ini in the working folder
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("outLines");
        QTest::addColumn<QString>("inError");
        const QString warning = QStringLiteral("warning: круг 1: линия 0,17 мм, меньше 0,2 мм");
        QTest::newRow("default") << thin << QByteArray() << 0
                                 << QStringList{"limits: по умолчанию", warning, "0 error(s), 1 warning(s)"}
                                 << QString();
        // The finding is still printed as a warning and counted as one; only the exit status
        // becomes 3.
        QTest::newRow("strict") << (QStringList(thin) << "--strict") << QByteArray() << 3
                                << QStringList{warning, "0 error(s), 1 warning(s)"} << QString();
        // The pen is the same 0.17 mm, but this set warns below 0.3 mm, so the message quotes
        // another limit. The header names the set that was used.
        QTest::newRow("a material's set")
            << (QStringList(thin) << "--limits"
                                  << "лазерная резина")
            << QByteArray() << 0
            << QStringList{"limits: лазерная резина", "warning: круг 1: линия 0,17 мм, меньше 0,3 мм"}
            << QString();
        // Limits given one by one go over the set, in whatever case the key is typed, and the
        // header lists them in their proper spelling. The line of 0.17 mm is above both 0.15 and
        // 0.16, so nothing is found.
        QTest::newRow("a single limit after the set")
            << (QStringList(thin) << "--limits"
                                  << "лазерная резина"
                                  << "--limit"
                                  << "lineerrormm=0.15"
                                  << "--limit"
                                  << "LineWarningMm=0.16")
            << QByteArray() << 0
            << QStringList{"limits: лазерная резина, LineErrorMm=0.15, LineWarningMm=0.16",
                           "0 error(s), 0 warning(s)"}
            << QString();
        QTest::newRow("a shop's file")
            << (QStringList(thin) << "--limits"
                                  << "shop.ini")
            << QByteArray("[Preflight]\nLineWarningMm=0.15\n") << 0
            << QStringList{"limits: shop.ini", "0 error(s), 0 warning(s)"} << QString();
        QTest::newRow("a bad value in the file")
            << (QStringList(thin) << "--limits"
                                  << "shop.ini")
            << QByteArray("[Preflight]\nLineWarningMm=0,15\n") << 1 << QStringList{}
            << "shop.ini:2: LineWarningMm takes millimetres";
        QTest::newRow("an unknown key in the file") << (QStringList(thin) << "--limits"
                                                                          << "shop.ini")
                                                    << QByteArray("LineWarning=0.15\n") << 1 << QStringList{}
                                                    << "shop.ini:1: no limit is called \"LineWarning\"";
        QTest::newRow("neither a set nor a file") << (QStringList(thin) << "--limits"
                                                                        << "резина")
                                                  << QByteArray() << 1 << QStringList{} << "\"резина\"";
        // A bad limit on the command line is a usage mistake and ends with 2, while a bad file, or
        // a name that is neither a set nor a file, ends with 1.
        QTest::newRow("a bad single limit") << (QStringList(thin) << "--limit"
                                                                  << "CapErrorMm=big")
                                            << QByteArray() << 2 << QStringList{} << "\"big\"";
        QTest::newRow("an unknown single limit") << (QStringList(thin) << "--limit"
                                                                       << "StrokeMm=0.1")
                                                 << QByteArray() << 2 << QStringList{} << "\"StrokeMm\"";
    }
    void checkLimits()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, file);
        QFETCH(int, exitCode);
        QFETCH(QStringList, outLines);
        QFETCH(QString, inError);
        QTemporaryDir dir;
        // Rows without contents get no file.
        if (!file.isEmpty()) {
            QFile ini(dir.filePath(QStringLiteral("shop.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(file);
        }
        // The folder is also the working directory, so the relative name "shop.ini" is found there
        // and appears in the messages without a path.
        const ProgramRun run = runProgram(arguments, dir.path());
        QCOMPARE(run.exitCode, exitCode);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString &line : std::as_const(outLines))
            QVERIFY2(lines.contains(line), qPrintable(run.out));
        // With limits it cannot use the program must not judge the seal at all, so not even the
        // line naming the limits may be on standard output.
        if (!inError.isEmpty()) {
            QVERIFY2(run.err.contains(inError), qPrintable(run.err));
            QCOMPARE(run.out, QString());
        }
    }

    // render --check: the findings go to standard error, and a seal that fails the check is not
    // written (exit status 3); one that passes is written as without it.
    void renderCheck_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("inError");
        const QStringList thin{"--set", "CheckBox2=0",  "--set", "CheckBox3=0", "--set", "CheckBox4=0",
                               "--set", "CheckBox5=0",  "--set", "CheckBox6=0", "--set", "CheckBox7=0",
                               "--set", "CheckBox8=0",  "--set", "CheckBox9=0", "--set", "CheckBox10=0",
                               "--set", "CheckBox15=0", "--set", "SpinEdit5=2"};
        // The default seal has errors, so the check stops it. "not asked" further down renders the
        // same design without the option and writes it.
        QTest::newRow("errors") << QStringList{"--check"} << 3 << false << "Nothing written";
        QTest::newRow("warnings pass") << (QStringList(thin) << "--check") << 0 << true
                                       << "warning: круг 1: линия 0,17 мм, меньше 0,2 мм";
        QTest::newRow("strict") << (QStringList(thin) << "--check"
                                                      << "--strict")
                                << 3 << false << "Nothing written";
        QTest::newRow("a material's set, strict")
            << (QStringList(thin) << "--check"
                                  << "--strict"
                                  << "--limits"
                                  << "лазерная резина")
            << 3 << false << "warning: круг 1: линия 0,17 мм, меньше 0,3 мм";
        QTest::newRow("not asked") << QStringList{} << 0 << true << QString();
        // The switch has a meaning only together with the check, so alone it is refused with 2
        // instead of being ignored.
        QTest::newRow("strict without the check") << QStringList{"--strict"} << 2 << false << "--check";
    }
    void renderCheck()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(bool, written);
        QFETCH(QString, inError);
        QTemporaryDir dir;
        // An image and a template are both asked for, so the test sees that a refused seal leaves
        // neither, and a passed one leaves both.
        const ProgramRun run = runProgram(QStringList{QStringLiteral("render")} + options +
                                              QStringList{QStringLiteral("-o"), QStringLiteral("seal.png"),
                                                          QStringLiteral("-s"), QStringLiteral("seal.txt")},
                                          dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(inError), qPrintable(run.err));
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("seal.png"))), written);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("seal.txt"))), written);
        // Standard output stays empty even when there are findings, since render may be asked to
        // put an image or a template there.
        QCOMPARE(run.out, QString());
    }

    // --json: one object with the limits used and the findings, the same as the text report.
    void checkJson()
    {
        const QStringList options{QStringLiteral("--limits"), QStringLiteral("фотополимер"),
                                  QStringLiteral("--limit"), QStringLiteral("CapErrorMm=1.3")};
        // The same options once as text and once as JSON. The text report is the reference for the
        // findings, so their wording does not have to be repeated here.
        const ProgramRun text = runProgram(QStringList{QStringLiteral("check")} + options);
        const ProgramRun run =
            runProgram(QStringList{QStringLiteral("check"), QStringLiteral("--json")} + options);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(text.exitCode, 3);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        // A document that failed to parse is no object either, and the parser's own message is
        // then printed.
        QVERIFY2(json.isObject(), qPrintable(error.errorString()));
        const QJsonObject limits = json[QStringLiteral("limits")].toObject();
        // One limit was changed on top of the set: CapErrorMm must show the 1.3 given on the
        // command line, while the limits after it must show the values of the set.
        QCOMPARE(limits[QStringLiteral("set")].toString(), QStringLiteral("фотополимер, CapErrorMm=1.3"));
        QCOMPARE(limits[QStringLiteral("CapErrorMm")].toDouble(), 1.3);
        QCOMPARE(limits[QStringLiteral("CapWarningMm")].toDouble(), 2.35);
        QCOMPARE(limits[QStringLiteral("GapWarningMm")].toDouble(), 0.4);
        QCOMPARE(limits[QStringLiteral("StrokeWarningMm")].toDouble(), 0.2);
        QCOMPARE(json[QStringLiteral("diameter")].toDouble(), 40.0);

        // The findings of the text report, in its order, each with its measures and places.
        QStringList reported = text.out.split(u'\n', Qt::SkipEmptyParts);
        // Drops the first line, the limits, and the last, the count: of 10 lines, mid(1, 8) keeps
        // the 8 in between.
        reported = reported.mid(1, reported.size() - 2);
        const QJsonArray findings = json[QStringLiteral("findings")].toArray();
        // Compared before the loop, which uses one index for both lists.
        QCOMPARE(findings.size(), reported.size());
        int errors = 0;
        // The names a finding's kind may have. Scripts can rely on these words, so a new or
        // renamed kind has to be entered here.
        const QStringList kinds{"thin-line",         "small-letters",  "cut-by-edge",
                                "letter-on-circle",  "letters-touch",  "narrow-gap",
                                "thin-stroke",       "ring-not-spelt", "emblem-thin-stroke",
                                "emblem-narrow-gap", "emblem-overlap"};
        for (qsizetype i = 0; i < findings.size(); ++i) {
            const QJsonObject f = findings[i].toObject();
            const QString severity = f[QStringLiteral("severity")].toString();
            // Severity and text put together have to give the line of the text report at the same
            // position, which checks wording and order at once.
            QCOMPARE(severity + QStringLiteral(": ") + f[QStringLiteral("text")].toString(), reported[i]);
            errors += severity == QLatin1String("error");
            QVERIFY2(kinds.contains(f[QStringLiteral("kind")].toString()), qPrintable(reported[i]));
            // Rings, centre texts and circles are numbered from 1, and null says that the finding
            // does not concern one. The key has to be there: a missing one reads as undefined,
            // which is not null and converts to 0, so it fails.
            for (const char *index : {"ring", "centre", "circle"}) {
                const QJsonValue v = f[QLatin1String(index)];
                QVERIFY(v.isNull() || v.toInt() >= 1);
            }
            QVERIFY(f[QStringLiteral("measured")].isDouble());
            QVERIFY(f[QStringLiteral("limit")].toDouble() >= 0); // 0 where it is a yes or no
            const QJsonArray places = f[QStringLiteral("places")].toArray();
            QVERIFY(!places.isEmpty());
            // A place is given by four values; at least one place has to be there, or a reader of
            // the JSON could not show where the finding is.
            for (const QJsonValue &place : places)
                QCOMPARE(place.toArray().size(), 4);
        }
        // The totals are counted again from the findings, so they cannot drift away from the list.
        // The size is cast because QCOMPARE needs both sides to have the same type.
        QCOMPARE(json[QStringLiteral("errors")].toInt(), errors);
        QCOMPARE(json[QStringLiteral("warnings")].toInt(), int(findings.size()) - errors);
        // The first finding: circle 2's line, thinner than the set's 0.1 mm.
        const QJsonObject first = findings[0].toObject();
        QCOMPARE(first[QStringLiteral("kind")].toString(), QStringLiteral("thin-line"));
        QCOMPARE(first[QStringLiteral("circle")].toInt(), 2);
        QVERIFY(first[QStringLiteral("ring")].isNull());
        QCOMPARE(first[QStringLiteral("limit")].toDouble(), 0.1);
        // The text report rounds this width to 0,08 mm, while the JSON keeps more digits. The
        // tolerance allows for the fraction that 0.083 leaves out.
        QVERIFY(qAbs(first[QStringLiteral("measured")].toDouble() - 0.083) < 0.001);
    }

    // A check that is given -o writes the image as render would, then checks.
    void checkWritesWhatItIsAskedTo()
    {
        // The default seal has errors, so the status is 3, and the image is there all the same.
        // This is the difference from render --check, which writes nothing for the same seal.
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("seal.png"));
        const ProgramRun run = runProgram({QStringLiteral("check"), QStringLiteral("-o"), out});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(QImage(out).size(), QSize(500, 500));
    }
};

// The test class is defined in this source file and not in a header, so the code that moc
// generates for Q_OBJECT has to be included here, after the class it refers to.
VELMORA_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
