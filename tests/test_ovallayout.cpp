// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/limitsets.h"
#include "model/ovaldesign.h"
#include "render/ellipselayout.h"
#include "render/ovalcomposition.h"
#include "render/ovalfitting.h"
#include "render/scenegeometry.h"
#include "testsupport.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <limits>
#include <numbers>

using namespace velmora;

// Tests how oval seals are laid out, fitted and composed, by measuring the result again with
// independent means: dense walks round an ellipse, polygon lengths and fonts read at a large size.
// Most tests build a design, compose it into a scene, turn scene units back into millimetres about
// the centre and compare with what the design asked for. Angles start at nine o'clock and grow
// clockwise, so 90 is the top and 270 the bottom, while y grows downwards. The last tests feed in
// empty, huge and non-finite values and ask for bounded results.
Q_DECLARE_METATYPE(velmora::OvalDesign)

namespace {

constexpr double kPi = std::numbers::pi;

// The nearest point of an ellipse found by walking it densely and then narrowing in: an
// oracle that shares nothing with the layout's arithmetic.
struct Nearest {
    // Parameter of the point (-a cos t, -b sin t), in radians. It is not the polar angle of that
    // point, and it may come out slightly below 0 when the nearest point is at nine o'clock.
    double t = 0;
    double distance = 0;
};
// Works in two stages. 20000 even steps find the neighbourhood of the nearest point, which keeps
// the search from settling in a merely local dip; then the stretch one step to either side is
// narrowed by thirds.
Nearest nearestByWalking(double a, double b, QPointF p)
{
    auto dist = [&](double t) { return std::hypot(-a * std::cos(t) - p.x(), -b * std::sin(t) - p.y()); };
    constexpr int kSteps = 20000;
    Nearest best{0, dist(0)};
    // Step 0 is already in best, and step kSteps would be the same point again after a full turn.
    for (int k = 1; k < kSteps; ++k) {
        const double t = 2 * kPi * k / kSteps;
        const double d = dist(t);
        if (d < best.distance)
            best = {t, d};
    }
    double lo = best.t - 2 * kPi / kSteps, hi = best.t + 2 * kPi / kSteps;
    for (int i = 0; i < 100; ++i) {
        // Drops the outer third on the worse side, so 2/3 of the bracket is left each round. After
        // 100 rounds it has shrunk by a factor of about 1e17, down to the limits of a double. This
        // needs a single dip inside the bracket, which the coarse walk provides.
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (dist(m1) < dist(m2))
            hi = m2;
        else
            lo = m1;
    }
    const double t = (lo + hi) / 2;
    return {t, dist(t)};
}

// Arc length from t0 forward to t1 along a fine polygon.
double arcByPolygon(double a, double b, double t0, double t1)
{
    // An end that lies before the start is reached by going on past nine o'clock: from 6.2 to 0.1
    // the end becomes about 6.38, a short arc and not a negative one. Equal ends give length 0.
    while (t1 < t0)
        t1 += 2 * kPi;
    // The number of sides follows the share of a full turn, so a quarter gets about 100000 and the
    // precision stays alike. At least one side is kept, since the loop divides by steps.
    const int steps = std::max(1, int((t1 - t0) / (2 * kPi) * 400000));
    double length = 0;
    QPointF last(-a * std::cos(t0), -b * std::sin(t0));
    for (int k = 1; k <= steps; ++k) {
        const double t = t0 + (t1 - t0) * k / steps;
        const QPointF p(-a * std::cos(t), -b * std::sin(t));
        length += std::hypot(p.x() - last.x(), p.y() - last.y());
        last = p;
    }
    return length;
}

// The smaller angle between two directions in degrees, from 0 to 180, whatever whole turns either
// of them carries. For 359 and 1 the remainder is 358, which folds to -2 and gives 2; 3630 and 30
// give 0.
double angleDifference(double x, double y)
{
    double d = std::fmod(x - y, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return std::abs(d);
}

// A font measured on its own, at a large em, for what a placed item's letters measure.
QFontMetricsF referenceMetrics(const PlacedTextItem &item)
{
    QFont font(item.face);
    // At 1000 pixels to the em a measure divided by 1000 is a fraction of the em, which callers
    // multiply by the item's em in mm.
    font.setPixelSize(1000);
    font.setWeight(QFont::Weight(item.weight));
    // Hinting may fit advances to the pixel grid of this size; without it they scale evenly down
    // to the size of the placed letter.
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font);
}

// What a composed scene shows in mm about the seal's centre.
struct SceneInMm {
    // Held by reference, so the scene must outlive this helper. The tests keep both as locals, the
    // scene declared first.
    const Scene &scene;
    // Divided as a real number: a scene 333 units high has its centre at 166.5.
    QPointF centre() const { return QPointF(scene.size.width() / 2.0, scene.size.height() / 2.0); }
    // Moves the origin to the seal's centre but keeps y growing downwards. At 0.1216 mm per unit,
    // a point 50 units right of the centre comes out at x = 6.08.
    QPointF mm(QPointF units) const { return (units - centre()) * scene.mmPerUnit; }
    double emMm(const PlacedTextItem &item) const { return item.pixelSize * scene.mmPerUnit; }
    // The glyph outlines of a placed item as polygons in mm about the seal's centre.
    QList<QPolygonF> inkMm(const PlacedTextItem &item) const
    {
        QFont font(item.face);
        font.setPixelSize(1000);
        font.setWeight(QFont::Weight(item.weight));
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        QPainterPath path;
        path.addText(0, 0, font, item.text);
        const double scale = emMm(item) / 1000.0;
        // Into the cell, its centre at the origin, then turned and moved to the item's centre.
        QTransform t;
        const QPointF at = mm(item.centre);
        t.translate(at.x(), at.y());
        // An item's degrees count counter-clockwise, while a positive rotation turns clockwise
        // where y points down, hence the minus.
        t.rotate(-item.degrees);
        t.scale(scale, scale);
        // QTransform applies the call made last to the points first, so this shift comes before
        // scaling and turning. The text starts with its baseline at the origin; half the advance
        // to the left and half of ascent minus descent downwards bring the middle of the cell
        // there. With an ascent of 900 and a descent of 200 the baseline goes 350 down.
        t.translate(-metrics.horizontalAdvance(item.text) / 2.0,
                    (metrics.ascent() - metrics.descent()) / 2.0);
        return path.toFillPolygons(t);
    }
};

// Keeps the scene's order, and callers rely on that being the reading order: they take the front
// and back as the ring's ends and compare each letter with the next. Blanks have no item, so the
// letters' indices may skip.
std::vector<PlacedTextItem> lettersOfRing(const Scene &scene, int ring)
{
    std::vector<PlacedTextItem> letters;
    for (const SceneItem &item : scene.items) {
        if (const auto *p = std::get_if<PlacedTextItem>(&item)) {
            if (p->origin.kind == ItemOrigin::Kind::OvalRingLetter && p->origin.group == ring)
                letters.push_back(*p);
        }
    }
    return letters;
}

// A design with a single ring to measure: the second ring has no text and the centre lines are
// hidden. The tests that use it repeat its inset of 3.0 mm and spacing of 0.5 mm as plain numbers,
// so these must change together.
OvalDesign oneRing(double width, double height, const QString &text, double start, double end,
                   bool spread = true)
{
    OvalDesign d;
    d.widthMm = width;
    d.heightMm = height;
    d.rings[0].text = text;
    d.rings[0].startDegrees = start;
    d.rings[0].endDegrees = end;
    d.rings[0].capHeightMm = 2.0;
    d.rings[0].insetMm = 3.0;
    d.rings[0].spread = spread;
    d.rings[0].spacingMm = 0.5;
    d.rings[1].text.clear();
    for (OvalCentreLine &line : d.centreLines)
        line.shown = false;
    return d;
}

const QString kLongText = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ");
const QString kShortText = QStringLiteral("ОТДЕЛ КАДРОВ");

// Whether a point lies inside the ellipse.
bool inside(const Ellipse &e, QPointF p)
{
    // The comparison is strict, so a point on the line itself counts as outside. Both semi-axes
    // must differ from zero.
    return (p.x() / e.a) * (p.x() / e.a) + (p.y() / e.b) * (p.y() / e.b) < 1.0;
}

} // namespace

