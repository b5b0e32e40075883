// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole preflight of the default seal at 40 mm: composition's scene in, findings out; and
// the same seal with a company's 100 x 100 emblem in its middle, for what the emblem's ink adds.
// Each iteration takes the next of a few seals whose outer ring reads otherwise; the cases'
// repetitions run interleaved, medians of CPU time reported. No goal is set.
#include "benchsupport.h"
#include "render/composition.h"
#include "render/preflight.h"

#include <QPainter>

#include <vector>

using namespace velmora;

namespace {

constexpr std::size_t kSeals = 6;

const std::vector<SceneRef> &seals()
{
    static const std::vector<SceneRef> all = [] {
        std::vector<SceneRef> made;
        for (std::size_t i = 0; i < kSeals; ++i) {
            StampSettings s = StampSettings::defaults();
            QString &outer = s.texts[std::size_t(ringControls(0).text)];
            outer += QStringLiteral(" № %1").arg(23 + 41 * i);
            made.push_back(composeSeal(s, {}).scene);
        }
        return made;
    }();
    return all;
}

void preflightDefaultSeal(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<PreflightFinding> findings = runPreflight(*seals()[next++ % kSeals], 40.0);
        benchmark::DoNotOptimize(findings.data());
    }
}

// A logo as a company sends one: a ring, a five-pointed star and a bar of lettering.
QImage companyEmblem()
{
    QImage e(100, 100, QImage::Format_RGB32);
    e.fill(Qt::white);
    QPainter p(&e);
    p.setPen(QPen(Qt::black, 6));
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 14 : 34, a = i * 3.14159265 / 5 - 3.14159265 / 2;
        star << QPointF(50 + r * std::cos(a), 46 + r * std::sin(a));
    }
    p.drawPolygon(star);
    for (int i = 0; i < 6; ++i)
        p.drawRect(24 + i * 9, 74, 6, 10);
    return e;
}

SceneRef sealWithEmblem(const SceneRef &seal, const QImage &emblem)
{
    auto view = std::make_shared<Scene>();
    view->size = seal->size;
    view->base = seal;
    view->items.emplace_back(EmblemItem{emblem, 200, 200});
    return view;
}

// An emblem the check has not seen: its strokes and white are measured.
void preflightSealWithNewEmblem(benchmark::State &state)
{
    const QImage emblem = companyEmblem();
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const SceneRef view = sealWithEmblem(seals()[next++ % kSeals], emblem.copy());
        state.ResumeTiming();
        const std::vector<PreflightFinding> findings = runPreflight(*view, 40.0);
        benchmark::DoNotOptimize(findings.data());
    }
}

// The same emblem checked again while the letters change, as the open check does on every
// change to them: the emblem's own measure is kept from the last check, as users meet it.
void preflightSealWithSameEmblem(benchmark::State &state)
{
    const QImage emblem = companyEmblem();
    std::vector<SceneRef> views;
    for (const SceneRef &seal : seals())
        views.push_back(sealWithEmblem(seal, emblem));
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<PreflightFinding> findings = runPreflight(*views[next++ % kSeals], 40.0);
        benchmark::DoNotOptimize(findings.data());
    }
}

} // namespace

BENCHMARK(preflightDefaultSeal)->Unit(benchmark::kMillisecond);
BENCHMARK(preflightSealWithNewEmblem)->Unit(benchmark::kMillisecond);
BENCHMARK(preflightSealWithSameEmblem)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv);
}
