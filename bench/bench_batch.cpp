// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Many seals from the command line: one process running a batch of 200 jobs, against one
// process per seal, both measured here as whole processes; a batch on two threads against one;
// and a render process against a bare Qt program that draws one text run into a 500-pixel PNG. The machine is
// shared, so beside the wall-clock rate each run also reports the CPU time its processes used per seal.
#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <sys/resource.h>

using namespace velmora;

namespace {

constexpr int kBatchJobs = 200;
// One process per seal is slow; its rate is the same measured over fewer seals.
constexpr int kSingleRuns = 50;

QString jobOptions(int i, const char *extension)
{
    return QStringLiteral("-o out/seal%1.%2 --set 'Edit1=Филиал № %1' --set SpinEdit21=%3")
        .arg(i)
        .arg(QLatin1String(extension))
        .arg(100 + i % 20);
}

struct Workspace {
    QTemporaryDir dir;
    Workspace()
    {
        QDir(dir.path()).mkdir(QStringLiteral("out"));
        for (const char *ext : {"bmp", "png"}) {
            QFile file(dir.filePath(QStringLiteral("jobs-%1.txt").arg(QLatin1String(ext))));
            file.open(QIODevice::WriteOnly);
            for (int i = 0; i < kBatchJobs; ++i)
                file.write((jobOptions(i, ext) + u'\n').toUtf8());
        }
    }
};

Workspace &workspace()
{
    static Workspace w;
    return w;
}

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool run(const QString &command)
{
    QProcess process;
    process.setWorkingDirectory(workspace().dir.path());
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel); // errors still show
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral(VELMORA_BINARY)});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Runs the commands once per iteration, each counting as `seals` seals.
void measure(benchmark::State &state, const QStringList &commands, int seals)
{
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = childCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (const QString &command : commands) {
            if (!run(command)) {
                state.SkipWithError("a render failed");
                return;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += childCpuSeconds() - cpuBefore;
    }
    state.SetItemsProcessed(state.iterations() * seals);
    state.counters["cpu_ms_per_seal"] = cpu * 1000.0 / double(state.iterations() * seals);
}

void batch(benchmark::State &state)
{
    const char *ext = state.range(0) == 0 ? "bmp" : "png";
    const int threads = int(state.range(1));
    measure(
        state,
        {QStringLiteral("\"$0\" render --batch jobs-%1.txt --jobs %2").arg(QLatin1String(ext)).arg(threads)},
        kBatchJobs);
    state.SetLabel(std::string(ext) + ", --jobs " + std::to_string(threads));
}

void processPerSeal(benchmark::State &state)
{
    const char *ext = state.range(0) == 0 ? "bmp" : "png";
    QStringList commands;
    for (int i = 0; i < kSingleRuns; ++i)
        commands << QStringLiteral("\"$0\" render ") + jobOptions(i, ext);
    measure(state, commands, kSingleRuns);
    state.SetLabel(ext);
}

// The baseline of a render process: a bare Qt program drawing a text run into a 500-pixel PNG.
void bareQtProcess(benchmark::State &state)
{
    QStringList commands;
    for (int i = 0; i < kSingleRuns; ++i)
        commands << QStringLiteral("\"%1\" out/bare%2.png %2").arg(QStringLiteral(VELMORA_BARE_QT)).arg(i);
    measure(state, commands, kSingleRuns);
    state.SetLabel("bare Qt");
}

// The console's lines, then the rates against each other.
class RateReporter : public benchmark::ConsoleReporter
{
public:
    RateReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const double seals = r.counters.at("items_per_second");
            m_rate[r.report_label] = seals;
            m_cpu[r.report_label] = r.counters.at("cpu_ms_per_seal");
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printSummary() const
    {
        std::printf("\nseals per second (wall clock) and CPU per seal:\n");
        for (const auto &[label, rate] : m_rate)
            std::printf("  %-16s %8.1f /s  %7.2f ms CPU\n", label.c_str(), rate, m_cpu.at(label));
        for (const char *ext : {"bmp", "png"}) {
            if (m_cpu.count("bare Qt") && m_cpu.count(ext))
                std::printf("  %s: a render process over the bare Qt program: %.2fx the CPU\n", ext,
                            m_cpu.at(ext) / m_cpu.at("bare Qt"));
        }
        for (const char *ext : {"bmp", "png"}) {
            const std::string one = std::string(ext) + ", --jobs 1";
            if (!m_rate.count(one) || !m_rate.count(ext))
                continue;
            std::printf("  %s: --batch over one process per seal: %.1fx the rate, %.1fx less CPU per seal\n",
                        ext, m_rate.at(one) / m_rate.at(ext), m_cpu.at(ext) / m_cpu.at(one));
            const std::string two = std::string(ext) + ", --jobs 2";
            if (m_rate.count(two))
                std::printf("  %s: --jobs 2 over --jobs 1: %.2fx the rate\n", ext,
                            m_rate.at(two) / m_rate.at(one));
        }
    }

private:
    std::map<std::string, double> m_rate;
    std::map<std::string, double> m_cpu;
};

} // namespace

BENCHMARK(batch)
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(bareQtProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(processPerSeal)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    RateReporter reporter;
    const int status = bench::runBenchmarks(argc, argv, &reporter);
    reporter.printSummary();
    return status;
}
