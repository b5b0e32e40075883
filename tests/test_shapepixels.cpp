// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Oval seals and rectangular stamps as their production files show them: the ring letters of
// an oval, the rows, cells and rules of a stamp, measured on 1200-dpi rasters the document
// writes, against where the layout and the design's own numbers put them; and the PDF and SVG
// read back by poppler and librsvg at their true size, their ink where our raster has it.

#include "document/shapedocument.h"
#include "inkanalysis.h"
#include "model/stamppresets.h"
#include "render/ovalcomposition.h"
#include "render/scenegeometry.h"
#include "render/stampcomposition.h"
#include "testsupport.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPi = std::numbers::pi;

double mmPerPixel(int dpi)
{
    return kMmPerInch / dpi;
}

// How dark a pixel is, 0 (paper) to 1 (full ink).
double darkness(QRgb rgb)
{
    return (255 - qGray(rgb)) / 255.0;
}

// The design's artwork as the document exports it, read back.
QImage exported(const ShapeDocument &doc, OutputFormat format, int dpi, const QString &path)
{
    ProductionOptions options;
    options.dpi = dpi;
    options.black = true;
    if (!doc.exportTrueSize(path, format, options))
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// What a vector file shows, drawn at `dpi` by the client that reads its kind.
QImage drawnByClient(const QString &file, OutputFormat format, int dpi, const QString &png)
{
    QFile::remove(png);
    const bool svg = format == OutputFormat::Svg;
    const QString program =
        QStandardPaths::findExecutable(svg ? QStringLiteral("rsvg-convert") : QStringLiteral("pdftoppm"));
    if (program.isEmpty())
        return {};
    const QString d = QString::number(dpi);
    const QStringList arguments =
        svg ? QStringList{QStringLiteral("-d"),
                          d,
                          QStringLiteral("-p"),
                          d,
                          QStringLiteral("-b"),
                          QStringLiteral("white"),
                          QStringLiteral("-o"),
                          png,
                          file}
            : QStringList{QStringLiteral("-r"),          d,    QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), file, png.chopped(4)};
    const ProgramRun run = runProgram(program, arguments, QProcessEnvironment::systemEnvironment());
    return run.exitCode == 0 ? QImage(png).convertToFormat(QImage::Format_RGB32) : QImage();
}

// A face at a weight as the font system gives it, unhinted at a large em, scaled to an em of 1:
// the oracle of where a letter's ink lies in its cell, written without the painters' code.
struct FaceAtEm {
    static constexpr double kEm = 1000;
    QFont font;
    QFontMetricsF metrics;
    FaceAtEm(const QString &face, int weight) : font(face), metrics(font)
    {
        font.setPixelSize(int(kEm));
        font.setWeight(QFont::Weight(weight));
        font.setHintingPreference(QFont::PreferNoHinting);
        metrics = QFontMetricsF(font);
    }
    double advance(const QString &text) const { return metrics.horizontalAdvance(text) / kEm; }
    double capHeight() const { return metrics.capHeight() / kEm; }
    double ascent() const { return metrics.ascent() / kEm; }
    double descent() const { return metrics.descent() / kEm; }
    double leftBearing(QChar c) const { return metrics.leftBearing(c) / kEm; }
    double rightBearing(QChar c) const { return metrics.rightBearing(c) / kEm; }
};

// The area, centroid and central second moments of a region of ink.
struct Moments {
    double area = 0;
    QPointF centre;
    double xx = 0, yy = 0, xy = 0;

    // The direction of the longer principal axis, in radians (y down), and how much longer it
    // is than the other: 0 for a round blot, where the direction says nothing.
    double axis() const { return 0.5 * std::atan2(2 * xy, xx - yy); }
    double anisotropy() const
    {
        const double d = std::hypot(xx - yy, 2 * xy);
        return d / (xx + yy);
    }
};

