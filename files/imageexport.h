// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/rasterencoder.h"
#include "model/outputformat.h"
#include "model/status.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

inline constexpr quint32 kScreenPixelsPerMetre = 3780; // 96 dpi

// The image as an uncompressed 24-bit Windows BMP, marked with the given resolution.
QByteArray encodeBmp24(const QImage &image, quint32 pixelsPerMetre = kScreenPixelsPerMetre);

// Writes the seal view's image to the path as it is given, in the format the window's rule
// picks from the name (PNG for ".png" in small letters, BMP otherwise), at 96 dpi.
// The file is replaced whole or not at all.
Status exportImage(const QImage &image, const QString &path);
// The same in the format given.
Status exportImage(const QImage &image, const QString &path, OutputFormat format);

// Writes a raster image as a file of the format, its dots per metre written as the file's
// resolution (PNG pHYs, TIFF resolution tags, BMP pixels per metre, JPEG density). A 1-bit
// image stays 1-bit in PNG, BMP and TIFF; a 1-bit TIFF holds ink of another colour than black
// as a two-colour palette. A 1-bit TIFF in black is CCITT Group 4, min-is-white; every other
// TIFF is LZW-compressed.
Status writeImage(const QImage &image, const QString &path, OutputFormat format);

// A raster file written as its rows come, top to bottom: PNG and TIFF are encoded row by row,
// so that the picture never exists whole; BMP and JPEG, which Qt's writers make, are gathered
// into one image first.
class RasterWriter
{
public:
    RasterWriter(OutputFormat format, const RasterFrame &frame);
    ~RasterWriter();
    RasterWriter(const RasterWriter &) = delete;
    RasterWriter &operator=(const RasterWriter &) = delete;

    // False when the memory for a gathered image was not there.
    bool hasMemory() const { return m_encoder || !m_whole.isNull(); }
    // Rows of the frame's row format; false once encoding failed.
    bool addRows(const uchar *first, int count, qsizetype stride);
    // Writes the file whole or not at all, once every row has come.
    Status finish(const QString &path);

private:
    OutputFormat m_format;
    RasterFrame m_frame;
    std::unique_ptr<RasterEncoder> m_encoder;
    QImage m_whole;
    int m_rowsDone = 0;
    bool m_ok = true;
};

} // namespace velmora
