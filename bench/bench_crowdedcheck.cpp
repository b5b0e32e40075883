// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a design of N letters: a jittered grid over the seal whose letters shrink as
// they grow in number, so that each has about as many neighbours at 200 letters as at 20 000.
// Three grids of each size, jittered differently, take turns; the cases' repetitions run
// interleaved, medians of CPU time reported. Goal: 20 000 letters checked in at most 3 s.
// The process's peak memory is
// reported as a counter; run one size alone to read its own, e.g.
//   bench_crowdedcheck --benchmark_filter=/20000
#include "benchsupport.h"
#include "render/composition.h"
#include "render/preflight.h"

#include <sys/resource.h>

#include <cmath>

using namespace velmora;

namespace {

SceneRef crowdedGrid(int count, quint32 seed, int pointSize)
{
    StampSettings s = StampSettings::defaults();
    for (int ring = 0; ring < kRingCount; ++ring)
        s.switches[std::size_t(ringControls(ring).drawn)] = ring == 1;
    for (int c = 0; c < kCentreTextCount; ++c)
        s.switches[std::size_t(centreTextControls(c).drawn)] = false;
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const double step = 400.0 / columns;
    s.ringFont.pointSize = pointSize > 0 ? pointSize : std::max(2, int(step * 0.6));
    const QString letters = QStringLiteral("НШОАЖМИЛ");
    quint32 state = seed;
    auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(below));
    };
    std::array<LetterTable, kRingCount> tables;
    for (int i = 0; i < count; ++i) {
        const int x = int(50 + (i % columns) * step) + next(3), y = int(50 + (i / columns) * step) + next(3);
        tables[1] += {letters[next(int(letters.size()))], QString::number(x), QString::number(y),
                      QString::number(next(4) ? 0 : 90), QStringLiteral("**----**")};
    }
    return composeSeal(s, tables).scene;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void checkCrowdedGrid(benchmark::State &state)
{
    const int count = int(state.range(0));
    const int ps = int(state.range(1));
    const std::array<SceneRef, 3> scenes{crowdedGrid(count, 1, ps), crowdedGrid(count, 2, ps),
                                         crowdedGrid(count, 3, ps)};
    std::size_t turn = 0, findings = 0;
    for (auto _ : state) {
        const std::vector<PreflightFinding> found = runPreflight(*scenes[turn++ % scenes.size()], 40.0);
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = double(findings);
    state.counters["peak_MB"] = peakMegabytes();
}

} // namespace

BENCHMARK(checkCrowdedGrid)->ArgsProduct({{200, 2000, 20000}, {0, 8}})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv, nullptr, 5);
}
