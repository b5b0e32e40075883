// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and tracing a 1000 x 1000 logo: a PNG file's bytes decoded, turned into ink by the
// threshold with the default specks, then traced into outlines. Each iteration takes the next of
// a few logos whose shapes lie elsewhere, so no iteration repeats the one before it. Medians of
// CPU time reported; no goal is set.
#include "benchsupport.h"
#include "render/emblem.h"
#include "render/emblemtrace.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <vector>

using namespace velmora;

namespace {

constexpr int kSide = 1000;
// About the default 0.1 mm^2 at a 40 mm seal's scale.
constexpr int kSpeckPixels = 16;

// A company's logo, anti-aliased, its shapes moved by `shift` pixels: a ring, a disc with a disc
// cut from it, small dots, lettering in an arc and a line below.
QByteArray logoPng(int shift)
{
    QImage logo(kSide, kSide, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF centre(kSide / 2.0 + shift, kSide / 2.0 - shift / 2.0);
    p.setPen(QPen(Qt::black, 36));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 440 - shift / 3.0, 440 - shift / 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath crescent;
    crescent.addEllipse(centre + QPointF(0, -120), 170, 170);
    crescent.addEllipse(centre + QPointF(60 + shift, -160), 120, 120);
    p.drawPath(crescent);
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(150 + i * 62 + shift, 760 - shift), 10 + i % 4 * 3, 10 + i % 4 * 3);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(110);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black); // text is drawn with the pen
    p.drawText(QRectF(100 + shift, 520, 800, 140), Qt::AlignCenter, QStringLiteral("VELMORA"));
    font.setPixelSize(56);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(100, 640 + shift, 800, 80), Qt::AlignCenter, QStringLiteral("Печати и штампы"));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

void loadAndTraceLogo(benchmark::State &state)
{
    std::vector<QByteArray> logos;
    for (int i = 0; i < 8; ++i)
        logos.push_back(logoPng(i * 7 - 24));
    EmblemInkRule rule;
    rule.speckPixels = kSpeckPixels;
    std::size_t next = 0;
    for (auto _ : state) {
        const QByteArray &bytes = logos[next++ % logos.size()];
        QImage picture;
        if (!picture.loadFromData(bytes, "PNG")) {
            state.SkipWithError("the logo did not decode");
            break;
        }
        const QImage mask = emblemInkMask(thresholdEmblem(picture, rule));
        QPainterPath paths;
        if (!traceEmblemInk(mask, kDefaultTraceSmoothness, kSpeckPixels, &paths)) {
            state.SkipWithError("the logo did not trace");
            break;
        }
        benchmark::DoNotOptimize(paths.elementCount());
    }
}

} // namespace

BENCHMARK(loadAndTraceLogo)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return velmora::bench::runBenchmarks(argc, argv, nullptr, 5);
}
