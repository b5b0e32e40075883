// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ovalfitting.h"

#include "render/ellipselayout.h"
#include "render/mmfonts.h"
#include "render/ovalcomposition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// The share of the shorter half axis a ring with no oval inside it may take.
constexpr double kInnermostShare = 0.2;
constexpr int kSearchSteps = 40;

// One ring's letters measured per em.
struct RingMeasure {
    std::vector<double> advances;
    std::vector<QRectF> inks;       // empty for a letter with none
    double outward = 0, inward = 0; // ink beyond the cell centre's ellipse, along its normal
    double halfWidth = 0;           // the widest ink's reach from its cell's middle
    double capHeight = 0;
    bool empty = true;
};

RingMeasure measureRing(const OvalRing &ring)
{
    MmFonts fonts;
    RingMeasure m;
    m.capHeight = fonts.capHeight(ring.face, ring.weight);
    // The cell's centre is (ascent - descent) / 2 above the baseline.
    const double centreY =
        (fonts.descent(ring.face, ring.weight) - fonts.ascent(ring.face, ring.weight)) / 2.0;
    double above = 0, below = 0;
    const bool clockwise = ring.startDegrees <= ring.endDegrees;
    for (const QString &letter : lettersOf(ring.text)) {
        const double advance = fonts.advance(ring.face, ring.weight, letter);
        const QRectF ink =
            letter.trimmed().isEmpty() ? QRectF() : fonts.inkBox(ring.face, ring.weight, letter);
        m.advances.push_back(advance);
        m.inks.push_back(ink);
        if (ink.isEmpty())
            continue;
        m.empty = false;
        above = std::max(above, centreY - ink.top());
        below = std::max(below, ink.bottom() - centreY);
        m.halfWidth = std::max(
            {m.halfWidth, std::abs(ink.left() - advance / 2.0), std::abs(ink.right() - advance / 2.0)});
    }
    // Reading clockwise the letters' tops point outward; counter-clockwise, inward.
    m.outward = clockwise ? above : below;
    m.inward = clockwise ? below : above;
    return m;
}

// The least radius of curvature of an ellipse, at the ends of its longer axis.
double tightestRadius(const Ellipse &e)
{
    const double longer = std::max(e.a, e.b), shorter = std::min(e.a, e.b);
    return longer > 0 ? shorter * shorter / longer : 0.0;
}

class RingFitter
{
public:
    RingFitter(const OvalDesign &design, int ring, const PreflightLimits &limits)
        : m_design(design), m_ring(design.rings[std::size_t(ring)]), m_measure(measureRing(m_ring)),
          m_band(ovalRingBand(design, ring)), m_outer(ovalEllipse(design, m_band.outerInsetMm)),
          m_inner(ovalEllipse(design, m_band.innerInsetMm)),
          // The check sees ink on a raster up to about a step off its outline; two steps and a
          // hundredth for the rounding of the fitted values keep its verdict on the safe side.
          m_gap(std::max(0.0, limits.gapWarning) + 2.0 * std::max(0.0, limits.rasterStepMm) + 0.01),
          m_capWarning(limits.capWarning)
    {
    }

    OvalRingFit fit(double tallestCapMm);

private:
    // The room's share of the ink outside the cells' ellipse at an em of `em` mm.
    double needOutward(double em) const
    {
        // A straight letter's corners stand off a curve bending away under them.
        const double half = em * m_measure.halfWidth;
        const double radius = tightestRadius(m_outer);
        const double corner = radius > 0 ? half * half / (2.0 * radius) : 0.0;
        return m_gap + em * m_measure.outward + corner;
    }
    double needInward(double em) const { return m_gap + em * m_measure.inward; }
    double insetAt(double em) const
    {
        const double out = needOutward(em), in = needInward(em);
        return m_band.outerInsetMm + (m_band.innerInsetMm - m_band.outerInsetMm) * out / (out + in);
    }
    bool fitsBand(double em) const
    {
        const Ellipse cells = ovalEllipse(m_design, insetAt(em));
        return bandWidth(m_outer, cells) >= needOutward(em) && bandWidth(cells, m_inner) >= needInward(em);
    }
    // The spacing at least that keeps the gap between the ink of neighbouring letters at an em
    // of `em` mm, with the arc shortened on the letters' inner side.
    double leastSpacing(double em) const;
    double arcShrink(double em) const
    {
        const double radius = tightestRadius(ovalEllipse(m_design, insetAt(em)));
        return radius > 0 ? std::max(0.0, 1.0 - em * m_measure.inward / radius) : 0.0;
    }
    double spacingAt(double em) const
    {
        return m_ring.spread ? m_ring.spacingMm : std::max(m_ring.spacingMm, leastSpacing(em));
    }
    bool fitsArc(double em) const;

