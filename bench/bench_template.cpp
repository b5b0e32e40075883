// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and applying templates: the default one, and one whose four letter tables hold
// 20 000 letters in all.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "render/fonts.h"

#include <QBuffer>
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
    // Letters are dealt to the rings in turn, so the tables end up equally long to within one
    // letter. The remainders keep each value in a bounded range: letter 1000 is "и" at x = 0, y =
    // -246 with angle 280.
    for (int i = 0; i < letters; ++i) {
        LetterTable &t = tables[std::size_t(i % kRingCount)];
        // Five strings make one letter, the separator last; leaving it out would shift every
        // following record.
        t << QString(alphabet.at(i % alphabet.size())) << QString::number(i % 500)
          << QString::number(-(i % 377)) << QString::number(i % 360) << QString::fromLatin1(kRecordSeparator);
    }
    QByteArray bytes;
    encodeTemplate(templateFromSettings(StampSettings::defaults(), tables), &bytes);
    return bytes;
}

void parseAndApply(benchmark::State &state, const QByteArray &bytes)
{
    // Document and data are new in each iteration, so nothing carries over from the last template;
    // constructing them is part of the measured time.
    for (auto _ : state) {
        SealDocument doc;
        TemplateData data;
        if (!decodeTemplate(bytes, &data)) {
            state.SkipWithError("the template did not read");
            // The loop must be left after SkipWithError(), and returning also leaves the byte rate
            // unset.
            return;
        }
        doc.applyTemplate(data);
        benchmark::DoNotOptimize(doc.letterTable(3).size());
    }
    // Counts the encoded size once per iteration, so the reported rate is in bytes of template
    // read.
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
    // Encoding and decoding once gives the writer data in the form the reader produces, all before
    // timing begins.
    decodeTemplate(largeTemplate(20000), &data);
    for (auto _ : state) {
        QByteArray bytes;
        encodeTemplate(data, &bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}

// A 500 x 500 emblem, the size of the whole seal, with fine detail that compresses poorly.
QImage largeEmblem()
{
    QImage image(500, 500, QImage::Format_RGB32);
    // A fixed start value makes the picture identical in every run, so timings stay comparable.
    quint32 noise = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The product wraps at 32 bits, which is well defined for unsigned numbers. The top
            // four bits, 0 to 15, become a blue of 0 to 240; the first pixel gets 3 and so 48. Red
            // and green rise slowly to 249.
            noise = noise * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb(x / 2, y / 2, int(noise >> 28) * 16));
        }
    return image;
}

TemplateData emblemTemplate()
{
    TemplateData data = templateFromSettings(StampSettings::defaults(), {});
    data.extras.emblem = largeEmblem();
    return data;
}

// The plain cost of the emblem's PNG, which the template's own section adds to a save.
void BM_EmblemPngOnly(benchmark::State &state)
{
    const QImage emblem = largeEmblem();
    // Only the PNG encoding into memory is timed, so subtracting this from BM_WriteWithEmblem
    // estimates the rest of that save.
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        emblem.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.size());
    }
}

void BM_WriteWithEmblem(benchmark::State &state)
{
    const TemplateData data = emblemTemplate();
    for (auto _ : state) {
        QByteArray bytes;
        encodeTemplate(data, &bytes);
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BM_ReadWithEmblem(benchmark::State &state)
{
    QByteArray bytes;
    encodeTemplate(emblemTemplate(), &bytes);
    // Unlike parseAndApply(), this stops at the decoded data and applies it to no document.
    for (auto _ : state) {
        TemplateData data;
        if (!decodeTemplate(bytes, &data)) {
            state.SkipWithError("the template did not read");
            return;
        }
        benchmark::DoNotOptimize(data.extras.emblem.width());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}

} // namespace

// The small template is reported in microseconds and the others in milliseconds, so mind the unit
// when comparing them.
BENCHMARK(BM_DefaultTemplate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Template20000Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write20000Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmblemPngOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWithEmblem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWithEmblem)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv);
}
