// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// With "сразу" on, one change of the design to the view painted afresh: the composition, the
// layout of every ring that follows its text, and the exact painter. Each iteration's value
// differs from the one before, so that every change composes and paints; the cases'
// repetitions run interleaved, medians of CPU time reported. No goal is set.
#include "benchsupport.h"
#include "document/sealdocument.h"

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

// The default seal composed once (its rings follow their texts), "сразу" on.
void atOnce(SealDocument &doc)
{
    doc.compose();
    doc.setComposeAtOnce(true);
}

void viewReady(benchmark::State &state, const SealDocument &doc)
{
    if (!doc.viewHasImage() || doc.viewImage().isNull())
        state.SkipWithError("no view");
    benchmark::DoNotOptimize(doc.viewImage().constBits());
}

// A centre text's x field, typed: the rings follow and are laid out again, classic or with every
// ring along its circle.
void fieldChange(benchmark::State &state, bool alongCircle)
{
    SealDocument doc;
    for (int ring = 0; ring < kRingCount; ++ring)
        doc.setChecked(ringControls(ring).alongCircle, alongCircle);
    atOnce(doc);
    int x = 110;
    for (auto _ : state) {
        x = x == 110 ? 111 : 110;
        doc.setValue(IntField::SpinEdit21, x);
        viewReady(state, doc);
    }
}

// One step of a drag: a letter's x and y written, composed once.
void dragStep(benchmark::State &state)
{
    SealDocument doc;
    atOnce(doc);
    doc.chooseLetter(1, 25);
    const int x = doc.value(IntField::SpinEdit29), y = doc.value(IntField::SpinEdit30);
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        doc.moveLetter(1, x + step, y + step);
        viewReady(state, doc);
    }
}

} // namespace

BENCHMARK_CAPTURE(fieldChange, classic, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fieldChange, alongCircle, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(dragStep)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv);
}
