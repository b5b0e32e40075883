// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/workingfolders.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velmora;

namespace {

// Creates missing parent folders first, so a fixture is described by its file path alone. A failed
// or short write ends the whole test program through qFatal, since results from a half-made
// fixture would mean nothing.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// The marker text keeps a file that cannot be opened distinct from an empty one when listings are
// compared.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Every file below the folder, as "relative/path=content", sorted.
QStringList contentsOf(const QString &folder)
{
    // Looks exactly one level down: files directly in the folder, or deeper than its subfolders,
    // are not listed. A folder that does not exist gives an empty list.
    QStringList found;
    const QDir root(folder);
    for (const QString &sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The subfolder gets an entry of its own, so an empty one such as "stamp/" still shows.
        found << sub + QLatin1Char('/');
        for (const QString &name : QDir(root.filePath(sub)).entryList(QDir::Files))
            found << sub + QLatin1Char('/') + name + QLatin1Char('=') +
                         QString::fromLatin1(readFile(root.filePath(sub + QLatin1Char('/') + name)));
    }
    found.sort();
    return found;
}

} // namespace

// The folders that the file dialogs start in: beside the program where it holds them and may
// write there, else in the user's documents folder, made on first use with the samples. The
// read-only program folder is tested on the installed program (test_install).
class TestWorkingFolders : public QObject
{
    Q_OBJECT

private slots:
    void chooseWorkingDir_data()
    {
        QTest::addColumn<bool>("programHoldsFolders");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("alreadyInDocuments"); // "folder/name=content"
        QTest::addColumn<QString>("chosen");                 // "program" or "documents"
        QTest::addColumn<QStringList>("documentsAfter");     // what Documents/Velmora holds

        // Mirrors the samples that chooseWorkingDir() writes for installed rows; change both
        // together.
        const QStringList samples{"gerb/", "gerb/star.bmp=star", "shablon/", "shablon/red_seal.txt=red",
                                  "stamp/"};
        QTest::newRow("build tree: nothing changes")
            << false << false << QStringList() << "program" << QStringList();
        // Samples exist here too, yet the folders beside the program win.
        QTest::newRow("portable copy beside installed data")
            << true << true << QStringList() << "program" << QStringList();
        // The test's bin folder is writable, so this row shows that being able to write there is
        // not enough: the three folders must already be there.
        QTest::newRow("installed, program folder writable (root)")
            << false << true << QStringList() << "documents" << samples;
        // The existing red_seal.txt stays "changed" although the sample says "red", mine.txt
        // survives, and only what is absent, gerb/star.bmp and stamp/, is added.
        QTest::newRow("what the user has is kept")
            << false << true << QStringList{"shablon/red_seal.txt=changed", "shablon/mine.txt=mine"}
            << "documents" << QStringList{"gerb/",
                                          "gerb/star.bmp=star",
                                          "shablon/",
                                          "shablon/mine.txt=mine",
                                          "shablon/red_seal.txt=changed",
                                          "stamp/"};
    }
    void chooseWorkingDir()
    {
        QFETCH(bool, programHoldsFolders);
        QFETCH(bool, installed);
        QFETCH(QStringList, alreadyInDocuments);
        QFETCH(QString, chosen);
        QFETCH(QStringList, documentsAfter);

        // A new tree for each row, so folders made by one row cannot influence the next.
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("bin"));
        const QString samples = root.filePath(QStringLiteral("share/velmora/samples"));
        const QString documents = root.filePath(QStringLiteral("home/Documents"));
        QDir().mkpath(program);
        QDir().mkpath(documents);
        if (programHoldsFolders) {
            for (const char *folder : {"stamp", "shablon", "gerb"})
                QDir().mkpath(program + QLatin1Char('/') + QLatin1String(folder));
        }
        if (installed) {
            writeFile(samples + QStringLiteral("/shablon/red_seal.txt"), "red");
            writeFile(samples + QStringLiteral("/gerb/star.bmp"), "star");
            QDir().mkpath(samples + QStringLiteral("/stamp"));
            // Without owner write permission the sample resembles an installed file. A plain
            // QFile::copy would carry that over, which the WriteOwner check at the end would
            // catch.
            QFile::setPermissions(samples + QStringLiteral("/gerb/star.bmp"),
                                  QFile::ReadOwner | QFile::ReadOther);
        }
        // Splits at the first equals sign: "shablon/mine.txt=mine" becomes the path
        // "shablon/mine.txt" and the content "mine". Later equals signs stay in the content.
        for (const QString &entry : alreadyInDocuments)
            writeFile(documents + QStringLiteral("/Velmora/") + entry.section(u'=', 0, 0),
                      entry.section(u'=', 1).toLatin1());

        const QString dir = velmora::chooseWorkingDir(program, documents, samples);
        // The trailing slash is part of the expected result, as callers append names directly.
        QCOMPARE(dir, chosen == QLatin1String("program") ? program + QLatin1Char('/')
                                                         : documents + QStringLiteral("/Velmora/"));
        QCOMPARE(contentsOf(documents + QStringLiteral("/Velmora")), documentsAfter);
        if (chosen == QLatin1String("documents")) {
            // The copies belong to the user, who may change them.
            QVERIFY(QFileInfo(dir + QStringLiteral("gerb/star.bmp")).permissions() & QFile::WriteOwner);
        }
    }

    // Where the documents folder cannot be used, the dialogs start beside the program as before.
    void unusableDocumentsFolder_data()
    {
        QTest::addColumn<bool>("documentsIsAFile");
        QTest::newRow("no documents folder known") << false;
        QTest::newRow("documents folder cannot be made") << true;
    }
    void unusableDocumentsFolder()
    {
        QFETCH(bool, documentsIsAFile);
        QTemporaryDir root;
        const QString program = root.filePath(QStringLiteral("bin"));
        const QString samples = root.filePath(QStringLiteral("share/velmora/samples"));
        QDir().mkpath(program);
        // With samples present and no folders beside the program, the documents folder would be
        // the choice if it were usable. Without this file the case would equal the build tree row
        // and pass for the wrong reason.
        writeFile(samples + QStringLiteral("/shablon/red_seal.txt"), "red");
        QString documents;
        if (documentsIsAFile) {
            documents = root.filePath(QStringLiteral("Documents"));
            // A regular file at this path makes it impossible to create Velmora below it.
            writeFile(documents, "a file where the folder should be");
        }
        QCOMPARE(velmora::chooseWorkingDir(program, documents, samples), program + QLatin1Char('/'));
    }

    // The test program runs from the build tree, where nothing changes.
    void buildTreeKeepsTheFoldersBesideTheProgram()
    {
        // Uses the real location of the test executable, not a temporary tree, so the outcome
        // depends on where it runs.
        QCOMPARE(WorkingDir(), ProgramDir());
        QCOMPARE(templateFolder(), ProgramDir() + QStringLiteral("shablon/"));
    }
};

VELMORA_TEST_MAIN(TestWorkingFolders)
#include "test_workingfolders.moc"
