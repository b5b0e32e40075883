// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/newsealdialog.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>

using namespace velmora;
using namespace velmora::test;

// Drives the assistant through the main window as a user would: Ctrl+N opens it, details are typed
// into controls found by object name, and "SealDone" hands the design to the window's document,
// where the results are read. Questions and file choices are answered from queues in w.dialogs,
// which also records the prompts shown. An answer therefore has to be queued before the click that
// needs it.
Q_DECLARE_METATYPE(velmora::Dialogs::SaveChoice)

namespace {

// The window must be active before the key is sent, or the shortcut does not fire. The dialog has
// to be open without blocking, since the lookup runs right after the key press. Null stands for an
// inactive window, a missing dialog or a hidden one, so callers verify the result first.
NewSealDialog *openAssistant(TestWindow &w)
{
    w.window.show();
    w.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&w.window))
        return nullptr;
    QTest::keyClick(&w.window, Qt::Key_N, Qt::ControlModifier);
    auto *dialog = w.window.findChild<NewSealDialog *>(QStringLiteral("NewSealDialog"));
    if (dialog && !dialog->isVisible())
        return nullptr;
    return dialog;
}

// Replaces the whole content, so an empty text clears the field. A failed lookup ends this helper
// alone; the calling test goes on with the failure recorded.
void type(NewSealDialog *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY(edit);
    // As typing or pasting does; QTest cannot type letters beyond ASCII.
    edit->selectAll();
    edit->insert(text);
}

// Layouts are counted from 1 here, as in the object names. The picture is taken at the button's
// icon size so that two calls can be compared pixel by pixel.
QImage thumbnail(NewSealDialog *dialog, int layout)
{
    auto *button = dialog->findChild<QToolButton *>(QStringLiteral("SealLayout%1").arg(layout));
    return button->icon().pixmap(button->iconSize()).toImage();
}

// Leaves the form and the layout alone. Tests that use it rely on the assistant starting with ООО
// and two rings, which the expected ring texts show.
void fillCompany(NewSealDialog *dialog)
{
    type(dialog, "SealName", QStringLiteral("Ромашка"));
    type(dialog, "SealRegistration", QStringLiteral("1161690012340"));
    type(dialog, "SealInn", QStringLiteral("1655123453"));
    type(dialog, "SealCity", QStringLiteral("г. Казань"));
}

} // namespace

class TestNewSealWindow : public QObject
{
    Q_OBJECT

private slots:
    void ctrlNOpensTheAssistant()
    {
        TestWindow w;
        QVERIFY(w.find<QAction>(QStringLiteral("actionNewSeal")));
        NewSealDialog *dialog = openAssistant(w);
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        // The start state of the window is not the assistant's: nothing changed yet.
        QVERIFY(w.doc.undoStack().isClean());
        QCOMPARE(w.doc.undoStack().count(), 0);
        // The previews must exist before anything has been typed.
        for (int k = 1; k <= kSealLayoutCount; ++k)
            QVERIFY(!thumbnail(dialog, k).isNull());
    }

