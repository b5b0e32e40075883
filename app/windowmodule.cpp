// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowmodule.h"

#include "app/commandline.h"
#include "model/buildinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <functional>

#include <dlfcn.h>

namespace velmora {

namespace {

// The places the module may be, in the order they are tried.
QStringList modulePlaces()
{
    const QString program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
    return {QDir(program).filePath(QLatin1String(kWindowModuleFile)),
            QDir::cleanPath(QDir(program).filePath(QLatin1String(kWindowModuleDirFromProgram)) + u'/' +
                            QLatin1String(kWindowModuleFile))};
}

// The reason is said in the window's language, whose translation needs an application object:
// it is worded once that is made.
int cannotOpen(int &argc, char **argv, Language language, const std::function<QString()> &reason)
{
    QCoreApplication core(argc, argv);
    installTranslations(language);
    print(stderr, QCoreApplication::translate("Window", "velmora: the window cannot open: %1. \"velmora "
                                                        "render\" composes a seal without it (see velmora "
                                                        "render --help).")
                      .arg(reason()));
    return 1;
}

} // namespace

int runWindowModule(int &argc, char **argv, const QStringList &arguments, Language language)
{
    const QStringList places = modulePlaces();
    QString path;
    for (const QString &place : places) {
        if (QFileInfo::exists(place)) {
            path = place;
            break;
        }
    }
    if (path.isEmpty()) {
        return cannotOpen(argc, argv, language, [&places] {
            return QCoreApplication::translate("Window", "its module was found neither at %1 nor at %2")
                .arg(places.at(0), places.at(1));
        });
    }
    // Every symbol is bound now, so that a module built against other libraries fails here with
    // the loader's reason rather than in the middle of the window.
    void *module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const QString error = QString::fromLocal8Bit(dlerror());
        return cannotOpen(argc, argv, language, [&path, &error] {
            return QCoreApplication::translate("Window", "its module %1 cannot be loaded (%2)")
                .arg(path, error);
        });
    }
    const auto version =
        reinterpret_cast<decltype(&velmora_window_version)>(dlsym(module, "velmora_window_version"));
    const auto main = reinterpret_cast<decltype(&velmora_window_main)>(dlsym(module, "velmora_window_main"));
    if (!version || !main) {
        return cannotOpen(argc, argv, language, [&path] {
            return QCoreApplication::translate("Window", "%1 is not the window's module").arg(path);
        });
    }
    if (std::strcmp(version(), kProgramVersion) != 0) {
        const QString other = QString::fromLocal8Bit(version());
        return cannotOpen(argc, argv, language, [&path, &other] {
            return QCoreApplication::translate("Window", "its module %1 belongs to version %2, not %3")
                .arg(path, other, QLatin1String(kProgramVersion));
        });
    }
    const WindowStart start{&argc, argv, arguments, language};
    // The module stays loaded until the process ends: Qt's objects made by it live until then.
    return main(&start);
}

} // namespace velmora
