// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default seal at true size (40 mm, 1200 dpi: 1960 pixels square) painted on a QImage and
// written as SVG and PDF, each against the same circles and text runs drawn straight with one
// QPainter on the same device. On pixels the runs are drawn as text; in the vector files as the
// outlines they must be there (no font may reach them): each outline made once a file for each
// font and text, as ours are, and all of them filled as one shape, as ours are. Vector files with the runs as
// text, fonts and all, are measured too, for what outlines cost. Every iteration takes the next
// of a few seals whose outer ring reads otherwise; the cases' repetitions run interleaved,
// medians of CPU time compared. No goal is set.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "files/filewriting.h"
#include "render/canvas.h"
#include "render/truesizepainter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace velmora;

namespace {

// Times the true-size painter and exporter against plain QPainter drawing of the same scene. Each
// benchmark builds a Seal, and the baselines also copy its scene into a PlainSeal, before the
// timed loop, so composing and reading the scene are not measured. The function names carry data:
// PairReporter joins "trueSize", "baseline" and "fontText" with "Image", "Svg" or "Pdf" to find
// the partners, so a renamed benchmark drops out of the ratios without an error. The ratios are
// printed after the run, from the medians collected during it.
constexpr int kDpi = 1200;

constexpr int kSeals = 6;

struct Seal {
    SealDocument doc;
    TrueSizeGeometry geometry;
    QSize pixels;

    explicit Seal(int variant)
    {
        const TextField outer = ringControls(0).text;
        doc.setText(outer, doc.text(outer) + QStringLiteral(" № %1").arg(17 + 29 * variant));
        doc.compose();
        doc.setProductionOptions({40.0, kDpi, true, false, false});
        geometry = trueSizeGeometry(*doc.viewScene(), 40.0);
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
        int ascent;
        double degrees;
        std::size_t face; // the font's place among the seal's faces
    };
    std::vector<Circle> circles;
    std::vector<Run> runs;
    std::vector<QFont> faces;

