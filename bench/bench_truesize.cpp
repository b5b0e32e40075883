// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default seal at true size (40 mm, 1200 dpi: 1960 pixels square) painted on a QImage and
// written as SVG and PDF, each against the same circles and text runs drawn straight with one
// QPainter on the same device. On pixels the runs are drawn as text; in the vector files as the
// outlines they must be there (no font may reach them), each run filled as it comes. Vector
// files with the runs as text, fonts and all, are measured too, for what outlines cost.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "files/filewriting.h"
#include "render/canvas.h"
#include "render/truesizepainter.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// Times the true-size painter and exporter against plain QPainter drawing of the same scene. Each
// benchmark builds a Seal, and the baselines also copy its scene into a PlainSeal, before the
// timed loop, so composing and reading the scene are not measured. The function names carry data:
// PairReporter joins "trueSize", "baseline" and "fontText" with "Image", "Svg" or "Pdf" to find
// the partners, so a renamed benchmark drops out of the ratios without an error. The ratios are
// printed after the run, from the medians collected during it.
constexpr int kDpi = 1200;

struct Seal {
    SealDocument doc;
    TrueSizeGeometry geometry;
    QSize pixels;
    QString folder = QDir::tempPath();

    Seal()
    {
        // Composing comes first, because the geometry below is measured on the scene it leaves in
        // the view.
        doc.compose();
        doc.setProductionOptions({40.0, kDpi, true, false, false});
        // The same 40 mm as in the options above; if the two differed, the exports and the
        // baselines would be drawn at different sizes.
        geometry = trueSizeGeometry(*doc.viewScene(), 40.0);
        // The area is taken as square, so its width gives both sides. It is wider than the 40 mm
        // seal: 1960 pixels at 1200 dpi are about 41.5 mm.
        const qint64 side = rasterPixels(geometry.areaMm().width(), kDpi);
        pixels = QSize(int(side), int(side));
    }
};

// The seal's figures as plain values, read from the scene before any timing.
struct PlainSeal {
    struct Circle {
        QRectF box; // of the pen's middle, in design pixels
        double pen;
    };
    struct Run {
        QPointF at;
        QString text;
        QFont font; // at the design size
        // From the top of the run, where `at` lies, down to the baseline that QPainter places text
        // on.
        int ascent;
        double degrees;
    };
    std::vector<Circle> circles;
    std::vector<Run> runs;

    explicit PlainSeal(const Scene &scene)
    {
        // Ties the font metrics to an image's resolution instead of the screen's. One pixel is
        // enough, as nothing is painted on it.
        static const QImage probe(1, 1, QImage::Format_RGB32);
        // Circles and texts are the kinds copied. A scene item of another kind would be passed
        // over, and the baseline would then draw less than the painter it is compared with.
        scene.forEachItem([this](const SceneItem &item) {
            if (const auto *c = std::get_if<CircleItem>(&item)) {
                // The box runs through the middle of a one-pixel pen: x1 = 10 and x2 = 110 give a
                // box from 10.5 to 109.5, and the stroke covers 10 to 110.
                const double d = double(c->x2 - c->x1 - 1);
                // At least 1, since QPen takes a width of 0 as one device pixel at whatever scale,
                // which would be a hairline at 1200 dpi.
                circles.push_back({QRectF(c->x1 + 0.5, c->y1 + 0.5, d, d), double(std::max(c->penWidth, 1))});
            } else if (const auto *t = std::get_if<TextItem>(&item)) {
                const QFont font = makeFont(t->face, t->pointSize, t->weight);
                runs.push_back({QPointF(t->x, t->y), QString(t->text).remove(u'\r').remove(u'\n'), font,
                                QFontMetrics(font, &probe).ascent(), t->degrees});
            }
        });
    }

    // Straight QPainter calls at `scale` device units a design pixel, fonts at the scaled size
    // or, with `outlines`, each run's outline filled.
    void paint(QPainter &p, double scale, bool outlines = false) const
    {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        for (const Circle &c : circles) {
            // Box and pen are scaled by hand, so the painter's transform stays untouched: at scale
            // 3.92 a pen of 1 becomes 3.92 device units.
            p.setPen(QPen(Qt::black, c.pen * scale));
            p.drawEllipse(QRectF(c.box.topLeft() * scale, c.box.size() * scale));
        }
        p.setPen(Qt::black);
        if (outlines) {
            for (const Run &r : runs) {
                QPainterPath path;
                // The outline is built at the design size with its top at 0, and the transform
                // below enlarges it, so no font size has to be rounded here.
                path.addText(0, r.ascent, r.font, r.text);
                p.save();
                // The call made last acts on the points first: the outline is turned about its top
                // left, moved to `at` in design pixels, and then scaled. Scaling after the
                // translation would leave `at` unscaled.
                p.scale(scale, scale);
                p.translate(r.at);
                if (r.degrees != 0.0)
                    p.rotate(-r.degrees);
                p.fillPath(path, Qt::black);
                p.restore();
            }
            return;
        }
        for (const Run &r : runs) {
            QFont font = r.font;
            // A pixel size is a whole number of at least 1, so the scaled size is rounded: 20 at
            // scale 3.92 is 78.4 and becomes 78.
            font.setPixelSize(std::max(1, qRound(r.font.pixelSize() * scale)));
            p.setFont(font);
            p.save();
            // There is no scaling transform in this branch, since the font itself has grown; the
            // position and the ascent must therefore be multiplied by the scale.
            p.translate(r.at * scale);
            if (r.degrees != 0.0)
                p.rotate(-r.degrees);
            p.drawText(QPointF(0, r.ascent * scale), r.text);
            p.restore();
        }
    }
};

