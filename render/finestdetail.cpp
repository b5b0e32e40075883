// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/finestdetail.h"

#include "model/overloaded.h"
#include "render/canvas.h"
#include "render/scenegeometry.h"

#include <QFontMetricsF>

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

double capHeightMm(const QString &face, int pointSize, int weight, double mmPerPixel)
{
    QFont font = makeFont(face, pointSize, weight);
    const double units = pointsToPixels(pointSize) * mmPerPixel * kUnitsPerMm;
    font.setPixelSize(int(std::lround(std::clamp(units, 1.0, 100000.0))));
    return QFontMetricsF(font).capHeight() / kUnitsPerMm;
}

double TrueSizeCapHeights::mm(const QString &face, int pointSize, int weight)
{
    const QString key = face + QChar(0) + QString::number(pointSize) + QChar(0) + QString::number(weight);
    auto found = m_known.constFind(key);
    if (found == m_known.constEnd())
        found = m_known.insert(key, capHeightMm(face, pointSize, weight, m_mmPerPixel));
    return *found;
}

FinestDetail finestDetail(const Scene &scene, const TrueSizeGeometry &geometry)
{
    FinestDetail result;
    const double mmPerPixel = geometry.mmPerPixel();
    TrueSizeCapHeights capHeights(mmPerPixel);
    scene.forEachItem([&](const SceneItem &item) {
        std::visit(Overloaded{
                       [&](const CircleItem &circle) {
                           if (circleTouchesArea(circle, scene.size))
                               keepLeast(result.thinnestLineMm, std::max(circle.penWidth, 1) * mmPerPixel);
                       },
                       [&](const TextItem &text) {
                           if (showsInk(text.text))
                               keepLeast(result.smallestCapHeightMm,
                                         capHeights.mm(text.face, text.pointSize, text.weight));
                       },
                       // An emblem is a picture: it has no line width or letters of its own.
                       [](const EmblemItem &) {},
                       SkipScreenMarks{},
                       [](const FigureItem &) {},
                       [](const PlacedTextItem &) {},
                   },
                   item);
    });
    return result;
}

} // namespace velmora
