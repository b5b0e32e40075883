// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/fitting.h"

#include "render/canvas.h"
#include "render/composition.h"
#include "render/finestdetail.h"
#include "render/preflight.h"
#include "render/scenegeometry.h"

#include <QCoreApplication>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace velmora {

namespace {

constexpr double kCentre = kStampSize / 2.0;
constexpr int kConcentricOuterSize = 490;
// Far beyond any letter a 500-px seal can hold; bounds every search.
constexpr int kLargestSize = 400;
// The check steps a size down this often at most before fitting keeps what it has.
constexpr int kCheckRounds = 6;
// The part of its outer radius a ring with no circle inside it may take.
constexpr double kInnermostShare = 0.2;
// A circle moved inward keeps at least this hole, so that it stays a ring.
constexpr double kSmallestHole = 12.0;

// Ink radii about the seal's centre.
struct Band {
    double inner = 0, outer = 0;
    double width() const { return outer - inner; }
};

struct CircleRing {
    int circle = 0;
    double middle = 0, inner = 0, outer = 0;
};

// One ring's letters as drawn: each letter's glyph polygons and where its cell stands.
struct RingInk {
    std::vector<std::vector<QPolygonF>> letters;
    std::vector<QRectF> boxes;
    double minRadius = std::numeric_limits<double>::infinity();
    double maxRadius = 0;
    double centreRadius = 0; // the mean radius of the cells' centres
    bool empty() const { return letters.empty(); }
};

// A ring at one size and distance, measured.
struct RingTry {
    int size = 0;
    int distance = 0;
    LetterTable table;
    RingInk ink;
    bool radialFit = false;
    bool arcFit = false;
    bool fits() const { return radialFit && arcFit; }
};

// Where a fitted ring may lie and how much white its letters keep along the arc, kept so that
// the check's step down uses the same room.
struct RingRoom {
    Band room;
    double arcGap = 0;
};

double radiusOf(QPointF p)
{
    return std::hypot(p.x() - kCentre, p.y() - kCentre);
}

// Squared distances: the search compares many of them and needs the root of few.
double squaredToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

// The least distance from the vertices of one glyph to the outline of another, or some
// distance below `enough` as soon as one is found.
double vertexDistance(const std::vector<QPolygonF> &from, const std::vector<QPolygonF> &to, double enough)
{
    const double enough2 = enough * enough;
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &poly : from) {
        for (const QPointF &p : poly) {
            for (const QPolygonF &other : to) {
                for (qsizetype i = 0; i + 1 < other.size(); ++i) {
                    best = std::min(best, squaredToSegment(p, other.at(i), other.at(i + 1)));
                    if (best < enough2)
                        return std::sqrt(best);
                }
            }
        }
    }
    return std::sqrt(best);
}

