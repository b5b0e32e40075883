// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>

namespace velmora {

// Writes the text in the local encoding, ending it with a line break when it has none.
void print(std::FILE *stream, const QString &text);

// "velmora render [options]": composes a seal without a window, running the same document
// operations as the buttons, or a batch of such renders. The arguments are the program's own:
// its name, "render", then the options. Returns the exit status: 0 done, 1 a step or a job
// failed, 2 usage (or an unreadable batch file).
int runRender(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);

// "velmora check [render options]": loads, sets and composes as render does (writing what -o
// and -s ask for, when given), then prints the findings of the check for manufacture, one a
// line, and a closing count. Returns 0 without errors, 3 with errors, 1 when a step failed, 2 for
// usage.
int runCheck(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace velmora
