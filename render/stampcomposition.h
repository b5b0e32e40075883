// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/scene.h"
#include "model/stampdesign.h"

#include <QString>

#include <vector>

namespace velmora {

// Where one row of a stamp came to stand, in millimetres from the design area's top-left.
struct StampRowPlace {
    double capHeightMm = 0; // as drawn: the asked height, or lower where the row was too wide
    double baselineMm = 0;
    bool shrunk = false;
    bool fits = true;   // its text stays within its width (or its cells' widths)
    bool drawn = false; // some of its capitals reach the design area
};

// Something the user should know about a row, in words.
struct StampNote {
    int row = -1; // from 0; -1 for several rows at once
    QString text;
};

struct StampComposition {
    Scene scene;
    std::vector<StampRowPlace> rows;
    std::vector<StampNote> notes;
    // The design area's size and where the frame's outer line runs, in millimetres.
    double areaWidthMm = 0;
    double areaHeightMm = 0;
    QRectF outerRectMm;
};

// Lays the stamp out on a scene whose longer side is 500 units: the design area is the outer
// size plus the frame's ink. A row too wide for its width is drawn with lower capitals, down to
// the capital warning limit of `limits`; below that it keeps the limit and runs past its width,
// which the check reports. Runs of "_" become lines to write on, a little below the baseline.
// A justified row fills its width by lengthening its lines to write on, or by spacing its
// letters where it has none.
// Any values compose, in time that grows with the rows that reach the area and their texts.
StampComposition composeStamp(const StampDesign &design, const PreflightLimits &limits);

} // namespace velmora
