// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop program: its menu, the undo keys in every field, the caption, the
// question before closing and a form that scrolls on a small screen.

#include "app/integerfield.h"
#include "app/mainwindow.h"
#include "document/sealdocument.h"
#include "model/buildinfo.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace velmora;
using namespace velmora::test;
using velmora::test::ScriptedDialogs;
using SaveChoice = Dialogs::SaveChoice;

namespace {

// Works the real main window through menu actions, buttons, keys and mouse clicks, then checks the
// document, its undo stack, the caption and the files written. A test that needs a window builds
// its own Window, which adds action lookup, the visible caption and activation to the shared
// fixture. Answers go into dialogs.files and dialogs.saveChoices before the step that asks for
// them; the errors, prompts and start folders the dialogs record are read after it. Slots ending
// in _data supply rows for the slot of the same name.
struct Window : TestWindow {
    QAction *action(const char *name) { return find<QAction>(QString::fromLatin1(name)); }
    // The caption as the title bar shows it.
    QString caption() const
    {
        // windowTitle() returns the raw text with Qt's "[*]" placeholder, which the title bar
        // shows as a star while the window is modified and as nothing otherwise. "copy.txt[*] -
        // ..." thus reads "copy.txt* - ..." after an edit.
        QString title = window.windowTitle();
        return title.replace(QLatin1String("[*]"),
                             window.isWindowModified() ? QLatin1String("*") : QString());
    }
    // Keyboard focus belongs to the active window, so tests that set focus and type call this
    // first. Activation comes later from the window system, hence the wait.
    void showActive()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Sends the first chord of the sequence; a sequence of several chords would lose the rest.
// Ctrl+Shift+Z becomes Key_Z with both modifiers.
void press(QWidget *w, const QKeySequence &keys)
{
    const QKeyCombination k = keys[0];
    QTest::keyClick(w, k.key(), k.keyboardModifiers());
}

} // namespace

// The class has no fields, so its slots hand nothing to one another through it. The clipboard
// belongs to the whole process, which is why the paste test clears it itself.
class TestWindowMenu : public QObject
{
    Q_OBJECT

private slots:
    void menusAndShortcuts_data()
    {
        // "keys" is the action's shortcut list joined with a comma and a space, so the order of
        // several shortcuts counts and an empty text means none. "enabled" is the state in a new
        // window, where there is nothing to undo or redo yet.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("new seal") << "menuFile"
                                  << "actionNewSeal"
                                  << "Ctrl+N" << true;
        QTest::newRow("open") << "menuFile"
                              << "actionOpenTemplate"
                              << "Ctrl+O" << true;
        QTest::newRow("save") << "menuFile"
                              << "actionSaveTemplate"
                              << "Ctrl+S" << true;
        QTest::newRow("save as") << "menuFile"
                                 << "actionSaveTemplateAs"
                                 << "Ctrl+Shift+S" << true;
        QTest::newRow("image") << "menuFile"
                               << "actionSaveImage"
                               << "Ctrl+E" << true;
        QTest::newRow("production export") << "menuFile"
                                           << "actionProductionExport"
                                           << "Ctrl+Shift+E" << true;
        QTest::newRow("print") << "menuFile"
                               << "actionPrint"
                               << "Ctrl+P" << true;
        QTest::newRow("quit") << "menuFile"
                              << "actionQuit"
                              << "Ctrl+Q" << true;
        QTest::newRow("undo") << "menuEdit"
                              << "actionUndo"
                              << "Ctrl+Z" << false;
        QTest::newRow("redo") << "menuEdit"
                              << "actionRedo"
                              << "Ctrl+Shift+Z, Ctrl+Y" << false;
        QTest::newRow("fit all") << "menuEdit"
                                 << "actionFitAll"
                                 << "" << true;
        QTest::newRow("about") << "menuHelp"
                               << "actionAbout"
                               << "" << true;
    }
    void menusAndShortcuts()
    {
        QFETCH(QString, menu);
        QFETCH(QString, action);
        QFETCH(QString, keys);
        QFETCH(bool, enabled);
        Window w;
        auto *m = w.find<QMenu>(menu);
        QVERIFY(m);
        // Finding the action by name does not prove that a user can reach it, so the menu must be
        // in the menu bar and the action in that menu.
        QVERIFY(w.window.menuBar()->actions().contains(m->menuAction()));
        QAction *a = w.find<QAction>(action);
        QVERIFY(a);
        QVERIFY(m->actions().contains(a));
        QStringList shortcuts;
        // toString() gives the portable form by default, so the names of the keys do not depend on
        // the language of the system.
        for (const QKeySequence &k : a->shortcuts())
            shortcuts << k.toString();
        QCOMPARE(shortcuts.join(QStringLiteral(", ")), keys);
        QCOMPARE(a->isEnabled(), enabled);
    }

