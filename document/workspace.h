// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QString>

// The program's surroundings as the window and the command line meet them: the working folders
// the file dialogs start in, the seal's fonts, and reading a file the user names.
namespace velmora::workspace {

// Settles the working folders, made with the samples where needed.
void prepare();
QString stampFolder();    // exported seal images
QString templateFolder(); // templates
QString emblemFolder();   // emblem pictures

// Registers the faces the seal is drawn in; once, before anything is composed.
void registerFonts();

// Reads a whole file; a failure reports "Cannot open file "%s". %s".
Status readFile(const QString &path, QByteArray *bytes);

} // namespace velmora::workspace
