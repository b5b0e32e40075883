// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "velmora check --batch" of 200 seals, each of another text, against the check alone on the
// same designs: a fresh design, its values set, composed and checked through the document. The
// two run in turn within each iteration, on one thread, with new texts every iteration, so that
// neither profits from a warm cache the other lacks; the medians of their CPU time per seal
// are printed after the runs, with what the batch adds per seal (its budget: 10 ms).
#include "benchsupport.h"

#include "app/batchrender.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/setassignment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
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

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<double> g_batch, g_alone;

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

void BM_CheckBatchAgainstCheckAlone(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString jobs = dir.filePath(QStringLiteral("jobs.txt"));
    std::FILE *nowhere = std::fopen("/dev/null", "w");
    BatchRun batch;
    batch.command = RenderCommand::Check;
    batch.threads = 1;
    batch.out = nowhere;
    batch.err = nowhere;
    int round = 0;
    for (auto _ : state) {
        ++round;
        writeBatch(jobs, round);
        double start = cpuSeconds();
        benchmark::DoNotOptimize(runBatch(jobs, batch));
        g_batch.push_back((cpuSeconds() - start) / kSeals);
        start = cpuSeconds();
        checkAlone(round);
        g_alone.push_back((cpuSeconds() - start) / kSeals);
    }
    std::fclose(nowhere);
    state.counters["batch_ms_per_seal"] = median(g_batch) * 1e3;
    state.counters["alone_ms_per_seal"] = median(g_alone) * 1e3;
}
BENCHMARK(BM_CheckBatchAgainstCheckAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    const int status = velmora::bench::runBenchmarks(argc, argv);
    if (!g_batch.empty()) {
        const double batch = median(g_batch) * 1e3, alone = median(g_alone) * 1e3;
        std::printf("\nmedian CPU time per seal over %zu rounds of %d seals:\n"
                    "  check --batch    %8.2f ms\n  check alone      %8.2f ms\n  added by batch   %8.2f ms "
                    "(budget 10 ms)\n",
                    g_batch.size(), kSeals, batch, alone, batch - alone);
    }
    return status;
}
