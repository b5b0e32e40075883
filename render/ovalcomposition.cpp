// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ovalcomposition.h"

#include "render/mmfonts.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Turns an oval seal's design in millimetres into a Scene of figures, an emblem and placed text,
// all in scene units. composeOval bounds the design first, takes one scale from the area including
// pen overhang, and then appends ovals, emblem, ring letters and centre lines in that order.
// Positions are worked out in millimetres about the seal's centre and converted last. Nothing is
// kept between calls, and the caller's design is left unchanged.
double bounded(double v, double least, double most, double otherwise)
{
    // std::clamp would hand a NaN straight back, as comparisons with it are false, so it is caught
    // first. Infinities need no such test: they land on the nearer limit.
    if (std::isnan(v))
        return otherwise;
    return std::clamp(v, least, most);
}

int boundedWeight(int weight)
{
    return std::clamp(weight, 1, 1000);
}

} // namespace

OvalDesign boundedOvalDesign(const OvalDesign &design)
{
    const OvalDesign defaults;
    OvalDesign d = design;
    d.widthMm = bounded(d.widthMm, kLeastOvalMm, kLargestOvalMm, defaults.widthMm);
    d.heightMm = bounded(d.heightMm, kLeastOvalMm, kLargestOvalMm, defaults.heightMm);
    // The sides must already be bounded here, as the limits below derive from them. A 40 x 30 mm
    // seal gives halfSide 15 and longer 40, so an inset of 20 becomes 15.
    const double halfSide = std::min(d.widthMm, d.heightMm) / 2.0;
    const double longer = std::max(d.widthMm, d.heightMm);
    for (OvalLine &oval : d.ovals) {
        oval.insetMm = bounded(oval.insetMm, 0.0, halfSide, 0.0);
        oval.penMm = bounded(oval.penMm, 0.0, halfSide, 0.0);
    }
    for (OvalRing &ring : d.rings) {
        ring.capHeightMm = bounded(ring.capHeightMm, 0.0, longer, 0.0);
        ring.weight = boundedWeight(ring.weight);
        ring.insetMm = bounded(ring.insetMm, 0.0, halfSide, 0.0);
        // Any angle past a turn from the other is as good as a whole turn.
        ring.startDegrees = bounded(ring.startDegrees, -1e300, 1e300, 0.0);
        // With both angles finite, end minus start is at most 2e300 in size, so it can neither
        // overflow nor become NaN as infinity minus infinity would.
        ring.endDegrees = bounded(ring.endDegrees, -1e300, 1e300, 0.0);
        // The cap is the perimeter of the seal's bounding rectangle, 140 mm for 40 x 30, which
        // exceeds that of the ellipse inside it.
        ring.spacingMm = bounded(ring.spacingMm, 0.0, 2.0 * (d.widthMm + d.heightMm), 0.0);
    }
    for (OvalCentreLine &line : d.centreLines) {
        line.capHeightMm = bounded(line.capHeightMm, 0.0, longer, 0.0);
        line.weight = boundedWeight(line.weight);
        line.offsetMm = bounded(line.offsetMm, -d.heightMm, d.heightMm, 0.0);
    }
    d.emblem.widthMm = bounded(d.emblem.widthMm, 0.0, 2.0 * longer, 0.0);
    d.emblem.centreMm = QPointF(bounded(d.emblem.centreMm.x(), -longer, longer, 0.0),
                                bounded(d.emblem.centreMm.y(), -longer, longer, 0.0));
    return d;
}

// Takes the design as given, without bounding it. The same length comes off both half axes, so 40
// x 30 mm with an inset of 5 gives 15 and 10; an axis used up stays at 0 instead of turning
// negative.
Ellipse ovalEllipse(const OvalDesign &design, double insetMm)
{
    return {std::max(0.0, design.widthMm / 2.0 - insetMm), std::max(0.0, design.heightMm / 2.0 - insetMm)};
}

QSizeF ovalAreaMm(const OvalDesign &design)
{
    const OvalDesign d = boundedOvalDesign(design);
    // The ink of a pen whose middle is nearer the edge than half its width reaches past it.
    double beyond = 0;
    for (const OvalLine &oval : d.ovals) {
        // A 2 mm pen at inset 0 reaches 1 mm out, making 40 x 30 into 42 x 32. At inset 1.5 the
        // difference is -0.5, and the starting 0 keeps the area from shrinking.
        if (oval.shown && oval.penMm > 0)
            beyond = std::max(beyond, oval.penMm / 2.0 - oval.insetMm);
    }
    return {d.widthMm + 2.0 * beyond, d.heightMm + 2.0 * beyond};
}

double ovalMmPerUnit(const OvalDesign &design)
{
    const QSizeF area = ovalAreaMm(design);
    // Bounded sides are at least 1 mm, so the scale is above zero and can be divided by. An area
    // of 42 x 32 mm gives 42 / 500 = 0.084 mm a unit.
    return std::max(area.width(), area.height()) / kOvalSceneSide;
}

double ovalEmMm(const QString &face, int weight, double capHeightMm)
{
    // The weight is bounded as in composeOval, so both ask for the em with the same weight.
    MmFonts fonts;
    return fonts.emForCapHeight(face, boundedWeight(weight), capHeightMm);
}

