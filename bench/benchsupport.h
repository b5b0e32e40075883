// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The common main of the benchmark programs: no display, the seal fonts registered, and the
// settings that keep a comparison honest on a shared machine as every program's defaults.

#include "render/fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

// How many times each case runs when the command line does not say.
constexpr int kDefaultRepetitions = 9;

// A case's name as the reports know it: the function and its arguments, without the
// repetition and timing suffixes.
inline std::string caseName(const benchmark::BenchmarkReporter::Run &run)
{
    const auto &name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

// Prints as the console does and keeps each case's median CPU time, for figures printed
// after the runs: in the case's own unit, and in microseconds to compare cases of any unit.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_medians[caseName(run)] = run.GetAdjustedCPUTime();
                m_micros[caseName(run)] =
                    run.GetAdjustedCPUTime() * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

protected:
    std::map<std::string, double> m_medians;
    std::map<std::string, double> m_micros;
};

// Prints every median as the console does, then each case's median against the baseline's.
class RatioReporter : public MedianReporter
{
public:
    explicit RatioReporter(std::string baseline) : m_baseline(std::move(baseline)) {}

    void printRatios() const
    {
        const auto base = m_micros.find(m_baseline);
        if (base == m_micros.end() || base->second <= 0)
            return;
        std::printf("\nmedian CPU time against %s (%.1f us):\n", m_baseline.c_str(), base->second);
        for (const auto &[name, time] : m_micros)
            std::printf("  %-28s %12.1f us  %.2fx\n", name.c_str(), time, time / base->second);
    }

private:
    std::string m_baseline;
};

// Runs the registered benchmarks. Every case's repetitions run in a random order among the
// other cases' (a busy moment of the machine, or what ran just before, falls on all of them
// alike), and only their aggregates are reported, the median among them. These come before
// the command line's arguments, which may override them.
inline int runBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *reporter = nullptr,
                         int repetitions = kDefaultRepetitions)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerSealFonts();
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::vector<char *> args;
    args.push_back(argv[0]);
    args.push_back(interleave.data());
    args.push_back(repeat.data());
    args.push_back(aggregates.data());
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace velmora::bench
