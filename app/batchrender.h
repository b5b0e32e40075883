// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/renderjob.h"

#include <QString>

#include <cstdio>

namespace velmora {

// How a batch runs: "render" or "check" for each line, the check's options the command gives
// every line (a line may give its own over them), on how many threads (0: one per core), and
// where its reports go.
struct BatchRun {
    RenderCommand command = RenderCommand::Render;
    RenderJob wide;
    int threads = 0;
    std::FILE *out = stdout;
    std::FILE *err = stderr;
};

// "velmora render --batch FILE": one render per line of the file, each from a fresh design.
// Failures go to err as "FILE:LINE: message" while the other jobs go on; on a terminal a
// progress line counts the jobs done. With --check each seal is checked first: its findings go
// to err as "FILE:LINE: error: ...", and one with errors is not written. "velmora check
// --batch" checks each line's seal and prints the findings so on out, with a closing count.
// Returns the exit status: 1 a job failed, else 3 a seal failed the check, else 0; 2 the file
// could not be read.
int runBatch(const QString &file, const BatchRun &batch);

// "velmora render --csv FILE": one render per row of a spreadsheet whose header row names the
// columns: a job's long option without dashes ("output" is required) or a --set name; a value
// may take another column's with "{column}", and a column no name takes must be such a source.
// Failures go to err as "FILE:LINE:COLUMN: message" where a column is to blame. Exit status as
// for runBatch; a table that cannot be read, or a header that names no output or an unknown
// column, is 2 and renders nothing.
int runCsvBatch(const QString &file, const BatchRun &batch);

} // namespace velmora
