// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/emblemreader.h"

#include "files/bmpreader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

#include <algorithm>

namespace velmora {

namespace {

// Turns the bytes of an emblem file into a picture and a record of its format, judging the format
// from the leading bytes alone. readEmblem sniffs the bytes, passes them to one of three readers
// (readBmp, readWithQt or readSvg), checks the picture's sides, and fills the caller's emblem once
// everything has succeeded. The result keeps the original bytes beside the decoded image. The last
// two functions turn a kind into its template name and back, and share formatName with the error
// messages.
enum class Sniffed { Bmp, Png, Jpeg, Svg, Other };

// An SVG may open with a byte-order mark, an XML declaration, comments or a doctype; its root
// element shows within the first few hundred bytes.
bool looksLikeSvg(const QByteArray &bytes)
{
    // Lower-casing lets "<SVG" match too. Trimming drops leading white space but not a byte-order
    // mark, hence the separate test for one.
    const QByteArray head = bytes.left(1024).trimmed().toLower();
    return head.contains("<svg") && (head.startsWith('<') || head.startsWith("\xef\xbb\xbf"));
}

Sniffed sniff(const QByteArray &bytes)
{
    // The fixed signatures are tested before the looser text search. Empty input matches none of
    // them and ends as Other.
    if (bytes.startsWith("BM"))
        return Sniffed::Bmp;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return Sniffed::Png;
    if (bytes.startsWith("\xff\xd8\xff"))
        return Sniffed::Jpeg;
    if (looksLikeSvg(bytes))
        return Sniffed::Svg;
    return Sniffed::Other;
}

// Lower-cased, these names are also what templates hold, so changing one here would stop
// emblemKindNamed from knowing the name in templates already written.
QString formatName(EmblemKind kind)
{
    switch (kind) {
    case EmblemKind::Bmp:
        return QStringLiteral("BMP");
    case EmblemKind::Png:
        return QStringLiteral("PNG");
    case EmblemKind::Jpeg:
        return QStringLiteral("JPEG");
    case EmblemKind::Svg:
        return QStringLiteral("SVG");
    }
    return {};
}

Status tooLarge(EmblemKind kind, QSize size, qint64 mostPixels)
{
    return Status::error(QCoreApplication::translate("EmblemFile",
                                                     "%1 image is too large to load: %2 x %3 "
                                                     "pixels, more than the %4 pixels a picture "
                                                     "may have.")
                             .arg(formatName(kind))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(mostPixels));
}

// The same limit as the BMP reader's: the picture becomes 4 bytes a pixel when it is recoloured.
qint64 mostPixels()
{
    qint64 most = qint64(INT32_MAX) / 4;
    // Qt's limit is in megabytes, and 0 means none. A limit of 256 gives 256 * 1024 * 1024 / 4 =
    // 67,108,864 pixels.
    if (const qint64 limitMb = QImageReader::allocationLimit(); limitMb > 0)
        most = std::min(most, limitMb * 1024 * 1024 / 4);
    return most;
}

// Expects Png or Jpeg: any kind but Png is read as JPEG. `image` is set only on success.
Status readWithQt(const QByteArray &bytes, EmblemKind kind, QImage *image)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == EmblemKind::Png ? "png" : "jpeg");
    // The size is asked for before decoding, so an oversized picture is refused before its pixels
    // are allocated. An invalid size passes on to read(), which reports the fault. The product is
    // taken in 64 bits because 60000 x 60000 would overflow an int.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > mostPixels())
        return tooLarge(kind, size, mostPixels());
    QImage read;
    if (!reader.read(&read) || read.isNull()) {
        return Status::error(QCoreApplication::translate("EmblemFile", "%1 image is damaged: %2")
                                 .arg(formatName(kind), reader.errorString()));
    }
    *image = std::move(read);
    return Status::ok();
}

