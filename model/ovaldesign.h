// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/emblempaths.h"
#include "model/stampsettings.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringView>

#include <array>
#include <span>

namespace velmora {

// An oval seal, every length in millimetres at true size. Positions are measured from the
// seal's centre with y growing downward, as on the screen.

inline constexpr int kOvalCount = 3;
inline constexpr int kOvalRingCount = 2;
inline constexpr int kOvalCentreLineCount = 3;

// The face every text of a new oval seal starts in.
inline constexpr QStringView kOvalDefaultFace = u"Tahoma";

// One of the concentric ovals: its pen's middle is the outer edge with both half axes less
// `insetMm`.
struct OvalLine {
    bool shown = true;
    double insetMm = 0.0;
    double penMm = 0.3;
    bool operator==(const OvalLine &) const = default;
};

// A text along an oval. Each letter's cell centre stands on the ellipse of the outer edge with
// both half axes less `insetMm`, the cell's baseline along its tangent. Angles are polar angles
// of the letters' centres about the seal's centre, as on the round seal: 0 at nine o'clock,
// growing clockwise. With the start angle not above the end angle the text reads clockwise,
// tops outward (across the top); otherwise counter-clockwise and upright along the bottom. A
// span of 360 degrees or more goes all the way round.
struct OvalRing {
    QString text;
    QString face = kOvalDefaultFace.toString();
    double capHeightMm = 2.0;
    int weight = kNormalWeight;
    double startDegrees = 0.0;
    double endDegrees = 180.0;
    double insetMm = 2.0;
    // Spread from the start to the end angle with equal gaps; otherwise `spacingMm` of arc
    // between neighbouring cells, the text centred on the middle of its arc, and spread only
    // when it is longer than the arc.
    bool spread = true;
    double spacingMm = 0.3;
    bool operator==(const OvalRing &) const = default;
};

// A straight line of text across the middle: its capitals' middle `offsetMm` below the centre
// (above it when negative).
struct OvalCentreLine {
    bool shown = true;
    QString text;
    QString face = kOvalDefaultFace.toString();
    double capHeightMm = 2.5;
    int weight = kNormalWeight;
    double offsetMm = 0.0;
    bool operator==(const OvalCentreLine &) const = default;
};

// The emblem as on the round seal: a picture (already in the seal's colour, its bottom-left
// pixel's colour not drawn) or outlines, drawn `widthMm` wide with its box's centre at
// `centreMm` from the seal's centre. None when both are empty or the width is not above 0.
struct OvalEmblem {
    QImage picture;
    EmblemPaths paths;
    double widthMm = 0.0;
    QPointF centreMm;
    bool isEmpty() const { return (picture.isNull() && paths.isEmpty()) || !(widthMm > 0); }
    bool operator==(const OvalEmblem &o) const
    {
        return picture == o.picture && paths == o.paths && widthMm == o.widthMm && centreMm == o.centreMm;
    }
};

// The sizes a user picks from; any other size is free.
struct OvalPreset {
    const char *name;
    double widthMm;
    double heightMm;
};
inline constexpr OvalPreset kOvalPresets[] = {
    {"45x30", 45.0, 30.0},
    {"50x35", 50.0, 35.0},
    {"60x40", 60.0, 40.0},
};
// The preset of exactly this size; none for a free size.
const OvalPreset *ovalPresetOfSize(double widthMm, double heightMm);
// By its name; none when no preset is called so.
const OvalPreset *ovalPresetNamed(QStringView name);

// A new design holds a typical department seal of 50 x 35 mm that passes the check's default
// limits; its ring letters' heights and places are what the fitting (render/ovalfitting.h)
// gives them.
struct OvalDesign {
    double widthMm = 50.0;
    double heightMm = 35.0;
    std::array<OvalLine, kOvalCount> ovals;
    std::array<OvalRing, kOvalRingCount> rings;
    std::array<OvalCentreLine, kOvalCentreLineCount> centreLines;
    OvalEmblem emblem;
    ColorRef color = 0;

    OvalDesign();
    bool operator==(const OvalDesign &) const = default;
};

} // namespace velmora
