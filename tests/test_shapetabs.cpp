// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tabs of the oval seal and the rectangular stamp: their controls edit their own
// designs, each with its undo, and the menu's actions act on the tab shown.
#include "app/ovaltab.h"
#include "app/productionexportdialog.h"
#include "app/sealview.h"
#include "app/stamptab.h"
#include "document/workspace.h"
#include "model/shapesetnames.h"
#include "model/stamppresets.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QFontComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace velmora;

namespace {

// Adds to the shared test window short ways to the two shape tabs, their documents and the menu.
// Tab indexes are fixed throughout the tests: 0 is the round seal, 1 the oval, 2 the stamp. The
// two design accessors return references into the document, so a test that compares with an
// earlier state must take a copy before it edits.
struct Window : test::TestWindow {
    QTabWidget *tabs() { return find<QTabWidget>(QStringLiteral("TabControl1")); }
    OvalTab *oval() { return window.ovalTab(); }
    StampTab *stamp() { return window.stampTab(); }
    // A ShapeDesign is a variant, and std::get throws std::bad_variant_access when it holds the
    // other kind. These accessors therefore rest on the oval's document holding an OvalDesign and
    // the stamp's a StampDesign.
    const OvalDesign &ovalDesign() { return std::get<OvalDesign>(oval()->document().design()); }
    const StampDesign &stampDesign() { return std::get<StampDesign>(stamp()->document().design()); }
    void show(int tab) { tabs()->setCurrentIndex(tab); }
    // Menu actions work on the tab shown, so a test calls show() with the right index before it
    // triggers one. Editing a control needs no such step, because a control is bound to its own
    // tab's document.
    void trigger(const char *action) { find<QAction>(QLatin1String(action))->trigger(); }
};

// The page size pdfinfo reads, in millimetres.
QSizeF pdfPageMm(const QString &path)
{
    // Needs the pdfinfo program on the path. When it cannot be started or runs past 30 seconds,
    // waitForFinished() returns false and the result is a default QSizeF, which is -1 by -1, so
    // the size checks of the caller fail.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000))
        return {};
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
            .match(QString::fromLatin1(info.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    // A PDF point is 1/72 inch and an inch is 25.4 mm. A page reported as 141.73 pts wide gives
    // 141.73 * 25.4 / 72, which is about 50.0 mm.
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * 25.4 / 72.0;
}

// Pixels where ink is, in the view's image.
QList<QPoint> inkOf(const QImage &image)
{
    // A pixel counts as ink when its grey value is under 160 of 255, so the palest edge pixels of
    // smoothed lines are left out. ovalEmblemFitsTheFreeMiddle applies the same limit to the
    // picture it compares with, and the two numbers must stay equal.
    QList<QPoint> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink << QPoint(x, y);
    return ink;
}

// The window with the program's emblem of this name loaded in the oval's tab through the
// file dialog.
bool loadOvalEmblem(Window &w, const QString &sample)
{
    // The tab is shown first, then the answer for the file dialog is laid ready, and the click
    // comes last because it is what opens the dialog.
    w.show(1);
    w.dialogs.files = {test::samplePath(sample)};
    w.click("OvalEmblemLoad");
    // The list of errors is read whole, so an error the same window reported earlier also makes
    // this false. Callers wrap it in QVERIFY to stop at once when the sample does not load.
    return w.dialogs.errors.isEmpty() && !w.ovalDesign().emblem.isEmpty();
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named with _data first to fill the
// table of rows for its partner. A test that needs a window builds its own, once per row, so undo
// steps and scripted dialog answers don't carry over. The helpers at the end stand under plain
// private so that they aren't taken for tests.
class TestShapeTabs : public QObject
{
    Q_OBJECT

private slots:
    void tabsHoldTheirControls()
    {
        // Checks the tabs and a sample of object names, then what is visible on each tab. The
        // names matter beyond this test, since the other tests reach the controls by them.
        Window w;
        QTabWidget *tabs = w.tabs();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Круглая печать"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Овальная печать"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Штамп"));
        // A new window starts on the round seal, so a test that doesn't call show() has its menu
        // actions act there.
        QCOMPARE(tabs->currentIndex(), 0);
        const char *const oval[] = {"OvalWidth",      "OvalHeight",   "OvalPreset",    "OvalOval1Shown",
                                    "OvalOval3Inset", "OvalOval2Pen", "OvalRing1Text", "OvalRing2Height",
                                    "OvalRing1Start", "OvalRing2End", "OvalLine1Text", "OvalLine3Offset",
                                    "OvalFitAll",     "OvalView"};
        const char *const stamp[] = {"StampWidth",   "StampHeight",   "StampPreset",      "StampReadyMade",
                                     "StampFrame",   "StampFramePen", "StampFrameRadius", "StampRows",
                                     "StampRowText", "StampRowAdd",   "StampRowAlign",    "StampNotes"};
        for (const char *name : oval)
            QVERIFY2(w.oval()->stage()->findChild<QWidget *>(QLatin1String(name)) ||
                         w.oval()->findChild<QWidget *>(QLatin1String(name)),
                     name);
        // A control may hang below the tab's stage or below the tab itself, so both are searched.
        // The name is passed as the message, which tells which control is missing when the check
        // fails.
        for (const char *name : stamp)
            QVERIFY2(w.stamp()->stage()->findChild<QWidget *>(QLatin1String(name)) ||
                         w.stamp()->findChild<QWidget *>(QLatin1String(name)),
                     name);
        // The round seal's view and panels stand on the form only while its tab is shown.
        w.window.show();
        // isVisible() is false for a child of a window that isn't shown, so the window has to be
        // shown before these checks mean something.
        QVERIFY(w.find<QWidget>(QStringLiteral("TabControl3"))->isVisible());
        w.show(1);
        QVERIFY(!w.find<QWidget>(QStringLiteral("TabControl3"))->isVisible());
        QVERIFY(w.oval()->stage()->isVisible());
        QVERIFY(!w.stamp()->stage()->isVisible());
        w.show(0);
        QVERIFY(w.find<QWidget>(QStringLiteral("Image1"))->isVisible());
        QVERIFY(!w.oval()->stage()->isVisible());
    }

    // Each field is one step of its tab's undo, shown back by undo and redo, and the view
    // follows.
    void fieldEditsAreStepsOfTheirTab_data()
    {
        // Each row gives the tab's index, the object name of a spin box and a value to set. The
        // value must differ from the one in the starting design: setting a spin box to the value
        // it has emits no signal, and then there would be no step to undo.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("oval width") << 1 << "OvalWidth" << 60.0;
        QTest::newRow("oval height") << 1 << "OvalHeight" << 30.0;
        QTest::newRow("oval 2 inset") << 1 << "OvalOval2Inset" << 4.0;
        QTest::newRow("oval 1 pen") << 1 << "OvalOval1Pen" << 1.2;
        QTest::newRow("ring 1 capitals") << 1 << "OvalRing1Height" << 1.6;
        QTest::newRow("ring 2 start") << 1 << "OvalRing2Start" << 280.0;
        QTest::newRow("line 2 offset") << 1 << "OvalLine2Offset" << 3.0;
        QTest::newRow("stamp height") << 2 << "StampHeight" << 30.0;
        QTest::newRow("frame pen") << 2 << "StampFramePen" << 1.0;
        QTest::newRow("frame radius") << 2 << "StampFrameRadius" << 4.0;
        QTest::newRow("row capitals") << 2 << "StampRowHeight" << 2.0;
    }
    void fieldEditsAreStepsOfTheirTab()
    {
        // Runs one edit through a full cycle of set, undo and redo, comparing the field, the
        // design and the drawn image each time. The three are checked apart because a field could
        // go back while the drawing stayed as edited, or the other way round.
        QFETCH(int, tab);
        QFETCH(QString, field);
        QFETCH(double, value);
        Window w;
        w.show(tab);
        // The cast gives both branches of the conditional a common type; an OvalTab pointer and a
        // StampTab pointer have none by themselves.
        ShapeTab *shape = tab == 1 ? static_cast<ShapeTab *>(w.oval()) : w.stamp();
        auto *box = w.find<QDoubleSpinBox>(field);
        QVERIFY(box);
        const double before = box->value();
        // Taken by value, as is the image below, so that they still hold the old state after the
        // edit.
        const ShapeDesign designBefore = shape->document().design();
        const QImage viewBefore = shape->view()->image();
        box->setValue(value);
        QVERIFY(!(shape->document().design() == designBefore));
        QVERIFY(shape->view()->image() != viewBefore);
        QCOMPARE(shape->document().undoStack().count(), 1);
        // w.doc is the round seal's document. It must stay clean, which shows that the edit went
        // to the shape's own stack and not to the round seal's.
        QVERIFY(w.doc.undoStack().isClean());
        w.trigger("actionUndo");
        QCOMPARE(box->value(), before);
        QVERIFY(shape->document().design() == designBefore);
        QCOMPARE(shape->view()->image(), viewBefore);
        w.trigger("actionRedo");
        QCOMPARE(box->value(), value);
    }

    void valuesLandWhereTheyBelong()
    {
        // The oval's and the stamp's controls are edited here while the round seal's tab is still
        // shown, which also shows that a control finds its document without its tab being in
        // front.
        Window w;
        w.find<QDoubleSpinBox>(QStringLiteral("OvalWidth"))->setValue(45);
        w.find<QDoubleSpinBox>(QStringLiteral("OvalHeight"))->setValue(30);
        QCOMPARE(w.ovalDesign().widthMm, 45.0);
        QCOMPARE(w.ovalDesign().heightMm, 30.0);
        // The preset follows the size, and choosing one sets it.
        auto *preset = w.find<QComboBox>(QStringLiteral("OvalPreset"));
        QCOMPARE(preset->currentText(), QStringLiteral("45 × 30"));
        preset->setCurrentIndex(2);
        // QComboBox emits activated() for a choice made by the user, not for setCurrentIndex().
        // The tests that choose from such a box therefore set the index and then emit the signal
        // by hand.
        emit preset->activated(2);
        QCOMPARE(w.ovalDesign().widthMm, 60.0);
        QCOMPARE(w.ovalDesign().heightMm, 40.0);
        w.find<QCheckBox>(QStringLiteral("OvalOval3Shown"))->setChecked(true);
        // Control names count from 1 and the arrays from 0: OvalOval3Shown is ovals[2], and
        // OvalLine2Bold below is centreLines[1].
        QVERIFY(w.ovalDesign().ovals[2].shown);
        w.find<QCheckBox>(QStringLiteral("OvalLine2Bold"))->setChecked(true);
        QCOMPARE(w.ovalDesign().centreLines[1].weight, kBoldWeight);
        auto *frame = w.find<QComboBox>(QStringLiteral("StampFrame"));
        frame->setCurrentIndex(2);
        emit frame->activated(2);
        QCOMPARE(w.stampDesign().frame.kind, StampFrameKind::Double);
        // The gap between the frame's two lines can be edited once the double frame is chosen.
        QVERIFY(w.find<QDoubleSpinBox>(QStringLiteral("StampFrameGap"))->isEnabled());
    }

    // Typing into one field is one step; typing into it again after leaving it is another.
    void typingMergesUntilTheFieldIsLeft()
    {
        Window w;
        w.window.show();
        // The test depends on moving the keyboard focus between fields, which takes a window that
        // is really on the screen, so it waits for that before it goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.show(1);
        auto *text = w.find<QLineEdit>(QStringLiteral("OvalRing2Text"));
        text->setFocus();
        text->selectAll();
        // Seven characters are typed as seven key presses, and each changes the design, yet the
        // stack must hold one step after them.
        QTest::keyClicks(text, QStringLiteral("g. TVER"));
        QCOMPARE(w.ovalDesign().rings[1].text, QStringLiteral("g. TVER"));
        QUndoStack &undo = w.oval()->document().undoStack();
        QCOMPARE(undo.count(), 1);
        // Moving the focus to another field and back ends the run of merged edits. The two
        // characters typed next start a second step instead of joining the first.
        w.find<QLineEdit>(QStringLiteral("OvalLine1Text"))->setFocus();
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral(" 1"));
        QCOMPARE(undo.count(), 2);
        undo.undo();
        // One undo takes back both characters of the second run and leaves the text of the first
        // whole.
        QCOMPARE(text->text(), QStringLiteral("g. TVER"));
    }

    // Undo and redo, the caption and the actions' texts follow the tab shown.
    void menuActsOnTheTabShown()
    {
        Window w;
        // Both shapes are changed while the round seal is shown, so the checks that follow can
        // tell whose undo stack and whose modified mark the window is using.
        w.find<QDoubleSpinBox>(QStringLiteral("OvalWidth"))->setValue(55);
        w.find<QDoubleSpinBox>(QStringLiteral("StampWidth"))->setValue(70);
        auto *undo = w.find<QAction>(QStringLiteral("actionUndo"));
        QVERIFY(!undo->isEnabled()); // the round seal has nothing to undo
        QVERIFY(!w.window.isWindowModified());
        w.show(1);
        QVERIFY(undo->isEnabled());
        QVERIFY(w.window.isWindowModified());
        QVERIFY(w.window.windowTitle().startsWith(QStringLiteral("овальная печать[*]")));
        w.trigger("actionUndo");
        // 50 mm is the oval's starting width. The undo takes the oval from 55 back to 50 and
        // leaves the stamp at 70, although the stamp was edited later, because the stacks are
        // separate.
        QCOMPARE(w.ovalDesign().widthMm, 50.0);
        QCOMPARE(w.stampDesign().widthMm, 70.0);
        QVERIFY(!w.window.isWindowModified());
        w.show(2);
        QVERIFY(w.window.isWindowModified());
        w.trigger("actionUndo");
        QCOMPARE(w.stampDesign().widthMm, 58.0);
        w.trigger("actionRedo");
        QCOMPARE(w.stampDesign().widthMm, 70.0);
        QCOMPARE(w.ovalDesign().widthMm, 50.0);
        // The diameter belongs to the round seal, so its action is off on the stamp's tab and on
        // again at the end, when the round seal is shown.
        QVERIFY(!w.find<QAction>(QStringLiteral("actionDiameter"))->isEnabled());
        // "Подогнать всё" fits the oval's rings as one step of the oval's.
        w.show(1);
        // The index is compared, not the count. After the undo above the stack still holds the
        // undone width step, so its count is 1 and its index 0. The next edit drops that step and
        // takes its place: index 1, count 1. Fitting then brings both to 2, which is the index
        // plus two but the count plus one.
        const int steps = w.oval()->document().undoStack().index();
        w.find<QDoubleSpinBox>(QStringLiteral("OvalRing1Height"))->setValue(6.0);
        w.click("OvalFitAll");
        QCOMPARE(w.oval()->document().undoStack().index(), steps + 2);
        // The 6 mm capitals set above are made larger than the ring's text has room for, so a fit
        // that works has to bring them down.
        QVERIFY(w.ovalDesign().rings[0].capHeightMm < 6.0);
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        // A text its arc cannot hold is fitted as far as it goes, and said.
        auto *ring2 = w.find<QLineEdit>(QStringLiteral("OvalRing2Text"));
        ring2->setFocus();
        // With the old text selected, the first key typed replaces it, so the ring ends up holding
        // the long text alone.
        ring2->selectAll();
        QTest::keyClicks(ring2, QStringLiteral("OGRNIP 316169001234567 INN 165512345678"));
        w.click("OvalFitAll");
        QCOMPARE(w.dialogs.errors.size(), 1);
        // The message must name the ring that failed, the second, so that the user knows which
        // text to shorten.
        QVERIFY2(w.dialogs.errors[0].contains(QStringLiteral("овалу 2")), qPrintable(w.dialogs.errors[0]));
        w.show(0);
        QVERIFY(w.find<QAction>(QStringLiteral("actionDiameter"))->isEnabled());
        QVERIFY(w.doc.undoStack().isClean());
    }

    // The production export of a shape writes its own size; the diameter is not asked.
    void exportWritesTheShapesOwnSize_data()
    {
        // The sizes are those of the designs a new window starts with, so a change of the starting
        // oval or stamp has to be followed here.
        QTest::addColumn<int>("tab");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("oval 50 x 35") << 1 << 50.0 << 35.0;
        QTest::newRow("stamp 58 x 22") << 2 << 58.0 << 22.0;
    }
    void exportWritesTheShapesOwnSize()
    {
        QFETCH(int, tab);
        QFETCH(double, width);
        QFETCH(double, height);
        Window w;
        // The tab is shown before the action is triggered, since the export takes the design of
        // the tab in front.
        w.show(tab);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shape.pdf"));
        // The answer to the file dialog is laid ready here and used when the export button is
        // clicked further down.
        w.dialogs.files = {path};
        w.trigger("actionProductionExport");
        // The dialog is looked up after trigger() has returned, so it has to open without holding
        // the call until it is closed. If it ran its own loop, this line would wait for a user.
        auto *d = w.window.findChild<ProductionExportDialog *>(QStringLiteral("ProductionExportDialog"));
        QVERIFY(d);
        // isHidden() tells whether the box itself was hidden. isVisible() would also be false if
        // merely its parent were not shown, and so would prove less.
        QVERIFY(d->findChild<QDoubleSpinBox *>(QStringLiteral("DiameterBox"))->isHidden());
        auto *format = d->findChild<QComboBox *>(QStringLiteral("FormatBox"));
        // The entry is found by the format it stands for and not by its place, so the order of the
        // list may change.
        format->setCurrentIndex(format->findData(int(OutputFormat::Pdf)));
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        QVERIFY(QFile::exists(path));
        const QSizeF page = pdfPageMm(path);
        ShapeTab *shape = tab == 1 ? static_cast<ShapeTab *>(w.oval()) : w.stamp();
        // The page is compared with the document's own size to within 0.1 mm, which leaves room
        // for the rounding of the points pdfinfo prints. If pdfPageMm() failed, its -1 is far
        // outside that.
        QVERIFY2(std::abs(page.width() - shape->document().sizeMm().width()) < 0.1,
                 qPrintable(QString::number(page.width())));
        QVERIFY(std::abs(page.height() - shape->document().sizeMm().height()) < 0.1);
        // The outer size and no more than its outer line's ink.
        QVERIFY(page.width() >= width && page.width() < width + 1.5);
        // For the 50 by 35 oval the page may be from 50 up to 51.5 mm wide and from 35 up to 36.5
        // mm high. This holds the document's size to known numbers; the check above would pass if
        // page and document were wrong together.
        QVERIFY(page.height() >= height && page.height() < height + 1.5);
    }

    // Closing asks for each open design that changed, and stays open when one is cancelled.
    void closeQuestionCoversEveryDesign()
    {
        Window w;
        w.window.show();
        w.find<QDoubleSpinBox>(QStringLiteral("OvalWidth"))->setValue(55);
        // No answer is scripted for this question, and the window must then stay open as it does
        // for a cancelled one. One design has changed, so there is one question.
        QVERIFY(!w.window.close());
        QCOMPARE(w.dialogs.savePrompts, QStringList{QStringLiteral("овальная печать")});
        QVERIFY(w.window.isVisible());
        w.find<QDoubleSpinBox>(QStringLiteral("StampWidth"))->setValue(70);
        // Two answers for two changed designs, the oval and the stamp. The round seal was not
        // touched and must not be asked about.
        w.dialogs.saveChoices = {Dialogs::SaveChoice::Discard, Dialogs::SaveChoice::Discard};
        QVERIFY(w.window.close());
        // The list of questions keeps growing over both attempts: the oval from the first, then
        // the oval and the stamp from the second, in the order of their tabs.
        QCOMPARE(w.dialogs.savePrompts,
                 (QStringList{QStringLiteral("овальная печать"), QStringLiteral("овальная печать"),
                              QStringLiteral("штамп")}));
    }

    void readyMadeStampsLoad_data()
    {
        // The rows come from stampPresets() itself, so a preset added there is tested without a
        // change here. Its id travels as an int and is turned back into a StampPresetId in the
        // test.
        QTest::addColumn<int>("preset");
        for (const StampPreset &p : stampPresets())
            QTest::newRow(p.name) << int(p.id);
    }
    void readyMadeStampsLoad()
    {
        QFETCH(int, preset);
        Window w;
        w.show(2);
        auto *chooser = w.find<QComboBox>(QStringLiteral("StampReadyMade"));
        const int index = chooser->findData(preset);
        // findData() gives -1 for a preset that the chooser doesn't list, so this check catches
        // one that was added to the model and not to the box.
        QVERIFY(index >= 0);
        chooser->setCurrentIndex(index);
        emit chooser->activated(index);
        const StampDesign expected = stampPresetDesign(StampPresetId(preset));
        QVERIFY(w.stampDesign() == expected);
        QCOMPARE(w.find<QTableWidget>(QStringLiteral("StampRows"))->rowCount(), int(expected.rows.size()));
        QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("StampWidth"))->value(), expected.widthMm);
        // The preset replaces the whole design, size, frame and rows together, and still counts as
        // one step.
        QCOMPARE(w.stamp()->document().undoStack().count(), 1);
        // Changed by hand, it is no longer the ready-made one.
        w.find<QDoubleSpinBox>(QStringLiteral("StampHeight"))->setValue(expected.heightMm + 3);
        // An index of -1 means that no entry is chosen: the chooser follows the design and no
        // longer finds a preset equal to it.
        QCOMPARE(chooser->currentIndex(), -1);
    }

    // Rows are added, moved and removed as steps; a row's text split by "|" is its cells.
    void rowsAreEditedInTheTable()
    {
        Window w;
        w.show(2);
        auto *table = w.find<QTableWidget>(QStringLiteral("StampRows"));
        // The starting stamp has two rows with the first one chosen. The row numbers below follow
        // from that.
        QCOMPARE(table->rowCount(), 2);
        w.click("StampRowAdd");
        QCOMPARE(table->rowCount(), 3);
        // The new row goes in right after the chosen row 0 and becomes the chosen one, so the text
        // typed next lands in row 1.
        QCOMPARE(w.stamp()->currentRow(), 1);
        auto *text = w.find<QLineEdit>(QStringLiteral("StampRowText"));
        text->setText(QString());
        QTest::keyClicks(text, QStringLiteral("No.|date|sign"));
        // This reference points into the present design. It is used before the next button is
        // clicked and should not be read after an edit that moves or removes rows.
        const StampRow &row = w.stampDesign().rows[1];
        QCOMPARE(int(row.cells.size()), 3);
        QCOMPARE(row.cells[2].text, QStringLiteral("sign"));
        // A row holds either one text or cells. Once the typed text has been split, the row's own
        // text is empty.
        QVERIFY(row.text.isEmpty());
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("No.|date|sign"));
        w.click("StampRowUp");
        // The choice moves up with the row, so the text field goes on showing the row that was
        // moved.
        QCOMPARE(w.stamp()->currentRow(), 0);
        QCOMPARE(int(w.stampDesign().rows[0].cells.size()), 3);
        QCOMPARE(text->text(), QStringLiteral("No.|date|sign"));
        w.click("StampRowRemove");
        QCOMPARE(table->rowCount(), 2);
        // Removing the moved row leaves the two rows of the start, with the first one back in its
        // place.
        QCOMPARE(w.stampDesign().rows[0].text, QStringLiteral("ООО «РОМАШКА»"));
        // Each was one step.
        w.trigger("actionUndo");
        // The undo brings back the removed row alone, not the move or the typing before it, so
        // there are three rows again.
        QCOMPARE(table->rowCount(), 3);
        // A row chosen in the table is the one its fields edit.
        table->setCurrentCell(2, 0);
        QCOMPARE(text->text(), w.stampDesign().rows[2].text);
    }

