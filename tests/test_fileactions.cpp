// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"
#include "app/integerfield.h"
#include "app/mainwindow.h"
#include "files/bmpreader.h"
#include "files/filewriting.h"
#include "files/workingfolders.h"
#include "windowtestsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

using namespace velmora;
using namespace velmora::test;

namespace {

// Drives the main window's file buttons, the real file dialogs and the program itself, and checks
// which files are written, what is asked and what is reported. Tests of the window queue file
// names and answers in the scripted dialogs, click a button by its object name, then read back the
// recorded prompts, start folders and errors. A queued name has to be there before the click,
// since a dialog that finds none counts as cancelled. Tests of the dialogs build a QtDialogs file
// dialog directly, and the last tests run the program as a separate process and judge it by exit
// code, error text and output files.
struct Window {
    SealDocument doc;
    test::ScriptedDialogs dialogs;
    // Declared last because members are built in order and destroyed in reverse: the document and
    // the dialogs exist before the window uses them, and the window goes first.
    MainWindow window{doc, dialogs, QStringLiteral("http://127.0.0.1/")};

    // The name must be the object name of a button in the window. QPushButton::click() emits the
    // signal before it returns, so a test can look at the results on the next line.
    void click(const char *name) { window.findChild<QPushButton *>(QLatin1String(name))->click(); }
};

} // namespace

using velmora::test::ProgramRun;
using velmora::test::runProgram;

// The class has no members. Each test makes the window, document and folder it needs, so the tests
// do not depend on their order.
class TestFileActions : public QObject
{
    Q_OBJECT

private slots:
    void workingFolders()
    {
        // The folder ends in a slash, which is why the expected paths below can be formed by plain
        // appending.
        QCOMPARE(ProgramDir(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        // No file names are queued, so each click opens a dialog that is cancelled. The start
        // folder is recorded all the same, in the order of the clicks: image, save template, load
        // template, emblem.
        Window w;
        w.click("Button14");
        w.click("Button15");
        w.click("Button16");
        w.click("Button21");
        QCOMPARE(
            w.dialogs.startFolders,
            QStringList({ProgramDir() + QStringLiteral("stamp/"), ProgramDir() + QStringLiteral("shablon/"),
                         ProgramDir() + QStringLiteral("shablon/"), ProgramDir() + QStringLiteral("gerb/")}));
        QVERIFY(w.dialogs.errors.isEmpty()); // cancelled dialogs say nothing
    }

    // The emblem's open dialog shows every picture an emblem may be, BMP, PNG and JPEG together.
    void emblemDialogOffersEveryFormat()
    {
        QtDialogs dialogs;
        // The dialog is built but not shown, which is enough to look at its filters.
        const std::unique_ptr<QFileDialog> dialog =
            dialogs.fileDialog(Dialogs::FileKind::Emblem, QFileDialog::AcceptOpen, QDir::tempPath() + u'/');
        // The first filter is the one a file dialog starts with, so all four patterns have to be
        // in it rather than spread over several. If there were no filter, value(0) would give an
        // empty string and the check would fail cleanly.
        const QString first = dialog->nameFilters().value(0);
        for (const char *pattern : {"*.bmp", "*.png", "*.jpg", "*.jpeg"})
            QVERIFY2(first.contains(QLatin1String(pattern)), qPrintable(first));
    }

    // The file dialogs only choose a name. A deleting dialog would ask for a confirmation, which
    // is answered yes here, so a fault shows as a lost file rather than as a test that hangs.
    void fileDialogsDeleteNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("name");
        QTest::newRow("template, open") << int(Dialogs::FileKind::Template) << true << "keep.txt";
        QTest::newRow("template, save") << int(Dialogs::FileKind::Template) << false << "keep.txt";
        QTest::newRow("image, save") << int(Dialogs::FileKind::Image) << false << "keep.bmp";
        QTest::newRow("emblem, open") << int(Dialogs::FileKind::Emblem) << true << "keep.bmp";
    }
    void fileDialogsDeleteNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, open);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
        // Closed before the dialog opens, so the contents are on disk when the folder is listed.
        file.close();

