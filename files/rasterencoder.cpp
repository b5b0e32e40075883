// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/rasterencoder.h"

#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// Turns rows of pixels into a PNG or TIFF file in memory, batch by batch, through libpng or
// libtiff. make() picks the encoder, whose constructor describes the picture from the RasterFrame;
// addRows() then takes rows from top to bottom, and finish() hands over the bytes only when
// exactly the frame's height has come. Both encoders count the rows done and keep a flag that,
// once false, makes later calls fail. encodeWhole() takes the same path for a finished QImage,
// after frameOf() has brought it to a row format.
qsizetype bytesOfRow(RowFormat rows, int width)
{
    switch (rows) {
    case RowFormat::Grey8:
        return width;
    case RowFormat::Mono:
        // Rounded up to whole bytes: 1960 pixels take 245 bytes, 9 pixels take 2.
        return (qsizetype(width) + 7) / 8;
    case RowFormat::Rgb32:
    case RowFormat::Argb32:
        break;
    }
    return qsizetype(width) * 4;
}

// ---- PNG ----------------------------------------------------------------------------------

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flushNothing(png_structp) {}

// libpng reports a failure by a jump back to the last setjmp: every call into it sits in a
// function that sets one and builds nothing on the way.
class PngEncoder : public RasterEncoder
{
public:
    PngEncoder(const RasterFrame &frame, int zlibLevel) : m_frame(frame)
    {
        // With no error handler given, libpng's default one makes the jump that the setjmp calls
        // below catch.
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (m_png)
            m_info = png_create_info_struct(m_png);
        // The order matters: start() uses both structures, so it must not run when either could
        // not be made.
        m_ok = m_png && m_info && start(zlibLevel);
    }
    ~PngEncoder() override
    {
        // Frees the info structure along with the writer; a null second argument covers the case
        // where only the writer was made.
        if (m_png)
            png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
    }

    // Takes the next rows, each stride bytes after the one before. A batch that would pass the
    // frame's height is refused before libpng sees it, and the refusal is final: with 90 of 100
    // rows done, a batch of 20 fails and finish() then gives nothing.
    bool addRows(const uchar *first, int count, qsizetype stride) override
    {
        if (!m_ok || count < 0 || count > m_frame.size.height() - m_rowsDone)
            return m_ok = false;
        m_ok = writeRows(first, count, stride);
        return m_ok;
    }

