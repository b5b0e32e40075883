// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/designfile.h"
#include "model/buildinfo.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

using namespace velmora;
using velmora::test::ProgramRun;
using velmora::test::runProgram;

namespace {

// Installs the build with cmake, packs it with cpack, then judges the results with outside tools,
// by comparing files and by running the program itself. initTestCase comes first and fills in the
// paths of the installed tree, the unpacked package and the package file, which the later tests
// read. Those tests write their own output elsewhere: the MIME database and the working folders
// get temporary folders of their own, and the rendered seal goes beside the trees, so the tests do
// not depend on each other's order. Tool runs are reported through failureOf, and whole folders
// are compared as the maps filesBelow builds.
const QString kId = QLatin1String(kApplicationId);
// The window's module below /usr, where the installed program looks for it.
const QString kWindowModule =
    QDir::cleanPath(QStringLiteral("bin/") + QLatin1String(kWindowModuleDirFromProgram) + u'/' +
                    QLatin1String(kWindowModuleFile));

// Packing a sanitizer build on a busy machine takes minutes.
ProgramRun runTool(const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    return runProgram(program, arguments, env, 600000);
}

QString failureOf(const ProgramRun &run)
{
    // The two-argument arg() fills %2 and %3 in one pass, so a percent sequence inside the
    // program's output is not taken for a placeholder.
    return QStringLiteral("exit %1\n%2%3").arg(run.exitCode).arg(run.out, run.err);
}

// Every file below the folder, relative to it, with its content.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Only files are listed: an empty folder leaves no trace in the map, which is why the tests
    // check or create "stamp" separately. A missing folder gives an empty map. Hidden files are
    // not asked for.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Relative keys let trees at different places be compared with ==, which then covers names
        // and contents at once.
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Whom the program runs as in the working-folder test: a user other than root, for whom a
// read-only folder is read-only. Tests run by root run it as "nobody".
struct OtherUser {
    // By default these are the test's own ids, so without switching the program simply runs as the
    // current user.
    uid_t uid = getuid();
    gid_t gid = getgid();
    bool switching = false;
    OtherUser()
    {
        if (geteuid() != 0)
            return;
        // Reached only with root's effective id, which both the chown in giveTo and the later
        // setuid need.
        if (const passwd *nobody = getpwnam("nobody")) {
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
            switching = true;
        }
    }
};

// Without switching there is nothing to do, as the folders the test makes already belong to the
// user the program runs as. The result is false only when a needed chown fails.
bool giveTo(const QString &path, const OtherUser &user)
{
    return !user.switching || chown(QFile::encodeName(path).constData(), user.uid, user.gid) == 0;
}

} // namespace

// The program as installed: "cmake --install" into a temporary DESTDIR, and the Debian package
// that cpack makes, unpacked with dpkg-deb. Both trees must hold the same files.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_installed; // the DESTDIR tree's /usr
    QString m_unpacked;  // the package's /usr
    // Path of the one .deb that cpack made. The package tests read its control fields directly,
    // since unpacking with -x does not extract them into the tree.
    QString m_package;

