// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the default seal, against the same picture drawn straight with one QPainter.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "model/numbers.h"
#include "render/canvas.h"
#include "render/fonts.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace velmora;

namespace {

void composeLayingOut(benchmark::State &state)
{
    SealDocument doc;
    for (auto _ : state) {
        // Emptying the tables each time makes compose() place the letters afresh; the clearing
        // itself falls within the measured time.
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.clearLetterTable(ring);
        const Status s = doc.compose();
        if (!s)
            state.SkipWithError("composition failed");
        benchmark::DoNotOptimize(doc.viewImage().constBits());
    }
}

void composeFromTables(benchmark::State &state)
{
    SealDocument doc;
    // This first composition is not timed; it leaves the letter tables filled for those in the
    // loop.
    doc.compose();
    for (auto _ : state) {
        const Status s = doc.compose();
        if (!s)
            state.SkipWithError("composition failed");
        benchmark::DoNotOptimize(doc.viewImage().constBits());
    }
}

// The same circles, frame, letters and centre texts drawn with one painter and fonts made
// once: the least a composition can cost on this machine.
void qpainterBaseline(benchmark::State &state)
{
    // The document supplies letter positions, fonts and centre texts, so the baseline draws what a
    // composition of the same defaults would place.
    SealDocument doc;
    doc.compose();
    struct Letter {
        QString text;
        int x, y, angle;
        bool firstRing;
    };
    std::vector<Letter> letters;
    for (int ring = 0; ring < kRingCount; ++ring) {
        const LetterTable &t = doc.letterTable(ring);
        // A table is a flat list with five strings to a letter: text, x, y, angle and a fifth not
        // needed here. The test asks only for the first four, so 9 strings give two letters and 8
        // give one. The numbers are dereferenced without a check, which relies on compose() having
        // just written them.
        for (qsizetype i = 0; i + 3 < t.size(); i += 5)
            letters.push_back(
                {t.at(i), *strToInt(t.at(i + 1)), *strToInt(t.at(i + 2)), *strToInt(t.at(i + 3)), ring == 0});
    }
    const QFont ringFont = makeFont(doc.ringFont().face, doc.ringFont().pointSize);
    const QFont firstFont = makeFont(doc.firstRingFont().face, doc.firstRingFont().pointSize);
    const QFont centre1 = makeFont(doc.ringFont().face, doc.value(IntField::SpinEdit22));
    const QFont centre2 = makeFont(doc.ringFont().face, doc.value(IntField::SpinEdit23));
    // Metrics depend on the resolution of the paint device, so they are taken from an image of the
    // same format as the one drawn on.
    QImage probe(1, 1, QImage::Format_RGB32);
    // drawText() places the baseline at the given y. Adding the ascent makes the stored point the
    // top of the text instead.
    const int ringAscent = QFontMetrics(ringFont, &probe).ascent();
    const int firstAscent = QFontMetrics(firstFont, &probe).ascent();
    const int ascent1 = QFontMetrics(centre1, &probe).ascent();
    const int ascent2 = QFontMetrics(centre2, &probe).ascent();
    const QString memo1 =
        QString(doc.text(TextField::Memo1)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QString memo2 =
        QString(doc.text(TextField::Memo2)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // Near and far edge of each circle's square, the same on both axes; {10, 490} becomes a
    // rectangle at 10, 10 with sides of 479.
    const int boxes[5][2] = {{10, 490}, {30, 470}, {50, 450}, {70, 430}, {90, 410}};

    for (auto _ : state) {
        QImage image(kStampSize, kStampSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        for (int k = 0; k < 5; ++k) {
            p.setPen(QPen(Qt::black, k == 0 ? 3 : 1));
            p.drawEllipse(QRect(boxes[k][0], boxes[k][0], boxes[k][1] - boxes[k][0] - 1,
                                boxes[k][1] - boxes[k][0] - 1));
        }
        p.setPen(QPen(Qt::black, 1));
        // A one-pixel outline covers one pixel more than the rectangle's width, hence the - 1 to
        // stay inside the image.
        p.drawRect(0, 0, kStampSize - 1, kStampSize - 1);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Letter &l : letters) {
            p.setFont(l.firstRing ? firstFont : ringFont);
            p.save();
            p.translate(l.x, l.y);
            // QPainter turns clockwise for positive angles, so the sign is reversed: 450 becomes a
            // turn of -90. Upright letters skip the rotation and are only shifted.
            if (l.angle % 360 != 0)
                p.rotate(-double(l.angle % 360));
            p.drawText(0, l.firstRing ? firstAscent : ringAscent, l.text);
            p.restore();
        }
        p.setFont(centre1);
        p.drawText(doc.value(IntField::SpinEdit21), doc.value(IntField::SpinEdit1) + ascent1, memo1);
        p.setFont(centre2);
        p.drawText(doc.value(IntField::SpinEdit24), doc.value(IntField::SpinEdit25) + ascent2, memo2);
        // The painter has to finish before the image is copied: QImage shares its pixels on a
        // copy, but makes a full one while a painter is active on it.
        p.end();
        QImage view = image; // the view's copy, as the composition hands over
        benchmark::DoNotOptimize(view.constBits());
    }
}

} // namespace

BENCHMARK(composeLayingOut)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(composeFromTables)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(qpainterBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The string repeats the name BENCHMARK gives the baseline case, so renaming that function
    // means changing it here too.
    bench::RatioReporter reporter("qpainterBaseline");
    const int status = velmora::bench::runBenchmarks(argc, argv, &reporter);
    reporter.printRatios();
    return status;
}
