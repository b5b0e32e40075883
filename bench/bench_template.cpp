// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and applying templates: the default one, and one whose four letter tables hold
// 20 000 letters in all; writing them, and with a 500 x 500 emblem against the emblem's PNG
// alone. Each iteration takes the next of a few inputs that differ; the cases' repetitions run
// interleaved, medians of CPU time reported. No goal is set.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "render/fonts.h"

#include <QBuffer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <vector>

using namespace velmora;

namespace {

// Inputs made for each case. The timed loops step through them with next++ % size, so iterations
// 0, 1, 2, 3 take variants 0, 1, 2, 0.
constexpr int kVariants = 3;

QByteArray defaultTemplate(int variant)
{
    StampSettings s = StampSettings::defaults();
    // Variants 0, 1 and 2 end the first ring's text in 31, 32 and 33, so each encodes to different
    // bytes.
    s.texts[std::size_t(ringControls(0).text)] += QStringLiteral(" № %1").arg(31 + variant);
    QByteArray bytes;
    encodeTemplate(templateFromSettings(s, {}), &bytes);
    return bytes;
}

QByteArray largeTemplate(int letters, int variant)
{
    std::array<LetterTable, kRingCount> tables;
    const QString alphabet =
        QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    for (int i = 0; i < letters; ++i) {
        // Letters are dealt to the tables in turn, so the tables differ in length by one record at
        // most.
        LetterTable &t = tables[std::size_t(i % kRingCount)];
        // One record is five strings, the separator last. The variant shifts only the letter and
        // the first number: i = 500 with variant 1 gives the letter at 501 % 64 = 53, then 1, -123
        // and 140.
        t << QString(alphabet.at((i + variant) % alphabet.size())) << QString::number((i + variant) % 500)
          << QString::number(-(i % 377)) << QString::number(i % 360) << QString::fromLatin1(kRecordSeparator);
    }
    QByteArray bytes;
    encodeTemplate(templateFromSettings(StampSettings::defaults(), tables), &bytes);
    return bytes;
}

template <typename Make> std::vector<QByteArray> variants(Make make)
{
    std::vector<QByteArray> all;
    for (int v = 0; v < kVariants; ++v)
        all.push_back(make(v));
    return all;
}

// Times decoding and applying together. The document is new in each iteration, so its construction
// is timed too, but nothing carries over from the template applied before. The list must not be
// empty, since its size is the divisor that picks the input.
void parseAndApply(benchmark::State &state, const std::vector<QByteArray> &all)
{
    std::size_t next = 0;
    // Summed per iteration because the variants may differ in length; the throughput is worked out
    // from this total.
    qint64 bytesRead = 0;
    for (auto _ : state) {
        const QByteArray &bytes = all[next++ % all.size()];
        bytesRead += bytes.size();
        SealDocument doc;
        TemplateData data;
        if (!decodeTemplate(bytes, &data)) {
            state.SkipWithError("the template did not read");
            return;
        }
        doc.applyTemplate(data);
        benchmark::DoNotOptimize(doc.letterTable(3).size());
    }
    state.SetBytesProcessed(bytesRead);
}

void BM_DefaultTemplate(benchmark::State &state)
{
    // The templates are encoded while the argument is evaluated, before the timed loop starts.
    parseAndApply(state, variants(defaultTemplate));
}
void BM_Template20000Letters(benchmark::State &state)
{
    parseAndApply(state, variants([](int v) { return largeTemplate(20000, v); }));
}

void BM_Write20000Letters(benchmark::State &state)
{
    // Encoding needs decoded data, so the templates are made and read back here, outside the loop
    // that times encodeTemplate.
    std::vector<TemplateData> all(kVariants);
    for (int v = 0; v < kVariants; ++v)
        decodeTemplate(largeTemplate(20000, v), &all[std::size_t(v)]);
    std::size_t next = 0;
    for (auto _ : state) {
        QByteArray bytes;
        encodeTemplate(all[next++ % all.size()], &bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}

// A 500 x 500 emblem, the size of the whole seal, with fine detail that compresses poorly.
QImage largeEmblem(int variant)
{
    QImage image(500, 500, QImage::Format_RGB32);
    quint32 noise = quint32(1 + variant);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The state runs
            // on from row to row, so one seed always gives the same picture.
            noise = noise * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so blue is a multiple of 16 up to 240; red and green
            // stay below 250. The low bits of such a generator repeat after short cycles and would
            // compress better.
            image.setPixel(x, y, qRgb(x / 2, y / 2, int(noise >> 28) * 16));
        }
    return image;
}

TemplateData emblemTemplate(int variant)
{
    // Default settings and empty tables keep the rest of the template small beside the emblem.
    TemplateData data = templateFromSettings(StampSettings::defaults(), {});
    data.extras.emblem = largeEmblem(variant);
    return data;
}

// The plain cost of the emblem's PNG, which the template's own section adds to a save.
void BM_EmblemPngOnly(benchmark::State &state)
{
    std::vector<QImage> emblems;
    for (int v = 0; v < kVariants; ++v)
        emblems.push_back(largeEmblem(v));
    std::size_t next = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Uses the same pictures as BM_WriteWithEmblem, so the two medians can be set against each
        // other.
        emblems[next++ % emblems.size()].save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.size());
    }
}

void BM_WriteWithEmblem(benchmark::State &state)
{
    std::vector<TemplateData> all;
    for (int v = 0; v < kVariants; ++v)
        all.push_back(emblemTemplate(v));
    std::size_t next = 0;
    for (auto _ : state) {
        QByteArray bytes;
        encodeTemplate(all[next++ % all.size()], &bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BM_ReadWithEmblem(benchmark::State &state)
{
    const std::vector<QByteArray> all = variants([](int v) {
        QByteArray bytes;
        encodeTemplate(emblemTemplate(v), &bytes);
        return bytes;
    });
    std::size_t next = 0;
    qint64 bytesRead = 0;
    for (auto _ : state) {
        const QByteArray &bytes = all[next++ % all.size()];
        bytesRead += bytes.size();
        TemplateData data;
        if (!decodeTemplate(bytes, &data)) {
            state.SkipWithError("the template did not read");
            return;
        }
        benchmark::DoNotOptimize(data.extras.emblem.width());
    }
    state.SetBytesProcessed(bytesRead);
}

} // namespace

BENCHMARK(BM_DefaultTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Template20000Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write20000Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmblemPngOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWithEmblem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWithEmblem)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The name must match the registered case. If a filter leaves that case out, printRatios finds
    // no baseline and prints nothing.
    bench::RatioReporter reporter("BM_EmblemPngOnly");
    const int status = bench::runBenchmarks(argc, argv, &reporter, 7);
    reporter.printRatios();
    return status;
}
