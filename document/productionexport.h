// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"
#include "model/productionoptions.h"
#include "model/scene.h"
#include "model/status.h"
#include "model/truesize.h"

#include <QImage>
#include <QSize>

namespace velmora {

// The largest raster written, in pixels along a side.
inline constexpr qint64 kMaxRasterPixels = 20000;

// What a true-size export of a view will make, worked out before anything is written; a
// status that is not ok says why it cannot be made.
struct ProductionPlan {
    OutputFormat format = OutputFormat::Pdf;
    TrueSizeGeometry geometry;
    QSize pixels; // raster formats only
    Status status;
};

// The checks that need no design: a diameter above 0, a dpi above 0 (rasters only), no 1-bit
// JPEG.
Status checkProductionOptions(const ProductionOptions &options, OutputFormat format);
// Only the last: the ink asked for fits the format.
Status checkInk(const ProductionOptions &options, OutputFormat format);

// The true size of the view's scene (null when there is no seal image) in the format.
ProductionPlan planProduction(const Scene *view, const ProductionOptions &options, OutputFormat format);

// Writes the view's scene at true size as the plan says, in the ink of the options (the seal
// colour being `sealColor`): a raster at the plan's pixels, an SVG or a PDF.
Status exportProduction(const QString &path, const ProductionPlan &plan, const Scene &view,
                        const ProductionOptions &options, ColorRef sealColor);

// Writes the view's own image as the screen shows it (500 px, blur included) in the ink of the
// options; their diameter and dpi do not count.
Status exportViewImage(const QString &path, OutputFormat format, const QImage &viewImage, const Scene &view,
                       const ProductionOptions &options, ColorRef sealColor);

} // namespace velmora
