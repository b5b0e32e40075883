// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/centring.h"

#include "render/scenegeometry.h"

#include <algorithm>
#include <limits>

namespace velmora {

int centredEdge(qint64 extent, int outerCircleSize)
{
    const qint64 twice = 10 + qint64(outerCircleSize) - extent;
    // Floor division, so that both signs of an odd remainder round the same way.
    const qint64 edge = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
    return int(std::clamp<qint64>(edge, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int centredTextX(const QString &text, const FontSpec &font, int outerCircleSize)
{
    DesignFonts fonts;
    return centredEdge(fonts.metrics(font).horizontalAdvance(drawnRun(text)), outerCircleSize);
}

QPoint centredEmblem(QSize emblem, int outerCircleSize)
{
    return {centredEdge(emblem.width(), outerCircleSize), centredEdge(emblem.height(), outerCircleSize)};
}

} // namespace velmora