    void menuTitles()
    {
        Window w;
        QStringList titles;
        for (QAction *a : w.window.menuBar()->actions())
            titles << a->text();
        // The whole list is compared, which fixes the order and number of the menus as well. The
        // extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(titles, (QStringList{"&Файл", "&Правка", "&Справка"}));
    }

    // The menu sits above the form, and the form is as it always was.
    void formUnderTheMenu()
    {
        Window w;
        w.window.show();
        // Sizes and positions are settled by the layout when the window is shown, so they are read
        // after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *form = w.find<QWidget>(QStringLiteral("Form1"));
        QCOMPARE(form->size(), QSize(1085, 790));
        // The form's top-left corner in window coordinates: flush left, and exactly one menu bar
        // height down.
        QCOMPARE(form->mapTo(&w.window, QPoint(0, 0)), QPoint(0, w.window.menuBar()->height()));
        // The numbers add up to the form's size: 770 + 315 = 1085 and 19 + 771 = 790.
        QCOMPARE(w.find<QWidget>(QStringLiteral("TabControl3"))->geometry(), QRect(770, 19, 315, 771));
    }

    void menuActionsRunTheButtonsOperations()
    {
        QTemporaryDir dir;
        Window w;
        // The answer has to be queued before the trigger, since the action asks for a file while
        // it runs.
        w.dialogs.files << templatePath(QStringLiteral("adjusted.txt"));
        w.action("actionOpenTemplate")->trigger();
        QCOMPARE(w.doc.text(TextField::Edit1), QStringLiteral("Печать"));

        const QString image = dir.filePath(QStringLiteral("seal.png"));
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        w.dialogs.files << image;
        w.action("actionSaveImage")->trigger();
        // The hex escape ends at P, which is not a hex digit, so the literal is the byte 0x89
        // followed by "PNG", the start of a PNG file's signature.
        QVERIFY(readAll(image).startsWith("\x89PNG"));

        w.action("actionAbout")->trigger();
        QCOMPARE(w.dialogs.aboutTexts.size(), 1);
        QVERIFY(w.dialogs.aboutTexts.first().contains(QLatin1String(kProgramVersion)));
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    // Each fitting control is one undo step that changes what it fits; on a design that is not
    // concentric it shows why, as other failed operations do, and changes nothing.
    void fitControls_data()
    {
        QTest::addColumn<QString>("control");
        // Kept as int because the enum would need its own registration as a column type; the test
        // casts it back to IntField.
        QTest::addColumn<int>("changedField"); // an IntField the fit sets, or -1
        QTest::addColumn<int>("alongCircleRing");
        // Control names count from 1 and the functions from 0, so FitRing1 goes with
        // ringControls(0). In the last column, -1 means the row has no ring whose along-circle
        // switch is to be checked.
        QTest::newRow("ring 1") << "FitRing1" << int(ringControls(0).distance) << 0;
        QTest::newRow("centre text 1") << "FitCentre1" << int(centreTextControls(0).size) << -1;
        QTest::newRow("centre text 2") << "FitCentre2" << int(centreTextControls(1).y) << -1;
        QTest::newRow("all, the button") << "FitAll" << int(circleControls(1).width) << 0;
        QTest::newRow("all, the menu") << "actionFitAll" << int(circleControls(1).width) << 0;
    }
    void fitControls()
    {
        QFETCH(QString, control);
        QFETCH(int, changedField);
        QFETCH(int, alongCircleRing);
        // Hides the key helper of the same name inside this test. A control whose name begins with
        // "action" is triggered from the menu, any other is clicked as a button, so both ways to
        // fit go through the same checks. The temporary from toLatin1() lives to the end of the
        // statement, long enough for the lookup.
        const auto press = [&](Window &w) {
            if (control.startsWith(QLatin1String("action")))
                w.action(control.toLatin1().constData())->trigger();
            else
                w.find<QPushButton>(control)->click();
        };
        Window w;
        // Ring 1 alone, so that what the fit makes is drawn in the font it sets.
        for (int ring = 1; ring < kRingCount; ++ring)
            w.doc.setChecked(ringControls(ring).drawn, false);
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        const DesignState before = w.doc.state();
        // Counted after the switches and Button3, whose own steps must not be mixed with the one
        // the fit adds.
        const int steps = w.doc.undoStack().count();
        press(w);
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join('\n')));
        QCOMPARE(w.doc.undoStack().count(), steps + 1);
        QVERIFY(w.doc.intText(IntField(changedField)) != before.settings.intTexts[std::size_t(changedField)]);
        if (alongCircleRing >= 0)
            QVERIFY(w.doc.isChecked(ringControls(alongCircleRing).alongCircle));
        // One undo must restore the entire design, not just the field checked above; a fit split
        // over several steps would fail here.
        w.doc.undo();
        QVERIFY(w.doc.state() == before);

