// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Many seals from the command line: one process running a batch of 200 jobs, against one
// process per seal, both measured here as whole processes; a batch on two threads against one;
// and a render process against a bare Qt program that draws the same seal, already laid out,
// into the same 500-pixel file. Every iteration makes seals of new texts (a round number in
// each), and the cases' repetitions run interleaved. The machine is shared, so beside the
// wall-clock rate each run reports the CPU time its processes used per seal, whose medians are
// compared. Goals: a PNG seal in a batch at most 6 ms of CPU; a render process at most 1.15
// times the bare Qt program's CPU; --jobs 2 at least 1.7 times the rate of --jobs 1.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "model/setassignment.h"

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

// Both the number of lines in each job file and the seal count batch() divides by, so the per-seal
// figures hold only while the two use this one constant.
constexpr int kBatchJobs = 200;
// One process per seal is slow; its rate is the same measured over fewer seals.
constexpr int kSingleRuns = 50;

// Each iteration's seals read otherwise than the last's.
int g_round = 0;

QStringList jobAssignments(int i)
{
    return {QStringLiteral("Edit1=Филиал № %1-%2").arg(i).arg(g_round),
            QStringLiteral("SpinEdit21=%1").arg(100 + (i + g_round) % 20)};
}

QString jobOptions(int i, const char *extension)
{
    QString options = QStringLiteral("-o out/seal%1.%2").arg(i).arg(QLatin1String(extension));
    for (const QString &a : jobAssignments(i))
        options += QStringLiteral(" --set '%1'").arg(a);
    return options;
}

struct Workspace {
    QTemporaryDir dir;
    Workspace()
    {
        QDir(dir.path()).mkdir(QStringLiteral("out"));
        QDir(dir.path()).mkdir(QStringLiteral("pictures"));
    }
};

Workspace &workspace()
{
    static Workspace w;
    return w;
}

// User and system time of the children that have ended and been waited for, 1.5 s and 0.25 s
// giving 1.75. It is a running total since the start of this process, so callers take differences.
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
    // The argument after the command becomes $0 in the shell, which is why commands begin with
    // "$0" in quotes: a binary path containing spaces stays one word.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral(VELMORA_BINARY)});
    // Waits without a time limit. The wait also matters for the CPU figure, as a child's time
    // joins RUSAGE_CHILDREN only once it has been waited for.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Runs the commands once per iteration, each counting as `seals` seals, after a new round's
// inputs are prepared outside the time and CPU measured.
template <typename Prepare, typename Commands>
void measure(benchmark::State &state, Prepare prepare, Commands commands, int seals)
{
    double cpu = 0;
    for (auto _ : state) {
        ++g_round;
        prepare();
        const QStringList round = commands();
        const double cpuBefore = childCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (const QString &command : round) {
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

void writeJobs(const QString &path, const char *extension)
{
    QFile file(workspace().dir.filePath(path));
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < kBatchJobs; ++i)
        file.write((jobOptions(i, extension) + u'\n').toUtf8());
}

const char *extensionOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? "bmp" : "png";
}

void batch(benchmark::State &state)
{
    const char *ext = extensionOf(state);
    const int threads = int(state.range(1));
    const QString jobs = QStringLiteral("jobs-%1.txt").arg(QLatin1String(ext));
    measure(
        state, [&] { writeJobs(jobs, ext); },
        [&] {
            return QStringList{QStringLiteral("\"$0\" render --batch %1 --jobs %2").arg(jobs).arg(threads)};
        },
        kBatchJobs);
    state.SetLabel(std::string(ext) + ", --jobs " + std::to_string(threads));
}

void processPerSeal(benchmark::State &state)
{
    const char *ext = extensionOf(state);
    measure(
        state, [] {},
        [&] {
            QStringList commands;
            for (int i = 0; i < kSingleRuns; ++i)
                commands << QStringLiteral("\"$0\" render ") + jobOptions(i, ext);
            return commands;
        },
        kSingleRuns);
    state.SetLabel(ext);
}

// The seal of job i as the bare Qt program reads it: the figures and runs of its scene.
void writePicture(int i)
{
    SealDocument doc;
    doc.setUndoEnabled(false);
    for (const QString &text : jobAssignments(i)) {
        SetAssignment a;
        (void)readSetAssignment(text, &a);
        doc.apply(a);
    }
    doc.compose();
    QByteArray lines;
    doc.viewScene()->forEachItem([&lines](const SceneItem &item) {
        if (std::holds_alternative<FrameItem>(item)) {
            lines += "F\n";
        } else if (const auto *c = std::get_if<CircleItem>(&item)) {
            lines += QStringLiteral("C %1 %2 %3 %4 %5\n")
                         .arg(c->x1)
                         .arg(c->y1)
                         .arg(c->x2)
                         .arg(c->y2)
                         .arg(std::max(c->penWidth, 1))
                         .toUtf8();
        } else if (const auto *t = std::get_if<TextItem>(&item)) {
            const QString run = QString(t->text).remove(u'\r').remove(u'\n');
            lines += QStringLiteral("T %1 %2 %3 %4 %5\t%6\t%7\n")
                         .arg(t->x)
                         .arg(t->y)
                         .arg(t->degrees)
                         .arg(t->pointSize)
                         .arg(t->weight)
                         .arg(t->face, run)
                         .toUtf8();
        }
    });
    QFile file(workspace().dir.filePath(QStringLiteral("pictures/seal%1.txt").arg(i)));
    file.open(QIODevice::WriteOnly);
    file.write(lines);
}

// The baseline of a render process: a bare Qt program drawing the same seal into the same file.
void bareQtProcess(benchmark::State &state)
{
    const char *ext = extensionOf(state);
    measure(
        state,
        [] {
            for (int i = 0; i < kSingleRuns; ++i)
                writePicture(i);
        },
        [&] {
            QStringList commands;
            for (int i = 0; i < kSingleRuns; ++i)
                commands << QStringLiteral("\"%1\" out/bare%2.%3 pictures/seal%2.txt")
                                .arg(QStringLiteral(VELMORA_BARE_QT))
                                .arg(i)
                                .arg(QLatin1String(ext));
            return commands;
        },
        kSingleRuns);
    state.SetLabel(std::string("bare Qt, ") + ext);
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
            const std::string bare = std::string("bare Qt, ") + ext;
            if (m_cpu.count(bare) && m_cpu.count(ext))
                std::printf(
                    "  %s: a render process over the bare Qt program: %.2fx the CPU (goal <= 1.15x)\n", ext,
                    m_cpu.at(ext) / m_cpu.at(bare));
        }
        for (const char *ext : {"bmp", "png"}) {
            const std::string one = std::string(ext) + ", --jobs 1";
            if (!m_rate.count(one) || !m_rate.count(ext))
                continue;
            std::printf("  %s: --batch over one process per seal: %.1fx the rate, %.1fx less CPU per seal\n",
                        ext, m_rate.at(one) / m_rate.at(ext), m_cpu.at(ext) / m_cpu.at(one));
            const std::string two = std::string(ext) + ", --jobs 2";
            if (m_rate.count(two))
                std::printf("  %s: --jobs 2 over --jobs 1: %.2fx the rate (goal >= 1.7x)\n", ext,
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
    ->Iterations(1);
BENCHMARK(bareQtProcess)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(processPerSeal)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    RateReporter reporter;
    const int status = bench::runBenchmarks(argc, argv, &reporter, 5);
    reporter.printSummary();
    return status;
}