    // Marks are for wrong input, not for missing input: two empty fields show none. 1161690012341
    // fails by its last digit alone, because 116169001234 divides by 11 without remainder and so
    // calls for a final 0; 165512345 has nine digits where ten are needed. Choosing ИП also
    // changes the label of the number.
    void wrongNumbersAreMarked_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<bool>("registrationMarked");
        QTest::addColumn<bool>("innMarked");
        QTest::addColumn<QString>("label");
        const int ooo = int(OrganisationForm::Ooo), ip = int(OrganisationForm::Ip);
        QTest::newRow("both right") << ooo << "1161690012340"
                                    << "1655123453" << false << false << "ОГРН:";
        QTest::newRow("both empty") << ooo << ""
                                    << "" << false << false << "ОГРН:";
        QTest::newRow("ОГРН one digit off") << ooo << "1161690012341"
                                            << "1655123453" << true << false << "ОГРН:";
        QTest::newRow("ИНН too short") << ooo << "1161690012340"
                                       << "165512345" << false << true << "ОГРН:";
        QTest::newRow("ИП with an ОГРН") << ip << "1161690012340"
                                         << "500100732259" << true << false << "ОГРНИП:";
        QTest::newRow("ИП, right") << ip << "304500116000157"
                                   << "500100732259" << false << false << "ОГРНИП:";
    }
    void wrongNumbersAreMarked()
    {
        QFETCH(int, form);
        QFETCH(QString, registration);
        QFETCH(QString, inn);
        QFETCH(bool, registrationMarked);
        QFETCH(bool, innMarked);
        QFETCH(QString, label);
        TestWindow w;
        NewSealDialog *dialog = openAssistant(w);
        QVERIFY(dialog);
        // The enum value is used as the list index, so the entries of the combo box have to stay
        // in the order of OrganisationForm.
        w.find<QComboBox>(QStringLiteral("SealForm"), dialog)->setCurrentIndex(form);
        type(dialog, "SealRegistration", registration);
        type(dialog, "SealInn", inn);
        QCOMPARE(w.find<QLabel>(QStringLiteral("SealRegistrationMark"), dialog)->isVisible(),
                 registrationMarked);
        QCOMPARE(w.find<QLabel>(QStringLiteral("SealInnMark"), dialog)->isVisible(), innMarked);
        // The label is found by its text, so it is enough that one label in the dialog reads as
        // expected.
        bool labelled = false;
        for (QLabel *l : dialog->findChildren<QLabel *>())
            labelled = labelled || l->text() == label;
        QVERIFY(labelled);
        // A wrong number does not stop the user.
        w.dialogs.saveChoices << Dialogs::SaveChoice::Discard;
        w.click("SealDone");
        // Polled, because the closed dialog is deleted later by the event loop and can still be
        // found for a moment.
        QTRY_VERIFY(!w.window.findChild<NewSealDialog *>(QStringLiteral("NewSealDialog")));
        // Even a number marked as wrong reaches the seal; only an empty one is left out. "ОГРНИП"
        // contains "ОГРН", so one test serves both forms.
        QCOMPARE(w.doc.text(TextField::Edit2).contains(QStringLiteral("ОГРН")), !registration.isEmpty());
    }

    void ringTextsFollowTheDetailsUntilCorrected()
    {
        TestWindow w;
        NewSealDialog *dialog = openAssistant(w);
        QVERIFY(dialog);
        fillCompany(dialog);
        auto *ring1 = w.find<QLineEdit>(QStringLiteral("SealRingText1"), dialog);
        auto *ring2 = w.find<QLineEdit>(QStringLiteral("SealRingText2"), dialog);
        QCOMPARE(ring1->text(),
                 QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА» * г. Казань * "));
        QCOMPARE(ring2->text(), QStringLiteral("ОГРН 1161690012340 * ИНН 1655123453 * "));

        // Taken before the correction, as the preview may be redrawn some time after the key
        // press; the comparison below waits for a different picture.
        const QImage before = thumbnail(dialog, 2);
        ring1->selectAll();
        ring1->insert(QStringLiteral("ООО «РОМАШКА» * "));
        // Thumbnails follow the typing.
        QTRY_VERIFY(thumbnail(dialog, 2) != before);
        // Both changes would alter a proposed text. Ring 1 was corrected by hand and keeps its
        // words although the city was part of its proposal; ring 2 was not touched and takes up
        // the new ИНН.
        type(dialog, "SealCity", QStringLiteral("г. Уфа"));
        type(dialog, "SealInn", QStringLiteral("7701234560"));
        QCOMPARE(ring1->text(), QStringLiteral("ООО «РОМАШКА» * "));
        QCOMPARE(ring2->text(), QStringLiteral("ОГРН 1161690012340 * ИНН 7701234560 * "));

        // Another layout splits the texts differently, so it proposes them afresh: the correction
        // is dropped and the city typed in the meantime appears. Ring 2 is switched off.
        w.find<QToolButton>(QStringLiteral("SealLayout1"), dialog)->click();
        QVERIFY(!ring2->isEnabled());
        QCOMPARE(ring1->text(),
                 QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА» * г. Уфа * "));
        w.find<QToolButton>(QStringLiteral("SealLayout2"), dialog)->click();
        // Corrected once more, because changing back the layout does not restore the earlier
        // correction. This is the text that must reach the document.
        ring1->selectAll();
        ring1->insert(QStringLiteral("ООО «РОМАШКА» * "));
        w.click("SealDone");
        QCOMPARE(w.doc.text(TextField::Edit1), QStringLiteral("ООО «РОМАШКА» * "));
        QCOMPARE(w.doc.text(TextField::Edit2), QStringLiteral("ОГРН 1161690012340 * ИНН 7701234560 * "));
    }

    // "Готово" over unsaved changes asks first, as closing does; a clean design is not asked
    // about. Whatever replaces the design is one undo step and leaves it untitled.
    void doneAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<Dialogs::SaveChoice>("choice");
        QTest::addColumn<bool>("replaced");
        // Cancel is a trap in this row: if the question were asked by mistake, the answer would
        // keep the old design and the row would fail.
        QTest::newRow("clean: no question") << false << Dialogs::SaveChoice::Cancel << true;
        QTest::newRow("edited, discard") << true << Dialogs::SaveChoice::Discard << true;
        QTest::newRow("edited, cancel") << true << Dialogs::SaveChoice::Cancel << false;
        QTest::newRow("edited, save") << true << Dialogs::SaveChoice::Save << true;
    }
    void doneAsksAboutUnsavedChanges()
    {
        QFETCH(bool, edited);
        QFETCH(Dialogs::SaveChoice, choice);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.txt"));
        TestWindow w;
        if (edited) {
            // The edited design has no file of its own, so the answer Save also needs a file name,
            // queued further down.
            w.doc.setText(TextField::Edit1, QStringLiteral("правка"));
        } else {
            // A design in a file of its own, saved: "Готово" must not write into that file later.
            QVERIFY(w.doc.saveTemplate(file));
            w.doc.setTemplatePath(file);
        }
        // Counted after the setup, so that the comparison below sees just what "Готово" adds.
        const int steps = w.doc.undoStack().count();
        const StampSettings old = w.doc.settings();
        NewSealDialog *dialog = openAssistant(w);
        QVERIFY(dialog);
        fillCompany(dialog);
        w.dialogs.saveChoices << choice;
        if (choice == Dialogs::SaveChoice::Save)
            w.dialogs.files << file;
        w.click("SealDone");

        QCOMPARE(w.dialogs.savePrompts.size(), edited ? 1 : 0);
        // Read straight after the click, before the event loop can delete a closed dialog. After
        // Cancel the assistant stays open with everything typed.
        QCOMPARE(dialog->isVisible(), !replaced);
        if (!replaced) {
            QVERIFY(w.doc.settings() == old);
            QCOMPARE(w.doc.undoStack().count(), steps);
            return;
        }
        if (choice == Dialogs::SaveChoice::Save)
            QVERIFY(QFile::exists(file));
        // Saving the old design first adds no undo step; the replacement is the single new one in
        // every row.
        QCOMPARE(w.doc.undoStack().count(), steps + 1);
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        QVERIFY(w.doc.templatePath().isEmpty());
        QVERIFY(w.doc.hasStamp());
        QCOMPARE(w.doc.text(TextField::Edit1),
                 QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА» * г. Казань * "));
        // The window shows the new design.
        QCOMPARE(w.find<QLineEdit>(QStringLiteral("Edit1"))->text(), w.doc.text(TextField::Edit1));
        // The next save asks for a name.
        const int asked = w.dialogs.proposedNames.size();
        w.dialogs.files << dir.filePath(QStringLiteral("new.txt"));
        w.find<QAction>(QStringLiteral("actionSaveTemplate"))->trigger();
        QCOMPARE(w.dialogs.proposedNames.size(), asked + 1);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("new.txt"))));

        // Undo still reaches the old design after the new one has been saved.
        w.find<QAction>(QStringLiteral("actionUndo"))->trigger();
        QCOMPARE(w.doc.text(TextField::Edit1), old.text(TextField::Edit1));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestNewSealWindow)
#include "test_newsealwindow.moc"