    // Gives the file once. end() runs only after the row count has been checked, and clearing the
    // flag makes a second call return empty instead of ending the file again.
    QByteArray finish() override
    {
        if (!m_ok || m_rowsDone != m_frame.size.height() || !end())
            return {};
        m_ok = false;
        return std::move(m_out);
    }

private:
    bool start(int zlibLevel)
    {
        // Set anew in each function that calls libpng, because a jump into a function that has
        // already returned is undefined.
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        int colourType = PNG_COLOR_TYPE_RGB;
        int bitDepth = 8;
        switch (m_frame.rows) {
        case RowFormat::Grey8:
            colourType = PNG_COLOR_TYPE_GRAY;
            break;
        case RowFormat::Mono:
            colourType = PNG_COLOR_TYPE_PALETTE;
            bitDepth = 1;
            break;
        case RowFormat::Rgb32:
            break;
        case RowFormat::Argb32:
            colourType = PNG_COLOR_TYPE_RGB_ALPHA;
            break;
        }
        // libpng keeps the address of m_out for as long as it writes, so the encoder must stay
        // where it was built; make() puts it on the heap.
        png_set_write_fn(m_png, &m_out, appendBytes, flushNothing);
        png_set_IHDR(m_png, m_info, png_uint_32(m_frame.size.width()), png_uint_32(m_frame.size.height()),
                     bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (m_frame.rows == RowFormat::Mono) {
            png_color palette[2];
            for (int i = 0; i < 2; ++i) {
                // Index 0 is paper and index 1 is ink, so a set bit in a row is ink.
                const QRgb c = i ? m_frame.ink : m_frame.paper;
                palette[i] = {png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))};
            }
            png_set_PLTE(m_png, m_info, palette, 2);
        }
        // Must come before png_write_info(), which writes the chunks that stand ahead of the
        // pixels.
        if (m_frame.dotsPerMeterX > 0 && m_frame.dotsPerMeterY > 0)
            png_set_pHYs(m_png, m_info, png_uint_32(m_frame.dotsPerMeterX),
                         png_uint_32(m_frame.dotsPerMeterY), PNG_RESOLUTION_METER);
        png_set_compression_level(m_png, std::clamp(zlibLevel, 0, 9));
        // One fixed filter instead of libpng's choice per row, which costs more than the
        // compression itself at the fast level. A palette image compresses best unfiltered:
        // its bytes are indices, not levels.
        png_set_filter(m_png, PNG_FILTER_TYPE_BASE,
                       colourType == PNG_COLOR_TYPE_PALETTE ? PNG_FILTER_NONE : PNG_FILTER_SUB);
        png_write_info(m_png, m_info);
        // Qt's 32-bit pixels lie in memory as blue, green, red and alpha (or a filler byte).
        if (m_frame.rows == RowFormat::Rgb32 || m_frame.rows == RowFormat::Argb32)
            png_set_bgr(m_png);
        // Tells libpng that each pixel has a fourth byte to drop, so 4 bytes come in and 3 are
        // stored. It follows png_write_info() because libpng checks the filler against the colour
        // type that writing the header has set.
        if (m_frame.rows == RowFormat::Rgb32)
            png_set_filler(m_png, 0, PNG_FILLER_AFTER);
        return true;
    }

    bool writeRows(const uchar *first, int count, qsizetype stride)
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        for (int i = 0; i < count; ++i)
            png_write_row(m_png, const_cast<png_bytep>(first + qsizetype(i) * stride));
        // Counted after the whole batch; a jump out of the loop skips this, and addRows() then
        // clears the flag, so the old count is not used again.
        m_rowsDone += count;
        return true;
    }

    bool end()
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        // Flushes what zlib still holds and writes the closing chunk; until then m_out is not a
        // complete file.
        png_write_end(m_png, m_info);
        return true;
    }

    RasterFrame m_frame;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    QByteArray m_out;
    int m_rowsDone = 0;
    // True from a successful start() until a failure or finish().
    bool m_ok = false;
};

// ---- TIFF ---------------------------------------------------------------------------------

// libtiff writes through these callbacks into memory, so the file is written whole or not at
// all by the caller, like every other format.
struct MemoryFile {
    QByteArray bytes;
    // Where the next write goes. It is not always the end, since libtiff goes back to fill in
    // offsets such as the header's pointer to the directory.
    qint64 position = 0;
};

tmsize_t readNothing(thandle_t, void *, tmsize_t)
{
    // Zero means end of file. libtiff refuses to open without a read callback, even for writing.
    return 0;
}

tmsize_t writeTo(thandle_t handle, void *data, tmsize_t size)
{
    auto *file = static_cast<MemoryFile *>(handle);
    if (size < 0)
        return -1;
    // Writing may overwrite, extend or do both: 50 bytes at position 100 of a 120-byte file make
    // it 150 long, while 4 bytes at position 4 leave the length alone.
    const qint64 end = file->position + size;
    if (end > file->bytes.size())
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, std::size_t(size));
    file->position = end;
    return size;
}

toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    auto *file = static_cast<MemoryFile *>(handle);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = file->position;
    else if (whence == SEEK_END)
        base = file->bytes.size();
    // toff_t is unsigned, so a step back arrives as a huge number; the signed conversion makes it
    // negative again. A target before the start is refused and the position stays.
    const qint64 position = base + qint64(offset);
    if (position < 0)
        return toff_t(-1);
    file->position = position;
    return toff_t(position);
}

