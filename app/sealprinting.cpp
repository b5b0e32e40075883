// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sealprinting.h"

#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "document/shapedocument.h"
#include "document/shapeoutputs.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace velmora {

namespace {

// The artwork the plan measures, centred on the printer's page at true size.
template <typename Paint> Status printCentred(const ProductionPlan &plan, QPrinter &printer, Paint paint)
{
    // A plan without an image is handed back before the printer is touched, so no print job
    // starts.
    if (!plan.status)
        return plan.status;
    // Full page puts the painter's origin at the paper's corner, the one paperRect measures from;
    // otherwise the margins would shift the centred target.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Velmora"));
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    // Millimetres to inches to device pixels: at 600 dpi a 40 mm side becomes 40 / 25.4 * 600,
    // about 945 pixels.
    const QSizeF size = plan.geometry.areaMm() / 25.4 * printer.resolution();
    // Measured against the whole sheet, not its printable area; a side exactly as long as the
    // paper's still passes.
    if (size.width() > paper.width() || size.height() > paper.height())
        return Status::error(
            QCoreApplication::translate("SealPrinting", "The seal does not fit on the page."));
    QPainter painter;
    if (!painter.begin(&printer))
        return Status::error(
            QCoreApplication::translate("SealPrinting", "The printer could not be started."));
    const QRectF target(paper.center() - QPointF(size.width(), size.height()) / 2, size);
    paint(painter, target);
    painter.end();
    return Status::ok();
}

} // namespace

Status printSeal(const SealDocument &document, QPrinter &printer)
{
    // Checked as a vector file is: the printer draws outlines, not pixels.
    return printCentred(document.planTrueSize(OutputFormat::Pdf), printer,
                        [&document](QPainter &painter, const QRectF &target) {
                            // Capturing by reference holds because printCentred calls this before
                            // it returns.
                            paintSealForPrint(document, painter, target);
                        });
}

Status printShape(const ShapeDocument &document, const ProductionOptions &options, QPrinter &printer)
{
    // The plan and the painting take the same options, so the area measured is for the artwork
    // drawn.
    return printCentred(document.planTrueSize(OutputFormat::Pdf, options), printer,
                        [&document, &options](QPainter &painter, const QRectF &target) {
                            paintShapeForPrint(document, painter, target, options);
                        });
}

} // namespace velmora
