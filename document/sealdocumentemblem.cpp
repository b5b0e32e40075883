// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The emblem's size in millimetres, its place in the free disc and its ink made from its file.
#include "document/sealdocument.h"

#include "document/sealoutputs.h"
#include "render/emblem.h"
#include "render/emblemtrace.h"
#include "render/fitting.h"
#include "render/svgemblem.h"
#include "render/truesizepainter.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace velmora {

namespace {

// The points of the emblem's ink in its own units whose farthest from the centre of its ink's
// box sets how large it may be drawn, and that box.
struct EmblemInkOutline {
    std::vector<QPointF> points;
    QRectF box;
};

EmblemInkOutline inkOutline(const EmblemPaths &paths, const QImage &picture)
{
    EmblemInkOutline out;
    if (!paths.isEmpty()) {
        for (const QPolygonF &polygon : paths.paths.toSubpathPolygons())
            out.points.insert(out.points.end(), polygon.begin(), polygon.end());
        out.box = paths.paths.boundingRect();
        return out;
    }
    const QImage mask = emblemInkMask(picture);
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            // Only a pixel on the ink's edge can be the farthest.
            if (!row[x] ||
                (x > 0 && x + 1 < mask.width() && row[x - 1] && row[x + 1] && y > 0 &&
                 y + 1 < mask.height() && mask.constScanLine(y - 1)[x] && mask.constScanLine(y + 1)[x]))
                continue;
            for (const QPointF corner :
                 {QPointF(x, y), QPointF(x + 1, y), QPointF(x, y + 1), QPointF(x + 1, y + 1)})
                out.points.push_back(corner);
        }
    }
    const QRect ink = emblemInk(picture);
    out.box = ink.isEmpty() ? QRectF() : QRectF(ink.x(), ink.y(), ink.width(), ink.height());
    return out;
}

// Outlines on a box of `units` filled black on white at `pixels`, a row of paper added below
// where the bottom-left pixel would be ink, as a thresholded picture is.
QImage filledOutlines(const QPainterPath &paths, const QSizeF &units, const QSize &pixels)
{
    QImage image(pixels.width(), pixels.height() + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(pixels.width() / units.width(), pixels.height() / units.height());
        painter.fillPath(paths, Qt::black);
    }
    if (image.pixel(0, pixels.height() - 1) != qRgb(0, 0, 0))
        return image.copy(0, 0, pixels.width(), pixels.height());
    return image;
}

} // namespace

double SealDocument::emblemPixelsPerMm() const
{
    const double diameter = productionOptions().diameterMm;
    const double mmPerPx = m_state.stampScene ? trueSizeGeometry(*m_state.stampScene, diameter).mmPerPixel()
                                              : designMeasures(*this, diameter).mmPerPixel;
    return mmPerPx > 0 && std::isfinite(mmPerPx) ? 1.0 / mmPerPx : 0.0;
}

EmblemItem SealDocument::emblemItem() const
{
    EmblemItem item{m_state.emblem, value(role::emblemX), value(role::emblemY)};
    QSizeF natural(item.image.size());
    if (!m_state.emblemPaths.isEmpty()) {
        item.image = QImage();
        item.paths = m_state.emblemPaths.paths;
        item.units = m_state.emblemPaths.units;
        item.color = m_state.settings.stampColor;
        natural = item.units;
    }
    const double mm = m_state.settings.emblemInk.sizeMm;
    const double perMm = emblemPixelsPerMm();
    if (mm > 0 && perMm > 0 && !natural.isEmpty()) {
        const double width = mm * perMm;
        item.size = QSizeF(width, width * natural.height() / natural.width());
    }
    return item;
}