    const OvalDesign &m_design;
    const OvalRing &m_ring;
    RingMeasure m_measure;
    OvalBand m_band;
    Ellipse m_outer, m_inner;
    double m_gap;
    double m_capWarning;
};

// Pairs of neighbouring letters with ink, with the letters between them that have none.
template <typename F> void forEachInkPair(const RingMeasure &m, bool whole, F &&f)
{
    std::vector<std::size_t> inked;
    for (std::size_t i = 0; i < m.inks.size(); ++i) {
        if (!m.inks[i].isEmpty())
            inked.push_back(i);
    }
    for (std::size_t k = 0; k + 1 < inked.size(); ++k)
        f(inked[k], inked[k + 1], false);
    if (whole && inked.size() > 1)
        f(inked.back(), inked.front(), true);
}

double RingFitter::leastSpacing(double em) const
{
    const double shrink = arcShrink(em);
    // No spacing helps where the letters' feet meet at the curve's centre; as much as the seal
    // is round is as good as any.
    if (!(shrink > 0))
        return 2.0 * (m_design.widthMm + m_design.heightMm);
    double least = 0;
    forEachInkPair(m_measure, false, [&](std::size_t i, std::size_t j, bool) {
        // From the right of i's ink to the left of j's, per em, without gaps.
        double between = m_measure.advances[i] - m_measure.inks[i].right() + m_measure.inks[j].left();
        for (std::size_t k = i + 1; k < j; ++k)
            between += m_measure.advances[k];
        least = std::max(least, (m_gap / shrink - between * em) / double(j - i));
    });
    return least;
}

bool RingFitter::fitsArc(double em) const
{
    std::vector<double> advances(m_measure.advances);
    for (double &a : advances)
        a *= em;
    const EllipseRing along{ovalEllipse(m_design, insetAt(em)), m_ring.startDegrees, m_ring.endDegrees,
                            m_ring.spread, spacingAt(em)};
    const std::vector<EllipseLetter> cells = layoutAlongEllipse(along, advances);
    const double perimeter = EllipseArc(along.ellipse, 0, 1).perimeter();
    const bool whole = !(std::abs(m_ring.endDegrees - m_ring.startDegrees) < 360.0);
    const double shrink = arcShrink(em);
    bool fits = true;
    forEachInkPair(m_measure, whole, [&](std::size_t i, std::size_t j, bool closing) {
        double apart = cells[j].along - cells[i].along;
        if (closing)
            apart += perimeter;
        const double inkApart = apart - (m_measure.inks[i].right() - m_measure.advances[i] / 2.0) * em -
                                (m_measure.advances[j] / 2.0 - m_measure.inks[j].left()) * em;
        if (inkApart * shrink < m_gap)
            fits = false;
    });
    return fits;
}

