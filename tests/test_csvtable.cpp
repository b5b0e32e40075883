// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/csvtable.h"

#include <QGuiApplication>
#include <QTest>

using namespace velmora;

// Checks how CSV bytes become a table of named columns and rows, and how a text with {column}
// placeholders is filled from one of those rows. Apart from windows1251(), each test runs once per
// row of its _data() table. Reading has to find the separator and the text encoding from the bytes
// alone, since the caller passes only the bytes and a name for messages. A failed read or
// expansion must return a message and leave the caller's output as it was.
class TestCsvTable : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void windows1251();
    void expands_data();
    void expands();
};

using Rows = QList<QStringList>;

void TestCsvTable::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<Rows>("rows");
    // The file line on which each kept record begins, counted from 1 with the header's line
    // included.
    QTest::addColumn<QList<int>>("lines");

    const QStringList ab{"a", "b"};
    QTest::newRow("comma") << QByteArray("a,b\n1,2\n3,4\n") << "," << ab << Rows{{"1", "2"}, {"3", "4"}}
                           << QList<int>{2, 3};
    QTest::newRow("semicolon, decimal commas stay in the field")
        << QByteArray("a;b\r\n40,5;x\r\n") << ";" << ab << Rows{{"40,5", "x"}} << QList<int>{2};
    // The header has one semicolon and one comma. With the semicolon chosen, "b,c" stays a single
    // column name.
    QTest::newRow("tie is a semicolon") << QByteArray("a;b,c\n1;2,3\n") << ";" << QStringList{"a", "b,c"}
                                        << Rows{{"1", "2,3"}} << QList<int>{2};
    // Counting the quoted commas would give two against one semicolon and pick the wrong
    // separator.
    QTest::newRow("separator in quotes does not count")
        << QByteArray("\"a,b,c\";d\n1;2\n") << ";" << QStringList{"a,b,c", "d"} << Rows{{"1", "2"}}
        << QList<int>{2};
    QTest::newRow("quoted separator, quote and line break")
        << QByteArray("a,b\n\"x,y\",\"say \"\"hi\"\"\nthere\"\n5,6") << "," << ab
        << Rows{{"x,y", "say \"hi\"\nthere"}, {"5", "6"}} << QList<int>{2, 4};
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFname,b\n\xD0\x96,2\n") << ","
                                     << QStringList{"name", "b"} << Rows{{"Ж", "2"}} << QList<int>{2};
    QTest::newRow("blank and empty rows skipped, short row filled")
        << QByteArray("a;b\n\n;\n1\n") << ";" << ab << Rows{{"1", ""}} << QList<int>{4};
    QTest::newRow("header names trimmed")
        << QByteArray(" a , b \n1,2") << "," << ab << Rows{{"1", "2"}} << QList<int>{2};
    QTest::newRow("empty quoted field")
        << QByteArray("a,b\n\"\",2\n") << "," << ab << Rows{{"", "2"}} << QList<int>{2};
}

void TestCsvTable::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QStringList, columns);
    QFETCH(Rows, rows);
    QFETCH(QList<int>, lines);

    CsvTable table;
    const Status status = readCsvTable(bytes, QStringLiteral("t.csv"), &table);
    QVERIFY2(status, qPrintable(status.message()));
    QCOMPARE(QString(table.separator), separator);
    QCOMPARE(table.columns, columns);
    // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps the
    // loop from indexing past the expected rows. The lines list needs one entry per expected row
    // as well.
    QCOMPARE(int(table.rows.size()), int(rows.size()));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        QCOMPARE(table.rows[i].values, rows[qsizetype(i)]);
        QCOMPARE(table.rows[i].line, lines[qsizetype(i)]);
    }
}

// Messages begin with the name given to the reader and a line number. Short rows are filled up,
// but a row longer than the header is refused.
void TestCsvTable::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty file") << QByteArray("") << "t.csv:1: the file has no header row naming the columns";
    QTest::newRow("unnamed column") << QByteArray("a,,c\n1,2,3")
                                    << "t.csv:1: column 2 of the header has no name";
    QTest::newRow("repeated column") << QByteArray("a,b,a\n") << "t.csv:1: the header names column «a» twice";
    QTest::newRow("too many fields") << QByteArray("a,b\n1,2\n1,2,3\n")
                                     << "t.csv:3: 3 fields where the header names 2 columns";
    QTest::newRow("quote left open, line of its record")
        << QByteArray("a,b\n1,2\n\"x\n\n") << "t.csv:3: a quoted field is not closed";
    QTest::newRow("quote inside a field")
        << QByteArray("a,b\n1,x\"y\n") << "t.csv:2: a quote inside a field that does not begin with one";
    QTest::newRow("text after the closing quote")
        << QByteArray("a,b\n\"x\"y,2\n") << "t.csv:2: text after a quoted field's closing quote";
}