// Qt's renderer says whether it could read the document; its picture is drawn black on white at
// kSvgPictureSide pixels along its longer side.
Status readSvg(const QByteArray &bytes, QImage *image)
{
    QSvgRenderer renderer;
    renderer.load(bytes);
    QSizeF size = renderer.viewBoxF().size();
    if (size.isEmpty())
        size = QSizeF(renderer.defaultSize());
    if (!renderer.isValid())
        return Status::error(
            QCoreApplication::translate("EmblemFile", "SVG image is damaged: Qt cannot read it."));
    // Written as !(x > 0) so that NaN is refused as well; isEmpty() above lets it through.
    if (!(size.width() > 0) || !(size.height() > 0) || !std::isfinite(size.width()) ||
        !std::isfinite(size.height()))
        return Status::error(
            QCoreApplication::translate("EmblemFile", "SVG image is damaged: the picture has no size."));
    const double scale = kSvgPictureSide / std::max(size.width(), size.height());
    // A 200 x 50 drawing becomes kSvgPictureSide wide and a quarter of that high. The lower bound
    // of 1 keeps a very thin drawing from rounding to a side of 0, which would give a null image.
    QImage picture(std::clamp(int(std::lround(size.width() * scale)), 1, kSvgPictureSide),
                   std::clamp(int(std::lround(size.height() * scale)), 1, kSvgPictureSide),
                   QImage::Format_ARGB32);
    // A new QImage has undefined pixels; after this, whatever the drawing leaves unpainted stays
    // transparent.
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture it paints on is moved away.
        QPainter painter(&picture);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    }
    *image = std::move(picture);
    return Status::ok();
}

} // namespace

Status readEmblem(const QByteArray &bytes, EmblemOriginal *emblem)
{
    // Everything is gathered in a local, so an error return leaves the caller's emblem as it was.
    EmblemOriginal read;
    read.bytes = bytes;
    switch (sniff(bytes)) {
    case Sniffed::Svg:
        read.kind = EmblemKind::Svg;
        break;
    case Sniffed::Png:
        read.kind = EmblemKind::Png;
        break;
    case Sniffed::Jpeg:
        read.kind = EmblemKind::Jpeg;
        break;
    case Sniffed::Bmp:
    case Sniffed::Other:
        // Anything unknown goes to the BMP reader, which says what it says of any bad bitmap.
        read.kind = EmblemKind::Bmp;
        break;
    }
    if (read.kind == EmblemKind::Bmp) {
        if (Status s = readBmp(bytes, &read.image); !s)
            return s;
    } else if (read.kind == EmblemKind::Svg) {
        if (Status s = readSvg(bytes, &read.image); !s)
            return s;
    } else if (Status s = readWithQt(bytes, read.kind, &read.image); !s) {
        return s;
    }
    // Refused now rather than at every later save, which would fail to write the emblem.
    if (read.image.width() > kMostEmblemSide || read.image.height() > kMostEmblemSide)
        return Status::error(QCoreApplication::translate(
                                 "EmblemFile", "The emblem of %1 x %2 pixels cannot be kept in a template, "
                                               "which holds at most %3 pixels on a side.")
                                 .arg(read.image.width())
                                 .arg(read.image.height())
                                 .arg(kMostEmblemSide));
    // A reader can succeed without a picture, as for empty input; the bytes are then dropped so
    // that none are kept without an image.
    if (read.image.isNull())
        read.bytes.clear();
    *emblem = std::move(read);
    return Status::ok();
}

QString emblemKindName(EmblemKind kind)
{
    return formatName(kind).toLower();
}

bool emblemKindNamed(QStringView name, EmblemKind *kind)
{
    // The match is exact, so "png" is found and "PNG" is not; on failure `kind` is untouched. A
    // new kind must join this list as well as formatName, or its written name would not read back.
    for (const EmblemKind k : {EmblemKind::Bmp, EmblemKind::Png, EmblemKind::Jpeg, EmblemKind::Svg}) {
        if (name == emblemKindName(k)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

} // namespace velmora