    explicit PlainSeal(const Scene &scene)
    {
        static const QImage probe(1, 1, QImage::Format_RGB32);
        scene.forEachItem([this](const SceneItem &item) {
            if (const auto *c = std::get_if<CircleItem>(&item)) {
                const double d = double(c->x2 - c->x1 - 1);
                circles.push_back({QRectF(c->x1 + 0.5, c->y1 + 0.5, d, d), double(std::max(c->penWidth, 1))});
            } else if (const auto *t = std::get_if<TextItem>(&item)) {
                const QFont font = makeFont(t->face, t->pointSize, t->weight);
                std::size_t face = 0;
                while (face < faces.size() && faces[face] != font)
                    ++face;
                if (face == faces.size())
                    faces.push_back(font);
                runs.push_back({QPointF(t->x, t->y), QString(t->text).remove(u'\r').remove(u'\n'), font,
                                QFontMetrics(font, &probe).ascent(), t->degrees, face});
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
            p.setPen(QPen(Qt::black, c.pen * scale));
            p.drawEllipse(QRectF(c.box.topLeft() * scale, c.box.size() * scale));
        }
        p.setPen(Qt::black);
        if (outlines) {
            // A ring repeats few letters: each outline is made once a file. The runs are placed
            // into one path filled once, so the file holds one shape for the text, as ours does.
            std::vector<QHash<QString, QPainterPath>> made(faces.size());
            QPainterPath text;
            for (const Run &r : runs) {
                auto found = made[r.face].constFind(r.text);
                if (found == made[r.face].constEnd()) {
                    QPainterPath outline;
                    outline.addText(0, r.ascent, r.font, r.text);
                    found = made[r.face].insert(r.text, outline);
                }
                QTransform place = QTransform::fromTranslate(r.at.x(), r.at.y());
                if (r.degrees != 0.0)
                    place.rotate(-r.degrees);
                text.addPath(place.map(*found));
            }
            p.save();
            p.scale(scale, scale);
            p.fillPath(text, Qt::black);
            p.restore();
            return;
        }
        for (const Run &r : runs) {
            QFont font = r.font;
            font.setPixelSize(std::max(1, qRound(r.font.pixelSize() * scale)));
            p.setFont(font);
            p.save();
            p.translate(r.at * scale);
            if (r.degrees != 0.0)
                p.rotate(-r.degrees);
            p.drawText(QPointF(0, r.ascent * scale), r.text);
            p.restore();
        }
    }
};

// The seals every case takes in turn, made before any timing.
const std::vector<std::unique_ptr<Seal>> &seals()
{
    static const std::vector<std::unique_ptr<Seal>> all = [] {
        std::vector<std::unique_ptr<Seal>> made;
        for (int i = 0; i < kSeals; ++i)
            made.push_back(std::make_unique<Seal>(i));
        return made;
    }();
    return all;
}

const std::vector<PlainSeal> &plainSeals()
{
    static const std::vector<PlainSeal> all = [] {
        std::vector<PlainSeal> made;
        for (const auto &seal : seals())
            made.emplace_back(*seal->doc.viewScene());
        return made;
    }();
    return all;
}

QString filePath(const char *name)
{
    return QDir(QDir::tempPath()).filePath(QString::fromLatin1(name));
}

void trueSizeImage(benchmark::State &state)
{
    const InkStyle ink{0, true, false, false};
    std::size_t next = 0;
    for (auto _ : state) {
        const Seal &seal = *seals()[next++ % kSeals];
        QImage image = paintTrueSizeImage(*seal.doc.viewScene(), seal.pixels, ink);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void baselineImage(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t i = next++ % kSeals;
        const Seal &seal = *seals()[i];
        QImage image(seal.pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        plainSeals()[i].paint(p, seal.pixels.width() / 500.0);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void trueSize(benchmark::State &state, OutputFormat format, const char *name)
{
    const QString path = filePath(name);
    std::size_t next = 0;
    for (auto _ : state) {
        if (!seals()[next++ % kSeals]->doc.exportTrueSize(path, format))
            state.SkipWithError("the file was not written");
    }
    state.counters["KB"] = double(QFileInfo(path).size()) / 1024.0;
    QFile::remove(path);
}

void trueSizeSvg(benchmark::State &state)
{
    trueSize(state, OutputFormat::Svg, "velmora-bench.svg");
}

void trueSizePdf(benchmark::State &state)
{
    trueSize(state, OutputFormat::Pdf, "velmora-bench.pdf");
}

void svgBaseline(benchmark::State &state, bool outlines)
{
    const QString path = filePath("velmora-bench-baseline.svg");
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t i = next++ % kSeals;
        const QSizeF mm = seals()[i]->geometry.areaMm();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(25400);
        svg.setSize(QSize(qRound(mm.width() * 1000), qRound(mm.height() * 1000)));
        svg.setViewBox(QRectF(0, 0, 500, 500));
        QPainter p(&svg);
        plainSeals()[i].paint(p, 1.0, outlines);
        p.end();
        writeFileAtomically(path, bytes);
    }
    state.counters["KB"] = double(QFileInfo(path).size()) / 1024.0;
    QFile::remove(path);
}

void pdfBaseline(benchmark::State &state, bool outlines)
{
    const QString path = filePath("velmora-bench-baseline.pdf");
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t i = next++ % kSeals;
        const Seal &seal = *seals()[i];
        const QSizeF mm = seal.geometry.areaMm();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageLayout(
            QPageLayout(QPageSize(mm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&pdf);
        plainSeals()[i].paint(p, 1200 / 25.4 * seal.geometry.mmPerPixel(), outlines);
        p.end();
        writeFileAtomically(path, bytes);
    }
    state.counters["KB"] = double(QFileInfo(path).size()) / 1024.0;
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

BENCHMARK(trueSizeImage)->Unit(benchmark::kMillisecond);
BENCHMARK(baselineImage)->Unit(benchmark::kMillisecond);
BENCHMARK(trueSizeSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(baselineSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(fontTextSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(trueSizePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(baselinePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(fontTextPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    PairReporter reporter;
    const int status = bench::runBenchmarks(argc, argv, &reporter, 7);
    reporter.printRatios();
    return status;
}