double boxDistance(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

bool repairable(PreflightFinding::Kind kind)
{
    using Kind = PreflightFinding::Kind;
    return kind == Kind::LetterOnCircle || kind == Kind::LettersTouch || kind == Kind::NarrowGap ||
           kind == Kind::CutByEdge;
}

QString notConcentric(const QString &why)
{
    return QCoreApplication::translate("Fitting", "Подогнать можно только концентрический рисунок: %1")
        .arg(why);
}

class Fitter
{
public:
    Fitter(const FitDesign &design, double diameterMm, const PreflightLimits &limits)
        : m_design(design), m_diameterMm(diameterMm), m_limits(limits)
    {
    }

    Status refusal(const std::vector<int> &rings) const;
    void measureScale();

    void fitCirclePen(int circle);
    void fitAllPens();
    // Fits the ring by its outlines; widening moves inner circles inward when its band cannot
    // hold a readable letter.
    void fitRing(int ring, bool widen);
    // A seal is read from the outside in: an inner ring's capitals are made no taller than those
    // of the rings outside it, centred in the room it was fitted in.
    void keepInnerRingsSmaller(const std::vector<int> &ringsOutsideIn);
    void keepSmallerThanOuter(int ring);
    void fitCentreTexts(int centre);
    double freeReach();
    double capMm(const FontSpec &font, int size);
    // Runs the check on the composed design and steps the fitted rings it faults down.
    void settleRings();
    // The drawn rings that show letters, from the outside in.
    std::vector<int> ringsOutsideIn();
    bool ringHasInk(int ring);

    FitDesign m_design;
    std::array<bool, kRingCount> m_laidOut{};

private:
    std::vector<CircleRing> circleRings();
    RingInk ringInk(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables,
                    int ring);
    // The ring's ink in the design as it stands; kept until the design changes.
    const RingInk &currentInk(int ring)
    {
        std::optional<RingInk> &kept = m_inks[std::size_t(ring)];
        if (!kept)
            kept = ringInk(m_design.settings, m_design.tables, ring);
        return *kept;
    }
    void designChanged() { m_inks = {}; }
    // Where the ring's band is looked for: its letters' centres, or across the circle line its
    // circle lies on.
    double bandCentre(int ring);
    Band bandOf(int ring, std::optional<int> *innerCircle, bool *innermost);
    RingTry tryRing(int ring, int size, int distance, const Band &room, double arcGap);
    RingTry tryCentred(int ring, int size, const Band &room, double arcGap);
    std::optional<RingTry> largestFitting(int ring, const Band &room, double arcGap);
    RingTry bestOf(int ring, const Band &band, RingRoom *kept);
    void take(int ring, const RingTry &t);
    bool widenBand(int ring, const Band &band, int innerCircle, int size);
    int readableSize(const FontSpec &font);

    double gapPx() const { return m_limits.gapWarning / m_mmPerPx; }
    // The raster the check sees the ink on may put it up to about a step nearer than its
    // outline; two steps keep the check's verdict on the safe side.
    double marginPx() const { return 2.0 * m_limits.rasterStepMm / m_mmPerPx; }

    double m_diameterMm;
    PreflightLimits m_limits;
    double m_mmPerPx = 0.08;
    DesignFonts m_fonts;
    std::array<std::optional<RingRoom>, kRingCount> m_rooms;
    std::array<std::optional<RingInk>, kRingCount> m_inks;
};

Status Fitter::refusal(const std::vector<int> &rings) const
{
    const StampSettings &s = m_design.settings;
    const int outer = s.value(role::outerCircleSize);
    if (outer != kConcentricOuterSize)
        return Status::error(
            notConcentric(QCoreApplication::translate("Fitting", "размер круга 1 должен быть %1, а он %2.")
                              .arg(kConcentricOuterSize)
                              .arg(outer)));
    for (int ring : rings) {
        const int d = s.value(ringControls(ring).distance);
        if (d > 0)
            return Status::error(
                notConcentric(QCoreApplication::translate(
                                  "Fitting", "расстояние d кольца %1 должно быть не больше 0, а оно %2.")
                                  .arg(ring + 1)
                                  .arg(d)));
    }
    return Status::ok();
}

void Fitter::measureScale()
{
    StampSettings circlesOnly = m_design.settings;
    for (int ring = 0; ring < kRingCount; ++ring)
        circlesOnly.switches[std::size_t(ringControls(ring).drawn)] = false;
    for (int k = 0; k < kCentreTextCount; ++k)
        circlesOnly.switches[std::size_t(centreTextControls(k).drawn)] = false;
    const Composition c = composeSeal(circlesOnly, {});
    m_mmPerPx = m_diameterMm / sealInkWidth(*c.scene);
}

std::vector<CircleRing> Fitter::circleRings()
{
    StampSettings circlesOnly = m_design.settings;
    for (int ring = 0; ring < kRingCount; ++ring)
        circlesOnly.switches[std::size_t(ringControls(ring).drawn)] = false;
    for (int k = 0; k < kCentreTextCount; ++k)
        circlesOnly.switches[std::size_t(centreTextControls(k).drawn)] = false;
    const Composition c = composeSeal(circlesOnly, {});
    std::vector<CircleRing> rings;
    c.scene->forEachItem([&](const SceneItem &item) {
        const auto *circle = std::get_if<CircleItem>(&item);
        if (!circle)
            return;
        const std::optional<InkRing> ink = inkRing(*circle);
        if (!ink)
            return;
        rings.push_back({circle->origin.group, ink->rx, std::max(ink->innerX(), 0.0), ink->outerX()});
    });
    return rings;
}

RingInk Fitter::ringInk(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables,
                        int ring)
{
    // Composed alone, so that the letters are measured in exactly the face and size they are
    // drawn in.
    StampSettings alone = settings;
    for (int r = 0; r < kRingCount; ++r)
        alone.switches[std::size_t(ringControls(r).drawn)] = r == ring;
    for (int k = 0; k < kCircleCount; ++k)
        alone.switches[std::size_t(circleControls(k).drawn)] = false;
    for (int k = 0; k < kCentreTextCount; ++k)
        alone.switches[std::size_t(centreTextControls(k).drawn)] = false;
    const Composition c = composeSeal(alone, tables);
    RingInk ink;
    double centres = 0;
    double least = std::numeric_limits<double>::infinity(), most = 0;
    c.scene->forEachItem([&](const SceneItem &item) {
        const auto *t = std::get_if<TextItem>(&item);
        if (!t || t->origin.kind != ItemOrigin::Kind::RingLetter || !showsInk(t->text))
            return;
        const QTransform cell = letterCellTransform(*t);
        const QPainterPath path = m_fonts.outline(*t, drawnRun(t->text));
        std::vector<QPolygonF> polys;
        QRectF box;
        for (const QPolygonF &poly : path.toSubpathPolygons(cell)) {
            for (const QPointF &p : poly) {
                const double dx = p.x() - kCentre, dy = p.y() - kCentre;
                const double r2 = dx * dx + dy * dy;
                least = std::min(least, r2);
                most = std::max(most, r2);
            }
            box = box.united(poly.boundingRect());
            polys.push_back(poly);
        }
        const QSizeF size = m_fonts.cellSize(*t);
        centres += radiusOf(cell.map(QPointF(size.width() / 2, size.height() / 2)));
        ink.letters.push_back(std::move(polys));
        ink.boxes.push_back(box);
    });
    if (!ink.letters.empty()) {
        ink.centreRadius = centres / double(ink.letters.size());
        ink.minRadius = std::sqrt(least);
        ink.maxRadius = std::sqrt(most);
    }
    return ink;
}

bool Fitter::ringHasInk(int ring)
{
    return showsInk(m_design.settings.text(ringControls(ring).text)) && !currentInk(ring).empty();
}

std::vector<int> Fitter::ringsOutsideIn()
{
    std::vector<std::pair<double, int>> order;
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (!m_design.settings.isChecked(ringControls(ring).drawn) ||
            !showsInk(m_design.settings.text(ringControls(ring).text)))
            continue;
        if (!currentInk(ring).empty())
            order.push_back({-bandCentre(ring), ring});
    }
    std::sort(order.begin(), order.end());
    std::vector<int> rings;
    for (const auto &[radius, ring] : order)
        rings.push_back(ring);
    return rings;
}

