// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The check of crowded designs, a few hundred letters with touching pairs, narrow gaps, letters
// on circles, centre texts and emblems, gives exactly the findings kept in tests/data/crowded/:
// every line, measure and place. The files were written by the pairwise check that compared
// every letter with every other; the indexed check must find the same.
// VELMORA_RECORD_FINDINGS=1 writes them anew from the check as it is.

#include "render/composition.h"
#include "render/preflight.h"
#include "testsupport.h"

#include <QPainter>

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

LetterTable record(const QString &letter, int x, int y, int angle)
{
    return {letter, QString::number(x), QString::number(y), QString::number(angle),
            QStringLiteral("**----**")};
}

// A fixed sequence, so that the designs stay the same on every machine.
struct Jitter {
    quint32 state;
    int next(int below)
    {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(below));
    }
};

const QString kLetters = QStringLiteral("НШОАЖМИЛ");

// `count` letters round the centre at radii `from` to `to`, at uneven steps: some pairs touch,
// some are close, some stand apart, and some lie on the circles they cross.
LetterTable crowdedRing(int count, int from, int to, quint32 seed)
{
    LetterTable table;
    Jitter j{seed};
    const int perTurn = std::max(1, count / std::max(1, (to - from) / 14 + 1));
    for (int i = 0; i < count; ++i) {
        const double radius = from + (i / perTurn) * 14 + j.next(5);
        const double turn = (i % perTurn + j.next(40) / 100.0) * 2 * M_PI / perTurn;
        const int angle = int(std::lround(90 - turn * 180 / M_PI));
        table += record(kLetters[j.next(int(kLetters.size()))], int(250 + radius * std::cos(turn)),
                        int(250 - radius * std::sin(turn)), angle);
    }
    return table;
}

// Letters on a jittered grid over the middle, unturned.
LetterTable crowdedGrid(int columns, int rows, int step, quint32 seed)
{
    LetterTable table;
    Jitter j{seed};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            table += record(kLetters[j.next(int(kLetters.size()))],
                            250 - columns * step / 2 + c * step + j.next(4),
                            250 - rows * step / 2 + r * step + j.next(4), j.next(3) ? 0 : 90);
    return table;
}

QImage companyEmblem()
{
    QImage e(100, 100, QImage::Format_RGB32);
    e.fill(Qt::white);
    QPainter p(&e);
    p.setPen(QPen(Qt::black, 6));
    p.drawEllipse(QPointF(50, 50), 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 14 : 34, a = i * M_PI / 5 - M_PI / 2;
        star << QPointF(50 + r * std::cos(a), 46 + r * std::sin(a));
    }
    p.drawPolygon(star);
    for (int i = 0; i < 6; ++i)
        p.drawRect(24 + i * 9, 74, 6, 10);
    return e;
}

struct CrowdedDesign {
    const char *name;
    std::function<void(StampSettings &, std::array<LetterTable, kRingCount> &)> make;
    std::vector<SceneItem> extras;
    double diameter;
};

void setSwitch(StampSettings &s, Switch sw, bool on)
{
    s.switches[std::size_t(sw)] = on;
}

void setInt(StampSettings &s, IntField f, int v)
{
    s.intTexts[std::size_t(f)] = QString::number(v);
}

void centreText(StampSettings &s, int k, const QString &text, int size, int x, int y)
{
    const CentreTextControls &c = centreTextControls(k);
    setSwitch(s, c.drawn, true);
    s.texts[std::size_t(c.text)] = text;
    setInt(s, c.size, size);
    setInt(s, c.x, x);
    setInt(s, c.y, y);
}

// Circles 1 to 3 drawn at 480, 400 and 300 px, so that ring letters cross them.
void threeCircles(StampSettings &s)
{
    const int sizes[] = {480, 400, 300};
    for (int k = 0; k < kCircleCount; ++k) {
        setSwitch(s, circleControls(k).drawn, k < 3);
        if (k < 3) {
            setInt(s, circleControls(k).size, sizes[k]);
            setInt(s, circleControls(k).width, 3);
        }
    }
}