OvalRingFit RingFitter::fit(double tallestCapMm)
{
    OvalRingFit result{m_ring.capHeightMm, m_ring.insetMm, m_ring.spacingMm, true};
    if (m_measure.empty || !(m_measure.capHeight > 0))
        return result;
    const double room = m_band.innerInsetMm - m_band.outerInsetMm;
    const double tallest = room / std::max(m_measure.outward + m_measure.inward, 1e-6);
    // The largest em the band holds; none where not even the gaps fit.
    double lo = 0, hi = tallest;
    if (!fitsBand(0))
        hi = 0;
    for (int i = 0; i < kSearchSteps && hi > 0; ++i) {
        const double mid = (lo + hi) / 2.0;
        (fitsBand(mid) ? lo : hi) = mid;
    }
    double bandEm = lo;
    if (tallestCapMm >= 0)
        bandEm = std::min(bandEm, tallestCapMm / m_measure.capHeight);
    const double readableEm = m_capWarning / m_measure.capHeight;
    double em = bandEm;
    result.fits = bandEm >= readableEm;
    if (!fitsArc(bandEm)) {
        if (bandEm <= readableEm || !fitsArc(readableEm)) {
            em = std::min(bandEm, readableEm);
            result.fits = false;
        } else {
            lo = readableEm;
            hi = bandEm;
            for (int i = 0; i < kSearchSteps; ++i) {
                const double mid = (lo + hi) / 2.0;
                (fitsArc(mid) ? lo : hi) = mid;
            }
            em = lo;
        }
    }
    // Down to a hundredth, so that the kept value is no larger than what fits.
    result.capHeightMm = std::floor(em * m_measure.capHeight * 100.0 + 1e-9) / 100.0;
    const double kept = result.capHeightMm / m_measure.capHeight;
    result.insetMm = std::round(insetAt(kept) * 100.0) / 100.0;
    result.spacingMm = m_ring.spread ? m_ring.spacingMm : std::ceil(spacingAt(kept) * 100.0) / 100.0;
    return result;
}

} // namespace

OvalBand ovalRingBand(const OvalDesign &design, int ring)
{
    const OvalDesign d = boundedOvalDesign(design);
    const double at = d.rings[std::size_t(std::clamp(ring, 0, kOvalRingCount - 1))].insetMm;
    const double halfSide = std::min(d.widthMm, d.heightMm) / 2.0;
    std::optional<double> outer, inner;
    for (const OvalLine &oval : d.ovals) {
        if (!oval.shown || !(oval.penMm > 0))
            continue;
        if (oval.insetMm <= at) {
            const double edge = oval.insetMm + oval.penMm / 2.0;
            outer = std::max(outer.value_or(0.0), edge);
        } else {
            const double edge = oval.insetMm - oval.penMm / 2.0;
            inner = std::min(inner.value_or(halfSide), edge);
        }
    }
    OvalBand band;
    band.outerInsetMm = std::clamp(outer.value_or(0.0), 0.0, halfSide);
    band.innerInsetMm = std::clamp(inner.value_or(band.outerInsetMm + kInnermostShare * halfSide),
                                   band.outerInsetMm, halfSide);
    return band;
}

OvalRingFit fitOvalRing(const OvalDesign &design, int ring, const PreflightLimits &limits,
                        double tallestCapMm)
{
    const OvalDesign d = boundedOvalDesign(design);
    return RingFitter(d, std::clamp(ring, 0, kOvalRingCount - 1), limits)
        .fit(std::isnan(tallestCapMm) ? -1.0 : tallestCapMm);
}

void fitOvalRings(OvalDesign &design, const PreflightLimits &limits)
{
    std::array<OvalRingFit, kOvalRingCount> fits;
    for (int r = 0; r < kOvalRingCount; ++r)
        fits[std::size_t(r)] = fitOvalRing(design, r, limits);
    // Two rings in one band read as one text: the taller takes the other's height.
    const OvalBand top = ovalRingBand(design, 0), bottom = ovalRingBand(design, 1);
    const bool inked = std::all_of(design.rings.begin(), design.rings.end(), [](const OvalRing &ring) {
        return std::any_of(ring.text.begin(), ring.text.end(), [](QChar c) { return !c.isSpace(); });
    });
    if (inked && top.outerInsetMm == bottom.outerInsetMm && top.innerInsetMm == bottom.innerInsetMm) {
        const double lower = std::min(fits[0].capHeightMm, fits[1].capHeightMm);
        for (int r = 0; r < kOvalRingCount; ++r) {
            if (fits[std::size_t(r)].capHeightMm > lower)
                fits[std::size_t(r)] = fitOvalRing(design, r, limits, lower);
        }
    }
    for (int r = 0; r < kOvalRingCount; ++r) {
        OvalRing &ring = design.rings[std::size_t(r)];
        ring.capHeightMm = fits[std::size_t(r)].capHeightMm;
        ring.insetMm = fits[std::size_t(r)].insetMm;
        ring.spacingMm = fits[std::size_t(r)].spacingMm;
    }
}

