// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filewriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace velmora {

Status writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const auto failed = [&](const QString &reason) {
        return Status::error(QCoreApplication::translate("FileWriting", "Cannot create file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // A buffered write that the disk cuts short (full disk, size limit) is not reported by
    // commit(), which would put the shortened file in place of the old one: flush and check
    // the size before committing.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const int error = errno;
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString()
            : error != 0
                ? qt_error_string(error)
                : QCoreApplication::translate("FileWriting", "The file could not be written in full.");
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return Status::ok();
}

Status readWholeFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Status::error(QCoreApplication::translate("FileWriting", "Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Status::error(QCoreApplication::translate("FileWriting", "Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return Status::ok();
}
} // namespace velmora
