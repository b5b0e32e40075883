// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/appsettings.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace velmora;

namespace {

// A user's configuration folder of its own, with the given files of tests/data/settings in its
// Velmora folder.
struct ConfigHome {
    // Deleted with its contents when this object goes, so a test has to keep its ConfigHome alive
    // for as long as it uses the settings.
    QTemporaryDir home;
    QString folder;

    explicit ConfigHome(const QStringList &files)
    {
        // Has to come before the test makes its AppSettings, so that the settings are looked for
        // in this folder. The variable stays set afterwards, and the next ConfigHome replaces it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        folder = home.filePath(QStringLiteral("Velmora"));
        QDir().mkpath(folder);
        for (const QString &name : files)
            QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/settings/") + name, folder + u'/' + name);
    }
};

// What the two old files together must yield. valuesComeBack stores the same choice to check that
// it survives writing and reading.
const ProductionChoice kOldChoice{OutputFormat::Tiff, {40.0, 600, false, true, true}};

} // namespace

// Each test makes a ConfigHome first and its AppSettings second, so no test sees values another
// one stored.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    // A user of both earlier files keeps every value, in the one file, on the first start.
    void bothOldFilesMoveAcross()
    {
        const ConfigHome config({QStringLiteral("Velmora.conf"), QStringLiteral("Velmora.ini")});
        const AppSettings settings;
        QCOMPARE(settings.fileName(), config.folder + QStringLiteral("/settings.conf"));
        QVERIFY(settings.composeAtOnce());
        QCOMPARE(settings.productionChoice(), kOldChoice);
        const PreflightLimits limits = settings.preflightLimits();
        QCOMPARE(limits.lineError, 0.18);
        QCOMPARE(limits.lineWarning, 0.25);
        QCOMPARE(limits.capError, 0.8);
        QCOMPARE(limits.capWarning, 1.2);
        QCOMPARE(limits.gapWarning, 0.3);

        // Every key of the old files is in the new one, those no longer read included.
        const QSettings moved(settings.fileName(), QSettings::IniFormat);
        for (const QString &old : {QStringLiteral("Velmora.conf"), QStringLiteral("Velmora.ini")}) {
            const QSettings before(config.folder + u'/' + old, QSettings::IniFormat);
            // allKeys includes the keys inside groups, with the group as a prefix. A key lost in
            // the move reads as an invalid value from the new file and fails the comparison by
            // name.
            for (const QString &key : before.allKeys())
                QVERIFY2(moved.value(key) == before.value(key), qPrintable(key));
        }
        // Moving copies the values and leaves the old file in its place.
        QVERIFY(QFile::exists(config.folder + QStringLiteral("/Velmora.ini")));
    }

    // Once moved, the new file is the one that counts.
    void movedOnlyOnce()
    {
        const ConfigHome config({QStringLiteral("Velmora.conf")});
        // This temporary object is the first start, with one old file present, and it is gone
        // before the second old file is copied in.
        AppSettings().setComposeAtOnce(false);
        QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/settings/Velmora.ini"),
                    config.folder + QStringLiteral("/Velmora.ini"));
        const AppSettings settings;
        // The changed value has to hold, and the choice and the limit stay at their defaults
        // although Velmora.ini now lies in the folder.
        QVERIFY(!settings.composeAtOnce());
        QCOMPARE(settings.productionChoice(), ProductionChoice{});
        QCOMPARE(settings.preflightLimits().lineError, PreflightLimits{}.lineError);
    }

    void defaultsWhereNothingOrNothingUsableIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content stands for no settings file at all: the test then writes none.
        QTest::newRow("no file") << QByteArray();
        // Covers both kinds of unusable value: text that does not parse as the type wanted, and
        // numbers that parse but cannot serve, such as a limit of -1 or 5000 mm.
        QTest::newRow("values that do not read")
            << QByteArray("[General]\ncomposeAtOnce=maybe\n[ProductionExport]\nFormat=GIF\nDpi=abc\n"
                          "[Preflight]\nLineErrorMm=-1\nCapErrorMm=5000\n");
        QTest::newRow("dpi out of range") << QByteArray("[ProductionExport]\nDpi=0\n");
        QTest::newRow("the check's place: no rectangle") << QByteArray("[Preflight]\nDialogGeometry=left\n");
        QTest::newRow("the check's place: no size")
            << QByteArray("[Preflight]\nDialogGeometry=@Rect(10 20 0 0)\n");
        // A well-formed rectangle whose height of 99999999 must still be turned down, so parsing
        // alone is not enough.
        QTest::newRow("the check's place: beyond any screen")
            << QByteArray("[Preflight]\nDialogGeometry=@Rect(10 20 600 99999999)\n");
    }
    void defaultsWhereNothingOrNothingUsableIsKept()
    {
        QFETCH(QByteArray, content);
        const ConfigHome config({});
        if (!content.isEmpty()) {
            QFile file(config.folder + QStringLiteral("/settings.conf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const AppSettings settings;
        QVERIFY(!settings.composeAtOnce());
        QCOMPARE(settings.productionChoice(), ProductionChoice{});
        QCOMPARE(settings.preflightLimits().lineError, PreflightLimits{}.lineError);
        QCOMPARE(settings.preflightLimits().capError, PreflightLimits{}.capError);
        QCOMPARE(settings.preflightPlace(), std::nullopt);
    }

    // Every limit a shop may keep, read from its key; a value that does not read keeps the
    // default.
    void limitKeys_data()
    {
        // Each row writes one key but expects both limits, so a key read into the wrong limit
        // fails as well as one not read.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("strokeError");
        QTest::addColumn<double>("strokeWarning");
        const PreflightLimits defaults;
        QTest::newRow("stroke error")
            << QByteArray("StrokeErrorMm") << QByteArray("0.12") << 0.12 << defaults.strokeWarning;
        QTest::newRow("stroke warning")
            << QByteArray("StrokeWarningMm") << QByteArray("0.2") << defaults.strokeError << 0.2;
        QTest::newRow("stroke error that does not read") << QByteArray("StrokeErrorMm") << QByteArray("thin")
                                                         << defaults.strokeError << defaults.strokeWarning;
        QTest::newRow("stroke warning of 0") << QByteArray("StrokeWarningMm") << QByteArray("0")
                                             << defaults.strokeError << defaults.strokeWarning;
    }
    void limitKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(double, strokeError);
        QFETCH(double, strokeWarning);
        const ConfigHome config({});
        {
            // The inner block closes the file, which puts its text on disk before AppSettings is
            // made.
            QFile file(config.folder + QStringLiteral("/settings.conf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Preflight]\n" + key + '=' + value + '\n');
        }
        AppSettings settings;
        PreflightLimits limits = settings.preflightLimits();
        QCOMPARE(limits.strokeError, strokeError);
        QCOMPARE(limits.strokeWarning, strokeWarning);
        // Starts from the limits just read, because setPreflightLimits takes the whole set and not
        // a single value.
        limits.strokeError = 0.11;
        limits.strokeWarning = 0.17;
        settings.setPreflightLimits(limits);
        // Read through new objects while the first is still alive, so a stored limit has to be
        // visible without waiting for that object to go.
        QCOMPARE(AppSettings().preflightLimits().strokeError, 0.11);
        QCOMPARE(AppSettings().preflightLimits().strokeWarning, 0.17);
    }

    void valuesComeBack()
    {
        const ConfigHome config({});
        PreflightLimits limits;
        // Differs from the defaults in this one limit, which is the one compared at the end.
        limits.capWarning = 2.25;
        {
            // The writing object ends with this block, so the values checked below come from a
            // second one and not from what the first still holds.
            AppSettings settings;
            settings.setComposeAtOnce(true);
            settings.setProductionChoice(kOldChoice);
            settings.setPreflightLimits(limits);
            // The negative x is deliberate: a window may stand on a screen to the left of the main
            // one, and such a place must come back unchanged, unlike the rectangles without a size
            // or beyond any screen.
            settings.setPreflightPlace(QRect(-300, 40, 600, 640));
        }
        const AppSettings settings;
        QVERIFY(settings.composeAtOnce());
        QCOMPARE(settings.productionChoice(), kOldChoice);
        QCOMPARE(settings.preflightLimits().capWarning, 2.25);
        QCOMPARE(settings.preflightPlace(), QRect(-300, 40, 600, 640));
    }
};

VELMORA_TEST_MAIN(TestAppSettings)
#include "test_appsettings.moc"
