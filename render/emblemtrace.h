// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QImage>
#include <QPainterPath>

namespace velmora {

// How smooth a traced outline is: 0 keeps every corner, 1.334 rounds every one (potrace's
// alphamax); the default is potrace's own 1.0.
inline constexpr double kDefaultTraceSmoothness = 1.0;

// The ink of a mask (255 ink, else paper) as closed outlines in the mask's pixel units, (0, 0) at
// its top-left corner, holes inside their outlines, filled with Qt::OddEvenFill. Patches of
// ink smaller than `speckPixels` pixels are left out. An empty path for no ink; a failure of the
// tracer (out of memory) gives a Status error and leaves *paths as it was.
Status traceEmblemInk(const QImage &mask, double smoothness, int speckPixels, QPainterPath *paths);

} // namespace velmora
