// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of one step of the default seal, and what a thousand steps cost in memory.
// Undo and redo go back and forth between two pictures, so each repaints what the other left;
// the cases' repetitions run interleaved, medians of CPU time reported. No goal is set.
#include "benchsupport.h"
#include "document/sealdocument.h"

#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

using namespace velmora;

namespace {

// A field change with the composition it sets off, as with "сразу": the step holds new
// settings, new tables and a new scene, and its undo repaints the seal.
void composedStep(SealDocument &doc, int x)
{
    const SealDocument::Step step(doc, QStringLiteral("поле"));
    doc.setValue(IntField::SpinEdit21, x);
    doc.compose();
}

void undoComposedStep(benchmark::State &state)
{
    SealDocument doc;
    doc.compose();
    composedStep(doc, 111);
    for (auto _ : state) {
        doc.undo();
        state.PauseTiming();
        doc.redo();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(doc.viewImage().constBits());
}

void redoComposedStep(benchmark::State &state)
{
    SealDocument doc;
    doc.compose();
    composedStep(doc, 111);
    for (auto _ : state) {
        state.PauseTiming();
        doc.undo();
        state.ResumeTiming();
        doc.redo();
    }
    benchmark::DoNotOptimize(doc.viewImage().constBits());
}

// A step that leaves the picture alone: nothing to repaint.
void undoFieldStep(benchmark::State &state)
{
    SealDocument doc;
    doc.compose();
    doc.setValue(IntField::SpinEdit21, 111);
    for (auto _ : state) {
        doc.undo();
        doc.redo();
    }
    state.SetLabel("undo and redo");
}

// The plain composition, for scale.
void composeOnly(benchmark::State &state)
{
    SealDocument doc;
    doc.setUndoEnabled(false);
    doc.compose();
    int x = 0;
    for (auto _ : state) {
        doc.setValue(IntField::SpinEdit21, 100 + (++x % 50));
        doc.compose();
    }
}

std::size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// Heap taken by the undo history of 1000 steps, each a field change and a new composition.
void memoryOf1000Steps(benchmark::State &state)
{
    const bool composing = state.range(0) != 0;
    for (auto _ : state) {
        SealDocument doc;
        doc.compose();
        doc.undoStack().clear();
        const std::size_t before = heapInUse();
        for (int i = 0; i < 1000; ++i) {
            if (composing)
                composedStep(doc, 100 + i);
            else
                doc.setValue(IntField::SpinEdit21, 100 + i);
            doc.breakMerging();
        }
        const std::size_t after = heapInUse();
        if (doc.undoStack().count() != 1000)
            state.SkipWithError(("not 1000 steps: " + std::to_string(doc.undoStack().count())).c_str());
        state.counters["MB"] = double(after - before) / (1024.0 * 1024.0);
        state.counters["KB_per_step"] = double(after - before) / 1024.0 / 1000.0;
    }
    state.SetLabel(composing ? "field + composition per step" : "field per step");
}

} // namespace

BENCHMARK(undoComposedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(redoComposedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(undoFieldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(composeOnly)->Unit(benchmark::kMicrosecond);
// A measure of memory, not of time: once is enough.
BENCHMARK(memoryOf1000Steps)->Arg(1)->Arg(0)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv, nullptr, 5);
}
