// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/shellwords.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// A line break does not count as a blank; the splitter tests for it separately.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

} // namespace

Status splitShellWords(QStringView line, QStringList *words)
{
    // Collected here and handed over only at the end, so that an early return with an error leaves
    // the caller's list alone.
    QStringList split;
    QString word;
    bool inWord = false; // also after quotes that held nothing: '' is a word
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line.at(i);
        if (isBlank(c) || c == u'\n') {
            if (inWord)
                split << word;
            word.clear();
            inWord = false;
            ++i;
        } else if (c == u'#' && !inWord) {
            // Inside a word "#" is an ordinary letter: a#b is one word.
            break;
        } else if (c == u'\\') {
            if (i + 1 >= n)
                return Status::error(QCoreApplication::translate(
                    "ShellWords", "a backslash at the end of the line escapes nothing"));
            // An escaped line break vanishes and neither begins nor ends a word, so the text on
            // both sides of it joins up.
            if (line.at(i + 1) != u'\n') {
                word += line.at(i + 1);
                inWord = true;
            }
            i += 2;
        } else if (c == u'\'') {
            const qsizetype close = line.indexOf(u'\'', i + 1);
            if (close < 0)
                return Status::error(QCoreApplication::translate(
                                         "ShellWords", "unterminated single quote (opened at column %1)")
                                         .arg(i + 1));
            // Appended to the current word, so a'b c'd gives the single word "ab cd".
            word += line.sliced(i + 1, close - i - 1);
            inWord = true;
            i = close + 1;
        } else if (c == u'"') {
            // Remembers the opening quote for the message, as i moves on.
            const qsizetype open = i++;
            inWord = true;
            for (;;) {
                if (i >= n) {
                    return Status::error(QCoreApplication::translate(
                                             "ShellWords", "unterminated double quote (opened at column %1)")
                                             .arg(open + 1));
                }
                const QChar d = line.at(i);
                // At the end of the input this is a null character, which matches no escape; the
                // next round then reports the open quote.
                const QChar next = i + 1 < n ? line.at(i + 1) : QChar();
                if (d == u'"') {
                    ++i;
                    break;
                }
                if (d == u'\\' && (next == u'"' || next == u'\\' || next == u'$' || next == u'`')) {
                    word += next;
                    i += 2;
                } else if (d == u'\\' && next == u'\n') {
                    i += 2;
                } else {
                    // A backslash before any other character stays, so "a\nb" keeps both the
                    // backslash and the n.
                    word += d;
                    ++i;
                }
            }
        } else {
            word += c;
            inWord = true;
            ++i;
        }
    }
    if (inWord)
        split << word;
    *words = split;
    return Status::ok();
}

bool isBlankOrCommentLine(QStringView line)
{
    // The first character that is not blank decides; an empty line has none and counts as blank.
    for (const QChar c : line) {
        if (!isBlank(c))
            return c == u'#';
    }
    return true;
}

} // namespace velmora
