// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting a design in millimetres: what the check then finds, where the letters' ink lies in
// their bands, inner rings no larger than outer ones, refusals, repeatability and undo.

#include "document/sealdocument.h"
#include "render/canvas.h"
#include "render/composition.h"
#include "render/finestdetail.h"
#include "render/fitting.h"
#include "render/preflight.h"
#include "render/scenegeometry.h"
#include "testsupport.h"

#include <QUndoStack>

#include <cmath>

using namespace velmora;
using namespace velmora::test;

namespace {

using Kind = PreflightFinding::Kind;

// Middle of the square design area in px, used for both x and y; the radii below are measured from
// it.
constexpr double kCentre = kStampSize / 2.0;

// Sixty characters counting spaces and quotes. Ё and Й carry marks above the capitals and Щ a tail
// below, so the ink reaches past the plain capital height on both sides of the band.
const QString kSixtyLetters = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЁЛКИ-ПАЛКИ» ЙОШКАР");
const QString kShort = QStringLiteral("ООО «РОМАШКА»");
// Texts of rings 2 to 4, read at index ring - 1, so a further ring would need another entry here.
const QStringList kInnerTexts = {QStringLiteral("ОГРН 1161690012340"), QStringLiteral("ИНН 1655123453"),
                                 QStringLiteral("г. Казань")};

// Number fields are held as text in the settings, so the value goes in as decimal digits.
void setInt(StampSettings &s, IntField f, int v)
{
    s.intTexts[std::size_t(f)] = QString::number(v);
}

void setSwitch(StampSettings &s, Switch f, bool on)
{
    s.switches[std::size_t(f)] = on;
}

// A company seal of `rings` rings, each between two circles 40 px apart, laid out the old way
// at a distance that puts the letters in their band, with its centre texts.
FitDesign companySeal(int rings, const QString &outerText, int centreTexts = 0)
{
    // The letter tables start empty, and the fit has to fill them.
    FitDesign d{StampSettings::defaults(), {}};
    StampSettings &s = d.settings;
    // A ring needs a circle on each side, so one more circle than rings is drawn: three rings take
    // circles 0 to 3. Sizes run 490, 450, 410 and so on, and undrawn circles get theirs too.
    for (int k = 0; k < kCircleCount; ++k) {
        setSwitch(s, circleControls(k).drawn, k <= rings);
        setInt(s, circleControls(k).size, 490 - 40 * k);
        setInt(s, circleControls(k).width, 1);
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        setSwitch(s, rc.drawn, ring < rings);
        // Off at the start, so that finding it on afterwards proves the fit switched it.
        setSwitch(s, rc.alongCircle, false);
        s.texts[std::size_t(rc.text)] = ring == 0 ? outerText : kInnerTexts.at(ring - 1);
        // Distances of -30, -70, -110 step by the same 40 px as the circles, which keeps each ring
        // between its own pair.
        setInt(s, rc.distance, -30 - 40 * ring);
        // The outer text has the full turn from 0 to 360, while inner ones start out with only 30
        // to 150.
        setInt(s, rc.startAngle, ring == 0 ? 0 : 30);
        setInt(s, rc.endAngle, ring == 0 ? 360 : 150);
    }
    // Every centre text gets its wording, but only the first `centreTexts` of them are switched
    // on.
    for (int k = 0; k < kCentreTextCount; ++k) {
        const CentreTextControls &ct = centreTextControls(k);
        setSwitch(s, ct.drawn, k < centreTexts);
        s.texts[std::size_t(ct.text)] =
            k == 0 ? QStringLiteral("г. Москва") : QStringLiteral("Для документов");
    }
    return d;
}

// Composes anew from the settings and tables, so the check and the measurements see what the fit
// wrote and not an earlier scene.
SceneRef composed(const FitDesign &d)
{
    return composeSeal(d.settings, d.tables).scene;
}

// Index of a circle with the inner and outer edge of its drawn line, in px from the centre.
struct InkCircle {
    int circle;
    double inner, outer;
};

std::vector<InkCircle> inkCircles(const Scene &scene)
{
    std::vector<InkCircle> circles;
    scene.forEachItem([&](const SceneItem &item) {
        if (const auto *c = std::get_if<CircleItem>(&item)) {
            // The ink's edges already take in the pen's width, so a band measured between two
            // circles is the clear space and not the distance between their middles.
            const std::optional<InkRing> r = inkRing(*c);
            circles.push_back({c->origin.group, r->innerX(), r->outerX()});
        }
    });
    return circles;
}

// Each ring letter's glyph outline on the design area.
std::vector<std::pair<const TextItem *, QPainterPath>> ringGlyphs(const Scene &scene, DesignFonts &fonts)
{
    // Spaces are left out, having no ink to measure. The pointers lead to the scene's own items,
    // so the scene must outlive the result.
    std::vector<std::pair<const TextItem *, QPainterPath>> glyphs;
    scene.forEachItem([&](const SceneItem &item) {
        const auto *t = std::get_if<TextItem>(&item);
        if (t && t->origin.kind == ItemOrigin::Kind::RingLetter && showsInk(t->text))
            glyphs.push_back({t, letterCellTransform(*t).map(fonts.outline(*t, drawnRun(t->text)))});
    });
    return glyphs;
}

// Gathers the findings' texts so that a failing test prints what the check found.
QStringList lines(const std::vector<PreflightFinding> &findings)
{
    QStringList out;
    for (const PreflightFinding &f : findings)
        out << f.text;
    return out;
}

// Looks at findings of any severity, so a mere warning of these four kinds counts too. Small
// letters are left out: as an error they fail the error count, and as a warning they are allowed.
bool hasRepairableRingFinding(const std::vector<PreflightFinding> &findings, int ring)
{
    return std::any_of(findings.begin(), findings.end(), [&](const PreflightFinding &f) {
        return f.ring == ring && (f.kind == Kind::LetterOnCircle || f.kind == Kind::LettersTouch ||
                                  f.kind == Kind::NarrowGap || f.kind == Kind::CutByEdge);
    });
}

} // namespace

