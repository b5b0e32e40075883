// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Экспорт для производства…" and "Печать…" in the window: the dialog, what it tells, what it
// writes and remembers, and the seal printed at true size, centred on the page.

#include "app/mainwindow.h"
#include "app/productionexportdialog.h"
#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "windowtestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace velmora;
using namespace velmora::test;

// Drives the main window and its production export dialog by widget object names and checks what
// they show, write, print and store. Each case builds its own Window. File names, overwrite
// replies and print targets are queued in the scripted dialogs before the click that uses them up.
// Results are then read from labels, files on disk, the undo stack and AppSettings. The settings
// file is the one state the cases share, so a case that needs a remembered choice stores it before
// its Window is built.
Q_DECLARE_METATYPE(velmora::ProductionChoice)

namespace {

struct Window : TestWindow {
    // Finds the dialog among the window's children after the click and gives null if there is
    // none. The window keeps ownership, and the pointer is still used after the dialog has closed:
    // cases read its boxes after an export.
    ProductionExportDialog *openExport()
    {
        click("ProductionExportButton");
        return window.findChild<ProductionExportDialog *>(QStringLiteral("ProductionExportDialog"));
    }
};

// The label must exist in the dialog under exactly this object name, because the result of the
// search is used at once.
QString textOf(ProductionExportDialog *dialog, const char *label)
{
    return dialog->findChild<QLabel *>(QLatin1String(label))->text();
}

} // namespace

// Qt Test runs each private slot as a case. A slot ending in _data fills the table for its
// namesake, and init() runs again before each row, so no row sees what an earlier one remembered.
class TestProductionWindow : public QObject
{
    Q_OBJECT

private slots:
    // Every case starts from what nobody has remembered yet.
    void init() { QSettings(AppSettings().fileName(), QSettings::IniFormat).clear(); }