// A letter's outline at an em of 1, the left end of its baseline at (0, 0), as polygon moments:
// the font system's own glyph, filled as the fonts fill it (holes wound the other way).
Moments outlineMoments(const FaceAtEm &face, const QString &letter)
{
    QPainterPath path;
    path.addText(0, 0, face.font, letter);
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    double a = 0, cx = 0, cy = 0, ixx = 0, iyy = 0, ixy = 0;
    for (const QPolygonF &poly : polygons) {
        // Filled or a hole by how many other contours hold it, whichever way each is wound.
        double signedArea = 0;
        for (qsizetype i = 0; i + 1 < poly.size(); ++i)
            signedArea += poly[i].x() * poly[i + 1].y() - poly[i + 1].x() * poly[i].y();
        int depth = 0;
        for (const QPolygonF &other : polygons)
            depth += &other != &poly && other.containsPoint(poly.front(), Qt::OddEvenFill);
        const double sign = ((signedArea > 0) == (depth % 2 == 0)) ? 1.0 : -1.0;
        for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
            const double x0 = poly[i].x() / FaceAtEm::kEm, y0 = poly[i].y() / FaceAtEm::kEm;
            const double x1 = poly[i + 1].x() / FaceAtEm::kEm, y1 = poly[i + 1].y() / FaceAtEm::kEm;
            const double c = sign * (x0 * y1 - x1 * y0);
            a += c / 2;
            cx += (x0 + x1) * c / 6;
            cy += (y0 + y1) * c / 6;
            ixx += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;
            iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
            ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c / 24;
        }
    }
    Moments m;
    m.area = a;
    m.centre = QPointF(cx / a, cy / a);
    m.xx = ixx / a - m.centre.x() * m.centre.x();
    m.yy = iyy / a - m.centre.y() * m.centre.y();
    m.xy = ixy / a - m.centre.x() * m.centre.y();
    return m;
}

// The moments of some pixels' ink, in mm on the design area.
Moments pixelMoments(const QImage &image, const QList<QPoint> &pixels, double mmPerPx)
{
    Moments m;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const QPoint &p : pixels) {
        const double w = darkness(image.pixel(p));
        const double x = (p.x() + 0.5) * mmPerPx, y = (p.y() + 0.5) * mmPerPx;
        m.area += w;
        sx += w * x;
        sy += w * y;
        sxx += w * x * x;
        syy += w * y * y;
        sxy += w * x * y;
    }
    m.centre = QPointF(sx / m.area, sy / m.area);
    m.xx = sxx / m.area - m.centre.x() * m.centre.x();
    m.yy = syy / m.area - m.centre.y() * m.centre.y();
    m.xy = sxy / m.area - m.centre.x() * m.centre.y();
    m.area *= mmPerPx * mmPerPx;
    return m;
}

// A cell's direction along its baseline and down across it, turned counter-clockwise by
// `degrees` on an area whose y grows downward.
QPointF alongOf(double degrees)
{
    const double t = degrees * kPi / 180;
    return {std::cos(t), -std::sin(t)};
}
QPointF acrossOf(double degrees)
{
    const double t = degrees * kPi / 180;
    return {std::sin(t), std::cos(t)};
}

// Degrees folded into (-period / 2, period / 2].
double folded(double degrees, double period)
{
    double d = std::fmod(degrees, period);
    if (d > period / 2)
        d -= period;
    if (d <= -period / 2)
        d += period;
    return d;
}

// One ring letter as the layout put it and as the pixels show it, in mm on the design area.
struct RingLetter {
    int ring = 0;
    int index = 0; // its place in the ring's text
    QString letter;
    QPointF layoutCentre;
    double layoutDegrees = 0;
    double em = 0;
    QPointF expectedInk; // where its ink's centroid must be
    Moments outline;     // its ink in its cell at an em of 1, about the cell's centre
    QList<QPoint> pixels;
};

// The oval's ring letters, both rings', with the pixels of ink nearest each.
std::vector<RingLetter> inkedRingLetters(const ShapeDocument &doc, const QImage &image, int dpi)
{
    const OvalDesign &design = std::get<OvalDesign>(doc.design());
    const Scene &scene = *doc.scene();
    const double unit = scene.mmPerUnit;
    std::vector<RingLetter> letters;
    for (const SceneItem &item : scene.items) {
        const auto *run = std::get_if<PlacedTextItem>(&item);
        if (!run || run->origin.kind != ItemOrigin::Kind::OvalRingLetter)
            continue;
        const OvalRing &ring = design.rings[std::size_t(run->origin.group)];
        const FaceAtEm face(ring.face, ring.weight);
        RingLetter l;
        l.ring = run->origin.group;
        l.index = run->origin.index;
        l.letter = run->text;
        l.layoutCentre = run->centre * unit;
        l.layoutDegrees = run->degrees;
        l.em = run->pixelSize * unit;
        l.outline = outlineMoments(face, run->text);
        // About the cell's centre: half the advance along, the middle of ascent and descent down.
        l.outline.centre -= QPointF(face.advance(run->text) / 2, (face.descent() - face.ascent()) / 2);
        const QPointF offset = l.outline.centre * l.em;
        l.expectedInk =
            l.layoutCentre + alongOf(l.layoutDegrees) * offset.x() + acrossOf(l.layoutDegrees) * offset.y();
        letters.push_back(l);
    }
    // Each group of ink no larger than a letter goes to the letter whose ink centre is nearest,
    // when it is within a letter's height of it: the ovals and centre lines go to none.
    const double mmPerPx = mmPerPixel(dpi);
    for (const InkComponent &c : inkComponents(image, 250)) {
        if (std::max(c.bounds.width(), c.bounds.height()) * mmPerPx > 8)
            continue;
        RingLetter *nearest = nullptr;
        double best = 1e9;
        for (RingLetter &l : letters) {
            const QPointF d = c.centre * mmPerPx - l.expectedInk;
            if (std::hypot(d.x(), d.y()) < best) {
                best = std::hypot(d.x(), d.y());
                nearest = &l;
            }
        }
        if (nearest && best < nearest->em)
            nearest->pixels << c.pixels;
    }
    return letters;
}

