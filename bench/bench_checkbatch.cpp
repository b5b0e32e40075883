// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "velmora check --batch" of 200 seals, each of another text, against the check alone on the
// same designs: a fresh design, its values set, composed and checked through the document. Both
// run on one thread with new texts every iteration, their repetitions interleaved, so that
// neither profits from a warm cache the other lacks; the medians of the process's CPU time per
// seal are printed after the runs, with what the batch adds per seal. Goal: at most 10 ms.
#include "benchsupport.h"

#include "app/batchrender.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/setassignment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

constexpr int kSeals = 200;

QStringList designAssignments(int seal, int round)
{
    return {QStringLiteral("Edit1=ООО «СЕВЕРНЫЙ ВЕТЕР» ФИЛИАЛ № %1-%2 *").arg(seal).arg(round),
            QStringLiteral("Edit2=ОГРН 11616900%1 * ИНН 16551%2 *").arg(10000 + seal).arg(round % 100000),
            QStringLiteral("Memo1=Для документов %1").arg(seal)};
}

// Every iteration's seals read otherwise than the last's.
int g_round = 0;

void writeBatch(const QString &path, int round)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int seal = 0; seal < kSeals; ++seal) {
        QString line;
        for (const QString &a : designAssignments(seal, round))
            line += QStringLiteral(" --set '%1'").arg(a);
        file.write((line + u'\n').toUtf8());
    }
}

// What "check" does to a design, through the document without the command line.
void checkAlone(int round)
{
    for (int seal = 0; seal < kSeals; ++seal) {
        SealDocument doc;
        doc.setUndoEnabled(false);
        for (const QString &text : designAssignments(seal, round)) {
            SetAssignment a;
            (void)readSetAssignment(text, &a);
            doc.apply(a);
        }
        (void)doc.compose();
        const std::vector<PreflightFinding> findings =
            checkSeal(doc, doc.productionOptions().diameterMm, PreflightLimits{});
        benchmark::DoNotOptimize(findings.size());
    }
}

void checkBatch(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString jobs = dir.filePath(QStringLiteral("jobs.txt"));
    std::FILE *nowhere = std::fopen("/dev/null", "w");
    BatchRun batch;
    batch.command = RenderCommand::Check;
    batch.threads = 1;
    batch.out = nowhere;
    batch.err = nowhere;
    for (auto _ : state) {
        state.PauseTiming();
        writeBatch(jobs, ++g_round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(runBatch(jobs, batch));
    }
    std::fclose(nowhere);
}

void checkAlone(benchmark::State &state)
{
    for (auto _ : state)
        checkAlone(++g_round);
}

// The medians per seal, and their difference: what the batch adds.
class AddedCostReporter : public bench::MedianReporter
{
public:
    void printAddedCost() const
    {
        const auto batch = m_medians.find("checkBatch");
        const auto alone = m_medians.find("checkAlone");
        if (batch == m_medians.end() || alone == m_medians.end())
            return;
        const double b = batch->second / kSeals, a = alone->second / kSeals;
        std::printf("\nmedian CPU time per seal of %d seals:\n  check --batch    %8.2f ms\n"
                    "  check alone      %8.2f ms\n  added by batch   %8.2f ms (goal <= 10 ms)\n",
                    kSeals, b, a, b - a);
    }
};

} // namespace

BENCHMARK(checkBatch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(checkAlone)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

int main(int argc, char **argv)
{
    AddedCostReporter reporter;
    const int status = velmora::bench::runBenchmarks(argc, argv, &reporter, 7);
    reporter.printAddedCost();
    return status;
}
