// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/ovaldesign.h"

#include <limits>

namespace velmora {

// The room a ring's letters may take, as insets from the outer edge in mm: from the inner edge
// of the ink of the nearest drawn oval outside the ring's ellipse (the outer edge when there is
// none) to the outer edge of the ink of the nearest one inside it (with none, a fifth of the
// shorter half axis further in).
struct OvalBand {
    double outerInsetMm = 0;
    double innerInsetMm = 0;
};
OvalBand ovalRingBand(const OvalDesign &design, int ring);

// What fitting gives a ring: its capital height, the inset of the ellipse its cells' centres
// follow, and its letter spacing (raised where its own would bring letters too near; spread
// rings keep theirs). `fits` is false where no capitals as tall as the capital warning limit
// fit: the band's narrowness then wins over the limit, and a ring too long for its arc stays
// at the limit, for the check to name.
struct OvalRingFit {
    double capHeightMm = 0;
    double insetMm = 0;
    double spacingMm = 0;
    bool fits = false;
};

// The largest capitals, to a hundredth of a millimetre, whose ink keeps the limits' gap (and a
// margin for the check's raster) from both edges of the ring's band at its narrowest, and
// whose neighbouring letters keep that gap along the arc on the band's inner side, with the
// ellipse the cells follow placed to share the band's room between the ink above and below it.
// No taller than `tallestCapMm` when that is a number. A ring with no ink keeps its values.
OvalRingFit fitOvalRing(const OvalDesign &design, int ring, const PreflightLimits &limits,
                        double tallestCapMm = std::numeric_limits<double>::quiet_NaN());

// Both rings fitted and their fits taken; two rings of one band at the smaller one's height.
void fitOvalRings(OvalDesign &design, const PreflightLimits &limits);

// The emblem's width and centre set to the largest box of its proportions in the free middle:
// inside the ink of the innermost drawn oval and of the ring letters, less `marginMm`, and
// clear of the centre lines' ink by as much, above, below or between them, as near the centre
// as it can stand. False, and nothing changed, with no emblem or no such room at least 1 mm wide.
bool fitOvalEmblem(OvalDesign &design, double marginMm = 1.0);

} // namespace velmora