Band circleBand(const std::vector<CircleRing> &circles, double centre, std::optional<int> *inside)
{
    Band band{0, kCentre};
    for (const CircleRing &c : circles) {
        if (c.middle >= centre) {
            band.outer = std::min(band.outer, c.inner);
        } else if (c.outer > band.inner) {
            band.inner = c.outer;
            *inside = c.circle;
        }
    }
    return band;
}

double Fitter::bandCentre(int ring)
{
    const std::vector<CircleRing> circles = circleRings();
    const double onCircle = kCentre + m_design.settings.value(ringControls(ring).distance);
    const auto line = std::find_if(circles.begin(), circles.end(), [&](const CircleRing &c) {
        return onCircle >= c.inner - 0.5 && onCircle <= c.outer + 0.5;
    });
    if (line == circles.end())
        return onCircle;
    // A ring whose circle lies on a circle's line takes the band its letters' centres lie in,
    // unless that band cannot hold a readable letter and the band across the line is wider.
    const double centre = currentInk(ring).centreRadius;
    std::optional<int> unused;
    const Band own = circleBand(circles, centre, &unused);
    const double readable = 1.5 * m_limits.capError / m_mmPerPx + 2 * (gapPx() + marginPx());
    const double across = centre >= line->middle ? line->inner - 1 : line->outer + 1;
    const Band other = circleBand(circles, across, &unused);
    return own.width() < readable && other.width() > own.width() ? across : centre;
}

