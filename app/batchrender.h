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

} // namespace velmora
