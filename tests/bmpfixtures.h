#pragma once

// Small BMP files built byte by byte, so that each test shows the one field it breaks.

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QtEndian>

namespace velmora::test
{

struct BmpSpec {
    int headerSize = 40; // 12, 40, 108 or 124
    qint32 width = 1;
    qint32 height = 1; // negative: rows stored top-down
    quint16 planes = 1;
    quint16 bitCount = 24;
    quint32 compression = 0;
    quint32 colorsUsed = 0;
    QList<QRgb> palette; // written as stored, whatever colorsUsed says
    QByteArray masks;    // written between the 40-byte header and the palette
    QByteArray pixels;   // the pixel array exactly as stored
    qint64 offBits = -1; // -1: right after the palette
};

inline void putLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

inline QByteArray bmpBytes(const BmpSpec &spec)
{
    QByteArray info;
    putLe(info, quint32(spec.headerSize), 4);
    if (spec.headerSize == 12) {
        putLe(info, quint32(spec.width), 2);
        putLe(info, quint32(spec.height), 2);
        putLe(info, spec.planes, 2);
        putLe(info, spec.bitCount, 2);
    } else {
        putLe(info, quint32(spec.width), 4);
        putLe(info, quint32(spec.height), 4);
        putLe(info, spec.planes, 2);
        putLe(info, spec.bitCount, 2);
        putLe(info, spec.compression, 4);
        putLe(info, quint32(spec.pixels.size()), 4);
        putLe(info, 2835, 4);
        putLe(info, 2835, 4);
        putLe(info, spec.colorsUsed, 4);
        putLe(info, 0, 4);
        while (info.size() < spec.headerSize)
            info.append('\0');
    }
    info += spec.masks;
    for (QRgb c : spec.palette) {
        info.append(char(qBlue(c)));
        info.append(char(qGreen(c)));
        info.append(char(qRed(c)));
        if (spec.headerSize != 12)
            info.append('\0');
    }
    const qint64 offBits = spec.offBits >= 0 ? spec.offBits : 14 + info.size();
    QByteArray out("BM");
    putLe(out, quint32(14 + info.size() + spec.pixels.size()), 4);
    putLe(out, 0, 4);
    putLe(out, quint32(offBits), 4);
    out += info;
    while (out.size() < offBits && offBits < (1 << 16))
        out.append('\0');
    out += spec.pixels;
    return out;
}

// Rows of 24-bit pixels, top row first, stored bottom-up as usual.
inline QByteArray pixels24(const QList<QList<QRgb>> &rows)
{
    QByteArray out;
    for (qsizetype y = rows.size() - 1; y >= 0; --y) {
        QByteArray row;
        for (QRgb c : rows.at(y)) {
            row.append(char(qBlue(c)));
            row.append(char(qGreen(c)));
            row.append(char(qRed(c)));
        }
        while (row.size() % 4)
            row.append('\0');
        out += row;
    }
    return out;
}

inline QByteArray bmp24(const QList<QList<QRgb>> &rows)
{
    BmpSpec spec;
    spec.width = qint32(rows.first().size());
    spec.height = qint32(rows.size());
    spec.pixels = pixels24(rows);
    return bmpBytes(spec);
}

} // namespace velmora::test
