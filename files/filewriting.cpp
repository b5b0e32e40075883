#include "files/filewriting.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace velmora {

Status writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return Status::error(QStringLiteral("Cannot create file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return Status::ok();
}

Status readWholeFile(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Status::error(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Status::error(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return Status::ok();
}

QString withExtensionUnlessPresent(const QString &path, const QString &extension)
{
    return path.contains(extension, Qt::CaseSensitive) ? path : path + extension;
}

} // namespace velmora
