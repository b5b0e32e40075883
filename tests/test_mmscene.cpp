// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A design made in millimetres through every painter and the check: figures and placed runs at
// true size measured on a 1200-dpi raster, its PDF and SVG read back by poppler and librsvg, the
// view at a unit a pixel, the check's findings with their subjects' names, the finest detail.

#include "document/productionexport.h"
#include "inkanalysis.h"
#include "render/exactpainter.h"
#include "render/finestdetail.h"
#include "render/preflight.h"
#include "render/scenegeometry.h"
#include "render/truesizepainter.h"
#include "testsupport.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <numbers>

using namespace velmora;
using namespace velmora::test;

Q_DECLARE_METATYPE(std::vector<velmora::SceneItem>)

namespace {

// The fixture: 50 x 30 mm at a tenth of a millimetre a unit.
constexpr double kMmPerUnit = 0.1;
constexpr double kWidthMm = 50, kHeightMm = 30;

double units(double mm)
{
    return mm / kMmPerUnit;
}

QRectF boxMm(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(units(x1), units(y1)), QPointF(units(x2), units(y2)));
}

FigureItem figure(FigureItem::Shape shape, QRectF box, double penMm, ItemOrigin origin, double radiusMm = 0)
{
    FigureItem f;
    f.shape = shape;
    f.box = box;
    f.penWidth = units(penMm);
    f.cornerRadius = units(radiusMm);
    f.origin = origin;
    return f;
}

PlacedTextItem placed(const QString &text, QPointF centreMm, double emMm, ItemOrigin origin,
                      double degrees = 0, double spacingMm = 0)
{
    PlacedTextItem t;
    t.centre = QPointF(units(centreMm.x()), units(centreMm.y()));
    t.text = text;
    t.face = QStringLiteral("Tahoma");
    t.pixelSize = units(emMm);
    t.letterSpacing = units(spacingMm);
    t.degrees = degrees;
    t.origin = origin;
    return t;
}

// The run of the fixture, turned and spaced: its cell's centre, em, spacing and turn.
const QPointF kRunCentreMm(15, 15);
constexpr double kRunEmMm = 3, kRunSpacingMm = 0.2, kRunDegrees = 30;
const QString kRun = QStringLiteral("ТЕНТ"); // flat tops and feet, a symmetric letter at each end

// An ellipse, a rounded rectangle, a line, a run turned 30 degrees and a square emblem, each
// at least a millimetre from the others, every pen and capital above the limits.
std::vector<SceneItem> cleanItems()
{
    using Shape = FigureItem::Shape;
    using K = ItemOrigin::Kind;
    std::vector<SceneItem> items;
    items.emplace_back(figure(Shape::Ellipse, boxMm(1, 1, 49, 29), 0.4, {K::Oval, 0}));
    items.emplace_back(figure(Shape::Rectangle, boxMm(26, 10, 42, 20), 0.3, {K::StampFrame, -1, 0}, 2));
    items.emplace_back(figure(Shape::Line, boxMm(10, 24, 40, 24), 0.25, {K::StampRule, 1, -1}));
    items.emplace_back(placed(kRun, kRunCentreMm, kRunEmMm, {K::StampRow, 1}, kRunDegrees, kRunSpacingMm));
    EmblemItem emblem;
    emblem.x = int(units(19));
    emblem.y = int(units(4));
    emblem.size = QSizeF(units(2), units(2));
    emblem.units = QSizeF(10, 10);
    emblem.paths.addRect(0, 0, 10, 10);
    items.emplace_back(std::move(emblem));
    return items;
}

Scene mmScene(std::vector<SceneItem> items, bool mirrored = false)
{
    Scene scene;
    scene.size = QSize(int(units(kWidthMm)), int(units(kHeightMm)));
    scene.mmPerUnit = kMmPerUnit;
    scene.items = std::move(items);
    if (mirrored)
        scene.items.emplace_back(MirrorItem{true});
    return scene;
}

bool dark(QRgb rgb)
{
    return qGray(rgb) < 128;
}

// The ink of the turned run: the middle of its extent along the run and across it, in mm on the
// design area, and the two extents' lengths. Only ink within `windowMm` of the run's centre.
struct RunInk {
    QPointF middleMm;
    double alongMm = 0, acrossMm = 0;
};

