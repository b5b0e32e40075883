// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/emblemoriginal.h"
#include "model/emblempaths.h"
#include "model/ringlayoutinputs.h"
#include "model/scene.h"
#include "model/stampsettings.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace velmora {

// The letter a ring's value fields write into and its "apply" draws: the row last chosen in
// that ring's own list.
struct LetterSelection {
    int index = 0;
    QString letter;
    bool operator==(const LetterSelection &) const = default;
};

// What a ring's records were laid out from, and the records that layout gave.
struct RingOrigin {
    bool known = false;
    RingLayoutInputs inputs;
    LetterTable layout;
    bool operator==(const RingOrigin &) const = default;
};

// Everything one undo step restores: what the user set and what the view showed. Images are
// not part of it; they are painted again from the scenes. Every member shares its data on
// copy, so a snapshot costs a few reference counts.
struct DesignState {
    static constexpr QSize kInitialViewSize{467, 392};

    StampSettings settings = StampSettings::defaults();
    std::array<LetterTable, kRingCount> tables;
    std::array<LetterSelection, kRingCount> selection;
    bool hasStamp = false;
    SceneRef stampScene;
    bool viewHasImage = false;
    SceneRef viewScene;
    QSize viewSize = kInitialViewSize;
    EmblemOriginal emblemOriginal; // the emblem's file, thresholded again when its ink changes
    QImage loadedEmblem;           // its ink and paper as drawn, before recolouring
    QImage emblem;                 // recoloured in the seal colour of its last placing
    // A vector emblem's ink (an SVG's, or a picture's traced), drawn in place of the picture,
    // which then is the outlines filled at their own units, for what reads pixels.
    EmblemPaths emblemPaths;
    // What of an SVG emblem could not be drawn, one sentence each.
    QStringList emblemWarnings;
    std::array<RingOrigin, kRingCount> origins;
    // The template this design was loaded from or saved to; empty before either. Undoing a load
    // gives back the file of the design before it, so that a save never writes one design into
    // another's file.
    QString templatePath;

    bool operator==(const DesignState &) const = default;
};

} // namespace velmora
