// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QPoint>
#include <QSize>

namespace velmora {

// The left (or top) edge that centres something `extent` pixels long on the seal's centre,
// (10 + s1) / 2 for the outer circle size s1; halves round down.
int centredEdge(qint64 extent, int outerCircleSize);

// The x that centres a centre text, measured as it is drawn (line breaks draw nothing), in
// the given face, size and weight.
int centredTextX(const QString &text, const FontSpec &font, int outerCircleSize);

// The top-left corner that centres an emblem of the given size.
QPoint centredEmblem(QSize emblem, int outerCircleSize);

} // namespace velmora