int closeNothing(thandle_t)
{
    // The bytes belong to the encoder and must outlast TIFFClose(), as finish() takes them after
    // it.
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(static_cast<MemoryFile *>(handle)->bytes.size());
}

// libtiff's own handlers print to standard error; a failure here is told by the returned
// value. Handlers of this encoder alone, as batches write from several threads at once.
int quiet(TIFF *, void *, const char *, const char *, va_list)
{
    // A nonzero return tells libtiff that the message is dealt with, so its global handler is not
    // called as well.
    return 1;
}

// Sets the tags first, in describe(), since libtiff needs the layout and compression before the
// first row; then writes each row through the buffer m_row, and the directory last, in finish().
class TiffEncoder : public RasterEncoder
{
public:
    explicit TiffEncoder(const RasterFrame &frame) : m_frame(frame)
    {
        m_options = TIFFOpenOptionsAlloc();
        if (!m_options)
            return;
        TIFFOpenOptionsSetErrorHandlerExtR(m_options, quiet, nullptr);
        TIFFOpenOptionsSetWarningHandlerExtR(m_options, quiet, nullptr);
        // The name is a label for messages and no such file is opened. libtiff keeps the address
        // of m_file, so this object must not move. The two null callbacks are for memory mapping,
        // which is not offered.
        m_tiff = TIFFClientOpenExt("image.tif", "w", &m_file, readNothing, writeTo, seekTo, closeNothing,
                                   sizeOf, nullptr, nullptr, m_options);
        m_ok = m_tiff && describe();
    }
    ~TiffEncoder() override
    {
        // An encoder dropped before finish() still has its file open, and closing may write into
        // m_file. That works because members are destroyed after this body has run.
        if (m_tiff)
            TIFFClose(m_tiff);
        if (m_options)
            TIFFOpenOptionsFree(m_options);
    }

    bool addRows(const uchar *first, int count, qsizetype stride) override
    {
        // The same rule as in the PNG encoder: a batch past the frame's height is refused and ends
        // the encoding.
        if (!m_ok || count < 0 || count > m_frame.size.height() - m_rowsDone)
            return m_ok = false;
        const int width = m_frame.size.width();
        // Stops at the first row that libtiff does not take.
        for (int i = 0; m_ok && i < count; ++i) {
            const uchar *from = first + qsizetype(i) * stride;
            uchar *to = m_row.data();
            switch (m_frame.rows) {
            case RowFormat::Grey8:
            case RowFormat::Mono:
                // Copied: libtiff may change the row it is given.
                std::memcpy(to, from, m_row.size());
                // The copy is m_row's size and not the stride: a 1-bit row 9 pixels wide gives 2
                // bytes, although a QImage row takes 4 with its padding.
                break;
            case RowFormat::Rgb32:
            case RowFormat::Argb32: {
                const auto *pixels = reinterpret_cast<const QRgb *>(from);
                const bool alpha = m_frame.rows == RowFormat::Argb32;
                for (int x = 0; x < width; ++x) {
                    // Taken apart by value, so the byte order in memory does not matter:
                    // 0xFF102030 becomes 10 20 30, followed by FF only when alpha is kept.
                    const QRgb p = pixels[x];
                    *to++ = uchar(qRed(p));
                    *to++ = uchar(qGreen(p));
                    *to++ = uchar(qBlue(p));
                    if (alpha)
                        *to++ = uchar(qAlpha(p));
                }
                break;
            }
            }
            // Rows must go in order, as a compressed strip cannot be entered in the middle. The
            // last argument, the sample plane, has no effect when the channels lie together.
            m_ok = TIFFWriteScanline(m_tiff, m_row.data(), quint32(m_rowsDone), 0) == 1;
            ++m_rowsDone;
        }
        return m_ok;
    }