Band Fitter::bandOf(int ring, std::optional<int> *innerCircle, bool *innermost)
{
    const double centre = bandCentre(ring);
    std::optional<int> inside;
    Band band = circleBand(circleRings(), centre, &inside);
    // Rings in the same band share it from the outside in: each one outside this ring bounds
    // it with its ink, and the room left is split evenly among this ring and those inside it.
    std::vector<std::pair<double, int>> sharers;
    for (int r = 0; r < kRingCount; ++r) {
        if (r != ring && (!m_design.settings.isChecked(ringControls(r).drawn) ||
                          !showsInk(m_design.settings.text(ringControls(r).text))))
            continue;
        if (r != ring && currentInk(r).empty())
            continue;
        const double at = r == ring ? centre : bandCentre(r);
        if (at > band.inner && at < band.outer)
            sharers.push_back({-at, r});
    }
    std::sort(sharers.begin(), sharers.end());
    // With no circle inside, the band would reach the centre and its letters could grow over
    // the middle the centre texts need: each ring takes at most a fifth of the radius.
    if (!inside) {
        // ... and no more than the widest band between two circles, so that an inner ring's
        // letters do not outgrow those of the rings around it.
        std::vector<CircleRing> circles = circleRings();
        std::sort(circles.begin(), circles.end(),
                  [](const CircleRing &a, const CircleRing &b) { return a.middle > b.middle; });
        double widest = 0;
        for (std::size_t i = 0; i + 1 < circles.size(); ++i)
            widest = std::max(widest, circles[i].inner - circles[i + 1].outer);
        const double share =
            widest > 0 ? std::min(widest, band.outer * kInnermostShare) : band.outer * kInnermostShare;
        band.inner = std::max(band.inner, band.outer - share * double(sharers.size()));
    }
    const auto me =
        std::find_if(sharers.begin(), sharers.end(), [&](const auto &s) { return s.second == ring; });
    const auto index = std::distance(sharers.begin(), me);
    double outer = band.outer;
    if (index > 0)
        outer = std::min(outer, currentInk(sharers[std::size_t(index - 1)].second).minRadius);
    const auto remaining = double(sharers.size()) - double(index);
    const double inner = outer - (outer - band.inner) / std::max(remaining, 1.0);
    if (innerCircle)
        *innerCircle = inside;
    if (innermost)
        *innermost = remaining <= 1.0;
    return {inner, outer};
}

RingTry Fitter::tryRing(int ring, int size, int distance, const Band &room, double arcGap)
{
    StampSettings s = m_design.settings;
    FontSpec font = s.ringDrawFont(ring);
    font.pointSize = size;
    s.setRingDrawFont(ring, font);
    s.intTexts[std::size_t(ringControls(ring).distance)] = QString::number(distance);
    s.switches[std::size_t(ringControls(ring).alongCircle)] = true;
    std::array<LetterTable, kRingCount> tables = m_design.tables;
    tables[std::size_t(ring)] = layOutRing(ring, ringLayoutInputs(s, ring));

    RingTry t;
    t.size = size;
    t.distance = distance;
    t.table = tables[std::size_t(ring)];
    t.ink = ringInk(s, tables, ring);
    if (t.ink.empty())
        return t;
    t.radialFit = t.ink.minRadius >= room.inner && t.ink.maxRadius <= room.outer;
    const std::size_t n = t.ink.letters.size();
    const RingControls &rc = ringControls(ring);
    const bool wholeCircle =
        std::abs(qint64(s.value(rc.endAngle)) - qint64(s.value(rc.startAngle))) >= 360 && n > 2;
    t.arcFit = true;
    for (std::size_t i = 0; i + 1 < n + (wholeCircle ? 1 : 0) && t.arcFit; ++i) {
        const std::size_t j = (i + 1) % n;
        if (boxDistance(t.ink.boxes[i], t.ink.boxes[j]) >= arcGap)
            continue;
        const double d = std::min(vertexDistance(t.ink.letters[i], t.ink.letters[j], arcGap),
                                  vertexDistance(t.ink.letters[j], t.ink.letters[i], arcGap));
        t.arcFit = d >= arcGap;
    }
    return t;
}

