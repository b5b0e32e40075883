#include "model/fields.h"
#include "model/numbers.h"
#include "testsupport.h"

using namespace velmora;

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
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("far beyond") << "99999999999999" << 0;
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
        QTest::newRow("leading blanks") << "  12" << true << 12;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("plus") << "+5" << true << 5;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("0x hex") << "0xff" << true << 255;
        QTest::newRow("negative hex") << "-$10" << true << -16;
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
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, value);
    }
};

VELMORA_TEST_MAIN(TestIntegerReading)
#include "test_integerreading.moc"
