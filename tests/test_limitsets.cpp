// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check's named limit sets, the limits files a shop keeps, "--limit KEY=MM", and the sets a
// user adds in the settings.

#include "document/appsettings.h"
#include "model/limitsets.h"
#include "testsupport.h"

#include <QTemporaryDir>

using namespace velmora;

namespace {

// The limits as "KEY=MM" in the keys' order, for one comparison that names what differs.
QString limitsText(const PreflightLimits &limits)
{
    // Each key carries a pointer to its member of PreflightLimits, so limits.*k.value reads that
    // limit. Numbers print in their shortest form: 1.0 becomes "CapErrorMm=1", which is how the
    // expected texts below must spell them.
    QStringList parts;
    for (const LimitKey &k : kLimitKeys)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(k.name)).arg(limits.*k.value);
    return parts.join(u' ');
}

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data,
// which fills the table its rows come from. The two names must change together, or QFETCH finds no
// columns. Most tests compare whole sets through limitsText, so a limit changed by mistake shows
// up as well as the one meant.
class TestLimitSets : public QObject
{
    Q_OBJECT

private slots:
    void builtInSets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("limits");
        // Taken from PreflightLimits itself, so the row ties the named default set to the member
        // defaults. The two rows below spell their numbers out, and changing those sets means
        // changing the texts here.
        QTest::newRow("default") << "по умолчанию" << limitsText(PreflightLimits{});
        QTest::newRow("photopolymer")
            << "фотополимер"
            << "LineErrorMm=0.1 LineWarningMm=0.2 CapErrorMm=1 CapWarningMm=2.35 GapWarningMm=0.4 "
               "StrokeErrorMm=0.1 StrokeWarningMm=0.2";
        QTest::newRow("laser rubber")
            << "лазерная резина"
            << "LineErrorMm=0.1 LineWarningMm=0.3 CapErrorMm=1.5 CapWarningMm=1.8 GapWarningMm=0.2 "
               "StrokeErrorMm=0.1 StrokeWarningMm=0.15";
    }
    void builtInSets()
    {
        QFETCH(QString, name);
        QFETCH(QString, limits);
        const LimitSet *set = builtInLimitSet(name);
        // QVERIFY leaves the test on failure, so the lines below may follow the pointer.
        QVERIFY(set);
        QCOMPARE(limitsText(set->limits), limits);
        // Each set holds its errors below its warnings, as the check reads them.
        QVERIFY(set->limits.lineError < set->limits.lineWarning);
        QVERIFY(set->limits.capError < set->limits.capWarning);
        // Holds whichever row runs: the default set stands first in the list.
        QCOMPARE(builtInLimitSets().front().name, defaultLimitSetName());
        // Set names are matched by exact case, unlike the limit keys, which are read in any case.
        QVERIFY(!builtInLimitSet(name.toUpper()));
    }

    // A limits file: [Preflight] as the settings keep it, or bare keys; the values given
    // replace the base, the others stay; a fault names the file, the line and the key and
    // changes nothing.
    void limitsFile_data()
    {
        // The rows wrap their text in QByteArray because Qt Test stores a bare literal as a
        // QString, which does not fit a column of bytes.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("limits"); // expected, or empty for a fault
        QTest::addColumn<QString>("inError");
        // Both good rows give the same two limits in different spellings, so one expected text
        // serves them. The limits not named keep their defaults.
        PreflightLimits shop;
        shop.lineWarning = 0.15;
        shop.capError = 1.25;
        const QString shopText = limitsText(shop);
        // Of the whole file just LineWarningMm and CapErrorMm count. Other groups are passed over,
        // and so are SetName and the keys of a stored set inside [Preflight]: CapErrorMm must come
        // out as 1.25, not as the 9 that belongs to set x.
        QTest::newRow("as the settings keep them")
            << QByteArray(
                   "[General]\ncomposeAtOnce=true\n\n[Preflight]\nLineWarningMm=0.15\nCapErrorMm=1.25\n"
                   "Sets\\\\x\\\\CapErrorMm=9\nSetName=x\n[ProductionExport]\nDpi=600\n")
            << shopText << QString();
        // The file opens with a UTF-8 byte order mark, mixes both line endings and puts one value
        // in quotes. The semicolon after \xBF also ends the escape; a hex digit there would be
        // taken into it.
        QTest::newRow("bare keys, any case, a mark, comments")
            << QByteArray(
                   "\xEF\xBB\xBF; our shop\n# rules of 2026\nlinewarningmm = 0.15\r\nCAPERRORMM=\"1.25\"\r\n")
            << shopText << QString();
        QTest::newRow("unknown key") << QByteArray("[Preflight]\nLineErorMm=0.1\n") << QString()
                                     << "shop.ini:2: no limit is called \"LineErorMm\"";
        QTest::newRow("decimal comma")
            << QByteArray("CapErrorMm=1,2\n") << QString() << "shop.ini:1: CapErrorMm";
        // Zero and, in the next row, 1000 both lie outside the range a limit may have.
        QTest::newRow("zero") << QByteArray("GapWarningMm=0\n") << QString() << "GapWarningMm";
        QTest::newRow("a thousand") << QByteArray("GapWarningMm=1000\n") << QString() << "GapWarningMm";
        QTest::newRow("not a number") << QByteArray("LineErrorMm=thin\n") << QString() << "\"thin\"";
        QTest::newRow("no value") << QByteArray("LineErrorMm\n") << QString() << "shop.ini:1";
        QTest::newRow("group not closed")
            << QByteArray("[Preflight\nLineErrorMm=0.1\n") << QString() << "shop.ini:1";
    }
    void limitsFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, limits);
        QFETCH(QString, inError);
        // Starts at the defaults, which are the base that the file's values replace.
        PreflightLimits read;
        const Status s = readLimitsFile(file, QStringLiteral("shop.ini"), &read);
        // An empty expected text marks a fault row. It cannot be mistaken for a real result, since
        // limitsText names every key.
        if (limits.isEmpty()) {
            QVERIFY(!s);
            QVERIFY2(s.message().contains(inError), qPrintable(s.message()));
            // A refused file must leave the target as it was, here still at the defaults.
            QCOMPARE(limitsText(read), limitsText(PreflightLimits{}));
        } else {
            QVERIFY2(s, qPrintable(s.message()));
            QCOMPARE(limitsText(read), limits);
        }
    }

    void limitOverride_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // "KEY=MM" as reports name it, or empty for a fault
        QTest::addColumn<QString>("inError");
        QTest::newRow("by the settings' name") << "CapErrorMm=1.2"
                                               << "CapErrorMm=1.2" << QString();
        // The key comes back in its own spelling and without the blanks, so "gapwarningmm = 0.35"
        // reads as "GapWarningMm=0.35".
        QTest::newRow("any case, blanks") << "gapwarningmm = 0.35"
                                          << "GapWarningMm=0.35" << QString();
        // The name must be whole: CapError lacks the Mm and is refused, not completed.
        QTest::newRow("unknown key") << "CapError=1.2" << QString() << "no limit is called \"CapError\"";
        QTest::newRow("no value") << "CapErrorMm" << QString() << "KEY=MM";
        QTest::newRow("decimal comma") << "CapErrorMm=1,2" << QString() << "\"1,2\"";
        QTest::newRow("negative") << "CapErrorMm=-1" << QString() << "\"-1\"";
        QTest::newRow("too long") << "CapErrorMm=5000" << QString() << "\"5000\"";
    }
    void limitOverride()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        QFETCH(QString, inError);
        LimitOverride limit;
        const Status s = readLimitOverride(text, &limit);
        if (read.isEmpty()) {
            QVERIFY(!s);
            QVERIFY2(s.message().contains(inError), qPrintable(s.message()));
        } else {
            QVERIFY2(s, qPrintable(s.message()));
            // Writing the override back as text checks the key and the number in one comparison.
            QCOMPARE(limitOverrideText(limit), read);
        }
    }

    // A batch line's choices over the command's: its own set wins, its single limits come last.
    void lineChoicesOverTheBatchs()
    {
        LimitOverride wideCap, lineCap;
        QVERIFY(readLimitOverride(QStringLiteral("CapErrorMm=1.1"), &wideCap));
        QVERIFY(readLimitOverride(QStringLiteral("CapErrorMm=1.4"), &lineCap));
        // The wide choice stands for the command's, with a set and one limit. The line's choice
        // below names no set, which std::nullopt says, and gives another value for the same limit.
        const LimitChoice wide{QStringLiteral("фотополимер"), {wideCap}};
        const LimitChoice line{std::nullopt, {lineCap}};
        const LimitChoice merged = line.over(wide);
        QCOMPARE(merged.set, std::optional<QString>(QStringLiteral("фотополимер")));
        PreflightLimits limits;
        // Overrides are applied in their order, so the later one wins: 1.1 is written first, then
        // 1.4 over it. The base here is the default limits, not the set merged names, because just
        // the order is tested.
        applyOverrides(merged.overrides, &limits);
        QCOMPARE(limits.capError, 1.4);
        // Both overrides stay in the list and in its text; merging does not drop the one that is
        // replaced.
        QCOMPARE(limitChoiceText(*merged.set, merged.overrides),
                 QStringLiteral("фотополимер, CapErrorMm=1.1, CapErrorMm=1.4"));
        const LimitChoice own{QStringLiteral("лазерная резина"), {}};
        QCOMPARE(own.over(wide).set, std::optional<QString>(QStringLiteral("лазерная резина")));
    }

    void userSetNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("good");
        QTest::newRow("a shop's") << "Штемпель-Сервис, резина" << true;
        // Two blanks count as empty, so a name needs something besides spaces.
        QTest::newRow("empty") << "  " << false;
        QTest::newRow("a built-in name") << "фотополимер" << false;
        QTest::newRow("the window's word") << "user" << false;
        // A stored set's name is part of its settings key, between separators, as the Sets line in
        // limitsFile_data shows; a separator inside the name would split it.
        QTest::newRow("a slash") << "a/b" << false;
        QTest::newRow("a backslash") << "a\\b" << false;
    }
    void userSetNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, good);
        // The status is turned into a bool so that both sides of QCOMPARE have one type.
        QCOMPARE(bool(checkUserSetName(name)), good);
    }

    // A shop's sets are kept in the settings beside the window's limits; choosing a set makes
    // its numbers the window's, and changing a limit makes them the user's own again.
    void userSetsInTheSettings()
    {
        // Declared outside both blocks, so the folder outlives the two AppSettings that use it,
        // and is removed at the end.
        QTemporaryDir folder;
        PreflightLimits shop;
        shop.capError = 1.7;
        {
            // The first settings object is gone when its block ends. The second one opens the same
            // folder, so what it finds was really stored and not just held in memory.
            AppSettings settings(folder.path());
            QCOMPARE(settings.limitSetName(), QStringLiteral("по умолчанию")); // nothing changed yet
            QVERIFY(settings.saveUserLimitSet(QStringLiteral("наша резина"), shop));
            QVERIFY(!settings.saveUserLimitSet(QStringLiteral("фотополимер"), shop));
            QVERIFY(settings.chooseLimitSet(QStringLiteral("наша резина")));
            // An unknown name is refused and leaves the choice alone; the next block still finds
            // the shop's set chosen.
            QVERIFY(!settings.chooseLimitSet(QStringLiteral("нет такого")));
        }
        {
            AppSettings settings(folder.path());
            QCOMPARE(settings.userLimitSets().size(), std::size_t(1));
            QCOMPARE(settings.userLimitSets().front().name, QStringLiteral("наша резина"));
            QCOMPARE(settings.limitSetName(), QStringLiteral("наша резина"));
            // Choosing the set brought its numbers along: 1.7 is the shop's own error limit.
            QCOMPARE(settings.preflightLimits().capError, 1.7);
            QVERIFY(settings.chooseLimitSet(QStringLiteral("лазерная резина")));
            QCOMPARE(limitsText(settings.preflightLimits()),
                     limitsText(builtInLimitSet(u"лазерная резина")->limits));
            // Starts from the laser set just chosen and moves one limit from 0.2 to 0.45. The
            // numbers then match no chosen set, so the name turns empty while the limits stay.
            PreflightLimits own = settings.preflightLimits();
            own.gapWarning = 0.45;
            settings.setPreflightLimits(own);
            QCOMPARE(settings.limitSetName(), QString());
            QCOMPARE(settings.preflightLimits().gapWarning, 0.45);
        }
    }
};

// The class with Q_OBJECT stands in a .cpp, so the code moc writes for it has to be included
// below, after the class, or the program does not link.
VELMORA_TEST_MAIN(TestLimitSets)
#include "test_limitsets.moc"
