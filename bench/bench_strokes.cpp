// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What measuring the letters' strokes adds to the check of a company seal at 40 mm: the check
// with and without its stroke stage, on seals that differ from one iteration to the next (the
// company's name and the letters' size change), the two cases' repetitions run interleaved,
// medians of CPU time compared. Goal: the whole check of such a seal in 12 to 17 ms.
#include "benchsupport.h"
#include "render/composition.h"
#include "render/preflight.h"

#include <array>

using namespace velmora;

namespace {

// A company seal: the full name on the outer ring, the state numbers on the second, the town
// in the middle, in sizes a maker accepts.
std::vector<SceneRef> companySeals()
{
    const std::array<const char *, 6> names = {
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА»",
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЛЮТИК»",
        "АКЦИОНЕРНОЕ ОБЩЕСТВО «СЕВЕРНАЯ ВЕРФЬ»",
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЖЁЛТЫЙ ЩЕГОЛ»",
        "ПУБЛИЧНОЕ АКЦИОНЕРНОЕ ОБЩЕСТВО «ЗАВОД ЭЛЕКТРОН»",
        "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ФИАЛКА»",
    };
    std::vector<SceneRef> seals;
    for (std::size_t i = 0; i < names.size() * 2; ++i) {
        StampSettings s = StampSettings::defaults();
        s.texts[std::size_t(ringControls(0).text)] = QString::fromUtf8(names[i % names.size()]);
        s.texts[std::size_t(ringControls(1).text)] =
            QStringLiteral("ОГРН 10277001%1 * ИНН 77012%2").arg(32195 + i * 7).arg(34567 + i * 3);
        s.switches[std::size_t(ringControls(2).drawn)] = false;
        s.switches[std::size_t(ringControls(3).drawn)] = false;
        s.texts[std::size_t(centreTextControls(0).text)] = QStringLiteral("г. Москва");
        s.switches[std::size_t(centreTextControls(1).drawn)] = false;
        s.firstRingFont.pointSize = 11 + int(i % 2);
        s.ringFont.pointSize = 10 + int(i / names.size());
        seals.push_back(composeSeal(s, {}).scene);
    }
    return seals;
}

void check(benchmark::State &state, bool strokes)
{
    static const std::vector<SceneRef> seals = companySeals();
    PreflightLimits limits;
    if (!strokes)
        limits.strokeError = limits.strokeWarning = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::vector<PreflightFinding> findings = runPreflight(*seals[next], 40.0, limits);
        benchmark::DoNotOptimize(findings.data());
        next = (next + 1) % seals.size();
    }
}

void checkWithoutStrokes(benchmark::State &state)
{
    check(state, false);
}

void checkWithStrokes(benchmark::State &state)
{
    check(state, true);
}

// Prints the medians' difference: the stroke stage's own cost.
class AddedCostReporter : public bench::MedianReporter
{
public:
    void printAddedCost() const
    {
        const auto without = m_medians.find("checkWithoutStrokes");
        const auto with = m_medians.find("checkWithStrokes");
        if (without == m_medians.end() || with == m_medians.end())
            return;
        std::printf("\nmedian CPU time: %.2f ms without strokes, %.2f ms with them: %.2f ms added\n",
                    without->second, with->second, with->second - without->second);
    }
};

} // namespace

BENCHMARK(checkWithoutStrokes)->Unit(benchmark::kMillisecond);
BENCHMARK(checkWithStrokes)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    AddedCostReporter reporter;
    const int status = bench::runBenchmarks(argc, argv, &reporter, 15);
    reporter.printAddedCost();
    return status;
}