// Most tests build a seal with companySeal, fit it in place, and then judge the changed design by
// composing and checking it again. The last two go through SealDocument instead, because undo
// steps exist only there.
class TestFitting : public QObject
{
    Q_OBJECT

private slots:
    // Three diameters, one to four rings and two outer texts make 24 rows. The number of centre
    // texts is rings % 3, so one to four rings get 1, 2, 0 and 1 of them.
    void fittedDesignsPassTheCheck_data()
    {
        QTest::addColumn<int>("rings");
        QTest::addColumn<QString>("outerText");
        QTest::addColumn<int>("centreTexts");
        QTest::addColumn<double>("diameter");
        for (double diameter : {30.0, 40.0, 50.0}) {
            for (int rings = 1; rings <= 4; ++rings) {
                for (bool longText : {false, true}) {
                    const QByteArray name = QByteArray::number(rings) + " ring(s), " +
                                            (longText ? "60 letters" : "short") + ", " +
                                            QByteArray::number(diameter) + " mm";
                    QTest::newRow(name.constData())
                        << rings << (longText ? kSixtyLetters : kShort) << rings % 3 << diameter;
                }
            }
        }
    }

    // No error; every glyph's ink at least the gap limit inside its band; the cells along the
    // arc spaced evenly.
    void fittedDesignsPassTheCheck()
    {
        QFETCH(int, rings);
        QFETCH(QString, outerText);
        QFETCH(int, centreTexts);
        QFETCH(double, diameter);
        FitDesign d = companySeal(rings, outerText, centreTexts);
        // The same limits go to the fit and to the check; with different ones a correct fit could
        // still be reported.
        const PreflightLimits limits;
        const FitOutcome outcome = fitAllOfDesign(d, diameter, limits);
        QVERIFY2(outcome.status, qPrintable(outcome.status.message()));

        const SceneRef scene = composed(d);
        const std::vector<PreflightFinding> findings = runPreflight(*scene, diameter, limits);
        QVERIFY2(countErrors(findings) == 0, qPrintable(lines(findings).join(QLatin1Char('\n'))));
        for (int ring = 0; ring < rings; ++ring) {
            QVERIFY(outcome.laidOut[std::size_t(ring)]);
            QVERIFY(d.settings.isChecked(ringControls(ring).alongCircle));
            // Stricter than the error count above: for a fitted ring even a warning about
            // touching, narrow gaps or cutting off fails.
            QVERIFY2(!hasRepairableRingFinding(findings, ring), qPrintable(lines(findings).join('\n')));
        }

        // The diameter in mm belongs to the width of the ink, not to the whole design area. An ink
        // width of 980 px at 40 mm would give about 0.041 mm per px. It is taken after the fit,
        // which may change that width.
        const double mmPerPx = diameter / sealInkWidth(*scene);
        // The limit is in mm and the glyph outlines are in px, hence the division.
        const double gap = limits.gapWarning / mmPerPx;
        // Read from the outside in: no ring's capitals taller than those of a ring outside it.
        TrueSizeCapHeights caps(mmPerPx);
        // Comparing each ring with its outer neighbour is enough, since the order carries through
        // all of them. Heights in mm are compared and not point sizes, because faces and weights
        // may differ in capital height at one size.
        for (int ring = 1; ring < rings; ++ring) {
            const FontSpec outer = d.settings.ringDrawFont(ring - 1), inner = d.settings.ringDrawFont(ring);
            QVERIFY2(caps.mm(inner.face, inner.pointSize, inner.weight) <=
                         caps.mm(outer.face, outer.pointSize, outer.weight),
                     qPrintable(QStringLiteral("ring %1 at %2 pt, ring %3 at %4 pt")
                                    .arg(ring + 1)
                                    .arg(inner.pointSize)
                                    .arg(ring)
                                    .arg(outer.pointSize)));
        }
        const std::vector<InkCircle> circles = inkCircles(*scene);
        // Checked before the bands are read, since ring k looks up circles k and k + 1 by position
        // in this list.
        QCOMPARE(int(circles.size()), rings + 1);
        for (const InkCircle &c : circles)
            QVERIFY((c.outer - c.inner) * mmPerPx >= limits.lineWarning);
        DesignFonts fonts;
        for (const auto &[item, glyph] : ringGlyphs(*scene, fonts)) {
            const int ring = item->origin.group;
            // Ring k lies between circle k and circle k + 1.
            const double outer = circles.at(std::size_t(ring)).inner;
            const double inner = circles.at(std::size_t(ring) + 1).outer;
            // Every point of the flattened outline is tested and not its bounding box: the box of
            // a turned letter has corners with no ink in them, which could fail a letter that
            // fits.
            for (const QPolygonF &poly : glyph.toSubpathPolygons()) {
                for (const QPointF &p : poly) {
                    const double r = std::hypot(p.x() - kCentre, p.y() - kCentre);
                    QVERIFY2(r <= outer - gap && r >= inner + gap,
                             qPrintable(QStringLiteral("ring %1 letter «%2» at radius %3, band %4 to %5")
                                            .arg(ring + 1)
                                            .arg(item->text)
                                            .arg(r)
                                            .arg(inner + gap)
                                            .arg(outer - gap)));
                }
            }
        }

        // Even spacing: the white between neighbouring cells along the circle is one gap,
        // give or take the whole pixels the records are rounded to.
        for (int ring = 0; ring < rings; ++ring) {
            // Inputs are read from the fitted settings, so the radius and font are those the
            // letters were placed with. The distance is added to the centre: -30 gives a radius 30
            // px less than kCentre.
            const RingLayoutInputs inputs = ringLayoutInputs(d.settings, ring);
            const double radius = kCentre + inputs.distance;
            const QFontMetrics &m = fonts.metrics(inputs.font);
            const LetterTable &table = d.tables[std::size_t(ring)];
            std::vector<double> whites;
            // A record takes five entries, of which the letter, x, y and degrees are read here.
            // Starting at 5 gives each letter a predecessor, and i + 4 < size leaves out an
            // incomplete record: ten entries give one white.
            for (qsizetype i = 5; i + 4 < table.size(); i += 5) {
                // A record holds the position and turn of a cell, not its middle, so the item is
                // rebuilt with the ring's font and the middle is mapped onto the design area.
                const auto centreOf = [&](qsizetype at) {
                    TextItem t;
                    t.x = table.at(at + 1).toInt();
                    t.y = table.at(at + 2).toInt();
                    t.degrees = table.at(at + 3).toInt();
                    t.face = inputs.font.face;
                    t.pointSize = inputs.font.pointSize;
                    t.weight = inputs.font.weight;
                    t.text = table.at(at);
                    const QSizeF cell = fonts.cellSize(t);
                    return letterCellTransform(t).map(QPointF(cell.width() / 2, cell.height() / 2));
                };
                const QPointF a = centreOf(i - 5), b = centreOf(i);
                // atan2 jumps from π to -π, so neighbours on either side of the jump would seem
                // almost a full turn apart. The remainder folds that away: angles of 3.1 and -3.1
                // differ by 6.2 but give a turn of about 0.083.
                const double turn = std::abs(std::remainder(std::atan2(b.y() - kCentre, b.x() - kCentre) -
                                                                std::atan2(a.y() - kCentre, a.x() - kCentre),
                                                            2 * M_PI));
                // Arc length between the two middles less half of each letter's advance. A turn of
                // 0.1 at radius 470 is 47 px; with advances of 30 and 34 the white is 47 - 32 = 15
                // px.
                whites.push_back(turn * radius -
                                 (m.horizontalAdvance(table.at(i - 5)) + m.horizontalAdvance(table.at(i))) /
                                     2.0);
            }
            // A ring of fewer than two letters has no white, and the minimum and maximum below
            // need at least one.
            if (whites.empty())
                continue;
            const auto [least, most] = std::minmax_element(whites.begin(), whites.end());
            QVERIFY2(
                *most - *least <= 3.0,
                qPrintable(
                    QStringLiteral("ring %1: white from %2 to %3 px").arg(ring + 1).arg(*least).arg(*most)));
        }
    }

