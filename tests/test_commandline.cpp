#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using velmora::test::ProgramRun;
using velmora::test::runProgram;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOutput");
        QTest::newRow("help") << QStringList{"render", "--help"} << 0 << "--output";
        QTest::newRow("version") << QStringList{"render", "--version"} << 0 << "Velmora 1.2";
        QTest::newRow("unknown option") << QStringList{"render", "--bogus"} << 2 << "bogus";
        QTest::newRow("option without value") << QStringList{"render", "-o"} << 2 << "-o";
        QTest::newRow("bad colour") << QStringList{"render", "-c", "red"} << 2 << "#RRGGBB";
        QTest::newRow("short colour") << QStringList{"render", "-c", "#FFF"} << 2 << "#RRGGBB";
        QTest::newRow("bad blur") << QStringList{"render", "-b", "strong"} << 2 << "whole number";
        QTest::newRow("blur beyond 32 bits")
            << QStringList{"render", "-b", "9999999999"} << 2 << "whole number";
        QTest::newRow("stray argument") << QStringList{"render", "extra"} << 2 << "extra";
        QTest::newRow("nothing to save") << QStringList{"render"} << 0 << "";
    }
    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, inOutput);
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2((run.out + run.err).contains(inOutput), qPrintable(run.out + run.err));
    }

    // Without a display: --help and --version answer; the window says in one line that it
    // cannot open and that render can work, and leaves with 1 instead of aborting; a good
    // render prints nothing on standard error.
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "%OUT%" stands for a file in a fresh folder
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOutput");
        QTest::addColumn<bool>("noDisplayLine"); // else standard error stays empty
        QTest::newRow("--help") << QStringList{"--help"} << QStringList() << 0 << "--site-url" << false;
        QTest::newRow("-h") << QStringList{"-h"} << QStringList() << 0 << "[TEMPLATE]" << false;
        QTest::newRow("--version") << QStringList{"--version"} << QStringList() << 0 << "Velmora 1.2"
                                   << false;
        QTest::newRow("-v") << QStringList{"-v"} << QStringList() << 0 << "Velmora 1.2" << false;
        QTest::newRow("window") << QStringList() << QStringList() << 1 << "" << true;
        QTest::newRow("window with a template") << QStringList{"t.txt"} << QStringList() << 1 << "" << true;
        QTest::newRow("window, X11 address that answers nobody")
            << QStringList() << QStringList{"DISPLAY=:4711"} << 1 << "" << true;
        QTest::newRow("window, X11 asked for by name")
            << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << "" << true;
        QTest::newRow("render") << QStringList{"render", "-o", "%OUT%"} << QStringList() << 0 << "" << false;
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
        arguments.replaceInStrings(QStringLiteral("%OUT%"), out);
        QProcessEnvironment env = velmora::test::environmentWithoutDisplay();
        QTemporaryDir temp; // the private runtime folder of a render goes here and must not stay
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        for (const QString &setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        const ProgramRun run = runProgram(QStringLiteral(VELMORA_BINARY), arguments, env);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.contains(inOutput), qPrintable(run.out));
        if (noDisplayLine) {
            QVERIFY2(run.err.endsWith(u'\n') && run.err.count(u'\n') == 1, qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("no display")), qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("velmora render")), qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        } else {
            QCOMPARE(run.err, QString());
        }
        if (arguments.contains(out))
            QCOMPARE(QImage(out).size(), QSize(500, 500));
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void writesExactlyTheNamedImage_data()
    {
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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        const QImage image(path);
        QCOMPARE(image.size(), QSize(500, 500));
    }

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
};

VELMORA_TEST_MAIN(TestCommandLine)
#include "test_commandline.moc"