    void rowTextSplitsIntoCells_data()
    {
        // Each row gives the typed text, the text the row should keep and the texts of its cells.
        // Without a bar the text stays whole and there are no cells. Two bars with nothing around
        // them make three empty cells, so empty parts are kept and not skipped.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("plain") << "ОПЛАЧЕНО"
                               << "ОПЛАЧЕНО" << QStringList{};
        QTest::newRow("two cells") << "Дата|Подпись"
                                   << "" << QStringList{"Дата", "Подпись"};
        QTest::newRow("empty cells") << "||"
                                     << "" << QStringList{"", "", ""};
    }
    void rowTextSplitsIntoCells()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QStringList, cells);
        // setRowText() and rowText() are static and work on a bare row, so no window is needed.
        StampRow row;
        StampTab::setRowText(row, typed);
        QCOMPARE(row.text, text);
        QStringList got;
        for (const StampCell &c : row.cells)
            got << c.text;
        QCOMPARE(got, cells);
        // Reading the row back must give the typed text exactly, with or without cells. The text
        // field relies on this when it shows the row it edits.
        QCOMPARE(StampTab::rowText(row), typed);
    }

    // Cells keep their widths while their number stays.
    void retypedCellsKeepTheirWidths()
    {
        StampRow row;
        row.cells = {{QStringLiteral("a"), 12.0, StampAlign::Left},
                     {QStringLiteral("b"), 0.0, StampAlign::Right}};
        // Two cells are replaced by two, so the first keeps its 12 mm and its left alignment while
        // the texts change.
        StampTab::setRowText(row, QStringLiteral("x|y"));
        QCOMPARE(row.cells[0].widthMm, 12.0);
        QCOMPARE(row.cells[0].align, StampAlign::Left);
        QCOMPARE(row.cells[1].text, QStringLiteral("y"));
        StampTab::setRowText(row, QStringLiteral("x|y|z"));
        // With a third cell the number changes, the cells are made anew, and the first goes from
        // 12 mm to 0, which stands for a share of the space left.
        QCOMPARE(row.cells[0].widthMm, 0.0);
    }

    // A design saved from its tab opens again in the tab of its kind, whichever tab is shown.
    void savedDesignOpensInItsTab()
    {
        QTemporaryDir dir;
        // The full name expected on disk. The dialog below is answered without the ending, so the
        // check of the document's path shows that saving adds ".velmora".
        const QString path = dir.filePath(QStringLiteral("отдел.velmora"));
        {
            // The first window lives in a block of its own, so it is closed and destroyed before
            // the second one reads the file. What the second shows can then come from the file
            // alone.
            Window w;
            w.show(1);
            w.find<QDoubleSpinBox>(QStringLiteral("OvalWidth"))->setValue(45);
            w.dialogs.files = {dir.filePath(QStringLiteral("отдел"))};
            w.trigger("actionSaveTemplate");
            QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
            QCOMPARE(w.oval()->document().path(), path);
            QVERIFY(!w.window.isWindowModified());
            QVERIFY(w.window.windowTitle().startsWith(QStringLiteral("отдел.velmora[*]")));
            // Saved, it closes without a question.
            QVERIFY(w.window.close());
            QVERIFY(w.dialogs.savePrompts.isEmpty());
        }
        Window w;
        // The stamp is shown on purpose: the file holds an oval, and opening it has to bring the
        // oval's tab to the front.
        w.show(2);
        w.dialogs.files = {path};
        w.trigger("actionOpenTemplate");
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        QCOMPARE(w.tabs()->currentIndex(), 1);
        QCOMPARE(w.ovalDesign().widthMm, 45.0);
        QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("OvalWidth"))->value(), 45.0);
        QVERIFY(!w.window.isWindowModified());
        // "Новый макет" starts the tab's design anew.
        w.trigger("actionNewSeal");
        // The width goes from the file's 45 back to the starting 50, and the path is cleared so
        // that the new design isn't tied to the opened file.
        QCOMPARE(w.ovalDesign().widthMm, 50.0);
        QVERIFY(w.oval()->document().path().isEmpty());
    }

    // An emblem loads from the file dialog of emblems as one step; the controls of its place
    // wait for it; a cancelled dialog changes nothing.
    void ovalEmblemLoads_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("png") << "gerb/tower.png";
        QTest::newRow("svg") << "gerb/tower.svg";
        QTest::newRow("cancelled") << "";
    }
    void ovalEmblemLoads()
    {
        QFETCH(QString, sample);
        Window w;
        w.show(1);
        auto *width = w.find<QDoubleSpinBox>(QStringLiteral("OvalEmblemWidth"));
        // With no emblem loaded there is nothing to place, so the width box is off until the load
        // and off again after its undo.
        QVERIFY(!width->isEnabled());
        const QImage viewBefore = w.oval()->view()->image();
        // An answer without a value stands for a dialog that was cancelled. The conditional turns
        // both branches into an optional string, so a sample's path and the missing one go through
        // the same list.
        w.dialogs.files = {sample.isEmpty() ? std::optional<QString>() : test::samplePath(sample)};
        w.click("OvalEmblemLoad");
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        // The dialog was asked for once and began in the emblems' folder. This is checked for the
        // cancelled row too.
        QCOMPARE(w.dialogs.startFolders, QStringList{workspace::emblemFolder()});
        QUndoStack &undo = w.oval()->document().undoStack();
        if (sample.isEmpty()) {
            // The cancelled row ends here. A cancelled dialog must leave neither a step nor an
            // emblem, and the checks after this need a loaded one.
            QCOMPARE(undo.count(), 0);
            QVERIFY(w.ovalDesign().emblem.isEmpty());
            return;
        }
        const OvalEmblem &emblem = w.ovalDesign().emblem;
        QVERIFY(!emblem.isEmpty());
        QVERIFY(width->isEnabled());
        QCOMPARE(width->value(), emblem.widthMm);
        QVERIFY(w.oval()->view()->image() != viewBefore);
        QCOMPARE(undo.count(), 1);
        w.trigger("actionUndo");
        QVERIFY(w.ovalDesign().emblem.isEmpty());
        QVERIFY(!width->isEnabled());
        QCOMPARE(w.oval()->view()->image(), viewBefore);
    }

    // The emblem's width and place change the design and the view, each as one step.
    void ovalEmblemPlaceIsEdited_data()
    {
        // The names of the fields matter in the test: it tells from the ending which part of the
        // emblem to read. Y grows downwards, so the row called "up" sets -3.0.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("width") << "OvalEmblemWidth" << 6.0;
        QTest::newRow("right") << "OvalEmblemX" << 4.5;
        QTest::newRow("up") << "OvalEmblemY" << -3.0;
    }
    void ovalEmblemPlaceIsEdited()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        Window w;
        QVERIFY(loadOvalEmblem(w, QStringLiteral("gerb/tower.svg")));
        // A copy, to compare with after the undo; the reference taken further down follows the
        // edited design.
        const OvalEmblem before = w.ovalDesign().emblem;
        const QImage viewBefore = w.oval()->view()->image();
        const int steps = w.oval()->document().undoStack().count();
        w.find<QDoubleSpinBox>(field)->setValue(value);
        const OvalEmblem &now = w.ovalDesign().emblem;
        // "OvalEmblemWidth" reads the width, "OvalEmblemX" the centre's x, and other names its y.
        // A field added to the table needs a branch of its own unless it sets y.
        const double got = field.endsWith(u"Width") ? now.widthMm
                           : field.endsWith(u'X')   ? now.centreMm.x()
                                                    : now.centreMm.y();
        QCOMPARE(got, value);
        // Changing the size or the place must leave the picture as loaded.
        QCOMPARE(now.picture, before.picture);
        QVERIFY(w.oval()->view()->image() != viewBefore);
        QCOMPARE(w.oval()->document().undoStack().count(), steps + 1);
        w.trigger("actionUndo");
        QVERIFY(w.ovalDesign().emblem == before);
        QCOMPARE(w.oval()->view()->image(), viewBefore);
    }

    void ovalEmblemIsRemoved()
    {
        Window w;
        w.show(1);
        // Taken before the load, so that removing the emblem can be compared with a drawing that
        // never had one.
        const QImage bare = w.oval()->view()->image();
        QVERIFY(loadOvalEmblem(w, QStringLiteral("gerb/tower.png")));
        const OvalEmblem loaded = w.ovalDesign().emblem;
        w.click("OvalEmblemRemove");
        QVERIFY(w.ovalDesign().emblem.isEmpty());
        QCOMPARE(w.oval()->view()->image(), bare);
        QVERIFY(!w.find<QPushButton>(QStringLiteral("OvalEmblemRemove"))->isEnabled());
        // The load and the removal are one step each.
        QCOMPARE(w.oval()->document().undoStack().count(), 2);
        w.trigger("actionUndo");
        // The undo has to bring back the emblem whole, with its width and place as well as its
        // picture.
        QVERIFY(w.ovalDesign().emblem == loaded);
    }

    // A picture that cannot be read is said and leaves the emblem there as it was.
    void brokenEmblemChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The length is given because the data has zero bytes inside. Built from the plain
        // literal, the array would end at the first of them and the case would be a different one.
        QTest::newRow("png cut short") << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        QTest::newRow("svg not closed")
            << "open.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect");
        QTest::newRow("empty") << "empty.bmp" << QByteArray();
    }
    void brokenEmblemChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the window reads the file, so that the bytes have left the buffer and the
        // load sees what was written.
        file.close();
        Window w;
        // A good emblem is loaded first, so there is something that a failed load could wrongly
        // clear or replace.
        QVERIFY(loadOvalEmblem(w, QStringLiteral("gerb/tower.svg")));
        const ShapeDesign before = w.oval()->document().design();
        w.dialogs.files = {path};
        w.click("OvalEmblemLoad");
        QCOMPARE(w.dialogs.errors.size(), 1);
        // The message must carry the file's name, which tells the user which picture was refused.
        QVERIFY2(w.dialogs.errors[0].contains(name), qPrintable(w.dialogs.errors[0]));
        QVERIFY(w.oval()->document().design() == before);
        // The one step is the load of the good emblem; the failed one must add none.
        QCOMPARE(w.oval()->document().undoStack().count(), 1);
    }

    // "вписать" puts the emblem where no other ink is, inside the inner oval and off the centre
    // lines, as one step; with no room it says so and changes nothing.
    void ovalEmblemFitsTheFreeMiddle()
    {
        Window w;
        QVERIFY(loadOvalEmblem(w, QStringLiteral("gerb/tower.svg")));
        w.click("OvalEmblemFit");
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        // One step for the load and one for the fit.
        QCOMPARE(w.oval()->document().undoStack().count(), 2);
        const OvalDesign fitted = w.ovalDesign();
        // Shrinking the emblem to a speck would also keep it clear of other ink, so a least width
        // of 4 mm is asked of the starting design.
        QVERIFY2(fitted.emblem.widthMm >= 4.0, qPrintable(QString::number(fitted.emblem.widthMm)));
        QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("OvalEmblemY"))->value(), fitted.emblem.centreMm.y());
        // The emblem alone and everything but the emblem share no inked pixel.
        ShapeDocument alone(ShapeKind::Oval), rest(ShapeKind::Oval);
        // The fitted design is split into two copies: one with ovals, rings and centre lines taken
        // out, one with the emblem taken out. Each is drawn by a document of its own. Both keep
        // the same outer size, so a pixel at one point in one image is compared with the same
        // point in the other.
        OvalDesign onlyEmblem = fitted, noEmblem = fitted;
        for (OvalLine &oval : onlyEmblem.ovals)
            oval.shown = false;
        for (OvalRing &ring : onlyEmblem.rings)
            ring.text.clear();
        for (OvalCentreLine &line : onlyEmblem.centreLines)
            line.shown = false;
        noEmblem.emblem = OvalEmblem{};
        alone.setDesign(onlyEmblem, QStringLiteral("emblem"));
        rest.setDesign(noEmblem, QStringLiteral("rest"));
        const QImage restImage = rest.viewImage();
        const QList<QPoint> emblemInk = inkOf(alone.viewImage());
        // If the emblem were not drawn, no pixel could be shared and the check below would pass
        // without proving anything. Asking for more than 100 inked pixels rules that out.
        QVERIFY(emblemInk.size() > 100);
        int shared = 0;
        for (const QPoint &p : emblemInk)
            shared += qGray(restImage.pixel(p)) < 160;
        // The comparison adds 1 for each emblem pixel that is also ink in the rest of the drawing,
        // so 0 means that they don't touch anywhere.
        QCOMPARE(shared, 0);

        // The inner oval drawn nearly to the middle leaves no room.
        w.find<QDoubleSpinBox>(QStringLiteral("OvalOval2Inset"))->setValue(16.5);
        // The starting oval is 35 mm high, 17.5 mm from centre to edge, so the inset of 16.5 just
        // set leaves about 1 mm. The copy is taken after that edit, as it is the state a failed
        // fit must leave.
        const ShapeDesign crowded = w.oval()->document().design();
        w.click("OvalEmblemFit");
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY(w.oval()->document().design() == crowded);
        w.trigger("actionUndo");
        w.trigger("actionUndo");
        // The first undo takes back the inset and the second the fit that succeeded, which returns
        // the emblem to the centre where loading put it. Had the failed fit left a step, two undos
        // would not reach this far.
        QCOMPARE(w.ovalDesign().emblem.centreMm, QPointF(0, 0));
    }

    // Each ring's and centre line's face is chosen in its own box, as one step.
    void facesAreChosen_data()
    {
        // One of the two indexes is -1 in each row and the other counts from 0: a row names either
        // a ring or a centre line.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("line");
        QTest::newRow("ring 1") << "OvalRing1Face" << 0 << -1;
        QTest::newRow("ring 2") << "OvalRing2Face" << 1 << -1;
        QTest::newRow("line 1") << "OvalLine1Face" << -1 << 0;
        QTest::newRow("line 3") << "OvalLine3Face" << -1 << 2;
    }
    void facesAreChosen()
    {
        QFETCH(QString, box);
        QFETCH(int, ring);
        QFETCH(int, line);
        Window w;
        w.show(1);
        // Reads the design afresh at each call, so the same lambda serves before the edit, after
        // it and after the undo. A ring index of 0 or more selects the ring; with -1 the line's
        // index is used.
        const auto faceOf = [&w, ring, line] {
            return ring >= 0 ? w.ovalDesign().rings[std::size_t(ring)].face
                             : w.ovalDesign().centreLines[std::size_t(line)].face;
        };
        auto *chooser = w.find<QFontComboBox>(box);
        QVERIFY(chooser);
        QCOMPARE(chooser->currentFont().family(), faceOf());
        const QImage viewBefore = w.oval()->view()->image();
        const QString face = QStringLiteral("Liberation Serif");
        // Needs the font Liberation Serif on the system. No signal is emitted by hand here:
        // changing the current font is enough for the box to report it.
        chooser->setCurrentFont(QFont(face));
        QCOMPARE(faceOf(), face);
        QVERIFY(w.oval()->view()->image() != viewBefore);
        QCOMPARE(w.oval()->document().undoStack().count(), 1);
        w.trigger("actionUndo");
        QCOMPARE(faceOf(), kOvalDefaultFace.toString());
        QCOMPARE(chooser->currentFont().family(), kOvalDefaultFace.toString());
        QCOMPARE(w.oval()->view()->image(), viewBefore);
    }

    // A damaged file is refused with its message and changes no tab.
    void damagedDesignChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.velmora"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text breaks off after the key "width", so it names a known format and shape but
        // isn't complete JSON. The reader must refuse it even though its start looks right.
        file.write("{\"format\": \"velmora-design\", \"version\": 1, \"shape\": \"oval\", \"width\":");
        file.close();
        Window w;
        w.show(2);
        // An edit that isn't saved, so the test would notice if the failed load reset the stamp
        // that is shown.
        w.find<QDoubleSpinBox>(QStringLiteral("StampWidth"))->setValue(70);
        w.window.loadTemplateFile(path);
        QCOMPARE(w.dialogs.errors.size(), 1);
        // The broken file says that it is an oval, yet the window must not move to the oval's tab
        // when nothing could be loaded.
        QCOMPARE(w.tabs()->currentIndex(), 2);
        QCOMPARE(w.stampDesign().widthMm, 70.0);
        QCOMPARE(w.ovalDesign().widthMm, 50.0);
        QVERIFY(w.oval()->document().undoStack().isClean());
    }

    // Each button of the cell table is one step on the chosen row, undone whole; a cell's width
    // and alignment go with it.
    void cellButtonsAreSteps_data()
    {
        QTest::addColumn<QStringList>("before"); // "text/width"; one without "/" is a plain row
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("currentAfter");
        // Shared by most rows below: the first cell is 10 mm wide, the second has no width of its
        // own, the third is 5 mm.
        const QStringList three{"a/10", "b/0", "c/5"};
        // The plain text becomes the first cell and the new empty one the second, which is then
        // chosen.
        QTest::newRow("add to a plain row")
            << QStringList{"ОПЛАЧЕНО"} << 0 << "StampCellAdd" << QStringList{"ОПЛАЧЕНО/0", "/0"} << 1;
        QTest::newRow("add after the first")
            << three << 0 << "StampCellAdd" << QStringList{"a/10", "/0", "b/0", "c/5"} << 1;
        QTest::newRow("add after the last")
            << three << 2 << "StampCellAdd" << QStringList{"a/10", "b/0", "c/5", "/0"} << 3;
        // Removing cell 1 of three leaves a and c, and the choice goes to cell 0, the one before
        // it.
        QTest::newRow("remove the middle")
            << three << 1 << "StampCellRemove" << QStringList{"a/10", "c/5"} << 0;
        // One cell left is no longer a row of cells: b becomes the row's plain text, so there is
        // no width and no chosen cell, which is -1.
        QTest::newRow("remove down to one")
            << QStringList{"a/10", "b/0"} << 0 << "StampCellRemove" << QStringList{"b"} << -1;
        // The moved cell takes its width with it and stays chosen: c goes from place 2 to 1 with
        // its 5 mm.
        QTest::newRow("move left") << three << 2 << "StampCellLeft" << QStringList{"a/10", "c/5", "b/0"} << 1;
        QTest::newRow("move right") << three << 0 << "StampCellRight" << QStringList{"b/0", "a/10", "c/5"}
                                    << 1;
    }
    void cellButtonsAreSteps()
    {
        QFETCH(QStringList, before);
        QFETCH(int, current);
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        QFETCH(int, currentAfter);
        Window w;
        w.show(2);
        StampDesign start = w.stampDesign();
        start.rows[0] = rowOf(before);
        w.stamp()->document().setDesign(start, QStringLiteral("start"));
        // The row is chosen before the cell, because the cell's number refers to the chosen row.
        w.stamp()->setCurrentRow(0);
        w.stamp()->setCurrentCell(current);
        // Counted after the design was set up, so that the setup does not enter into the number of
        // steps the button makes.
        const int steps = w.stamp()->document().undoStack().count();
        w.click(qPrintable(button));
        QCOMPARE(cellsOf(w.stampDesign().rows[0]), after);
        QCOMPARE(w.stamp()->currentCell(), currentAfter);
        QCOMPARE(w.stamp()->document().undoStack().count(), steps + 1);
        // The other row must be untouched; the button works on the chosen row alone.
        QVERIFY(w.stampDesign().rows[1] == start.rows[1]);
        QVERIFY(tableAgrees(w));
        w.trigger("actionUndo");
        QVERIFY(w.stampDesign() == start);
        QVERIFY(tableAgrees(w));
    }

    // A width given to a cell moves the rules between the cells as the layout shares the row;
    // "авто" (0) shares what the given widths leave.
    void cellWidthsMoveTheRules_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<double>>("given"); // the other cells' widths before, 0 for none
        // In a row of the table, the entry of the tested cell itself is its width before the edit.
        // "back to auto" starts that cell at 20 and sets it to 0.
        QTest::newRow("first of three") << 0 << 20.0 << QList<double>{0, 0, 0};
        QTest::newRow("last of three") << 2 << 12.0 << QList<double>{0, 0, 0};
        QTest::newRow("middle beside a given one") << 1 << 15.0 << QList<double>{10, 0, 0};
        QTest::newRow("back to auto") << 0 << 0.0 << QList<double>{20, 0, 0};
        QTest::newRow("every width given, short") << 1 << 5.0 << QList<double>{10, 0, 10};
    }
    void cellWidthsMoveTheRules()
    {
        QFETCH(int, cell);
        QFETCH(double, width);
        QFETCH(QList<double>, given);
        Window w;
        w.show(2);
        StampDesign d = w.stampDesign();
        d.rows[1] = rowOf({"a/0", "b/0", "c/0"});
        d.rows[1].cellRules = true;
        w.stamp()->document().setDesign(d, QStringLiteral("start"));
        // The row's span, from the rules of three cells that share it.
        const QList<double> shared = ruleXs(w, 1);
        // Three cells have two rules between them; the outer edges are not counted.
        QCOMPARE(shared.size(), 2);
        // Three equal cells put the rules one third of the span apart. With rules at 20 and 38 mm
        // the span would be 3 * 18 = 54 and the left edge 20 - 18 = 2. Measuring it this way
        // spares the test from knowing the stamp's margins.
        const double span = 3 * (shared[1] - shared[0]);
        const double left = shared[0] - span / 3;
        for (int k = 0; k < 3; ++k)
            d.rows[1].cells[std::size_t(k)].widthMm = given[k];
        w.stamp()->document().setDesign(d, QStringLiteral("given"));
        w.stamp()->setCurrentRow(1);
        const QImage viewBefore = w.stamp()->view()->image();
        const int steps = w.stamp()->document().undoStack().count();

        auto *cells = w.find<QTableWidget>(QStringLiteral("StampCells"));
        QCOMPARE(cells->rowCount(), 3);
        // In the cell table column 0 is the text, column 1 the width box and column 2 the
        // alignment box.
        auto *box = qobject_cast<QDoubleSpinBox *>(cells->cellWidget(cell, 1));
        QVERIFY(box);
        // Stepping through values of one cell's width is one step.
        box->setValue(width + 1);
        box->setValue(width);
        QCOMPARE(w.stampDesign().rows[1].cells[std::size_t(cell)].widthMm, width);
        QCOMPARE(w.stamp()->document().undoStack().count(), steps + 1);
        // The box shows the word for automatic exactly when the width is 0, and a number
        // otherwise.
        QCOMPARE(box->text() == QStringLiteral("авто"), width == 0);
        QVERIFY(w.stamp()->view()->image() != viewBefore);

        given[cell] = width;
        // Works out what the layout should do: given widths are taken as they are, and the rest of
        // the span is split evenly between the cells without one. For widths 10, 15 and 0 the sum
        // is 25 and one cell is automatic, so the rules stand at 10 and 25 mm from the left edge.
        double fixed = 0;
        int autos = 0;
        for (double g : given) {
            fixed += g;
            autos += g <= 0 ? 1 : 0;
        }
        QList<double> expected;
        double at = left;
        for (int k = 0; k < 2; ++k) {
            // When each cell has a width, autos is 0, but the division is then not reached: it
            // runs for a cell without a width, and such a cell has been counted. For 10, 5 and 10
            // the rules stand at 10 and 15.
            at += given[k] > 0 ? given[k] : (span - fixed) / autos;
            expected << at;
        }
        const QList<double> rules = ruleXs(w, 1);
        QCOMPARE(rules.size(), 2);
        for (int k = 0; k < 2; ++k)
            QVERIFY2(
                std::abs(rules[k] - expected[k]) < 0.05,
                qPrintable(QStringLiteral("rule %1 at %2 mm, not %3").arg(k).arg(rules[k]).arg(expected[k])));
        w.trigger("actionUndo");
        // The undo goes back to the width the cell had before both values, not to the one stepped
        // through in between.
        QCOMPARE(box->value(), d.rows[1].cells[std::size_t(cell)].widthMm);
        QCOMPARE(w.stamp()->view()->image(), viewBefore);
    }

    // A cell's alignment places its text in the cell, one step each, undone as it was.
    void cellAlignmentPlacesItsText()
    {
        Window w;
        w.show(2);
        StampDesign d = w.stampDesign();
        // The first cell is 25 mm wide so that a short text has room to move well to both sides.
        d.rows[1] = rowOf({"No./25", "date/0"});
        w.stamp()->document().setDesign(d, QStringLiteral("start"));
        w.stamp()->setCurrentRow(1);
        auto *cells = w.find<QTableWidget>(QStringLiteral("StampCells"));
        auto *align = qobject_cast<QComboBox *>(cells->cellWidget(0, 2));
        QVERIFY(align);
        QCOMPARE(align->currentData().toInt(), int(StampAlign::Centre));
        const double centred = cellTextX(w, 1, 0);
        const int steps = w.stamp()->document().undoStack().count();
        // Holds where the text stood for each alignment, to compare with the centred place once
        // both have been tried.
        std::map<StampAlign, double> xs;
        for (const StampAlign a : {StampAlign::Left, StampAlign::Right}) {
            const int index = align->findData(int(a));
            align->setCurrentIndex(index);
            emit align->activated(index);
            QCOMPARE(w.stampDesign().rows[1].cells[0].align, a);
            xs[a] = cellTextX(w, 1, 0);
        }
        // Two choices in the same box are two steps, unlike the values of a width box, which
        // merge.
        QCOMPARE(w.stamp()->document().undoStack().count(), steps + 2);
        // The text must move by more than 5 mm, so a shift from rounding can't be taken for an
        // alignment.
        QVERIFY(xs[StampAlign::Left] < centred - 5);
        QVERIFY(xs[StampAlign::Right] > centred + 5);
        // The other cell stays where it was.
        QCOMPARE(w.stampDesign().rows[1].cells[1].align, StampAlign::Centre);
        w.trigger("actionUndo");
        QCOMPARE(align->currentData().toInt(), int(StampAlign::Left));
        w.trigger("actionUndo");
        QCOMPARE(cellTextX(w, 1, 0), centred);
        QCOMPARE(align->currentData().toInt(), int(StampAlign::Centre));
    }

    // The row's text split by "|" and the cell table show one row of cells: an edit of either is
    // shown in the other, and cells keep their widths while their number stays.
    void typedCellsAndTheTableAgree()
    {
        Window w;
        w.show(2);
        auto *text = w.find<QLineEdit>(QStringLiteral("StampRowText"));
        auto *cells = w.find<QTableWidget>(QStringLiteral("StampCells"));
        auto *rows = w.find<QTableWidget>(QStringLiteral("StampRows"));
        QCOMPARE(cells->rowCount(), 0); // a plain row has no cells to show
        QVERIFY(!w.find<QPushButton>(QStringLiteral("StampCellRemove"))->isEnabled());
        text->setText(QString());
        // The bar turns the row into cells while the typing is still going on, so the table below
        // has to fill itself between two key presses.
        QTest::keyClicks(text, QStringLiteral("a|b"));
        QCOMPARE(cells->rowCount(), 2);
        QVERIFY(tableAgrees(w));
        // Cell 1 is given 15 mm and then cell 0 gets 20 mm. They are different cells, so the edits
        // don't merge; the undos at the end count on it.
        qobject_cast<QDoubleSpinBox *>(cells->cellWidget(1, 1))->setValue(15);
        qobject_cast<QDoubleSpinBox *>(cells->cellWidget(0, 1))->setValue(20);
        QTest::keyClicks(text, QStringLiteral("b"));
        // Typing one more letter leaves the number of cells at two, so both widths stay.
        QCOMPARE(cellsOf(w.stampDesign().rows[0]), (QStringList{"a/20", "bb/15"}));
        QVERIFY(tableAgrees(w));
        // An edit in the table shows in the row's text and in the table of rows.
        cells->item(0, 0)->setText(QStringLiteral("№"));
        QCOMPARE(text->text(), QStringLiteral("№|bb"));
        QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("№|bb"));
        QCOMPARE(cellsOf(w.stampDesign().rows[0]), (QStringList{"№/20", "bb/15"}));
        // Another cell typed makes the cells anew; they share the row.
        QTest::keyClicks(text, QStringLiteral("|c"));
        // The third cell changes the number, so 20 and 15 are dropped and the three cells share
        // the row.
        QCOMPARE(cellsOf(w.stampDesign().rows[0]), (QStringList{"№/0", "bb/0", "c/0"}));
        QCOMPARE(qobject_cast<QDoubleSpinBox *>(cells->cellWidget(2, 1))->text(), QStringLiteral("авто"));
        QVERIFY(tableAgrees(w));
        // The widths of two cells were two steps, the table's text another.
        QUndoStack &undo = w.stamp()->document().undoStack();
        // The undos run back in this order: the third cell typed, the text changed in the table,
        // the letter b typed, the width of cell 0. After the fourth, cell 1 still has its 15 mm,
        // as that was set first.
        undo.undo();
        QCOMPARE(cellsOf(w.stampDesign().rows[0]), (QStringList{"№/20", "bb/15"}));
        undo.undo();
        QCOMPARE(text->text(), QStringLiteral("a|bb"));
        QVERIFY(tableAgrees(w));
        undo.undo();
        undo.undo();
        QCOMPARE(cellsOf(w.stampDesign().rows[0]), (QStringList{"a/0", "b/15"}));
        QVERIFY(tableAgrees(w));
        // The table shows the chosen row's cells.
        rows->setCurrentCell(1, 0);
        // The second row is a plain one, so the table empties, and it fills again when the first
        // row is chosen.
        QCOMPARE(cells->rowCount(), 0);
        rows->setCurrentCell(0, 0);
        QCOMPARE(cells->rowCount(), 2);
    }

    // The face chosen for a row is the row's, drawn, and one step; a face the system lacks is
    // named and kept.
    void rowFaceIsChosen()
    {
        Window w;
        w.show(2);
        auto *face = w.find<QFontComboBox>(QStringLiteral("StampRowFace"));
        QVERIFY(face);
        QCOMPARE(face->currentText(), QString::fromLatin1(kStampDefaultFace));
        const int serif = face->findText(QStringLiteral("Liberation Serif"));
        // findText() gives -1 if the font isn't installed; the test stops here then instead of
        // choosing nothing.
        QVERIFY(serif >= 0);
        const QImage viewBefore = w.stamp()->view()->image();
        face->setCurrentIndex(serif);
        emit face->activated(serif);
        QCOMPARE(w.stampDesign().rows[0].face, QStringLiteral("Liberation Serif"));
        QCOMPARE(w.stampDesign().rows[1].face, QString::fromLatin1(kStampDefaultFace));
        // Reads the face from the drawn scene, which shows that the choice reached the layout and
        // not just the design.
        QCOMPARE(rowFaces(w, 0), QStringList{QStringLiteral("Liberation Serif")});
        QVERIFY(w.stamp()->view()->image() != viewBefore);
        QCOMPARE(w.stamp()->document().undoStack().count(), 1);
        // Each row shows its own.
        w.stamp()->setCurrentRow(1);
        QCOMPARE(face->currentText(), QString::fromLatin1(kStampDefaultFace));
        w.stamp()->setCurrentRow(0);
        QCOMPARE(face->currentText(), QStringLiteral("Liberation Serif"));
        w.trigger("actionUndo");
        QCOMPARE(w.stampDesign().rows[0].face, QString::fromLatin1(kStampDefaultFace));
        QCOMPARE(face->currentText(), QString::fromLatin1(kStampDefaultFace));
        QCOMPARE(w.stamp()->view()->image(), viewBefore);

        StampDesign d = w.stampDesign();
        d.rows[0].face = QStringLiteral("No Such Face 2026");
        w.stamp()->document().setDesign(d, QStringLiteral("opened"));
        // The box can't select a font that isn't there, so it has no current entry and shows the
        // name as its placeholder. The design must keep the name, or looking at a file on another
        // computer would change it.
        QCOMPARE(face->currentIndex(), -1);
        QCOMPARE(face->placeholderText(), QStringLiteral("No Such Face 2026"));
        QCOMPARE(w.stampDesign().rows[0].face, QStringLiteral("No Such Face 2026"));
    }

    // A row takes no more cells than a design file holds, so what is saved opens again.
    void cellsStopAtWhatAFileHolds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cells.velmora"));
        Window w;
        w.show(2);
        StampDesign d = w.stampDesign();
        // One cell short of the limit, so that a single click on the button reaches it.
        d.rows[1] = rowOf(QStringList(kShapeSetMostCells - 1, QStringLiteral("x/0")));
        w.stamp()->document().setDesign(d, QStringLiteral("start"));
        w.stamp()->setCurrentRow(1);
        w.stamp()->setCurrentCell(0);
        auto *add = w.find<QPushButton>(QStringLiteral("StampCellAdd"));
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(int(w.stampDesign().rows[1].cells.size()), kShapeSetMostCells);
        QVERIFY(!add->isEnabled());
        // click() on a disabled button does nothing, so the number of cells stays at the limit.
        add->click();
        QCOMPARE(int(w.stampDesign().rows[1].cells.size()), kShapeSetMostCells);
        QVERIFY(w.stamp()->document().save(path));
        ShapeDesign read;
        QVERIFY(readDesignFile(path, &read));
        // The file is read back without the window and compared whole, so a full row is known to
        // be accepted by the reader and to keep its content.
        QVERIFY(read == w.stamp()->document().design());
    }