    QByteArray finish() override
    {
        // TIFFWriteDirectory() also flushes the strip still being filled, so it comes after the
        // last row.
        if (!m_ok || m_rowsDone != m_frame.size.height() || !TIFFWriteDirectory(m_tiff))
            return {};
        // Closed before the bytes are taken, because closing may still write through the
        // callbacks. The null pointer keeps the destructor from closing again.
        TIFFClose(m_tiff);
        m_tiff = nullptr;
        m_ok = false;
        return std::move(m_file.bytes);
    }

private:
    // Sets every tag and sizes m_row to one packed row. The calls are chained with &&, so the
    // first refusal skips the rest and leaves the encoder unusable.
    bool describe()
    {
        TIFF *t = m_tiff;
        // TIFFSetField() takes variable arguments and converts nothing, so the values need the
        // type the tag expects.
        const auto width = quint32(m_frame.size.width()), height = quint32(m_frame.size.height());
        // Dots per metre to whole dots per inch: 3780 * 0.0254 = 96.012 gives 96, and 11811 gives
        // 300. Below 20 dots per metre the result is 0, which leaves the resolution out.
        const float dpiX = float(std::max(0L, std::lround(m_frame.dotsPerMeterX * 0.0254)));
        const float dpiY = float(std::max(0L, std::lround(m_frame.dotsPerMeterY * 0.0254)));
        bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width) &&
                  TIFFSetField(t, TIFFTAG_IMAGELENGTH, height) &&
                  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
                  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        int samples = 1;
        switch (m_frame.rows) {
        case RowFormat::Mono: {
            ok = ok && TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1) &&
                 TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1) &&
                 TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
            // An exact match that includes the alpha byte, which qRgb() sets to 255; frameOf()
            // forces it in the colours it reads for this reason. White ink on black paper goes to
            // the palette.
            if (m_frame.paper == qRgb(255, 255, 255) && m_frame.ink == qRgb(0, 0, 0)) {
                // Black ink on white paper is Group 4, which has no palette: a set bit is ink,
                // as in the rows. One strip: each strip starts its coding over from a white
                // line, and the encoder needs no more memory for a tall one.
                ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE) &&
                     TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4) &&
                     TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, height);
            } else {
                // The palette's channels count to 65535.
                quint16 red[2], green[2], blue[2];
                for (int i = 0; i < 2; ++i) {
                    const QRgb c = i ? m_frame.ink : m_frame.paper;
                    // Multiplying by 257 maps the byte range exactly onto 16 bits: 0 stays 0, 128
                    // gives 32896 and 255 gives 65535.
                    red[i] = quint16(qRed(c) * 257);
                    green[i] = quint16(qGreen(c) * 257);
                    blue[i] = quint16(qBlue(c) * 257);
                }
                // The order in this chain counts. The colour map's length follows from the bits
                // per sample set above, 2 entries for 1 bit, and TIFFDefaultStripSize() works from
                // the width, sample layout and compression already set.
                ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE) &&
                     TIFFSetField(t, TIFFTAG_COLORMAP, red, green, blue) &&
                     TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
                     TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
            }
            m_row.resize(std::size_t(bytesOfRow(RowFormat::Mono, int(width))));
            break;
        }
        case RowFormat::Grey8:
            ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
            break;
        case RowFormat::Rgb32:
            samples = 3;
            ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
            break;
        case RowFormat::Argb32: {
            samples = 4;
            // Unassociated means that the colours are not multiplied by alpha, as is the case in
            // QImage's ARGB32.
            const quint16 extra[] = {EXTRASAMPLE_UNASSALPHA};
            ok = ok && TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
                 TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
            break;
        }
        }
        // At 1960 pixels of RGB a row is 5880 bytes, so a strip gets 1048576 / 5880 = 178 rows. A
        // row longer than a megabyte gives 0, raised to 1, and a low picture is one strip of its
        // own height. The width cannot be 0 here, as make() turns empty frames away.
        if (m_frame.rows != RowFormat::Mono) {
            // LZW starts its table over at each strip: strips of about a megabyte of pixels
            // compress as well as one, and libtiff holds only one strip's code at a time.
            const quint32 rowsPerStrip = std::clamp<quint32>(quint32((1 << 20) / (qint64(width) * samples)),
                                                             1, std::max<quint32>(height, 1));
            ok = ok && TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8) &&
                 TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, samples) &&
                 TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
                 TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
            m_row.resize(std::size_t(width) * std::size_t(samples));
        }
        // Both directions or neither; a picture without a resolution is still a good file.
        if (ok && dpiX > 0 && dpiY > 0)
            ok = TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
                 TIFFSetField(t, TIFFTAG_XRESOLUTION, dpiX) && TIFFSetField(t, TIFFTAG_YRESOLUTION, dpiY);
        return ok;
    }

    RasterFrame m_frame;
    TIFFOpenOptions *m_options = nullptr;
    TIFF *m_tiff = nullptr;
    MemoryFile m_file;
    // One row as libtiff is to get it, without padding or filler bytes.
    std::vector<uchar> m_row;
    int m_rowsDone = 0;
    bool m_ok = false;
};

} // namespace

