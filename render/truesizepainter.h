// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"
#include "model/truesize.h"
#include "render/inkstyle.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <functional>

class QPainter;

namespace velmora {

// W = box width - 1 + pen width of the widest circle, as the exact painter inks it; 500 when
// no circle is drawn. A scene made in millimetres (mmPerUnit above 0) is at its own size, the
// diameter not counted.
TrueSizeGeometry trueSizeGeometry(const Scene &scene, double diameterMm);

// Pixels along a side of `mm` at `dpi`, to the nearest; a size past any image saturates.
qint64 rasterPixels(double mm, int dpi);

// Paints the scene's design area onto `target` (in the painter's coordinates): paper, then
// each circle, figure, text run and emblem where the exact painter puts its ink, scaled, and mirrored
// as the view's mirror items mirror it. Text is filled outlines, so no font reaches a vector
// file. The blur and the layout frame are marks of the screen and are left out.
void paintTrueSize(QPainter &painter, const QRectF &target, const Scene &scene, const InkStyle &ink);

// The same on a new antialiased raster of `pixels`.
QImage paintTrueSizeImage(const Scene &scene, const QSize &pixels, const InkStyle &ink);

// The same raster painted a band of rows at a time, so that a large one never exists whole:
// from the top, each band, `bandRows` high (the last one what is left), comes to `take` as an
// RGB32 image with the raster's row of its first one; `take` returns false to stop. False when
// a band could not be allocated or `take` stopped.
bool paintTrueSizeBands(const Scene &scene, const QSize &pixels, const InkStyle &ink, int bandRows,
                        const std::function<bool(const QImage &band, int top)> &take);

// Whether every pixel the true-size painter gives the scene in the ink is a grey (red, green
// and blue equal): its colours, the paper and the emblem's pixels are. Antialiasing blends two
// greys into a grey.
bool paintsInGrey(const Scene &scene, const InkStyle &ink);

} // namespace velmora
