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
            if (found == capHeights.constEnd()) {
                // At the true size, not the design's: hinting and rounding differ with the size.
                QFont font = makeFont(text->face, text->pointSize);
                const double units = pointsToPixels(text->pointSize) * mmPerPixel * kUnitsPerMm;
                font.setPixelSize(int(std::clamp(std::lround(units), 1L, 100000L)));
                found = capHeights.insert(key, QFontMetricsF(font).capHeight() / kUnitsPerMm);
            }
            keepLeast(result.smallestCapHeightMm, *found);
        }
    });
    return result;
}

} // namespace velmora