    void fittingAFittedDesignChangesNothing_data()
    {
        QTest::addColumn<int>("rings");
        QTest::addColumn<QString>("outerText");
        QTest::newRow("one ring") << 1 << kShort;
        QTest::newRow("three rings, long text") << 3 << kSixtyLetters;
    }

    // Fits the whole design twice, then each ring and centre text singly. All must agree with the
    // first result, so the single fits have to reach the same answer as the whole one.
    void fittingAFittedDesignChangesNothing()
    {
        QFETCH(int, rings);
        QFETCH(QString, outerText);
        FitDesign d = companySeal(rings, outerText, 2);
        QVERIFY(fitAllOfDesign(d, 40.0, {}).status);
        const FitDesign once = d;
        QVERIFY(fitAllOfDesign(d, 40.0, {}).status);
        QCOMPARE(d.settings, once.settings);
        QCOMPARE(d.tables, once.tables);
        // The design is carried from one call to the next without a reset, and compared after each
        // so that the first ring to drift is the one that fails.
        for (int ring = 0; ring < rings; ++ring) {
            QVERIFY(fitOneRing(d, ring, 40.0, {}).status);
            QCOMPARE(d.settings, once.settings);
            QCOMPARE(d.tables, once.tables);
        }
        for (int centre = 0; centre < kCentreTextCount; ++centre) {
            QVERIFY(fitOneCentreText(d, centre, 40.0, {}).status);
            QCOMPARE(d.settings, once.settings);
        }
    }

