#pragma once

#include <QStringList>

#include <cstdio>

namespace velmora {

// "velmora render [options]": composes a seal without a window, running the same document
// operations as the buttons. Returns the exit status: 0 done, 1 a step failed, 2 usage.
int runRender(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace velmora
