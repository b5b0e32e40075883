// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check for manufacture in the window: "Проверка" lists the findings beside the window,
// a chosen one is highlighted on the view only, the list follows the seal, the limits are the
// user's settings, and the production export checks before it writes. Its lines are mended by
// "Исправить", its hints name the controls, the diameter is set from the menu or the panel,
// and the controls show their sizes in millimetres. It opens beside the seal and where the user
// put it last.

#include "app/besideplacement.h"
#include "app/mainwindow.h"
#include "app/preflightdialog.h"
#include "app/productionexportdialog.h"
#include "app/sealview.h"
#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/numbers.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

// Adds to the shared test window the few steps these cases repeat: opening the check, reading its
// list, reading a tooltip and setting the diameter. The window, the document and the scripted
// dialogs come from the base, so each Window is a whole program window with its own document,
// while the stored settings are common to all of them.
struct Window : TestWindow {
    PreflightDialog *openCheck()
    {
        // A click that opens nothing leaves no such child, and the result is then null;
        // withoutASealSaysSo relies on that, and the other cases have pressed Button3 first so
        // that there is a seal to check.
        click("PreflightButton");
        return window.findChild<PreflightDialog *>(QStringLiteral("PreflightDialog"));
    }
    SealView *view() { return find<SealView>(QStringLiteral("Image1")); }
    QStringList lines(FindingsList *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QString tip(const QString &name)
    {
        QCoreApplication::processEvents(); // the tooltips follow changes once they are all made
        QWidget *control = find(name);
        // A name that finds no control gives an empty string, so a comparison with a real tooltip
        // fails instead of crashing on a null pointer.
        return control ? control->toolTip() : QString();
    }
    double diameter() const { return doc.productionOptions().diameterMm; }
    void setDiameter(double mm)
    {
        // The options are read, changed in one field and written back, so that the other
        // production options stay as they were.
        ProductionOptions options = doc.productionOptions();
        options.diameterMm = mm;
        doc.setProductionOptions(options);
    }
};

// The row of the list with a finding of this kind about this ring, centre text and circle.
int rowOf(FindingsList *list, PreflightFinding::Kind kind, int ring, int centre, int circle)
{
    // The index in findings() is used as the row of the list, so this holds only while the list
    // shows its findings one to a row and in the same order. Ring, centre and circle count from 0,
    // and -1 stands for "not about one of these"; a finding matches only when all four values
    // agree.
    const auto &findings = list->findings();
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const PreflightFinding &f = findings[i];
        if (f.kind == kind && f.ring == ring && f.centre == centre && f.circle == circle)
            return int(i);
    }
    // No such finding. Callers test the sign, both to demand that a finding is there before a fix
    // and to demand that it has gone after it.
    return -1;
}

QString mm(double value)
{
    // Two decimals in the program's own text locale, the form the tooltips and the summary are
    // compared with; a measure of 0.3333 is cut to 0.33 by the rounding.
    return textLocale().toString(value, 'f', 2);
}

// True when the document's fitting operations are built; the stub says they are not.
bool fittingBuilt()
{
    // The probe runs on a document of its own, so whatever fitAll() does to it does not reach the
    // design under test. Any other message, a success or a real refusal, counts as built.
    SealDocument doc;
    return doc.fitAll().message() != QStringLiteral("fitting is not built yet");
}

// One circle with a pen of 4 px (0.33 mm at 40 mm) and nothing else.
void makeClean(SealDocument &doc)
{
    // Starts at 1: circle 1 keeps its drawn state and its size, so the design is clean only when
    // the document still has those as a new document sets them. A caller who wants another size or
    // pen sets it after this call, as the pen is overwritten here.
    for (int k = 1; k < kCircleCount; ++k)
        doc.setChecked(circleControls(k).drawn, false);
    doc.setValue(circleControls(0).width, 4);
    for (int ring = 0; ring < kRingCount; ++ring)
        doc.setChecked(ringControls(ring).drawn, false);
    for (int c = 0; c < kCentreTextCount; ++c)
        doc.setChecked(centreTextControls(c).drawn, false);
}

// Circle 1 (size 490, pen 4) with ring 1 inside it in the ring font of the size given.
void makeRing(SealDocument &doc, int distance, int pointSize, const QString &text)
{
    // This resets the design first, so anything else a case needs, such as a pen of 1 px or a
    // centre text, has to be set after makeRing and not before it.
    makeClean(doc);
    doc.setChecked(ringControls(0).drawn, true);
    doc.setText(ringControls(0).text, text);
    doc.setValue(ringControls(0).distance, distance);
    // The font is taken from the document and only its size is changed, which keeps the family and
    // style the document already had.
    FontSpec font = doc.firstRingFont();
    font.pointSize = pointSize;
    doc.setFirstRingFont(font);
}

using Design = std::function<void(SealDocument &)>;

} // namespace

// Both types travel through QFETCH and addColumn, which need them known to Qt's meta-type system.
// The macro has to stand at global scope, outside the unnamed namespace above, and before the
// first use in the class below.
Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(PreflightFinding::Kind)

