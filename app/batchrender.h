// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdio>

namespace velmora {

// "velmora render --batch FILE": one render per line of the file, each from a fresh design,
// on the given number of threads (0: one per core). Failures go to err as "FILE:LINE: message"
// while the other jobs go on; on a terminal a progress line counts the jobs done. Returns the
// exit status: 0 all done, 1 a job failed, 2 the file could not be read.
int runBatch(const QString &file, int threads, std::FILE *err);

// "velmora render --csv FILE": one render per row of a spreadsheet whose header row names the
// columns: a job's long option without dashes ("output" is required) or a --set name; a value
// may take another column's with "{column}", and a column no name takes must be such a source.
// Failures go to err as "FILE:LINE:COLUMN: message" where a column is to blame. Exit status as
// for runBatch; a table that cannot be read, or a header that names no output or an unknown
// column, is 2 and renders nothing.
int runCsvBatch(const QString &file, int threads, std::FILE *err);

} // namespace velmora
