// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole preflight of the default seal at 40 mm: composition's scene in, findings out.
#include "benchsupport.h"
#include "render/composition.h"
#include "render/preflight.h"

using namespace velmora;

namespace {

void preflightDefaultSeal(benchmark::State &state)
{
    const Composition composed = composeSeal(StampSettings::defaults(), {});
    for (auto _ : state) {
        const std::vector<PreflightFinding> findings = runPreflight(*composed.scene, 40.0);
        benchmark::DoNotOptimize(findings.data());
    }
}

} // namespace

BENCHMARK(preflightDefaultSeal)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv);
}
