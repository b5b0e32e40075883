// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"
#include "model/stampsettings.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

namespace velmora {

// How a picture becomes ink and paper: luminance below the threshold with alpha at least 50 %
// is ink; then every patch of ink or of paper smaller than the speck area is turned over.
struct EmblemInkRule {
    int thresholdPercent = 50;
    double speckPixels = 0; // in the picture's own pixels; 0 keeps every patch
};

// The picture as black ink on white paper, in QImage::Format_RGB32; one row of paper taller
// where its bottom-left pixel would otherwise be ink.
QImage thresholdEmblem(const QImage &picture, const EmblemInkRule &rule);

// Every pixel that is not exactly white takes the seal colour.
void recolourEmblem(QImage &emblem, ColorRef stampColor);

// Draws the emblem with its top-left pixel at (x, y), skipping every pixel of the colour its
// bottom-left pixel has.
void drawEmblem(QImage &target, const QImage &emblem, int x, int y);

// The box of the emblem's pixels that leave ink, in its own pixels: neither its transparent
// colour nor white, which stays paper. Empty when it has none.
QRect emblemInk(const QImage &emblem);
// The same ink as a mask of the emblem's own pixels: 255 where there is ink, 0 for paper.
QImage emblemInkMask(const QImage &emblem);

// The part of an emblem placed at (x, y) that lands on an area of the given size, in the
// emblem's own pixels; empty when none does.
QRect emblemPart(const QImage &emblem, int x, int y, const QSize &area);

// Where an emblem item's box lies, in design pixels.
QRectF emblemBox(const EmblemItem &item);
// Maps an emblem's own units (its picture's pixels, or its paths' units) to design pixels.
QTransform emblemPlacement(const EmblemItem &item);
// The part of a picture emblem's pixels whose drawn box lands on an area of the given size, in
// those pixels; empty when none does. At its own pixel size, as emblemPart above.
QRect emblemPart(const EmblemItem &item, const QSize &area);

// Draws an emblem item on a design-pixel image: a picture at its own size pixel for pixel as
// drawEmblem does, at any other size each pixel taking the picture's pixel under its centre; a
// vector emblem filled, smoothed at its edges. Only what lands on the image is visited.
void drawEmblemItem(QImage &target, const EmblemItem &item);
// A vector emblem's paths placed in the coordinates of a painter whose design area is `window`
// or less: cut to the window where its box reaches far past it, so that no coordinate is huge.
QPainterPath placedEmblemPaths(const EmblemItem &item, const QTransform &place, const QRectF &window);

} // namespace velmora
