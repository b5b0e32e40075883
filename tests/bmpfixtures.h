// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small BMP files built byte by byte, so that each test shows the one field it breaks.

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QtEndian>

namespace velmora::test {

struct BmpLayout {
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

inline QByteArray bmpBytes(const BmpLayout &layout)
{
    QByteArray info;
    putLe(info, quint32(layout.headerSize), 4);
    if (layout.headerSize == 12) {
        putLe(info, quint32(layout.width), 2);
        putLe(info, quint32(layout.height), 2);
        putLe(info, layout.planes, 2);
        putLe(info, layout.bitCount, 2);
    } else {
        putLe(info, quint32(layout.width), 4);
        putLe(info, quint32(layout.height), 4);
        putLe(info, layout.planes, 2);
        putLe(info, layout.bitCount, 2);
        putLe(info, layout.compression, 4);
        putLe(info, quint32(layout.pixels.size()), 4);
        putLe(info, 2835, 4);
        putLe(info, 2835, 4);
        putLe(info, layout.colorsUsed, 4);
        putLe(info, 0, 4);
        while (info.size() < layout.headerSize)
            info.append('\0');
    }
    info += layout.masks;
    for (QRgb c : layout.palette) {
        info.append(char(qBlue(c)));
        info.append(char(qGreen(c)));
        info.append(char(qRed(c)));
        if (layout.headerSize != 12)
            info.append('\0');
    }
    const qint64 offBits = layout.offBits >= 0 ? layout.offBits : 14 + info.size();
    QByteArray out("BM");
    putLe(out, quint32(14 + info.size() + layout.pixels.size()), 4);
    putLe(out, 0, 4);
    putLe(out, quint32(offBits), 4);
    out += info;
    while (out.size() < offBits && offBits < (1 << 16))
        out.append('\0');
    out += layout.pixels;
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
    BmpLayout layout;
    layout.width = qint32(rows.first().size());
    layout.height = qint32(rows.size());
    layout.pixels = pixels24(rows);
    return bmpBytes(layout);
}

} // namespace velmora::test
