#pragma once

#include "files/templatecodec.h"
#include "model/stampsettings.h"
#include "render/scene.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace velmora {

// The letter a ring's value fields write into and its "apply" draws: the row last chosen in
// that ring's own list.
struct LetterSelection {
    int index = 0;
    QString letter;
    bool operator==(const LetterSelection &) const = default;
};

// Values of the design file's extra section that the window has no control for yet, kept so
// that a design saved again carries them. Defaults are the file's.
struct DesignExtras {
    std::array<bool, kRingCount> alongCircle = TemplateExtras{}.alongCircle;
    double diameter = TemplateExtras{}.diameter; // production output, in mm
    int dpi = TemplateExtras{}.dpi;
    bool black = TemplateExtras{}.black;
    bool negative = TemplateExtras{}.negative;
    bool bilevel = TemplateExtras{}.bilevel;
    bool operator==(const DesignExtras &) const = default;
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
    QImage loadedEmblem; // as read from its file
    QImage emblem;       // recoloured in the seal colour of its last placing
    DesignExtras extras;

    bool operator==(const DesignState &) const = default;
};

} // namespace velmora
