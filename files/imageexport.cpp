#include "files/imageexport.h"

#include "files/filewriting.h"

#include <QBuffer>
#include <QCoreApplication>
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

QByteArray encodeBmp24(const QImage &source)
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
    put32(out, 3780); // 96 dpi
    put32(out, 3780);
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
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".png"))) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return Status::error(
                QCoreApplication::translate("ImageExport", "The image could not be encoded as PNG"));
    } else {
        bytes = encodeBmp24(image);
    }
    return writeFileAtomically(path, bytes);
}

} // namespace velmora