RingTry Fitter::tryCentred(int ring, int size, const Band &room, double arcGap)
{
    // The letters' cells are centred on the ring's circle; their ink sits about as far from it,
    // so one measured try tells how far to move it to the middle of the room.
    const double middle = (room.inner + room.outer) / 2;
    int d = std::min(0, int(std::lround(middle - kCentre)));
    RingTry t = tryRing(ring, size, d, room, arcGap);
    if (t.ink.empty())
        return t;
    for (int step = 0; step < 3 && !t.radialFit; ++step) {
        const double off = middle - (t.ink.minRadius + t.ink.maxRadius) / 2;
        int shift = int(std::lround(off));
        if (shift == 0)
            shift = t.ink.maxRadius > room.outer ? -1 : (t.ink.minRadius < room.inner ? 1 : 0);
        const int next = std::min(0, d + shift);
        if (next == d)
            break;
        d = next;
        t = tryRing(ring, size, d, room, arcGap);
    }
    return t;
}

std::optional<RingTry> Fitter::largestFitting(int ring, const Band &room, double arcGap)
{
    if (room.width() <= 0)
        return std::nullopt;
    RingTry smallest = tryCentred(ring, 1, room, arcGap);
    if (!smallest.fits())
        return std::nullopt;
    // Letters grow with the size: the largest that fits lies below the first that does not.
    int good = 1;
    int bad = std::min(kLargestSize, int(std::ceil(room.width() * 2.0)) + 2);
    RingTry best = std::move(smallest);
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        RingTry t = tryCentred(ring, mid, room, arcGap);
        if (t.fits()) {
            good = mid;
            best = std::move(t);
        } else {
            bad = mid;
        }
    }
    return best;
}

RingTry Fitter::bestOf(int ring, const Band &band, RingRoom *kept)
{
    const double white = gapPx() + marginPx();
    const Band room{band.inner + white, band.outer - white};
    if (std::optional<RingTry> t = largestFitting(ring, room, white)) {
        *kept = {room, white};
        return *t;
    }
    // The band cannot keep the white: letters that at least stay off the lines.
    const Band tight{band.inner + marginPx(), band.outer - marginPx()};
    if (std::optional<RingTry> t = largestFitting(ring, tight, marginPx())) {
        *kept = {tight, marginPx()};
        return *t;
    }
    *kept = {room, white};
    return tryCentred(ring, 1, room, white);
}

void Fitter::take(int ring, const RingTry &t)
{
    StampSettings &s = m_design.settings;
    FontSpec font = s.ringDrawFont(ring);
    font.pointSize = t.size;
    s.setRingDrawFont(ring, font);
    s.intTexts[std::size_t(ringControls(ring).distance)] = QString::number(t.distance);
    s.switches[std::size_t(ringControls(ring).alongCircle)] = true;
    m_design.tables[std::size_t(ring)] = t.table;
    m_laidOut[std::size_t(ring)] = true;
    designChanged();
}

double Fitter::capMm(const FontSpec &font, int size)
{
    return TrueSizeCapHeights(m_mmPerPx).mm(font.face, size, font.weight);
}

int Fitter::readableSize(const FontSpec &font)
{
    int size = 1;
    while (size < kLargestSize && capMm(font, size) < m_limits.capError)
        ++size;
    return size;
}

