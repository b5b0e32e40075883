// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"
#include "model/status.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmora {

// Writes the bytes under the name. A regular file, or a new name, is replaced whole or not at
// all; a named pipe or a device (/dev/null, a terminal) is written straight into, for renaming
// over it would replace the node itself; "-" is standard output. A name holding a NUL
// character is refused. A failure reports "Cannot create file "%s". %s".
Status writeFileAtomically(const QString &path, const QByteArray &bytes);

// While one lives, the writes that this thread makes through writeFileAtomically() are held
// instead of made, so that a run with several outputs writes all of them or none: commit()
// writes every regular file to a temporary beside it, the pipes and devices next, and only
// when all of that went well puts the regular files in place. Scopes do not nest.
class HeldWrites
{
public:
    HeldWrites();
    ~HeldWrites();
    HeldWrites(const HeldWrites &) = delete;
    HeldWrites &operator=(const HeldWrites &) = delete;

    // Stops holding and writes what was held. A failure leaves no regular file changed.
    Status commit();

    struct Write {
        QString path;
        QByteArray bytes;
    };

private:
    friend Status writeFileAtomically(const QString &, const QByteArray &);
    QList<Write> m_writes;
    bool m_holding = true;
};

// Reads a whole file; a failure reports "Cannot open file "%s". %s".
Status readWholeFile(const QString &path, QByteArray *bytes);

} // namespace velmora
