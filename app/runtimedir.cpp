// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/runtimedir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <thread>

#include <pthread.h>

namespace velmora {

PrivateRuntimeDir::PrivateRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // Blocked before any thread starts, so that every thread inherits it.
    sigset_t endings = endingSignals();
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    m_dir.emplace(QDir::tempPath() + QStringLiteral("/velmora-runtime-XXXXXX"));
    if (!m_dir->isValid())
        return;
    // Qt makes the runtime folder again when it finds it missing, which it may do while a
    // signal's removal runs. The folder Qt is given lies inside ours: once ours is gone,
    // Qt cannot make it again, so nothing is left.
    const QString runtime = m_dir->path() + QStringLiteral("/run");
    if (!QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    std::thread([path = m_dir->path()] {
        const sigset_t waited = endingSignals();
        int signal = 0;
        if (sigwait(&waited, &signal) != 0)
            return;
        for (int tries = 0; tries < 100 && QFileInfo::exists(path); ++tries)
            QDir(path).removeRecursively();
        std::signal(signal, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        raise(signal);
    }).detach();
}

sigset_t PrivateRuntimeDir::endingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaddset(&set, signal);
    return set;
}

} // namespace velmora
