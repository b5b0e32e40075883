// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/workspace.h"

#include "files/filewriting.h"
#include "files/workingfolders.h"
#include "render/fonts.h"

namespace velmora::workspace {

void prepare()
{
    WorkingDir();
}

QString stampFolder()
{
    // The qualifier is needed: a plain stampFolder() would find this function again and recurse
    // without end.
    return velmora::stampFolder();
}

QString templateFolder()
{
    return velmora::templateFolder();
}

QString emblemFolder()
{
    return velmora::emblemFolder();
}

void registerFonts()
{
    registerSealFonts();
}

Status readFile(const QString &path, QByteArray *bytes)
{
    return readWholeFile(path, bytes);
}

AllOrNothing::AllOrNothing() : m_held(std::make_unique<HeldWrites>()) {}

// Defined here, where HeldWrites is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type. Writes not committed by now are dropped.
AllOrNothing::~AllOrNothing() = default;

Status AllOrNothing::commit()
{
    return m_held->commit();
}

} // namespace velmora::workspace
