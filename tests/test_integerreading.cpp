// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fields.h"
#include "model/numbers.h"
#include "testsupport.h"

using namespace velmora;

// Feeds typed text to the readers for whole numbers, colours and decimals and compares what comes
// back with tables of expected results. Qt Test runs a slot once for each row that its _data twin
// adds, and QFETCH picks the row's columns by name. readIntText has no way to report a refusal and
// yields 0, while the other readers return an empty optional. The colour and decimal slots also
// write the value out again, so reader and writer are held to the same form.
class TestIntegerReading : public QObject
{
    Q_OBJECT

private slots:
    void fieldText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "490" << 490;
        QTest::newRow("negative") << "-16" << -16;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("lone minus") << "-" << 0;
        QTest::newRow("lone plus") << "+" << 0;
        QTest::newRow("letters") << "12a" << 0;
        QTest::newRow("blank inside") << "1 2" << 0;
        QTest::newRow("leading blank") << " 12" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // The minus is applied to a positive literal, and 2147483648 does not fit an int, hence
        // the LL and the cast back.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
        // One past the largest int: wrapping would give -2147483648 and clamping 2147483647, yet
        // the field must read 0.
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("far beyond") << "99999999999999" << 0;
        // Unicode counts these as the digits 1 and 2, so a check with QChar::isDigit() would let
        // them through; here they must read as 0.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << 0;
    }
    void fieldText()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(readIntText(text), value);
    }

    void delphiInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "12" << true << 12;
        // Blanks are skipped in front but refused behind; fieldText refuses them in front as well.
        QTest::newRow("leading blanks") << "  12" << true << 12;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("plus") << "+5" << true << 5;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("0x hex") << "0xff" << true << 255;
        QTest::newRow("negative hex") << "-$10" << true << -16;
        // Hex digits fill the 32-bit pattern, so eight Fs come out as -1, whereas the decimal
        // 2147483648 below counts as overflow.
        QTest::newRow("hex all bits") << "$FFFFFFFF" << true << -1;
        QTest::newRow("hex too long") << "$1FFFFFFFF" << false << 0;
        QTest::newRow("decimal overflow") << "2147483648" << false << 0;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("hex without digits") << "0x" << false << 0;
        QTest::newRow("word") << "yes" << false << 0;
    }
    void delphiInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int> read = strToInt(text);
        // QCOMPARE leaves the slot when it fails, so *read is reached only with a value present.
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, value);
    }

    void colorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("colorRef"); // 0x00BBGGRR
        QTest::newRow("red") << "#FF0000" << true << 0x000000FFu;
        QTest::newRow("blue") << "#0000FF" << true << 0x00FF0000u;
        // Red sits in the low byte: the pairs 12, AB, 34 turn round into 0x0034AB12.
        QTest::newRow("mixed") << "#12AB34" << true << 0x0034AB12u;
        QTest::newRow("small letters") << "#12ab34" << true << 0x0034AB12u;
        QTest::newRow("black") << "#000000" << true << 0u;
        QTest::newRow("no #") << "12AB34" << false << 0u;
        QTest::newRow("short form") << "#F00" << false << 0u;
        QTest::newRow("with alpha") << "#FF12AB34" << false << 0u;
        QTest::newRow("not hex") << "#12AG34" << false << 0u;
        QTest::newRow("blank after") << "#12AB34 " << false << 0u;
        QTest::newRow("colour name") << "red" << false << 0u;
        // U+FF14 has the digit value 4 in Unicode and keeps the text at seven characters, so a
        // length check alone would not refuse it.
        QTest::newRow("fullwidth digit") << QString::fromUtf8("#12AB3\uFF14") << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
    }
    void colorText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(uint, colorRef);
        const std::optional<ColorRef> read = readColorText(text);
        QCOMPARE(read.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(*read, ColorRef(colorRef));
        // The qualifier is needed because the slot colorText() hides the free function of that
        // name. Writing gives capitals, so #12ab34 comes back as #12AB34.
        QCOMPARE(velmora::colorText(*read), text.toUpper());
    }

    void decimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("written"); // the shortest form that reads back the same
        QTest::newRow("whole") << "40" << true << 40.0 << "40";
        QTest::newRow("fraction") << "41.5" << true << 41.5 << "41.5";
        QTest::newRow("trailing zeros") << "41.50" << true << 41.5 << "41.5";
        QTest::newRow("leading point") << ".5" << true << 0.5 << "0.5";
        QTest::newRow("trailing point") << "5." << true << 5.0 << "5";
        QTest::newRow("a third") << "0.3333333333333333" << true << 1.0 / 3.0 << "0.3333333333333333";
        // The written form must stay free of an exponent, since readDecimal refuses one (see 4e1):
        // 1e-21 is spelled out with its zeros.
        QTest::newRow("tiny") << "0.000000000000000000001" << true << 1e-21 << "0.000000000000000000001";
        QTest::newRow("zero") << "0" << true << 0.0 << "0";
        QTest::newRow("comma") << "40,5" << false << 0.0 << "";
        QTest::newRow("sign") << "-40" << false << 0.0 << "";
        QTest::newRow("plus") << "+40" << false << 0.0 << "";
        QTest::newRow("exponent") << "4e1" << false << 0.0 << "";
        QTest::newRow("blank") << " 40" << false << 0.0 << "";
        QTest::newRow("two points") << "4.0.1" << false << 0.0 << "";
        QTest::newRow("lone point") << "." << false << 0.0 << "";
        QTest::newRow("empty") << "" << false << 0.0 << "";
        QTest::newRow("inf") << "inf" << false << 0.0 << "";
        // 400 nines exceed the largest double, about 1.8e308; the reader must refuse them rather
        // than return infinity.
        QTest::newRow("beyond a double") << QString(400, u'9') << false << 0.0 << "";
    }
    void decimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        QFETCH(QString, written);
        const std::optional<double> read = readDecimal(text);
        QCOMPARE(read.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(*read, value);
        QCOMPARE(decimalText(*read), written);
        // QCOMPARE on two doubles allows a tiny relative difference; on two optionals it uses ==,
        // so this line demands exactly the same value after the round trip.
        QCOMPARE(readDecimal(written), read);
    }

    // A diameter as typed into the window: either separator, blanks around, within its range.
    void diameter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // 0: refused
        QTest::newRow("smallest") << "1" << 1.0;
        QTest::newRow("largest") << "500" << 500.0;
        QTest::newRow("comma") << "40,5" << 40.5;
        QTest::newRow("point, blanks") << "  40.5 " << 40.5;
        QTest::newRow("below the range") << "0,99" << 0.0;
        QTest::newRow("above the range") << "500.01" << 0.0;
        QTest::newRow("unit typed") << "40 мм" << 0.0;
        QTest::newRow("two separators") << "4,0.5" << 0.0;
        QTest::newRow("sign") << "+40" << 0.0;
    }
    void diameter()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const std::optional<double> read = readDiameterMm(text);
        // 0 can stand for a refusal because it lies outside the accepted range of 1 to 500.
        QCOMPARE(read.value_or(0.0), value);
    }
};

// The class is defined in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// here, after the class.
VELMORA_TEST_MAIN(TestIntegerReading)
#include "test_integerreading.moc"