    // Each row spoils one number of a sound seal; the last column is the wording the refusal must
    // contain, with circles and rings counted from 1.
    void refusesADesignThatIsNotConcentric_data()
    {
        QTest::addColumn<IntField>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("named");
        QTest::newRow("circle 1 smaller") << role::outerCircleSize << 480 << QStringLiteral("круга 1");
        QTest::newRow("ring 1 beyond its circle")
            << ringControls(0).distance << 4 << QStringLiteral("кольца 1");
        QTest::newRow("ring 2 beyond its circle")
            << ringControls(1).distance << 1 << QStringLiteral("кольца 2");
    }

    void refusesADesignThatIsNotConcentric()
    {
        QFETCH(IntField, field);
        QFETCH(int, value);
        QFETCH(QString, named);
        FitDesign d = companySeal(2, kShort, 1);
        setInt(d.settings, field, value);
        // Kept to show that a refusal leaves no half-made change in the settings or the tables.
        const FitDesign before = d;
        const FitOutcome all = fitAllOfDesign(d, 40.0, {});
        QVERIFY(!all.status);
        QVERIFY2(all.status.message().contains(named), qPrintable(all.status.message()));
        QCOMPARE(d.settings, before.settings);
        QCOMPARE(d.tables, before.tables);
        // The single fit is tried on the ring the row spoils: index 1 for the second ring's
        // distance, otherwise index 0, which also serves the row that changes the outer circle.
        const int ring = field == ringControls(1).distance ? 1 : 0;
        QVERIFY(!fitOneRing(d, ring, 40.0, {}).status);
        QCOMPARE(d.settings, before.settings);
        QCOMPARE(d.tables, before.tables);
    }

