// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace velmora {

// Paints the artwork onto `target`, a rectangle in the painter's coordinates.
using PaintArtwork = std::function<void(QPainter &painter, const QRectF &target)>;

// The largest page a PDF can have: 14 400 points (200 inches) a side.
inline constexpr double kMaxPdfPageMm = 14400.0 * 25.4 / 72.0;

// An SVG file whose width and height are `sizeMm` in millimetres, to the micrometre; its
// viewBox counts micrometres over the same area, and the artwork is painted in them.
Status writeSvg(const QString &path, const QSizeF &sizeMm, const PaintArtwork &paint, const QString &title);

// A one-page PDF file whose page measures exactly `sizeMm`, the artwork painted over all of it.
Status writePdf(const QString &path, const QSizeF &sizeMm, const PaintArtwork &paint, const QString &title);

} // namespace velmora
