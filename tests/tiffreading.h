// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 1-bit TIFF read back with libtiff itself, whatever its compression: its tags and its ink.

#include <QFile>
#include <QImage>
#include <QString>

#include <tiffio.h>

#include <memory>

namespace velmora::test {

struct OneBitTiff {
    quint16 compression = 0;
    quint16 photometric = 0;
    // White paper, black ink: a set bit wherever the file is dark (the second palette entry of
    // a palette file). Null when the file is not a 1-bit image libtiff can decode.
    QImage ink;
};

inline OneBitTiff readOneBitTiff(const QString &path)
{
    OneBitTiff out;
    const std::unique_ptr<TIFF, void (*)(TIFF *)> tiff(TIFFOpen(QFile::encodeName(path).constData(), "r"),
                                                       TIFFClose);
    if (!tiff)
        return out;
    TIFF *t = tiff.get();
    quint32 width = 0, height = 0;
    quint16 bits = 0, samples = 1;
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &height) ||
        !TIFFGetField(t, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetField(t, TIFFTAG_COMPRESSION, &out.compression) ||
        !TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &out.photometric))
        return out;
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
    if (bits != 1 || samples != 1 || TIFFScanlineSize(t) != tmsize_t((width + 7) / 8))
        return out;
    QImage ink(int(width), int(height), QImage::Format_Mono);
    ink.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const bool inverted = out.photometric == PHOTOMETRIC_MINISBLACK;
    const uchar lastByteMask = uchar(0xFF << ((8 - width % 8) % 8));
    for (quint32 y = 0; y < height; ++y) {
        uchar *row = ink.scanLine(int(y));
        if (TIFFReadScanline(t, row, y, 0) != 1)
            return out;
        for (quint32 i = 0; i < (width + 7) / 8; ++i)
            row[i] = inverted ? uchar(~row[i]) : row[i];
        row[(width - 1) / 8] &= lastByteMask;
    }
    out.ink = ink;
    return out;
}

} // namespace velmora::test
