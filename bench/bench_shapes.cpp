// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An oval seal and a 6-row stamp composed and painted, into the view (a unit a pixel) and at
// true size at 600 dpi, against the same ellipses, lines, rounded rectangles and letters drawn
// straight with one QPainter on the same kind of image, with fonts made once. Each iteration
// takes the next of many designs whose texts differ (a number in a ring or a row), the same
// design for both cases; the baseline draws the very pictures those designs compose to, read
// beforehand. The cases' repetitions run interleaved, medians of CPU time compared.
// Goal: ours at most 1.5 times the baseline.
#include "benchsupport.h"
#include "model/checkfindings.h"
#include "model/stamppresets.h"
#include "render/exactpainter.h"
#include "render/ovalcomposition.h"
#include "render/ovalfitting.h"
#include "render/scenegeometry.h"
#include "render/stampcomposition.h"
#include "render/truesizepainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

using namespace velmora;

namespace {

// More designs than a thread keeps the advances and outlines of runs for (4096 a face), so that
// the texts that change are measured and outlined anew at every iteration, as at every letter
// typed; the texts every design shares are measured once, as while a user types.
constexpr int kVariants = 5000;
constexpr int kDpi = 600;

enum class Shape { Oval, Stamp };
enum class Target { View, TrueSize };

std::vector<OvalDesign> ovalDesigns()
{
    std::vector<OvalDesign> designs;
    const OvalDesign base = OvalDesign{};
    for (int v = 0; v < kVariants; ++v) {
        OvalDesign d = base;
        d.rings[0].text += QStringLiteral(" № %1").arg(101 + 37 * v);
        d.centreLines[1].text = QStringLiteral("ОТДЕЛ № %1").arg(3 + v);
        designs.push_back(d);
    }
    return designs;
}

// The corner stamp with a sixth row, its numbers other in each design.
std::vector<StampDesign> stampDesigns()
{
    std::vector<StampDesign> designs;
    const StampDesign base = stampPresetDesign(StampPresetId::Corner);
    for (int v = 0; v < kVariants; ++v) {
        StampDesign d = base;
        d.heightMm = 30;
        StampRow extra = d.rows.back();
        extra.text = QStringLiteral("Исх. № %1").arg(201 + 13 * v);
        extra.cells.clear();
        d.rows.push_back(extra);
        d.rows[0].text += QStringLiteral(" %1").arg(v);
        while (d.rows.size() > 6)
            d.rows.erase(d.rows.begin() + 1);
        designs.push_back(d);
    }
    return designs;
}

Scene compose(Shape shape, int v)
{
    static const std::vector<OvalDesign> ovals = ovalDesigns();
    static const std::vector<StampDesign> stamps = stampDesigns();
    if (shape == Shape::Oval)
        return composeOval(ovals[std::size_t(v)]);
    return composeStamp(stamps[std::size_t(v)], PreflightLimits{}).scene;
}

QSize pixelsOf(const Scene &scene, Target target)
{
    if (target == Target::View)
        return scene.size;
    return QSize(int(rasterPixels(scene.size.width() * scene.mmPerUnit, kDpi)),
                 int(rasterPixels(scene.size.height() * scene.mmPerUnit, kDpi)));
}

void ours(benchmark::State &state, Shape shape, Target target)
{
    const InkStyle ink{};
    compose(shape, 0); // the designs made outside the time
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % kVariants;
        const Scene scene = compose(shape, v);
        const QImage image = target == Target::View ? paintExact(scene)
                                                    : paintTrueSizeImage(scene, pixelsOf(scene, target), ink);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A picture as plain drawing calls, in the image's pixels: what any program drawing it must do.
struct Picture {
    struct Figure {
        FigureItem::Shape shape;
        QRectF box;
        double pen, radius;
    };
    struct Letters {
        int font;
        QPointF centre;
        double degrees;
        QPointF offset; // from the cell's centre to the left end of its baseline
        QString text;
    };
    QSize pixels;
    std::vector<Figure> figures;
    std::vector<Letters> texts;
};

// The fonts a picture draws in, made once: by face, weight, size and spacing.
struct Fonts {
    std::map<std::tuple<QString, int, double, double>, int> index;
    std::vector<QFont> fonts;
    std::vector<QFontMetricsF> metrics;

    int of(const QString &face, int weight, double pixels, double spacing, const QImage &device)
    {
        const auto key = std::make_tuple(face, weight, pixels, spacing);
        if (const auto it = index.find(key); it != index.end())
            return it->second;
        QFont font(face);
        font.setWeight(QFont::Weight(weight));
        font.setPointSizeF(pixels * 72.0 / device.logicalDpiY());
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        fonts.push_back(font);
        metrics.emplace_back(font, &device);
        return index[key] = int(fonts.size()) - 1;
    }
};

Picture pictureOf(const Scene &scene, Target target, Fonts &fonts)
{
    Picture p;
    p.pixels = pixelsOf(scene, target);
    const double scale = double(p.pixels.width()) / scene.size.width();
    const QImage device(1, 1, QImage::Format_RGB32);
    for (const SceneItem &item : scene.items) {
        if (const auto *f = std::get_if<FigureItem>(&item)) {
            const QRectF box(f->box.topLeft() * scale, f->box.bottomRight() * scale);
            p.figures.push_back({f->shape, box, f->penWidth * scale, f->cornerRadius * scale});
        } else if (const auto *t = std::get_if<PlacedTextItem>(&item)) {
            const int font =
                fonts.of(t->face, t->weight, t->pixelSize * scale, t->letterSpacing * scale, device);
            const QFontMetricsF &m = fonts.metrics[std::size_t(font)];
            const QPointF offset(-m.horizontalAdvance(t->text) / 2, (m.ascent() - m.descent()) / 2);
            p.texts.push_back({font, t->centre * scale, t->degrees, offset, t->text});
        }
    }
    return p;
}

void qpainter(benchmark::State &state, Shape shape, Target target)
{
    Fonts fonts;
    std::vector<Picture> pictures;
    for (int v = 0; v < kVariants; ++v)
        pictures.push_back(pictureOf(compose(shape, v), target, fonts));
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % kVariants;
        const Picture &picture = pictures[std::size_t(v)];
        QImage image(picture.pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        for (const Picture::Figure &f : picture.figures) {
            p.setPen(QPen(Qt::black, f.pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            switch (f.shape) {
            case FigureItem::Shape::Ellipse:
                p.drawEllipse(f.box);
                break;
            case FigureItem::Shape::Rectangle:
                p.drawRoundedRect(f.box, f.radius, f.radius);
                break;
            case FigureItem::Shape::Line:
                p.drawLine(f.box.topLeft(), f.box.bottomRight());
                break;
            }
        }
        p.setPen(Qt::black);
        for (const Picture::Letters &t : picture.texts) {
            p.setFont(fonts.fonts[std::size_t(t.font)]);
            p.save();
            p.translate(t.centre);
            p.rotate(-t.degrees);
            p.drawText(t.offset, t.text);
            p.restore();
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void registerCases()
{
    const struct {
        const char *name;
        Shape shape;
    } shapes[] = {{"oval", Shape::Oval}, {"stamp", Shape::Stamp}};
    const struct {
        const char *name;
        Target target;
    } targets[] = {{"View", Target::View}, {"TrueSize", Target::TrueSize}};
    for (const auto &s : shapes) {
        for (const auto &t : targets) {
            const Shape shape = s.shape;
            const Target target = t.target;
            benchmark::RegisterBenchmark((std::string(s.name) + t.name).c_str(), [shape, target](
                                                                                     benchmark::State &st) {
                ours(st, shape, target);
            })->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(
                (std::string(s.name) + t.name + "QPainter").c_str(),
                [shape, target](benchmark::State &st) { qpainter(st, shape, target); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// Prints each case's median against its own baseline's.
class ShapeReporter : public bench::MedianReporter
{
public:
    void printRatios() const
    {
        std::printf("\nmedian CPU time against the same picture drawn with QPainter (goal <= 1.50x):\n");
        for (const auto &[name, time] : m_micros) {
            const auto base = m_micros.find(name + "QPainter");
            if (base != m_micros.end() && base->second > 0)
                std::printf("  %-16s %10.1f us against %10.1f us  %.2fx\n", name.c_str(), time, base->second,
                            time / base->second);
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    registerCases();
    ShapeReporter reporter;
    const int result = bench::runBenchmarks(argc, argv, &reporter);
    reporter.printRatios();
    return result;
}