        QtDialogs dialogs;
        const std::unique_ptr<QFileDialog> dialog =
            dialogs.fileDialog(Dialogs::FileKind(kind),
                               open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave, dir.path() + u'/');
        // This option is what makes Qt's file dialog refuse to delete or rename. The key press
        // further down checks the effect as well as the setting.
        QVERIFY(dialog->testOption(QFileDialog::ReadOnly));
        dialog->show();
        // The key press and the search for an active modal box both rely on the dialog's window
        // being active.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The file, chosen in the view the dialog shows, once the folder has been read.
        QAbstractItemView *view = nullptr;
        // Qt's own file dialog has a list view and a detail view under these object names and
        // shows one at a time. The key has to go to the visible one.
        for (const char *viewName : {"listView", "treeView"}) {
            auto *candidate = dialog->findChild<QAbstractItemView *>(QLatin1String(viewName));
            if (candidate && candidate->isVisible())
                view = candidate;
        }
        QVERIFY(view);
        // Finds the row by its displayed name under the folder being shown. It is a function and
        // not a stored index because the folder is read in the background and rows can appear or
        // move between calls.
        const auto fileIndex = [&] {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, view->rootIndex());
                if (index.data().toString() == name)
                    return index;
            }
            return QModelIndex();
        };
        // Repeats the lookup until the file is listed or the time runs out, processing events
        // meanwhile so that the listing can arrive.
        QTRY_VERIFY(fileIndex().isValid());
        // The file must be the current and selected row, or Delete would have nothing to act on
        // and the test would pass without testing anything.
        view->selectionModel()->setCurrentIndex(fileIndex(), QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);

        QTimer answer;
        // A confirmation box would run its own event loop inside the key press below and keep the
        // test from going on. The timer still fires within that loop and presses Yes from there.
        connect(&answer, &QTimer::timeout, &answer, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        answer.start(20);
        view->setFocus();
        // Sent to the view itself, since that is where a deleting dialog would react to the key.
        QTest::keyClick(view, Qt::Key_Delete);
        QVERIFY(QFile::exists(path));
        // Closes the dialog as a cancel, with no name chosen.
        dialog->reject();
    }

    void templateSaveNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("appended") << "seal"
                                  << "seal.txt";
        // The test for the extension respects case, so .TXT does not count and .txt is added after
        // it.
        QTest::newRow("case-sensitive") << "seal.TXT"
                                        << "seal.TXT.txt";
        // The whole path is searched for ".txt", not just its end. A folder named a.txt is
        // therefore enough for no extension to be added.
        QTest::newRow("folder holds .txt") << "a.txt/seal"
                                           << "a.txt/seal";
        QTest::newRow("present") << "seal.txt"
                                 << "seal.txt";
    }
    void templateSaveNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QTemporaryDir dir;
        // The row with a folder in its name needs that folder to exist; the other rows ignore it.
        QDir(dir.path()).mkdir(QStringLiteral("a.txt"));
        Window w;
        w.dialogs.files.push_back(dir.filePath(chosen));
        w.click("Button15");
        QVERIFY(w.dialogs.errors.isEmpty());
        // Nothing was changed in the window, so the saved template must equal the default one byte
        // for byte.
        QCOMPARE(readAll(dir.filePath(written)), readAll(templatePath(QStringLiteral("default.txt"))));
    }

    void imageSaveNames_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("appended") << "seal"
                                  << "seal.bmp" << QByteArray("BM");
        QTest::newRow("case-sensitive") << "seal.BMP"
                                        << "seal.BMP.bmp" << QByteArray("BM");
        QTest::newRow("folder holds .bmp") << "a.bmp/seal"
                                           << "a.bmp/seal" << QByteArray("BM");
        // The .txt of a template name is no picture extension, so it stays in the name and .bmp is
        // added.
        QTest::newRow("template name") << "x.txt"
                                       << "x.txt.bmp" << QByteArray("BM");
        // An extension of another picture format is kept and decides the format, which the first
        // bytes of the file confirm.
        QTest::newRow("png") << "seal.png"
                             << "seal.png" << QByteArray("\x89PNG");
    }
    void imageSaveNames()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("a.bmp"));
        Window w;
        // Composes the seal first. Without it there would be no image to export and Button14 would
        // report an error instead of writing.
        w.click("Button3");
        w.dialogs.files.push_back(dir.filePath(chosen));
        w.click("Button14");
        QVERIFY(w.dialogs.errors.isEmpty());
        QVERIFY(readAll(dir.filePath(written)).startsWith(magic));
        // Exactly one file must appear, so no second one is left under the name as it was chosen.
        // When the name leads into the folder a.bmp, the count here is 0, because subfolders and
        // their contents are not listed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), written.contains(u'/') ? 0 : 1);
    }

    // A save over a file that is there asks first, naming the file as it would be written; "no"
    // shows the dialog again, and cancelling it writes nothing.
    void saveAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("existing"); // the file already in the folder
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("template, replace") << "Button15"
                                           << "seal.txt" << QList<bool>{true} << true << true;
        QTest::newRow("template, keep") << "Button15"
                                        << "seal.txt" << QList<bool>{false} << true << false;
        // The existing file has another name, so the save must go through without a question and
        // leave that file as it was.
        QTest::newRow("template, a free name") << "Button15"
                                               << "other.txt" << QList<bool>{} << false << false;
        QTest::newRow("image, replace") << "Button14"
                                        << "seal.bmp" << QList<bool>{true} << true << true;
        QTest::newRow("image, keep") << "Button14"
                                     << "seal.bmp" << QList<bool>{false} << true << false;
    }
    void saveAsksBeforeReplacing()
    {
        QFETCH(QString, button);
        QFETCH(QString, existing);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString there = dir.filePath(existing);
        QFile old(there);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        Window w;
        // The image rows need a composed seal to export. The template rows pass through the same
        // step.
        w.click("Button3");
        // The name is queued without an extension and just once. After a "no" the second dialog
        // therefore finds nothing queued and counts as cancelled.
        w.dialogs.files << dir.filePath(QStringLiteral("seal"));
        w.dialogs.overwrites = answers;
        w.click(button.toLatin1().constData());
        // The prompt must show the path with the extension added. Asking about "seal" would miss
        // that it is seal.txt or seal.bmp that gets replaced.
        QCOMPARE(w.dialogs.overwritePrompts, asked ? QStringList{there} : QStringList{});
        // Comparing with the old contents shows whether the file was really written over,
        // independently of what was asked.
        QCOMPARE(readAll(there) != "old", replaced);
        // "no" went back to the dialog, which was cancelled.
        QCOMPARE(w.dialogs.startFolders.size(), asked && !replaced ? 2 : 1);
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    // The production save dialog proposes the design's name in the chosen format, with that
    // format's filter selected.
    void saveDialogProposesNameAndFilter_data()
    {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("filter");
        QTest::newRow("svg") << "romashka_final.svg"
                             << "SVG (*.svg)";
        QTest::newRow("tif") << "romashka_final.tif"
                             << "TIFF (*.tif *.tiff)";
        QTest::newRow("jpg") << "seal.jpg"
                             << "JPEG (*.jpg *.jpeg)";
    }
    void saveDialogProposesNameAndFilter()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, filter);
        QTemporaryDir dir;
        QtDialogs dialogs;
        const std::unique_ptr<QFileDialog> dialog = dialogs.fileDialog(
            Dialogs::FileKind::Production, QFileDialog::AcceptSave, dir.path() + u'/', proposed);
        // The filter follows from the extension of the proposed name: .tif picks the TIFF filter
        // although that one lists .tiff as well.
        QCOMPARE(dialog->selectedNameFilter(), filter);
        // The dialog returns the full path of a name that does not exist yet, so the proposal must
        // have been joined to the start folder.
        QCOMPARE(dialog->selectedFiles().value(0), QDir(dir.path()).filePath(proposed));
    }

    void emptyViewExportSaysSo()
    {
        QTemporaryDir dir;
        Window w;
        // A name is queued so that the export gets past the dialog. Button3 is left out on
        // purpose, which leaves the view empty.
        w.dialogs.files.push_back(dir.filePath(QStringLiteral("seal")));
        w.click("Button14");
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY(w.dialogs.errors.first().contains(QStringLiteral("no seal image")));
        // The error must come before a file is created, so that no empty picture is left behind.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void loadButtonFillsTheWindow()
    {
        QTemporaryDir dir;
        // Loading uses the name exactly as chosen: no extension is added.
        const QString path = dir.filePath(QStringLiteral("design"));
        // The copy has no extension, so the load would fail if .txt were added as it is when
        // saving.
        QVERIFY(QFile::copy(templatePath(QStringLiteral("adjusted.txt")), path));
        Window w;
        w.dialogs.files.push_back(path);
        w.click("Button16");
        QVERIFY(w.dialogs.errors.isEmpty());
        QCOMPARE(w.window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("Печать"));
        QCOMPARE(w.window.findChild<IntegerField *>(QStringLiteral("SpinEdit38"))->text(),
                 QStringLiteral("150"));
        QCOMPARE(w.window.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText(),
                 QStringLiteral("Первая строка\nВторая строка\n"));
        const auto *list = w.window.findChild<QListView *>(QStringLiteral("ListBox1"));
        // The list shows the first ring's letter table, so its model must hold the same strings as
        // the document after the load.
        QCOMPARE(qobject_cast<QStringListModel *>(list->model())->stringList(), w.doc.letterTable(0));
        // Checks the length as well, because two empty tables would satisfy the comparison above.
        QCOMPARE(w.doc.letterTable(0).size(), 15);
    }

    void failedOrCancelledLoadChangesNothing()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.txt"));
        QByteArray bytes = readAll(templatePath(QStringLiteral("adjusted.txt")));
        // The text line after the -1 is part of the pattern, so the replacement hits the one flag
        // in front of that text and no other -1 in the file. The result is a template that is
        // sound up to one unreadable boolean.
        bytes.replace("\r\n-1\r\n\xcf\xe5\xf7\xe0\xf2\xfc",
                      "\r\nyes\r\n\xcf\xe5\xf7\xe0\xf2\xfc"); // ring 1 drawn
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        Window w;
        QVERIFY(w.doc.loadTemplate(templatePath(QStringLiteral("default.txt"))));
        // The edit makes the state differ from the default template too, so a load that reset the
        // document before failing would be noticed.
        w.doc.setText(TextField::Edit2, QStringLiteral("изменено"));
        const StampSettings settings = w.doc.settings();
        // The first click gets a cancelled dialog, the second the broken file.
        w.dialogs.files.push_back(std::nullopt);
        w.dialogs.files.push_back(broken);
        w.click("Button16");
        w.click("Button16");
        // Two clicks give a single error: the cancelled one stays silent, and the failed one names
        // the file without its folder.
        QCOMPARE(w.dialogs.errors,
                 QStringList{QStringLiteral("broken.txt: 'yes' is not a valid boolean value")});
        // Settings and window are both compared with the state before, since a load that failed
        // halfway could have changed either.
        QVERIFY(w.doc.settings() == settings);
        QCOMPARE(w.window.findChild<QLineEdit *>(QStringLiteral("Edit2"))->text(),
                 QStringLiteral("изменено"));
    }

    // The samples a new user finds beside the program must open.
    void samplesOpen()
    {
        const QDir samples(QStringLiteral(VELMORA_TEST_DATA "/../../samples"));
        QDir shablon(samples.filePath(QStringLiteral("shablon")));
        QDir gerb(samples.filePath(QStringLiteral("gerb")));
        // A wrong folder gives an empty list, and the loops below would then pass without opening
        // anything.
        QVERIFY(shablon.entryList({QStringLiteral("*.txt")}).size() >= 2);
        QVERIFY(gerb.entryList({QStringLiteral("*.bmp")}).size() >= 2);
        for (const QString &name : shablon.entryList({QStringLiteral("*.txt")})) {
            SealDocument doc;
            QVERIFY2(doc.loadTemplate(shablon.filePath(name)), qPrintable(name));
            QVERIFY(doc.stampColor() != 0);
        }
        for (const QString &name : gerb.entryList({QStringLiteral("*.bmp")})) {
            QByteArray bytes;
            QImage emblem;
            QVERIFY(readWholeFile(gerb.filePath(name), &bytes));
            // The samples are read by the BMP reader directly, without a document or the threshold
            // for emblems.
            QVERIFY2(readBmp(bytes, &emblem), qPrintable(name));
            QVERIFY(!emblem.isNull());
        }
    }

    void commandLineTemplates()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("out.txt"));
        // Every ring of this design has its letters already, so the composition lays nothing
        // out and the design comes back byte for byte.
        ProgramRun run = runProgram({QStringLiteral("render"), QStringLiteral("-t"),
                                     templatePath(QStringLiteral("adjusted.txt")),
                                     QStringLiteral("--save-template"), saved});
        // Exit code 0 means the render succeeded. The same design could also be saved without an
        // image, as no output picture is named in this run.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readAll(saved), readAll(templatePath(QStringLiteral("adjusted.txt"))));

        // The colour stored in a template is the colour the seal is composed in.
        const QString image = dir.filePath(QStringLiteral("red.bmp"));
        // The template path from the first run is used again, so the file checked below is the one
        // this run wrote.
        run = runProgram({QStringLiteral("render"), QStringLiteral("--template"),
                          templatePath(QStringLiteral("adjusted.txt")), QStringLiteral("-o"), image,
                          QStringLiteral("-s"), saved});
        QCOMPARE(run.exitCode, 0);
        const QImage seal(image);
        QCOMPARE(seal.size(), QSize(500, 500));
        // The template stores the colour as 255, with red in the lowest byte, whereas a pixel here
        // has red in the highest: 0x0000FF in the file becomes 0xFF0000 in the picture.
        QCOMPARE(test::rgbAt(seal, 250, 11), QRgb(0xFF0000)); // the top of circle 1
        // The first 16 bytes are three whole lines with their line breaks: 7 for the font, 4 for
        // the size and 5 for the colour.
        QCOMPARE(readAll(saved).mid(0, 16), QByteArray("Arial\r\n10\r\n255\r\n"));

        run = runProgram({QStringLiteral("render"), QStringLiteral("-t"),
                          templatePath(QStringLiteral("missing_end_marker.txt")), QStringLiteral("-o"),
                          dir.filePath(QStringLiteral("never.bmp"))});
        QCOMPARE(run.exitCode, 1);
        // The error must be the last line. Other output may come before it, which the first form
        // allows, while the second covers an error that stands alone.
        QVERIFY2(
            run.err.endsWith(QStringLiteral("\nmissing_end_marker.txt: List index out of bounds (84)\n")) ||
                run.err == QStringLiteral("missing_end_marker.txt: List index out of bounds (84)\n"),
            qPrintable(run.err));
        // A template that cannot be read stops the run before any picture is written.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never.bmp"))));

        // Rendering works without a template, so what fails here is the save: the folder "no" does
        // not exist and is not created.
        run = runProgram(
            {QStringLiteral("render"), QStringLiteral("-s"), dir.filePath(QStringLiteral("no/such.txt"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Cannot create file \"%1\".")
                                      .arg(dir.filePath(QStringLiteral("no/such.txt")))),
                 qPrintable(run.err));
    }

    void windowWithTemplateArgument()
    {
        const ProgramRun twoTemplates = runProgram({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
        // Wrong arguments give 2, distinct from the 1 given when the work itself fails.
        QCOMPARE(twoTemplates.exitCode, 2);
        QVERIFY(twoTemplates.err.contains(QStringLiteral("at most one template")));

        // The window opens with the template loaded and keeps running.
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window open on a machine without a display. The rest of
        // the environment is passed on unchanged.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VELMORA_BINARY), {templatePath(QStringLiteral("adjusted.txt"))});
        QVERIFY(process.waitForStarted());
        // Here the timeout is the success: a program still running after 1.5 seconds has got past
        // its start and the loading of the template.
        QVERIFY(!process.waitForFinished(1500));
        // The program would run on by itself, so it is ended and waited for before the QProcess
        // object is destroyed.
        process.kill();
        process.waitForFinished();
    }
};

VELMORA_WINDOW_TEST_MAIN(TestFileActions)
#include "test_fileactions.moc"