void trueSizeImage(benchmark::State &state)
{
    Seal seal;
    const InkStyle ink{0, true, false, false};
    for (auto _ : state) {
        QImage image = paintTrueSizeImage(*seal.doc.viewScene(), seal.pixels, ink);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void baselineImage(benchmark::State &state)
{
    Seal seal;
    const PlainSeal plain(*seal.doc.viewScene());
    // Device pixels for each of the 500 design pixels across the area: 1960 / 500 = 3.92.
    const double scale = seal.pixels.width() / 500.0;
    for (auto _ : state) {
        QImage image(seal.pixels, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the white ground is part of the work timed.
        image.fill(Qt::white);
        QPainter p(&image);
        plain.paint(p, scale);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void trueSizeSvg(benchmark::State &state)
{
    Seal seal;
    const QString path = QDir(seal.folder).filePath(QStringLiteral("velmora-bench.svg"));
    for (auto _ : state) {
        if (!seal.doc.exportTrueSize(path, OutputFormat::Svg))
            state.SkipWithError("SVG not written");
    }
    // Removed only after the loop, so passes after the first replace an existing file.
    QFile::remove(path);
}

void svgBaseline(benchmark::State &state, bool outlines)
{
    Seal seal;
    const PlainSeal plain(*seal.doc.viewScene());
    const QString path = QDir(seal.folder).filePath(QStringLiteral("velmora-bench-baseline.svg"));
    const QSizeF mm = seal.geometry.areaMm();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // 25400 dpi is 1000 units a millimetre, which lets the size below be given in thousandths:
        // 41.5 mm becomes 41500. The view box then maps 500 design pixels onto that size, hence
        // the scale of 1.0 in paint().
        svg.setResolution(25400);
        svg.setSize(QSize(qRound(mm.width() * 1000), qRound(mm.height() * 1000)));
        svg.setViewBox(QRectF(0, 0, 500, 500));
        QPainter p(&svg);
        plain.paint(p, 1.0, outlines);
        // The generator finishes the document when painting ends, so this must come before the
        // bytes are written to the file.
        p.end();
        writeFileAtomically(path, bytes);
    }
    QFile::remove(path);
}

void trueSizePdf(benchmark::State &state)
{
    Seal seal;
    const QString path = QDir(seal.folder).filePath(QStringLiteral("velmora-bench.pdf"));
    for (auto _ : state) {
        if (!seal.doc.exportTrueSize(path, OutputFormat::Pdf))
            state.SkipWithError("PDF not written");
    }
    QFile::remove(path);
}

void pdfBaseline(benchmark::State &state, bool outlines)
{
    Seal seal;
    const PlainSeal plain(*seal.doc.viewScene());
    const QString path = QDir(seal.folder).filePath(QStringLiteral("velmora-bench-baseline.pdf"));
    const QSizeF mm = seal.geometry.areaMm();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        // The page is exactly the design area without margins, so the painter's origin is the
        // corner of the area. It is set before the painter starts the first page.
        pdf.setPageLayout(
            QPageLayout(QPageSize(mm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&pdf);
        // Device units a millimetre times millimetres a design pixel. The 1200 must match the
        // resolution set above, or the seal would not fill its page.
        plain.paint(p, 1200 / 25.4 * seal.geometry.mmPerPixel(), outlines);
        p.end();
        writeFileAtomically(path, bytes);
    }
    QFile::remove(path);
}

void baselineSvg(benchmark::State &state)
{
    svgBaseline(state, true);
}
void fontTextSvg(benchmark::State &state)
{
    svgBaseline(state, false);
}
void baselinePdf(benchmark::State &state)
{
    pdfBaseline(state, true);
}
void fontTextPdf(benchmark::State &state)
{
    pdfBaseline(state, false);
}

// Prints every median as the console does, then each painter's median against its baseline's.
class PairReporter : public bench::MedianReporter
{
public:
    void printRatios() const
    {
        std::printf("\nmedian CPU time against the QPainter baseline on the same device:\n");
        for (const char *device : {"Image", "Svg", "Pdf"}) {
            const auto ours = m_medians.find(std::string("trueSize") + device);
            const auto base = m_medians.find(std::string("baseline") + device);
            // A benchmark left out by a filter has no median, and its device is skipped; a
            // baseline of 0 would divide by zero.
            if (ours == m_medians.end() || base == m_medians.end() || base->second <= 0)
                continue;
            // Above 1 the true-size painter is the slower: 30 ms against 20 ms prints 1.50x.
            std::printf("  %-6s %8.1f ms against %8.1f ms  %.2fx\n", device, ours->second, base->second,
                        ours->second / base->second);
            // No text variant exists for "Image", so this line appears for the vector files alone.
            const auto text = m_medians.find(std::string("fontText") + device);
            if (text != m_medians.end() && text->second > 0)
                std::printf("         (the runs as text, with their font: %.1f ms, %.2fx)\n", text->second,
                            ours->second / text->second);
        }
    }
};

} // namespace

// The median exists only as an aggregate over repetitions; without them PairReporter would find
// nothing. The unit must stay milliseconds, because printRatios() prints the stored numbers as
// "ms".
BENCHMARK(trueSizeImage)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(baselineImage)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(trueSizeSvg)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(baselineSvg)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(fontTextSvg)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(trueSizePdf)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(baselinePdf)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(fontTextPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    PairReporter reporter;
    const int status = bench::runBenchmarks(argc, argv, &reporter);
    reporter.printRatios();
    return status;
}