// The class has no state of its own: each slot builds its own design and scene, so the tests can
// run singly and in any order.
class TestOvalLayout : public QObject
{
    Q_OBJECT

private slots:
    void lettersAlongTheEllipse_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("spread");
        // Start before end runs clockwise, start after end counter-clockwise. From -40 to 220 the
        // text sweeps 260 degrees over the top; from 320 to 220 it goes 100 degrees along the
        // bottom, from lower left to lower right, so it still reads left to right.
        for (const OvalPreset &p : kOvalPresets) {
            const QByteArray n(p.name);
            QTest::newRow(n + " top, clockwise")
                << p.widthMm << p.heightMm << kLongText << -40.0 << 220.0 << true;
            QTest::newRow(n + " bottom, counter-clockwise")
                << p.widthMm << p.heightMm << kShortText << 320.0 << 220.0 << true;
            // 330 and 210 lie 60 degrees to either side of the bottom at 270. The test of rings
            // that are not spread needs this symmetry, as it compares the two ends as mirror
            // images.
            QTest::newRow(n + " bottom, spaced")
                << p.widthMm << p.heightMm << kShortText << 330.0 << 210.0 << false;
            QTest::newRow(n + " round the whole oval")
                << p.widthMm << p.heightMm << kLongText << 10.0 << 370.0 << true;
        }
        QTest::newRow("across nine o'clock") << 45.0 << 30.0 << kShortText << -60.0 << 60.0 << true;
        QTest::newRow("along a side, clockwise") << 60.0 << 40.0 << kShortText << 130.0 << 230.0 << true;
        QTest::newRow("taller than wide") << 30.0 << 45.0 << kLongText << 0.0 << 180.0 << true;
        // Ten whole turns on top of 30 and 150 must give the same letters as those angles alone.
        QTest::newRow("many turns of the angle")
            << 50.0 << 35.0 << kShortText << 3600.0 + 30 << 3600.0 + 150 << true;
        QTest::newRow("counter-clockwise, negative") << 50.0 << 35.0 << kShortText << -30.0 << -150.0 << true;
    }

    // Each letter's cell centre stands on its ellipse, turned to the tangent in the reading
    // direction, and the gaps between neighbouring cells are one along the arc.
    void lettersAlongTheEllipse()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, text);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, spread);
        const OvalDesign design = oneRing(width, height, text, start, end, spread);
        const Scene scene = composeOval(design);
        const SceneInMm in{scene};
        const std::vector<PlacedTextItem> letters = lettersOfRing(scene, 0);
        const QStringList all = lettersOf(text);
        // Spaces take up room and an index but are not drawn: the short text has 12 characters,
        // one of them a space, so 11 items are expected.
        QCOMPARE(qsizetype(letters.size()), all.size() - all.count(QStringLiteral(" ")));
        // The 3.0 is the inset set by oneRing, taken off both semi-axes: a seal of 45 by 30 mm has
        // its letters on an ellipse of 19.5 by 12.
        const double a = width / 2 - 3.0, b = height / 2 - 3.0;
        const bool clockwise = start <= end;

        std::vector<double> ts;
        for (const PlacedTextItem &letter : letters) {
            // Recovers where on the ellipse the letter stands from its drawn place alone. The
            // parameter found serves the tangent here and the arc lengths further down.
            const Nearest n = nearestByWalking(a, b, in.mm(letter.centre));
            QVERIFY2(n.distance < 0.05,
                     qPrintable(QStringLiteral("%1 is %2 mm off").arg(letter.text).arg(n.distance)));
            const double dir = clockwise ? 1.0 : -1.0;
            // The derivative of (-a cos t, -b sin t), turned about for a counter-clockwise ring.
            // At the top a clockwise ring gives (a, 0), and at the bottom a counter-clockwise one
            // gives (a, 0) too: 0 degrees, an upright letter in both places.
            const QPointF tangent(dir * a * std::sin(n.t), -dir * b * std::cos(n.t));
            // y is negated because the scene's y points down while letter angles count
            // counter-clockwise. A clockwise letter at nine o'clock heads straight up and so is
            // expected at 90.
            const double expected = std::atan2(-tangent.y(), tangent.x()) * 180 / kPi;
            QVERIFY2(angleDifference(letter.degrees, expected) < 1.0,
                     qPrintable(QStringLiteral("%1 at %2, the tangent at %3")
                                    .arg(letter.text)
                                    .arg(letter.degrees)
                                    .arg(expected)));
            ts.push_back(n.t);
        }

        // The first centre at the start angle; spread, the last at the end angle.
        auto polar = [&](const PlacedTextItem &l) {
            // Start and end angles are polar angles seen from the centre, so the parameter from
            // the walk would not do. On the ellipse of 19.5 by 12 a parameter of 45 degrees is
            // seen at about 31.6.
            const QPointF p = in.mm(l.centre);
            double deg = std::atan2(-p.y(), -p.x()) * 180 / kPi;
            return deg < 0 ? deg + 360 : deg;
        };
        // On a full turn the end angle is the start again, where the first letter already stands.
        // The last letter stops short of it, so its angle is checked for partial arcs only.
        const bool whole = std::abs(end - start) >= 360;
        if (spread) {
            QVERIFY(angleDifference(polar(letters.front()), start) < 0.01);
            if (!whole)
                QVERIFY(angleDifference(polar(letters.back()), end) < 0.01);
        } else {
            // Centred on an arc symmetric about six o'clock.
            QVERIFY(std::abs(in.mm(letters.front().centre).x() + in.mm(letters.back().centre).x()) < 0.05);
        }

        // Gaps along the arc, the advances measured on their own.
        std::vector<double> gaps;
        for (std::size_t k = 0; k + 1 < letters.size(); ++k) {
            const PlacedTextItem &l = letters[k], &m = letters[k + 1];
            const QFontMetricsF metrics = referenceMetrics(l);
            const double em = in.emMm(l) / 1000.0;
            // arcByPolygon walks towards growing t, which is clockwise; for a counter-clockwise
            // ring the later letter is therefore the starting point.
            const double arc =
                clockwise ? arcByPolygon(a, b, ts[k], ts[k + 1]) : arcByPolygon(a, b, ts[k + 1], ts[k]);
            // From centre to centre lie half of each letter's own advance, the full advances of
            // any blanks between them, and the gaps.
            double between = (metrics.horizontalAdvance(l.text) + metrics.horizontalAdvance(m.text)) / 2 * em;
            for (int i = l.origin.index + 1; i < m.origin.index; ++i)
                between += metrics.horizontalAdvance(all.at(i)) * em;
            // Each step of the index has one gap. In the short text the letters at 4 and 6 stand
            // round a space, so what is left of the arc there is two gaps and is halved.
            gaps.push_back((arc - between) / (m.origin.index - l.origin.index));
        }
        const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
        // Compares the widest and the narrowest gap, so a slow drift along the ring shows up even
        // where neighbouring gaps nearly agree. At least two letters are needed, or there would be
        // no gap to dereference.
        QVERIFY2(*most - *least < 0.02,
                 qPrintable(QStringLiteral("gaps from %1 to %2 mm").arg(*least).arg(*most)));
        // 0.5 is the spacing from oneRing. It holds because these texts fit their arcs with room
        // left.
        if (!spread)
            QVERIFY2(std::abs(*least - 0.5) < 0.02, qPrintable(QString::number(*least)));
    }

    // The layout itself on advances given outright: where the ends stand and how the spacing
    // of a ring that is not spread gives way to its arc.
    void layoutEnds_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<int>("letters");
        QTest::addColumn<double>("firstDegrees"); // polar angle of the first centre; NaN: not checked
        QTest::addColumn<double>("lastDegrees");
        // Marks the row whose end angles follow from the advances and are not known beforehand.
        // Both columns carry it together, since the test looks at the first one alone.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("spread") << 30.0 << 150.0 << true << 8 << 30.0 << 150.0;
        QTest::newRow("one letter spread stands at the start") << 30.0 << 150.0 << true << 1 << 30.0 << 30.0;
        QTest::newRow("one letter spaced stands in the middle")
            << 30.0 << 150.0 << false << 1 << 90.0 << 90.0;
        QTest::newRow("spaced, symmetric about the top") << 30.0 << 150.0 << false << 5 << nan << nan;
        // Equal angles mean an arc of no length, not a full turn: the first and the last centre
        // are both expected at 90.
        QTest::newRow("start is end") << 90.0 << 90.0 << true << 6 << 90.0 << 90.0;
        // 40 advances of 1.5 mm make 60 mm on an arc of less than 5 mm. The ends must hold their
        // angles and the cells overlap; the next row expects the same of a ring that is not
        // spread, whose asked spacing then gives way.
        QTest::newRow("too long for its arc, spread") << 80.0 << 100.0 << true << 40 << 80.0 << 100.0;
        QTest::newRow("too long, spaced, spreads") << 80.0 << 100.0 << false << 40 << 80.0 << 100.0;
    }
    void layoutEnds()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(bool, spread);
        QFETCH(int, letters);
        QFETCH(double, firstDegrees);
        QFETCH(double, lastDegrees);
        const Ellipse e{20, 13};
        // Equal advances, with no font involved, so that the outcome depends on the geometry
        // alone. Five of them with gaps of 0.4 take 5 x 1.5 + 4 x 0.4 = 9.1 mm, which fits the arc
        // from 30 to 150.
        const std::vector<double> advances(std::size_t(letters), 1.5);
        const std::vector<EllipseLetter> cells = layoutAlongEllipse({e, start, end, spread, 0.4}, advances);
        QCOMPARE(int(cells.size()), letters);
        auto polar = [](QPointF p) {
            const double deg = std::atan2(-p.y(), -p.x()) * 180 / kPi;
            return deg < 0 ? deg + 360 : deg;
        };
        if (!std::isnan(firstDegrees)) {
            // The tolerance is far tighter than for composed scenes, because the cells come
            // straight from the layout in mm and have not passed through scene units or a font.
            QVERIFY(angleDifference(polar(cells.front().centre), firstDegrees) < 1e-6);
            QVERIFY(angleDifference(polar(cells.back().centre), lastDegrees) < 1e-6);
        } else {
            // Spaced and centred on an arc symmetric about the top: the ends mirror each other.
            QCOMPARE(ellipseRingGap({e, start, end, spread, 0.4}, advances), 0.4);
            // Mirrored about the vertical axis, the two ends have opposite x and equal y.
            QVERIFY(std::abs(cells.front().centre.x() + cells.back().centre.x()) < 1e-6);
            QVERIFY(std::abs(cells.front().centre.y() - cells.back().centre.y()) < 1e-6);
        }
    }

    // Round the whole ellipse the gap after the last letter is the gap between the others.
    void wholeWayRoundClosesWithTheSameGap()
    {
        const Ellipse e{22, 14};
        const std::vector<double> advances{1.0, 2.0, 1.5, 1.2, 2.2, 1.0, 1.7};
        // A sweep of exactly 360 degrees, spread; the spacing of 0 must have no say in the gap.
        const EllipseRing ring{e, 15, 375, true, 0};
        const std::vector<EllipseLetter> cells = layoutAlongEllipse(ring, advances);
        const double perimeter = EllipseArc(e, 0, 1).perimeter();
        const double gap = ellipseRingGap(ring, advances);
        // along counts from the first letter's centre, so what is left of the perimeter after the
        // last centre holds half of the last advance, the closing gap and half of the first
        // advance. Here the perimeter is about 114.50 mm and the advances add up to 10.6, so each
        // of the seven gaps is about 14.84 mm.
        const double closing = perimeter - cells.back().along - (advances.back() + advances.front()) / 2;
        QVERIFY(std::abs(closing - gap) < 1e-9);
        // Ramanujan's second approximation, good to far below a micrometre here.
        const double h = std::pow((e.a - e.b) / (e.a + e.b), 2);
        // The closing check takes the perimeter from the same arithmetic as the layout, so an
        // error common to both could go unseen there. This formula comes from outside it.
        const double ramanujan = kPi * (e.a + e.b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
        QVERIFY(std::abs(perimeter - ramanujan) < 1e-6);
    }

    void distanceToEllipse_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QPointF>("p");
        // From the centre the two ends of the short axis are equally near, so the nearest point is
        // not unique but the distance is: 12.
        QTest::newRow("centre") << 20.0 << 12.0 << QPointF(0, 0);
        QTest::newRow("inside, off the axes") << 20.0 << 12.0 << QPointF(5, -3);
        QTest::newRow("outside") << 20.0 << 12.0 << QPointF(-30, 20);
        // The end of the long axis is nearest only for points beyond (a² - b²) / a from the
        // centre, here 12.8. At 15 it is, and the distance is 5.
        QTest::newRow("on the long axis, inside") << 20.0 << 12.0 << QPointF(15, 0);
        QTest::newRow("on the short axis, outside") << 20.0 << 12.0 << QPointF(0, -14);
        QTest::newRow("taller than wide") << 10.0 << 25.0 << QPointF(4, 18);
        QTest::newRow("a circle") << 10.0 << 10.0 << QPointF(3, 4);
        QTest::newRow("near the end of a flat one") << 30.0 << 2.0 << QPointF(29, 0.5);
    }
    void distanceToEllipse()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QPointF, p);
        // The walk gives a plain length, so the distance must be positive inside the ellipse as
        // well as outside. Callers that care which side a point is on ask inside() too.
        const double expected = nearestByWalking(a, b, p).distance;
        QVERIFY2(std::abs(velmora::distanceToEllipse({a, b}, p) - expected) < 1e-6,
                 qPrintable(
                     QStringLiteral("%1, not %2").arg(velmora::distanceToEllipse({a, b}, p)).arg(expected)));
    }

    void bandWidth_data()
    {
        QTest::addColumn<double>("outerA");
        QTest::addColumn<double>("outerB");
        QTest::addColumn<double>("innerA");
        QTest::addColumn<double>("innerB");
        for (const OvalPreset &p : kOvalPresets) {
            // Taking the same inset off both semi-axes does not give a band of even width. With 25
            // by 15 outside and 20 by 10 inside, the axes are 5 mm apart, yet between them the
            // band narrows to about 4.8.
            for (const double inset : {1.0, 5.0, 8.0})
                QTest::newRow(QByteArray(p.name) + " inset " + QByteArray::number(inset))
                    << p.widthMm / 2 << p.heightMm / 2 << p.widthMm / 2 - inset << p.heightMm / 2 - inset;
        }
        QTest::newRow("circles") << 20.0 << 20.0 << 17.0 << 17.0;
        QTest::newRow("narrowest at the sides") << 25.0 << 15.0 << 18.0 << 13.0;
        QTest::newRow("narrowest at top and bottom") << 25.0 << 15.0 << 24.0 << 10.0;
        QTest::newRow("very flat inside") << 25.0 << 15.0 << 20.0 << 1.0;
        QTest::newRow("touching") << 25.0 << 15.0 << 25.0 << 10.0;
        // The inner ellipse sticks out at the sides, so there is no band left and the expected
        // width is 0.
        QTest::newRow("crossing") << 25.0 << 15.0 << 26.0 << 10.0;
    }
    // The band's narrowest place against every pair of points of two dense walks round the
    // ellipses.
    void bandWidth()
    {
        QFETCH(double, outerA);
        QFETCH(double, outerB);
        QFETCH(double, innerA);
        QFETCH(double, innerB);
        // Every inner point is held against every outer one, 4 million pairs a row; the cost grows
        // with the square of this number.
        constexpr int kSteps = 2000;
        std::vector<QPointF> outer(kSteps), inner(kSteps);
        for (int k = 0; k < kSteps; ++k) {
            const double t = 2 * kPi * k / kSteps;
            outer[std::size_t(k)] = QPointF(outerA * std::cos(t), outerB * std::sin(t));
            inner[std::size_t(k)] = QPointF(innerA * std::cos(t), innerB * std::sin(t));
        }
        double least = std::numeric_limits<double>::infinity();
        for (const QPointF &p : inner) {
            for (const QPointF &q : outer)
                least = std::min(least, std::hypot(p.x() - q.x(), p.y() - q.y()));
        }
        // The walk alone would find some small positive distance between ellipses that cross, so
        // the expected width is set to 0 unless the inner one is smaller on both axes.
        const bool nested = innerA < outerA && innerB < outerB;
        const double expected = nested ? least : 0.0;
        const double got = velmora::bandWidth({outerA, outerB}, {innerA, innerB});
        // Points up to about 0.08 mm apart on a semi-axis of 25 mm can miss the closest pair
        // slightly, which makes the expected width a little too large; the tolerance covers that.
        QVERIFY2(std::abs(got - expected) < 2e-3,
                 qPrintable(QStringLiteral("%1, not %2").arg(got).arg(expected)));
    }

    // The scene's units: the area's longer side is 500 of them and holds the outer size and the
    // outer pen's ink; every item says what it belongs to.
    void sceneUnitsAndOrigins()
    {
        OvalDesign d;
        d.widthMm = 60;
        d.heightMm = 40;
        // Shown, on the very edge, with a pen of 0.8 mm. Half of the pen reaches beyond the edge
        // on either side, which turns 60 by 40 into the 60.8 by 40.8 used below.
        d.ovals[0] = {true, 0.0, 0.8};
        d.ovals[2].shown = true;
        const Scene scene = composeOval(d);
        QCOMPARE(scene.size.width(), 500);
        QVERIFY(std::abs(scene.mmPerUnit - 60.8 / 500) < 1e-12);
        // 60.8 / 500 is 0.1216 mm per unit, and 40.8 / 0.1216 is about 335.5, so the scene is 336
        // units high.
        QCOMPARE(scene.size.height(), int(std::lround(40.8 / scene.mmPerUnit)));
        const SceneInMm in{scene};
        int ovals = 0, lines = 0;
        std::array<int, kOvalRingCount> letters{};
        for (const SceneItem &item : scene.items) {
            if (const auto *f = std::get_if<FigureItem>(&item)) {
                QCOMPARE(f->origin.kind, ItemOrigin::Kind::Oval);
                const double inset = d.ovals[std::size_t(f->origin.group)].insetMm;
                // The box follows the middle of the pen's line, so it is measured from the 60 mm
                // of the seal and not from the 60.8 with ink.
                QVERIFY(std::abs(f->box.width() * scene.mmPerUnit - (60 - 2 * inset)) < 1e-9);
                QVERIFY(std::abs(f->box.height() * scene.mmPerUnit - (40 - 2 * inset)) < 1e-9);
                QVERIFY((in.mm(f->box.center()) - QPointF()).manhattanLength() < 1e-9);
                QVERIFY(std::abs(f->penWidth * scene.mmPerUnit -
                                 d.ovals[std::size_t(f->origin.group)].penMm) < 1e-9);
                ++ovals;
            } else if (const auto *t = std::get_if<PlacedTextItem>(&item)) {
                if (t->origin.kind == ItemOrigin::Kind::OvalRingLetter) {
                    const QStringList all = lettersOf(d.rings[std::size_t(t->origin.group)].text);
                    // The index counts blanks as well, so the letter is looked up in the full list
                    // of the text's characters.
                    QCOMPARE(t->text, all.at(t->origin.index));
                    ++letters[std::size_t(t->origin.group)];
                } else {
                    QCOMPARE(t->origin.kind, ItemOrigin::Kind::OvalCentreLine);
                    QCOMPARE(t->text, d.centreLines[std::size_t(t->origin.group)].text);
                    ++lines;
                }
            }
        }
        QCOMPARE(ovals, 3);
        QCOMPARE(lines, 3);
        // The drawn letters of the default ring texts. These two numbers must be updated whenever
        // those texts change.
        QCOMPARE(letters[0], 37);
        QCOMPARE(letters[1], 8);
    }

    // The emblem keeps its proportions at its width in mm, its box centred where asked; with no
    // width it is not drawn.
    void emblemInMm_data()
    {
        QTest::addColumn<bool>("vector");
        QTest::addColumn<double>("widthMm");
        QTest::newRow("outlines") << true << 8.0;
        QTest::newRow("picture") << false << 12.5;
        QTest::newRow("no width") << true << 0.0;
    }
    void emblemInMm()
    {
        QFETCH(bool, vector);
        QFETCH(double, widthMm);
        OvalDesign d;
        if (vector) {
            // Outlines of 10 by 5 and a picture of 40 by 20 are both twice as wide as high, so one
            // expected height, half the width, serves both.
            d.emblem.paths.units = QSizeF(10, 5);
            d.emblem.paths.paths.addEllipse(QRectF(0, 0, 10, 5));
        } else {
            d.emblem.picture = QImage(40, 20, QImage::Format_RGB32);
            d.emblem.picture.fill(Qt::black);
        }
        d.emblem.widthMm = widthMm;
        d.emblem.centreMm = QPointF(2, -3);
        const Scene scene = composeOval(d);
        const SceneInMm in{scene};
        const EmblemItem *emblem = nullptr;
        for (const SceneItem &item : scene.items) {
            if (const auto *e = std::get_if<EmblemItem>(&item))
                emblem = e;
        }
        if (!(widthMm > 0)) {
            QVERIFY(!emblem);
            return;
        }
        QVERIFY(emblem);
        QCOMPARE(emblem->isVector(), vector);
        QVERIFY(std::abs(emblem->size.width() * scene.mmPerUnit - widthMm) < 1e-9);
        QVERIFY(std::abs(emblem->size.height() * scene.mmPerUnit - widthMm / 2) < 1e-9);
        const QPointF centre =
            in.mm(QPointF(emblem->x, emblem->y) + QPointF(emblem->size.width(), emblem->size.height()) / 2);
        // The place may be off by up to one scene unit in all, while the size above has to match
        // almost exactly.
        QVERIFY((centre - QPointF(2, -3)).manhattanLength() < scene.mmPerUnit);
    }

    // The drawn capitals are as tall as asked, measured on the face itself; centre lines have
    // their capitals' middle at their offset.
    void capitalHeightsAsAsked()
    {
        const OvalDesign d = OvalDesign{};
        const Scene scene = composeOval(d);
        const SceneInMm in{scene};
        int seen = 0;
        for (const SceneItem &item : scene.items) {
            const auto *t = std::get_if<PlacedTextItem>(&item);
            if (!t)
                continue;
            const QFontMetricsF metrics = referenceMetrics(*t);
            // The capital height as a fraction of the em, taken from the font, times the em the
            // letter was drawn with.
            const double cap = metrics.capHeight() / 1000 * in.emMm(*t);
            const bool ring = t->origin.kind == ItemOrigin::Kind::OvalRingLetter;
            const double asked = ring ? d.rings[std::size_t(t->origin.group)].capHeightMm
                                      : d.centreLines[std::size_t(t->origin.group)].capHeightMm;
            QVERIFY2(std::abs(cap - asked) < 0.005,
                     qPrintable(QStringLiteral("%1 for %2").arg(cap).arg(asked)));
            if (!ring) {
                // The ink of the capital "Н" from its baseline up.
                QPainterPath h;
                QFont font(t->face);
                font.setPixelSize(1000);
                font.setWeight(QFont::Weight(t->weight));
                font.setHintingPreference(QFont::PreferNoHinting);
                h.addText(0, 0, font, QStringLiteral("Н"));
                // The item's centre is the middle of its cell, and the baseline lies half of
                // ascent minus descent below it. Dividing by 2000 does the halving and the step
                // from 1000 pixels to one em at once.
                const double baseline =
                    in.mm(t->centre).y() + (metrics.ascent() - metrics.descent()) / 2000 * in.emMm(*t);
                // Outlines above the baseline have negative y, so adding the middle of the capital
                // moves up from the baseline. The result is compared with the offset directly,
                // which makes a positive offset lie below the seal's centre. The line is taken to
                // be level.
                const double middle = baseline + h.boundingRect().center().y() / 1000 * in.emMm(*t);
                QVERIFY2(std::abs(middle - d.centreLines[std::size_t(t->origin.group)].offsetMm) < 0.02,
                         qPrintable(QString::number(middle)));
            }
            ++seen;
        }
        // Keeps the test from passing on a scene with few or no texts, where the loop would have
        // had nothing to compare.
        QVERIFY(seen > 20);
    }

    void fittedRingsKeepTheirBand_data()
    {
        QTest::addColumn<OvalDesign>("design");
        QTest::newRow("default") << OvalDesign();
        for (const OvalPreset &p : kOvalPresets) {
            OvalDesign d;
            d.widthMm = p.widthMm;
            d.heightMm = p.heightMm;
            QTest::newRow(p.name) << d;
            // The row above already holds its own copy, so the same design can be changed for a
            // second one. Its arc, 45 to 135, is symmetric about the top.
            d.rings[0].text = QStringLiteral("ИП ИВАНОВ");
            d.rings[0].startDegrees = 45;
            d.rings[0].endDegrees = 135;
            d.rings[0].spread = false;
            QTest::newRow(QByteArray(p.name) + ", short, spaced") << d;
        }
        OvalDesign wide;
        wide.ovals[1].insetMm = 9;
        QTest::newRow("a wide band") << wide;
        OvalDesign third;
        // An oval at 3.5 mm leaves the ring less room, so the fitting has to take it as a border
        // of the band as well.
        third.ovals[2] = {true, 3.5, 0.2};
        QTest::newRow("a third oval narrows the band") << third;
        OvalDesign lower;
        // Д, Ц and Щ have tails below the baseline, which on a ring read clockwise point at the
        // inner oval. Capitals without tails would not test that side as hard.
        lower.rings[0].text = QStringLiteral("ДЕПАРТАМЕНТ ЦЕНТРАЛЬНОГО ЩИТА");
        QTest::newRow("letters below the line") << lower;
    }
    // A fitted ring's ink keeps the limits' gap from both ovals of its band and between
    // neighbouring letters, at the capitals' warning height or above.
    void fittedRingsKeepTheirBand()
    {
        QFETCH(OvalDesign, design);
        const PreflightLimits limits;
        // Changes the design in place and must come before composing, or the scene would show the
        // rings as they were.
        fitOvalRings(design, limits);
        const Scene scene = composeOval(design);
        const SceneInMm in{scene};
        for (int r = 0; r < kOvalRingCount; ++r) {
            // Fits the already fitted ring once more, to learn whether it reports a fit on the
            // very values that were drawn.
            const OvalRingFit fit = fitOvalRing(design, r, limits);
            QVERIFY(fit.fits);
            QVERIFY(design.rings[std::size_t(r)].capHeightMm >= limits.capWarning);
            const OvalBand band = ovalRingBand(design, r);
            const Ellipse outer = ovalEllipse(design, band.outerInsetMm);
            const Ellipse inner = ovalEllipse(design, band.innerInsetMm);
            std::vector<QList<QPolygonF>> inks;
            for (const PlacedTextItem &letter : lettersOfRing(scene, r)) {
                inks.push_back(in.inkMm(letter));
                for (const QPolygonF &poly : inks.back()) {
                    for (const QPointF &p : poly) {
                        // The distance has no sign, so a letter well past the oval would have a
                        // large one and pass; the test for the side is what rules that out. The
                        // inner oval is treated the same way with the side reversed.
                        QVERIFY2(inside(outer, p) &&
                                     velmora::distanceToEllipse(outer, p) >= limits.gapWarning,
                                 qPrintable(QStringLiteral("%1 near the outer oval").arg(letter.text)));
                        QVERIFY2(!inside(inner, p) &&
                                     velmora::distanceToEllipse(inner, p) >= limits.gapWarning,
                                 qPrintable(QStringLiteral("%1 near the inner oval").arg(letter.text)));
                    }
                }
            }
            // Compares outline points of neighbours, not their cells, because turned letters on a
            // curve come closer at their feet or heads than the gap between cells tells. Written
            // as k + 1 so that a ring with no letters does not wrap the unsigned size.
            for (std::size_t k = 0; k + 1 < inks.size(); ++k) {
                double least = std::numeric_limits<double>::infinity();
                for (const QPolygonF &a : inks[k])
                    for (const QPointF &p : a)
                        for (const QPolygonF &b : inks[k + 1])
                            for (const QPointF &q : b)
                                least = std::min(least, std::hypot(p.x() - q.x(), p.y() - q.y()));
                QVERIFY2(least >= limits.gapWarning,
                         qPrintable(QStringLiteral("letters %1 mm apart").arg(least)));
            }
        }
    }

    // A new seal's rings are as the fitting makes them: fitting it changes nothing.
    void newDesignIsFitted()
    {
        OvalDesign fitted;
        fitOvalRings(fitted, PreflightLimits{});
        // The defaults of OvalDesign are thus stored results of the fitting. If a change to the
        // fitting, the default limits or the default texts gives other values, the defaults have
        // to be brought in line.
        QCOMPARE(fitted, OvalDesign{});
    }

    // The centre lines of a new seal stand inside its inner oval with white to spare.
    void defaultCentreLinesInsideTheOvals()
    {
        const OvalDesign d = OvalDesign{};
        const Scene scene = composeOval(d);
        const SceneInMm in{scene};
        const PreflightLimits limits;
        // The inner edge of that oval's ink: the inset leads to the middle of the line and half
        // the pen goes further in.
        const Ellipse inner = ovalEllipse(d, d.ovals[1].insetMm + d.ovals[1].penMm / 2);
        for (const SceneItem &item : scene.items) {
            const auto *t = std::get_if<PlacedTextItem>(&item);
            if (!t || t->origin.kind != ItemOrigin::Kind::OvalCentreLine)
                continue;
            for (const QPolygonF &poly : in.inkMm(*t)) {
                for (const QPointF &p : poly)
                    QVERIFY2(inside(inner, p) && velmora::distanceToEllipse(inner, p) >= limits.gapWarning,
                             qPrintable(t->text));
            }
        }
    }

    void degenerateInputs_data()
    {
        QTest::addColumn<OvalDesign>("design");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Starts from a default design and applies one change to it, so a row states just the
        // values that differ.
        auto with = [](auto change) {
            OvalDesign d;
            change(d);
            return d;
        };
        QTest::newRow("empty texts") << with([](OvalDesign &d) {
            d.rings[0].text.clear();
            // Spaces alone are the sly case of an empty text: the string has a length, but there
            // is no letter to draw.
            d.rings[1].text = QStringLiteral("   ");
            for (OvalCentreLine &l : d.centreLines)
                l.text.clear();
        });
        QTest::newRow("one letter") << with([](OvalDesign &d) { d.rings[0].text = QStringLiteral("Ж"); });
        QTest::newRow("start is end")
            << with([](OvalDesign &d) { d.rings[0].endDegrees = d.rings[0].startDegrees; });
        QTest::newRow("far longer than its arc") << with([](OvalDesign &d) {
            // 40 characters repeated 20 times put 800 on an arc of 20 degrees.
            d.rings[0].text = kLongText.repeated(20);
            d.rings[0].startDegrees = 80;
            d.rings[0].endDegrees = 100;
        });
        QTest::newRow("zero sizes") << with([](OvalDesign &d) {
            d.widthMm = 0;
            d.heightMm = 0;
            d.rings[0].capHeightMm = 0;
            d.ovals[0].penMm = 0;
        });
        QTest::newRow("negative sizes") << with([](OvalDesign &d) {
            d.widthMm = -50;
            d.heightMm = -1;
            d.rings[0].capHeightMm = -2;
            d.rings[1].insetMm = -4;
            d.ovals[1].penMm = -1;
            d.rings[0].spacingMm = -3;
            d.rings[0].spread = false;
        });
        QTest::newRow("huge numbers") << with([](OvalDesign &d) {
            d.widthMm = 1e300;
            d.heightMm = 1e12;
            d.rings[0].capHeightMm = 1e200;
            // Near 1e300 neighbouring doubles lie far more than 360 apart, so no meaningful
            // direction is left in such an angle; the results must stay finite all the same.
            d.rings[0].startDegrees = -1e300;
            d.rings[0].endDegrees = 1e300;
            d.rings[1].insetMm = 1e9;
            d.centreLines[0].offsetMm = 1e100;
            d.centreLines[1].capHeightMm = 1e50;
            d.ovals[0].penMm = 1e30;
        });
        QTest::newRow("not numbers") << with([=](OvalDesign &d) {
            d.widthMm = nan;
            d.heightMm = inf;
            d.rings[0].capHeightMm = nan;
            d.rings[0].startDegrees = -inf;
            d.rings[0].endDegrees = nan;
            d.rings[1].insetMm = inf;
            d.rings[1].spacingMm = nan;
            d.centreLines[0].offsetMm = -inf;
            d.ovals[0].insetMm = nan;
        });
        QTest::newRow("a tiny seal with the default texts") << with([](OvalDesign &d) {
            d.widthMm = 2;
            d.heightMm = 1;
        });
        QTest::newRow("inside out ovals") << with([](OvalDesign &d) {
            d.ovals[1].insetMm = 40;
            d.rings[0].insetMm = 30;
        });
    }
    // Whatever the values, the scene is of bounded size with finite items, and fitting
    // finishes with finite values.
    void degenerateInputs()
    {
        QFETCH(OvalDesign, design);
        const Scene scene = composeOval(design);
        // At least one unit each way, even for a seal of zero, negative or NaN size, and no more
        // than the usual longer side for a huge one.
        QVERIFY(scene.size.width() >= 1 && scene.size.width() <= kOvalSceneSide);
        QVERIFY(scene.size.height() >= 1 && scene.size.height() <= kOvalSceneSide);
        QVERIFY(scene.mmPerUnit > 0 && std::isfinite(scene.mmPerUnit));
        qsizetype letters = 0;
        for (const OvalRing &ring : design.rings)
            letters += ring.text.size();
        // A ceiling and not an exact count: blanks are included in letters though they give no
        // item. The 1 leaves room for the emblem.
        QVERIFY(qsizetype(scene.items.size()) <= letters + kOvalCount + kOvalCentreLineCount + 1);
        const double reach = 10.0 * kOvalSceneSide;
        // NaN and infinity fail here as well as distant values. Ten times the scene's side lets
        // items lie outside the scene, but not without limit.
        auto bounded = [&](double v) { return std::isfinite(v) && std::abs(v) < reach; };
        for (const SceneItem &item : scene.items) {
            if (const auto *f = std::get_if<FigureItem>(&item)) {
                QVERIFY(bounded(f->box.left()) && bounded(f->box.right()) && bounded(f->box.top()) &&
                        bounded(f->box.bottom()) && bounded(f->penWidth));
            } else if (const auto *t = std::get_if<PlacedTextItem>(&item)) {
                // The turn has to be finite but has no bound, since whole turns do not move a
                // letter anywhere.
                QVERIFY(bounded(t->centre.x()) && bounded(t->centre.y()) && bounded(t->pixelSize) &&
                        std::isfinite(t->degrees));
                QVERIFY(t->pixelSize > 0);
            }
        }
        for (int r = 0; r < kOvalRingCount; ++r) {
            // Whether the ring fits is left open, as many of these designs cannot. The values
            // offered must still be finite, and a capital height of 0 is accepted.
            const OvalRingFit fit = fitOvalRing(design, r, PreflightLimits{});
            QVERIFY(std::isfinite(fit.capHeightMm) && std::isfinite(fit.insetMm) &&
                    std::isfinite(fit.spacingMm));
            QVERIFY(fit.capHeightMm >= 0);
        }
    }
};

VELMORA_TEST_MAIN(TestOvalLayout)
#include "test_ovallayout.moc"
