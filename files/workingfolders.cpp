// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/workingfolders.h"

#include "model/buildinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace velmora {

namespace {

// Settles where the user's working folders live, beside the program or under the documents folder,
// and fills the ones it has to make with samples. WorkingDir passes the paths from ProgramDir and
// installedDataDir to chooseWorkingDir once and keeps the answer for the rest of the run. The
// folder functions at the end append their name to that answer. Those names are written out there
// again, so a change to this list must be made in both places.
const std::array<QString, 3> kWorkingFolders = {QStringLiteral("stamp"), QStringLiteral("shablon"),
                                                QStringLiteral("gerb")};

// Adds the slash only where it is missing, so a path that already ends in one, such as the root
// "/", is not doubled.
QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// One missing name is enough for false, and a plain file of that name does not count as a folder.
bool holdsWorkingFolders(const QString &dir)
{
    for (const QString &name : kWorkingFolders) {
        if (!QFileInfo(QDir(dir).filePath(name)).isDir())
            return false;
    }
    return true;
}

// Makes the folder and copies the samples in; the copies belong to the user, writable even
// where the installed samples are not.
bool makeWithSamples(const QString &folder, const QString &samples)
{
    if (!QDir().mkpath(folder))
        return false;
    if (samples.isEmpty())
        return true;
    const QDir from(samples);
    // Only files directly in the samples folder are taken, not its subfolders; a samples folder
    // that does not exist lists nothing, and the new folder stays empty.
    for (const QString &name : from.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString target = QDir(folder).filePath(name);
        // QFile::copy does not overwrite an existing target. A file that fails to copy is passed
        // over, and the folder still counts as made.
        if (QFile::copy(from.filePath(name), target))
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return true;
}

} // namespace

QString ProgramDir()
{
    static const QString dir = withSlash(QCoreApplication::applicationDirPath());
    return dir;
}

QString installedDataDir()
{
    // cleanPath folds any ".." steps and drops a trailing slash, so the slash is added after it.
    return withSlash(QDir::cleanPath(ProgramDir() + QLatin1String(kDataDirFromProgram)));
}

QString chooseWorkingDir(const QString &programDir, const QString &documentsDir, const QString &samplesDir)
{
    const QString program = withSlash(programDir);
    const bool holds = holdsWorkingFolders(program);
    const bool installed = !samplesDir.isEmpty() && QFileInfo(samplesDir).isDir();
    if (QFileInfo(program).isWritable() && (holds || !installed))
        return program;
    if (documentsDir.isEmpty())
        return program;

    const QString dir = withSlash(QDir(documentsDir).filePath(QStringLiteral("Velmora")));
    // Installed samples come first, then the program's own folders when they exist but cannot be
    // written; with neither, the folders are made empty.
    const QString samples = installed ? samplesDir : holds ? program : QString();
    for (const QString &name : kWorkingFolders) {
        const QString folder = dir + name;
        // An existing folder is skipped even when empty, so samples the user has deleted do not
        // return at the next start.
        if (QFileInfo(folder).isDir())
            continue;
        if (!makeWithSamples(folder, samples.isEmpty() ? QString() : QDir(samples).filePath(name)))
            return program;
    }
    return dir;
}

QString WorkingDir()
{
    static const QString dir =
        chooseWorkingDir(ProgramDir(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         installedDataDir() + QStringLiteral("samples"));
    return dir;
}

// Like the two below, this may make folders on disk if it is the first to call WorkingDir.
QString stampFolder()
{
    return WorkingDir() + QStringLiteral("stamp/");
}
QString templateFolder()
{
    return WorkingDir() + QStringLiteral("shablon/");
}
QString emblemFolder()
{
    return WorkingDir() + QStringLiteral("gerb/");
}

} // namespace velmora
