// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/translations.h"

#include <QStringList>

namespace velmora {

// The window, its dialogs, printing and the update probe are a module of their own, loaded
// only when the window is asked for: a render process then neither loads nor binds the widget,
// printing and network libraries. The module holds its own copy of the core, and shows nothing
// of it but the two symbols below. Its file's name and place are in model/buildinfo.h.

// What the program hands the window. QApplication keeps argc by reference, so it is main's own.
struct WindowStart {
    int *argc;
    char **argv;
    QStringList arguments; // without the language option, which was read already
    Language language;
};

// Runs the window, or answers its --help and --version, through the module found beside the
// program (a build tree) or where it is installed. A module that is missing, cannot be loaded
// or belongs to another version is said in one line, with exit status 1.
int runWindowModule(int &argc, char **argv, const QStringList &arguments, Language language);

} // namespace velmora

extern "C" {
// The version of the program the module was built with; a module of another version is not run.
const char *velmora_window_version();
// The window's main: the exit status of the window or of its command line.
int velmora_window_main(const velmora::WindowStart *start);
}