bool Fitter::widenBand(int ring, const Band &band, int innerCircle, int size)
{
    const FontSpec font = m_design.settings.ringDrawFont(ring);
    if (innerCircle <= 0 || capMm(font, size) >= m_limits.capError)
        return false;
    const int readable = readableSize(font);
    const RingTry probe = tryCentred(ring, readable, band, 0);
    if (probe.ink.empty())
        return false;
    const double needed = probe.ink.maxRadius - probe.ink.minRadius + 2 * (gapPx() + marginPx()) + 1;
    int delta = int(std::ceil(needed - band.width()));
    const std::vector<CircleRing> circles = circleRings();
    double hole = kCentre;
    for (const CircleRing &c : circles)
        if (c.middle <= band.inner)
            hole = std::min(hole, c.inner);
    delta = std::min(delta, int(std::floor(hole - kSmallestHole)));
    if (delta <= 0)
        return false;
    // Every circle inside the band moves by the same step, so their order and the bands
    // between them stay; the rings inside move with them.
    std::vector<int> inner;
    for (int r = 0; r < kRingCount; ++r)
        if (r != ring && m_design.settings.isChecked(ringControls(r).drawn) && !currentInk(r).empty() &&
            bandCentre(r) < band.inner)
            inner.push_back(r);
    StampSettings &s = m_design.settings;
    for (const CircleRing &c : circles) {
        if (c.circle == 0 || c.outer > band.inner + 0.5)
            continue;
        const IntField size = circleControls(c.circle).size;
        s.intTexts[std::size_t(size)] = QString::number(s.value(size) - delta);
    }
    for (int r : inner) {
        const IntField d = ringControls(r).distance;
        s.intTexts[std::size_t(d)] = QString::number(s.value(d) - delta);
        s.switches[std::size_t(ringControls(r).alongCircle)] = true;
        m_design.tables[std::size_t(r)] = layOutRing(r, ringLayoutInputs(s, r));
    }
    designChanged();
    return true;
}

void Fitter::fitRing(int ring, bool widen)
{
    std::optional<int> innerCircle;
    bool innermost = false;
    Band band = bandOf(ring, &innerCircle, &innermost);
    RingRoom kept;
    RingTry t = bestOf(ring, band, &kept);
    if (widen && innermost && innerCircle && widenBand(ring, band, *innerCircle, t.size)) {
        band = bandOf(ring, nullptr, nullptr);
        t = bestOf(ring, band, &kept);
    }
    if (t.ink.empty())
        return;
    take(ring, t);
    m_rooms[std::size_t(ring)] = kept;
}

void Fitter::keepInnerRingsSmaller(const std::vector<int> &ringsOutsideIn)
{
    for (int ring : ringsOutsideIn)
        keepSmallerThanOuter(ring);
}

void Fitter::keepSmallerThanOuter(int ring)
{
    const std::optional<RingRoom> &room = m_rooms[std::size_t(ring)];
    if (!room)
        return;
    double outerCap = std::numeric_limits<double>::infinity();
    for (int outer : ringsOutsideIn()) {
        if (outer == ring)
            break;
        const FontSpec font = m_design.settings.ringDrawFont(outer);
        outerCap = std::min(outerCap, capMm(font, font.pointSize));
    }
    const FontSpec font = m_design.settings.ringDrawFont(ring);
    int size = font.pointSize;
    while (size > 1 && capMm(font, size) > outerCap)
        --size;
    if (size != font.pointSize)
        take(ring, tryCentred(ring, size, room->room, room->arcGap));
}

