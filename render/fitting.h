// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <QPointF>

#include <array>

namespace velmora {

// The parts of a design fitting reads and changes.
struct FitDesign {
    StampSettings settings;
    std::array<LetterTable, kRingCount> tables;
};

// How a fit ended. The rings it laid out hold the records a layout of their present inputs
// gives, so they follow their text from now on.
struct FitOutcome {
    Status status;
    std::array<bool, kRingCount> laidOut{};
};

// Fitting at true size at the given production diameter, measured as the check measures. A
// refused fit leaves the design as it was; its status says which condition failed.
// The whole order: every drawn circle's pen, the rings from the outside in (moving the inner
// circles inward where a band cannot hold a readable letter), then the centre texts.
FitOutcome fitAllOfDesign(FitDesign &design, double diameterMm, const PreflightLimits &limits);
// One ring (0 to 3), as large as its band lets it be; a band too narrow gets its best.
FitOutcome fitOneRing(FitDesign &design, int ring, double diameterMm, const PreflightLimits &limits);
// A centre text (0 or 1) at the largest size that fits the free inner disc; with both centre
// texts drawn, the two as one block at one size.
FitOutcome fitOneCentreText(FitDesign &design, int centre, double diameterMm, const PreflightLimits &limits);
// The free inner disc, inside every drawn circle's ink and every ring's letters, with the white
// the limits ask for taken off: where centre texts and the emblem are fitted, in design pixels.
struct FreeDisc {
    QPointF centre;
    double radius = 0;
};
FreeDisc freeInnerDisc(const FitDesign &design, double diameterMm, const PreflightLimits &limits);
// A drawn circle's pen (0 to 4) at the thinnest whole pixel that passes the line warning limit.
FitOutcome fitOneCirclePen(FitDesign &design, int circle, double diameterMm, const PreflightLimits &limits);

} // namespace velmora
