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
#include <vector>

namespace velmora {

namespace {

// The smallest vector page made, in millimetres.
constexpr double kMinVectorMm = 0.1;

// Two decimals with a point in any locale: 0.1 reads as 0.10.
QString millimetres(double mm)
{
    return QString::number(mm, 'f', 2);
}

// The style a 1-bit image is painted in before thresholding. Only the negative choice is carried
// over; the ink's real colour is put in afterwards, through the frame or toBilevel, so a pale seal
// colour cannot change which pixels count as ink.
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

// A band painted at a time is at most this many bytes of RGB32, unless the raster is so large
// that it would take more than kMostBands: each band paints the whole scene again, clipped to
// the band. A band then costs at most a sixteenth of a byte a pixel of the raster.
constexpr qsizetype kBandBytes = qsizetype(2) << 20;
constexpr int kMostBands = 64;

// At 1960 x 1960 the byte limit gives 2097152 / 7840 = 267 rows, so 8 bands. At 20000 x 20000 it
// would give only 26 rows, so the band count decides: 313 rows, 64 bands. The floor of 1 covers
// rows wider than the byte limit, and the width of at least 1 prevents a division by zero.
int bandRows(const QSize &pixels)
{
    const qsizetype byBytes = kBandBytes / (qsizetype(std::max(pixels.width(), 1)) * 4);
    return int(std::max<qsizetype>({1, byBytes, (pixels.height() + kMostBands - 1) / kMostBands}));
}

QRgb opaque(ColorRef c)
{
    return toQColor(c).rgb();
}

// HasColour is no error: it tells writeRaster to discard this pass and paint again in colour.
enum class Painted { Done, NoMemory, Failed, HasColour };

// Paints the raster band by band into the writer, each band turned into the frame's rows: grey
// levels (Painted::HasColour at the first pixel that is not a grey), the 1-bit threshold, or the
// band itself.
Painted paintInto(RasterWriter &writer, const RasterFrame &frame, const Scene &view, const InkStyle &ink)
{
    if (!writer.hasMemory())
        return Painted::NoMemory;
    const int width = frame.size.width();
    std::vector<uchar> grey;
    // The callback can only answer whether to go on, so these two flags keep the reason it
    // stopped.
    bool colour = false;
    bool encoded = true;
    const bool painted =
        paintTrueSizeBands(view, frame.size, ink, bandRows(frame.size), [&](const QImage &band, int) {
            switch (frame.rows) {
            case RowFormat::Mono: {
                // The threshold is made with black as ink; the colour to be seen is already in
                // frame.ink.
                const QImage bits = toBilevel(band, 0);
                // The assignment is also the return value: a refused band is remembered and ends
                // the painting.
                return encoded = writer.addRows(bits.constBits(), bits.height(), bits.bytesPerLine());
            }
            case RowFormat::Grey8:
                // Sized for each band, since the last may be shorter. Rows are packed without
                // padding, which is why the stride passed below is the width itself.
                grey.resize(std::size_t(width) * std::size_t(band.height()));
                for (int y = 0; y < band.height(); ++y) {
                    const auto *from = reinterpret_cast<const QRgb *>(band.constScanLine(y));
                    uchar *to = grey.data() + std::size_t(y) * std::size_t(width);
                    for (int x = 0; x < width; ++x) {
                        const QRgb p = from[x];
                        // Grey means all three channels are equal: (120, 120, 121) already counts
                        // as colour and stops the pass.
                        if (qRed(p) != qBlue(p) || qGreen(p) != qBlue(p)) {
                            colour = true;
                            return false;
                        }
                        to[x] = uchar(qBlue(p));
                    }
                }
                return encoded = writer.addRows(grey.data(), band.height(), width);
            case RowFormat::Rgb32:
            case RowFormat::Argb32:
                break;
            }
            return encoded = writer.addRows(band.constBits(), band.height(), band.bytesPerLine());
        });
    // The flags are tested before the painter's own result, because a false there is reported as
    // lack of memory, which would hide a stop caused by colour or by the writer.
    if (colour)
        return Painted::HasColour;
    if (!encoded)
        return Painted::Failed;
    return painted ? Painted::Done : Painted::NoMemory;
}

// A true-size raster, painted and encoded a band at a time: 8-bit grey where every pixel is
// a grey (a third of the bytes of colour, and half the time to encode), 1 bit for a bilevel
// image, colour otherwise.
Status writeRaster(const QString &path, const ProductionPlan &plan, const Scene &view,
                   const ProductionOptions &options, ColorRef sealColor)
{
    const InkStyle ink = InkStyle::fromOptions(options, sealColor);
    // Dots per inch over 0.0254 metres: 1200 dpi gives 47244. The clamp keeps a huge dpi from
    // overflowing the int.
    const int dotsPerMetre = int(std::min(std::lround(options.dpi / 0.0254), long(INT_MAX)));
    RasterFrame frame;
    frame.size = plan.pixels;
    frame.dotsPerMeterX = frame.dotsPerMeterY = dotsPerMetre;
    const InkStyle *painting = &ink;
    const InkStyle black = blackVersion(options);
    if (options.bilevel) {
        frame.rows = RowFormat::Mono;
        frame.ink = opaque(inkColour(options, sealColor));
        painting = &black;
    } else {
        // A BMP is written as 24 bits from RGB32 rows whatever its colours.
        frame.rows =
            plan.format != OutputFormat::Bmp && paintsInGrey(view, ink) ? RowFormat::Grey8 : RowFormat::Rgb32;
    }
    // Runs twice at most: HasColour comes only from grey rows, and the second pass uses RGB32.
    // Each pass needs a new writer, since the old one was set up for grey and may already hold
    // grey bands.
    for (;;) {
        RasterWriter writer(plan.format, frame);
        switch (paintInto(writer, frame, view, *painting)) {
        case Painted::Done:
            return writer.finish(path);
        case Painted::HasColour:
            // Not foreseen by the scene's colours: painted once more in colour.
            frame.rows = RowFormat::Rgb32;
            continue;
        case Painted::Failed:
            // paintInto says only that rows were refused, so the status to report is taken from
            // the writer.
            return writer.finish(path);
        case Painted::NoMemory:
            break;
        }
        return Status::error(
            QCoreApplication::translate("ProductionExport",
                                        "There is not enough memory for an image of %1 x %2 pixels.")
                .arg(plan.pixels.width())
                .arg(plan.pixels.height()));
    }
}

} // namespace

Status checkProductionOptions(const ProductionOptions &options, OutputFormat format)
{
    // isfinite turns away infinity and NaN before the geometry is worked out from the diameter.
    if (!(std::isfinite(options.diameterMm) && options.diameterMm > 0))
        return Status::error(QCoreApplication::translate(
            "ProductionExport", "The diameter must be a number of millimetres above 0."));
    // Vector files pass with any dpi, as their size depends on millimetres alone.
    if (!isVector(format) && options.dpi <= 0)
        return Status::error(QCoreApplication::translate(
            "ProductionExport", "The resolution must be a whole number of dpi above 0."));
    return checkInk(options, format);
}

// Kept apart from the size checks because exportViewImage needs it too, where diameter and
// resolution play no part.
Status checkInk(const ProductionOptions &options, OutputFormat format)
{
    if (options.bilevel && !holdsBilevel(format))
        return Status::error(
            QCoreApplication::translate("ProductionExport",
                                        "A %1 file cannot hold a 1-bit image: choose PNG, TIFF or BMP.")
                .arg(displayName(format)));
    return Status::ok();
}

// Decides everything that can be refused before a file is touched. A null view is allowed and
// gives an error status. Callers must look at the status first: geometry is set only once the
// options pass, and pixels only for a raster within the limits.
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
        // Written as a negated comparison so that a NaN side is refused as well. The longer side
        // is held to the maximum and the shorter to the minimum.
        if (!(side <= kMaxPdfPageMm) || std::min(mm.width(), mm.height()) < kMinVectorMm)
            plan.status = Status::error(
                QCoreApplication::translate("ProductionExport",
                                            "At %1 mm across the seal, the design area would measure "
                                            "%2 mm; a vector file can be %3 to %4 mm a side.")
                    .arg(millimetres(options.diameterMm), millimetres(side), millimetres(kMinVectorMm),
                         millimetres(kMaxPdfPageMm)));
        return plan;
    }
    // The whole design area is measured, not just the seal: 40 mm across at 1200 dpi is about 1890
    // pixels, yet the default seal's area takes 1960. The counts stay 64-bit until the limits have
    // been checked, and only then are narrowed to int.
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
    // A refused plan comes back as its own error, and nothing is written.
    if (!plan.status)
        return plan.status;
    const InkStyle ink = InkStyle::fromOptions(options, sealColor);
    const TrueSizeGeometry &g = plan.geometry;
    // A scene with its own scale is named by both sides of its area, any other by the diameter
    // asked for.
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

    return writeRaster(path, plan, view, options, sealColor);
}

// Saves the seal at the view's size, so no plan is needed and the diameter and dpi are not
// checked.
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
    // Painted afresh in black even when the view's image would do, so the threshold never works on
    // the seal colour.
    if (options.bilevel)
        return exportImage(toBilevel(paintExact(view, blackVersion(options)), inkColour(options, sealColor)),
                           path, format);
    // The view's image is reused when the ink leaves colours as they are; otherwise the scene is
    // painted again in the chosen ink.
    return exportImage(ink.keepsColours() ? viewImage : paintExact(view, ink), path, format);
}

} // namespace velmora
