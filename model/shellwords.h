// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QStringList>
#include <QStringView>

namespace velmora {

// Splits one line of a batch file into words as a POSIX shell quotes them, and expands nothing:
// "$", "`", globs and "~" stay as they are, and ; | & < > ( ) are ordinary characters.
// - Words are separated by blanks (space, tab; a CR too, so that CR LF files read alike).
// - Single quotes keep everything up to the next single quote.
// - Double quotes keep everything up to the next unescaped double quote; inside them a backslash
//   escapes only " \ $ ` and a line break (which it removes), and stays otherwise.
// - Outside quotes a backslash keeps the next character as it is, and removes a line break.
// - A "#" that begins a word begins a comment up to the end of the line.
// An unterminated quote, or a backslash with nothing after it, fails with a message that says
// where; the words are then left as they were.
Status splitShellWords(QStringView line, QStringList *words);

// A line that holds no job: only blanks, or "#" as its first character after blanks.
bool isBlankOrCommentLine(QStringView line);

} // namespace velmora