private:
    // A row of cells written "text/width", or a plain row of the one text without "/".
    static StampRow rowOf(const QStringList &cells)
    {
        StampRow row;
        // A list with one entry and no "/" makes a plain row. One entry with a "/", such as
        // "a/10", still makes a row with a single cell.
        if (cells.size() == 1 && !cells[0].contains(u'/')) {
            row.text = cells[0];
            return row;
        }
        // The part before the "/" is the text and the part after it the width: "a/10" gives a at
        // 10 mm and "/0" an empty cell without a width. Cells made here are centred.
        for (const QString &c : cells)
            row.cells.push_back({c.section(u'/', 0, 0), c.section(u'/', 1).toDouble(), StampAlign::Centre});
        return row;
    }
    static QStringList cellsOf(const StampRow &row)
    {
        // The reverse of rowOf(), used to compare rows as lists that are easy to read. A plain row
        // gives its text alone, and whole widths print without decimals, so 10 mm gives "a/10".
        // The alignment is left out; tableAgrees() covers it.
        if (row.cells.empty())
            return {row.text};
        QStringList out;
        for (const StampCell &c : row.cells)
            out << QStringLiteral("%1/%2").arg(c.text).arg(c.widthMm);
        return out;
    }
    // Whether the cell table shows the chosen row's cells as the design has them, and the row's
    // text field the same cells.
    static bool tableAgrees(Window &w)
    {
        const StampRow &row = w.stampDesign().rows[std::size_t(w.stamp()->currentRow())];
        auto *cells = w.find<QTableWidget>(QStringLiteral("StampCells"));
        // Compared first, so that the loop below stays within the row's cells.
        if (cells->rowCount() != int(row.cells.size()))
            return false;
        QStringList texts;
        for (int r = 0; r < cells->rowCount(); ++r) {
            const StampCell &cell = row.cells[std::size_t(r)];
            auto *width = qobject_cast<QDoubleSpinBox *>(cells->cellWidget(r, 1));
            auto *align = qobject_cast<QComboBox *>(cells->cellWidget(r, 2));
            // The missing widgets are tested before they are used. A width below 0 in the design
            // counts as 0, the least the box shows.
            if (!width || !align || cells->item(r, 0)->text() != cell.text ||
                width->value() != std::max(0.0, cell.widthMm) ||
                align->currentData().toInt() != int(cell.align))
                return false;
            texts << cell.text;
        }
        const QString shown = w.find<QLineEdit>(QStringLiteral("StampRowText"))->text();
        // Joined by bars, the cells' texts must be just what the field shows; for a plain row it
        // is the row's text.
        return row.cells.empty() ? shown == row.text : shown == texts.join(u'|');
    }
    // Where the rules between a row's cells stand, in mm from the left, left to right.
    static QList<double> ruleXs(Window &w, int row)
    {
        const Scene &scene = *w.stamp()->document().scene();
        QList<double> xs;
        // Picks lines whose origin names them as a rule of this row with an index above 0, and
        // turns the scene's units into millimetres. Sorting makes the result independent of the
        // order in which the scene holds its items.
        scene.forEachItem([&](const SceneItem &item) {
            const auto *f = std::get_if<FigureItem>(&item);
            if (f && f->shape == FigureItem::Shape::Line && f->origin.kind == ItemOrigin::Kind::StampRule &&
                f->origin.group == row && f->origin.index > 0)
                xs << f->box.left() * scene.mmPerUnit;
        });
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The centre of a cell's text, in mm from the left.
    static double cellTextX(Window &w, int row, int cell)
    {
        const Scene &scene = *w.stamp()->document().scene();
        // Stays at -1 when the scene has no text for this cell. The origin holds kind, row and
        // cell, so the match is exact.
        double x = -1;
        scene.forEachItem([&](const SceneItem &item) {
            const auto *t = std::get_if<PlacedTextItem>(&item);
            if (t && t->origin == ItemOrigin{ItemOrigin::Kind::StampCell, row, cell})
                x = t->centre.x() * scene.mmPerUnit;
        });
        return x;
    }
    static QStringList rowFaces(Window &w, int row)
    {
        // Gathers the faces of the row's own text without repeats. Texts of cells have another
        // kind of origin and are not looked at, so this serves plain rows.
        QStringList faces;
        w.stamp()->document().scene()->forEachItem([&](const SceneItem &item) {
            const auto *t = std::get_if<PlacedTextItem>(&item);
            if (t && t->origin.kind == ItemOrigin::Kind::StampRow && t->origin.group == row &&
                !faces.contains(t->face))
                faces << t->face;
        });
        return faces;
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so the code moc makes for it
// has to be included below, after the class is complete.
VELMORA_WINDOW_TEST_MAIN(TestShapeTabs)
#include "test_shapetabs.moc"
