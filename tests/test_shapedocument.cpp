// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The document of an oval seal or a rectangular stamp: new designs that pass the check, each
// change one undo step, the scene following undo and redo, and artwork at the design's own size
// as poppler and the raster's pixels show it.

#include "document/shapedocument.h"
#include "model/stamppresets.h"
#include "render/fonts.h"
#include "testsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace velmora::test;

// Drives ShapeDocument through its public calls and compares what it then reports: design, scene,
// findings, notes, undo count, path and modified state. Most tests copy the current design out of
// its variant, edit the copy and hand it to setDesign, since the document is changed through whole
// designs. From there they follow undo and redo, fit, save and load, or export. Each test builds
// its own documents and temporary directory, so no state passes from one to another.
Q_DECLARE_METATYPE(velmora::ShapeKind)
Q_DECLARE_METATYPE(velmora::StampDesign)

namespace {

// Takes every finding whatever its severity, so comparing the result with an empty list demands a
// check with no findings at all.
QStringList errorsAndWarnings(const std::vector<PreflightFinding> &findings)
{
    QStringList out;
    for (const PreflightFinding &f : findings)
        out << f.text;
    return out;
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once for each row.
class TestShapeDocument : public QObject
{
    Q_OBJECT

private slots:
    void newDesignsPassTheCheck_data()
    {
        QTest::addColumn<ShapeKind>("kind");
        QTest::addColumn<QSizeF>("outerMm");
        QTest::newRow("oval") << ShapeKind::Oval << QSizeF(50, 35);
        QTest::newRow("stamp") << ShapeKind::Stamp << QSizeF(58, 22);
    }
    void newDesignsPassTheCheck()
    {
        QFETCH(ShapeKind, kind);
        QFETCH(QSizeF, outerMm);
        ShapeDocument doc(kind);
        QCOMPARE(doc.kind(), kind);
        QVERIFY(doc.scene()->mmPerUnit > 0);
        // The outer size and the outer line's ink beyond it, to a unit.
        const QSizeF size = doc.sizeMm();
        const double unit = doc.scene()->mmPerUnit;
        // For the 50 mm oval this accepts a width from 50 to 51 mm plus one scene unit. The lower
        // bound matters too: a scene cut to less than the design would lose part of its outer
        // line.
        QVERIFY2(size.width() >= outerMm.width() && size.width() <= outerMm.width() + 1 + unit,
                 qPrintable(QString::number(size.width())));
        QVERIFY2(size.height() >= outerMm.height() && size.height() <= outerMm.height() + 1 + unit,
                 qPrintable(QString::number(size.height())));
        QCOMPARE(errorsAndWarnings(doc.check()), QStringList());
        QVERIFY(doc.notes().isEmpty());
        // The view image has one pixel for each scene unit.
        QCOMPARE(doc.viewImage().size(), doc.scene()->size);
    }

    void readyMadeStampsPassTheCheck_data()
    {
        QTest::addColumn<StampDesign>("design");
        // The rows come from the preset list itself, so a preset added there is tested without a
        // change here.
        for (const StampPreset &preset : stampPresets())
            QTest::newRow(preset.name) << stampPresetDesign(preset.id);
    }
    void readyMadeStampsPassTheCheck()
    {
        QFETCH(StampDesign, design);
        ShapeDocument doc(ShapeKind::Stamp);
        doc.setDesign(design, QStringLiteral("stamp"));
        // The design is wrapped in the variant that design() returns; equality shows that
        // setDesign stores the preset as given, without adjusting any value.
        QCOMPARE(doc.design(), ShapeDesign(design));
        QCOMPARE(errorsAndWarnings(doc.check()), QStringList());
        QVERIFY(doc.notes().isEmpty());
    }

    void eachChangeIsOneStep()
    {
        ShapeDocument doc(ShapeKind::Stamp);
        QSignalSpy changed(&doc, &ShapeDocument::changed);
        const ShapeDesign first = doc.design();
        // Held across all the changes below, to compare with the scene that undo brings back.
        const SceneRef firstScene = doc.scene();
        StampDesign wider = std::get<StampDesign>(first);
        wider.widthMm = 75;
        doc.setDesign(wider, QStringLiteral("width"));
        QCOMPARE(doc.undoStack().count(), 1);
        QCOMPARE(changed.count(), 1);
        // Strictly more than 75, because the outer line's ink reaches beyond the nominal width.
        QVERIFY(doc.sizeMm().width() > 75);

        // An equal design, or one of the other kind, is no change.
        doc.setDesign(wider, QStringLiteral("width"));
        doc.setDesign(OvalDesign{}, QStringLiteral("oval"));
        QCOMPARE(doc.undoStack().count(), 1);
        QCOMPARE(doc.kind(), ShapeKind::Stamp);

        // Typing into one field is one step.
        for (const char *text : {"О", "ОО", "ООО"}) {
            // Read afresh on each pass, so that each edit builds on the document's current design.
            StampDesign typed = std::get<StampDesign>(doc.design());
            typed.rows[0].text = QString::fromUtf8(text);
            // All three calls carry the same last argument, and their edits merge into one undo
            // step; the calls above leave it out.
            doc.setDesign(typed, QStringLiteral("text"), 7);
        }
        QCOMPARE(doc.undoStack().count(), 2);

        doc.undoStack().undo();
        // One undo goes past all three typed texts to the wider stamp, not to «ОО».
        QCOMPARE(std::get<StampDesign>(doc.design()), wider);
        doc.undoStack().undo();
        QCOMPARE(doc.design(), first);
        QCOMPARE(doc.scene()->size, firstScene->size);
        // Undo has to restore the drawn items as well as the design, or the view would show a
        // stamp that the document no longer holds.
        QVERIFY(doc.scene()->items == firstScene->items);
        doc.undoStack().redo();
        doc.undoStack().redo();
        QCOMPARE(std::get<StampDesign>(doc.design()).rows[0].text, QStringLiteral("ООО"));
        // The tally is 1 for the width, 3 for the typed texts, 2 for the undos and 2 for the
        // redos; the two refused designs add nothing.
        QCOMPARE(changed.count(), 8); // every change shown, each letter typed too
    }

    void aTooWideRowSaysSo()
    {
        ShapeDocument doc(ShapeKind::Stamp);
        StampDesign design = std::get<StampDesign>(doc.design());
        design.rows[0].text = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «СЕВЕРНОЕ СИЯНИЕ»");
        doc.setDesign(design, QStringLiteral("text"));
        // Exactly one note, so the other rows stay silent. A failed comparison leaves the test
        // here, which keeps notes()[0] below from reading an empty list.
        QCOMPARE(doc.notes().size(), 1);
        // Notes count rows from 1, so rows[0] is «строка 1».
        QVERIFY2(doc.notes()[0].startsWith(QStringLiteral("строка 1")), qPrintable(doc.notes()[0]));
    }

    void fittingTheOvalIsOneStep()
    {
        ShapeDocument doc(ShapeKind::Oval);
        OvalDesign design = std::get<OvalDesign>(doc.design());
        design.rings[0].capHeightMm = 6;
        doc.setDesign(design, QStringLiteral("height"));
        // Makes sure the 6 mm capitals really are a problem; otherwise the fit below would prove
        // nothing.
        QVERIFY(!doc.check().empty());
        QVERIFY(doc.fit());
        // One step for setDesign and one for the fit, so a single undo takes back the whole fit.
        QCOMPARE(doc.undoStack().count(), 2);
        QVERIFY(std::get<OvalDesign>(doc.design()).rings[0].capHeightMm < 6);
        QCOMPARE(errorsAndWarnings(doc.check()), QStringList());
        // A stamp fits as it composes.
        ShapeDocument stamp(ShapeKind::Stamp);
        QVERIFY(stamp.fit());
        QCOMPARE(stamp.undoStack().count(), 0);
    }

    // Fitted, an oval's ring texts pass the check whatever their letters: boxes spaced apart
    // are not enough where two slants meet on the curve.
    void fittedRingsPassTheCheck_data()
    {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("tooLong"); // the ring whose text its arc cannot hold, from 1
        QTest::newRow("ИП") << QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ ИВАНОВ И. И.")
                            << QStringLiteral("г. КАЗАНЬ") << 0;
        QTest::newRow("АЛ ЛА") << QStringLiteral("АЛЬЯНС ЛАВКА АЛМАЗ ЛАЛА ЯЛТА ЛАДА")
                               << QStringLiteral("г. ЯЛТА") << 0;
        QTest::newRow("short") << QStringLiteral("ООО «АЛ»") << QStringLiteral("АЛ") << 0;
        QTest::newRow("numbers below") << QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ ИВАНОВ И. И.")
                                       << QStringLiteral("ОГРНИП 316169001234567") << 2;
    }
    void fittedRingsPassTheCheck()
    {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        ShapeDocument doc(ShapeKind::Oval);
        OvalDesign design = std::get<OvalDesign>(doc.design());
        design.rings[0].text = outer;
        design.rings[1].text = inner;
        QFETCH(int, tooLong);
        doc.setDesign(design, QStringLiteral("texts"));
        const Status fitted = doc.fit();
        // Holds for the failing row as well: a fit that reports failure still leaves its one step
        // on the stack.
        QCOMPARE(doc.undoStack().count(), 2);
        if (tooLong == 0) {
            QVERIFY2(fitted, qPrintable(fitted.message()));
            QCOMPARE(errorsAndWarnings(doc.check()), QStringList());
        } else {
            QVERIFY(!fitted);
            // The message must name the ring, counted from 1: for tooLong 2, which is rings[1], it
            // has to contain «овалу 2».
            QVERIFY2(fitted.message().contains(QStringLiteral("овалу %1").arg(tooLong)),
                     qPrintable(fitted.message()));
        }
    }

    // Saved and opened back equal; a damaged file, or one of the other kind, changes nothing.
    void savedAndOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.velmora"));
        ShapeDocument doc(ShapeKind::Stamp);
        doc.setDesign(stampPresetDesign(StampPresetId::Incoming), QStringLiteral("ready-made"));
        // Also shows that the preset differs from a new stamp, so the load below has something to
        // bring in.
        QVERIFY(doc.isModified());
        QVERIFY(doc.save(path));
        QVERIFY(!doc.isModified());
        QCOMPARE(doc.path(), path);

        ShapeDocument opened(ShapeKind::Stamp);
        QVERIFY(opened.load(path));
        QCOMPARE(opened.design(), doc.design());
        QCOMPARE(opened.path(), path);
        QVERIFY(!opened.isModified());
        // Opening is one step, as loading a template is; undone, the design is modified.
        QCOMPARE(opened.undoStack().count(), 1);

        ShapeDocument oval(ShapeKind::Oval);
        const ShapeDesign ovalBefore = oval.design();
        const Status wrongKind = oval.load(path);
        QVERIFY(!wrongKind);
        QVERIFY2(wrongKind.message().contains(QStringLiteral("rectangular stamp")),
                 qPrintable(wrongKind.message()));
        // A refused file must leave both the design and the path alone; taking the path alone
        // would tie the oval to a stamp's file.
        QCOMPARE(oval.design(), ovalBefore);
        QVERIFY(oval.path().isEmpty());

        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The JSON is well formed and only the type of widthMm is wrong, so parsing alone does not
        // catch it.
        damaged.write(
            "{\"format\": \"velmora-design\", \"version\": 1, \"shape\": \"stamp\", \"widthMm\": \"wide\"}");
        damaged.close();
        QVERIFY(!opened.load(path));
        // The first document was not reloaded, so it still holds the saved design now that the
        // file is overwritten.
        QCOMPARE(opened.design(), doc.design());

        opened.renew();
        QCOMPARE(opened.design(), newShapeDesign(ShapeKind::Stamp));
        QVERIFY(opened.path().isEmpty());
        QVERIFY(!opened.isModified());
        // Renewing can be undone too. The loaded design returns, but it counts as modified,
        // because the unmodified state now belongs to the renewed design.
        opened.undoStack().undo();
        QCOMPARE(opened.design(), doc.design());
        QVERIFY(opened.isModified());
    }

    // Artwork at the design's own size, whatever diameter the options carry.
    void artworkAtItsOwnSize_data()
    {
        QTest::addColumn<ShapeKind>("kind");
        QTest::newRow("oval") << ShapeKind::Oval;
        QTest::newRow("stamp") << ShapeKind::Stamp;
    }
    void artworkAtItsOwnSize()
    {
        QFETCH(ShapeKind, kind);
        ShapeDocument doc(kind);
        QTemporaryDir dir;
        ProductionOptions options;
        // Far smaller than either shape, so an export that obeyed it would fail the size checks
        // below.
        options.diameterMm = 12;
        options.dpi = 300;
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        const QString png = dir.filePath(QStringLiteral("a.png"));
        QVERIFY(doc.exportTrueSize(pdf, OutputFormat::Pdf, options));
        QVERIFY(doc.exportTrueSize(png, OutputFormat::Png, options));
        const QSizeF mm = doc.sizeMm();

        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        // Without pdfinfo the test fails rather than skips.
        QVERIFY2(!pdfinfo.isEmpty(), "pdfinfo is not installed (tools/setup.sh installs it)");
        const QString info = runProgram(pdfinfo, {pdf}, QProcessEnvironment::systemEnvironment()).out;
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(page.hasMatch(), qPrintable(info));
        // A PDF point is 1/72 inch, so 50 mm is about 141.73 points. The 0.05 mm allowed is about
        // 0.14 point, room for the rounding in the printed size.
        QVERIFY(std::abs(page.captured(1).toDouble() * 25.4 / 72 - mm.width()) < 0.05);
        QVERIFY(std::abs(page.captured(2).toDouble() * 25.4 / 72 - mm.height()) < 0.05);

        const QImage image(png);
        // At 300 dpi a width of 50 mm would be 590.55 pixels, rounded to 591.
        QCOMPARE(image.width(), int(std::lround(mm.width() * 300 / 25.4)));
        QCOMPARE(image.height(), int(std::lround(mm.height() * 300 / 25.4)));
        // The plan has to promise the same pixels that the export wrote.
        QCOMPARE(doc.planTrueSize(OutputFormat::Png, options).pixels, image.size());
    }
};

VELMORA_TEST_MAIN(TestShapeDocument)
#include "test_shapedocument.moc"