std::unique_ptr<RasterEncoder> RasterEncoder::make(OutputFormat format, const RasterFrame &frame,
                                                   int zlibLevel)
{
    // No encoder for an empty picture: both formats need at least one pixel, and the strip
    // arithmetic divides by the width.
    if (frame.size.isEmpty())
        return nullptr;
    if (format == OutputFormat::Png)
        return std::make_unique<PngEncoder>(frame, zlibLevel);
    if (format == OutputFormat::Tiff)
        return std::make_unique<TiffEncoder>(frame);
    // For other formats null is an answer and not a failure: RasterWriter then gathers the rows
    // into a QImage.
    return nullptr;
}

// Describes the image and puts its pixels, converted where needed, into rows. The two belong
// together: the frame's row format tells how the bytes of rows are to be read, so neither may be
// changed alone.
RasterFrame frameOf(const QImage &image, QImage *rows)
{
    RasterFrame frame;
    frame.size = image.size();
    frame.dotsPerMeterX = image.dotsPerMeterX();
    frame.dotsPerMeterY = image.dotsPerMeterY();
    if (image.depth() == 1) {
        *rows = image.convertToFormat(QImage::Format_Mono); // most significant bit first
        frame.rows = RowFormat::Mono;
        // Without a colour table the paper stays as RasterFrame sets it. The alpha byte is made
        // full, so that comparing with opaque white and black works.
        if (rows->colorCount() > 0)
            frame.paper = rows->color(0) | 0xFF000000;
        frame.ink = rows->colorCount() > 1 ? rows->color(1) | 0xFF000000 : qRgb(0, 0, 0);
    } else if (image.format() == QImage::Format_Grayscale8) {
        *rows = image;
        frame.rows = RowFormat::Grey8;
    } else if (image.hasAlphaChannel()) {
        *rows = image.convertToFormat(QImage::Format_ARGB32);
        // Not premultiplied, which is how PNG stores colours and what the TIFF tag declares; a
        // premultiplied source is converted back here.
        frame.rows = RowFormat::Argb32;
    } else {
        *rows = image.convertToFormat(QImage::Format_RGB32);
        frame.rows = RowFormat::Rgb32;
    }
    return frame;
}

QByteArray encodeWhole(OutputFormat format, const QImage &image, int zlibLevel)
{
    if (image.isNull())
        return {};
    QImage rows;
    const RasterFrame frame = frameOf(image, &rows);
    const std::unique_ptr<RasterEncoder> encoder = RasterEncoder::make(format, frame, zlibLevel);
    // The whole picture goes in as one batch, with QImage's row length as the stride. A null rows
    // means that the conversion failed, though the frame still has the image's size.
    if (!encoder || rows.isNull() || !encoder->addRows(rows.constBits(), rows.height(), rows.bytesPerLine()))
        return {};
    return encoder->finish();
}

} // namespace velmora
