// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"

#include <QPoint>
#include <QPolygonF>

#include <optional>

namespace velmora {

// The cell of a run as it is drawn: advance width x font height, turned about its top-left
// corner, in design pixels.
QPolygonF textCell(const TextItem &item);

// The pixel of the seal under a pixel of the view, through the mirrors the view's scene holds.
QPoint unmirroredPixel(const Scene &view, QPoint pixel);

// The ring letter drawn on top at a pixel of the seal: the last ring-letter run in painting
// order whose turned cell holds the pixel's centre. Letters that draw no ink (blanks) are
// passed over.
std::optional<ItemOrigin> ringLetterAt(const Scene &scene, QPoint pixel);

} // namespace velmora
