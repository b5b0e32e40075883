// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QSizeF>

#include <optional>

namespace velmora {

// The design at its real size. The seal's diameter is the outer diameter of the widest drawn
// circle's ink, `inkWidth` design pixels, so one design pixel measures diameterMm / inkWidth
// millimetres and the whole design area is measured in the same unit. A design made in
// millimetres has a scale of its own, `mmPerUnit`; its ink width is then the area's width and
// its diameter that width in millimetres.
struct TrueSizeGeometry {
    QSize area;
    double inkWidth = 500.0;
    double diameterMm = 40.0;
    double mmPerUnit = 0.0;

    double mmPerPixel() const { return mmPerUnit > 0 ? mmPerUnit : diameterMm / inkWidth; }
    QSizeF areaMm() const { return QSizeF(area) * mmPerPixel(); }
};

// What a stamp maker looks at first, at the true size: the thinnest line and the smallest
// capital letter of the design, in millimetres (none when the design has no such thing).
struct FinestDetail {
    std::optional<double> thinnestLineMm;
    std::optional<double> smallestCapHeightMm;
};

} // namespace velmora
