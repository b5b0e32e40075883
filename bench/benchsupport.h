#pragma once

// The common main of the benchmark programs: no display, the seal fonts registered.

#include "render/fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace velmora::bench {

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