// The arc length along the ellipse (-a cos t, -b sin t) between parameters t0 and t1, by
// Simpson's rule over many steps.
double arcLength(double a, double b, double t0, double t1)
{
    constexpr int steps = 400;
    const double h = (t1 - t0) / steps;
    auto speed = [&](double t) { return std::hypot(a * std::sin(t), b * std::cos(t)); };
    double sum = speed(t0) + speed(t1);
    for (int i = 1; i < steps; ++i)
        sum += speed(t0 + i * h) * (i % 2 ? 4 : 2);
    return std::abs(sum * h / 3);
}

// The ovals measured: the default design, and the default's texts on the smallest size fitted
// as a user fits them.
enum class OvalCase { Default, Small };

std::unique_ptr<ShapeDocument> ovalDocument(OvalCase c)
{
    auto doc = std::make_unique<ShapeDocument>(ShapeKind::Oval);
    if (c == OvalCase::Small) {
        OvalDesign design = std::get<OvalDesign>(doc->design());
        design.widthMm = 45;
        design.heightMm = 30;
        doc->setDesign(design, QStringLiteral("size"));
        doc->fit();
    }
    return doc;
}

// The stamp whose rows are measured: each alignment on its own row of flat-topped, flat-footed
// capitals, a row of three cells of three alignments with a rule below it, and a justified row
// with a line to write on. Its rows are spread evenly in a single rounded frame.
constexpr double kStampWidth = 60, kStampHeight = 40, kFramePen = 0.5, kMargin = 1, kPadding = 0.5;
constexpr double kCap = 3, kLinePen = 0.3;
constexpr double kCellWidths[] = {15, 20}; // the third takes the rest
const QString kFlat = QStringLiteral("ТЕНТ");

StampDesign measuredStamp()
{
    StampDesign d;
    d.widthMm = kStampWidth;
    d.heightMm = kStampHeight;
    d.frame = {StampFrameKind::Single, kFramePen, 0.3, 0.5, 1.5};
    d.marginMm = kMargin;
    d.cellPaddingMm = kPadding;
    d.spacing = StampRowSpacing::Even;
    d.rows.clear();
    auto row = [](const QString &text, StampAlign align) {
        StampRow r;
        r.text = text;
        r.capHeightMm = kCap;
        r.align = align;
        r.linePenMm = kLinePen;
        return r;
    };
    d.rows.push_back(row(kFlat, StampAlign::Left));
    d.rows.push_back(row(kFlat, StampAlign::Centre));
    d.rows.push_back(row(kFlat, StampAlign::Right));
    d.rows.push_back(row(kFlat, StampAlign::Justified));
    StampRow cells = row(QString(), StampAlign::Centre);
    cells.cells = {{QStringLiteral("ТЕ"), kCellWidths[0], StampAlign::Left},
                   {QStringLiteral("НТ"), kCellWidths[1], StampAlign::Centre},
                   {QStringLiteral("ЕТ"), 0, StampAlign::Right}};
    cells.ruleBelow = true;
    d.rows.push_back(cells);
    d.rows.push_back(row(QStringLiteral("Т ____"), StampAlign::Justified));
    return d;
}

// The stamp's rectangles from its own numbers: the frame's outer line's middle and the rows'
// room within the frame's ink and the margin, in mm on the design area.
struct StampBoxes {
    QRectF frame;
    QRectF content;
};

StampBoxes stampBoxes(QSizeF areaMm)
{
    const QRectF frame((areaMm.width() - kStampWidth) / 2, (areaMm.height() - kStampHeight) / 2, kStampWidth,
                       kStampHeight);
    const double inset = kFramePen / 2 + kMargin;
    return {frame, frame.adjusted(inset, inset, -inset, -inset)};
}

