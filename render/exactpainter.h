// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"
#include "render/inkstyle.h"

#include <QImage>

namespace velmora {

// The design-pixel painter: the scene on a white 32-bit image of its size, pixel for pixel as
// the seal view has always shown it (circles by the exact rasteriser, text by the letter
// rules); the figures and runs of a design made in millimetres, a unit a pixel, antialiased.
// A scene with a null size paints a null image.
QImage paintExact(const Scene &scene);
// The same in production ink: on paper of the ink's paper colour, every item in its mapped
// colour, the on-screen marks (frame, blur) kept.
QImage paintExact(const Scene &scene, const InkStyle &ink);

// Paints one more item over an image painted from a scene, as if it had been in the scene.
void paintExactItem(QImage &image, const SceneItem &item);

} // namespace velmora
