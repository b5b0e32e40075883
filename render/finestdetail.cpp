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

// An unset value counts as larger than anything, so the first measurement is taken as it is.
void keepLeast(std::optional<double> &least, double value)
{
    if (!least || value < *least)
        least = value;
}

} // namespace

// Rounding removes the floating-point residue of the product: 0.06999999999999999 becomes 70000
// millionths and so 0.07, which no longer falls below a limit of 0.07.
double penMm(const FigureItem &figure, double mmPerPixel)
{
    return std::round(figure.penWidth * mmPerPixel * 1e6) / 1e6;
}

double capHeightMm(const QString &face, int pointSize, int weight, double mmPerPixel)
{
    // The point size given here is replaced by the pixel size below; face and weight are what
    // remain.
    QFont font = makeFont(face, pointSize, weight);
    const double units = pointsToPixels(pointSize) * mmPerPixel * kUnitsPerMm;
    // QFont rejects a pixel size of zero or less, hence the lower bound. A letter of 20 design
    // pixels at 0.08 mm each is measured at 160 font pixels; a capital height of 112 there means
    // 1.12 mm.
    font.setPixelSize(int(std::lround(std::clamp(units, 1.0, 100000.0))));
    return QFontMetricsF(font).capHeight() / kUnitsPerMm;
}

double TrueSizeCapHeights::mm(const QString &face, int pointSize, int weight)
{
    // The null characters keep the parts apart: without them face "A1" at size 2 and face "A" at
    // size 12 would share a key. The scale is not in the key because it is fixed for the object's
    // life.
    const QString key = face + QChar(0) + QString::number(pointSize) + QChar(0) + QString::number(weight);
    auto found = m_known.constFind(key);
    if (found == m_known.constEnd())
        found = m_known.insert(key, capHeightMm(face, pointSize, weight, m_mmPerPixel));
    return *found;
}

double TrueSizeCapHeights::mm(const PlacedTextItem &run) const
{
    // Needs no font at true size and no cache: a capital height of 0.7 of the pixel size, at 10
    // pixels and 0.1 mm per pixel, gives 0.7 mm.
    const double capMm = placedFaceMetrics(run.face, run.weight).capHeight * run.pixelSize * m_mmPerPixel;
    return std::round(capMm * 1e6) / 1e6;
}

// Each measure keeps its least value over the scene and stays unset when no item supplies one.
FinestDetail finestDetail(const Scene &scene, const TrueSizeGeometry &geometry)
{
    FinestDetail result;
    const double mmPerPixel = geometry.mmPerPixel();
    TrueSizeCapHeights capHeights(mmPerPixel);
    const QRectF area(QPointF(0, 0), QSizeF(scene.size));
    scene.forEachItem([&](const SceneItem &item) {
        std::visit(Overloaded{
                       [&](const CircleItem &circle) {
                           // A pen of width 0 is measured as one pixel wide.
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
                       [&](const FigureItem &figure) {
                           const QPainterPath ink = figureInk(figure);
                           // The control points' box is quick to get and never smaller than the
                           // path's true bounds, so no figure that reaches into the area is
                           // missed.
                           if (!ink.isEmpty() && ink.controlPointRect().intersects(area))
                               keepLeast(result.thinnestLineMm, penMm(figure, mmPerPixel));
                       },
                       [&](const PlacedTextItem &run) {
                           if (showsInk(run.text))
                               keepLeast(result.smallestCapHeightMm, capHeights.mm(run));
                       },
                   },
                   item);
    });
    return result;
}

} // namespace velmora