    // A band of 14 px between circle 1 and circle 2 holds no readable letter at 40 mm: one
    // ring's fit does its best and the check still says so; the whole fit moves circle 2 in.
    void aBandTooNarrowIsWidenedOnlyByTheWholeFit()
    {
        FitDesign d = companySeal(2, kShort, 1);
        // Circle 2 moves from 450 out to 474, only 16 px from circle 1 at 490. The distance goes
        // from -30 to -18 so that the letters still start between the two.
        setInt(d.settings, circleControls(1).size, 474);
        setInt(d.settings, ringControls(0).distance, -18);
        // A copy, so that the whole fit below starts from the same narrow band and not from what
        // the single fit left.
        FitDesign one = d;
        QVERIFY(fitOneRing(one, 0, 40.0, {}).status);
        QCOMPARE(one.settings.value(circleControls(1).size), 474);
        const std::vector<PreflightFinding> left = runPreflight(*composed(one), 40.0);
        QVERIFY(std::any_of(left.begin(), left.end(), [](const PreflightFinding &f) {
            return f.ring == 0 && f.kind == Kind::SmallLetters &&
                   f.severity == PreflightFinding::Severity::Error;
        }));

        QVERIFY(fitAllOfDesign(d, 40.0, {}).status);
        QVERIFY(d.settings.value(circleControls(1).size) < 474);
        // Moving circle 2 inwards must not carry it past circle 3, which has to make room in turn.
        QVERIFY(d.settings.value(circleControls(2).size) < d.settings.value(circleControls(1).size));
        const std::vector<PreflightFinding> findings = runPreflight(*composed(d), 40.0);
        QVERIFY2(countErrors(findings) == 0, qPrintable(lines(findings).join('\n')));
    }

