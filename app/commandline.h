#pragma once

#include <QStringList>

#include <cstdio>

namespace velmora {

// "velmora render [options]": composes a seal without a window, running the same document
// operations as the buttons, or a batch of such renders. The arguments are the program's own:
// its name, "render", then the options. Returns the exit status: 0 done, 1 a step or a job
// failed, 2 usage (or an unreadable batch file).
int runRender(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace velmora
