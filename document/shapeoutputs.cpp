// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/shapeoutputs.h"

#include "document/shapedocument.h"
#include "render/finestdetail.h"
#include "render/inkstyle.h"
#include "render/truesizepainter.h"

namespace velmora {

ProductionFacts shapeProductionFacts(const ShapeDocument &doc)
{
    const Scene &scene = *doc.scene();
    ProductionFacts facts;
    // The scene's own size decides; a diameter only has to be above 0.
    facts.geometry = trueSizeGeometry(scene, std::max(doc.sizeMm().width(), doc.sizeMm().height()));
    facts.finest = finestDetail(scene, facts.geometry);
    return facts;
}

void paintShapeForPrint(const ShapeDocument &doc, QPainter &painter, const QRectF &target,
                        const ProductionOptions &options)
{
    const ColorRef colour = std::visit([](const auto &d) { return d.color; }, doc.design());
    paintTrueSize(painter, target, *doc.scene(), InkStyle::fromOptions(options, colour));
}

} // namespace velmora
