// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check for manufacture in the window: "Проверка" lists the findings beside the window,
// a chosen one is highlighted on the view only, the list follows the seal, the limits are the
// user's settings, and the production export checks before it writes.

#include "app/mainwindow.h"
#include "app/preflightdialog.h"
#include "app/productionexportdialog.h"
#include "app/sealview.h"
#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "windowtestsupport.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::test;

namespace {

struct Window : TestWindow {
    PreflightDialog *openCheck()
    {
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
};

// One circle with a pen of 4 px (0.33 mm at 40 mm) and nothing else.
void makeClean(SealDocument &doc)
{
    for (int k = 1; k < kCircleCount; ++k)
        doc.setChecked(circleControls(k).drawn, false);
    doc.setValue(circleControls(0).width, 4);
    for (int ring = 0; ring < kRingCount; ++ring)
        doc.setChecked(ringControls(ring).drawn, false);
    for (int c = 0; c < kCentreTextCount; ++c)
        doc.setChecked(centreTextControls(c).drawn, false);
}

} // namespace

class TestPreflightWindow : public QObject
{
    Q_OBJECT

private slots:
    // Every case starts from what nobody has remembered yet.
    void init() { QSettings(AppSettings().fileName(), QSettings::IniFormat).clear(); }

    void withoutASealSaysSo()
    {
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
        QVERIFY(w.doc.exportView(dir.filePath(QStringLiteral("before.bmp"))));
        const QImage before = w.doc.viewImage();

        PreflightDialog *dialog = w.openCheck();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        FindingsList *list = dialog->list();
        QVERIFY2(list->count() > 3 && list->count() < 30, qPrintable(w.lines(list).join(u'\n')));
        QVERIFY(w.lines(list).contains(QStringLiteral("кольцо 2: 29 букв ниже 1,0 мм")));
        const QString summary = dialog->findChild<QLabel *>(QStringLiteral("PreflightSummary"))->text();
        QVERIFY2(summary.contains(QStringLiteral("40 мм")), qPrintable(summary));
        QVERIFY(w.view()->highlights().isEmpty());

        // A circle's finding marks the circle.
        list->setCurrentRow(
            int(w.lines(list).indexOf(QStringLiteral("круг 2: линия 0,08 мм, меньше 0,1 мм"))));
        QCOMPARE(w.view()->highlights().size(), 1);
        QVERIFY(w.view()->roundHighlights());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("PreflightHint"))->text(),
                 QStringLiteral("Увеличьте толщину этого круга."));
        const QRectF circle = w.view()->highlights().constFirst();
        QVERIFY2(circle.width() > 400 && circle.width() < 480 && qAbs(circle.width() - circle.height()) < 1 &&
                     qAbs(circle.center().x() - 250) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(circle.width()).arg(circle.center().x())));

        const int cut = int(w.lines(list).indexOf(QStringLiteral("кольцо 1, буква 16 «р»: за краем")));
        QVERIFY(cut >= 0);
        list->setCurrentRow(cut);
        QCOMPARE(w.view()->highlights().size(), 1);
        QVERIFY(!w.view()->roundHighlights());
        // The letter cut by the edge sits at the edge of the 500-pixel design.
        const QRectF place = w.view()->highlights().constFirst();
        QVERIFY2(place.left() < 5 || place.top() < 5 || place.right() > 495 || place.bottom() > 495,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(place.left())
                                .arg(place.top())
                                .arg(place.right())
                                .arg(place.bottom())));
        const QImage shown = w.view()->grab().toImage();
        QVERIFY(differingPixels(shown.copy(0, 0, 500, 500), before) > 0);

        QCOMPARE(differingPixels(w.doc.viewImage(), before), 0);
        QVERIFY(w.doc.exportView(dir.filePath(QStringLiteral("after.bmp"))));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("after.bmp"))),
                 readAll(dir.filePath(QStringLiteral("before.bmp"))));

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
        makeClean(w.doc);
        w.click("Button3");
        QCOMPARE(dialog->list()->count(), 0);
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("PreflightSummary"))
                    ->text()
                    .contains(QStringLiteral("замечаний нет")));

        ProductionOptions options = w.doc.productionOptions();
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
            Window w;
            makeClean(w.doc);
            w.doc.setValue(circleControls(0).width, 2); // 0.16 mm: a warning
            w.click("Button3");
            PreflightDialog *dialog = w.openCheck();
            QCOMPARE(dialog->list()->count(), 1);
            auto *warning = w.find<QDoubleSpinBox>(QStringLiteral("LineWarningBox"), dialog);
            QCOMPARE(warning->value(), 0.2);
            warning->setValue(0.15);
            QCOMPARE(dialog->list()->count(), 0);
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
            QCOMPARE(w.find<QDoubleSpinBox>(QStringLiteral("LineWarningBox"), dialog)->value(), 0.15);
            w.find<QPushButton>(QStringLiteral("DefaultLimitsButton"), dialog)->click();
            QCOMPARE(error->value(), 0.1);
            QCOMPARE(AppSettings().preflightLimits().lineError, 0.1);
        }
    }

    // The export dialog's thinnest line is measured against the same limit as the check.
    void exportFactsFollowTheLimits()
    {
        for (const double limit : {0.1, 0.05}) {
            PreflightLimits limits;
            limits.lineError = limit;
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
        QVERIFY(!w.view()->highlights().isEmpty());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.pdf"));
        w.dialogs.files = {path};
        w.dialogs.confirmations = {false};
        w.find<QPushButton>(QStringLiteral("ExportButton"), dialog)->click();
        QCOMPARE(w.dialogs.confirmQuestions.size(), 1);
        QVERIFY2(w.dialogs.confirmQuestions[0].contains(QStringLiteral("кольцо 2: 29 букв ниже 1,0 мм")),
                 qPrintable(w.dialogs.confirmQuestions[0]));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(w.dialogs.files.size(), 1); // no name was asked for

        w.dialogs.confirmations = {true};
        w.find<QPushButton>(QStringLiteral("ExportButton"), dialog)->click();
        QVERIFY(QFile::exists(path));
        QVERIFY(w.view()->highlights().isEmpty()); // the dialog closed

        // A seal without errors is written without a question.
        makeClean(w.doc);
        w.click("Button3");
        w.click("ProductionExportButton");
        dialog = nullptr;
        for (auto *open : w.window.findChildren<ProductionExportDialog *>())
            dialog = open->isVisible() ? open : dialog;
        QVERIFY(dialog);
        const QString clean = dir.filePath(QStringLiteral("clean.pdf"));
        w.dialogs.files = {clean};
        w.find<QPushButton>(QStringLiteral("ExportButton"), dialog)->click();
        QCOMPARE(w.dialogs.confirmQuestions.size(), 2); // the two asked above
        QVERIFY(QFile::exists(clean));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestPreflightWindow)
#include "test_preflightwindow.moc"