// The extent of the ink in a box of the raster, in mm: where it starts and ends across and down.
struct InkBox {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    bool isEmpty() const { return right < left; }
};

InkBox inkBoxIn(const QImage &image, const QRectF &mm, double mmPerPx)
{
    InkBox box;
    const int x0 = std::max(0, int(mm.left() / mmPerPx)),
              x1 = std::min(image.width(), int(mm.right() / mmPerPx));
    const int y0 = std::max(0, int(mm.top() / mmPerPx)),
              y1 = std::min(image.height(), int(mm.bottom() / mmPerPx));
    for (int y = y0; y < y1; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
            if (qGray(line[x]) >= 128)
                continue;
            box.left = std::min(box.left, x * mmPerPx);
            box.right = std::max(box.right, (x + 1) * mmPerPx);
            box.top = std::min(box.top, y * mmPerPx);
            box.bottom = std::max(box.bottom, (y + 1) * mmPerPx);
        }
    }
    return box;
}

QString mmPair(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
}

} // namespace

Q_DECLARE_METATYPE(OvalCase)
Q_DECLARE_METATYPE(velmora::ShapeKind)
Q_DECLARE_METATYPE(velmora::OutputFormat)
Q_DECLARE_METATYPE(velmora::StampAlign)

class TestShapePixels : public QObject
{
    Q_OBJECT

    static constexpr int kDpi = 1200;
    QTemporaryDir m_dir;
    std::map<int, std::unique_ptr<ShapeDocument>> m_ovals;
    std::map<int, QImage> m_ovalRasters;
    std::unique_ptr<ShapeDocument> m_stamp;
    QImage m_stampRaster;

