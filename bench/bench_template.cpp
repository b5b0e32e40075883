// Reading and applying templates: the default one, and one whose four letter tables hold
// 20 000 letters in all.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "render/fonts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

QByteArray defaultTemplate()
{
    QByteArray bytes;
    encodeTemplate(templateFromSettings(StampSettings::defaults(), {}), &bytes);
    return bytes;
}

QByteArray largeTemplate(int letters)
{
    std::array<LetterTable, kRingCount> tables;
    const QString alphabet =
        QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    for (int i = 0; i < letters; ++i) {
        LetterTable &t = tables[std::size_t(i % kRingCount)];
        t << QString(alphabet.at(i % alphabet.size())) << QString::number(i % 500)
          << QString::number(-(i % 377)) << QString::number(i % 360) << QString::fromLatin1(kRecordSeparator);
    }
    QByteArray bytes;
    encodeTemplate(templateFromSettings(StampSettings::defaults(), tables), &bytes);
    return bytes;
}

void parseAndApply(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        SealDocument doc;
        TemplateData data;
        if (!decodeTemplate(bytes, &data)) {
            state.SkipWithError("the template did not read");
            return;
        }
        doc.applyTemplate(data);
        benchmark::DoNotOptimize(doc.letterTable(3).size());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}

void BM_DefaultTemplate(benchmark::State &state)
{
    parseAndApply(state, defaultTemplate());
}
void BM_Template20000Letters(benchmark::State &state)
{
    parseAndApply(state, largeTemplate(20000));
}

void BM_Write20000Letters(benchmark::State &state)
{
    TemplateData data;
    decodeTemplate(largeTemplate(20000), &data);
    for (auto _ : state) {
        QByteArray bytes;
        encodeTemplate(data, &bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}

} // namespace

BENCHMARK(BM_DefaultTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Template20000Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write20000Letters)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv);
}