RunInk runInk(const QImage &image, double mmPerPixel, double degrees, QPointF centreMm, double windowMm)
{
    const double t = degrees * std::numbers::pi / 180;
    const QPointF along(std::cos(t), -std::sin(t)), across(std::sin(t), std::cos(t));
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    const int from = int((centreMm.y() - windowMm) / mmPerPixel),
              to = int((centreMm.y() + windowMm) / mmPerPixel);
    const int left = int((centreMm.x() - windowMm) / mmPerPixel),
              right = int((centreMm.x() + windowMm) / mmPerPixel);
    for (int y = from; y <= to; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!dark(image.pixel(x, y)))
                continue;
            const QPointF p = QPointF(x + 0.5, y + 0.5) * mmPerPixel - centreMm;
            const double u = QPointF::dotProduct(p, along), v = QPointF::dotProduct(p, across);
            lo[0] = std::min(lo[0], u);
            hi[0] = std::max(hi[0], u);
            lo[1] = std::min(lo[1], v);
            hi[1] = std::max(hi[1], v);
        }
    }
    const double u = (lo[0] + hi[0]) / 2, v = (lo[1] + hi[1]) / 2;
    return {centreMm + along * u + across * v, hi[0] - lo[0], hi[1] - lo[1]};
}

// Where the run's ink must be, from the face's own metrics: its letters' ink from the first
// letter's left bearing to the last one's right bearing, its capitals from the baseline up.
RunInk expectedRunInk()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(font);
    const double perEm = kRunEmMm / 1000;
    const double spacing = kRunSpacingMm;
    const qsizetype n = kRun.size();
    const double cellWidth = m.horizontalAdvance(kRun) * perEm + double(n) * spacing;
    const double inkLeft = m.leftBearing(kRun.front()) * perEm;
    const double inkRight =
        m.horizontalAdvance(kRun) * perEm + double(n - 1) * spacing - m.rightBearing(kRun.back()) * perEm;
    const double u = (inkLeft + inkRight) / 2 - cellWidth / 2;
    // Down the cell from its centre: the baseline, then half the capitals up from it.
    const double baseline = (m.ascent() - m.descent()) / 2 * perEm;
    const double v = baseline - m.capHeight() * perEm / 2;
    const double t = kRunDegrees * std::numbers::pi / 180;
    const QPointF along(std::cos(t), -std::sin(t)), across(std::sin(t), std::cos(t));
    return {kRunCentreMm + along * u + across * v, inkRight - inkLeft, m.capHeight() * perEm};
}

// What a file shows, drawn at `dpi` by the client that reads its kind.
QImage drawnByClient(const QString &file, OutputFormat format, int dpi, const QTemporaryDir &dir)
{
    const QString png = dir.filePath(QStringLiteral("drawn.png"));
    QFile::remove(png);
    QStringList arguments;
    QString program;
    if (format == OutputFormat::Svg) {
        program = QStringLiteral("rsvg-convert");
        arguments = {QStringLiteral("-d"),
                     QString::number(dpi),
                     QStringLiteral("-p"),
                     QString::number(dpi),
                     QStringLiteral("-b"),
                     QStringLiteral("white"),
                     QStringLiteral("-o"),
                     png,
                     file};
    } else {
        program = QStringLiteral("pdftoppm");
        arguments = {QStringLiteral("-r"),
                     QString::number(dpi),
                     QStringLiteral("-png"),
                     QStringLiteral("-singlefile"),
                     file,
                     png.chopped(4)};
    }
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    const ProgramRun run = runProgram(path, arguments, QProcessEnvironment::systemEnvironment());
    return run.exitCode == 0 ? QImage(png) : QImage();
}

QString clientOutput(const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    return path.isEmpty() ? QString()
                          : runProgram(path, arguments, QProcessEnvironment::systemEnvironment()).out;
}

constexpr double kMmPerInch = 25.4;

} // namespace

