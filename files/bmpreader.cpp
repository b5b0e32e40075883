// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/bmpreader.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace velmora {

namespace {

constexpr qint64 kFileHeaderSize = 14;

Status notValid()
{
    return Status::error(QCoreApplication::translate("BitmapFile", "Bitmap image is not valid"));
}

Status tooLarge(qint64 width, qint64 height, qint64 mostPixels)
{
    return Status::error(
        QCoreApplication::translate("BitmapFile", "Bitmap image is too large to load: %1 x %2 pixels, more "
                                                  "than the %3 pixels a picture may have.")
            .arg(width)
            .arg(height)
            .arg(mostPixels));
}

// What the headers promise, checked against the bytes that are really there.
struct BmpLayout {
    qint64 width = 0;
    qint64 height = 0; // rows, top-down or not
    int bitCount = 0;
    qint64 paletteStart = 0;
    qint64 paletteEntries = 0;
    int paletteEntrySize = 4;
    qint64 pixelStart = 0;
    qint64 stride = 0;
    bool topDown = false;
    std::array<quint32, 3> masks{}; // red, green, blue of a 16-bit picture
};

class ByteReader
{
public:
    explicit ByteReader(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 size() const { return m_bytes.size(); }
    bool has(qint64 offset, qint64 count) const
    {
        return offset >= 0 && count >= 0 && offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    quint16 u16(qint64 offset) const { return qFromLittleEndian<quint16>(m_bytes.constData() + offset); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(m_bytes.constData() + offset); }
    qint32 i32(qint64 offset) const { return qFromLittleEndian<qint32>(m_bytes.constData() + offset); }
    uchar byte(qint64 offset) const { return uchar(m_bytes.at(offset)); }

private:
    const QByteArray &m_bytes;
};

// The variants we read: the old 12-byte header and the 40, 108 and 124-byte ones, without
// compression, or with bit-field masks at 16 and 32 bits. Run-length data is refused.
Status checkHeaders(const ByteReader &in, BmpLayout *layout)
{
    if (!in.has(kFileHeaderSize, 4))
        return notValid();
    const quint32 headerSize = in.u32(kFileHeaderSize);
    const bool core = headerSize == 12;
    if (!(core || headerSize == 40 || headerSize == 108 || headerSize == 124))
        return notValid();
    if (!in.has(kFileHeaderSize, headerSize))
        return notValid();
    const qint64 h = kFileHeaderSize;
    qint64 width, height;
    int planes, bitCount;
    quint32 compression = 0, colorsUsed = 0;
    if (core) {
        // Widths and heights are 16 bits here; the decoder takes them as signed.
        width = qint16(in.u16(h + 4));
        height = qint16(in.u16(h + 6));
        planes = in.u16(h + 8);
        bitCount = in.u16(h + 10);
        if (height <= 0 || !(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24))
            return notValid();
    } else {
        width = in.i32(h + 4);
        height = in.i32(h + 8);
        planes = in.u16(h + 12);
        bitCount = in.u16(h + 14);
        compression = in.u32(h + 16);
        colorsUsed = in.u32(h + 32);
        if (!(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
              bitCount == 32))
            return notValid();
        const bool bitFields = compression == 3 && (bitCount == 16 || bitCount == 32);
        if (compression != 0 && !bitFields)
            return notValid();
        height = height < 0 ? -height : height;
    }
    if (planes != 1 || width <= 0 || height <= 0)
        return notValid();

    qint64 after = h + headerSize;
    if (headerSize == 40 && compression == 3)
        after += 12; // the three masks follow the header
    layout->paletteStart = after;
    layout->paletteEntrySize = core ? 3 : 4;
    if (bitCount <= 8) {
        const qint64 most = qint64(1) << bitCount;
        if (colorsUsed > most)
            return notValid();
        layout->paletteEntries = colorsUsed ? colorsUsed : most;
        after += layout->paletteEntries * layout->paletteEntrySize;
    }
    if (!in.has(0, after))
        return notValid();

    const qint64 offBits = in.u32(10);
    if (offBits < after || !in.has(offBits, 0))
        return notValid();
    // Divided rather than multiplied: a header may claim any 32-bit width and height.
    const qint64 stride = (width * bitCount + 31) / 32 * 4;
    if (height > (in.size() - offBits) / stride)
        return notValid();

    // The whole picture becomes 4 bytes a pixel; refuse before allocating what the limit forbids.
    qint64 mostPixels = qint64(INT32_MAX) / 4;
    if (const qint64 limitMb = QImageReader::allocationLimit(); limitMb > 0)
        mostPixels = std::min(mostPixels, limitMb * 1024 * 1024 / 4);
    if (width * height > mostPixels)
        return tooLarge(width, height, mostPixels);

    layout->width = width;
    layout->height = height;
    layout->bitCount = bitCount;
    layout->pixelStart = offBits;
    layout->stride = stride;
    layout->topDown = !core && in.i32(h + 8) < 0;
    if (bitCount == 16) {
        // Without bit fields a 16-bit pixel is 5-5-5; with them the masks sit at the same place
        // after the 40-byte header and inside the larger ones.
        layout->masks = compression == 3
                            ? std::array<quint32, 3>{in.u32(h + 40), in.u32(h + 44), in.u32(h + 48)}
                            : std::array<quint32, 3>{0x7C00, 0x03E0, 0x001F};
    }
    return Status::ok();
}

// Every index of a palette picture must name an entry of its palette.
bool indicesInPalette(const ByteReader &in, const BmpLayout &l)
{
    if (l.bitCount > 8 || l.paletteEntries >= (qint64(1) << l.bitCount))
        return true;
    const int perByte = 8 / l.bitCount;
    const int mask = (1 << l.bitCount) - 1;
    for (qint64 row = 0; row < l.height; ++row) {
        const qint64 start = l.pixelStart + row * l.stride;
        for (qint64 x = 0; x < l.width; ++x) {
            const uchar b = in.byte(start + x / perByte);
            const int shift = 8 - l.bitCount * int(x % perByte + 1);
            if (((b >> shift) & mask) >= l.paletteEntries)
                return false;
        }
    }
    return true;
}

// One colour channel of a 16-bit pixel, widened to the full 8 bits: 31 of 5 bits is 255, as
// is 63 of 6 bits. (Qt's reader shifts the bits up instead, which leaves white at 248.)
class Channel
{
public:
    explicit Channel(quint32 mask)
        : m_mask(mask), m_shift(mask ? std::countr_zero(mask) : 0), m_most(mask >> m_shift)
    {
    }
    int widen(quint32 pixel) const
    {
        if (m_most == 0)
            return 0;
        const quint64 value = (pixel & m_mask) >> m_shift;
        return int((value * 255 + m_most / 2) / m_most);
    }

private:
    quint32 m_mask;
    int m_shift;
    quint64 m_most;
};

QImage decode16(const ByteReader &in, const BmpLayout &l)
{
    QImage image(int(l.width), int(l.height), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
    for (qint64 row = 0; row < l.height; ++row) {
        const qint64 start = l.pixelStart + row * l.stride;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(l.topDown ? row : l.height - 1 - row)));
        for (qint64 x = 0; x < l.width; ++x) {
            const quint32 pixel = in.u16(start + 2 * x);
            out[x] = qRgb(red.widen(pixel), green.widen(pixel), blue.widen(pixel));
        }
    }
    return image;
}

} // namespace

Status readBmp(const QByteArray &bytes, QImage *image)
{
    *image = QImage();
    if (bytes.isEmpty())
        return Status::ok();
    if (bytes.size() < kFileHeaderSize)
        return Status::error(QCoreApplication::translate("BitmapFile", "Stream read error"));
    if (!bytes.startsWith("BM"))
        return notValid();

    const ByteReader in(bytes);
    BmpLayout layout;
    if (Status s = checkHeaders(in, &layout); !s)
        return s;
    if (!indicesInPalette(in, layout))
        return notValid();

    QImage decoded = layout.bitCount == 16 ? decode16(in, layout) : QImage::fromData(bytes, "BMP");
    if (decoded.isNull() || decoded.width() != layout.width || decoded.height() != layout.height)
        return notValid();
    if (decoded.hasAlphaChannel()) {
        // The emblem keeps the colours as stored; an alpha channel is ignored, not blended.
        decoded.convertTo(QImage::Format_ARGB32);
        decoded.reinterpretAsFormat(QImage::Format_RGB32);
        for (int y = 0; y < decoded.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(decoded.scanLine(y));
            for (int x = 0; x < decoded.width(); ++x)
                row[x] |= 0xFF000000;
        }
    } else if (decoded.format() != QImage::Format_RGB32) {
        decoded.convertTo(QImage::Format_RGB32);
    }
    *image = decoded;
    return Status::ok();
}

} // namespace velmora
