// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preflight: what a stamp maker would send back, found on the scene at true size.

#include "render/composition.h"
#include "render/preflight.h"
#include "testsupport.h"

#include <functional>

using namespace velmora;
using namespace velmora::test;

namespace {

using Tables = std::array<LetterTable, kRingCount>;

LetterTable record(const QString &letter, int x, int y, int angle = 0)
{
    return {letter, QString::number(x), QString::number(y), QString::number(angle),
            QStringLiteral("**----**")};
}

// One circle with a pen of 4 px: 0.33 mm at 40 mm, and nothing else.
StampSettings cleanDesign()
{
    StampSettings s = StampSettings::defaults();
    for (int k = 0; k < kCircleCount; ++k)
        s.switches[std::size_t(circleControls(k).drawn)] = k == 0;
    s.intTexts[std::size_t(circleControls(0).width)] = QStringLiteral("4");
    for (int ring = 0; ring < kRingCount; ++ring)
        s.switches[std::size_t(ringControls(ring).drawn)] = false;
    for (int c = 0; c < kCentreTextCount; ++c)
        s.switches[std::size_t(centreTextControls(c).drawn)] = false;
    s.ringFont.pointSize = 20;
    return s;
}

// Adds circle 2 (box 100-400, pen 4) and ring 2 with the given letters.
void withRing(StampSettings &s, Tables &t, const LetterTable &letters)
{
    s.switches[std::size_t(circleControls(1).drawn)] = true;
    s.intTexts[std::size_t(circleControls(1).size)] = QStringLiteral("400");
    s.intTexts[std::size_t(circleControls(1).width)] = QStringLiteral("4");
    s.switches[std::size_t(ringControls(1).drawn)] = true;
    t[1] = letters;
}

struct Case {
    const char *name;
    std::function<void(StampSettings &, Tables &)> design;
    PreflightFinding::Severity severity;
    PreflightFinding::Kind kind;
    const char *says;
};

const std::vector<Case> &cases()
{
    using S = PreflightFinding::Severity;
    using K = PreflightFinding::Kind;
    static const std::vector<Case> list = {
        {"pen of 0",
         [](StampSettings &s, Tables &) { s.intTexts[std::size_t(circleControls(0).width)] = "0"; }, S::Error,
         K::ThinLine, "круг 1: линия 0,08 мм, меньше 0,1 мм"},
        {"pen of 2",
         [](StampSettings &s, Tables &) { s.intTexts[std::size_t(circleControls(0).width)] = "2"; },
         S::Warning, K::ThinLine, "круг 1: линия 0,17 мм, меньше 0,2 мм"},
        {"ring font size 4",
         [](StampSettings &s, Tables &t) {
             s.ringFont.pointSize = 4;
             withRing(s, t, record("Н", 240, 60) + record("А", 270, 60));
         },
         S::Error, K::SmallLetters, "кольцо 2: 2 буквы ниже 1,0 мм"},
        {"a letter on circle 2",
         [](StampSettings &s, Tables &t) { withRing(s, t, record("Н", 240, 60) + record("О", 240, 90)); },
         S::Warning, K::LetterOnCircle, "кольцо 2, буква 2 «О»: на линии круга 2"},
        {"two letters moved together",
         [](StampSettings &s, Tables &t) { withRing(s, t, record("Н", 230, 50) + record("Ш", 240, 50)); },
         S::Warning, K::LettersTouch, "кольцо 2, буква 1 «Н» и буква 2 «Ш»: касаются"},
        {"two letters close",
         [](StampSettings &s, Tables &t) { withRing(s, t, record("Н", 230, 50) + record("Ш", 246, 50)); },
         S::Warning, K::NarrowGap, "кольцо 2, буква 1 «Н» и буква 2 «Ш»: зазор 0,13 мм, меньше 0,2 мм"},
        {"centre text off the edge",
         [](StampSettings &s, Tables &) {
             const CentreTextControls &c = centreTextControls(0);
             s.switches[std::size_t(c.drawn)] = true;
             s.texts[std::size_t(c.text)] = "ООО";
             s.intTexts[std::size_t(c.size)] = "30";
             s.intTexts[std::size_t(c.x)] = "460";
             s.intTexts[std::size_t(c.y)] = "200";
         },
         S::Error, K::CutByEdge, "центральный текст 1: за краем"},
    };
    return list;
}

std::vector<PreflightFinding> check(const StampSettings &s, const Tables &t, double diameter = 40.0)
{
    const Composition c = composeSeal(s, t);
    return runPreflight(*c.scene, diameter);
}

} // namespace

