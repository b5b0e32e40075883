// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Подогнать всё" on a company seal at 40 mm: three rings in their bands and two centre texts,
// the company's name different at every iteration, so that no outline or measure is reused
// from the run before. The argument is the length of the outer ring's text. No goal is set.
#include "benchsupport.h"
#include "render/fitting.h"

using namespace velmora;

namespace {

FitDesign companySeal(const QString &name)
{
    FitDesign d{StampSettings::defaults(), {}};
    StampSettings &s = d.settings;
    const auto setInt = [&s](IntField f, int v) { s.intTexts[std::size_t(f)] = QString::number(v); };
    for (int k = 0; k < kCircleCount; ++k) {
        s.switches[std::size_t(circleControls(k).drawn)] = k <= 3;
        setInt(circleControls(k).size, 490 - 40 * k);
    }
    const QString texts[] = {name, QStringLiteral("ОГРН 1161690012340 * ИНН 1655123453"),
                             QStringLiteral("г. Казань"), QString()};
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        s.switches[std::size_t(rc.drawn)] = ring < 3;
        s.texts[std::size_t(rc.text)] = texts[ring];
        setInt(rc.distance, -30 - 40 * ring);
        setInt(rc.startAngle, ring == 2 ? 30 : 0);
        setInt(rc.endAngle, ring == 2 ? 150 : 360);
    }
    s.texts[std::size_t(centreTextControls(0).text)] = QStringLiteral("Для документов");
    s.texts[std::size_t(centreTextControls(1).text)] = QStringLiteral("№ 1");
    return d;
}

// A name of exactly `letters` letters, different for every counter.
QString companyName(int letters, int counter)
{
    QString name = QStringLiteral("ООО «ТОРГОВЫЙ ДОМ %1» ").arg(counter);
    static const QString filler = QStringLiteral("СЕВЕРНЫЕ ПРОМЫСЛЫ И ТОРГОВЛЯ ОБЩЕСТВО ЗАКАЗЧИКОВ ");
    while (name.size() < letters)
        name += filler;
    return name.left(letters);
}

void fitAllOfACompanySeal(benchmark::State &state)
{
    const int letters = int(state.range(0));
    int counter = 0;
    for (auto _ : state) {
        FitDesign d = companySeal(companyName(letters, ++counter));
        const FitOutcome outcome = fitAllOfDesign(d, 40.0, {});
        benchmark::DoNotOptimize(outcome.status.isOk());
    }
}

} // namespace

BENCHMARK(fitAllOfACompanySeal)->Arg(15)->Arg(30)->Arg(45)->Arg(60)->Arg(90)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv, nullptr, 5);
}