namespace {

// The widest box of proportions `aspect` (width over height) within the slab of heights
// [top, bottom] and inside the ellipse of half axes a and b about the centre; its middle's
// height in `centre`.
double widestBoxInSlab(double a, double b, double top, double bottom, double aspect, double *centre)
{
    const auto placed = [&](double width) {
        const double height = width / aspect;
        if (height > bottom - top)
            return std::optional<double>();
        const double c = std::clamp(0.0, top + height / 2.0, bottom - height / 2.0);
        const double reach = std::max(std::abs(c - height / 2.0), std::abs(c + height / 2.0));
        const double x = width / 2.0 / a, y = reach / b;
        return x * x + y * y <= 1.0 ? std::optional<double>(c) : std::optional<double>();
    };
    double lo = 0.0, hi = 2.0 * a;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2.0;
        (placed(mid) ? lo : hi) = mid;
    }
    *centre = placed(lo).value_or(0.0);
    return lo;
}

} // namespace

bool fitOvalEmblem(OvalDesign &design, double marginMm)
{
    const OvalEmblem &emblem = design.emblem;
    const QSizeF natural = emblem.paths.isEmpty() ? QSizeF(emblem.picture.size()) : emblem.paths.units;
    if ((emblem.picture.isNull() && emblem.paths.isEmpty()) || !(natural.width() > 0) ||
        !(natural.height() > 0))
        return false;
    // How far in from the outer edge the ink of the ovals and the rings reaches.
    double inset = 0.0;
    for (const OvalLine &oval : design.ovals)
        if (oval.shown)
            inset = std::max(inset, oval.insetMm + oval.penMm / 2.0);
    for (const OvalRing &ring : design.rings) {
        const RingMeasure m = measureRing(ring);
        if (!m.empty && m.capHeight > 0)
            inset = std::max(inset, ring.insetMm + m.inward * ring.capHeightMm / m.capHeight);
    }
    const double a = design.widthMm / 2.0 - inset - marginMm;
    const double b = design.heightMm / 2.0 - inset - marginMm;
    if (!(a > 0) || !(b > 0))
        return false;
    // The heights the centre lines' cells take, with the margin about them.
    MmFonts fonts;
    std::vector<std::pair<double, double>> taken;
    for (const OvalCentreLine &line : design.centreLines) {
        if (!line.shown || line.text.trimmed().isEmpty())
            continue;
        const double em = fonts.emForCapHeight(line.face, line.weight, line.capHeightMm);
        const double baseline = line.offsetMm + line.capHeightMm / 2.0;
        taken.emplace_back(baseline - em * fonts.ascent(line.face, line.weight) - marginMm,
                           baseline + em * fonts.descent(line.face, line.weight) + marginMm);
    }
    std::sort(taken.begin(), taken.end());
    double bestWidth = 0.0, bestCentre = 0.0, from = -b;
    taken.emplace_back(b, b);
    for (const auto &[top, bottom] : taken) {
        if (top > from) {
            double centre = 0.0;
            const double width =
                widestBoxInSlab(a, b, from, std::min(top, b), natural.width() / natural.height(), &centre);
            if (width > bestWidth || (width == bestWidth && std::abs(centre) < std::abs(bestCentre))) {
                bestWidth = width;
                bestCentre = centre;
            }
        }
        from = std::max(from, bottom);
    }
    if (bestWidth < 1.0)
        return false;
    // Hundredths, rounded toward the room.
    design.emblem.widthMm = std::floor(bestWidth * 100.0) / 100.0;
    design.emblem.centreMm = QPointF(0.0, std::round(bestCentre * 100.0) / 100.0);
    return true;
}

} // namespace velmora