void Fitter::settleRings()
{
    for (int round = 0; round < kCheckRounds; ++round) {
        const Composition c = composeSeal(m_design.settings, m_design.tables);
        const std::vector<PreflightFinding> findings = runPreflight(*c.scene, m_diameterMm, m_limits);
        std::array<bool, kRingCount> faulty{};
        bool any = false;
        for (const PreflightFinding &f : findings) {
            if (f.ring >= 0 && f.ring < kRingCount && m_rooms[std::size_t(f.ring)] && repairable(f.kind)) {
                faulty[std::size_t(f.ring)] = true;
                any = true;
            }
        }
        if (!any)
            return;
        bool stepped = false;
        for (int ring = 0; ring < kRingCount; ++ring) {
            const int size = m_design.settings.ringDrawFont(ring).pointSize;
            if (!faulty[std::size_t(ring)] || size <= 1)
                continue;
            const RingRoom &room = *m_rooms[std::size_t(ring)];
            take(ring, tryCentred(ring, size - 1, room.room, room.arcGap));
            stepped = true;
        }
        if (!stepped)
            return;
    }
}

void Fitter::fitCirclePen(int circle)
{
    StampSettings &s = m_design.settings;
    const IntField width = circleControls(circle).width;
    for (int pen = 1; pen <= kStampSize; ++pen) {
        s.intTexts[std::size_t(width)] = QString::number(pen);
        measureScale();
        if (pen * m_mmPerPx >= m_limits.lineWarning)
            return;
    }
}

void Fitter::fitAllPens()
{
    // Circle 1 first: the widest circle's ink sets the scale the others are measured in.
    for (int k = 0; k < kCircleCount; ++k)
        if (m_design.settings.isChecked(circleControls(k).drawn))
            fitCirclePen(k);
    measureScale();
}

double Fitter::freeReach()
{
    // The free disc: inside every drawn circle's ink and every ring's letters, with the white
    // the check asks for.
    const StampSettings &s = m_design.settings;
    double free = kCentre;
    for (const CircleRing &c : circleRings())
        if (c.inner > 0)
            free = std::min(free, c.inner);
    for (int r = 0; r < kRingCount; ++r) {
        if (!s.isChecked(ringControls(r).drawn))
            continue;
        const RingInk ink = currentInk(r);
        if (!ink.empty())
            free = std::min(free, ink.minRadius);
    }
    return free - gapPx() - marginPx();
}

void Fitter::fitCentreTexts(int centre)
{
    StampSettings &s = m_design.settings;
    std::vector<int> texts;
    for (int k = 0; k < kCentreTextCount; ++k) {
        const CentreTextControls &ct = centreTextControls(k);
        if (s.isChecked(ct.drawn) && showsInk(drawnRun(s.text(ct.text))))
            texts.push_back(k);
    }
    if (std::find(texts.begin(), texts.end(), centre) == texts.end()) {
        if (!showsInk(drawnRun(s.text(centreTextControls(centre).text))))
            return;
        texts = {centre};
    }

    const double reach = freeReach();
    const Composition composed = composeSeal(s, m_design.tables);
    const FontSpec font = composed.centreTextFonts[std::size_t(texts.front())];

    struct Placed {
        int x = 0, y = 0;
    };
    // Places the texts at a size, centred as one block; tells whether all their ink lies
    // within the reach.
    const auto place = [&](int size, std::vector<Placed> &at) {
        std::vector<QPainterPath> paths;
        std::vector<QRectF> boxes;
        double height = 0;
        for (int k : texts) {
            paths.push_back(
                m_fonts.outline(font.face, size, font.weight, drawnRun(s.text(centreTextControls(k).text))));
            boxes.push_back(paths.back().boundingRect());
            height += boxes.back().height();
        }
        // Half a capital height between the lines, at least.
        const double between = std::ceil(capMm(font, size) / m_mmPerPx / 2.0);
        height += between * double(texts.size() - 1);
        double top = kCentre - height / 2;
        at.clear();
        bool inside = true;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Placed p{int(std::lround(kCentre - boxes[i].center().x())),
                           int(std::lround(top - boxes[i].top()))};
            at.push_back(p);
            top += boxes[i].height() + between;
            for (const QPolygonF &poly : paths[i].toSubpathPolygons(QTransform::fromTranslate(p.x, p.y)))
                for (const QPointF &pt : poly)
                    inside = inside && radiusOf(pt) <= reach;
        }
        return inside;
    };

    std::vector<Placed> at;
    int good = 0;
    int bad = std::min(kLargestSize, int(std::ceil(std::max(reach, 1.0) * 2.0)) + 2);
    std::vector<Placed> bestAt;
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        if (place(mid, at)) {
            good = mid;
            bestAt = at;
        } else {
            bad = mid;
        }
    }
    if (good == 0) {
        // Nothing fits the disc: the smallest size, centred, is the best there is.
        good = 1;
        place(good, bestAt);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CentreTextControls &ct = centreTextControls(texts[i]);
        s.intTexts[std::size_t(ct.size)] = QString::number(good);
        s.intTexts[std::size_t(ct.x)] = QString::number(bestAt[i].x);
        s.intTexts[std::size_t(ct.y)] = QString::number(bestAt[i].y);
    }
}

