// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace velmora {
class HeldWrites;
}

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

// While one lives, the files this thread writes are held, and commit() writes all of them or
// none: a run with several outputs leaves nothing half done.
class AllOrNothing
{
public:
    AllOrNothing();
    ~AllOrNothing();
    AllOrNothing(const AllOrNothing &) = delete;
    AllOrNothing &operator=(const AllOrNothing &) = delete;

    Status commit();

private:
    std::unique_ptr<HeldWrites> m_held;
};

} // namespace velmora::workspace
