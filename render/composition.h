#pragma once

#include "model/stampsettings.h"
#include "model/status.h"
#include "render/scene.h"

#include <array>

namespace velmora {

// What "создать печать" makes of a design: the letter tables after the layout of every drawn
// ring whose table was empty, the stamp's scene, and how it ended.
struct Composition {
    std::array<LetterTable, kRingCount> tables;
    SceneRef scene;
    Status status;
    // Letters drawn before a damaged record stopped the composition.
    int lettersDrawn = 0;
};

// Composes the seal in the settings' StampColor: the drawn circles, each drawn ring's letters
// (laid out first when its table is empty), then the centre texts. Draws nothing itself; the
// scene holds the items in drawing order.
Composition composeSeal(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables);

// The item "применить" adds to the stamp's scene for one ring's chosen letter.
TextItem appliedLetter(const StampSettings &settings, int ring, int record, const QString &letter);

} // namespace velmora