class TestPreflightWindow : public QObject
{
    Q_OBJECT

private slots:
    // The findings of an oval seal or a stamp are mended in their tabs: every hint names those
    // fields, never the round seal's circles and rings.
    void shapeHintsNameTheShapesFields()
    {
        using Kind = PreflightFinding::Kind;
        // Each of these kinds goes through shapeHint with only the kind and a text set; ring,
        // centre and circle keep the defaults of a new finding.
        for (Kind kind : {Kind::ThinLine, Kind::SmallLetters, Kind::CutByEdge, Kind::LetterOnCircle,
                          Kind::LettersTouch, Kind::NarrowGap, Kind::ThinStroke, Kind::EmblemOverlap}) {
            PreflightFinding f;
            f.kind = kind;
            f.text = QStringLiteral("строка 1");
            const QString hint = shapeHint(f);
            QVERIFY2(!hint.isEmpty(), qPrintable(QString::number(int(kind))));
            // The second word is a stem without its ending, so that it catches the Russian word
            // for "ring" in its various case forms.
            QVERIFY2(!hint.contains(QStringLiteral("круг")) && !hint.contains(QStringLiteral("кольц")),
                     qPrintable(hint));
            // A shape hint equal to the round seal's hint would mean that the kind fell through to
            // the wrong table of advice.
            QVERIFY(hint != preflightHint(f));
        }
        // This dialog is made without a window or a document: it is handed its findings directly,
        // which keeps the check on the choice of hint alone.
        ScriptedDialogs dialogs;
        PreflightDialog dialog(dialogs);
        PreflightFinding thin;
        thin.kind = Kind::ThinLine;
        thin.text = QStringLiteral("рамка: линия 0,08 мм");
        // The same finding is shown twice in one dialog, first as a shape's and then as a round
        // seal's. The hint has to change with the way it was handed over, as the finding itself
        // does not tell the two apart.
        dialog.showShapeFindings({thin}, QSizeF(58.5, 22.5));
        auto *list = dialog.findChild<FindingsList *>();
        QVERIFY(list);
        list->setCurrentRow(0);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("PreflightHint"))->text(), shapeHint(thin));
        dialog.showFindings({thin}, 40, QString());
        // A list widget reports a new current row only when the row changes. Clearing the
        // selection first makes the next line a real change, so the hint is certain to be asked
        // for again even if row 0 had stayed current.
        list->setCurrentRow(-1);
        list->setCurrentRow(0);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("PreflightHint"))->text(), preflightHint(thin));
    }

    // Every case starts from what nobody has remembered yet.
    void init() { QSettings(AppSettings().fileName(), QSettings::IniFormat).clear(); }

    void withoutASealSaysSo()
    {
        // Button3 is left unpressed here on purpose: without a composed seal the button must give
        // one error that tells the user to create a seal, and no dialog.
        Window w;
        QVERIFY(!w.openCheck());
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY2(w.dialogs.errors[0].contains(QStringLiteral("создать печать")),
                 qPrintable(w.dialogs.errors[0]));
    }

    // The default seal gives a short list, not a line a letter; choosing a line marks its place
    // on the view, and neither the view's image nor a file made from it holds the mark.
    void findingsHighlightOnTheViewOnly()
    {
        Window w;
        w.click("Button3");
        QTemporaryDir dir;
        // The file and the image are taken before the check opens, to be compared with the same
        // two after a finding has been highlighted.
        QVERIFY(w.doc.exportView(dir.filePath(QStringLiteral("before.bmp"))));
        const QImage before = w.doc.viewImage();

        PreflightDialog *dialog = w.openCheck();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        FindingsList *list = dialog->list();
        // The bounds tell a grouped list from one with a line for each letter: ring 2 alone has 29
        // letters that are too small, and they must share the single line looked for below.
        QVERIFY2(list->count() > 3 && list->count() < 30, qPrintable(w.lines(list).join(u'\n')));
        QVERIFY(w.lines(list).contains(QStringLiteral("кольцо 2: 29 букв ниже 1,0 мм")));
        const QString summary = dialog->findChild<QLabel *>(QStringLiteral("PreflightSummary"))->text();
        QVERIFY2(summary.contains(QStringLiteral("40 мм")), qPrintable(summary));
        QVERIFY(w.view()->highlights().isEmpty());

        // A circle's finding marks the circle.
        list->setCurrentRow(
            int(w.lines(list).indexOf(QStringLiteral("круг 2: линия 0,08 мм, меньше 0,1 мм"))));
        // If the line had not been found, indexOf would give -1, no row would be chosen and there
        // would be no highlight, so this also proves that the text was in the list.
        QCOMPARE(w.view()->highlights().size(), 1);
        QVERIFY(w.view()->roundHighlights());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("PreflightHint"))->text(),
                 QStringLiteral("Увеличьте «толщину» круга 2."));
        // The mark has to be the circle's own bounds: between 400 and 480 px wide, as high as it
        // is wide to within a pixel, and centred on 250, the middle of the 500-pixel design.
        const QRectF circle = w.view()->highlights().constFirst();
        QVERIFY2(circle.width() > 400 && circle.width() < 480 && qAbs(circle.width() - circle.height()) < 1 &&
                     qAbs(circle.center().x() - 250) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(circle.width()).arg(circle.center().x())));

        const int cut = int(w.lines(list).indexOf(QStringLiteral("кольцо 1, буква 16 «р»: за краем")));
        QVERIFY(cut >= 0);
        list->setCurrentRow(cut);
        QCOMPARE(w.view()->highlights().size(), 1);
        // The same view draws a round mark for a circle's finding and another for a letter's, so
        // the flag must fall back when the choice moves from one to the other.
        QVERIFY(!w.view()->roundHighlights());
        // The letter cut by the edge sits at the edge of the 500-pixel design.
        const QRectF place = w.view()->highlights().constFirst();
        QVERIFY2(place.left() < 5 || place.top() < 5 || place.right() > 495 || place.bottom() > 495,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(place.left())
                                .arg(place.top())
                                .arg(place.right())
                                .arg(place.bottom())));
        // The grab is cut to the 500 by 500 pixels of the design, the part that can be compared
        // with the image taken earlier. Some pixels must differ here, which shows that the mark is
        // really painted and that the equalities below are not empty.
        const QImage shown = w.view()->grab().toImage();
        QVERIFY(differingPixels(shown.copy(0, 0, 500, 500), before) > 0);

        QCOMPARE(differingPixels(w.doc.viewImage(), before), 0);
        QVERIFY(w.doc.exportView(dir.filePath(QStringLiteral("after.bmp"))));
        // Compared byte for byte, so nothing of the mark may reach the exported file in any form.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("after.bmp"))),
                 readAll(dir.filePath(QStringLiteral("before.bmp"))));

        // Closing the check has to take its mark off the view, as no list is left to explain it.
        dialog->reject();
        QVERIFY(w.view()->highlights().isEmpty());
    }

    // While it is open the list follows the seal and the production diameter.
    void findingsFollowTheSeal()
    {
        Window w;
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        QVERIFY(w.lines(dialog->list()).contains(QStringLiteral("круг 2: линия 0,08 мм, меньше 0,1 мм")));
        // The dialog stays open from here on; the new design reaches its list when Button3
        // composes the seal again.
        makeClean(w.doc);
        w.click("Button3");
        QCOMPARE(dialog->list()->count(), 0);
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("PreflightSummary"))
                    ->text()
                    .contains(QStringLiteral("замечаний нет")));

        ProductionOptions options = w.doc.productionOptions();
        // The same 4 px pen now fails because the seal is half as large: 0.33 mm at 40 mm becomes
        // 0.17 mm at 20 mm, which is below the warning limit of 0.2 and above the error limit of
        // 0.1.
        options.diameterMm = 20;
        w.doc.setProductionOptions(options);
        w.click("PreflightButton");
        QCOMPARE(w.lines(dialog->list()),
                 QStringList{QStringLiteral("круг 1: линия 0,17 мм, меньше 0,2 мм")});
    }

    // The limits are settings: a change checks again at once and is kept for the next run;
    // "По умолчанию" brings back the defaults.
    void limitsAreSettings()
    {
        {
            // The first window lives in its own block, so that it is gone before the second one is
            // made and the second can know the limits only from the stored settings.
            Window w;
            makeClean(w.doc);
            w.doc.setValue(circleControls(0).width, 2); // 0.16 mm: a warning
            w.click("Button3");
            PreflightDialog *dialog = w.openCheck();
            QCOMPARE(dialog->list()->count(), 1);
            auto *warning = w.find<QDoubleSpinBox>(QStringLiteral("LineWarningBox"), dialog);
            QCOMPARE(warning->value(), 0.2);
            // With the warning limit at 0.15 the line is wide enough and the list empties at once,
            // without another press of the check button.
            warning->setValue(0.15);
            QCOMPARE(dialog->list()->count(), 0);
            // The error limit is now above the warning limit, 0.18 against 0.15. It still counts
            // by itself: the line is below 0.18, so the finding comes back and quotes the error
            // limit.
            w.find<QDoubleSpinBox>(QStringLiteral("LineErrorBox"), dialog)->setValue(0.18);
            QCOMPARE(dialog->list()->count(), 1);
            QVERIFY(dialog->list()->item(0)->text().contains(QStringLiteral("меньше 0,18 мм")));
        }
        {
            Window w;
            w.click("Button3");
            PreflightDialog *dialog = w.openCheck();
            auto *error = w.find<QDoubleSpinBox>(QStringLiteral("LineErrorBox"), dialog);
            QCOMPARE(error->value(), 0.18);
            // Both values changed in the first window must come back, not only the one changed
            // last.
            QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("LineWarningBox"), dialog)->value(), 0.15);
            w.find<QPushButton>(QStringLiteral("DefaultLimitsButton"), dialog)->click();
            QCOMPARE(error->value(), 0.1);
            // Read from the settings and not from the box, so that the return to the defaults is
            // known to be stored as well as shown.
            QCOMPARE(AppSettings().preflightLimits().lineError, 0.1);
        }
    }

    // Named sets: picking one fills the boxes and checks again, a box changed by hand makes the
    // limits "свои", and "сохранить как…" keeps them as a set of the user's, listed from then
    // on; a name the program uses is refused and adds nothing.
    void limitSets()
    {
        // Limits stored in this way carry no set's name, which is why the box shows "свои" when
        // the dialog opens although the numbers are the default ones.
        AppSettings().setPreflightLimits(PreflightLimits{});
        Window w;
        makeClean(w.doc);
        w.doc.setValue(circleControls(0).width, 2); // 0.16 mm: a warning by default
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        auto *sets = w.find<QComboBox>(QStringLiteral("PreflightLimitSet"), dialog);
        auto *lineError = w.find<QDoubleSpinBox>(QStringLiteral("LineErrorBox"), dialog);
        // Reads the names afresh at each call, since the list grows when a set is saved.
        const auto names = [sets] {
            QStringList all;
            for (int i = 0; i < sets->count(); ++i)
                all << sets->itemText(i);
            return all;
        };
        QCOMPARE(names(), (QStringList{"по умолчанию", "фотополимер", "лазерная резина", "свои"}));
        QCOMPARE(sets->currentText(), QStringLiteral("свои"));

        // Qt sends activated only for a choice made by the user, so after setting the index the
        // signal is sent by hand. A failed QVERIFY in here leaves the lambda but not the test; the
        // comparisons after each call then catch that the set was not picked.
        const auto pick = [sets](const QString &name) {
            const int index = sets->findText(name);
            QVERIFY(index >= 0);
            sets->setCurrentIndex(index);
            emit sets->activated(index);
        };
        // The set raises the line warning to 0.3, so the pen that reads 0.17 mm is named with that
        // limit. It remains a warning, since the set's error limit does not catch it.
        pick(QStringLiteral("лазерная резина"));
        QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("LineWarningBox"), dialog)->value(), 0.3);
        QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("CapWarningBox"), dialog)->value(), 1.8);
        QCOMPARE(w.lines(dialog->list()),
                 QStringList{QStringLiteral("круг 1: линия 0,17 мм, меньше 0,3 мм")});
        QCOMPARE(dialog->list()->findings().front().severity, PreflightFinding::Severity::Warning);
        QCOMPARE(AppSettings().limitSetName(), QStringLiteral("лазерная резина"));

        // 0.17 is below 0.18, so the same line turns from a warning into an error. One changed box
        // is enough to drop the set's name from the settings, as the limits no longer match the
        // set picked.
        lineError->setValue(0.18);
        QCOMPARE(sets->currentText(), QStringLiteral("свои"));
        QCOMPARE(AppSettings().limitSetName(), QString());
        QCOMPARE(dialog->list()->findings().front().severity, PreflightFinding::Severity::Error);

        // Two answers for two presses of the button. The first is the name of a built-in set and
        // is refused with one error and nothing stored; the second is free and is accepted.
        w.dialogs.limitSetNames = {QStringLiteral("фотополимер"), QStringLiteral("Резина мастерской")};
        w.click("SaveLimitSet");
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY2(w.dialogs.errors.front().contains(QStringLiteral("фотополимер")),
                 qPrintable(w.dialogs.errors.front()));
        QVERIFY(AppSettings().userLimitSets().empty());
        w.find<QPushButton>(QStringLiteral("SaveLimitSet"), dialog)->click();
        // The user's set takes its place before "свои", which stays the last entry.
        QCOMPARE(names(), (QStringList{"по умолчанию", "фотополимер", "лазерная резина", "Резина мастерской",
                                       "свои"}));
        QCOMPARE(sets->currentText(), QStringLiteral("Резина мастерской"));
        // Saving keeps the limits that were in the boxes, the changed 0.18 included, and makes the
        // new set the current one.
        QCOMPARE(AppSettings().preflightLimits().lineError, 0.18);

        // Going to the defaults and back proves that the saved set carries its own value: the box
        // goes from 0.18 to 0.1 and returns to 0.18 only through the set.
        pick(QStringLiteral("по умолчанию"));
        QCOMPARE(lineError->value(), 0.1);
        pick(QStringLiteral("Резина мастерской"));
        QCOMPARE(lineError->value(), 0.18);
        // A dialog opened later shows the set chosen.
        Window again;
        again.click("Button3");
        PreflightDialog *other = again.openCheck();
        QCOMPARE(again.find<QComboBox>(QStringLiteral("PreflightLimitSet"), other)->currentText(),
                 QStringLiteral("Резина мастерской"));
        // Both presses asked for a name, the refused one as well as the accepted one.
        QCOMPARE(w.dialogs.limitSetPrompts, (QStringList{QString(), QString()}));
        AppSettings().setPreflightLimits(PreflightLimits{});
    }

    // The export dialog's thinnest line is measured against the same limit as the check.
    void exportFactsFollowTheLimits()
    {
        // The default design's thinnest line is 0.08 mm. Against 0.1 the label must say that it is
        // less than the limit, and against 0.05 it must not.
        for (const double limit : {0.1, 0.05}) {
            PreflightLimits limits;
            limits.lineError = limit;
            // Stored before the window is made, so that the window and its export dialog work with
            // this limit from the start.
            AppSettings().setPreflightLimits(limits);
            Window w;
            w.click("Button3");
            w.click("ProductionExportButton");
            auto *dialog =
                w.window.findChild<ProductionExportDialog *>(QStringLiteral("ProductionExportDialog"));
            const QString line = dialog->findChild<QLabel *>(QStringLiteral("ThinnestLineLabel"))->text();
            QCOMPARE(line.contains(QStringLiteral("меньше")), limit > 0.08);
        }
    }

    // The production export lists the findings at the diameter it is set to, and asks before it
    // writes a seal with errors; holding back writes nothing.
    void exportChecksBeforeWriting()
    {
        Window w;
        w.click("Button3");
        w.click("ProductionExportButton");
        auto *dialog = w.window.findChild<ProductionExportDialog *>(QStringLiteral("ProductionExportDialog"));
        QVERIFY(dialog);
        auto *list = dialog->findChild<FindingsList *>(QStringLiteral("PreflightList"));
        QVERIFY(list && list->count() > 3);
        list->setCurrentRow(0);
        // The export dialog's list marks its findings on the seal view just as the check's own
        // list does.
        QVERIFY(!w.view()->highlights().isEmpty());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.pdf"));
        // The file name is prepared although it should not be used in this round: the question
        // about errors comes before the one for a name, and a name still waiting afterwards proves
        // that order.
        w.dialogs.files = {path};
        w.dialogs.confirmations = {false};
        w.find<QPushButton>(QStringLiteral("ExportButton"), dialog)->click();
        QCOMPARE(w.dialogs.confirmQuestions.size(), 1);
        QVERIFY2(w.dialogs.confirmQuestions[0].contains(QStringLiteral("кольцо 2: 29 букв ниже 1,0 мм")),
                 qPrintable(w.dialogs.confirmQuestions[0]));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w.dialogs.files.size(), 1); // no name was asked for

        // The second press uses up the name left over from the first, and this time the file is
        // written.
        w.dialogs.confirmations = {true};
        w.find<QPushButton>(QStringLiteral("ExportButton"), dialog)->click();
        QVERIFY(QFile::exists(path));
        QVERIFY(w.view()->highlights().isEmpty()); // the dialog closed

        // A seal without errors is written without a question.
        makeClean(w.doc);
        w.click("Button3");
        w.click("ProductionExportButton");
        // The first export dialog may still be a child of the window although it is closed, so
        // finding one by name could give the old one. The loop takes the one that is visible.
        dialog = nullptr;
        for (auto *open : w.window.findChildren<ProductionExportDialog *>())
            dialog = open->isVisible() ? open : dialog;
        QVERIFY(dialog);
        const QString clean = dir.filePath(QStringLiteral("clean.pdf"));
        w.dialogs.files = {clean};
        w.find<QPushButton>(QStringLiteral("ExportButton"), dialog)->click();
        // The count includes the refused and the accepted question from before. It must not grow,
        // as the clean seal has no error to ask about.
        QCOMPARE(w.dialogs.confirmQuestions.size(), 2); // the two asked above
        QVERIFY(QFile::exists(clean));
    }

    // A line gets "Исправить" exactly where its finding has a mechanical remedy; "Исправить
    // всё" is there while any line has one.
    void fixButtonsOnlyForRemedies_data()
    {
        QTest::addColumn<Design>("design");
        QTest::addColumn<bool>("anyButton");
        QTest::newRow("start design") << Design([](SealDocument &) {}) << true;
        // A circle past the edge: where it should go is the user's choice.
        QTest::newRow("cut circle") << Design([](SealDocument &doc) {
            makeClean(doc);
            // 560 px is wider than the 500-pixel design, so the circle is cut by the edge. This
            // gives a finding without a remedy, and so a list without any button.
            doc.setValue(circleControls(0).size, 560);
        }) << false;
    }
    void fixButtonsOnlyForRemedies()
    {
        QFETCH(Design, design);
        QFETCH(bool, anyButton);
        Window w;
        design(w.doc);
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        FindingsList *list = dialog->list();
        // An empty list would pass the loop below without checking a row.
        QVERIFY(list->count() > 0);
        bool any = false;
        for (int row = 0; row < list->count(); ++row) {
            const bool remedy =
                findingRemedy(list->findings()[std::size_t(row)]).kind != FindingRemedy::Kind::None;
            // Tested in both directions: a button without a remedy fails just as a remedy without
            // a button does.
            QVERIFY2(bool(list->fixButton(row)) == remedy, qPrintable(list->item(row)->text()));
            any = any || remedy;
        }
        QCOMPARE(any, anyButton);
        // The button for all lines has to agree with the single ones: enabled when at least one
        // row has a remedy, disabled when none has.
        QCOMPARE(w.find<QPushButton>(QStringLiteral("FixAll"), dialog)->isEnabled(), anyButton);
    }

    // Each line's hint names the control that mends it.
    void hintsNameTheControl_data()
    {
        QTest::addColumn<PreflightFinding::Kind>("kind");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("circle");
        QTest::addColumn<QString>("hint");
        using K = PreflightFinding::Kind;
        // Indices count from 0 and the hints from 1, so circle 1 in the finding is "круга 2" in
        // the text. The order of the values is kind, ring, centre, circle, and -1 marks a part
        // that the finding is not about.
        QTest::newRow("thin line") << K::ThinLine << -1 << -1 << 1
                                   << QStringLiteral("Увеличьте «толщину» круга 2.");
        QTest::newRow("small ring letters")
            << K::SmallLetters << 2 << -1 << -1
            << QStringLiteral("Увеличьте шрифт: кнопка «шрифт» кольца 3 или «вписать».");
        QTest::newRow("small centre text")
            << K::SmallLetters << -1 << 0 << -1
            << QStringLiteral("Увеличьте «размер шрифта» центрального текста 1 или нажмите «вписать».");
        QTest::newRow("ring cut off")
            << K::CutByEdge << 0 << -1 << -1
            << QStringLiteral("Сдвиньте буквы внутрь: «растояние от края» кольца 1 или «вписать».");
        QTest::newRow("centre text cut off")
            << K::CutByEdge << -1 << 1 << -1
            << QStringLiteral(
                   "Сдвиньте текст внутрь: «расположение Х У» центрального текста 2 или «вписать».");
        QTest::newRow("circle cut off")
            << K::CutByEdge << -1 << -1 << 3 << QStringLiteral("Уменьшите «Размер 4 круга».");
        // A cut with neither ring, centre text nor circle is the emblem's, so the three values of
        // -1 together choose this hint.
        QTest::newRow("emblem cut off") << K::CutByEdge << -1 << -1 << -1
                                        << QStringLiteral("Сдвиньте герб внутрь: «Расположение х у» герба.");
        QTest::newRow("on a circle")
            << K::LetterOnCircle << 1 << -1 << 2
            << QStringLiteral("Поставьте буквы между линиями: «растояние от края» кольца 2, «Размер 3 круга» "
                              "или «вписать».");
        QTest::newRow("touching") << K::LettersTouch << 3 << -1 << -1
                                  << QStringLiteral(
                                         "Раздвиньте буквы: меньший шрифт (кнопка «шрифт» кольца 4), "
                                         "больший «начальный, конечный угол» или «вписать».");
        QTest::newRow("near a circle")
            << K::NarrowGap << 0 << -1 << 0
            << QStringLiteral(
                   "Оставьте больше белого: «растояние от края» кольца 1, «Размер 1 круга», меньший "
                   "шрифт или «вписать».");
        QTest::newRow("letters near")
            << K::NarrowGap << 1 << -1 << -1
            << QStringLiteral("Оставьте больше белого между буквами: больший «начальный, "
                              "конечный угол» кольца 2, меньший шрифт или «вписать».");
        QTest::newRow("emblem's thin stroke")
            << K::EmblemThinStroke << -1 << -1 << -1
            << QStringLiteral(
                   "Сделайте линии герба толще в его файле и загрузите его снова: «загрузить герб».");
        QTest::newRow("emblem's narrow white")
            << K::EmblemNarrowGap << -1 << -1 << -1
            << QStringLiteral(
                   "Сделайте просветы герба шире в его файле и загрузите его снова: «загрузить герб».");
        // The same kind as the row above, told apart by the ring: without one the narrow white
        // lies inside the emblem and its file has to change, with one it lies between the emblem
        // and a letter and moving the emblem is enough.
        QTest::newRow("emblem near a letter")
            << K::EmblemNarrowGap << 1 << -1 << -1
            << QStringLiteral("Отодвиньте герб: «Расположение х у» герба или «по центру».");
        QTest::newRow("emblem on a circle")
            << K::EmblemOverlap << -1 << -1 << 0
            << QStringLiteral("Сдвиньте герб с надписей и линий: «Расположение х у» герба.");
    }
    void hintsNameTheControl()
    {
        QFETCH(PreflightFinding::Kind, kind);
        QFETCH(int, ring);
        QFETCH(int, centre);
        QFETCH(int, circle);
        QFETCH(QString, hint);
        PreflightFinding f;
        f.kind = kind;
        f.ring = ring;
        f.centre = centre;
        f.circle = circle;
        // The hint is worked out from the finding's fields alone; no window or document takes
        // part.
        QCOMPARE(preflightHint(f), hint);
    }

    // When fitting refuses (here a design whose outer circle is not 490), its message is shown
    // and nothing changes: no undo step, the same findings.
    void failedFixChangesNothing()
    {
        Window w;
        w.doc.setValue(circleControls(0).size, 470);
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        const QStringList before = w.lines(dialog->list());
        const int steps = w.doc.undoStack().count();
        // A copy of the whole design state. It is compared after each attempt together with the
        // number of undo steps and the lines, so that a change which was made and then taken back
        // with a trace left behind is noticed too.
        const DesignState state = w.doc.state();
        for (const char *which : {"one", "all"}) {
            // Cleared for each round, so that the count of one below belongs to this attempt only.
            w.dialogs.errors.clear();
            if (qstrcmp(which, "one") == 0) {
                QPushButton *fix = nullptr;
                // Takes the first row that has a button; rows without a remedy give null and are
                // passed over.
                for (int row = 0; row < dialog->list()->count() && !fix; ++row)
                    fix = dialog->list()->fixButton(row);
                QVERIFY(fix);
                fix->click();
            } else {
                w.find<QPushButton>(QStringLiteral("FixAll"), dialog)->click();
            }
            QCoreApplication::processEvents();
            QCOMPARE(w.dialogs.errors.size(), 1);
            QCOMPARE(w.doc.undoStack().count(), steps);
            QVERIFY(w.doc.state() == state);
            QCOMPARE(w.lines(dialog->list()), before);
        }
    }

    // Each "Исправить" is one undo step that takes its finding away; undo brings it back.
    void eachFixRemovesItsFinding_data()
    {
        QTest::addColumn<Design>("design");
        QTest::addColumn<PreflightFinding::Kind>("kind");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("circle");
        using K = PreflightFinding::Kind;
        const QString text = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ВЕКТОР»");
        // A pen of 1 px is about 0.08 mm at 40 mm and so below the error limit of 0.1. The pen is
        // set after makeClean, which would otherwise put it back to 4.
        QTest::newRow("thin line") << Design([](SealDocument &doc) {
            makeClean(doc);
            doc.setValue(circleControls(0).width, 1);
        }) << K::ThinLine << -1 << -1
                                   << 0;
        QTest::newRow("small ring letters")
            << Design([](SealDocument &doc) { makeRing(doc, -30, 7, QStringLiteral("ВЕКТОР * ВЕКТОР *")); })
            << K::SmallLetters << 0 << -1 << -1;
        // This row and the two with distances -8 and -15 use one text at 14 points and differ only
        // in the distance: at 0 the letters lie on the circle's line, at -8 they are too near to
        // it, and at -15 the design's edge cuts them.
        QTest::newRow("letters on the circle")
            << Design([text](SealDocument &doc) { makeRing(doc, 0, 14, text); }) << K::LetterOnCircle << 0
            << -1 << 0;
        QTest::newRow("letters near the circle")
            << Design([text](SealDocument &doc) { makeRing(doc, -8, 14, text); }) << K::NarrowGap << 0 << -1
            << 0;
        // The text is doubled and set at 18 points, so that there is too little room on the ring
        // and neighbouring letters touch.
        QTest::newRow("letters touch")
            << Design([text](SealDocument &doc) { makeRing(doc, -30, 18, text + text); }) << K::LettersTouch
            << 0 << -1 << -1;
        QTest::newRow("ring cut off") << Design([text](SealDocument &doc) { makeRing(doc, -15, 14, text); })
                                      << K::CutByEdge << 0 << -1 << -1;
        QTest::newRow("small centre text") << Design([](SealDocument &doc) {
            makeClean(doc);
            doc.setChecked(centreTextControls(0).drawn, true);
            doc.setText(centreTextControls(0).text, QStringLiteral("ВЕКТОР"));
            doc.setValue(centreTextControls(0).size, 6);
        }) << K::SmallLetters << -1 << 0 << -1;
        QTest::newRow("centre text cut off") << Design([](SealDocument &doc) {
            makeClean(doc);
            doc.setChecked(centreTextControls(0).drawn, true);
            doc.setText(centreTextControls(0).text, QStringLiteral("ВЕКТОР"));
            // Only the position is wrong here: with x at 460 of 500 the word runs past the edge.
            doc.setValue(centreTextControls(0).x, 460);
        }) << K::CutByEdge << -1 << 0 << -1;
    }
    void eachFixRemovesItsFinding()
    {
        QFETCH(Design, design);
        QFETCH(PreflightFinding::Kind, kind);
        QFETCH(int, ring);
        QFETCH(int, centre);
        QFETCH(int, circle);
        Window w;
        design(w.doc);
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        FindingsList *list = dialog->list();
        const int row = rowOf(list, kind, ring, centre, circle);
        // The design has to show its finding before the fix. Without this the test for its absence
        // afterwards would pass for a design that never had it; on failure the whole list is
        // printed.
        QVERIFY2(row >= 0, qPrintable(w.lines(list).join(u'\n')));
        QVERIFY(list->fixButton(row));
        if (!fittingBuilt())
            QSKIP("the document's fitting is not in this build");

        const int steps = w.doc.undoStack().count();
        list->fixButton(row)->click();
        // Lets work that the click has queued run before the errors, the undo steps and the list
        // are read.
        QCoreApplication::processEvents();
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        QCOMPARE(w.doc.undoStack().count(), steps + 1);
        // Only this finding has to be gone; the fix may leave others in the list, which is why the
        // row is looked up by its kind and part and not by a count.
        QVERIFY2(rowOf(list, kind, ring, centre, circle) < 0, qPrintable(w.lines(list).join(u'\n')));
        w.doc.undo();
        // Read directly after the undo, without running events in between: the open list has to
        // follow an undo at once.
        QVERIFY(rowOf(list, kind, ring, centre, circle) >= 0);
    }

    // "Исправить всё" mends every line that has a remedy, as one undo step.
    void fixAllIsOneStep()
    {
        Window w;
        makeRing(w.doc, -30, 7, QStringLiteral("ВЕКТОР * ВЕКТОР *"));
        // Three separate faults are built, each with its own remedy: the ring's letters at 7
        // points, the pen at 1 px and the centre text at size 6. The pen comes after makeRing,
        // which sets it to 4.
        w.doc.setValue(circleControls(0).width, 1);
        w.doc.setChecked(centreTextControls(0).drawn, true);
        w.doc.setText(centreTextControls(0).text, QStringLiteral("ВЕКТОР"));
        w.doc.setValue(centreTextControls(0).size, 6);
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        QCOMPARE(int(findingRemedies(dialog->list()->findings()).size()), 3);
        if (!fittingBuilt())
            QSKIP("the document's fitting is not in this build");
        const int steps = w.doc.undoStack().count();
        w.find<QPushButton>(QStringLiteral("FixAll"), dialog)->click();
        QCoreApplication::processEvents();
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        // Three parts are mended, yet the undo stack grows by one, so that a single undo takes
        // back the whole press; the count of three below confirms it.
        QCOMPARE(w.doc.undoStack().count(), steps + 1);
        QVERIFY2(findingRemedies(dialog->list()->findings()).empty(),
                 qPrintable(w.lines(dialog->list()).join(u'\n')));
        w.doc.undo();
        QCOMPARE(int(findingRemedies(dialog->list()->findings()).size()), 3);
    }

    // "Исправить всё" where the pen can be fitted but the ring cannot (it lies off its circle):
    // the message, and the pen as it was.
    void fixAllIsAllOrNothing()
    {
        Window w;
        // The distance of 20 is what the fitting refuses, while the 1 px pen taken alone could be
        // mended. The two together show whether a partial result is kept.
        makeRing(w.doc, 20, 7, QStringLiteral("ВЕКТОР * ВЕКТОР *"));
        w.doc.setValue(circleControls(0).width, 1);
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        const QStringList before = w.lines(dialog->list());
        const int steps = w.doc.undoStack().count();
        const DesignState state = w.doc.state();
        w.find<QPushButton>(QStringLiteral("FixAll"), dialog)->click();
        QCoreApplication::processEvents();
        QCOMPARE(w.dialogs.errors.size(), 1);
        // The pen is looked at by itself, as it is the part that would differ if the fixes were
        // applied one after another without being taken back.
        QCOMPARE(w.doc.value(circleControls(0).width), 1);
        QVERIFY(w.doc.state() == state);
        QCOMPARE(w.doc.undoStack().count(), steps);
        QCOMPARE(w.lines(dialog->list()), before);
    }

    // The diameter from the menu and from the check's panel: a good one is one undo step and
    // checks again at once; a bad one says why and changes nothing.
    void diameterFromMenuAndPanel_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("expected"); // 0: refused
        // Every text is tried in both places, so that the menu and the panel keep the same rules:
        // a comma or a point as the decimal sign, spaces round the number allowed, and words,
        // zero, negative values, 501 and no text refused.
        for (const bool panel : {false, true}) {
            const char *where = panel ? "panel" : "menu";
            QTest::addRow("%s whole", where) << panel << QStringLiteral("50") << 50.0;
            QTest::addRow("%s comma", where) << panel << QStringLiteral(" 45,5 ") << 45.5;
            QTest::addRow("%s point", where) << panel << QStringLiteral("30.25") << 30.25;
            QTest::addRow("%s words", where) << panel << QStringLiteral("сорок") << 0.0;
            QTest::addRow("%s zero", where) << panel << QStringLiteral("0") << 0.0;
            QTest::addRow("%s negative", where) << panel << QStringLiteral("-40") << 0.0;
            QTest::addRow("%s too large", where) << panel << QStringLiteral("501") << 0.0;
            QTest::addRow("%s empty", where) << panel << QString() << 0.0;
        }
    }
    void diameterFromMenuAndPanel()
    {
        QFETCH(bool, panel);
        QFETCH(QString, typed);
        QFETCH(double, expected);
        Window w;
        w.click("Button3");
        PreflightDialog *dialog = w.openCheck();
        auto *summary = dialog->findChild<QLabel *>(QStringLiteral("PreflightSummary"));
        auto *field = w.find<QLineEdit>(QStringLiteral("PreflightDiameter"), dialog);
        QCOMPARE(field->text(), QStringLiteral("40"));
        const int steps = w.doc.undoStack().count();
        // The tooltip of the pen is kept as a witness: the pen does not change in this test, so
        // its figure in millimetres can change only through the diameter.
        const QString pen = w.tip(fieldName(circleControls(0).width));
        if (panel) {
            // Setting the text from code does not send editingFinished, so the signal is sent by
            // hand as if the user had left the field.
            field->setText(typed);
            emit field->editingFinished();
        } else {
            w.dialogs.diameters = {typed};
            w.find<QAction>(QStringLiteral("actionDiameter"))->trigger();
            // The menu's question starts from the present diameter.
            QCOMPARE(w.dialogs.diameterPrompts, QStringList{QStringLiteral("40")});
        }
        if (expected == 0) {
            QCOMPARE(w.dialogs.errors.size(), 1);
            QVERIFY2(w.dialogs.errors[0].contains(QStringLiteral("не диаметр")),
                     qPrintable(w.dialogs.errors[0]));
            QCOMPARE(w.diameter(), 40.0);
            QCOMPARE(w.doc.undoStack().count(), steps);
            // A refused text must not stay in the field: it goes back to the diameter that is in
            // force.
            QCOMPARE(field->text(), QStringLiteral("40"));
            return;
        }
        QVERIFY2(w.dialogs.errors.isEmpty(), qPrintable(w.dialogs.errors.join(u'\n')));
        QCOMPARE(w.diameter(), expected);
        QCOMPARE(w.doc.undoStack().count(), steps + 1);
        // Up to six significant digits without trailing zeros, so 50.0 is shown as 50 and 30.25
        // keeps both decimals.
        const QString shown = textLocale().toString(expected, 'g', 6);
        QVERIFY2(summary->text().contains(shown + QStringLiteral(" мм")), qPrintable(summary->text()));
        QCOMPARE(field->text(), shown);
        QVERIFY(w.tip(fieldName(circleControls(0).width)) != pen);
        // The diameter belongs to the undo history, and one undo has to bring back the summary,
        // the field and the tooltip along with the value.
        w.doc.undo();
        QCOMPARE(w.diameter(), 40.0);
        QVERIFY2(summary->text().contains(QStringLiteral("40 мм")), qPrintable(summary->text()));
        QCOMPARE(field->text(), QStringLiteral("40"));
        QCOMPARE(w.tip(fieldName(circleControls(0).width)), pen);
    }

    // Cancelling the menu's question changes nothing and says nothing.
    void diameterQuestionCancelled()
    {
        Window w;
        const int steps = w.doc.undoStack().count();
        // No value stands for a question that was cancelled. It differs from an empty text, which
        // is an answer and is refused with an error in the test above.
        w.dialogs.diameters = {std::nullopt};
        w.find<QAction>(QStringLiteral("actionDiameter"))->trigger();
        QCOMPARE(w.dialogs.diameterPrompts.size(), 1);
        QVERIFY(w.dialogs.errors.isEmpty());
        QCOMPARE(w.doc.undoStack().count(), steps);
    }

    // The tooltips' millimetres are the check's own: a circle's line, a ring's and a centre
    // text's capital height, at 30, 40 and 50 mm, as the check measures them on the seal.
    void tooltipsShowTheChecksMeasures_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("pointSize");
        // Nine rows, three diameters by three designs, so that both the scale and the sizes in
        // pixels and points vary.
        for (const double diameter : {30.0, 40.0, 50.0}) {
            QTest::addRow("%g mm, thin", diameter) << diameter << 1 << 8;
            QTest::addRow("%g mm, middle", diameter) << diameter << 3 << 11;
            QTest::addRow("%g mm, bold", diameter) << diameter << 6 << 16;
        }
    }
    void tooltipsShowTheChecksMeasures()
    {
        QFETCH(double, diameter);
        QFETCH(int, pen);
        QFETCH(int, pointSize);
        Window w;
        // The sizes are set so that no two parts share a value by accident: the centre text is two
        // points larger than the ring's letters, 10 against 8 in the thin design.
        makeRing(w.doc, 20, pointSize, QStringLiteral("ВЕКТОР"));
        w.doc.setValue(circleControls(0).width, pen);
        w.doc.setChecked(centreTextControls(0).drawn, true);
        w.doc.setText(centreTextControls(0).text, QStringLiteral("ПЕЧАТЬ"));
        w.doc.setValue(centreTextControls(0).size, pointSize + 2);
        w.setDiameter(diameter);
        w.click("Button3");

        // Limits every part fails, so that the check reports what it measured of each.
        PreflightLimits limits;
        // No line or letter on a seal of at most 50 mm reaches 100 mm, so each part drawn gives a
        // finding that carries its measure. The limits are passed to checkSeal directly and the
        // stored ones stay as they are.
        limits.lineError = limits.lineWarning = 100;
        limits.capError = limits.capWarning = 100;
        const std::vector<PreflightFinding> findings = checkSeal(w.doc, diameter, limits);
        const auto measured = [&](PreflightFinding::Kind kind, int ring, int centre, int circle) {
            for (const PreflightFinding &f : findings)
                if (f.kind == kind && f.ring == ring && f.centre == centre && f.circle == circle)
                    return mm(f.measuredMm);
            // A text that no tooltip contains, so a part the check did not report makes the
            // comparison fail and shows why.
            return QStringLiteral("(not found)");
        };
        using K = PreflightFinding::Kind;
        const QString at =
            QStringLiteral(" мм при диаметре печати %1 мм").arg(textLocale().toString(diameter));
        QCOMPARE(w.tip(fieldName(circleControls(0).width)),
                 QStringLiteral("Линия круга 1: ") + measured(K::ThinLine, -1, -1, 0) + at);
        const QString ring =
            QStringLiteral("Высота прописных кольца 1: ") + measured(K::SmallLetters, 0, -1, -1) + at;
        // Two buttons carry the same tooltip for ring 1, and both have to be kept in step.
        QCOMPARE(w.tip(QStringLiteral("Button35")), ring);
        QCOMPARE(w.tip(QStringLiteral("Button7")), ring);
        QCOMPARE(w.tip(fieldName(centreTextControls(0).size)),
                 QStringLiteral("Высота прописных центрального текста 1: ") +
                     measured(K::SmallLetters, -1, 0, -1) + at);

        // The check's summary shows the same figures for what is drawn.
        PreflightDialog *dialog = w.openCheck();
        // The dialog opens with the stored limits, not with those of 100 mm, so the measures have
        // to be listed for sound parts as well as for failing ones. Circle 2 and ring 2 are not
        // drawn and must not appear.
        const QString measures = dialog->findChild<QLabel *>(QStringLiteral("PreflightMeasures"))->text();
        QVERIFY2(
            measures.contains(QStringLiteral("круг 1 — ") + measured(K::ThinLine, -1, -1, 0) + u' ') &&
                measures.contains(QStringLiteral("кольцо 1 — ") + measured(K::SmallLetters, 0, -1, -1)) &&
                !measures.contains(QStringLiteral("круг 2")) &&
                !measures.contains(QStringLiteral("кольцо 2")),
            qPrintable(measures));
    }

    // The figures follow the value, its undo (fonts included) and the diameter, with no new
    // composition needed.
    void tooltipsFollowTheDesign()
    {
        Window w;
        const QString penField = fieldName(circleControls(0).width);
        const QString pen = w.tip(penField);
        // Button3 is not pressed anywhere in this test. The tooltips work from the document's
        // values, so they have to change as soon as the value does.
        w.doc.setValue(circleControls(0).width, w.doc.value(circleControls(0).width) + 3);
        QVERIFY(w.tip(penField) != pen);
        w.doc.undo();
        QCOMPARE(w.tip(penField), pen);

        const QString ring = w.tip(QStringLiteral("Button35"));
        FontSpec font = w.doc.firstRingFont();
        font.pointSize += 6;
        // The font is a setting apart from the numeric fields, with its own way into the undo
        // history, so its undo is tried separately.
        w.doc.setFirstRingFont(font);
        QVERIFY(w.tip(QStringLiteral("Button35")) != ring);
        w.doc.undo();
        QCOMPARE(w.tip(QStringLiteral("Button35")), ring);

        w.setDiameter(50);
        QVERIFY2(w.tip(penField).endsWith(QStringLiteral("при диаметре печати 50 мм")),
                 qPrintable(w.tip(penField)));
    }

    // Where the check opens: beside the window where the screen has room, else over the
    // form's right part, clear of the seal view.
    void besideTheWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected");
        const QRect wide(0, 0, 1920, 1080);
        // The window ends at 100 + 1085 = 1185 and leaves 735 px on the right, enough for the 600
        // wanted. The dialog starts at that edge and at the window's top.
        QTest::newRow("room on the right: as wanted")
            << QRect(100, 50, 1085, 812) << QRect(362, 81, 467, 392) << wide << QRect(1185, 50, 600, 640);
        // 1920 - 1485 leaves 435 px: less than the 600 wanted but not less than the least width of
        // 420, so the dialog is narrowed and not moved to the left.
        QTest::newRow("less room on the right: narrowed to it")
            << QRect(400, 50, 1085, 812) << QRect(662, 81, 467, 392) << wide << QRect(1485, 50, 435, 640);
        // Only 15 px are left on the right, while the left has 820, so the dialog ends where the
        // window begins: 820 - 600 = 220.
        QTest::newRow("no room on the right: on the left")
            << QRect(820, 50, 1085, 812) << QRect(1082, 81, 467, 392) << wide << QRect(220, 50, 600, 640);
        // Just short on both sides, 418 px on the right and 417 on the left against the least
        // width of 420. The dialog is then put against the screen's right edge, 1920 - 600 = 1320,
        // which is clear of the view that ends at 1146.
        QTest::newRow("no room either side: over the form's right part")
            << QRect(417, 134, 1085, 812) << QRect(679, 165, 467, 392) << wide << QRect(1320, 134, 600, 640);
        // The screen runs from 100 to 2020 and from 50 to 1130, so its origin has to be counted
        // in: x is 2020 - 600 = 1420. At the window's top of 700 the dialog would end at 1340, so
        // it is raised to 1130 - 640 = 490.
        QTest::newRow("screen off the origin, window low: kept on it")
            << QRect(517, 700, 1085, 812) << QRect(779, 731, 467, 392) << QRect(100, 50, 1920, 1080)
            << QRect(1420, 490, 600, 640);
        QTest::newRow("a short screen: no taller than it")
            << QRect(0, 0, 1366, 738) << QRect(262, 31, 467, 392) << QRect(0, 0, 1366, 600)
            << QRect(766, 0, 600, 600);
        // The view ends at 729 and leaves 71 px. The width stops at 420 and does not shrink to
        // that, so x is 800 - 420 = 380 and part of the view is covered.
        QTest::newRow("too little room beside the view: the least width, over it")
            << QRect(0, 0, 800, 600) << QRect(262, 31, 467, 392) << QRect(0, 0, 800, 600)
            << QRect(380, 0, 420, 600);
    }
    void besideTheWindow()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, view);
        QFETCH(QRect, screen);
        QFETCH(QRect, expected);
        // The wanted size is 600 by 640 and the least width 420 in every row; the function gets
        // plain rectangles, so no screen or window is needed.
        QCOMPARE(besideWindow(window, view, QSize(600, 640), 420, screen), expected);
    }

    // On a screen wide enough, the check first opens clear of the seal view; where the user
    // puts it, it opens again in the next run, even over the view; a place no screen shows,
    // or one the user left as it was, is not kept.
    void opensBesideAndWhereItWasPut_data()
    {
        QTest::addColumn<QString>("put");
        QTest::addColumn<bool>("closedFirst"); // else the window closes with the check open
        QTest::addColumn<bool>("kept");
        QTest::newRow("moved, closed, then the window") << "moved" << true << true;
        QTest::newRow("moved and sized, the window closed with it") << "sized" << false << true;
        QTest::newRow("put over the seal") << "over the seal" << true << true;
        QTest::newRow("left where it opened") << "unmoved" << true << false;
        // Here the place is stored but not used again, unlike the row above it, where nothing is
        // stored. That is why the test asks for a stored place in the case "off" although kept is
        // false.
        QTest::newRow("moved off every screen") << "off" << false << false;
    }
    void opensBesideAndWhereItWasPut()
    {
        QFETCH(QString, put);
        QFETCH(bool, closedFirst);
        QFETCH(bool, kept);
        QRect place;
        {
            Window w;
            w.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window));
            const QRect screen = w.window.screen()->availableGeometry();
            // With less width the dialog may have to cover the view, and the first checks below
            // would not hold.
            if (screen.width() < 1600)
                QSKIP("needs the wide screen of test_preflightwindow_on_a_wide_screen");
            w.click("Button3");
            PreflightDialog *dialog = w.openCheck();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QRect view(w.view()->mapToGlobal(QPoint(0, 0)), w.view()->size());
            QVERIFY2(!dialog->frameGeometry().intersects(view), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                               .arg(dialog->x())
                                                                               .arg(dialog->y())
                                                                               .arg(dialog->width())
                                                                               .arg(dialog->height())));
            QVERIFY(screen.contains(dialog->frameGeometry()));

            // The position counts the frame and the size does not, the pair that move() and
            // resize() take. Storing a frame rectangle here would make the dialog drift or grow by
            // its frame.
            place = QRect(dialog->pos(), dialog->size());
            if (put == "moved")
                place.translate(-40, 30);
            else if (put == "sized")
                place = QRect(place.topLeft() + QPoint(10, 60), place.size() + QSize(50, -100));
            else if (put == "over the seal")
                place.moveTopLeft(view.topLeft() + QPoint(20, 20));
            else if (put == "off")
                place.moveTopLeft(QPoint(5000, 5000));
            dialog->resize(place.size());
            dialog->move(place.topLeft());
            if (closedFirst)
                dialog->close();
            // The answer is queued before the window is closed, so that a question about saving
            // does not stop the close. When the check is still open, this close also has to store
            // its place.
            w.dialogs.saveChoices << Dialogs::SaveChoice::Discard;
            QVERIFY(w.window.close());
        }
        // A dialog left where it opened must store nothing, so that the next run again chooses a
        // place beside the window it finds.
        QCOMPARE(AppSettings().preflightPlace().has_value(), kept || put == "off");

        Window again;
        again.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again.window));
        again.click("Button3");
        PreflightDialog *dialog = again.openCheck();
        QVERIFY(dialog);
        const QRect view(again.view()->mapToGlobal(QPoint(0, 0)), again.view()->size());
        // A kept place returns exactly, even over the seal view. Without a usable one the dialog
        // falls back to a place clear of the view, as on the first opening.
        if (kept)
            QCOMPARE(QRect(dialog->pos(), dialog->size()), place);
        else
            QVERIFY(!dialog->frameGeometry().intersects(view));
        again.dialogs.saveChoices << Dialogs::SaveChoice::Discard;
    }
};

// Makes the program's entry point for this class. The include below brings in the code moc writes
// for it, which is needed because a class with Q_OBJECT is defined in this source file and not in
// a header.
VELMORA_WINDOW_TEST_MAIN(TestPreflightWindow)
#include "test_preflightwindow.moc"
