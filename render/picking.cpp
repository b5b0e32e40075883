// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/picking.h"

#include "render/scenegeometry.h"

#include <cmath>

namespace velmora {

// The inverse of the same transform serves ringLetterAt, so outline and hit test agree.
QPolygonF textCell(const TextItem &item)
{
    DesignFonts fonts;
    return letterCellTransform(item).map(QPolygonF(QRectF(QPointF(0, 0), fonts.cellSize(item))));
}

QPoint unmirroredPixel(const Scene &view, QPoint pixel)
{
    // The pixel's centre, through the view's flips; pixel edges lie on whole numbers.
    const QPointF seal = sceneFlips(view, QSizeF(view.size)).map(QPointF(pixel) + QPointF(0.5, 0.5));
    // Floor, since a bare cast rounds toward zero: -0.5 must give pixel -1, outside the seal, not
    // 0.
    return QPoint(int(std::floor(seal.x())), int(std::floor(seal.y())));
}

std::optional<ItemOrigin> ringLetterAt(const Scene &scene, QPoint pixel)
{
    const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
    DesignFonts fonts;
    // Each later hit overwrites the earlier one, which leaves the topmost letter; stays empty when
    // no cell is hit.
    std::optional<ItemOrigin> found;
    scene.forEachItem([&](const SceneItem &item) {
        const auto *text = std::get_if<TextItem>(&item);
        if (!text || text->origin.kind != ItemOrigin::Kind::RingLetter || !showsInk(text->text))
            return;
        bool invertible = false;
        // Taking the point back into the unturned cell reduces the test to an upright rectangle.
        const QPointF local = letterCellTransform(*text).inverted(&invertible).map(centre);
        const QSizeF cell = fonts.cellSize(*text);
        // A singular transform inverts to the identity, so its local point means nothing and must
        // be rejected.
        if (invertible && local.x() >= 0 && local.y() >= 0 && local.x() < cell.width() &&
            local.y() < cell.height())
            found = text->origin;
    });
    return found;
}

} // namespace velmora
