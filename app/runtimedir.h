// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

#include <optional>

#include <signal.h>

namespace velmora {

// Qt looks for its runtime folder while it starts and warns when XDG_RUNTIME_DIR is not set. A
// private folder for this run keeps standard error for the program's own messages; it is
// removed when the run ends, also when a signal ends it: the signals that end a run are taken
// by a thread of their own (sigwait), which removes the folder in ordinary code and then lets
// the signal end the process as it would have.
class PrivateRuntimeDir
{
public:
    PrivateRuntimeDir();

private:
    static sigset_t endingSignals();

    std::optional<QTemporaryDir> m_dir;
};

} // namespace velmora
