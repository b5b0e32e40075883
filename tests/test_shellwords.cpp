// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shellwords.h"
#include "testsupport.h"

using namespace velmora;

// Tests how a line of text is split into words by POSIX shell quoting rules with no expansion. One
// set of rows serves two tests: split() checks splitShellWords against written expectations, and
// agreesWithTheShell() checks those expectations against a real /bin/sh. Further tests cover
// unterminated input, which must leave the output list alone, and isBlankOrCommentLine, which must
// agree with the splitter about lines without words.
class TestShellWords : public QObject
{
    Q_OBJECT

private slots:
    // Each row as "sh -c 'printf %s\\n ...'" would split it, but with nothing expanded.
    void split_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        using W = QStringList;
        QTest::newRow("plain") << "-t a.txt -o b.png" << W{"-t", "a.txt", "-o", "b.png"};
        QTest::newRow("blanks and tabs") << "  a \t b  " << W{"a", "b"};
        QTest::newRow("empty line") << "" << W{};
        QTest::newRow("single quotes") << "'a b' c" << W{"a b", "c"};
        QTest::newRow("single quotes keep all") << "'a\\b \"c\" $HOME #'" << W{"a\\b \"c\" $HOME #"};
        QTest::newRow("double quotes") << "\"a  b\"" << W{"a  b"};
        // Inside double quotes a backslash escapes only a double quote, a backslash, $ and `, or
        // removes a line break. Before other characters it stays, as the next row shows.
        QTest::newRow("double-quote escapes") << "\"a\\\"b\\\\c\\$d\\`e\"" << W{"a\"b\\c$d`e"};
        QTest::newRow("other backslashes in double quotes") << "\"a\\nb\\'c\"" << W{"a\\nb\\'c"};
        QTest::newRow("backslash outside quotes") << "a\\ b \\'c\\\"" << W{"a b", "'c\""};
        // Outside quotes the backslash goes and the letter stays, so this is an n and not a line
        // break.
        QTest::newRow("backslash before a letter") << "\\n" << W{"n"};
        QTest::newRow("parts join") << "a'b'\"c\"d" << W{"abcd"};
        // A pair of quotes starts a word even with nothing in it, so whether a word has begun
        // cannot be told from its length.
        QTest::newRow("empty quotes are words") << "'' \"\"" << W{"", ""};
        QTest::newRow("empty quotes inside a word") << "a''b\"\"" << W{"ab"};
        QTest::newRow("nothing expanded")
            << "$HOME ~ *.png `ls` $(x) {a,b}" << W{"$HOME", "~", "*.png", "`ls`", "$(x)", "{a,b}"};
        QTest::newRow("dollar in double quotes") << "\"$HOME\"" << W{"$HOME"};
        QTest::newRow("operators are characters") << "a;b | c>d &" << W{"a;b", "|", "c>d", "&"};
        // The open quote lies in the comment and is therefore no error.
        QTest::newRow("comment after words") << "a # b 'c" << W{"a"};
        QTest::newRow("hash inside a word") << "a#b" << W{"a#b"};
        // A # starts a comment only where a word would start. The empty quotes have already begun
        // one, so here it is an ordinary character.
        QTest::newRow("hash after empty quotes") << "''#b" << W{"#b"};
        QTest::newRow("quoted hash") << "'#a' \\#b \"#c\"" << W{"#a", "#b", "#c"};
        QTest::newRow("comment line") << "  # -o x.png" << W{};
        // A CR outside quotes separates like a blank, so the last word of a line from a CR LF file
        // does not carry it.
        QTest::newRow("CR of a CR LF file") << "a b\r" << W{"a", "b"};
        QTest::newRow("backslash and line break join") << "a\\\nb" << W{"ab"};
        QTest::newRow("line break separates") << "a\nb" << W{"a", "b"};
        QTest::newRow("line break in single quotes") << "'a\nb'" << W{"a\nb"};
        QTest::newRow("line break in double quotes") << "\"a\nb\"" << W{"a\nb"};
        QTest::newRow("escaped line break in double quotes") << "\"a\\\nb\"" << W{"ab"};
        QTest::newRow("cyrillic") << QString::fromUtf8("--set 'Edit1=ООО «Ромашка»'")
                                  << W{"--set", QString::fromUtf8("Edit1=ООО «Ромашка»")};
        // What reaches --set of a memo: its own "\n" survives quoting, not a bare backslash.
        QTest::newRow("memo break, single quotes") << "--set 'Memo1=A\\nB'" << W{"--set", "Memo1=A\\nB"};
        QTest::newRow("memo break, double quotes") << "--set \"Memo1=A\\nB\"" << W{"--set", "Memo1=A\\nB"};
        // Without quotes the backslash is lost before --set sees the text, so the memo would get
        // "AnB" on one line.
        QTest::newRow("memo break, unquoted") << "--set Memo1=A\\nB" << W{"--set", "Memo1=AnB"};
    }
    // The shell itself as the oracle, for every row it would not expand or redirect.
    void agreesWithTheShell_data() { split_data(); }
    void agreesWithTheShell()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        // Rows with these characters pass without a comparison, since the shell would expand them
        // or treat them as operators, while the splitter keeps them. CR is here for the opposite
        // reason: to the shell it is an ordinary character.
        for (const QChar c : QStringLiteral("$`*~{;|&<>()\r"))
            if (line.contains(c))
                return;
        // There the shell would end the command instead.
        if (QByteArrayView(QTest::currentDataTag()) == "line break separates")
            return;
        QProcess sh;
        // "set -f" turns off file name patterns, and "set --" makes the words the positional
        // parameters, even those that start with a dash. The line break after the text ends a
        // comment in it, so the loop still runs. Each word is printed with a NUL after it, because
        // words may contain line breaks.
        sh.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("set -f\nset -- ") + line +
                                       QStringLiteral("\nfor w in \"$@\"; do printf '%s\\0' \"$w\"; done")});
        if (!sh.waitForFinished(10000))
            QSKIP("no POSIX shell to compare with");
        QStringList fromShell = QString::fromUtf8(sh.readAllStandardOutput()).split(QChar(0));
        // "a\0b\0" splits into "a", "b" and an empty string. No output at all gives one empty
        // string, so removing it leaves the empty list expected for a line without words.
        fromShell.removeLast(); // after the last word's NUL
        QCOMPARE(fromShell, words);
    }

    void split()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        // Filled beforehand to show that the result replaces the old content instead of being
        // added to it.
        QStringList split{"untouched"};
        const Status s = splitShellWords(line, &split);
        QVERIFY2(s, qPrintable(s.message()));
        QCOMPARE(split, words);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("single quote") << "'abc"
                                      << "unterminated single quote (opened at column 1)";
        // Columns count from 1 and name the opening quote: it follows three characters, so it is
        // at column 4.
        QTest::newRow("single quote after words") << "-o 'a b"
                                                  << "unterminated single quote (opened at column 4)";
        QTest::newRow("double quote") << "a \"b c"
                                      << "unterminated double quote (opened at column 3)";
        // The escaped quote belongs to the text, so the one at column 1 is still open.
        QTest::newRow("escaped closing quote") << "\"a\\\""
                                               << "unterminated double quote (opened at column 1)";
        // Both problems are present, and the open quote is the one reported, not the backslash at
        // the end.
        QTest::newRow("backslash in open double quote") << "\"a\\"
                                                        << "unterminated double quote (opened at column 1)";
        QTest::newRow("after a closed quote") << "'a'\"b"
                                              << "unterminated double quote (opened at column 4)";
        QTest::newRow("double quote inside single") << "'a\"b"
                                                    << "unterminated single quote (opened at column 1)";
        QTest::newRow("backslash at the end") << "a\\"
                                              << "a backslash at the end of the line escapes nothing";
    }
    void refused()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        QStringList split{"untouched"};
        const Status s = splitShellWords(line, &split);
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        // A refused line leaves the caller's list as it was, with no words from before the error.
        QCOMPARE(split, QStringList{"untouched"});
    }

    void skippedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks") << " \t " << true;
        QTest::newRow("CR only") << "\r" << true;
        QTest::newRow("comment") << "# a job" << true;
        QTest::newRow("indented comment") << "\t  #" << true;
        QTest::newRow("job") << "-o a.png" << false;
        // A comment after words does not make the line skippable.
        QTest::newRow("indented job") << "  -o a.png # note" << false;
        QTest::newRow("quoted hash") << "'#'" << false;
        QTest::newRow("escaped hash") << "\\#" << false;
    }
    void skippedLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, skipped);
        QCOMPARE(isBlankOrCommentLine(line), skipped);
        // The splitter agrees: a skipped line holds no words, any other line at least one.
        QStringList words;
        // Rows here must also be valid to the splitter, so an unterminated quote does not belong
        // among them.
        QVERIFY(splitShellWords(line, &words));
        QCOMPARE(words.isEmpty(), skipped);
    }
};

VELMORA_TEST_MAIN(TestShellWords)
#include "test_shellwords.moc"