    ShapeDocument &oval(OvalCase c)
    {
        auto &doc = m_ovals[int(c)];
        if (!doc) {
            doc = ovalDocument(c);
            m_ovalRasters[int(c)] = exported(*doc, OutputFormat::Png, kDpi,
                                             m_dir.filePath(QStringLiteral("oval%1.png").arg(int(c))));
        }
        return *doc;
    }
    const QImage &ovalRaster(OvalCase c)
    {
        oval(c);
        return m_ovalRasters[int(c)];
    }
    ShapeDocument &stamp()
    {
        if (!m_stamp) {
            m_stamp = std::make_unique<ShapeDocument>(ShapeKind::Stamp);
            m_stamp->setDesign(measuredStamp(), QStringLiteral("rows"));
            m_stampRaster =
                exported(*m_stamp, OutputFormat::Png, kDpi, m_dir.filePath(QStringLiteral("stamp.png")));
        }
        return *m_stamp;
    }

private slots:
    // Every ring letter's ink on the pixels: its centroid where the layout's cell and the face put
    // it, its turn (the direction of its ink's principal axis against the glyph's own) the
    // layout's; the cell centre found from them on the ring's ellipse, its baseline along the
    // tangent there, its top outward across the top and inward along the bottom; and the
    // gaps of arc between neighbouring cells alike.
    void ringLetters_data()
    {
        QTest::addColumn<OvalCase>("oval");
        QTest::addColumn<int>("ring");
        QTest::newRow("50 x 35, across the top") << OvalCase::Default << 0;
        QTest::newRow("50 x 35, along the bottom") << OvalCase::Default << 1;
        QTest::newRow("45 x 30 fitted, across the top") << OvalCase::Small << 0;
        QTest::newRow("45 x 30 fitted, along the bottom") << OvalCase::Small << 1;
    }
    void ringLetters()
    {
        QFETCH(OvalCase, oval);
        QFETCH(int, ring);
        const ShapeDocument &doc = this->oval(oval);
        const QImage &image = ovalRaster(oval);
        QVERIFY(!image.isNull());
        QCOMPARE(errorsAndWarnings(doc), QStringList());
        const OvalDesign &design = std::get<OvalDesign>(doc.design());
        const OvalRing &r = design.rings[std::size_t(ring)];
        std::vector<RingLetter> letters = inkedRingLetters(doc, image, kDpi);
        std::erase_if(letters, [&](const RingLetter &l) { return l.ring != ring; });
        const QStringList text = lettersOf(r.text);
        QCOMPARE(qsizetype(letters.size()), text.size() - text.count(QStringLiteral(" ")));

        // The seal's centre on the raster, and the ring's ellipse about it.
        const QPointF centre =
            QPointF(doc.scene()->size.width(), doc.scene()->size.height()) / 2.0 * doc.scene()->mmPerUnit;
        const double a = design.widthMm / 2 - r.insetMm, b = design.heightMm / 2 - r.insetMm;
        const bool clockwise = r.startDegrees <= r.endDegrees;
        const double mmPerPx = mmPerPixel(kDpi);
        const FaceAtEm face(r.face, r.weight);

        std::vector<QPointF> cellCentres; // found on the pixels, about the seal's centre
        std::vector<int> indices;
        int turnsMeasured = 0;
        for (const RingLetter &l : letters) {
            const QString name = QStringLiteral("letter %1 «%2»").arg(l.index).arg(l.letter);
            QVERIFY2(!l.pixels.isEmpty(), qPrintable(name + QStringLiteral(" has no ink")));
            const Moments ink = pixelMoments(image, l.pixels, mmPerPx);
            // All of the letter's ink and nothing else: its area the glyph's.
            const double area = l.outline.area * l.em * l.em;
            QVERIFY2(std::abs(ink.area - area) <= 0.05 * area,
                     qPrintable(name + QStringLiteral(": %1 mm² of ink, not %2").arg(ink.area).arg(area)));
            const QPointF off = ink.centre - l.expectedInk;
            QVERIFY2(std::hypot(off.x(), off.y()) <= 0.05,
                     qPrintable(name + QStringLiteral(": ink centred at %1 mm, not %2")
                                           .arg(mmPair(ink.centre), mmPair(l.expectedInk))));

            // A turn counter-clockwise lowers the angle of every direction on a y-down area.
            double turn = l.layoutDegrees;
            if (l.outline.anisotropy() > 0.1) {
                const double measured = (l.outline.axis() - ink.axis()) * 180 / kPi;
                const double diff = folded(measured - l.layoutDegrees, 180);
                QVERIFY2(std::abs(diff) <= 1, qPrintable(name + QStringLiteral(": turned %1°, not %2°")
                                                                    .arg(l.layoutDegrees + diff)
                                                                    .arg(l.layoutDegrees)));
                turn = l.layoutDegrees + diff;
                ++turnsMeasured;
            }
            const QPointF cellOffset = l.outline.centre * l.em;
            const QPointF cell =
                ink.centre - alongOf(turn) * cellOffset.x() - acrossOf(turn) * cellOffset.y();
            const QPointF p = cell - centre;
            // On the ellipse: the implicit function's value over its gradient is the distance
            // to first order, far closer than the tolerance at these sizes.
            const double f = p.x() * p.x() / (a * a) + p.y() * p.y() / (b * b) - 1;
            const QPointF normal(p.x() / (a * a), p.y() / (b * b));
            const double distance = std::abs(f) / (2 * std::hypot(normal.x(), normal.y()));
            QVERIFY2(distance <= 0.05,
                     qPrintable(name + QStringLiteral(": cell centre %1 mm off its ellipse").arg(distance)));
            const QPointF n = normal / std::hypot(normal.x(), normal.y());
            const QPointF up = -acrossOf(turn);
            const double tilt =
                std::asin(std::clamp(QPointF::dotProduct(alongOf(turn), n), -1.0, 1.0)) * 180 / kPi;
            QVERIFY2(std::abs(tilt) <= 1,
                     qPrintable(name + QStringLiteral(": baseline %1° off the tangent").arg(tilt)));
            QVERIFY2((QPointF::dotProduct(up, n) > 0) == clockwise,
                     qPrintable(name + QStringLiteral(": its top points the wrong way")));
            cellCentres.push_back(p);
            indices.push_back(l.index);
        }
        // Few letters are as wide as they are tall; the turn is measured on nearly all.
        QVERIFY2(turnsMeasured * 10 >= int(letters.size()) * 8, qPrintable(QString::number(turnsMeasured)));

        // The gap between neighbouring cells: the arc between their centres less half of each
        // and whole blanks between them, shared by the gaps the blanks bring.
        auto parameter = [&](QPointF p) { return std::atan2(-p.y() / b, -p.x() / a); };
        auto advance = [&](const QString &letter) { return face.advance(letter) * letters.front().em; };
        std::vector<double> gaps;
        for (std::size_t i = 0; i + 1 < cellCentres.size(); ++i) {
            const double t0 = parameter(cellCentres[i]);
            const double t1 = t0 + folded(parameter(cellCentres[i + 1]) - t0, 2 * kPi);
            double between = advance(text[indices[i]]) / 2 + advance(text[indices[i + 1]]) / 2;
            for (int k = indices[i] + 1; k < indices[i + 1]; ++k)
                between += advance(text[k]);
            gaps.push_back((arcLength(a, b, t0, t1) - between) / (indices[i + 1] - indices[i]));
        }
        QVERIFY(!gaps.empty());
        const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
        QVERIFY2(*most - *least <= 0.04,
                 qPrintable(QStringLiteral("gaps from %1 to %2 mm").arg(*least).arg(*most)));
        if (!r.spread) {
            const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / double(gaps.size());
            QVERIFY2(std::abs(mean - r.spacingMm) <= 0.02,
                     qPrintable(QStringLiteral("gaps of %1 mm, not %2").arg(mean).arg(r.spacingMm)));
        }
    }

