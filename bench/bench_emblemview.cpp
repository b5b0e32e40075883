// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composing and painting the view of a seal whose emblem is outlines (traced), against the same
// with the emblem as its picture: the same seals, the same logo at the same drawn size, the seal's
// texts and the emblem's place changing every iteration, the two cases' repetitions interleaved,
// medians of CPU time compared. No goal is set.
#include "benchsupport.h"
#include "render/canvas.h"
#include "render/composition.h"
#include "render/emblem.h"
#include "render/emblemtrace.h"
#include "render/exactpainter.h"

#include <QPainter>

#include <array>

using namespace velmora;

namespace {

// A logo of 400 pixels: a ring, a disc, a bar and a word, smoothed at their edges.
QImage logoPicture()
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 24));
    p.drawEllipse(QPointF(200, 200), 170, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(200, 150), 60, 60);
    p.drawRect(QRectF(90, 230, 220, 30));
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(60);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(60, 260, 280, 80), Qt::AlignCenter, QStringLiteral("ВЕЛМ"));
    return image;
}

struct Emblems {
    EmblemItem picture;
    EmblemItem vector;
};

const Emblems &emblems()
{
    static const Emblems e = [] {
        Emblems made;
        QImage ink = thresholdEmblem(logoPicture(), {});
        recolourEmblem(ink, 0x000000C0);
        QPainterPath paths;
        traceEmblemInk(emblemInkMask(ink), 1.0, 0, &paths);
        made.picture = EmblemItem(ink, 0, 0);
        made.picture.size = QSizeF(160, 160);
        made.vector.paths = paths;
        made.vector.units = QSizeF(ink.size());
        made.vector.color = 0x000000C0;
        made.vector.size = made.picture.size;
        return made;
    }();
    return e;
}

std::vector<StampSettings> seals()
{
    const std::array<const char *, 4> names = {
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА»",
        "АКЦИОНЕРНОЕ ОБЩЕСТВО «СЕВЕРНАЯ ВЕРФЬ»",
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЖЁЛТЫЙ ЩЕГОЛ»",
        "ПУБЛИЧНОЕ АКЦИОНЕРНОЕ ОБЩЕСТВО «ЗАВОД ЭЛЕКТРОН»",
    };
    std::vector<StampSettings> all;
    for (std::size_t i = 0; i < 8; ++i) {
        StampSettings s = StampSettings::defaults();
        s.texts[std::size_t(ringControls(0).text)] = QString::fromUtf8(names[i % names.size()]);
        s.texts[std::size_t(ringControls(1).text)] = QStringLiteral("ОГРН 10277001%1").arg(32195 + i * 7);
        s.switches[std::size_t(centreTextControls(0).drawn)] = false;
        s.switches[std::size_t(centreTextControls(1).drawn)] = false;
        all.push_back(s);
    }
    return all;
}

void view(benchmark::State &state, bool vector)
{
    static const std::vector<StampSettings> settings = seals();
    EmblemItem emblem = vector ? emblems().vector : emblems().picture;
    std::size_t next = 0;
    int shift = 0;
    for (auto _ : state) {
        auto scene = std::make_shared<Scene>();
        scene->size = QSize(kStampSize, kStampSize);
        scene->base = composeSeal(settings[next], {}).scene;
        emblem.x = 170 + shift;
        emblem.y = 170 - shift;
        scene->items.emplace_back(emblem);
        const QImage image = paintExact(*scene);
        benchmark::DoNotOptimize(image.constBits());
        next = (next + 1) % settings.size();
        shift = (shift + 3) % 11;
    }
}

void viewWithPictureEmblem(benchmark::State &state)
{
    view(state, false);
}

void viewWithVectorEmblem(benchmark::State &state)
{
    view(state, true);
}

} // namespace

BENCHMARK(viewWithPictureEmblem)->Unit(benchmark::kMillisecond);
BENCHMARK(viewWithVectorEmblem)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    bench::RatioReporter reporter("viewWithPictureEmblem");
    const int status = bench::runBenchmarks(argc, argv, &reporter, 15);
    reporter.printRatios();
    return status;
}
