// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/tiffwriting.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmora {

namespace {

// libtiff writes through these callbacks into memory, so the file is written whole or not at
// all by the caller, like every other format.
struct MemoryFile {
    // Grows as writeTo needs room and is never shrunk here, so its size is the file length that
    // sizeOf reports.
    QByteArray bytes;
    // Where the next write lands, counted from the start; seekTo may put it before, at or past the
    // end of the bytes.
    qint64 position = 0;
};

// The TIFF is opened with mode "w" and filled from the image, so a read has nothing to deliver and
// reports 0 bytes.
tmsize_t readNothing(thandle_t, void *, tmsize_t)
{
    return 0;
}

// Writes at the current position and grows the buffer only when the block reaches past its end.
// With 100 bytes held, 4 bytes at position 4 overwrite in place and the size stays 100; at
// position 100 they make it 104.
tmsize_t writeTo(thandle_t handle, void *data, tmsize_t size)
{
    auto *file = static_cast<MemoryFile *>(handle);
    // A negative size must stop here: cast to std::size_t for memcpy it would become a huge count.
    if (size < 0)
        return -1;
    const qint64 end = file->position + size;
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, std::size_t(size));
    file->position = end;
    return size;
}

// Moves the position without touching the bytes; a later writeTo does any growing. A whence other
// than SEEK_CUR or SEEK_END counts from the start.
toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    auto *file = static_cast<MemoryFile *>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = file->position;
    else if (whence == SEEK_END)
        base = file->bytes.size();
    // toff_t is unsigned, so a step backwards arrives as a huge number; the cast makes it negative
    // again, and -4 from position 10 gives 6.
    const qint64 position = base + qint64(offset);
    if (position < 0)
        return toff_t(-1);
    file->position = position;
    return toff_t(position);
}

// The MemoryFile belongs to encodePaletteTiff, which still needs its bytes after libtiff has
// closed the handle.
int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(static_cast<MemoryFile *>(handle)->bytes.size());
}

struct TiffCloser {
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};

struct OptionsFree {
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// libtiff's own handlers print to standard error; a failure here is told by the returned
// value. Handlers of this file alone, as batches write from several threads at once.
int quiet(TIFF *, void *, const char *, const char *, va_list)
{
    // Nonzero tells libtiff that the message is dealt with, so that it does not go on to the
    // global handler.
    return 1;
}

} // namespace

QByteArray encodeOneBitTiff(const QImage &twoColour)
{
    if (twoColour.format() != QImage::Format_Mono || twoColour.colorCount() != 2 || twoColour.isNull())
        return {};
    // Group 4 has no palette: only black ink on white paper is written with it.
    const bool group4 = twoColour.color(0) == qRgb(255, 255, 255) && twoColour.color(1) == qRgb(0, 0, 0);
    const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options)
        return {};
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quiet, nullptr);
    MemoryFile file;
    bool ok = false;
    {
        std::unique_ptr<TIFF, TiffCloser> tiff(TIFFClientOpenExt("image.tif", "w", &file, readNothing,
                                                                 writeTo, seekTo, closeNothing, sizeOf,
                                                                 nullptr, nullptr, options.get()));
        if (tiff) {
            const auto width = quint32(twoColour.width()), height = quint32(twoColour.height());
            const float dpiX = float(std::max(0L, std::lround(twoColour.dotsPerMeterX() * 0.0254)));
            const float dpiY = float(std::max(0L, std::lround(twoColour.dotsPerMeterY() * 0.0254)));
            TIFF *t = tiff.get();
            ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, height) &&
                 TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1) && TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1) &&
                 TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
                 TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB) &&
                 TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
            if (ok && group4) {
                // A set bit is ink, as in the image. One strip: each strip starts its coding
                // over from a white line, and the encoder needs no more memory for a tall one.
                ok = TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE) &&
                     TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4) &&
                     TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, height);
            } else if (ok) {
                // The palette's channels count to 65535.
                quint16 red[2], green[2], blue[2];
                for (int i = 0; i < 2; ++i) {
                    const QRgb c = twoColour.color(i);
                    red[i] = quint16(qRed(c) * 257);
                    green[i] = quint16(qGreen(c) * 257);
                    blue[i] = quint16(qBlue(c) * 257);
                }
                ok = TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE) &&
                     TIFFSetField(t, TIFFTAG_COLORMAP, red, green, blue) &&
                     TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
                     TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
            }
            if (ok && dpiX > 0 && dpiY > 0)
                ok = TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
                     TIFFSetField(t, TIFFTAG_XRESOLUTION, dpiX) && TIFFSetField(t, TIFFTAG_YRESOLUTION, dpiY);
            // A mono QImage keeps its rows as TIFF does: the first pixel in the highest bit.
            for (quint32 y = 0; ok && y < height; ++y)
                ok = TIFFWriteScanline(t, const_cast<uchar *>(twoColour.constScanLine(int(y))), y, 0) == 1;
            ok = ok && TIFFWriteDirectory(t);
        }
    }
    return ok ? file.bytes : QByteArray();
}

} // namespace velmora
