// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// The folder of the running program, with its trailing "/".
QString ProgramDir();

// The folder of the data an installed program keeps beside it (samples, translations), with
// its trailing "/"; it exists only for an installed program.
QString installedDataDir();

// The folder that holds the working folders "stamp/", "shablon/" and "gerb/", with its
// trailing "/". Settled on the first call, which also makes missing folders where it chose the
// documents folder.
QString WorkingDir();

// The rule behind WorkingDir. The program's own folder serves where it holds the working
// folders and can be written (a build tree, a portable copy), and also where it is writable
// and the program is not installed (no samples folder given). Otherwise the working folders
// live in documentsDir + "/Velmora/": each one missing there is made and the samples of
// samplesDir (or of the program's own working folders) are copied into it; what the user
// already has is left alone. If that folder cannot be made, the program's folder serves.
QString chooseWorkingDir(const QString &programDir, const QString &documentsDir, const QString &samplesDir);

// The starting folders of the file dialogs, inside WorkingDir().
QString stampFolder();    // exported seal images
QString templateFolder(); // templates
QString emblemFolder();   // emblem pictures

} // namespace velmora
