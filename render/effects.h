// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QImage>

namespace velmora {

// Flips the image in place: left to right, or top to bottom when leftRight is false.
void MirrorBitmap(QImage &image, bool leftRight);

// The byte the blur stores for one channel of a neighbour n pulled toward its centre c:
// the low eight bits of Round(c + (n - c) * 50 / (strength + 50)), halves to even.
// The strength must not be -50.
uchar blendChannel(int centre, int neighbour, int strength);

// One blur pass in place with the given strength: every pixel pulls its four neighbours
// toward its own colour.
Status BlurImage(QImage &image, int strength);

} // namespace velmora
