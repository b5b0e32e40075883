#include "files/imageexport.h"

#include "files/filewriting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QtEndian>

namespace velmora {

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray encodeBmp24(const QImage &source, quint32 pixelsPerMetre)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const quint32 rowBytes = (quint32(w) * 3 + 3) & ~3u;
    const quint32 pixelBytes = rowBytes * quint32(h);
    QByteArray out;
    out.reserve(int(54 + pixelBytes));
    out.append("BM", 2);
    put32(out, 54 + pixelBytes);
    put16(out, 0);
    put16(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, 0);
    put32(out, 0);
    QByteArray row(int(rowBytes), '\0');
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

Status exportImage(const QImage &image, const QString &path)
{
    return exportImage(image, path, windowImageFormat(path));
}

namespace {

// zlib's level 1 (Qt counts 0 to 100): a 1960-pixel seal encodes in about 60 % of the time of
// the default level 6 and comes out about a tenth larger.
constexpr int kProductionPngCompression = 20;

Status encodeAndWrite(const QImage &image, const QString &path, OutputFormat format, int pngCompression)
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
    QImage written = image;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray());
    switch (format) {
    case OutputFormat::Png:
        writer.setFormat("png");
        writer.setCompression(pngCompression);
        break;
    case OutputFormat::Jpeg:
        writer.setFormat("jpeg");
        writer.setQuality(95);
        break;
    case OutputFormat::Tiff:
        writer.setFormat("tiff");
        writer.setCompression(1); // LZW
        if (image.depth() == 1 && image.colorCount() == 2 && image.color(1) != qRgb(0, 0, 0))
            written = image.convertToFormat(QImage::Format_Indexed8, image.colorTable());
        break;
    default:
        writer.setFormat("bmp");
        break;
    }
    if (!writer.write(written))
        return refuse();
    return writeFileAtomically(path, bytes);
}

} // namespace

Status exportImage(const QImage &image, const QString &path, OutputFormat format)
{
    QImage screen = image;
    screen.setDotsPerMeterX(int(kScreenPixelsPerMetre));
    screen.setDotsPerMeterY(int(kScreenPixelsPerMetre));
    return encodeAndWrite(screen, path, format, -1);
}

Status writeImage(const QImage &image, const QString &path, OutputFormat format)
{
    return encodeAndWrite(image, path, format, kProductionPngCompression);
}

} // namespace velmora
