// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/productionexport.h"

#include "files/imageexport.h"
#include "files/vectorwriting.h"
#include "render/exactpainter.h"
#include "render/inkstyle.h"
#include "render/truesizepainter.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace velmora {

namespace {

// The smallest vector page made, in millimetres.
constexpr double kMinVectorMm = 0.1;

QString millimetres(double mm)
{
    return QString::number(mm, 'f', 2);
}

InkStyle blackVersion(const ProductionOptions &options)
{
    InkStyle ink;
    ink.black = true;
    ink.negative = options.negative;
    return ink;
}

ColorRef inkColour(const ProductionOptions &options, ColorRef sealColor)
{
    return options.black ? 0 : sealColor;
}

// The image as 8-bit grey when every pixel is a grey (black ink, or a black seal, on white):
// a third of the bytes, and half the time to encode. Null when a pixel has a colour.
QImage greyVersion(const QImage &image)
{
    QImage grey(image.size(), QImage::Format_Grayscale8);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *to = grey.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            if (qRed(p) != qBlue(p) || qGreen(p) != qBlue(p))
                return {};
            to[x] = uchar(qBlue(p));
        }
    }
    return grey;
}

} // namespace

Status checkProductionOptions(const ProductionOptions &options, OutputFormat format)
{
    if (!(std::isfinite(options.diameterMm) && options.diameterMm > 0))
        return Status::error(QCoreApplication::translate(
            "ProductionExport", "The diameter must be a number of millimetres above 0."));
    if (!isVector(format) && options.dpi <= 0)
        return Status::error(QCoreApplication::translate(
            "ProductionExport", "The resolution must be a whole number of dpi above 0."));
    return checkInk(options, format);
}

Status checkInk(const ProductionOptions &options, OutputFormat format)
{
    if (options.bilevel && !holdsBilevel(format))
        return Status::error(
            QCoreApplication::translate("ProductionExport",
                                        "A %1 file cannot hold a 1-bit image: choose PNG, TIFF or BMP.")
                .arg(displayName(format)));
    return Status::ok();
}

ProductionPlan planProduction(const Scene *view, const ProductionOptions &options, OutputFormat format)
{
    ProductionPlan plan;
    plan.format = format;
    if (!view || view->isEmptyImage()) {
        plan.status = Status::error(QCoreApplication::translate(
            "ProductionExport", "There is no seal image to save yet: press \"создать печать\" first."));
        return plan;
    }
    if (plan.status = checkProductionOptions(options, format); !plan.status)
        return plan;
    plan.geometry = trueSizeGeometry(*view, options.diameterMm);
    const QSizeF mm = plan.geometry.areaMm();
    const double side = std::max(mm.width(), mm.height());
    if (isVector(format)) {
        if (!(side <= kMaxPdfPageMm) || std::min(mm.width(), mm.height()) < kMinVectorMm)
            plan.status = Status::error(
                QCoreApplication::translate("ProductionExport",
                                            "At %1 mm across the seal, the design area would measure "
                                            "%2 mm; a vector file can be %3 to %4 mm a side.")
                    .arg(millimetres(options.diameterMm), millimetres(side), millimetres(kMinVectorMm),
                         millimetres(kMaxPdfPageMm)));
        return plan;
    }
    const qint64 w = rasterPixels(mm.width(), options.dpi);
    const qint64 h = rasterPixels(mm.height(), options.dpi);
    if (std::max(w, h) > kMaxRasterPixels || std::min(w, h) < 1) {
        plan.status = Status::error(
            QCoreApplication::translate(
                "ProductionExport",
                "At %1 dpi the design area of %2 mm would be %3 pixels a side; an image can have 1 "
                "to %4.")
                .arg(options.dpi)
                .arg(millimetres(side))
                .arg(std::max(w, h))
                .arg(kMaxRasterPixels));
        return plan;
    }
    plan.pixels = QSize(int(w), int(h));
    return plan;
}

Status exportProduction(const QString &path, const ProductionPlan &plan, const Scene &view,
                        const ProductionOptions &options, ColorRef sealColor)
{
    if (!plan.status)
        return plan.status;
    const InkStyle ink = InkStyle::fromOptions(options, sealColor);
    const TrueSizeGeometry &g = plan.geometry;
    const QString title = view.mmPerUnit > 0
                              ? QStringLiteral("Velmora seal, %1 x %2 mm")
                                    .arg(millimetres(g.areaMm().width()), millimetres(g.areaMm().height()))
                              : QStringLiteral("Velmora seal, %1 mm").arg(millimetres(options.diameterMm));
    const auto paint = [&](QPainter &painter, const QRectF &target) {
        paintTrueSize(painter, target, view, ink);
    };
    if (plan.format == OutputFormat::Svg)
        return writeSvg(path, g.areaMm(), paint, title);
    if (plan.format == OutputFormat::Pdf)
        return writePdf(path, g.areaMm(), paint, title);

    QImage image;
    if (options.bilevel) {
        image = toBilevel(paintTrueSizeImage(view, plan.pixels, blackVersion(options)),
                          inkColour(options, sealColor));
    } else {
        image = paintTrueSizeImage(view, plan.pixels, ink);
        if (QImage grey = greyVersion(image); !grey.isNull())
            image = grey;
    }
    if (image.isNull())
        return Status::error(
            QCoreApplication::translate("ProductionExport",
                                        "There is not enough memory for an image of %1 x %2 pixels.")
                .arg(plan.pixels.width())
                .arg(plan.pixels.height()));
    const int dotsPerMetre = int(std::min(std::lround(options.dpi / 0.0254), long(INT_MAX)));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return writeImage(image, path, plan.format);
}

Status exportViewImage(const QString &path, OutputFormat format, const QImage &viewImage, const Scene &view,
                       const ProductionOptions &options, ColorRef sealColor)
{
    if (Status s = checkInk(options, format); !s)
        return s;
    if (isVector(format))
        return Status::error(
            QCoreApplication::translate("ProductionExport",
                                        "The seal view's image is a raster: a %1 file is made at true size.")
                .arg(displayName(format)));
    const InkStyle ink = InkStyle::fromOptions(options, sealColor);
    if (options.bilevel)
        return exportImage(toBilevel(paintExact(view, blackVersion(options)), inkColour(options, sealColor)),
                           path, format);
    return exportImage(ink.keepsColours() ? viewImage : paintExact(view, ink), path, format);
}

} // namespace velmora
