// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/finestdetail.h"

#include "render/canvas.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Font sizes are measured in hundredths of a millimetre, as whole pixels of a font.
constexpr double kUnitsPerMm = 100.0;

void keepLeast(std::optional<double> &least, double value)
{
    if (!least || value < *least)
        least = value;
}

} // namespace

double capHeightMm(const QString &face, int pointSize, double mmPerPixel)
{
    QFont font = makeFont(face, pointSize);
    const double units = pointsToPixels(pointSize) * mmPerPixel * kUnitsPerMm;
    font.setPixelSize(int(std::lround(std::clamp(units, 1.0, 100000.0))));
    return QFontMetricsF(font).capHeight() / kUnitsPerMm;
}

FinestDetail finestDetail(const Scene &scene, const TrueSizeGeometry &geometry)
{
    FinestDetail result;
    const double mmPerPixel = geometry.mmPerPixel();
    QHash<QString, double> capHeights;
    scene.forEachItem([&](const SceneItem &item) {
        if (const auto *circle = std::get_if<CircleItem>(&item)) {
            if (circleTouchesArea(*circle, scene.size))
                keepLeast(result.thinnestLineMm, std::max(circle->penWidth, 1) * mmPerPixel);
        } else if (const auto *text = std::get_if<TextItem>(&item)) {
            if (text->text.trimmed().isEmpty())
                return;
            const QString key = text->face + QChar(0) + QString::number(text->pointSize);
            auto found = capHeights.constFind(key);
            if (found == capHeights.constEnd())
                found = capHeights.insert(key, capHeightMm(text->face, text->pointSize, mmPerPixel));
            keepLeast(result.smallestCapHeightMm, *found);
        }
    });
    return result;
}

} // namespace velmora