    // The rows' texts, each alignment on a row of its own and in cells: their capitals from the
    // layout's baseline up its capital height, their ink across as the design's numbers and the
    // face put it, and the rows spread evenly: the white above the first, between the rows and
    // below the last alike.
    void stampTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cell"); // -1 for a row without cells
        QTest::addColumn<QString>("text");
        QTest::addColumn<StampAlign>("align");
        QTest::newRow("left") << 0 << -1 << kFlat << StampAlign::Left;
        QTest::newRow("centre") << 1 << -1 << kFlat << StampAlign::Centre;
        QTest::newRow("right") << 2 << -1 << kFlat << StampAlign::Right;
        QTest::newRow("justified") << 3 << -1 << kFlat << StampAlign::Justified;
        QTest::newRow("cell 1, left") << 4 << 0 << QStringLiteral("ТЕ") << StampAlign::Left;
        QTest::newRow("cell 2, centre") << 4 << 1 << QStringLiteral("НТ") << StampAlign::Centre;
        QTest::newRow("cell 3, right") << 4 << 2 << QStringLiteral("ЕТ") << StampAlign::Right;
        // Its line to write on reaches the right edge; its letter stands at the left.
        QTest::newRow("justified with a line") << 5 << -1 << QStringLiteral("Т") << StampAlign::Left;
    }
    void stampTexts()
    {
        QFETCH(int, row);
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(StampAlign, align);
        const ShapeDocument &doc = stamp();
        QVERIFY(!m_stampRaster.isNull());
        QVERIFY(doc.notes().isEmpty());
        const StampComposition layout = composeStamp(measuredStamp(), doc.limits());
        const StampBoxes boxes = stampBoxes(doc.sizeMm());
        const double mmPerPx = mmPerPixel(kDpi);
        const FaceAtEm face(QString::fromLatin1(kStampDefaultFace), kNormalWeight);
        const double em = kCap / face.capHeight();

        // The stretch the text stands in: the row's room, or its cell's within the padding.
        double left = boxes.content.left(), right = boxes.content.right();
        if (cell >= 0) {
            const double edges[] = {left, left + kCellWidths[0], left + kCellWidths[0] + kCellWidths[1],
                                    right};
            left = edges[cell] + (cell > 0 ? kPadding : 0);
            right = edges[cell + 1] - (cell < 2 ? kPadding : 0);
        }
        const double natural = face.advance(text) * em;
        const double start = align == StampAlign::Left || align == StampAlign::Justified ? left
                             : align == StampAlign::Right                                ? right - natural
                                                          : (left + right - natural) / 2;
        const double end = align == StampAlign::Justified ? right : start + natural;
        const double inkLeft = start + face.leftBearing(text.front()) * em;
        const double inkRight = end - face.rightBearing(text.back()) * em;

        const double baseline = layout.rows[std::size_t(row)].baselineMm;
        QCOMPARE(layout.rows[std::size_t(row)].capHeightMm, kCap);
        const QRectF search(
            QPointF(left - 0.3, baseline - 1.3 * kCap),
            QPointF(cell >= 0 || align != StampAlign::Left ? right + 0.3 : inkRight + 0.3, baseline + 0.1));
        const InkBox ink = inkBoxIn(m_stampRaster, search, mmPerPx);
        QVERIFY(!ink.isEmpty());
        const auto near = [](double found, double expected) { return std::abs(found - expected) <= 0.05; };
        QVERIFY2(near(ink.top, baseline - kCap) && near(ink.bottom, baseline),
                 qPrintable(QStringLiteral("capitals from %1 to %2 mm, not %3 to %4")
                                .arg(ink.top)
                                .arg(ink.bottom)
                                .arg(baseline - kCap)
                                .arg(baseline)));
        QVERIFY2(near(ink.left, inkLeft) && near(ink.right, inkRight),
                 qPrintable(QStringLiteral("ink across from %1 to %2 mm, not %3 to %4")
                                .arg(ink.left)
                                .arg(ink.right)
                                .arg(inkLeft)
                                .arg(inkRight)));

        // Spread evenly: the white over this row is the white under the last one.
        const double rows = double(layout.rows.size());
        const double white = (boxes.content.height() - rows * kCap) / (rows + 1);
        const double above =
            row == 0 ? ink.top - boxes.content.top() : ink.top - layout.rows[std::size_t(row) - 1].baselineMm;
        QVERIFY2(near(above, white),
                 qPrintable(QStringLiteral("%1 mm of white above, not %2").arg(above).arg(white)));
    }

    // The frame, the rules between cells and below a row, and the line to write on, where scan
    // lines cross them: each run of ink's middle and length.
    void stampLines_data()
    {
        QTest::addColumn<bool>("alongRow");
        QTest::addColumn<double>("atMm");
        QTest::addColumn<double>("nearMm");
        QTest::addColumn<double>("lengthMm");
        const ShapeDocument &doc = stamp();
        const StampComposition layout = composeStamp(measuredStamp(), doc.limits());
        const StampBoxes b = stampBoxes(doc.sizeMm());
        const QRectF f = b.frame;
        const double baseline4 = layout.rows[4].baselineMm, baseline5 = layout.rows[5].baselineMm;
        // Rules lie in the middle of the white between rows.
        const double ruleAbove = (layout.rows[3].baselineMm + baseline4 - kCap) / 2;
        const double ruleBelow = (baseline4 + baseline5 - kCap) / 2;
        const double rowMiddle = baseline4 - kCap / 2;
        const double firstEdge = b.content.left() + kCellWidths[0];
        const double secondEdge = firstEdge + kCellWidths[1];
        QTest::newRow("frame, left") << true << f.center().y() << f.left() << kFramePen;
        QTest::newRow("frame, right") << true << f.center().y() << f.right() << kFramePen;
        QTest::newRow("frame, top") << false << f.center().x() << f.top() << kFramePen;
        QTest::newRow("frame, bottom") << false << f.center().x() << f.bottom() << kFramePen;
        QTest::newRow("rule between cells 1 and 2") << true << rowMiddle << firstEdge << kLinePen;
        QTest::newRow("rule between cells 2 and 3") << true << rowMiddle << secondEdge << kLinePen;
        // It ends on the rule below, whose pen its ink runs into.
        const double ruleEnd = ruleBelow + kLinePen / 2;
        QTest::newRow("the cell rule from rule to rule")
            << false << firstEdge << (ruleAbove + ruleEnd) / 2 << ruleEnd - ruleAbove;
        QTest::newRow("rule below the cells, its pen")
            << false << (firstEdge + secondEdge) / 2 << ruleBelow << kLinePen;
        // From the frame's line to the frame's line, its ink one with theirs.
        QTest::newRow("rule below the cells, end to end")
            << true << ruleBelow << f.center().x() << f.width() + kFramePen;
        // The line to write on: below the baseline, out to the row's right edge.
        const FaceAtEm face(QString::fromLatin1(kStampDefaultFace), kNormalWeight);
        const double em = kCap / face.capHeight();
        const double lineStart = b.content.left() + face.advance(QStringLiteral("Т ")) * em;
        double lineY = 0;
        for (const SceneItem &item : doc.scene()->items) {
            const auto *line = std::get_if<FigureItem>(&item);
            if (line && line->origin.kind == ItemOrigin::Kind::StampRow && line->origin.group == 5)
                lineY = line->box.top() * doc.scene()->mmPerUnit;
        }
        QTest::newRow("line to write on, below the baseline")
            << false << b.content.right() - 1 << lineY << kLinePen;
        QTest::newRow("line to write on, to the right edge")
            << true << lineY << (lineStart + b.content.right()) / 2 << b.content.right() - lineStart;
    }
    void stampLines()
    {
        QFETCH(bool, alongRow);
        QFETCH(double, atMm);
        QFETCH(double, nearMm);
        QFETCH(double, lengthMm);
        stamp();
        QVERIFY(!m_stampRaster.isNull());
        const InkRun run = runNear(m_stampRaster, mmPerPixel(kDpi), alongRow, atMm, nearMm);
        QVERIFY2(std::abs(run.middleMm - nearMm) <= 0.05,
                 qPrintable(QStringLiteral("middle %1 mm, not %2").arg(run.middleMm).arg(nearMm)));
        QVERIFY2(std::abs(run.lengthMm - lengthMm) <= 0.05,
                 qPrintable(QStringLiteral("%1 mm long, not %2").arg(run.lengthMm).arg(lengthMm)));
    }

    // The PDF and the SVG of both shapes as poppler and librsvg draw them at 600 dpi: the page
    // the design's size, every letter's ink centred where our own raster of the same dpi has it,
    // and next to no ink of either without ink of the other beside it.
    void exportsReadBack_data()
    {
        QTest::addColumn<ShapeKind>("kind");
        QTest::addColumn<OutputFormat>("format");
        QTest::newRow("oval, PDF") << ShapeKind::Oval << OutputFormat::Pdf;
        QTest::newRow("oval, SVG") << ShapeKind::Oval << OutputFormat::Svg;
        QTest::newRow("stamp, PDF") << ShapeKind::Stamp << OutputFormat::Pdf;
        QTest::newRow("stamp, SVG") << ShapeKind::Stamp << OutputFormat::Svg;
    }
    void exportsReadBack()
    {
        QFETCH(ShapeKind, kind);
        QFETCH(OutputFormat, format);
        constexpr int dpi = 600;
        const ShapeDocument &doc = kind == ShapeKind::Oval ? oval(OvalCase::Default) : stamp();
        const QImage ours = exported(doc, OutputFormat::Png, dpi, m_dir.filePath(QStringLiteral("ours.png")));
        QVERIFY(!ours.isNull());
        const QString file = m_dir.filePath(format == OutputFormat::Pdf ? QStringLiteral("art.pdf")
                                                                        : QStringLiteral("art.svg"));
        ProductionOptions options;
        options.black = true;
        QVERIFY(doc.exportTrueSize(file, format, options));
        const QImage drawn = drawnByClient(file, format, dpi, m_dir.filePath(QStringLiteral("drawn.png")));
        QVERIFY2(!drawn.isNull(), "the client did not draw the file (tools/setup.sh installs them)");
        // Each client rounds the page's pixels its own way.
        QVERIFY2(std::abs(drawn.width() - ours.width()) <= 1 && std::abs(drawn.height() - ours.height()) <= 1,
                 qPrintable(QStringLiteral("%1 x %2 pixels, ours %3 x %4")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(ours.width())
                                .arg(ours.height())));
        const double mmPerPx = mmPerPixel(dpi);
        int letters = 0;
        for (const InkComponent &c : inkComponents(ours, 250)) {
            if (std::max(c.bounds.width(), c.bounds.height()) * mmPerPx > 8 || c.weight < 20)
                continue;
            // Their ink on our letter's pixels and a pixel round them, short of the ovals beside.
            QSet<QPoint> around;
            for (const QPoint &p : c.pixels)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        around.insert(p + QPoint(dx, dy));
            double weight = 0;
            QPointF sum;
            for (const QPoint &p : around) {
                if (!drawn.rect().contains(p))
                    continue;
                const double w = darkness(drawn.pixel(p));
                weight += w;
                sum += w * (QPointF(p) + QPointF(0.5, 0.5));
            }
            QVERIFY2(
                weight > 0.5 * c.weight,
                qPrintable(
                    QStringLiteral("no ink where ours has it at %1 mm").arg(mmPair(c.centre * mmPerPx))));
            const QPointF off = (sum / weight - c.centre) * mmPerPx;
            QVERIFY2(std::hypot(off.x(), off.y()) <= 0.05,
                     qPrintable(QStringLiteral("ink at %1 mm is %2 mm off")
                                    .arg(mmPair(c.centre * mmPerPx))
                                    .arg(std::hypot(off.x(), off.y()))));
            ++letters;
        }
        QVERIFY(letters > 10);
        // Dark pixels of one image with no dark pixel of the other within one pixel.
        const auto unmatched = [](const QImage &a, const QImage &b) {
            int count = 0, all = 0;
            for (int y = 1; y + 1 < std::min(a.height(), b.height()); ++y) {
                for (int x = 1; x + 1 < std::min(a.width(), b.width()); ++x) {
                    if (qGray(a.pixel(x, y)) >= 128)
                        continue;
                    ++all;
                    bool found = false;
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx)
                            found = qGray(b.pixel(x + dx, y + dy)) < 128;
                    count += !found;
                }
            }
            return double(count) / std::max(1, all);
        };
        const double oursAlone = unmatched(ours, drawn), theirsAlone = unmatched(drawn, ours);
        QVERIFY2(
            oursAlone <= 0.002 && theirsAlone <= 0.002,
            qPrintable(
                QStringLiteral("%1 of our ink and %2 of theirs unmatched").arg(oursAlone).arg(theirsAlone)));
    }

private:
    static QStringList errorsAndWarnings(const ShapeDocument &doc)
    {
        QStringList out;
        for (const PreflightFinding &f : doc.check())
            out << f.text;
        return out;
    }
};

VELMORA_TEST_MAIN(TestShapePixels)
#include "test_shapepixels.moc"
