// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the four rings of the default design out along their circles, against the classic
// layout of the same rings: both through layOutRing, as the program lays a ring out, with the
// inputs each way reads from the design (the classic layout measures in the ring font and adds
// its space to rings 2 to 4). The texts change from one iteration to the next; the two cases'
// repetitions run interleaved and their medians of CPU time are compared. Goal: along the circle
// at most 1.2 times the classic layout.
#include "benchsupport.h"
#include "model/stampsettings.h"
#include "render/composition.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace velmora;

namespace {

using Rings = std::array<RingLayoutInputs, kRingCount>;

// The default design's rings, each with a number added to its text that differs from one design
// to the next, as the rings of a batch of seals differ.
std::vector<Rings> designs(bool alongCircle)
{
    std::vector<Rings> result;
    for (int i = 0; i < 64; ++i) {
        StampSettings s = StampSettings::defaults();
        for (int ring = 0; ring < kRingCount; ++ring) {
            const RingControls &rc = ringControls(ring);
            QString &text = s.texts[std::size_t(rc.text)];
            text += QStringLiteral(" № %1").arg(1009 + 37 * i + 101 * ring);
            s.switches[std::size_t(rc.alongCircle)] = alongCircle;
        }
        Rings rings;
        for (int ring = 0; ring < kRingCount; ++ring)
            rings[std::size_t(ring)] = ringLayoutInputs(s, ring);
        result.push_back(rings);
    }
    return result;
}

void layOut(benchmark::State &state, bool alongCircle)
{
    const std::vector<Rings> all = designs(alongCircle);
    std::size_t next = 0;
    for (auto _ : state) {
        const Rings &rings = all[next];
        for (int ring = 0; ring < kRingCount; ++ring) {
            const LetterTable table = layOutRing(ring, rings[std::size_t(ring)]);
            benchmark::DoNotOptimize(table.constData());
        }
        next = (next + 1) % all.size();
    }
}

void classic(benchmark::State &state)
{
    layOut(state, false);
}

void alongCircle(benchmark::State &state)
{
    layOut(state, true);
}

} // namespace

BENCHMARK(classic)->Unit(benchmark::kMicrosecond);
BENCHMARK(alongCircle)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    bench::RatioReporter reporter("classic");
    const int status = bench::runBenchmarks(argc, argv, &reporter, 15);
    reporter.printRatios();
    return status;
}