    // With no circle inside it, a ring's band would reach the centre; it keeps to the outer
    // fifth of the radius, and the centre texts get the middle.
    void aRingWithNothingInsideLeavesTheMiddle()
    {
        FitDesign d = companySeal(1, kShort, 2);
        // A seal of one ring draws circles 0 and 1, so this leaves the outer circle alone.
        setSwitch(d.settings, circleControls(1).drawn, false);
        QVERIFY(fitAllOfDesign(d, 40.0, {}).status);
        const SceneRef scene = composed(d);
        const std::vector<PreflightFinding> findings = runPreflight(*scene, 40.0);
        QVERIFY2(countErrors(findings) == 0, qPrintable(lines(findings).join('\n')));
        // The only circle left, so the front of the list is the outer one. With its inner edge at
        // 480 px, no ink of a letter may come nearer the centre than 384 px.
        const double outer = inkCircles(*scene).front().inner;
        DesignFonts fonts;
        for (const auto &[item, glyph] : ringGlyphs(*scene, fonts))
            for (const QPolygonF &poly : glyph.toSubpathPolygons())
                for (const QPointF &p : poly)
                    QVERIFY(std::hypot(p.x() - kCentre, p.y() - kCentre) >= 0.8 * outer);
    }

    void eachFitIsOneUndoStep_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("all") << 0;
        QTest::newRow("ring 1") << 1;
        QTest::newRow("centre text 2") << 2;
        QTest::newRow("circle 1's pen") << 3;
    }

    // The number picks the call to make; whichever it is, one undo must bring back the whole
    // earlier state, however many fields the fit changed.
    void eachFitIsOneUndoStep()
    {
        QFETCH(int, operation);
        SealDocument doc;
        const FitDesign seal = companySeal(2, kShort, 2);
        // The seal is copied field by field through the document's setters, so the undo steps are
        // counted only after the filling and the composing are done.
        for (std::size_t i = 0; i < kIntFieldCount; ++i)
            doc.setIntText(IntField(i), seal.settings.intTexts[i]);
        for (std::size_t i = 0; i < kSwitchCount; ++i)
            doc.setChecked(Switch(i), seal.settings.switches[i]);
        for (std::size_t i = 0; i < kTextFieldCount; ++i)
            doc.setText(TextField(i), seal.settings.texts[i]);
        QVERIFY(doc.compose());
        const DesignState before = doc.state();
        const int steps = doc.undoStack().count();

        Status status;
        switch (operation) {
        case 0:
            status = doc.fitAll();
            break;
        case 1:
            status = doc.fitRing(0);
            break;
        case 2:
            status = doc.fitCentreText(1);
            break;
        default:
            status = doc.fitCirclePen(0);
            break;
        }
        QVERIFY2(status, qPrintable(status.message()));
        QCOMPARE(doc.undoStack().count(), steps + 1);
        // Without this a step that changed nothing would pass, as undoing it would also give the
        // earlier state.
        QVERIFY(!(doc.state() == before));
        // Only the whole fit and the ring's fit lay out ring 1, so only they must leave it along
        // its circle and following its text.
        if (operation <= 1) {
            QVERIFY(doc.followsText(0));
            QVERIFY(doc.isChecked(ringControls(0).alongCircle));
        }
        doc.undo();
        QVERIFY(doc.state() == before);
    }

    void aRefusedFitIsNoStep()
    {
        SealDocument doc;
        // This edit comes before the count and the saved state, so neither blames it on the fit.
        // The message must quote the 470 set here.
        doc.setValue(role::outerCircleSize, 470);
        const DesignState before = doc.state();
        const int steps = doc.undoStack().count();
        const Status status = doc.fitAll();
        QVERIFY(!status);
        QVERIFY(status.message().contains(QStringLiteral("470")));
        // Both the count and the state are compared: an empty step would leave the state alone but
        // still show in the count.
        QCOMPARE(doc.undoStack().count(), steps);
        QVERIFY(doc.state() == before);
    }
};

VELMORA_TEST_MAIN(TestFitting)
#include "test_fitting.moc"