private slots:
    // Qt Test calls this once before the other tests, and a failed check here keeps them from
    // running, so they can rely on the three paths being set.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Another user must reach the trees (the working-folder test runs the program as one).
        QFile::setPermissions(m_root.path(), QFile::permissions(m_root.path()) | QFile::ReadOther |
                                                 QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the install prefix: with the prefix /usr the files land
        // in dest/usr, while the paths known to the install rules remain those of a real system
        // installation.
        env.insert(QStringLiteral("DESTDIR"), m_root.filePath(QStringLiteral("dest")));
        const ProgramRun install =
            runTool(QStringLiteral(VELMORA_CMAKE), {"--install", VELMORA_BUILD_DIR, "--prefix", "/usr"}, env);
        QVERIFY2(install.exitCode == 0, qPrintable(failureOf(install)));
        m_installed = m_root.filePath(QStringLiteral("dest/usr"));

        const QString debDir = m_root.filePath(QStringLiteral("deb"));
        // The package goes into a folder below the temporary root, so the search for *.deb cannot
        // pick up a package left in the build folder by an earlier run.
        const ProgramRun pack =
            runTool(QStringLiteral(VELMORA_CPACK),
                    {"-G", "DEB", "--config", VELMORA_BUILD_DIR "/CPackConfig.cmake", "-B", debDir});
        QVERIFY2(pack.exitCode == 0, qPrintable(failureOf(pack)));
        const QStringList debs = QDir(debDir).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Must come before constFirst, which may not be called on an empty list. More than one
        // package fails as well, as it would be unclear which one to test.
        QCOMPARE(debs.size(), 1);
        m_package = QDir(debDir).filePath(debs.constFirst());
        // Option -x only extracts the files. Nothing is installed on the machine and no maintainer
        // script runs.
        const ProgramRun unpack = runTool(QStringLiteral("dpkg-deb"),
                                          {"-x", m_package, m_root.filePath(QStringLiteral("unpacked"))});
        QVERIFY2(unpack.exitCode == 0, qPrintable(failureOf(unpack)));
        m_unpacked = m_root.filePath(QStringLiteral("unpacked/usr"));
    }

    // Each row is one path that must exist in both trees. iconSize picks the kind of check: 0 for
    // a plain file, -1 for a folder, and a positive number for a PNG whose width and height must
    // both equal it.
    void filesInPlace_data()
    {
        QTest::addColumn<QString>("path"); // below /usr
        QTest::addColumn<int>("iconSize"); // a PNG of this size; 0: any file; -1: a folder
        const QString icons = QStringLiteral("share/icons/hicolor/");
        QTest::newRow("program") << "bin/velmora" << 0;
        QTest::newRow("window module") << kWindowModule << 0;
        QTest::newRow("desktop entry") << "share/applications/" + kId + ".desktop" << 0;
        QTest::newRow("scalable icon") << icons + "scalable/apps/" + kId + ".svg" << 0;
        // Both %1 marks take the same number, so 48 gives share/icons/hicolor/48x48/apps/ and an
        // expected image of 48 by 48.
        for (const int size : {48, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px icon").arg(size)))
                << icons + QStringLiteral("%1x%1/apps/").arg(size) + kId + ".png" << size;
        QTest::newRow("AppStream metadata") << "share/metainfo/" + kId + ".metainfo.xml" << 0;
        QTest::newRow("design file type") << "share/mime/packages/" + kId + ".xml" << 0;
        QTest::newRow("man page") << "share/man/man1/velmora.1.gz" << 0;
        QTest::newRow("sample template") << "share/velmora/samples/shablon/red_seal.txt" << 0;
        QTest::newRow("sample emblem") << "share/velmora/samples/gerb/star.bmp" << 0;
        QTest::newRow("folder for seal images") << "share/velmora/samples/stamp" << -1;
    }
    void filesInPlace()
    {
        QFETCH(QString, path);
        QFETCH(int, iconSize);
        // A file that the install rules provide but the package lacks, or the reverse, fails here
        // with the full path in the message.
        for (const QString &tree : {m_installed, m_unpacked}) {
            const QFileInfo info(QDir(tree).filePath(path));
            QVERIFY2(iconSize < 0 ? info.isDir() : info.isFile(), qPrintable(info.filePath()));
            // An image that cannot be decoded has the size 0 by 0, so a damaged PNG fails too, not
            // just one of the wrong size.
            if (iconSize > 0)
                QCOMPARE(QImage(info.filePath()).size(), QSize(iconSize, iconSize));
        }
        // The unpacked copy needs no such check, as unpackedProgramRendersASeal runs it.
        if (path == QLatin1String("bin/velmora"))
            QVERIFY(QFileInfo(QDir(m_installed).filePath(path)).isExecutable());
    }

    void samplesInstalledWhole()
    {
        const QMap<QString, QByteArray> samples = filesBelow(QStringLiteral(VELMORA_SOURCE_DIR "/samples"));
        QMap<QString, QByteArray> expected = samples;
        expected.remove(QStringLiteral("stamp/.keep"));
        // Comparing the maps catches a missing, an added and a changed file alike, so a new sample
        // in the source folder must also reach the installation.
        QCOMPARE(filesBelow(QDir(m_installed).filePath(QStringLiteral("share/velmora/samples"))), expected);
    }

    void desktopEntryValidates()
    {
        const ProgramRun run = runTool(
            QStringLiteral("desktop-file-validate"),
            {QDir(m_installed)
                 .filePath(QStringLiteral("share/applications/") + kId + QStringLiteral(".desktop"))});
        QCOMPARE(run.exitCode, 0);
        // The validator can print warnings or hints and still exit with 0, so both output streams
        // must be empty as well.
        QCOMPARE(run.out + run.err, QString()); // not even a hint
        const QByteArray entry = test::readAll(
            QDir(m_installed)
                .filePath(QStringLiteral("share/applications/") + kId + QStringLiteral(".desktop")));
        // The leading newline ties the key to the start of a line, and the closing ";" with its
        // newline means that the design file's type is the only one in the list.
        QVERIFY(entry.contains("\nMimeType=" + QByteArray(kDesignFileMimeType) + ";\n"));
    }

    // The desktop learns the design file's type from the installed XML: by its suffix, and by
    // its content when the suffix is lost. The database is built in a tree of the test's own.
    void designFileTypeRegistered()
    {
        const QString xml = QDir(m_installed).filePath(QStringLiteral("share/mime/packages/") + kId + ".xml");
        // The rest of the test works on the installed copy alone. Being identical, the package's
        // copy is covered with it.
        QCOMPARE(
            test::readAll(xml),
            test::readAll(QDir(m_unpacked).filePath(QStringLiteral("share/mime/packages/") + kId + ".xml")));
        // With --noout xmllint prints no document, only complaints, so anything on its error
        // stream is a failure.
        const ProgramRun lint = runTool(QStringLiteral("xmllint"), {"--noout", xml});
        QVERIFY2(lint.exitCode == 0 && lint.err.isEmpty(), qPrintable(failureOf(lint)));

        QTemporaryDir tree;
        // update-mime-database takes a "mime" folder and reads the XML from "packages" inside it,
        // so the copy needs just this layout. The generated files appear directly in "mime".
        QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(xml, tree.filePath(QStringLiteral("mime/packages/")) + kId + ".xml"));
        const ProgramRun update =
            runTool(QStringLiteral("update-mime-database"), {tree.filePath(QStringLiteral("mime"))});
        QVERIFY2(update.exitCode == 0, qPrintable(failureOf(update)));
        // Leaving out the first letter matches both "Warning" and "warning". The exit code alone
        // would not reveal them.
        QVERIFY2(!(update.out + update.err).contains(QLatin1String("arning")), qPrintable(failureOf(update)));

        const QByteArray type(kDesignFileMimeType);
        const QList<QByteArray> globs =
            test::readAll(tree.filePath(QStringLiteral("mime/globs2"))).split('\n');
        // Lines of globs2 read weight:type:pattern, and 50 is the weight a pattern gets when the
        // XML names none. The list is searched for a whole line, so a longer suffix or another
        // weight does not match.
        QVERIFY2(globs.contains("50:" + type + ":*." + kDesignFileSuffix), qPrintable(globs.join('\n')));
        QVERIFY(test::readAll(tree.filePath(QStringLiteral("mime/subclasses")))
                    .contains(type + " application/json"));
        // The magic looks for the format name where the writer puts it.
        const QByteArray magic = test::readAll(tree.filePath(QStringLiteral("mime/magic")));
        // A section of the magic file opens with [priority:type], so this checks the priority 80
        // along with the type.
        QVERIFY2(magic.contains("[80:" + type + "]\n"), magic.constData());
        const QByteArray named = '"' + QByteArray(kDesignFileFormat) + '"';
        QVERIFY(magic.contains(named));
        // Links the rule to real output: a default design, as encoded by the program, must show
        // the quoted format name within its first 256 bytes. first() also requires the encoded
        // text to be at least that long.
        QVERIFY(encodeDesignFile(OvalDesign{}).first(256).contains(named));
    }

    void appStreamMetadataValidates()
    {
        const QString path =
            QDir(m_installed)
                .filePath(QStringLiteral("share/metainfo/") + kId + QStringLiteral(".metainfo.xml"));
        // With --no-net the validator does not try to reach the addresses in the metadata, so the
        // result does not depend on a connection.
        const ProgramRun run = runTool(QStringLiteral("appstreamcli"), {"validate", "--no-net", path});
        QVERIFY2(run.exitCode == 0, qPrintable(failureOf(run)));
        // Issue lines start with a letter for their severity, such as "W: ". The multiline option
        // lets ^ match at every line, and even an "I: " line fails the test although the exit code
        // may be 0.
        static const QRegularExpression issue(QStringLiteral("^[EWI]: "),
                                              QRegularExpression::MultilineOption);
        QVERIFY2(!(run.out + run.err).contains(issue), qPrintable(run.out + run.err));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        // A raised program version without its own release entry fails here. The pattern stops
        // after the version, so further attributes may follow.
        QVERIFY(xml.contains(QStringLiteral("<release version=\"%1\"").arg(QLatin1String(kProgramVersion))));
        QVERIFY(xml.contains(QStringLiteral("<launchable type=\"desktop-id\">") + kId +
                             QStringLiteral(".desktop")));
        QVERIFY(xml.contains(QStringLiteral("<screenshot type=\"default\">")));
        QVERIFY(xml.contains(
            QStringLiteral("<mediatype>%1</mediatype>").arg(QLatin1String(kDesignFileMimeType))));
    }

    // The page renders without a warning, and every option that either command prints in its
    // help is described: a new option without its paragraph fails here.
    void manPageCoversEveryOption()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pager, width and locale are fixed so that the text does not depend on the settings of
        // whoever runs the test.
        env.insert(QStringLiteral("MANPAGER"), QStringLiteral("cat"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const ProgramRun man = runTool(
            QStringLiteral("man"),
            {"--warnings", "-l", QDir(m_installed).filePath(QStringLiteral("share/man/man1/velmora.1.gz"))},
            env);
        QVERIFY2(man.exitCode == 0, qPrintable(failureOf(man)));
        // Formatting warnings go to the error stream and need not change the exit code.
        QCOMPARE(man.err, QString());
        // groff may print a hyphen or a minus sign where the source has "-".
        QString page = man.out;
        page.replace(QChar(0x2010), u'-').replace(QChar(0x2212), u'-');
        for (const char *part : {"NAME", "SYNOPSIS", "velmora render", "velmora check", "OPTIONS",
                                 "BATCH FILES", "FILES", "EXIT STATUS", "velmora render --batch"})
            QVERIFY2(page.contains(QLatin1String(part)), part);
        QVERIFY(page.contains(QLatin1String(kProgramVersion)));

        // Captures long options only, and only at the start of the text or after a space or comma.
        // From "-x, --example <value>" it takes "--example" and passes over "-x".
        static const QRegularExpression option(QStringLiteral("(?:^|[ ,])(--[a-z][a-z-]*)"));
        const QString program = QDir(m_installed).filePath(QStringLiteral("bin/velmora"));
        for (const QStringList &help :
             {QStringList{"--help"}, QStringList{"render", "--help"}, QStringList{"check", "--help"}}) {
            // The help must work without a display too, hence this environment.
            const ProgramRun run = runProgram(program, help, test::environmentWithoutDisplay());
            QCOMPARE(run.exitCode, 0);
            QStringList options;
            for (const QString &line : run.out.split(u'\n')) {
                // Option entries are indented by two spaces and begin with a dash. Wrapped
                // description text and headings do not fit that pattern and are skipped.
                if (!line.startsWith(QLatin1String("  -")))
                    continue;
                // Splitting at double spaces leaves an empty field 0, before the indent, and the
                // option names in field 1. The description comes after a wider gap, so an option
                // merely mentioned there is not collected.
                auto matches = option.globalMatch(line.section(QLatin1String("  "), 1, 1));
                while (matches.hasNext())
                    options << matches.next().captured(1);
            }
            // If the layout of the help changed and nothing was recognised, the loop below would
            // pass without checking anything. This lower bound prevents that.
            QVERIFY(options.size() >= 4);
            for (const QString &name : std::as_const(options))
                QVERIFY2(page.contains(name), qPrintable(name + QStringLiteral(" is not in the man page")));
        }
    }

    // What the program links, and the plugins it loads for its window and TIFF output.
    void packageDependsOnWhatTheProgramLinks()
    {
        // Asked for several fields, dpkg-deb prints each with its name in front, which is why the
        // checks below can look for "Package: " and "Version: ".
        const ProgramRun run =
            runTool(QStringLiteral("dpkg-deb"), {"-f", m_package, "Package", "Version", "Depends"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("Package: velmora")), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("Version: ") + QLatin1String(kProgramVersion)),
                 qPrintable(run.out));
        // Names are searched for as plain text, so version limits after them do not matter. The
        // plugin packages are listed because Qt loads plugins at run time, which the program's
        // linked libraries do not show.
        for (const char *library : {"libqt6widgets6", "libqt6gui6", "libqt6core5compat6", "libtiff6", "libc6",
                                    "qt6-qpa-plugins", "qt6-image-formats-plugins"})
            QVERIFY2(run.out.contains(QLatin1String(library)), qPrintable(run.out));
    }

    // The description reads as written, its quotes and all: the summary, then the long text
    // as one paragraph.
    void packageDescriptionReadsAsWritten()
    {
        // Asked for a single field, dpkg-deb prints the value without the field name, so the first
        // line is the summary itself.
        const ProgramRun run = runTool(QStringLiteral("dpkg-deb"), {"-f", m_package, "Description"});
        QCOMPARE(run.exitCode, 0);
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.takeFirst(), QStringLiteral("designs round office seals and stamps"));
        for (QString &line : lines) {
            // In a control file the lines that continue a field begin with a space.
            QVERIFY2(line.startsWith(u' '), qPrintable(run.out));
            line = line.trimmed();
        }
        // Joining the trimmed lines undoes the wrapping, so it does not matter where the package
        // breaks them. A paragraph break is a line holding only a dot. It would leave that dot in
        // the joined text and fail the comparison.
        QCOMPARE(
            lines.join(u' '),
            QStringLiteral("Velmora designs a round office seal or rubber stamp and saves it as a picture: "
                           "circles, rings of text laid out letter by letter, centre texts and an emblem. "
                           "\"velmora render\" composes seals without a display."));
    }

    // The unpacked program finds what it needs without a display and draws a seal.
    void unpackedProgramRendersASeal()
    {
        const QString seal = m_root.filePath(QStringLiteral("seal.png"));
        const ProgramRun run =
            runProgram(QDir(m_unpacked).filePath(QStringLiteral("bin/velmora")),
                       {"render", "-c", "#1F3A93", "-o", seal}, test::environmentWithoutDisplay());
        QVERIFY2(run.exitCode == 0, qPrintable(failureOf(run)));
        // A missing plugin or library may only cause a message, so the error stream must be empty
        // too.
        QCOMPARE(run.err, QString());
        const QImage image(seal);
        // The command line gives no size, so this is the default one.
        QCOMPARE(image.size(), QSize(500, 500));
        // The point lies near the left edge at mid height, on the line of the outer circle. Its
        // colour must be exactly the one passed with -c.
        QCOMPARE(test::rgbAt(image, 10, 249), QRgb(0x1F3A93)); // circle 1
    }

    // An installed program's folder is read-only for its user: the working folders are made in
    // the documents folder of HOME, with the samples, also where the program's folder holds
    // working folders of its own.
    void workingFoldersOfAReadOnlyProgramFolder_data()
    {
        QTest::addColumn<bool>("programFolderHoldsThem");
        QTest::newRow("program folder without working folders") << false;
        QTest::newRow("program folder with working folders") << true;
    }
    void workingFoldersOfAReadOnlyProgramFolder()
    {
        QFETCH(bool, programFolderHoldsThem);
        const OtherUser user;
        // Every row gets a fresh folder, so files made in the first case cannot satisfy the
        // second.
        QTemporaryDir caseDir(m_root.filePath(QStringLiteral("case-XXXXXX")));
        // QTemporaryDir creates its folder for the owner alone. Without these rights the other
        // user could not even reach the program inside it.
        QFile::setPermissions(caseDir.path(), QFile::permissions(caseDir.path()) | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        // A copy of the installed program and its samples, the program's folder made read-only.
        const QString bin = caseDir.filePath(QStringLiteral("usr/bin"));
        const QString samples = caseDir.filePath(QStringLiteral("usr/share/velmora/samples"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::copy(QDir(m_installed).filePath(QStringLiteral("bin/velmora")),
                            bin + QStringLiteral("/velmora")));
        // The module keeps its place relative to the program, because that is where the program
        // looks for it.
        const QString module = caseDir.filePath(QStringLiteral("usr/") + kWindowModule);
        QVERIFY(QDir().mkpath(QFileInfo(module).path()));
        QVERIFY(QFile::copy(QDir(m_installed).filePath(kWindowModule), module));
        const QMap<QString, QByteArray> sampleFiles =
            filesBelow(QDir(m_installed).filePath(QStringLiteral("share/velmora/samples")));
        for (auto it = sampleFiles.cbegin(); it != sampleFiles.cend(); ++it) {
            QVERIFY(QDir().mkpath(QFileInfo(samples + u'/' + it.key()).path()));
            QVERIFY(
                QFile::copy(QDir(m_installed).filePath(QStringLiteral("share/velmora/samples/") + it.key()),
                            samples + u'/' + it.key()));
        }
        // The copy loop creates folders only for files, so this one, which may be empty, has to be
        // made by hand.
        QVERIFY(QDir().mkpath(samples + QStringLiteral("/stamp")));
        if (programFolderHoldsThem) {
            for (const char *folder : {"stamp", "shablon", "gerb"})
                QVERIFY(QDir().mkpath(bin + u'/' + QLatin1String(folder)));
        }
        // What mkpath grants depends on the umask of the test run. Setting the rights explicitly
        // lets the other user pass through these folders without being able to write there.
        for (const QString &dir :
             {caseDir.filePath(QStringLiteral("usr")), caseDir.filePath(QStringLiteral("usr/share")),
              caseDir.filePath(QStringLiteral("usr/share/velmora"))})
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                           QFile::ExeGroup);
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::ExeOther;
        // Has to follow the copying and the making of the folders above, since from here on the
        // owner cannot add anything to bin either.
        QVERIFY(QFile::setPermissions(bin, readOnly));

        const QString home = caseDir.filePath(QStringLiteral("home"));
        const QString runtime = caseDir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
        // Qt expects the runtime folder to belong to the user and to be closed to others. The
        // rights are set before giveTo changes the owner.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(giveTo(home, user) && giveTo(runtime, user));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These variables would override the defaults below HOME and lead the program to the real
        // user's folders, away from where the test looks.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELMORA_SITE_URL"), QString()); // no update check
        QProcess window;
        window.setProcessEnvironment(env);
        if (user.switching) {
            // Runs in the child process between fork and exec, so the test itself keeps its
            // rights. The order matters: once setuid has given up root, the groups can no longer
            // be changed. On failure _exit ends the child at once, without running the cleanup
            // code copied from the test.
            window.setChildProcessModifier([uid = user.uid, gid = user.gid] {
                if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                    _exit(126);
            });
        }
        window.start(bin + QStringLiteral("/velmora"), {});
        QVERIFY2(window.waitForStarted(), qPrintable(window.errorString()));

        const QString made = home + QStringLiteral("/Documents/Velmora");
        QMap<QString, QByteArray> expected = sampleFiles;
        // The window stays open, so the end of the process cannot serve as the signal. The wait
        // ends as soon as the files are complete, and also when the program stops early, which
        // saves sitting out the full minute after a crash.
        QTRY_VERIFY_WITH_TIMEOUT(filesBelow(made) == expected || window.state() == QProcess::NotRunning,
                                 60000);
        const QString output = QString::fromLocal8Bit(window.readAllStandardError());
        window.kill();
        window.waitForFinished();
        // The wait above also succeeds when the program has merely ended, so the content needs its
        // own check.
        QCOMPARE(filesBelow(made), expected);
        QVERIFY2(QFileInfo(made + QStringLiteral("/stamp")).isDir(), qPrintable(output));
        // Nothing was made beside the program.
        QStringList beside = QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Sorted to match the expected lists, which are in alphabetical order.
        beside.sort();
        QCOMPARE(beside, programFolderHoldsThem ? QStringList({"gerb", "shablon", "stamp", "velmora"})
                                                : QStringList{"velmora"});
        // Removing files from a folder needs write permission on it. With that restored for the
        // owner, caseDir can delete its tree when it goes out of scope.
        QFile::setPermissions(bin, readOnly | QFile::WriteOwner);
    }
};

VELMORA_TEST_MAIN(TestInstall)
#include "test_install.moc"