void SealDocument::placeFittedEmblem(const PreflightLimits &limits)
{
    const EmblemInkOutline ink = inkOutline(m_state.emblemPaths, m_state.loadedEmblem);
    const QSizeF units =
        m_state.emblemPaths.isEmpty() ? QSizeF(m_state.loadedEmblem.size()) : m_state.emblemPaths.units;
    if (ink.points.empty() || units.isEmpty())
        return;
    const QPointF centre = ink.box.center();
    double farthest = 0;
    for (const QPointF &p : ink.points)
        farthest = std::max(farthest, std::hypot(p.x() - centre.x(), p.y() - centre.y()));
    FitDesign design{m_state.settings, m_state.tables};
    const FreeDisc disc = freeInnerDisc(design, productionOptions().diameterMm, limits);
    const double perMm = emblemPixelsPerMm();
    // A design pixel short of the disc's edge: the check measures the drawn ink on a raster
    // of its own, where a picture's scaled pixels may reach a little farther than their corners.
    const double reach = disc.radius - 1.0;
    if (!(farthest > 0) || !(reach > 0) || !(perMm > 0))
        return;
    // To a hundredth of a millimetre, down, so that the ink stays within the disc.
    const double highest = extraKey(ExtraKey::EmblemSizeMm).highest;
    const double mm =
        std::clamp(std::floor(units.width() * reach / farthest / perMm * 100.0) / 100.0, 0.01, highest);
    const double scale = mm * perMm / units.width(); // design pixels to a unit
    EmblemInkSettings settings = m_state.settings.emblemInk;
    settings.sizeMm = mm;
    const ComposeHold hold(*this);
    if (settings != m_state.settings.emblemInk) {
        m_state.settings.emblemInk = settings;
        emit emblemInkChanged();
    }
    setValue(role::emblemX, int(std::lround(disc.centre.x() - centre.x() * scale)));
    setValue(role::emblemY, int(std::lround(disc.centre.y() - centre.y() * scale)));
}

Status SealDocument::fitEmblem(const PreflightLimits &limits)
{
    if (m_state.emblem.isNull())
        return Status::ok();
    const Step step(*this, QCoreApplication::translate("SealDocument", "вписать герб"));
    placeFittedEmblem(limits);
    if (!rethresholdEmblem())
        redrawEmblem();
    return Status::ok();
}

void SealDocument::redrawEmblem()
{
    if (m_state.emblem.isNull())
        return;
    if (m_state.hasStamp) {
        showStamp();
        designChanged();
    } else {
        // The view holds nothing but emblems: the new one replaces them.
        m_state.viewHasImage = false;
        drawEmblemIntoView();
    }
}

Status SealDocument::makeEmblem(const EmblemOriginal &original, QImage *ink, EmblemPaths *paths,
                                QStringList *warnings) const
{
    if (warnings)
        warnings->clear();
    // An SVG is its outlines, the shapes of ink after the paper ones have cut theirs out; its
    // picture is those outlines filled, for what reads an emblem's pixels.
    if (original.kind == EmblemKind::Svg && !original.bytes.isEmpty() && !original.image.isNull()) {
        SvgEmblem svg;
        if (Status s = readSvgEmblem(original.bytes, m_state.settings.emblemInk.thresholdPercent, &svg); !s)
            return s;
        *ink = filledOutlines(keptPaths({svg.ink, svg.size}).paths, svg.size, original.image.size());
        *paths = keptPaths({svg.ink, svg.size});
        if (warnings)
            *warnings = svg.warnings;
        return Status::ok();
    }
    QImage picture = emblemInkImage(original);
    EmblemPaths traced;
    // A picture traced: its ink, as drawn, becomes the outlines drawn from then on.
    if (m_state.settings.emblemInk.trace && original.kind != EmblemKind::Svg && !picture.isNull()) {
        QPainterPath outlines;
        if (Status s = traceEmblemInk(emblemInkMask(picture),
                                      m_state.settings.emblemInk.smoothnessPercent / 100.0, 0, &outlines);
            !s)
            return s;
        if (!outlines.isEmpty())
            traced = keptPaths({outlines, QSizeF(picture.size())});
    }
    *ink = std::move(picture);
    *paths = std::move(traced);
    return Status::ok();
}

} // namespace velmora
