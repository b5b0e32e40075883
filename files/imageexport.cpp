// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/imageexport.h"

#include "files/filewriting.h"
#include "files/pngwriting.h"
#include "files/tiffwriting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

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

Status encodeAndWrite(const QImage &image, const QString &path, OutputFormat format)
{
    const auto refuse = [&] {
        return Status::error(
            QCoreApplication::translate("ImageExport", "The image could not be encoded as %1")
                .arg(displayName(format)));
    };
    if (isVector(format) || image.isNull())
        return refuse();
    QByteArray bytes;
    if (format == OutputFormat::Bmp && image.depth() > 1) {
        bytes = encodeBmp24(image, quint32(std::max(0, image.dotsPerMeterX())));
        return writeFileAtomically(path, bytes);
    }
    // Every 1-bit TIFF is ours: black as Group 4, which Qt's writer cannot give, and any other
    // ink as a palette, which it has not.
    if (format == OutputFormat::Tiff && image.depth() == 1 && image.colorCount() == 2) {
        bytes = encodeOneBitTiff(image.convertToFormat(QImage::Format_Mono));
        return bytes.isEmpty() ? refuse() : writeFileAtomically(path, bytes);
    }
    if (format == OutputFormat::Png) {
        bytes = encodePng(image, kPngZlibLevel);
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
    case OutputFormat::Tiff:
        writer.setFormat("tiff");
        writer.setCompression(1); // LZW, for grey and colour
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

} // namespace velmora
