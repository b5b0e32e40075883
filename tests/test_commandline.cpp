#include "testsupport.h"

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
        // Such a run would write nothing.
        QTest::newRow("nothing to save") << QStringList{"render"} << 2 << "Nothing to write";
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