void TestCsvTable::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    CsvTable table;
    // A marker that a refused read must not clear or overwrite.
    table.columns = {QStringLiteral("kept")};
    const Status status = readCsvTable(bytes, QStringLiteral("t.csv"), &table);
    QVERIFY(!status);
    QCOMPARE(status.message(), message);
    QCOMPARE(table.columns, QStringList{QStringLiteral("kept")});
}

// No encoding is passed in. The first two bytes, C3 EE, cannot begin valid UTF-8 text, so the
// reader has to take the bytes as Windows-1251.
void TestCsvTable::windows1251()
{
    // "Город;ИНН" and "Казань;1655" as a Russian spreadsheet saves them without UTF-8.
    const QByteArray bytes(
        "\xC3\xEE\xF0\xEE\xE4;\xC8\xCD\xCD\r\n\xCA\xE0\xE7\xE0\xED\xFC;1655\r\n\xA8\xB8\xB9");
    CsvTable table;
    QVERIFY(readCsvTable(bytes, QStringLiteral("t.csv"), &table));
    QCOMPARE(table.columns, (QStringList{QStringLiteral("Город"), QStringLiteral("ИНН")}));
    QCOMPARE(table.rows.at(0).values, (QStringList{QStringLiteral("Казань"), QStringLiteral("1655")}));
    // These three characters lie outside the code page's unbroken run from А to я, so a decoder
    // that only shifts that range would get them wrong.
    QCOMPARE(table.rows.at(1).values.at(0), QStringLiteral("Ёё№"));
}

void TestCsvTable::expands_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // An empty message marks a row that must succeed; otherwise expansion must fail with exactly
    // this text, and the expected column is not looked at.
    QTest::addColumn<QString>("message");

    QTest::newRow("two columns") << "ОГРН {ogrn} * ИНН {inn}"
                                 << "ОГРН 1161690012340 * ИНН 1655123453"
                                 << "";
    QTest::newRow("no braces") << "plain"
                               << "plain"
                               << "";
    QTest::newRow("escaped braces") << "{{ogrn}} }}"
                                    << "{ogrn} }"
                                    << "";
    // The loop column holds the text {ogrn}. Expansion makes one pass, so braces that come from
    // the data stay as they are.
    QTest::newRow("value taken in is not expanded again") << "{loop}"
                                                          << "{ogrn}"
                                                          << "";
    QTest::newRow("unknown column") << "x {kpp}"
                                    << ""
                                    << "no column is named «kpp»";
    QTest::newRow("open brace") << "x {ogrn"
                                << ""
                                << "a «{» with no «}» after it; write «{{» for a brace";
    QTest::newRow("lone closing brace") << "x }"
                                        << ""
                                        << "a «}» with no «{» before it; write «}}» for a brace";
}

void TestCsvTable::expands()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    CsvTable table;
    // The row's three values serve every case, and this check must pass before rows.front() may be
    // used.
    QVERIFY(
        readCsvTable("ogrn,inn,loop\n1161690012340,1655123453,{ogrn}\n", QStringLiteral("t.csv"), &table));
    QString out = QStringLiteral("untouched");
    const Status status = expandCsvValue(table, table.rows.front(), value, &out);
    if (message.isEmpty()) {
        QVERIFY2(status, qPrintable(status.message()));
        QCOMPARE(out, expected);
    } else {
        QVERIFY(!status);
        QCOMPARE(status.message(), message);
        // The text before the bad brace, such as "x ", must not reach the output either.
        QCOMPARE(out, QStringLiteral("untouched"));
    }
}

// Needs no window system, as this main creates a QCoreApplication and not a GUI one.
QTEST_GUILESS_MAIN(TestCsvTable)
#include "test_csvtable.moc"
