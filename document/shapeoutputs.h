// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/sealoutputs.h"
#include "model/productionoptions.h"

#include <QRectF>

class QPainter;

namespace velmora {

class ShapeDocument;

// What the window's export and print show and do with an oval seal or a rectangular stamp, at
// the design's own size: the door from app/ to the painters for these designs, as
// sealoutputs.h is for the round seal.

// The size and finest details of the design's artwork.
ProductionFacts shapeProductionFacts(const ShapeDocument &doc);

// Paints the design at true size into `target` in the ink of the options.
void paintShapeForPrint(const ShapeDocument &doc, QPainter &painter, const QRectF &target,
                        const ProductionOptions &options);

} // namespace velmora