class TestMmScene : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QImage m_raster[2]; // the fixture at 1200 dpi by the production path, plain and mirrored

    static double mmPerPixelAt(int dpi) { return kMmPerInch / dpi; }

    QImage &raster(bool mirrored)
    {
        QImage &image = m_raster[mirrored];
        if (image.isNull()) {
            const Scene scene = mmScene(cleanItems(), mirrored);
            const ProductionOptions options{40.0, 1200, true, false, false};
            const ProductionPlan plan = planProduction(&scene, options, OutputFormat::Png);
            const QString file =
                m_dir.filePath(mirrored ? QStringLiteral("mirrored.png") : QStringLiteral("plain.png"));
            if (plan.status && exportProduction(file, plan, scene, options, 0))
                image = QImage(file).convertToFormat(QImage::Format_RGB32);
        }
        return image;
    }

private slots:
    // Its own size, whatever diameter is asked: the raster's pixels, the vector page.
    void trueSizeIsTheDesignsOwn_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::newRow("40 mm asked") << 40.0;
        QTest::newRow("77 mm asked") << 77.0;
    }
    void trueSizeIsTheDesignsOwn()
    {
        QFETCH(double, diameter);
        const Scene scene = mmScene(cleanItems());
        const TrueSizeGeometry g = trueSizeGeometry(scene, diameter);
        QCOMPARE(g.mmPerPixel(), kMmPerUnit);
        QCOMPARE(g.areaMm(), QSizeF(kWidthMm, kHeightMm));
        const ProductionOptions options{diameter, 1200, true, false, false};
        const ProductionPlan png = planProduction(&scene, options, OutputFormat::Png);
        QVERIFY(png.status);
        QCOMPARE(png.pixels, QSize(int(rasterPixels(kWidthMm, 1200)), int(rasterPixels(kHeightMm, 1200))));
        QCOMPARE(planProduction(&scene, options, OutputFormat::Pdf).geometry.areaMm(),
                 QSizeF(kWidthMm, kHeightMm));
    }

    // The figures' pens where scan lines cross them: each run of ink's middle and length.
    void pensAt1200Dpi_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<bool>("alongRow");
        QTest::addColumn<double>("atMm");
        QTest::addColumn<double>("nearMm");
        QTest::addColumn<double>("lengthMm");
        // The rounded corner's pen, crossed by a row 0.5 mm below the rectangle's top: its middle
        // on the circle of 2 mm about (28, 12), its length the pen over the cosine of its slope.
        const double dy = 12 - 10.5, dx = std::sqrt(4 - dy * dy);
        const struct {
            const char *name;
            bool alongRow;
            double at, near, length;
            bool mirroredToo;
        } rows[] = {
            {"ellipse, left", true, 15, 1, 0.4, true},
            {"ellipse, right", true, 15, 49, 0.4, false},
            {"ellipse, top", false, 25, 1, 0.4, false},
            {"ellipse, bottom", false, 25, 29, 0.4, false},
            {"rectangle, left", true, 15, 26, 0.3, false},
            {"rectangle, right", true, 15, 42, 0.3, false},
            {"rectangle, top", false, 34, 10, 0.3, true},
            {"rectangle, bottom", false, 34, 20, 0.3, false},
            {"rectangle, rounded corner", true, 10.5, 28 - dx, 0.3 / (dx / 2), true},
            {"line, its pen", false, 25, 24, 0.25, true},
            {"line, from end to end", true, 24, 25, 30, false},
            {"emblem", true, 5, 20, 2, true},
        };
        for (const auto &r : rows) {
            QTest::newRow(r.name) << false << r.alongRow << r.at << r.near << r.length;
            // Mirrored left to right, every place across the design moves to 50 mm less it.
            if (r.mirroredToo)
                QTest::addRow("mirrored %s", r.name)
                    << true << r.alongRow << (r.alongRow ? r.at : kWidthMm - r.at)
                    << (r.alongRow ? kWidthMm - r.near : r.near) << r.length;
        }
    }
    void pensAt1200Dpi()
    {
        QFETCH(bool, mirrored);
        QFETCH(bool, alongRow);
        QFETCH(double, atMm);
        QFETCH(double, nearMm);
        QFETCH(double, lengthMm);
        const QImage &image = raster(mirrored);
        QVERIFY(!image.isNull());
        const InkRun run = runNear(image, mmPerPixelAt(1200), alongRow, atMm, nearMm);
        QVERIFY2(std::abs(run.middleMm - nearMm) <= 0.05,
                 qPrintable(QStringLiteral("middle %1 mm, not %2").arg(run.middleMm).arg(nearMm)));
        QVERIFY2(std::abs(run.lengthMm - lengthMm) <= 0.05,
                 qPrintable(QStringLiteral("%1 mm long, not %2").arg(run.lengthMm).arg(lengthMm)));
    }

    // The run's ink, turned 30 degrees counter-clockwise about its cell's centre, letters spaced.
    void turnedRunAt1200Dpi_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("as designed") << false;
        QTest::newRow("mirrored left to right") << true;
    }
    void turnedRunAt1200Dpi()
    {
        QFETCH(bool, mirrored);
        RunInk expected = expectedRunInk();
        QPointF centre = kRunCentreMm;
        double degrees = kRunDegrees;
        if (mirrored) {
            expected.middleMm.setX(kWidthMm - expected.middleMm.x());
            centre.setX(kWidthMm - centre.x());
            degrees = -degrees;
        }
        const QImage &image = raster(mirrored);
        QVERIFY(!image.isNull());
        const RunInk found = runInk(image, mmPerPixelAt(1200), degrees, centre, 6);
        const QPointF off = found.middleMm - expected.middleMm;
        QVERIFY2(std::hypot(off.x(), off.y()) <= 0.05,
                 qPrintable(QStringLiteral("ink centred at (%1, %2) mm, not (%3, %4)")
                                .arg(found.middleMm.x())
                                .arg(found.middleMm.y())
                                .arg(expected.middleMm.x())
                                .arg(expected.middleMm.y())));
        QVERIFY2(std::abs(found.alongMm - expected.alongMm) <= 0.05,
                 qPrintable(QStringLiteral("%1 mm along, not %2").arg(found.alongMm).arg(expected.alongMm)));
        QVERIFY2(
            std::abs(found.acrossMm - expected.acrossMm) <= 0.05,
            qPrintable(QStringLiteral("%1 mm across, not %2").arg(found.acrossMm).arg(expected.acrossMm)));
    }

    // The inks of production: black, the negative, one bit; a pen's middle and the paper.
    void rasterInks_data()
    {
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("bilevel");
        QTest::newRow("black") << false << false;
        QTest::newRow("negative") << true << false;
        QTest::newRow("1 bit") << false << true;
        QTest::newRow("1-bit negative") << true << true;
    }
    void rasterInks()
    {
        QFETCH(bool, negative);
        QFETCH(bool, bilevel);
        constexpr int dpi = 300;
        const Scene scene = mmScene(cleanItems());
        const ProductionOptions options{40.0, dpi, true, negative, bilevel};
        const ProductionPlan plan = planProduction(&scene, options, OutputFormat::Png);
        const QString file = m_dir.filePath(QStringLiteral("inks.png"));
        QVERIFY(exportProduction(file, plan, scene, options, 0x000000C0));
        const QImage image(file);
        QCOMPARE(image.size(), plan.pixels);
        QCOMPARE(image.depth() == 1, bilevel);
        const auto at = [&](double xMm, double yMm) {
            return rgbAt(image, int(xMm / mmPerPixelAt(dpi)), int(yMm / mmPerPixelAt(dpi)));
        };
        const QRgb ink = negative ? kWhite : kBlack, paper = negative ? kBlack : kWhite;
        QCOMPARE(at(1, 15), ink);  // the ellipse's pen
        QCOMPARE(at(25, 24), ink); // the line's
        QCOMPARE(at(20, 5), ink);  // the emblem
        QCOMPARE(at(34, 15), paper);
        QCOMPARE(at(0.3, 0.3), paper);
    }

    // The vector files: their size the design's in mm, what their readers draw of them where
    // the raster has it.
    void vectorFilesReadBack_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::newRow("PDF") << OutputFormat::Pdf;
        QTest::newRow("SVG") << OutputFormat::Svg;
    }
    void vectorFilesReadBack()
    {
        QFETCH(OutputFormat, format);
        const Scene scene = mmScene(cleanItems());
        const ProductionOptions options{40.0, 1200, true, false, false};
        const ProductionPlan plan = planProduction(&scene, options, format);
        const QString file =
            m_dir.filePath(format == OutputFormat::Pdf ? QStringLiteral("mm.pdf") : QStringLiteral("mm.svg"));
        QVERIFY(exportProduction(file, plan, scene, options, 0));

        QSizeF sizeMm;
        if (format == OutputFormat::Pdf) {
            const QString info = clientOutput(QStringLiteral("pdfinfo"), {file});
            const QRegularExpressionMatch page =
                QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
            QVERIFY2(page.hasMatch(), qPrintable(info));
            sizeMm = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()) * kMmPerInch / 72;
        } else {
            const QString text = QString::fromUtf8(readAll(file));
            const QRegularExpressionMatch size =
                QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
                    .match(text);
            QVERIFY2(size.hasMatch(), qPrintable(text.left(300)));
            sizeMm = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        }
        QVERIFY2(std::abs(sizeMm.width() - kWidthMm) <= 0.05 && std::abs(sizeMm.height() - kHeightMm) <= 0.05,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(sizeMm.width()).arg(sizeMm.height())));

        constexpr int dpi = 600;
        const QImage drawn = drawnByClient(file, format, dpi, m_dir);
        QVERIFY2(!drawn.isNull(), "the client did not draw the file");
        // Each client rounds the page's pixels its own way.
        QVERIFY2(std::abs(drawn.width() - rasterPixels(kWidthMm, dpi)) <= 1 &&
                     std::abs(drawn.height() - rasterPixels(kHeightMm, dpi)) <= 1,
                 qPrintable(QStringLiteral("%1 x %2 pixels").arg(drawn.width()).arg(drawn.height())));
        const struct {
            bool alongRow;
            double at, near, length;
        } pens[] = {{true, 15, 1, 0.4}, {true, 15, 42, 0.3}, {false, 25, 24, 0.25}, {true, 24, 25, 30}};
        for (const auto &p : pens) {
            const InkRun run = runNear(drawn, mmPerPixelAt(dpi), p.alongRow, p.at, p.near);
            QVERIFY2(std::abs(run.middleMm - p.near) <= 0.05 && std::abs(run.lengthMm - p.length) <= 0.05,
                     qPrintable(QStringLiteral("near %1 mm: %2 mm long at %3")
                                    .arg(p.near)
                                    .arg(run.lengthMm)
                                    .arg(run.middleMm)));
        }
        const RunInk expected = expectedRunInk();
        const RunInk found = runInk(drawn, mmPerPixelAt(dpi), kRunDegrees, kRunCentreMm, 6);
        const QPointF off = found.middleMm - expected.middleMm;
        QVERIFY(std::hypot(off.x(), off.y()) <= 0.05);
    }

    // The view at a unit a pixel: the same figures, their fractional edges antialiased.
    void viewIsAntialiasedAtAUnitAPixel()
    {
        const Scene scene = mmScene(cleanItems());
        const QImage view = paintExact(scene);
        QCOMPARE(view.size(), scene.size);
        // The line's pen of 2.5 units about row 240: rows 239 and 240 are ink through and
        // through, the rows beside them a quarter inked.
        QCOMPARE(rgbAt(view, 250, 239), kBlack);
        QCOMPARE(rgbAt(view, 250, 240), kBlack);
        const int beside = qGray(view.pixel(250, 238));
        QVERIFY2(beside > 100 && beside < 250, qPrintable(QString::number(beside)));
        // The ellipse's left pen, 4 units about x = 10, on the middle row: its outer pixels
        // all but covered where the edge curves away.
        for (int x : {9, 10})
            QCOMPARE(rgbAt(view, x, 150), kBlack);
        for (int x : {8, 11})
            QVERIFY(qGray(view.pixel(x, 150)) < 16);
        QCOMPARE(rgbAt(view, 6, 150), kWhite);
        QCOMPARE(rgbAt(view, 13, 150), kWhite);
        // In production ink the same pixels, the paper the ink's.
        InkStyle negative;
        negative.black = true;
        negative.negative = true;
        const QImage inverse = paintExact(scene, negative);
        QCOMPARE(rgbAt(inverse, 250, 239), kWhite);
        QCOMPARE(rgbAt(inverse, 6, 150), kBlack);
    }

    // The check on the fixture with one thing more: what it finds, in its words.
    void check_data()
    {
        using Shape = FigureItem::Shape;
        using K = ItemOrigin::Kind;
        QTest::addColumn<std::vector<SceneItem>>("extra");
        QTest::addColumn<QStringList>("expected");
        const auto one = [](auto item) {
            std::vector<SceneItem> items;
            items.emplace_back(std::move(item));
            return items;
        };
        QTest::newRow("clean") << std::vector<SceneItem>{} << QStringList{};
        QTest::newRow("two ovals overlapping")
            << one(figure(Shape::Ellipse, boxMm(1.3, 1.3, 48.7, 28.7), 0.4, {K::Oval, 1}))
            << QStringList{QStringLiteral("E овал 1 и овал 2: краска сливается")};
        QTest::newRow("a run cut by the edge")
            << one(placed(QStringLiteral("КРАЙ"), {2, 28.5}, 3, {K::StampRow, 2}))
            << QStringList{QStringLiteral("E строка 3: за краем")};
        QTest::newRow("a thin pen")
            << one(figure(Shape::Line, boxMm(14, 22, 36, 22), 0.08, {K::StampRule, 0, -1}))
            << QStringList{QStringLiteral("E линия под строкой 1: линия 0,08 мм, меньше 0,1 мм")};
        QTest::newRow("a pen under the warning limit")
            << one(figure(Shape::Line, boxMm(14, 22, 36, 22), 0.15, {K::StampRow, 0}))
            << QStringList{QStringLiteral("W строка 1, линия для записи: линия 0,15 мм, меньше 0,2 мм")};
        QTest::newRow("a pen exactly at the limit")
            << one(figure(Shape::Line, boxMm(14, 22, 36, 22), 0.2, {K::StampRow, 0})) << QStringList{};
        QTest::newRow("small capitals")
            << one(placed(QStringLiteral("МЕЛКО"), {34, 26}, 1.6, {K::OvalCentreLine, 0}, 0))
            << QStringList{QStringLiteral("W центральная строка 1: высота прописных 1,16 мм, меньше 1,5 мм"),
                           QStringLiteral("W центральная строка 1: штрих 0,12 мм, тоньше 0,15 мм")};
        QTest::newRow("a run on a line")
            << one(placed(QStringLiteral("ЛИНИЯ"), {25, 24}, 2.5, {K::StampCell, 3, 1}))
            << QStringList{QStringLiteral("E линия под строкой 2 и строка 4, ячейка 2: краска сливается")};
        QTest::newRow("a rule across the frame, as drawn to meet it")
            << one(figure(Shape::Line, boxMm(26, 15, 42, 15), 0.3, {K::StampRule, 0, -1})) << QStringList{};
        std::vector<SceneItem> ring;
        for (int k = 0; k < 3; ++k)
            ring.emplace_back(
                placed(QStringLiteral("Б"), {12.0 + 2 * k, 6.5}, 1.6, {K::OvalRingLetter, 0, k}));
        QTest::newRow("a ring's small letters, merged")
            << ring
            << QStringList{
                   QStringLiteral("W кольцо 1: 3 буквы ниже 1,5 мм"),
                   QStringLiteral("W кольцо 1: 3 буквы со штрихом тоньше 0,15 мм, самый тонкий 0,13 мм")};
        std::vector<SceneItem> pair;
        for (int k = 0; k < 2; ++k)
            pair.emplace_back(
                placed(QStringLiteral("Ш"), {12.0 + 1.6 * k, 6.5}, 3, {K::OvalRingLetter, 1, k}));
        QTest::newRow("two letters of a ring touching")
            << pair << QStringList{QStringLiteral("E кольцо 2, буква 1 «Ш» и буква 2 «Ш»: краска сливается")};
        QTest::newRow("the emblem on a run")
            << one(placed(QStringLiteral("ГЕРБ"), {20, 5}, 2.5, {K::StampRow, 5}))
            << QStringList{QStringLiteral("E герб и строка 6: краска сливается")};
    }
    void check()
    {
        QFETCH(std::vector<SceneItem>, extra);
        QFETCH(QStringList, expected);
        std::vector<SceneItem> items = cleanItems();
        for (SceneItem &item : extra)
            items.push_back(std::move(item));
        QStringList found;
        for (const PreflightFinding &f : runPreflight(mmScene(std::move(items)), 40.0)) {
            found << (f.severity == PreflightFinding::Severity::Error ? QStringLiteral("E ")
                                                                      : QStringLiteral("W ")) +
                         f.text;
            // The round seal's remedies act on its rings, texts and circles, which these are not.
            QCOMPARE(findingRemedy(f).kind, FindingRemedy::Kind::None);
        }
        QVERIFY2(found == expected, qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Values no composer gives, past any design: painted and checked in bounded time, no crash.
    void valuesPastAnyDesign_data()
    {
        using Shape = FigureItem::Shape;
        QTest::addColumn<std::vector<SceneItem>>("items");
        const auto one = [](auto item) {
            std::vector<SceneItem> items;
            items.emplace_back(std::move(item));
            return items;
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("a vast ellipse")
            << one(figure(Shape::Ellipse, QRectF(-1e12, -1e12, 2e12, 2e12), 4, {}));
        QTest::newRow("a vast pen") << one(figure(Shape::Rectangle, boxMm(1, 1, 49, 29), 1e9, {}, 1e9));
        QTest::newRow("a line to far away") << one(figure(Shape::Line, QRectF(10, 10, 1e15, -1e15), 3, {}));
        QTest::newRow("a figure of no number") << one(figure(Shape::Ellipse, QRectF(nan, 0, 10, 10), 3, {}));
        QTest::newRow("a vast em") << one(placed(QStringLiteral("Ж"), {25, 15}, 1e6, {}));
        QTest::newRow("a vast spacing") << one(placed(QStringLiteral("ЖЖЖ"), {25, 15}, 3, {}, 0, 1e9));
        QTest::newRow("a run of no place") << one(placed(QStringLiteral("Ж"), {nan, 15}, 3, {}));
    }
    void valuesPastAnyDesign()
    {
        QFETCH(std::vector<SceneItem>, items);
        const Scene scene = mmScene(std::move(items));
        QCOMPARE(paintExact(scene).size(), scene.size);
        const QSize pixels(int(rasterPixels(kWidthMm, 100)), int(rasterPixels(kHeightMm, 100)));
        QCOMPARE(paintTrueSizeImage(scene, pixels, InkStyle{}).size(), pixels);
        runPreflight(scene, 40.0);
        finestDetail(scene, trueSizeGeometry(scene, 40.0));
    }

    // The finest detail at true size: the thinnest pen, the smallest capitals of the placed run.
    void finestDetailOfTheFixture()
    {
        const Scene scene = mmScene(cleanItems());
        const FinestDetail finest = finestDetail(scene, trueSizeGeometry(scene, 40.0));
        QVERIFY(finest.thinnestLineMm);
        QCOMPARE(*finest.thinnestLineMm, 0.25);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(1000);
        font.setHintingPreference(QFont::PreferNoHinting);
        QVERIFY(finest.smallestCapHeightMm);
        QVERIFY(std::abs(*finest.smallestCapHeightMm - QFontMetricsF(font).capHeight() / 1000 * kRunEmMm) <
                1e-4);
        // A pen of nothing and a run of blanks show no detail.
        std::vector<SceneItem> none;
        none.emplace_back(figure(FigureItem::Shape::Line, boxMm(1, 1, 5, 1), 0, {}));
        none.emplace_back(placed(QStringLiteral("  "), {5, 5}, 0.5, {}));
        const FinestDetail nothing = finestDetail(mmScene(std::move(none)), trueSizeGeometry(scene, 40.0));
        QVERIFY(!nothing.thinnestLineMm);
        QVERIFY(!nothing.smallestCapHeightMm);
    }
};

VELMORA_TEST_MAIN(TestMmScene)
#include "test_mmscene.moc"