    // The two buttons take free space in the left panel: every control that was there before
    // keeps its place and size.
    void nothingElseMoves()
    {
        Window w;
        // The window has to be really on screen: isVisible() below is false for children of a
        // window that was not shown.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Each line holds a control's object name, x, y, width and height with single spaces
        // between them. Skipping empty parts drops the piece after the last line break, which
        // would otherwise be looked up as a control without a name.
        const QStringList lines =
            QString::fromUtf8(readAll(QStringLiteral(VELMORA_TEST_DATA "/window-geometry.txt")))
                .split(u'\n', Qt::SkipEmptyParts);
        // Without this a missing or cut-off list would let the loops below pass with nothing
        // compared.
        QVERIFY(lines.size() > 80);
        // Positions are the form's own: the menu bar stands above the form.
        QWidget *form = w.find(QStringLiteral("Form1"));
        QVERIFY(form);
        for (const QString &line : lines) {
            const QStringList f = line.split(u' ');
            QWidget *control = w.find(f[0]);
            QVERIFY(control);
            // mapTo() adds up the offsets of the parents between the control and the form, so a
            // control nested in a panel is compared in the same coordinates as one lying directly
            // on the form.
            QCOMPARE(QRect(control->mapTo(form, QPoint(0, 0)), control->size()),
                     QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()));
        }
        QWidget *panel = w.find(QStringLiteral("TabControl1"));
        for (const char *name : {"ProductionExportButton", "PrintButton"}) {
            auto *b = w.find<QPushButton>(QLatin1String(name));
            QVERIFY(b->isVisible());
            const QRect r(b->mapTo(form, QPoint(0, 0)), b->size());
            // pos() is relative to the panel's parent while r is relative to the form, so the
            // comparison relies on the panel lying directly on the form.
            QVERIFY(QRect(panel->pos(), panel->size()).contains(r));
            for (const QString &line : lines) {
                const QStringList f = line.split(u' ');
                // The panel contains both buttons and so must overlap them; it is the one listed
                // control left out of the overlap check.
                if (f[0] != QLatin1String("TabControl1"))
                    QVERIFY2(!r.intersects(QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt())),
                             qPrintable(f[0]));
            }
        }
        QCOMPARE(w.find<QPushButton>(QStringLiteral("ProductionExportButton"))->text(),
                 QStringLiteral("Экспорт для производства…"));
        QCOMPARE(w.find<QPushButton>(QStringLiteral("PrintButton"))->text(), QStringLiteral("Печать…"));
    }

    // These defaults show only because init() has emptied the settings; a remembered choice would
    // replace them.
    void dialogStartsAtPdf40mm1200dpiBlack()
    {
        Window w;
        ProductionExportDialog *d = w.openExport();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->currentText(),
                 QStringLiteral("PDF (вектор)"));
        QCOMPARE(d->findChild<QDoubleSpinBox *>(QStringLiteral("DiameterBox"))->value(), 40.0);
        QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("DpiBox"))->currentText(), QStringLiteral("1200"));
        QVERIFY(d->findChild<QRadioButton *>(QStringLiteral("BlackInk"))->isChecked());
        QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("NegativeBox"))->isChecked());
        QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("BilevelBox"))->isChecked());
        QVERIFY(textOf(d, "BlurNote").contains(QStringLiteral("Размытие")));
        // Nothing to export yet: the dialog says so and offers no export.
        QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->isEnabled());
        QVERIFY(textOf(d, "ProblemLabel").contains(QStringLiteral("no seal image")));
    }

    // Before anything is written the dialog tells the size, the finest line and the smallest
    // capitals at the diameter chosen.
    void dialogTellsWhatTheFileWillBe_data()
    {
        QTest::addColumn<int>("format"); // row of the format list
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("line");
        QTest::newRow("PDF, 40 mm") << 0 << 40.0 << "1200"
                                    << "Размер: 41,49 × 41,49 мм"
                                    << "0,08 мм";
        // The pixel count and the size must agree: 1960 pixels at 1200 dpi are 1960 × 25.4 / 1200
        // = 41.49 mm. The vector rows give no pixels.
        QTest::newRow("PNG, 40 mm, 1200 dpi") << 2 << 40.0 << "1200"
                                              << "Размер: 41,49 × 41,49 мм, 1960 × 1960 пикселей"
                                              << "0,08 мм";
        // A resolution typed by hand: 1654 × 25.4 / 900 = 46.68 mm, which is the 41.49 mm of the
        // 40 mm row scaled by 45 / 40.
        QTest::newRow("TIFF, 45 mm, any dpi") << 3 << 45.0 << "900"
                                              << "Размер: 46,68 × 46,68 мм, 1654 × 1654 пикселей"
                                              << "0,09 мм";
        QTest::newRow("SVG, 80 mm") << 1 << 80.0 << "600"
                                    << "Размер: 82,99 × 82,99 мм"
                                    << "0,17 мм";
    }
    void dialogTellsWhatTheFileWillBe()
    {
        QFETCH(int, format);
        QFETCH(double, diameter);
        QFETCH(QString, dpi);
        QFETCH(QString, size);
        QFETCH(QString, line);
        Window w;
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->setCurrentIndex(format);
        d->findChild<QDoubleSpinBox *>(QStringLiteral("DiameterBox"))->setValue(diameter);
        // The text goes in as if typed, so the value need not be an entry of the list. For PDF and
        // SVG it has no effect on the size label.
        d->findChild<QComboBox *>(QStringLiteral("DpiBox"))->setEditText(dpi);
        QCOMPARE(textOf(d, "SizeLabel"), size);
        QVERIFY2(textOf(d, "ThinnestLineLabel").startsWith(QStringLiteral("Самая тонкая линия: ") + line),
                 qPrintable(textOf(d, "ThinnestLineLabel")));
        // The line grows with the diameter and reaches 0.10 mm at 48 mm: about 0.083 mm at 40 and
        // 0.094 at 45, both under the limit, but 0.167 at 80. The last row therefore expects no
        // such remark.
        QCOMPARE(textOf(d, "ThinnestLineLabel")
                     .contains(QStringLiteral("меньше 0,10 мм, предела ошибки проверки")),
                 diameter < 48);
        // The ring letters, 11 pixels of Tahoma: capitals 8 design pixels high, about 0.66 mm
        // at 40 mm, in proportion to the diameter.
        const QString caps = textOf(d, "CapHeightLabel");
        // The number is the fifth word of the label, and the Russian locale is needed to read its
        // decimal comma. Rewording the label in front of the number breaks this.
        const double capMm = QLocale(QLocale::Russian).toDouble(caps.section(u' ', 4, 4));
        // The tolerance scales with the diameter too: 0.74 ± 0.06 mm at 45 mm and 1.32 ± 0.10 mm
        // at 80 mm. Even the largest stays under 1.50 mm, so the remark checked next is expected
        // in every row.
        QVERIFY2(std::abs(capMm - 0.66 * diameter / 40) < 0.05 * diameter / 40, qPrintable(caps));
        // 1.50 mm is where the check warns, not its error limit.
        QVERIFY2(caps.contains(QStringLiteral("меньше 1,50 мм, предела предупреждения проверки")),
                 qPrintable(caps));
        // Remarks about thin lines and small letters inform but do not block: export stays
        // possible.
        QVERIFY(d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->isEnabled());
        // Resolution matters to the pixel formats only, which start at row 2.
        QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("DpiBox"))->isEnabled(), format >= 2);
    }

    // A picture emblem printed under 600 dpi is said above the buttons; traced, it is not.
    void coarseEmblemIsSaid()
    {
        Window w;
        w.click("Button3");
        // The answer for the file dialog that Button21 opens; it has to be queued before the
        // click.
        w.dialogs.files = {QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp")};
        w.click("Button21");
        ProductionExportDialog *d = w.openExport();
        auto *label = d->findChild<QLabel *>(QStringLiteral("EmblemResolutionLabel"));
        QVERIFY(label);
        // isHidden() asks about the label's own state, whether or not the window around it is on
        // screen.
        QVERIFY(!label->isHidden());
        QVERIFY2(label->text().contains(QStringLiteral("герб: 306 точек на дюйм при печати, нужно 600")),
                 qPrintable(label->text()));
        w.find<QCheckBox>(QStringLiteral("EmblemTrace"))->setChecked(true);
        // The trace box belongs to the main window and is ticked while the dialog is already open.
        // After the format changes in the dialog, the label must reflect both.
        d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->setCurrentIndex(1);
        QVERIFY(label->isHidden());
    }

    void valuesThatMakeNoFileAreRefused()
    {
        Window w;
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        // A pixel format comes first, since a vector one would not use the resolution. With the
        // seal composed above, the resolution is what is left to refuse.
        d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->setCurrentIndex(2);
        d->findChild<QComboBox *>(QStringLiteral("DpiBox"))->setEditText(QStringLiteral("20000"));
        QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->isEnabled());
        QVERIFY(textOf(d, "ProblemLabel").contains(QStringLiteral("20000")));
        // JPEG holds no 1-bit image: the box cannot be ticked for it.
        d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->setCurrentIndex(5);
        QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("BilevelBox"))->isEnabled());
    }

    // "Сохранить…" asks for the name through the save dialog, writes the format chosen under a
    // name with its extension and remembers the choice for the next time.
    void exportWritesAndRemembers_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // The first bytes of the file prove which format was written, whatever its name says.
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("PDF, extension added") << 0 << "seal"
                                              << "seal.pdf" << QByteArray("%PDF");
        // The extension is recognised in any case, so a name ending in .SVG is kept and gets no
        // second extension.
        QTest::newRow("SVG named so") << 1 << "seal.SVG"
                                      << "seal.SVG" << QByteArray("<?xml");
        QTest::newRow("TIFF named .tif") << 3 << "seal.tif"
                                         << "seal.tif" << QByteArray("II*");
        // The extension of another format is not replaced: the right one is added after it, so
        // seal.pdf becomes seal.pdf.png.
        QTest::newRow("PNG named otherwise") << 2 << "seal.pdf"
                                             << "seal.pdf.png" << QByteArray("\x89PNG");
    }
    void exportWritesAndRemembers()
    {
        QFETCH(int, format);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        Window w;
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->setCurrentIndex(format);
        // From here on the diameter, resolution, ink and negative box are all set away from their
        // defaults, so the comparisons below cannot pass on values that were never stored.
        d->findChild<QDoubleSpinBox *>(QStringLiteral("DiameterBox"))->setValue(42.5);
        d->findChild<QComboBox *>(QStringLiteral("DpiBox"))->setEditText(QStringLiteral("300"));
        d->findChild<QRadioButton *>(QStringLiteral("SealColourInk"))->setChecked(true);
        d->findChild<QCheckBox *>(QStringLiteral("NegativeBox"))->setChecked(true);
        w.dialogs.files.push_back(dir.filePath(chosen));
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QVERIFY(w.dialogs.errors.isEmpty());
        QVERIFY(readAll(dir.filePath(written)).startsWith(magic));
        // Exactly one file: nothing is left under the name as it was typed, and no temporary file
        // either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(!d->isVisible());

        // The one true is the negative box ticked above; the two false values come from the
        // seal-colour ink and the 1-bit box left unticked.
        const ProductionOptions kept{42.5, 300, false, true, false};
        QCOMPARE(w.doc.productionOptions(), kept);
        const ProductionChoice remembered = AppSettings().productionChoice();
        // The box carries the format's enum value as item data, so the comparison does not depend
        // on the row order.
        QCOMPARE(int(remembered.format),
                 d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->currentData().toInt());
        // The diameter is the design's; format, dpi and ink are remembered for the next one.
        QCOMPARE(remembered.options, (ProductionOptions{40.0, 300, false, true, false}));
        // A new document and window stand for the next start of the program. They share no
        // document with the first, so the choice has to come from the settings file.
        SealDocument nextRun;
        ScriptedDialogs dialogs;
        MainWindow nextWindow(nextRun, dialogs, QString());
        const ProductionExportDialog next(nextRun, dialogs);
        QCOMPARE(next.choice().format, remembered.format);
        QCOMPARE(next.choice().options, remembered.options);
        QVERIFY(nextRun.undoStack().isClean());
    }

    // What the user remembers seeds a new design without editing it: nothing to undo, nothing
    // to save, and a template saved from it is the original program's file.
    void rememberedChoicesAreNoEdit()
    {
        // Stored before the Window is built, so that the new design starts with it. Resolution,
        // ink and both flags differ from the defaults, so an unwanted edit would show.
        AppSettings().setProductionChoice({OutputFormat::Tiff, {40.0, 600, false, true, true}});
        QTemporaryDir dir;
        Window w;
        // A count of 0 is stricter than a clean stack: it also rules out a step that was pushed
        // and then marked as saved.
        QCOMPARE(w.doc.undoStack().count(), 0);
        QVERIFY(w.doc.undoStack().isClean());
        QVERIFY(!w.window.isWindowModified());
        // Quitting a design nobody changed asks nothing.
        w.window.show();
        // close() returns true only if the window accepted it. The window object lives on as a
        // member of w and is used again below.
        QVERIFY(w.window.close());
        QVERIFY(w.dialogs.savePrompts.isEmpty());
        QVERIFY(w.doc.saveTemplate(dir.filePath(QStringLiteral("new.txt"))));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("new.txt"))),
                 readAll(QStringLiteral(VELMORA_TEST_DATA "/templates/default.txt")));
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        QCOMPARE(d->choice(), (ProductionChoice{OutputFormat::Tiff, {40.0, 600, false, true, true}}));
    }

    // A template's own production values win while it is open; what it leaves out keeps the
    // remembered choice, and the dialog shows the design's values.
    void templateValuesOverRememberedChoices_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<ProductionChoice>("shown");
        const ProductionChoice remembered{OutputFormat::Png, {40.0, 300, false, false, false}};
        QTest::newRow("no extra section") << "default.txt" << remembered;
        // Diameter, resolution and both last flags differ from the remembered ones, so mixing up
        // the two sources shows. The format expected is the remembered one.
        QTest::newRow("its own values")
            << "velmora_section.txt" << ProductionChoice{OutputFormat::Png, {41.5, 600, false, true, true}};
    }
    void templateValuesOverRememberedChoices()
    {
        QFETCH(QString, file);
        QFETCH(ProductionChoice, shown);
        // The same values as remembered in the data function, and the two must stay equal. They
        // are stored here because init() has cleared the settings before this row.
        AppSettings().setProductionChoice({OutputFormat::Png, {40.0, 300, false, false, false}});
        Window w;
        w.window.loadTemplateFile(QStringLiteral(VELMORA_TEST_DATA "/templates/") + file);
        QVERIFY(w.dialogs.errors.isEmpty());
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        QCOMPARE(d->choice(), shown);
        // Closes the dialog without an export, so that no production value reaches the design from
        // here.
        d->reject();
        // Undoing the load brings back the fresh design's values.
        while (w.doc.undoStack().canUndo())
            w.doc.undo();
        QCOMPARE(w.doc.productionChoice(),
                 (ProductionChoice{OutputFormat::Png, {40.0, 300, false, false, false}}));
    }

    // The diameter is a value of the design: an export that changes it is a step to undo.
    void diameterIsUndoable()
    {
        Window w;
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        d->findChild<QDoubleSpinBox *>(QStringLiteral("DiameterBox"))->setValue(33.0);
        QTemporaryDir dir;
        w.dialogs.files.push_back(dir.filePath(QStringLiteral("seal.pdf")));
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QCOMPARE(w.doc.productionOptions().diameterMm, 33.0);
        QCOMPARE(w.doc.productionValues().diameterMm, 33.0);
        // A single undo must be enough: the diameter is the last step on the stack after the
        // export. 40.0 is the default, as nothing is remembered here.
        w.doc.undo();
        QCOMPARE(w.doc.productionOptions().diameterMm, 40.0);
    }

    void cancelledOrFailedExportWritesNothing()
    {
        QTemporaryDir dir;
        Window w;
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        // Answers are taken in order. The first click meets a cancelled save dialog, the second a
        // path in a folder that does not exist, so creating the file fails.
        w.dialogs.files.push_back(std::nullopt);
        w.dialogs.files.push_back(dir.filePath(QStringLiteral("missing/seal.pdf")));
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QVERIFY(w.dialogs.errors.isEmpty());
        // Neither cancelling nor failing closes the dialog, so the user can try again with the
        // choices intact.
        QVERIFY(d->isVisible());
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY2(w.dialogs.errors.first().contains(QStringLiteral("Cannot create file")),
                 qPrintable(w.dialogs.errors.first()));
        QVERIFY(d->isVisible());
        // An empty folder shows that no partial file was left and that the missing subfolder was
        // not created.
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(w.dialogs.startFolders.first().endsWith(QStringLiteral("stamp/")));
    }

    // The save dialog proposes the design's name with the chosen format's extension.
    void exportProposesTheDesignsName_data()
    {
        QTest::addColumn<QString>("templateName"); // empty: the design has no file
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("no template yet") << "" << 0 << "печать.pdf";
        QTest::newRow("template, SVG chosen") << "romashka_final.txt" << 1 << "romashka_final.svg";
        // Only a .txt ending is cut off; a name without it is kept whole before the format's
        // extension is added.
        QTest::newRow("template without .txt, TIFF") << "design" << 3 << "design.tif";
    }
    void exportProposesTheDesignsName()
    {
        QFETCH(QString, templateName);
        QFETCH(int, format);
        QFETCH(QString, proposed);
        QTemporaryDir dir;
        Window w;
        if (!templateName.isEmpty()) {
            const QString path = dir.filePath(templateName);
            // The proposal is derived from the template's path, so a copy is made under the name
            // the row asks for.
            QVERIFY(QFile::copy(templatePath(QStringLiteral("default.txt")), path));
            w.window.loadTemplateFile(path);
        }
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        d->findChild<QComboBox *>(QStringLiteral("FormatBox"))->setCurrentIndex(format);
        // Cancelling is enough here: the name is proposed before the user answers, and nothing
        // gets written.
        w.dialogs.files.push_back(std::nullopt);
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QCOMPARE(w.dialogs.proposedNames, QStringList{proposed});
    }

    // A file already there is replaced only when the user says so; "no" asks for another name.
    void exportAsksBeforeReplacing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        Window w;
        w.click("Button3");
        ProductionExportDialog *d = w.openExport();
        // Both answers lack the extension, yet the file at risk is seal.pdf, so the question must
        // be about the completed name. The first reply, false, brings the save dialog back and
        // uses up the second answer.
        w.dialogs.files << dir.filePath(QStringLiteral("seal")) << dir.filePath(QStringLiteral("seal"));
        w.dialogs.overwrites << false << true;
        d->findChild<QPushButton *>(QStringLiteral("ExportButton"))->click();
        QCOMPARE(w.dialogs.overwritePrompts, QStringList({path, path}));
        QVERIFY(readAll(path).startsWith("%PDF"));
    }

    // "Печать…" puts the seal on the page at true size, in its middle.
    void printsAtTrueSizeCentred()
    {
        QTemporaryDir dir;
        Window w;
        // The rings are switched off before the composition, so that their letters cannot be taken
        // for the seal's edge in the scan below.
        for (int ring = 0; ring < kRingCount; ++ring)
            w.doc.setChecked(ringControls(ring).drawn, false);
        w.click("Button3");
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        // The first print is cancelled and must leave no file; the second goes to the PDF.
        w.dialogs.printouts = {std::nullopt, pdf};
        w.click("PrintButton");
        QVERIFY(!QFile::exists(pdf));
        w.click("PrintButton");
        QVERIFY(w.dialogs.errors.isEmpty());
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm is not installed (tools/setup.sh installs it)");
        QProcess process;
        // A band across the middle of the A4 page (4960 x 7016 pixels at 600 dpi).
        process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
                                 QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"),
                                 QStringLiteral("3408"), QStringLiteral("-W"), QStringLiteral("4960"),
                                 QStringLiteral("-H"), QStringLiteral("200"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        QVERIFY(process.waitForFinished(60000));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        // An image that failed to load has width 0 and stops here, before its pixels are read.
        QVERIFY(page.width() > 4900 && page.height() == 200);
        // Row 100 of a band that starts at 3408 is page row 3508, half of 7016: the widest part of
        // a centred seal.
        const int row = 100;
        int left = 0, right = page.width() - 1;
        // Half grey counts as the edge, so a pixel the outline only partly covers is counted when
        // it is mostly dark.
        while (qGray(page.pixel(left, row)) >= 128)
            ++left;
        while (qGray(page.pixel(right, row)) >= 128)
            --right;
        const double mmPerPixel = 25.4 / 600;
        // One pixel is 0.0423 mm, so 40 mm is about 945 pixels. The tolerance lets 944 to 946
        // through (39.96 to 40.05 mm), while 943 or 947 fails.
        QVERIFY2(std::abs((right - left + 1) * mmPerPixel - 40.0) <= 0.05,
                 qPrintable(QString::number((right - left + 1) * mmPerPixel)));
        // The dark pixels span from left to right + 1, so half that sum is their centre. Three
        // pixels are about 0.13 mm.
        QVERIFY(std::abs((left + right + 1) / 2.0 - page.width() / 2.0) <= 3);
    }

    void printWithoutSealSaysSo()
    {
        QTemporaryDir dir;
        Window w;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        // A target is queued although none should be used: the file is then missing because
        // printing was refused, not because it was cancelled.
        w.dialogs.printouts = {pdf};
        w.click("PrintButton");
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY(w.dialogs.errors.first().contains(QStringLiteral("no seal image")));
        QVERIFY(!QFile::exists(pdf));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it.
VELMORA_WINDOW_TEST_MAIN(TestProductionWindow)
#include "test_productionwindow.moc"
