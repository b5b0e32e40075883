// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One blur pass and one mirror over a composed 500 x 500 seal, beside a plain pass that reads
// and writes the same four neighbours of every pixel: the blur should cost at most four of those.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "render/effects.h"
#include "render/fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

const QImage &composedSeal()
{
    static const QImage seal = [] {
        SealDocument doc;
        doc.setChosenColor(0x00800000);
        if (!doc.compose())
            qFatal("the seal could not be composed");
        return doc.viewImage().copy();
    }();
    return seal;
}

// The blur's walk without its arithmetic: every centre pulls each of its four neighbours halfway.
void plainNeighbourPass(QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar *bits = image.bits();
    auto pixel = [bits, stride](int x, int y) { return bits + qsizetype(y) * stride + qsizetype(x) * 4; };
    for (int y = 0; y < h; ++y) {
        const int up = y > 0 ? y - 1 : h - 1;
        const int down = y + 1 < h ? y + 1 : 0;
        for (int x = 1; x < w; ++x) {
            const uchar *c = pixel(x, y);
            const uchar cb = c[0], cg = c[1], cr = c[2];
            uchar *neighbours[] = {pixel(x - 1, y), pixel(x + 1 < w ? x + 1 : 0, y), pixel(x, up),
                                   pixel(x, down)};
            for (uchar *n : neighbours) {
                n[2] = uchar((n[2] + cr) >> 1);
                n[1] = uchar((n[1] + cg) >> 1);
                n[0] = uchar((n[0] + cb) >> 1);
            }
        }
    }
}

void BM_BlurSeal(benchmark::State &state)
{
    const QImage &seal = composedSeal();
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = seal.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BlurImage(work, 20).isOk());
        benchmark::ClobberMemory();
    }
}

void BM_PlainNeighbourPass(benchmark::State &state)
{
    const QImage &seal = composedSeal();
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = seal.copy();
        state.ResumeTiming();
        plainNeighbourPass(work);
        benchmark::DoNotOptimize(work.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_MirrorSeal(benchmark::State &state)
{
    QImage work = composedSeal().copy();
    for (auto _ : state) {
        MirrorBitmap(work, true);
        benchmark::DoNotOptimize(work.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_BlurSeal)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainNeighbourPass)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_MirrorSeal)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv);
}
