// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/vectorwriting.h"

#include "files/filewriting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>

namespace velmora {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// Qt's PDF writer sizes pages in whole points. The page is made the next whole number of
// points and the artwork painted into its top-left corner; the media box is then narrowed to
// the exact size around the artwork, written in as many characters as before so that no
// offset in the file moves.
bool narrowMediaBox(QByteArray &pdf, const QSizeF &points, const QSize &wholePoints)
{
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch m = box.match(text);
    if (!m.hasMatch() || box.match(text, m.capturedEnd()).hasMatch())
        return false;
    const double bottom = wholePoints.height() - points.height();
    const QString exact = QStringLiteral("/MediaBox [0 %1 %2 %3]")
                              .arg(bottom, 0, 'f', 4)
                              .arg(points.width(), 0, 'f', 4)
                              .arg(wholePoints.height());
    if (exact.size() > m.capturedLength())
        return false;
    const QByteArray replacement = exact.leftJustified(int(m.capturedLength()), QLatin1Char(' ')).toLatin1();
    pdf.replace(m.capturedStart(), m.capturedLength(), replacement);
    return true;
}

} // namespace

Status writeSvg(const QString &path, const QSizeF &sizeMm, const PaintArtwork &paint, const QString &title)
{
    const QSize micrometres(int(std::lround(sizeMm.width() * 1000)),
                            int(std::lround(sizeMm.height() * 1000)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(25400); // dots per inch: one a micrometre
    svg.setSize(micrometres);
    svg.setViewBox(QRect(QPoint(0, 0), micrometres));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return Status::error(QCoreApplication::translate("VectorWriting", "The SVG file could not be made."));
    paint(painter, QRectF(QPointF(0, 0), QSizeF(micrometres)));
    painter.end();
    return writeFileAtomically(path, bytes);
}

Status writePdf(const QString &path, const QSizeF &sizeMm, const PaintArtwork &paint, const QString &title)
{
    const QSizeF points = sizeMm * kPointsPerMm;
    const QSize whole(int(std::ceil(points.width() - 1e-6)), int(std::ceil(points.height() - 1e-6)));
    if (whole.width() < 1 || whole.height() < 1)
        return Status::error(
            QCoreApplication::translate("VectorWriting", "The PDF page would be smaller than a point."));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Velmora"));
        // Fine units, so that outlines written in whole units keep their shape.
        pdf.setResolution(9600);
        pdf.setPageLayout(
            QPageLayout(QPageSize(whole, QPageSize::Unit::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return Status::error(
                QCoreApplication::translate("VectorWriting", "The PDF file could not be made."));
        const double unitsPerPoint = pdf.resolution() / 72.0;
        paint(painter, QRectF(0, 0, points.width() * unitsPerPoint, points.height() * unitsPerPoint));
        painter.end();
    }
    if (!narrowMediaBox(bytes, points, whole))
        return Status::error(
            QCoreApplication::translate("VectorWriting", "The PDF page could not be given its size."));
    return writeFileAtomically(path, bytes);
}

} // namespace velmora
