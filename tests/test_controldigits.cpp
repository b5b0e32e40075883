// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/controldigits.h"
#include "testsupport.h"

using namespace velmora;

// Checks which strings count as valid ОГРН, ОГРНИП and ИНН numbers. Qt Test fills the table from
// numbers_data() and then runs numbers() once per row, where the row's kind picks the validator
// and its answer is compared with the expected one. The bad rows cover wrong lengths, characters
// other than ASCII digits, and control digits that do not fit the digits before them.
class TestControlDigits : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        const auto row = [](const char *tag, const char *kind, const QString &number, bool valid) {
            QTest::newRow(tag) << QString::fromLatin1(kind) << number << valid;
        };
        row("ОГРН, the issue's example", "ogrn", "1161690012340", true);
        row("ОГРН, another", "ogrn", "1167746123456", true);
        // The first twelve digits leave 10 after mod 11: the control digit is 0, not "10".
        row("ОГРН, remainder ten", "ogrn", "1000000000000", true);
        row("ОГРН, control digit off by one", "ogrn", "1167746123457", false);
        row("ОГРН, a leading digit changed", "ogrn", "1161690012341", false);
        row("ОГРН, a middle digit changed", "ogrn", "1161692012340", false);
        row("ОГРН, too short", "ogrn", "116169001234", false);
        row("ОГРН, too long", "ogrn", "11616900123400", false);
        row("ОГРН, a letter", "ogrn", "11616900123A0", false);
        row("ОГРН, a space", "ogrn", "116169001234 0", false);
        row("ОГРН, empty", "ogrn", "", false);
        // The first row's number in another script: a check that takes any Unicode digit would let
        // it through.
        row("ОГРН, Arabic-Indic digits", "ogrn", QString::fromUtf8("١١٦١٦٩٠٠١٢٣٤٠"), false);
        row("ОГРН, an ОГРНИП", "ogrn", "304500116000157", false);

        // The first fourteen digits leave 7 after mod 13, and 7 is the last digit.
        row("ОГРНИП, valid", "ogrnip", "304500116000157", true);
        // Mod 13 leaves 10 to 12 here: only the last digit of the remainder counts.
        row("ОГРНИП, remainder above nine", "ogrnip", "304500116000050", true);
        row("ОГРНИП, the old sample's number", "ogrnip", "304770000000000", false);
        row("ОГРНИП, control digit off by one", "ogrnip", "304500116000158", false);
        row("ОГРНИП, mod 11 instead of 13", "ogrnip", "304500116000156", false);
        row("ОГРНИП, too short", "ogrnip", "30450011600015", false);
        row("ОГРНИП, an ОГРН", "ogrnip", "1161690012340", false);
        // The sign brings this to fifteen characters, so length alone cannot reject it.
        row("ОГРНИП, a minus", "ogrnip", "-30450011600015", false);

        // The weighted sum of the first nine digits is 190, and 190 mod 11 is 3, the tenth digit.
        row("ИНН 10, the issue's example", "inn", "1655123453", true);
        row("ИНН 10, another", "inn", "7701234560", true);
        // The weighted sum is 241, which leaves 10 after mod 11 and is written as 0.
        row("ИНН 10, remainder ten", "inn", "7707083950", true);
        row("ИНН 10, control digit off by one", "inn", "1655123454", false);
        row("ИНН 10, a weighted digit changed", "inn", "1655133453", false);
        row("ИНН 10, two digits swapped", "inn", "6155123453", false);
        // Twelve digits carry two control digits: the weighted sums 148 and 141 leave 5 and 9.
        row("ИНН 12, valid", "inn", "500100732259", true);
        row("ИНН 12, last digit off", "inn", "500100732250", false);
        row("ИНН 12, eleventh digit off", "inn", "500100732269", false);
        row("ИНН 12, a leading digit changed", "inn", "600100732259", false);
        row("ИНН, eleven digits", "inn", "50010073225", false);
        row("ИНН, nine digits", "inn", "165512345", false);
        row("ИНН, thirteen digits", "inn", "1161690012340", false);
        row("ИНН, a letter", "inn", "16551234O3", false);
        row("ИНН, empty", "inn", "", false);
    }
    void numbers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, number);
        QFETCH(bool, valid);
        // Any kind other than the first two goes to the ИНН check, so a new kind needs its own
        // branch here.
        const bool got = kind == QLatin1String("ogrn")     ? isValidOgrn(number)
                         : kind == QLatin1String("ogrnip") ? isValidOgrnip(number)
                                                           : isValidInn(number);
        QCOMPARE(got, valid);
    }
};

VELMORA_TEST_MAIN(TestControlDigits)
#include "test_controldigits.moc"
