// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The common main of the benchmark programs: no display, the seal fonts registered.

#include "render/fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::bench {

// Prints as the console does and keeps each benchmark's median CPU time, for ratios printed
// after the runs.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

protected:
    std::map<std::string, double> m_medians;
};

// Prints every median as the console does, then each benchmark's median against the
// baseline's.
class RatioReporter : public MedianReporter
{
public:
    explicit RatioReporter(std::string baseline) : m_baseline(std::move(baseline)) {}

    void printRatios() const
    {
        const auto base = m_medians.find(m_baseline);
        if (base == m_medians.end() || base->second <= 0)
            return;
        std::printf("\nmedian CPU time against %s (%.1f us):\n", m_baseline.c_str(), base->second);
        for (const auto &[name, time] : m_medians)
            std::printf("  %-20s %9.1f us  %.2fx\n", name.c_str(), time, time / base->second);
    }

private:
    std::string m_baseline;
};

inline int runBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *reporter = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerSealFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace velmora::bench
