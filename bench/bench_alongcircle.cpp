// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Laying the four default rings out along their circles, against the old layout of the same
// rings.
#include "benchsupport.h"
#include "model/stampsettings.h"
#include "render/canvas.h"
#include "render/ringlayout.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <array>

using namespace velmora;

namespace {

// The default rings; the old layout adds a space to rings 2 to 4, the new one does not.
std::array<RingLayoutInput, kRingCount> defaultRings(bool addedSpace)
{
    const StampSettings s = StampSettings::defaults();
    std::array<RingLayoutInput, kRingCount> rings;
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        // A reference into the array, so the assignments below fill the returned element itself
        // and not a copy.
        RingLayoutInput &input = rings[std::size_t(ring)];
        // The index counts from 0, so the first ring keeps its text unchanged in both cases.
        input.text = s.text(rc.text) + (addedSpace && ring > 0 ? QStringLiteral(" ") : QString());
        input.distance = s.value(rc.distance);
        input.startAngle = s.value(rc.startAngle);
        input.endAngle = s.value(rc.endAngle);
    }
    return rings;
}

// Times one pass over all the rings with the old layout, which needs a canvas with a font; that
// setup stays outside the timed loop.
void layoutRing(benchmark::State &state)
{
    const StampSettings s = StampSettings::defaults();
    const auto rings = defaultRings(true);
    // Declared before the canvas that is built on it, so it is destroyed after the canvas.
    QImage image(kStampSize, kStampSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    canvas.setFontFace(s.ringFont.face);
    canvas.setFontSize(s.ringFont.pointSize);
    for (auto _ : state) {
        for (const RingLayoutInput &ring : rings) {
            const LetterTable table = LayoutRing(canvas, ring, s.ringFont);
            // Keeps the compiler from dropping a layout whose result is otherwise unused.
            benchmark::DoNotOptimize(table.constData());
        }
    }
}

// The same pass with the new layout, which takes the image size instead of a canvas and gives the
// first ring its own font.
void alongCircle(benchmark::State &state)
{
    const StampSettings s = StampSettings::defaults();
    const auto rings = defaultRings(false);
    for (auto _ : state) {
        for (int ring = 0; ring < kRingCount; ++ring) {
            const LetterTable table =
                layoutRingAlongCircle(rings[std::size_t(ring)], ring == 0 ? s.firstRingFont : s.ringFont,
                                      QSize(kStampSize, kStampSize));
            benchmark::DoNotOptimize(table.constData());
        }
    }
}

} // namespace

// Nine repetitions are run and only their aggregates, such as mean and median, are reported, which
// dampens the noise of single runs.
BENCHMARK(layoutRing)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(alongCircle)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The string repeats the name under which the old layout is registered, so renaming that
    // function means changing it here too.
    bench::RatioReporter reporter("layoutRing");
    // Held back until the ratios are printed, since they need the finished run, and then returned
    // as the exit code.
    const int status = bench::runBenchmarks(argc, argv, &reporter);
    reporter.printRatios();
    return status;
}
