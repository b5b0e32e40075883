// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"
#include "render/truesizepainter.h"

#include <QHash>

namespace velmora {

// The capital height in millimetres of a font of the given face, size and weight when a design pixel
// measures mmPerPixel: measured at that true size, where hinting and rounding differ from the
// design's.
double capHeightMm(const QString &face, int pointSize, int weight, double mmPerPixel);

// A figure's pen in millimetres, to a millionth: a pen made exactly as wide as a limit passes it.
double penMm(const FigureItem &figure, double mmPerPixel);

// Capital heights at one true size, kept by face, size and weight: the letters of a ring share one font.
// Apart from the design's fonts (DesignFonts) because they are measured at true size.
class TrueSizeCapHeights
{
public:
    explicit TrueSizeCapHeights(double mmPerPixel) : m_mmPerPixel(mmPerPixel) {}
    double mm(const QString &face, int pointSize, int weight);
    // A placed run's, from its face's own proportions, to a millionth of a millimetre: a run
    // made exactly as tall as a limit passes it.
    double mm(const PlacedTextItem &run) const;

private:
    double m_mmPerPixel;
    QHash<QString, double> m_known;
};

// Counts the circles and figures that ink the design area and the text runs that show something.
FinestDetail finestDetail(const Scene &scene, const TrueSizeGeometry &geometry);

} // namespace velmora