Scene composeOval(const OvalDesign &design)
{
    const OvalDesign d = boundedOvalDesign(design);
    MmFonts fonts;
    const QSizeF area = ovalAreaMm(d);
    const double mmPerUnit = ovalMmPerUnit(d);
    Scene scene;
    scene.mmPerUnit = mmPerUnit;
    // At 0.084 mm a unit, 42 x 32 mm becomes 500 x 381, the 381 rounded from 380.95.
    scene.size = QSize(std::max(1, int(std::lround(area.width() / mmPerUnit))),
                       std::max(1, int(std::lround(area.height() / mmPerUnit))));
    // The area's shorter side is a whole number of units, so the seal is centred on it rather
    // than on the fraction of a unit the rounding left.
    const QPointF centre(scene.size.width() / 2.0, scene.size.height() / 2.0);
    auto units = [&](QPointF mm) { return centre + mm / mmPerUnit; };

    for (int k = 0; k < kOvalCount; ++k) {
        const OvalLine &oval = d.ovals[std::size_t(k)];
        if (!oval.shown || !(oval.penMm > 0))
            continue;
        const Ellipse e = ovalEllipse(d, oval.insetMm);
        FigureItem figure;
        figure.shape = FigureItem::Shape::Ellipse;
        figure.box = QRectF(units(QPointF(-e.a, -e.b)), units(QPointF(e.a, e.b)));
        figure.penWidth = oval.penMm / mmPerUnit;
        figure.color = d.color;
        // The last number is a letter's index within its ring; an oval has no letters, hence -1.
        figure.origin = {ItemOrigin::Kind::Oval, k, -1};
        scene.items.emplace_back(std::move(figure));
    }

    if (!d.emblem.isEmpty()) {
        // Paths win over a picture when the emblem has both, and the picture is then left out of
        // the item.
        const bool vector = !d.emblem.paths.isEmpty();
        const QSizeF natural = vector ? d.emblem.paths.units : QSizeF(d.emblem.picture.size());
        const double width = d.emblem.widthMm / mmPerUnit;
        // Only the width is set by the design; the height follows the natural proportions, so 200
        // x 100 drawn 50 units wide is 25 high.
        const QSizeF size(width, width * natural.height() / natural.width());
        const QPointF topLeft = units(d.emblem.centreMm) - QPointF(size.width(), size.height()) / 2.0;
        // The corner is rounded to whole units, while the size set below stays fractional.
        EmblemItem emblem(vector ? QImage() : d.emblem.picture, int(std::lround(topLeft.x())),
                          int(std::lround(topLeft.y())));
        emblem.size = size;
        if (vector) {
            emblem.paths = d.emblem.paths.paths;
            emblem.units = d.emblem.paths.units;
        }
        emblem.color = d.color;
        scene.items.emplace_back(std::move(emblem));
    }

    for (int r = 0; r < kOvalRingCount; ++r) {
        const OvalRing &ring = d.rings[std::size_t(r)];
        const double em = fonts.emForCapHeight(ring.face, ring.weight, ring.capHeightMm);
        // Written as a negated comparison so that a NaN em skips the ring too.
        if (!(em > 0) || !showsInk(ring.text))
            continue;
        const QStringList letters = lettersOf(ring.text);
        std::vector<double> advances(std::size_t(letters.size()));
        // Blanks are measured as well, so that they take up their room along the ellipse. Advances
        // are per em, and multiplying by em makes them millimetres like the ellipse and the
        // spacing.
        for (qsizetype i = 0; i < letters.size(); ++i)
            advances[std::size_t(i)] = fonts.advance(ring.face, ring.weight, letters.at(i)) * em;
        const EllipseRing along{ovalEllipse(d, ring.insetMm), ring.startDegrees, ring.endDegrees, ring.spread,
                                ring.spacingMm};
        const std::vector<EllipseLetter> cells = layoutAlongEllipse(along, advances);
        for (qsizetype i = 0; i < letters.size(); ++i) {
            // Skipped only after the layout, so i still matches letters, advances and cells, and
            // the index in the origin counts blanks.
            if (!showsInk(letters.at(i)))
                continue;
            const EllipseLetter &cell = cells[std::size_t(i)];
            PlacedTextItem item;
            item.centre = units(cell.centre);
            item.text = letters.at(i);
            item.face = ring.face;
            item.pixelSize = em / mmPerUnit;
            item.weight = ring.weight;
            item.degrees = cell.degrees;
            item.color = d.color;
            item.origin = {ItemOrigin::Kind::OvalRingLetter, r, int(i)};
            scene.items.emplace_back(std::move(item));
        }
    }

    for (int k = 0; k < kOvalCentreLineCount; ++k) {
        const OvalCentreLine &line = d.centreLines[std::size_t(k)];
        const double em = fonts.emForCapHeight(line.face, line.weight, line.capHeightMm);
        if (!line.shown || !(em > 0) || !showsInk(line.text))
            continue;
        // The cell's centre lies (ascent - descent - capital) / 2 above the capitals' middle.
        const double lift = (fonts.ascent(line.face, line.weight) - fonts.descent(line.face, line.weight) -
                             fonts.capHeight(line.face, line.weight)) *
                            em / 2.0;
        PlacedTextItem item;
        // Heights grow downward, so subtracting lift moves the cell up. With ascent 1.0, descent
        // 0.2, capitals 0.7 and an em of 10 mm, lift is 0.5 mm, which leaves the capitals' middle
        // at offsetMm.
        item.centre = units(QPointF(0, line.offsetMm - lift));
        item.text = line.text;
        item.face = line.face;
        item.pixelSize = em / mmPerUnit;
        item.weight = line.weight;
        item.color = d.color;
        item.origin = {ItemOrigin::Kind::OvalCentreLine, k, -1};
        scene.items.emplace_back(std::move(item));
    }
    return scene;
}

} // namespace velmora
