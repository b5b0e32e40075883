// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ovaldesign.h"
#include "model/scene.h"
#include "render/ellipselayout.h"

#include <QSizeF>

namespace velmora {

// The longer side of an oval seal's design area in scene units.
inline constexpr int kOvalSceneSide = 500;
// The outer size an oval seal is drawn at stays within these, in mm.
inline constexpr double kLeastOvalMm = 1.0;
inline constexpr double kLargestOvalMm = 1000.0;

// The design as it is drawn: every length within what the seal's size makes sensible, and
// whatever is not a number at its default. composeOval draws this, and the fitting fits it.
OvalDesign boundedOvalDesign(const OvalDesign &design);

// The ellipse of the outer edge with both half axes less `insetMm`, in mm about the centre.
Ellipse ovalEllipse(const OvalDesign &design, double insetMm);

// The design area in mm: the outer size and the ink of any oval's pen beyond it.
QSizeF ovalAreaMm(const OvalDesign &design);
// Millimetres a scene unit: the area's longer side is kOvalSceneSide units.
double ovalMmPerUnit(const OvalDesign &design);

// The em in mm that draws the face's capitals `capHeightMm` tall.
double ovalEmMm(const QString &face, int weight, double capHeightMm);

// The oval seal's scene, in units of ovalMmPerUnit with the seal's centre in the middle of
// the area: each drawn oval as an ellipse figure, the emblem, each ring letter that shows ink
// as a placed text item of its own along its ellipse, then each drawn centre line as one.
// Lays the design out as boundedOvalDesign gives it; draws nothing itself.
Scene composeOval(const OvalDesign &design);

} // namespace velmora