std::vector<int> drawnRings(const StampSettings &s)
{
    std::vector<int> rings;
    for (int ring = 0; ring < kRingCount; ++ring)
        if (s.isChecked(ringControls(ring).drawn) && showsInk(s.text(ringControls(ring).text)))
            rings.push_back(ring);
    return rings;
}

} // namespace

FitOutcome fitAllOfDesign(FitDesign &design, double diameterMm, const PreflightLimits &limits)
{
    Fitter fitter(design, diameterMm, limits);
    FitOutcome outcome;
    outcome.status = fitter.refusal(drawnRings(design.settings));
    if (!outcome.status)
        return outcome;
    fitter.fitAllPens();
    const std::vector<int> rings = fitter.ringsOutsideIn();
    for (int ring : rings)
        fitter.fitRing(ring, true);
    fitter.settleRings();
    fitter.keepInnerRingsSmaller(rings);
    for (int k = 0; k < kCentreTextCount; ++k) {
        if (design.settings.isChecked(centreTextControls(k).drawn)) {
            // One call places both drawn centre texts.
            fitter.fitCentreTexts(k);
            break;
        }
    }
    design = fitter.m_design;
    outcome.laidOut = fitter.m_laidOut;
    return outcome;
}

FitOutcome fitOneRing(FitDesign &design, int ring, double diameterMm, const PreflightLimits &limits)
{
    Fitter fitter(design, diameterMm, limits);
    FitOutcome outcome;
    if (ring < 0 || ring >= kRingCount)
        return outcome;
    outcome.status = fitter.refusal({ring});
    if (!outcome.status)
        return outcome;
    fitter.measureScale();
    if (!fitter.ringHasInk(ring))
        return outcome;
    fitter.fitRing(ring, false);
    fitter.settleRings();
    fitter.keepSmallerThanOuter(ring);
    design = fitter.m_design;
    outcome.laidOut = fitter.m_laidOut;
    return outcome;
}

FitOutcome fitOneCentreText(FitDesign &design, int centre, double diameterMm, const PreflightLimits &limits)
{
    Fitter fitter(design, diameterMm, limits);
    FitOutcome outcome;
    if (centre < 0 || centre >= kCentreTextCount)
        return outcome;
    outcome.status = fitter.refusal({});
    if (!outcome.status)
        return outcome;
    fitter.measureScale();
    fitter.fitCentreTexts(centre);
    design = fitter.m_design;
    return outcome;
}

FreeDisc freeInnerDisc(const FitDesign &design, double diameterMm, const PreflightLimits &limits)
{
    Fitter fitter(design, diameterMm, limits);
    fitter.measureScale();
    return {QPointF(kCentre, kCentre), std::max(0.0, fitter.freeReach())};
}

FitOutcome fitOneCirclePen(FitDesign &design, int circle, double diameterMm, const PreflightLimits &limits)
{
    Fitter fitter(design, diameterMm, limits);
    FitOutcome outcome;
    if (circle < 0 || circle >= kCircleCount)
        return outcome;
    outcome.status = fitter.refusal({});
    if (!outcome.status)
        return outcome;
    fitter.fitCirclePen(circle);
    design = fitter.m_design;
    return outcome;
}

} // namespace velmora