const std::vector<CrowdedDesign> &designs()
{
    static const std::vector<CrowdedDesign> list = {
        {"rings over three circles",
         [](StampSettings &s, std::array<LetterTable, kRingCount> &t) {
             threeCircles(s);
             s.ringFont.pointSize = 10;
             setSwitch(s, ringControls(1).drawn, true);
             setSwitch(s, ringControls(2).drawn, true);
             t[1] = crowdedRing(220, 140, 236, 7);
             t[2] = crowdedRing(120, 96, 140, 11);
         },
         {},
         40.0},
        {"grid, centre texts and the company emblem",
         [](StampSettings &s, std::array<LetterTable, kRingCount> &t) {
             threeCircles(s);
             s.ringFont.pointSize = 9;
             setSwitch(s, ringControls(1).drawn, true);
             t[1] = crowdedGrid(20, 14, 11, 3);
             centreText(s, 0, QStringLiteral("ОБЩЕСТВО"), 14, 170, 170);
             centreText(s, 1, QStringLiteral("ПЕЧАТЬ"), 12, 200, 300);
         },
         {EmblemItem{companyEmblem(), 200, 200}},
         40.0},
        {"small letters on every ring, at 25 mm",
         [](StampSettings &s, std::array<LetterTable, kRingCount> &t) {
             threeCircles(s);
             s.ringFont.pointSize = 6;
             for (int ring = 0; ring < kRingCount; ++ring) {
                 setSwitch(s, ringControls(ring).drawn, true);
                 t[std::size_t(ring)] =
                     crowdedRing(160, 60 + ring * 40, 100 + ring * 40, 100 + quint32(ring));
             }
             centreText(s, 0, QStringLiteral("ООО"), 20, 215, 235);
         },
         {EmblemItem{companyEmblem(), 150, 150}},
         25.0},
    };
    return list;
}

SceneRef sceneOf(const CrowdedDesign &d)
{
    StampSettings settings = StampSettings::defaults();
    for (int ring = 0; ring < kRingCount; ++ring)
        setSwitch(settings, ringControls(ring).drawn, false);
    for (int c = 0; c < kCentreTextCount; ++c)
        setSwitch(settings, centreTextControls(c).drawn, false);
    std::array<LetterTable, kRingCount> tables;
    d.make(settings, tables);
    const Composition c = composeSeal(settings, tables);
    if (d.extras.empty())
        return c.scene;
    auto view = std::make_shared<Scene>();
    view->size = c.scene->size;
    view->base = c.scene;
    view->items = d.extras;
    return view;
}

QString exact(double v)
{
    return QString::number(v, 'g', 17);
}

// Everything a finding says, one line for it and one for each of its places.
QStringList described(const std::vector<PreflightFinding> &findings)
{
    QStringList lines;
    for (const PreflightFinding &f : findings) {
        lines << QStringLiteral("%1 %2 ring %3 centre %4 circle %5 measured %6 limit %7 circles %8: %9")
                     .arg(int(f.severity))
                     .arg(int(f.kind))
                     .arg(f.ring)
                     .arg(f.centre)
                     .arg(f.circle)
                     .arg(exact(f.measuredMm), exact(f.limitMm))
                     .arg(int(f.circlePlaces))
                     .arg(f.text);
        for (const QRectF &p : f.places)
            lines << QStringLiteral("  %1 %2 %3 %4")
                         .arg(exact(p.x()), exact(p.y()), exact(p.width()), exact(p.height()));
    }
    return lines;
}

QString keptPath(int row)
{
    return QStringLiteral(VELMORA_TEST_DATA "/crowded/findings-%1.txt").arg(row + 1);
}

} // namespace

class TestPreflightCrowded : public QObject
{
    Q_OBJECT

private slots:
    void findingsAsKept_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(designs().size()); ++i)
            QTest::newRow(designs()[std::size_t(i)].name) << i;
    }

    void findingsAsKept()
    {
        QFETCH(int, row);
        const CrowdedDesign &d = designs()[std::size_t(row)];
        const QStringList found = described(runPreflight(*sceneOf(d), d.diameter));
        QFile file(keptPath(row));
        if (qEnvironmentVariableIsSet("VELMORA_RECORD_FINDINGS")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(found.join(QLatin1Char('\n')).toUtf8() + '\n');
            QSKIP("written anew");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QStringList kept = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        kept.removeLast();
        // Each design holds every kind of letter finding the index could lose.
        for (const char *kind : {"касаются", "ближе", "на линии круга"})
            QVERIFY2(!kept.filter(QString::fromUtf8(kind)).isEmpty(), kind);
        QCOMPARE(found.size(), kept.size());
        for (int i = 0; i < found.size(); ++i)
            QCOMPARE(found[i], kept[i]);
    }
};

VELMORA_TEST_MAIN(TestPreflightCrowded)
#include "test_preflightcrowded.moc"
