// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ringlayoutinputs.h"
#include "model/scene.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <array>

namespace velmora {

// The present layout inputs of a ring (0 to 3). Along the circle, ring 1 is measured in the
// first-ring font it is drawn in; otherwise every ring is measured in the ring font.
RingLayoutInputs ringLayoutInputs(const StampSettings &settings, int ring);

// The ring's letter records laid out from the inputs on the 500-pixel seal, with no frame.
LetterTable layOutRing(int ring, const RingLayoutInputs &inputs);

struct CompositionOptions {
    // Rings laid out again from their present inputs although their tables hold rows; this
    // draws no frame, which marks only a table laid out from empty.
    std::array<bool, kRingCount> relayout{};
};

// What "создать печать" makes of a design: the letter tables after the layout of every drawn
// ring whose table was empty, the stamp's scene, and how it ended.
struct Composition {
    std::array<LetterTable, kRingCount> tables;
    SceneRef scene;
    Status status;
    // Letters drawn before a damaged record stopped the composition.
    int lettersDrawn = 0;
    // The rings whose tables this composition laid out.
    std::array<bool, kRingCount> laidOut{};
    // The face, size and weight each centre text is (or, switched off, would be) drawn in.
    std::array<FontSpec, kCentreTextCount> centreTextFonts;
};

// Composes the seal in the settings' StampColor: the drawn circles, each drawn ring's letters
// (laid out first when its table is empty or the options say so), then the centre texts.
// Draws nothing itself; the scene holds the items in drawing order.
Composition composeSeal(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables,
                        const CompositionOptions &options = {});

// The item "применить" adds to the stamp's scene for one ring's chosen letter.
TextItem appliedLetter(const StampSettings &settings, int ring, int record, const QString &letter);

} // namespace velmora
