// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One blur pass and one mirror over a composed 500 x 500 seal, beside a plain pass that reads
// and writes the same four neighbours of every pixel. Each iteration takes the next of a few
// seals of other texts and colours, copied outside the time; the cases' repetitions run
// interleaved, medians of CPU time compared. Goal: the blur at most four plain passes.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "render/effects.h"
#include "render/fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <vector>

using namespace velmora;

namespace {

constexpr std::size_t kSeals = 4;

const std::vector<QImage> &composedSeals()
{
    static const std::vector<QImage> seals = [] {
        std::vector<QImage> made;
        const ColorRef colours[kSeals] = {0x00800000, 0x000000C0, 0x00006000, 0x00404040};
        for (std::size_t i = 0; i < kSeals; ++i) {
            SealDocument doc;
            doc.setChosenColor(colours[i]);
            const TextField outer = ringControls(0).text;
            doc.setText(outer, doc.text(outer) + QStringLiteral(" № %1").arg(11 + 7 * i));
            if (!doc.compose())
                qFatal("the seal could not be composed");
            made.push_back(doc.viewImage().copy());
        }
        return made;
    }();
    return seals;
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
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = composedSeals()[next++ % kSeals].copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BlurImage(work, 20).isOk());
        benchmark::ClobberMemory();
    }
}

void BM_PlainNeighbourPass(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QImage work = composedSeals()[next++ % kSeals].copy();
        state.ResumeTiming();
        plainNeighbourPass(work);
        benchmark::DoNotOptimize(work.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_MirrorSeal(benchmark::State &state)
{
    // Each pass mirrors the picture the last one left.
    QImage work = composedSeals().front().copy();
    for (auto _ : state) {
        MirrorBitmap(work, true);
        benchmark::DoNotOptimize(work.constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_BlurSeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainNeighbourPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MirrorSeal)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    bench::RatioReporter reporter("BM_PlainNeighbourPass");
    const int status = bench::runBenchmarks(argc, argv, &reporter, 15);
    reporter.printRatios();
    return status;
}