        // At 480 the outer circle no longer suits the fit, which now has to refuse.
        w.doc.setValue(role::outerCircleSize, 480);
        // Taken after the circle size is changed, so the last comparison shows what the refused
        // fit did and not that edit.
        const DesignState refused = w.doc.state();
        press(w);
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY2(w.dialogs.errors.first().contains(QLatin1String("490")),
                 qPrintable(w.dialogs.errors.first()));
        QVERIFY(w.doc.state() == refused);
    }

    // Ctrl+Z in a text field undoes the design's last step, not the field's own typing.
    void undoKeysInFields_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("ring text") << "Edit1";
        QTest::newRow("memo") << "Memo2";
        QTest::newRow("integer field") << "SpinEdit5";
        QTest::newRow("letter list") << "ListBox1";
    }
    void undoKeysInFields()
    {
        QFETCH(QString, control);
        Window w;
        w.showActive();
        auto *edit = w.find<QLineEdit>(QStringLiteral("Edit1"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ABC"));
        const QString typed = w.doc.text(TextField::Edit1);
        QVERIFY(typed.endsWith(QLatin1String("ABC")));
        auto *x = w.field(IntField::SpinEdit21);
        x->setFocus();
        x->editor()->selectAll();
        QTest::keyClicks(x->editor(), QStringLiteral("77"));
        // Five keystrokes make two steps: "ABC" merges into one for the text field, "77" into
        // another for the integer field.
        QCOMPARE(w.doc.undoStack().count(), 2);

        QWidget *target = w.find<QWidget>(control);
        // An IntegerField keeps its text in an inner editor, and that is the widget that receives
        // the keys.
        if (auto *field = qobject_cast<IntegerField *>(target))
            target = field->editor();
        target->setFocus();
        // The first undo returns SpinEdit21 from 77 to 110 and must leave "ABC" alone, even when
        // the focus is in Edit1, whose own undo would take back the typing. The second undo
        // returns Edit1 to its default and empties the undo side.
        press(target, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(w.doc.value(IntField::SpinEdit21), 110);
        QCOMPARE(x->text(), QStringLiteral("110"));
        QCOMPARE(w.doc.text(TextField::Edit1), typed);
        QCOMPARE(edit->text(), typed);
        press(target, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(edit->text(), defaultText(TextField::Edit1));
        QVERIFY(!w.doc.undoStack().canUndo());

        // The two redo shortcuts are tried one after the other: the first brings back the text,
        // the second the number, in the order they were made.
        press(target, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(edit->text(), typed);
        press(target, QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(x->text(), QStringLiteral("77"));
        QVERIFY(!w.doc.undoStack().canRedo());
        // The field's own text stays as the design has it, and typing goes on as a new step.
        if (control == QLatin1String("Memo2")) {
            auto *memo = w.find<QPlainTextEdit>(control);
            QCOMPARE(memo->toPlainText(), QStringLiteral("\"по управлению всеми \nуправлениями\"\n"));
        }
    }

    // Pasting from an empty clipboard, or one that holds no text, leaves the memo and the
    // design as they were (Qt 6.4's text control crashed on an empty clipboard).
    void pasteIntoAMemo_data()
    {
        // The column does two jobs: "empty" and "image" are keywords, and other text is put on the
        // clipboard as it stands.
        QTest::addColumn<QString>("clipboard"); // "empty", "image" or the text it holds
        QTest::addColumn<QString>("pasted");
        QTest::newRow("empty clipboard") << "empty"
                                         << "";
        QTest::newRow("an image only") << "image"
                                       << "";
        QTest::newRow("text") << "ГЛАВК"
                              << "ГЛАВК";
    }
    void pasteIntoAMemo()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, pasted);
        QClipboard *board = QGuiApplication::clipboard();
        // Starts from nothing, so content left by an earlier row or another program cannot be
        // pasted. It also covers a row that ended at a failed check before the clear at the end.
        board->clear();
        if (clipboard == QLatin1String("image")) {
            QImage dot(2, 2, QImage::Format_RGB32);
            dot.fill(Qt::red);
            // The clipboard then offers an image without any text, which the memo must ignore.
            board->setImage(dot);
        } else if (clipboard != QLatin1String("empty")) {
            board->setText(clipboard);
        }
        Window w;
        w.showActive();
        auto *memo = w.find<QPlainTextEdit>(QStringLiteral("Memo1"));
        memo->setFocus();
        // With the cursor at the end the pasted text is appended, so the expectation is simply the
        // old text plus the new. For the first two rows that means no change.
        memo->moveCursor(QTextCursor::End);
        const QString before = w.doc.text(TextField::Memo1);
        press(memo, QKeySequence(Qt::CTRL | Qt::Key_V));
        QCOMPARE(w.doc.text(TextField::Memo1), before + pasted);
        board->clear();
    }

    // Undo brings back the letter the list had chosen, without choosing it again.
    void undoMovesTheListSelection()
    {
        Window w;
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        auto *list = w.find<QListView>(QStringLiteral("ListBox2"));
        // Clicks a row as a user would. The row is scrolled into view first, because visualRect()
        // of a hidden row lies outside the viewport and the click would miss. The event goes to
        // the viewport, where an item view handles the mouse.
        const auto click = [list](int row) {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        };
        click(5);
        click(10);
        QCOMPARE(w.doc.selection(1).index, 10);
        w.doc.undo(); // both choices were one step
        // A default LetterSelection means no letter is chosen. The undo passes over row 5 and goes
        // back to the state before the first click, and the list must have no current row to
        // match.
        QCOMPARE(w.doc.selection(1), LetterSelection{});
        QVERIFY(!list->currentIndex().isValid());
        w.doc.redo();
        // The redo likewise goes straight to the last choice, row 10.
        QCOMPARE(list->currentIndex().row(), 10);
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    void typingThroughTheWindowIsOneStep()
    {
        Window w;
        w.showActive();
        auto *x = w.field(IntField::SpinEdit21);
        x->setFocus();
        // Selecting all makes the first digit replace the old number instead of joining it.
        x->editor()->selectAll();
        QTest::keyClicks(x->editor(), QStringLiteral("12345"));
        // The document follows through 1, 12, 123, 1234 and 12345, and these five changes merge
        // into one step.
        QCOMPARE(w.doc.value(IntField::SpinEdit21), 12345);
        QCOMPARE(w.doc.undoStack().count(), 1);
        // Moving to another field and back starts a new step.
        w.field(IntField::SpinEdit22)->setFocus();
        // Leaving and returning closes the run of typing, so the next digit may not merge with the
        // earlier ones although the field is the same.
        x->setFocus();
        QTest::keyClicks(x->editor(), QStringLiteral("6"));
        QCOMPARE(w.doc.undoStack().count(), 2);
    }

    void caption()
    {
        QTemporaryDir dir;
        Window w;
        // test_mainwindow pins the title's words; here it follows the version.
        const QString title = QStringLiteral("Velmora ver ") + QLatin1String(kProgramVersion);
        QCOMPARE(w.caption(), title);
        w.doc.setValue(IntField::SpinEdit21, 5);
        QCOMPARE(w.caption(), title + QLatin1Char('*'));
        // Undoing back to the untouched design clears the star; it marks a difference from the
        // clean state, not that something was once edited.
        w.doc.undo();
        QCOMPARE(w.caption(), title);

        w.window.loadTemplateFile(templatePath(QStringLiteral("adjusted.txt")));
        QCOMPARE(w.caption(), QStringLiteral("adjusted.txt - ") + title);
        // Pressing Button3 counts as a change. With a file loaded the star follows the file name,
        // while without one it stands at the end of the title.
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        QCOMPARE(w.caption(), QStringLiteral("adjusted.txt* - ") + title);

        // The name is given without an extension, and the checks below expect ".txt" to be added
        // both to the caption and to the path.
        w.dialogs.files << dir.filePath(QStringLiteral("copy"));
        w.find<QPushButton>(QStringLiteral("Button15"))->click();
        QCOMPARE(w.caption(), QStringLiteral("copy.txt - ") + title);
        QCOMPARE(w.window.templatePath(), dir.filePath(QStringLiteral("copy.txt")));
        // A failed load keeps the name.
        w.window.loadTemplateFile(dir.filePath(QStringLiteral("missing.txt")));
        QCOMPARE(w.caption(), QStringLiteral("copy.txt - ") + title);
    }

    // Ctrl+S writes to the design's own file once it has one.
    void saveGoesToTheDesignsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.txt"));
        QVERIFY(QFile::copy(templatePath(QStringLiteral("adjusted.txt")), path));
        // QFile::copy() carries over the source's permissions. If the template is read-only, the
        // copy would be too and saving over it would fail, so the owner's write permission is set
        // here.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        Window w;
        w.window.loadTemplateFile(path);
        w.doc.setText(TextField::Edit2, QStringLiteral("другое"));
        w.action("actionSaveTemplate")->trigger();
        // The dialogs note a start folder when a save dialog opens, so an empty list shows that
        // the file was written without asking.
        QVERIFY(w.dialogs.startFolders.isEmpty());
        // A second document reads the file back, which checks what reached the disk and not what
        // the window still holds in memory.
        SealDocument reread;
        QVERIFY(reread.loadTemplate(path));
        QCOMPARE(reread.text(TextField::Edit2), QStringLiteral("другое"));
        QVERIFY(!w.window.isWindowModified());
    }

    // Undoing a load gives back the design before it and its file (none here): Ctrl+S asks for
    // a name instead of writing that design into the loaded file. Redo brings the file back.
    void saveFollowsUndoOfALoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("loaded.txt"));
        QVERIFY(QFile::copy(templatePath(QStringLiteral("adjusted.txt")), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The bytes are kept to prove that the cancelled save after the undo did not touch the
        // loaded file.
        const QByteArray onDisk = readAll(path);
        Window w;
        w.window.loadTemplateFile(path);
        QCOMPARE(w.caption(), QStringLiteral("loaded.txt - Velmora ver 1.2"));

        w.doc.undo();
        QCOMPARE(w.window.templatePath(), QString());
        // The loaded design counts as the saved one, so stepping back from it shows the star
        // although the user has typed nothing.
        QCOMPARE(w.caption(), QStringLiteral("Velmora ver 1.2*"));
        // No answer is queued in dialogs.files, which is what makes the dialog end without a name.
        w.action("actionSaveTemplate")->trigger(); // the save dialog is cancelled
        QCOMPARE(w.dialogs.startFolders.size(), 1);
        QCOMPARE(readAll(path), onDisk);

        w.doc.redo();
        QCOMPARE(w.caption(), QStringLiteral("loaded.txt - Velmora ver 1.2"));
        w.doc.setText(TextField::Edit2, QStringLiteral("другое"));
        w.action("actionSaveTemplate")->trigger();
        // Still the one dialog from before: after the redo the design has its file again, and this
        // save went there directly.
        QCOMPARE(w.dialogs.startFolders.size(), 1);
        SealDocument reread;
        QVERIFY(reread.loadTemplate(path));
        QCOMPARE(reread.text(TextField::Edit2), QStringLiteral("другое"));
    }

    // A design saved under a name keeps it when an edit before the save is undone; undoing the
    // load it came from still gives the name before the load back.
    void savedNameHoldsForTheWholeDesign()
    {
        QTemporaryDir dir;
        Window w;
        // Gives the stack a step before the load, so it now runs: edit, load, edit, and the save
        // happens at its top.
        w.doc.setValue(IntField::SpinEdit21, 5);
        w.window.loadTemplateFile(templatePath(QStringLiteral("adjusted.txt")));
        w.doc.setValue(IntField::SpinEdit21, 6);
        w.dialogs.files << dir.filePath(QStringLiteral("mine"));
        w.action("actionSaveTemplateAs")->trigger();
        const QString mine = dir.filePath(QStringLiteral("mine.txt"));
        QCOMPARE(w.window.templatePath(), mine);
        w.doc.undo(); // the edit after the load
        QCOMPARE(w.window.templatePath(), mine);
        // The name stays but the star appears, because the design now differs from what was saved
        // as mine.txt.
        QCOMPARE(w.caption(), QStringLiteral("mine.txt* - Velmora ver 1.2"));
        w.doc.undo(); // the load
        QCOMPARE(w.window.templatePath(), QString());
        // The two redos pass the load and then the later edit, ending at the saved state. The name
        // is mine.txt and not adjusted.txt, and the star is gone.
        w.doc.redo();
        w.doc.redo();
        QCOMPARE(w.window.templatePath(), mine);
        QCOMPARE(w.caption(), QStringLiteral("mine.txt - Velmora ver 1.2"));
    }

    // The list shows the ring's chosen letter after undo and redo of a load that replaced the
    // list's rows.
    void listHighlightFollowsUndoOfALoad()
    {
        Window w;
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        // Chosen through the document and not by a click, so the list has to follow the document
        // for the next check to hold.
        QVERIFY(w.doc.chooseLetter(1, 10));
        auto *list = w.find<QListView>(QStringLiteral("ListBox2"));
        QCOMPARE(list->currentIndex().row(), 10);
        w.window.loadTemplateFile(templatePath(QStringLiteral("adjusted.txt")));
        // The undo must put the old rows back before it selects one; otherwise row 10 could be
        // missing or belong to the other table.
        w.doc.undo();
        QCOMPARE(w.doc.selection(1).index, 10);
        QCOMPARE(list->currentIndex().row(), 10);
        w.doc.redo();
        // The loaded table may be shorter. With more than 10 letters row 10 is current again; with
        // 8, say, there is no such row and the list reports -1.
        QCOMPARE(list->currentIndex().row(), w.doc.letterTable(1).size() > 10 ? 10 : -1);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("fileAnswer"); // the save dialog's answer: a name, "cancel", or none
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");

        // The choices travel as int columns, and the test casts them back to SaveChoice.
        const int save = int(SaveChoice::Save), discard = int(SaveChoice::Discard),
                  cancel = int(SaveChoice::Cancel);
        // "Cancel" is queued here although the window must close, so a question asked without need
        // would keep it open and fail the row.
        QTest::newRow("nothing changed: no question") << false << false << cancel << "" << true << false;
        QTest::newRow("cancel keeps the window") << true << false << cancel << "" << false << false;
        QTest::newRow("discard") << true << false << discard << "" << true << false;
        QTest::newRow("save, a name chosen") << true << false << save << "new" << true << true;
        QTest::newRow("save, the dialog cancelled") << true << false << save << "cancel" << false << false;
        // The folders in this name do not exist, so writing fails. The window must then stay open,
        // or the changes would be lost.
        QTest::newRow("save fails") << true << false << save << "no/such/folder/x" << false << false;
        // The file answer is empty because the design already has a file and no save dialog is
        // expected.
        QTest::newRow("save to the design's file") << true << true << save << "" << true << true;
    }
    void closeQuestion()
    {
        QFETCH(bool, changed);
        QFETCH(bool, fromFile);
        QFETCH(int, choice);
        QFETCH(QString, fileAnswer);
        QFETCH(bool, closes);
        QFETCH(bool, written);

        QTemporaryDir dir;
        const QString own = dir.filePath(QStringLiteral("own.txt"));
        QVERIFY(QFile::copy(templatePath(QStringLiteral("default.txt")), own));
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner);
        Window w;
        w.window.show();
        if (fromFile)
            w.window.loadTemplateFile(own);
        if (changed)
            w.doc.setText(TextField::Edit3, QStringLiteral("изменено"));
        // Taken before close(), so the test can show that neither the question nor the save
        // changed the design.
        const DesignState before = w.doc.state();
        w.dialogs.saveChoices << SaveChoice(choice);
        // Three cases: "cancel" queues a dialog closed without a name, an empty answer queues
        // nothing, and anything else is a name inside the temporary folder.
        if (fileAnswer == QLatin1String("cancel"))
            w.dialogs.files << std::nullopt;
        else if (!fileAnswer.isEmpty())
            w.dialogs.files << dir.filePath(fileAnswer);

        // close() returns false when the window refuses to close, and visibility must agree with
        // it.
        QCOMPARE(w.window.close(), closes);
        QCOMPARE(w.window.isVisible(), !closes);
        QCOMPARE(w.dialogs.savePrompts.size(), changed ? 1 : 0);
        if (changed)
            QCOMPARE(w.dialogs.savePrompts.first(),
                     fromFile ? QStringLiteral("own.txt") : QStringLiteral("без имени"));
        // The design is as it was; only the file it lives in may be new.
        DesignState now = w.doc.state();
        // Saving under a new name changes the path held in the state, so that member is levelled
        // before the comparison.
        now.templatePath = before.templatePath;
        QVERIFY(now == before);
        if (!closes)
            QVERIFY(w.window.isWindowModified());
        // The written file is expected with ".txt" added. In rows that save nothing this names a
        // file that was not made, such as "cancel.txt", so the load below fails and the result is
        // false, as the row says.
        const QString target = fromFile ? own : dir.filePath(fileAnswer + QStringLiteral(".txt"));
        SealDocument reread;
        QCOMPARE(reread.loadTemplate(target) && reread.text(TextField::Edit3) == QStringLiteral("изменено"),
                 written);
        // A save that fails is reported once; a dialog the user cancelled is not an error.
        QCOMPARE(w.dialogs.errors.size(), fileAnswer.startsWith(QLatin1String("no/")) ? 1 : 0);
    }

    void quitAsksToo()
    {
        Window w;
        w.window.show();
        w.doc.setValue(IntField::SpinEdit1, 3);
        // Quitting must take the same path as closing the window. No choice is queued, and the
        // window has to stay after the one question.
        w.action("actionQuit")->trigger();
        QCOMPARE(w.dialogs.savePrompts.size(), 1);
        QVERIFY(w.window.isVisible());
    }

    void fittedSize_data()
    {
        // The arguments are the free screen area and what the window frame takes from it. Their
        // difference is the largest size the window may have inside its frame.
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("expected");
        const QSize full(1085, 812);
        // 1918 x 1020 is left for the window, more than the form needs, so it gets its full size
        // and no more.
        QTest::newRow("large screen: the whole form") << QSize(1920, 1050) << QSize(2, 30) << full;
        // The height left is 738 - 30 = 708, less than 812, so a vertical bar is needed. The width
        // grows by the bar's 16 pixels, because the bar would otherwise cover part of the form and
        // call for a second one.
        QTest::newRow("1366 x 768 laptop: scrolls down")
            << QSize(1366, 738) << QSize(2, 30) << QSize(1085 + 16, 708);
        // The same the other way round: 1000 is less than 1085, so the height grows by 16 to hold
        // the horizontal bar.
        QTest::newRow("narrow: scrolls across") << QSize(1000, 1050) << QSize(0, 0) << QSize(1000, 812 + 16);
        // Both directions are too small, so the window takes just what is left: 800 - 10 and 600 -
        // 40.
        QTest::newRow("small both ways") << QSize(800, 600) << QSize(10, 40) << QSize(790, 560);
        // 1095 holds the form's 1085 but not the 1101 that the form and a vertical bar need, so
        // the result stays at the limit.
        QTest::newRow("barely too narrow for a bar") << QSize(1095, 738) << QSize(0, 0) << QSize(1095, 738);
    }
    void fittedSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, frame);
        QFETCH(QSize, expected);
        // The function is static and gets the bar width as a plain 16, so the expected numbers do
        // not depend on the style or the screen of the machine.
        QCOMPARE(MainWindow::fittedSize(QSize(1085, 812), available, frame, 16), expected);
    }

    // In a window shorter than the form, everything down to the last button can be scrolled to.
    void formScrollsInASmallWindow()
    {
        Window w;
        // A real window is tested here, so the bar width comes from the style in use and not from
        // a fixed number.
        const int extent = w.window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.window.resize(MainWindow::fittedSize(w.window.fullSize(), QSize(1366, 738), QSize(0, 30), extent));
        QVERIFY(w.window.height() + 30 <= 738);
        auto *scroll = w.find<QScrollArea>(QStringLiteral("FormScroll"));
        // The bars appear when the layout has handled the resize, so the check is repeated until
        // it holds or times out.
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        // Shows that the added width was enough: the vertical bar did not force a horizontal one.
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        for (const char *name : {"Button16", "Button33", "Memo2"}) {
            auto *control = w.find<QWidget>(QString::fromLatin1(name));
            // The control's rectangle is moved into viewport coordinates, which include the scroll
            // position, and must lie inside completely; a button cut off at the edge fails, with
            // its name in the message.
            const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(scroll->viewport()->rect().contains(shown), name);
        }
    }
};

VELMORA_WINDOW_TEST_MAIN(TestWindowMenu)
#include "test_windowmenu.moc"
