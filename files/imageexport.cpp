// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/imageexport.h"

#include "files/filewriting.h"
#include "files/rasterencoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <cstring>

namespace velmora {

QByteArray encodeBmp24(const QImage &source, quint32 pixelsPerMetre)
{
    // Qt's writer gives a 24-bit, bottom-up, uncompressed file with the 40-byte header for an
    // image without alpha; the resolution is the one the image carries.
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    image.setDotsPerMeterX(int(pixelsPerMetre));
    image.setDotsPerMeterY(int(pixelsPerMetre));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return {};
    return out;
}

Status exportImage(const QImage &image, const QString &path)
{
    return exportImage(image, path, windowImageFormat(path));
}

namespace {

// zlib's fast level: a 1960-pixel seal encodes in about 60 % of the time of the default level 6
// and comes out about a tenth larger.
constexpr int kPngZlibLevel = 1;

Status cannotEncode(OutputFormat format)
{
    return Status::error(QCoreApplication::translate("ImageExport", "The image could not be encoded as %1")
                             .arg(displayName(format)));
}

Status encodeAndWrite(const QImage &image, const QString &path, OutputFormat format)
{
    const auto refuse = [format] { return cannotEncode(format); };
    if (isVector(format) || image.isNull())
        return refuse();
    QByteArray bytes;
    if (format == OutputFormat::Bmp && image.depth() > 1) {
        bytes = encodeBmp24(image, quint32(std::max(0, image.dotsPerMeterX())));
        return writeFileAtomically(path, bytes);
    }
    // PNG and TIFF are ours: a 1-bit TIFF in black as Group 4, which Qt's writer cannot give,
    // in any other ink as a palette, which it has not; PNG with one fixed row filter.
    if (format == OutputFormat::Png || format == OutputFormat::Tiff) {
        bytes = encodeWhole(format, image, kPngZlibLevel);
        return bytes.isEmpty() ? refuse() : writeFileAtomically(path, bytes);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray());
    switch (format) {
    case OutputFormat::Jpeg:
        writer.setFormat("jpeg");
        writer.setQuality(95);
        break;
    default:
        writer.setFormat("bmp");
        break;
    }
    if (!writer.write(image))
        return refuse();
    return writeFileAtomically(path, bytes);
}

} // namespace

Status exportImage(const QImage &image, const QString &path, OutputFormat format)
{
    QImage screen = image;
    screen.setDotsPerMeterX(int(kScreenPixelsPerMetre));
    screen.setDotsPerMeterY(int(kScreenPixelsPerMetre));
    // At the fast level too: in a batch of view images, encoding was half of a seal's cost.
    return encodeAndWrite(screen, path, format);
}

Status writeImage(const QImage &image, const QString &path, OutputFormat format)
{
    return encodeAndWrite(image, path, format);
}

RasterWriter::RasterWriter(OutputFormat format, const RasterFrame &frame)
    : m_format(format), m_frame(frame), m_encoder(RasterEncoder::make(format, frame, kPngZlibLevel))
{
    if (m_encoder || frame.size.isEmpty())
        return;
    switch (frame.rows) {
    case RowFormat::Grey8:
        m_whole = QImage(frame.size, QImage::Format_Grayscale8);
        break;
    case RowFormat::Mono:
        m_whole = QImage(frame.size, QImage::Format_Mono);
        m_whole.setColorTable({frame.paper, frame.ink});
        break;
    case RowFormat::Rgb32:
        m_whole = QImage(frame.size, QImage::Format_RGB32);
        break;
    case RowFormat::Argb32:
        m_whole = QImage(frame.size, QImage::Format_ARGB32);
        break;
    }
    m_whole.setDotsPerMeterX(frame.dotsPerMeterX);
    m_whole.setDotsPerMeterY(frame.dotsPerMeterY);
}

RasterWriter::~RasterWriter() = default;

bool RasterWriter::addRows(const uchar *first, int count, qsizetype stride)
{
    if (!m_ok || !hasMemory())
        return m_ok = false;
    if (m_encoder)
        return m_ok = m_encoder->addRows(first, count, stride);
    if (count < 0 || count > m_whole.height() - m_rowsDone)
        return m_ok = false;
    // The whole row, padding included: a writer copies a 1-bit row's last byte as it is.
    const qsizetype bytes = std::min(stride, m_whole.bytesPerLine());
    for (int i = 0; i < count; ++i) {
        uchar *to = m_whole.scanLine(m_rowsDone + i);
        std::memcpy(to, first + qsizetype(i) * stride, size_t(bytes));
        std::memset(to + bytes, 0, size_t(m_whole.bytesPerLine() - bytes));
    }
    m_rowsDone += count;
    return true;
}

Status RasterWriter::finish(const QString &path)
{
    const auto refuse = [this] { return cannotEncode(m_format); };
    if (!m_ok || !hasMemory())
        return refuse();
    if (m_encoder) {
        const QByteArray bytes = m_encoder->finish();
        m_encoder.reset();
        return bytes.isEmpty() ? refuse() : writeFileAtomically(path, bytes);
    }
    if (m_rowsDone != m_whole.height())
        return refuse();
    const QImage whole = std::move(m_whole);
    m_whole = QImage();
    return encodeAndWrite(whole, path, m_format);
}

} // namespace velmora
