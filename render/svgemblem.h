// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QPainterPath>
#include <QSizeF>
#include <QStringList>

namespace velmora {

// An SVG picture as ink: one path of what leaves ink, with paper shapes knocking out the ink
// drawn before them, in the picture's own units with (0, 0) at its top-left.
struct SvgEmblem {
    QPainterPath ink;     // Qt::WindingFill, no self-overlap troubles: simplified
    QSizeF size;          // the picture's size in those units (viewBox, else width/height)
    QStringList warnings; // one plain sentence for each thing that could not be drawn
};

// Reads an SVG document held in memory. thresholdPercent as EmblemInkRule's. Fails (Status with
// a clear message naming SVG and the fault) for bytes Qt's SVG renderer cannot load, for a
// picture of no size, and for one with no ink at all.
//
// The ink is cut to the picture's box. Elements the renderer does not know are left out (with
// their content, which it would otherwise draw as if it were not inside them) and named in the
// warnings, as are images the picture only links to, which are never read. Text needs a
// QGuiApplication, as any text does.
Status readSvgEmblem(const QByteArray &bytes, int thresholdPercent, SvgEmblem *out);

} // namespace velmora
