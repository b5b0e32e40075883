// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filewriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

thread_local HeldWrites *t_held = nullptr;

Status cannotCreate(const QString &path, const QString &reason)
{
    return Status::error(QCoreApplication::translate("FileWriting", "Cannot create file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

bool isStandardOutput(const QString &path)
{
    return path == QStringView(kStandardOutputName);
}

// A node that exists and is no regular file (following links): a pipe, a device, a socket.
bool isSpecialFile(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
           !S_ISDIR(info.st_mode);
}

Status writeAllTo(int fd, const QString &path, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return cannotCreate(path, qt_error_string(n < 0 ? errno : ENOSPC));
        data += n;
        left -= n;
    }
    return Status::ok();
}

// A pipe or a device takes the bytes as they come: it has no temporary to rename and nothing
// to truncate.
Status writeStraight(const QString &path, const QByteArray &bytes)
{
    if (isStandardOutput(path)) {
        std::fflush(stdout); // anything printed before stays before the bytes
        return writeAllTo(STDOUT_FILENO, path, bytes);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return cannotCreate(path, qt_error_string(errno));
    const Status written = writeAllTo(fd, path, bytes);
    if (::close(fd) != 0 && written)
        return cannotCreate(path, qt_error_string(errno));
    return written;
}

// Writes the regular file's bytes to its temporary; the caller commits it or lets it go.
Status writeTemporary(QSaveFile &file, const QByteArray &bytes)
{
    const QString path = file.fileName();
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreate(path, file.errorString());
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
        return cannotCreate(path, reason);
    }
    return Status::ok();
}

Status writeAll(const QList<HeldWrites::Write> &writes)
{
    for (const HeldWrites::Write &w : writes) {
        if (w.path.contains(QChar(0)))
            return cannotCreate(
                QString(w.path).replace(QChar(0), QStringLiteral("\\0")),
                QCoreApplication::translate("FileWriting", "A file name cannot hold a NUL character."));
    }
    std::vector<std::unique_ptr<QSaveFile>> regular;
    const auto cancelAll = [&regular] {
        for (const auto &file : regular)
            file->cancelWriting();
    };
    std::vector<const HeldWrites::Write *> special;
    for (const HeldWrites::Write &w : writes) {
        if (isStandardOutput(w.path) || isSpecialFile(w.path)) {
            special.push_back(&w);
            continue;
        }
        regular.push_back(std::make_unique<QSaveFile>(w.path));
        if (Status s = writeTemporary(*regular.back(), w.bytes); !s) {
            cancelAll();
            return s;
        }
    }
    for (const HeldWrites::Write *w : special) {
        if (Status s = writeStraight(w->path, w->bytes); !s) {
            cancelAll();
            return s;
        }
    }
    for (const auto &file : regular) {
        if (!file->commit()) {
            const Status s = cannotCreate(file->fileName(), file->errorString());
            cancelAll();
            return s;
        }
    }
    return Status::ok();
}

} // namespace

Status writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    if (t_held && t_held->m_holding) {
        t_held->m_writes.append({path, bytes});
        return Status::ok();
    }
    return writeAll({{path, bytes}});
}

HeldWrites::HeldWrites()
{
    Q_ASSERT(!t_held);
    t_held = this;
}

HeldWrites::~HeldWrites()
{
    t_held = nullptr;
}

Status HeldWrites::commit()
{
    m_holding = false;
    const QList<Write> writes = std::exchange(m_writes, {});
    return writeAll(writes);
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