class TestPreflight : public QObject
{
    Q_OBJECT

private slots:
    void cleanDesignHasNoFindings()
    {
        const std::vector<PreflightFinding> findings = check(cleanDesign(), {});
        QVERIFY2(findings.empty(), qPrintable(preflightReport(findings)));
        // Its line is 4 px of 483: 0.33 mm at 40 mm; the same design at 20 mm is too thin.
        const std::vector<PreflightFinding> small = check(cleanDesign(), {}, 20.0);
        QCOMPARE(small.size(), std::size_t(1));
        QCOMPARE(small.front().text, QStringLiteral("круг 1: линия 0,17 мм, меньше 0,2 мм"));
    }

    void oneFault_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i);
    }
    void oneFault()
    {
        QFETCH(int, index);
        const Case &c = cases()[std::size_t(index)];
        StampSettings s = cleanDesign();
        Tables t;
        c.design(s, t);
        const std::vector<PreflightFinding> findings = check(s, t);
        const QString report = preflightReport(findings);
        const auto found = std::find_if(findings.begin(), findings.end(), [&](const PreflightFinding &f) {
            return f.kind == c.kind && f.severity == c.severity;
        });
        QVERIFY2(found != findings.end(), qPrintable(report));
        QVERIFY2(found->text == QString::fromUtf8(c.says), qPrintable(report));
        QVERIFY(!found->places.empty());
        // Only the fault the case made is found.
        for (const PreflightFinding &f : findings)
            QVERIFY2(f.kind == c.kind, qPrintable(report));
    }

    void inkWidthOfTheDefaultSeal()
    {
        const Composition c = composeSeal(StampSettings::defaults(), {});
        QCOMPARE(sealInkWidth(*c.scene), 482.0);
        Scene empty;
        empty.size = QSize(500, 500);
        QCOMPARE(sealInkWidth(empty), 500.0);
    }

    // The default design has letters on circle lines and one cut by the edge: a short list,
    // merged by ring.
    void defaultDesignGivesAShortList()
    {
        const std::vector<PreflightFinding> findings = check(StampSettings::defaults(), {});
        const QString report = preflightReport(findings);
        QVERIFY2(findings.size() <= 20, qPrintable(report));
        QVERIFY2(countErrors(findings) > 0, qPrintable(report));
        qInfo().noquote() << report;
    }

    void mirroredSceneFindsTheSame()
    {
        StampSettings s = cleanDesign();
        Tables t;
        withRing(s, t, record("Н", 230, 50) + record("Ш", 246, 50));
        const Composition c = composeSeal(s, t);
        auto mirrored = std::make_shared<Scene>();
        mirrored->size = c.scene->size;
        mirrored->base = c.scene;
        mirrored->items.emplace_back(MirrorItem{true});
        // The raster falls differently on mirrored ink, so values agree to a raster step or two.
        const std::vector<PreflightFinding> plain = runPreflight(*c.scene, 40);
        const std::vector<PreflightFinding> flipped = runPreflight(*mirrored, 40);
        QCOMPARE(flipped.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            QCOMPARE(flipped[i].kind, plain[i].kind);
            QCOMPARE(flipped[i].severity, plain[i].severity);
            QVERIFY(std::abs(flipped[i].measuredMm - plain[i].measuredMm) <= 0.05);
        }
    }
};

VELMORA_TEST_MAIN(TestPreflight)
#include "test_preflight.moc"
