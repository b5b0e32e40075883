// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A user's edit of the default seal, composed and painted into the view, against the same
// pictures drawn straight with one QPainter and fonts made once. Each iteration changes the
// design (the outer ring's text, laid out again; or, from the tables, the first centre text's
// place), so that no composition repeats the one before and the view is painted every time, as
// after an edit; the baseline draws the very pictures they make. The cases' repetitions run
// interleaved, medians of CPU time compared. No goal is set.
#include "benchsupport.h"
#include "document/sealdocument.h"
#include "model/numbers.h"
#include "render/canvas.h"
#include "render/fonts.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr int kVariants = 16;

// The outer ring's text of the default seal with a number of its own: its letters differ.
QString ringText(int variant)
{
    return defaultText(ringControls(0).text) + QStringLiteral(" № %1").arg(101 + 37 * variant);
}

int centreX(int variant)
{
    return 100 + variant;
}

// The picture a composition of the document draws, as plain values read before any timing.
struct Picture {
    struct Letter {
        QString text;
        int x, y, angle;
        bool firstRing;
    };
    std::vector<Letter> letters;
    QString memo1, memo2;
    int x1, y1, x2, y2;

    explicit Picture(const SealDocument &doc)
    {
        for (int ring = 0; ring < kRingCount; ++ring) {
            const LetterTable &t = doc.letterTable(ring);
            for (qsizetype i = 0; i + 3 < t.size(); i += 5)
                letters.push_back({t.at(i), *strToInt(t.at(i + 1)), *strToInt(t.at(i + 2)),
                                   *strToInt(t.at(i + 3)), ring == 0});
        }
        memo1 = QString(doc.text(TextField::Memo1)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        memo2 = QString(doc.text(TextField::Memo2)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        x1 = doc.value(IntField::SpinEdit21);
        y1 = doc.value(IntField::SpinEdit1);
        x2 = doc.value(IntField::SpinEdit24);
        y2 = doc.value(IntField::SpinEdit25);
    }
};

// The edit of one iteration: a ring's text with its tables cleared, or a centre text's x.
void edit(SealDocument &doc, bool layingOut, int variant)
{
    if (layingOut) {
        doc.setText(ringControls(0).text, ringText(variant));
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.clearLetterTable(ring);
    } else {
        doc.setValue(IntField::SpinEdit21, centreX(variant));
    }
}

// The undo step an edit makes has its own benchmark; here it would only pile up.
void quietDocument(SealDocument &doc)
{
    doc.setUndoEnabled(false);
    doc.compose();
}

void compose(benchmark::State &state, bool layingOut)
{
    SealDocument doc;
    quietDocument(doc);
    int variant = 0;
    for (auto _ : state) {
        variant = (variant + 1) % kVariants;
        edit(doc, layingOut, variant);
        const Status s = doc.compose();
        if (!s)
            state.SkipWithError("composition failed");
        benchmark::DoNotOptimize(doc.viewImage().constBits());
    }
}

void composeLayingOut(benchmark::State &state)
{
    compose(state, true);
}

void composeFromTables(benchmark::State &state)
{
    compose(state, false);
}

// The same circles, frame, letters and centre texts drawn with one painter and fonts made
// once: the least a composition and its painting can cost on this machine.
void qpainter(benchmark::State &state, bool layingOut)
{
    SealDocument doc;
    quietDocument(doc);
    std::vector<Picture> pictures;
    for (int variant = 0; variant < kVariants; ++variant) {
        edit(doc, layingOut, variant);
        doc.compose();
        pictures.emplace_back(doc);
    }
    const QFont ringFont = makeFont(doc.ringFont().face, doc.ringFont().pointSize);
    const QFont firstFont = makeFont(doc.firstRingFont().face, doc.firstRingFont().pointSize);
    const QFont centre1 = makeFont(doc.ringFont().face, doc.value(IntField::SpinEdit22));
    const QFont centre2 = makeFont(doc.ringFont().face, doc.value(IntField::SpinEdit23));
    QImage probe(1, 1, QImage::Format_RGB32);
    const int ringAscent = QFontMetrics(ringFont, &probe).ascent();
    const int firstAscent = QFontMetrics(firstFont, &probe).ascent();
    const int ascent1 = QFontMetrics(centre1, &probe).ascent();
    const int ascent2 = QFontMetrics(centre2, &probe).ascent();
    const int boxes[5][2] = {{10, 490}, {30, 470}, {50, 450}, {70, 430}, {90, 410}};

    int variant = 0;
    for (auto _ : state) {
        variant = (variant + 1) % kVariants;
        const Picture &picture = pictures[std::size_t(variant)];
        QImage image(kStampSize, kStampSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        for (int k = 0; k < 5; ++k) {
            p.setPen(QPen(Qt::black, k == 0 ? 3 : 1));
            p.drawEllipse(QRect(boxes[k][0], boxes[k][0], boxes[k][1] - boxes[k][0] - 1,
                                boxes[k][1] - boxes[k][0] - 1));
        }
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(0, 0, kStampSize - 1, kStampSize - 1);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Picture::Letter &l : picture.letters) {
            p.setFont(l.firstRing ? firstFont : ringFont);
            p.save();
            p.translate(l.x, l.y);
            if (l.angle % 360 != 0)
                p.rotate(-double(l.angle % 360));
            p.drawText(0, l.firstRing ? firstAscent : ringAscent, l.text);
            p.restore();
        }
        p.setFont(centre1);
        p.drawText(picture.x1, picture.y1 + ascent1, picture.memo1);
        p.setFont(centre2);
        p.drawText(picture.x2, picture.y2 + ascent2, picture.memo2);
        p.end();
        QImage view = image; // the view's copy, as the composition hands over
        benchmark::DoNotOptimize(view.constBits());
    }
}

void qpainterLayingOut(benchmark::State &state)
{
    qpainter(state, true);
}

void qpainterFromTables(benchmark::State &state)
{
    qpainter(state, false);
}

// Each way of composing against the plain painter drawing its pictures.
class PairReporter : public bench::MedianReporter
{
public:
    void printRatios() const
    {
        std::printf("\nmedian CPU time against QPainter drawing the same pictures:\n");
        for (const char *way : {"LayingOut", "FromTables"}) {
            const auto ours = m_medians.find(std::string("compose") + way);
            const auto base = m_medians.find(std::string("qpainter") + way);
            if (ours == m_medians.end() || base == m_medians.end() || base->second <= 0)
                continue;
            std::printf("  %-10s %8.1f us against %8.1f us  %.2fx\n", way, ours->second, base->second,
                        ours->second / base->second);
        }
    }
};

} // namespace

BENCHMARK(composeLayingOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(composeFromTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(qpainterLayingOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(qpainterFromTables)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    PairReporter reporter;
    const int status = bench::runBenchmarks(argc, argv, &reporter);
    reporter.printRatios();
    return status;
}
