// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmpfixtures.h"
#include "files/bmpreader.h"
#include "testsupport.h"

#include <QImageReader>

using namespace velmora;
using namespace velmora::test;

namespace {

// The 3 x 2 emblem: white, black, red over white, grey, white.
QByteArray threeByTwo()
{
    // The rows are given from the top, as the expected text in the first accepted case reads them.
    // Each row is 9 bytes of colour padded to 12, so the whole file is 14 + 40 + 24 = 78 bytes,
    // and the cuts in refusesBrokenFiles_data are measured against that.
    return bmp24({{kWhite, kBlack, kRed}, {kWhite, kGrey, kWhite}});
}

// Turns a picture into text that can be compared: six hex digits a pixel, a space between pixels,
// a slash between rows, top row first. Blue 0x0000FF prints as "ff" and is padded to "0000ff";
// without the padding the columns would not match the expected strings.
QString rowsOf(const QImage &image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QStringList row;
        for (int x = 0; x < image.width(); ++x)
            row << QString::number(rgbAt(image, x, y), 16).rightJustified(6, u'0');
        rows << row.join(u' ');
    }
    return rows.join(u'/');
}

} // namespace

// Feeds readBmp with files built in memory. BmpLayout describes a file field by field and bmpBytes
// turns it into bytes, so a case changes one property and leaves the rest valid. Accepted files
// are compared pixel by pixel through rowsOf, refused ones by the message of the returned Status
// and by the image being null afterwards.
class TestBmpReader : public QObject
{
    Q_OBJECT

private slots:
    void readsTheVariantsWeAccept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("rows");
        QTest::newRow("24 bits, bottom-up") << threeByTwo() << "ffffff 000000 ff0000/ffffff 808080 ffffff";
        {
            BmpLayout s;
            s.width = 2;
            s.height = -2;
            // pixels24 writes its last row first, as a bottom-up file needs. The negative height
            // makes the first stored row the top one, so grey and white come out above red and
            // black.
            s.pixels = pixels24({{kRed, kBlack}, {kGrey, kWhite}}); // stored top row last...
            QTest::newRow("24 bits, top-down") << bmpBytes(s) << "808080 ffffff/ff0000 000000";
        }
        {
            BmpLayout s;
            s.width = 3;
            s.height = 1;
            s.bitCount = 8;
            s.colorsUsed = 3;
            s.palette = {kWhite, 0x102030, kRed};
            // Three one-byte indexes and one byte that pads the row to a multiple of four. Indexes
            // 2, 1, 0 give red, 102030, white. The length is passed because the zero bytes would
            // otherwise end the string.
            s.pixels = QByteArray("\x02\x01\x00\x00", 4);
            QTest::newRow("8-bit palette, three colours") << bmpBytes(s) << "ff0000 102030 ffffff";
        }
        {
            BmpLayout s;
            s.width = 3;
            s.height = 1;
            s.bitCount = 4;
            s.palette = QList<QRgb>(16, kWhite);
            s.palette[5] = 0x0000FF;
            // The high half of a byte is the left pixel: 0x05 gives indexes 0 and 5, 0x50 gives 5
            // and an unused 0. Entry 5 is the blue one, hence white, blue, blue.
            s.pixels = QByteArray("\x05\x50\x00\x00", 4);
            QTest::newRow("4-bit palette") << bmpBytes(s) << "ffffff 0000ff 0000ff";
        }
        {
            BmpLayout s;
            s.width = 3;
            s.height = 2;
            s.bitCount = 1;
            s.palette = {kBlack, kWhite};
            s.pixels = QByteArray("\xA0\0\0\0\x40\0\0\0", 8); // bottom row 101, top row 010
            QTest::newRow("1 bit") << bmpBytes(s) << "000000 ffffff 000000/ffffff 000000 ffffff";
        }
        {
            BmpLayout s;
            s.width = 2;
            s.bitCount = 32;
            // Bytes are stored blue, green, red, so 30 20 10 reads as 102030. The fourth byte
            // differs between the two pixels (00 and 7F) and must not affect the colour.
            s.pixels = QByteArray("\x30\x20\x10\x00\xFF\xFF\xFF\x7F", 8);
            QTest::newRow("32 bits") << bmpBytes(s) << "102030 ffffff";
        }
        // Each 5- or 6-bit channel is widened to the full 8 bits, so white stays white.
        {
            BmpLayout s;
            s.width = 2;
            s.bitCount = 16;
            s.pixels = QByteArray("\x00\x7C\xFF\x7F", 4); // 5-5-5: pure red, white
            QTest::newRow("16 bits") << bmpBytes(s) << "ff0000 ffffff";
        }
        {
            BmpLayout s;
            s.width = 3;
            s.bitCount = 16;
            // The first pixel is 0x4210, which is 16 in each channel; 16 x 255 / 31 is 131.6,
            // rounded to 132 or 0x84. Cutting the fraction off would give 83.
            s.pixels = QByteArray("\x10\x42\x1F\x00\x00\x00\x00\x00", 8); // 5-5-5: 16 16 16, blue 31, black
            QTest::newRow("16 bits, middle values rounded") << bmpBytes(s) << "848484 0000ff 000000";
        }
        {
            BmpLayout s;
            s.width = 3;
            s.height = -2;
            s.bitCount = 16;
            s.compression = 3;
            s.masks = QByteArray("\x00\xF8\0\0\xE0\x07\0\0\x1F\0\0\0", 12); // 5-6-5
            // top row: white, pure green, green 32 of 63; bottom row: red, blue 1 of 31, black
            s.pixels = QByteArray("\xFF\xFF\xE0\x07\x00\x04\x00\x00"
                                  "\x00\xF8\x01\x00\x00\x00\x00\x00",
                                  16);
            QTest::newRow("16-bit bit fields 5-6-5, top-down")
                << bmpBytes(s) << "ffffff 00ff00 008200/ff0000 000008 000000";
        }
        {
            BmpLayout s;
            s.headerSize = 124;
            s.width = 1;
            s.bitCount = 16;
            s.compression = 3;
            s.pixels = QByteArray("\xFF\x0F\0\0", 4); // 4-4-4 in the low 12 bits: white
            QByteArray bytes = bmpBytes(s);
            // The masks sit inside the 124-byte header, right after its first 40 bytes.
            bytes.replace(14 + 40, 12, QByteArray("\x00\x0F\0\0\xF0\x00\0\0\x0F\0\0\0", 12));
            QTest::newRow("16-bit bit fields 4-4-4 in a 124-byte header") << bytes << "ffffff";
        }
        {
            BmpLayout s;
            s.headerSize = 12;
            s.width = 2;
            s.bitCount = 24;
            s.pixels = pixels24({{kRed, kGrey}});
            QTest::newRow("old 12-byte header") << bmpBytes(s) << "ff0000 808080";
        }
        {
            BmpLayout s;
            s.headerSize = 124;
            s.width = 1;
            s.pixels = pixels24({{kGrey}});
            QTest::newRow("124-byte header") << bmpBytes(s) << "808080";
        }
    }
    void readsTheVariantsWeAccept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, rows);
        QImage image;
        const Status status = readBmp(bytes, &image);
        QVERIFY2(status, qPrintable(status.message()));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(rowsOf(image), rows);
    }

    void emptyFileGivesNoEmblem()
    {
        // The image starts out filled, so a null image afterwards shows that readBmp cleared it.
        // No bytes at all counts as success without an emblem, not as a broken file.
        QImage image(4, 4, QImage::Format_RGB32);
        QVERIFY(readBmp(QByteArray(), &image));
        QVERIFY(image.isNull());
    }

    void refusesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString streamError = QStringLiteral("Stream read error");
        const QString notValid = QStringLiteral("Bitmap image is not valid");
        const QByteArray good = threeByTwo();

        QTest::newRow("1 byte") << QByteArray("B") << streamError;
        QTest::newRow("13 bytes") << good.left(13) << streamError;
        // Thirteen bytes are one short of the file header. The wrong signature still gives the
        // stream error, which fixes the order: length first, then "BM".
        QTest::newRow("13 bytes, not BM") << QByteArray(13, 'x') << streamError;
        QTest::newRow("not BM") << QByteArray("PK").append(good.mid(2)) << notValid;
        QTest::newRow("file header only") << good.left(14) << notValid;
        QTest::newRow("info header cut") << good.left(30) << notValid;
        // The missing byte is only row padding, yet the file is refused: the pixel array has to be
        // there in full.
        QTest::newRow("pixel array one byte short") << good.chopped(1) << notValid;
        QTest::newRow("no pixel array") << good.left(54) << notValid;

        // Starts from a valid 2 x 2 picture and lets the case spoil it before the bytes are made.
        // The parameter is auto because every lambda has a type of its own.
        auto variant = [](auto change) {
            BmpLayout s;
            s.width = 2;
            s.height = 2;
            s.pixels = pixels24({{kWhite, kBlack}, {kRed, kGrey}});
            change(s);
            return bmpBytes(s);
        };
        QTest::newRow("width 0") << variant([](BmpLayout &s) { s.width = 0; }) << notValid;
        QTest::newRow("negative width") << variant([](BmpLayout &s) { s.width = -2; }) << notValid;
        QTest::newRow("height 0") << variant([](BmpLayout &s) { s.height = 0; }) << notValid;
        // INT_MIN has no positive counterpart in an int, so a row count taken by negating the
        // height would overflow.
        QTest::newRow("smallest height") << variant([](BmpLayout &s) { s.height = INT_MIN; }) << notValid;
        QTest::newRow("largest sizes")
            << variant([](BmpLayout &s) { s.width = s.height = INT_MAX; }) << notValid;
        // Three rows of 8 bytes need 24 bytes, and 16 are stored.
        QTest::newRow("more rows than stored") << variant([](BmpLayout &s) { s.height = 3; }) << notValid;
        QTest::newRow("two planes") << variant([](BmpLayout &s) { s.planes = 2; }) << notValid;
        QTest::newRow("7 bits a pixel") << variant([](BmpLayout &s) { s.bitCount = 7; }) << notValid;
        QTest::newRow("run-length data") << variant([](BmpLayout &s) { s.compression = 1; }) << notValid;
        QTest::newRow("bit fields at 24 bits")
            << variant([](BmpLayout &s) { s.compression = 3; }) << notValid;
        QTest::newRow("unknown compression")
            << variant([](BmpLayout &s) { s.compression = 0xFFFFFFFF; }) << notValid;
        QTest::newRow("unknown header size") << variant([](BmpLayout &s) { s.headerSize = 20; }) << notValid;
        QTest::newRow("header larger than the file")
            << variant([](BmpLayout &s) { s.headerSize = 124; }).left(100) << notValid;
        // Bytes 10 to 13 hold the pixel offset, here 0x7FFFFFF0. Adding the 24 bytes of pixels
        // passes INT_MAX, so a 32-bit sum would wrap instead of landing past the end.
        QTest::newRow("pixels start past the end")
            << good.left(10).append("\xF0\xFF\xFF\x7F").append(good.mid(14)) << notValid;
        QTest::newRow("pixels start inside the header")
            << variant([](BmpLayout &s) { s.offBits = 20; }) << notValid;

        auto paletted = [](auto change) {
            BmpLayout s;
            s.width = 2;
            s.bitCount = 8;
            s.colorsUsed = 2;
            s.palette = {kWhite, kBlack};
            s.pixels = QByteArray("\x01\x00\x00\x00", 4);
            change(s);
            return bmpBytes(s);
        };
        // The unchanged layout must be read; it shows that the cases below fail because of their
        // own change.
        QTest::newRow("palette good") << paletted([](BmpLayout &) {}) << QString();
        QTest::newRow("index beyond the palette")
            << paletted([](BmpLayout &s) { s.pixels[1] = 2; }) << notValid;
        QTest::newRow("more colours than 8 bits hold")
            << paletted([](BmpLayout &s) { s.colorsUsed = 257; }) << notValid;
        // 200 colours of four bytes claim 800 bytes, but nothing follows the headers.
        QTest::newRow("palette past the end of the file") << paletted([](BmpLayout &s) {
            s.colorsUsed = 200;
            s.palette.resize(0);
            s.pixels.clear();
        }) << notValid;
        // 0x40 starts with the bits 0 and 1, so the second pixel asks for entry 1 of a palette
        // that holds entry 0 alone.
        QTest::newRow("1-bit picture with one colour") << paletted([](BmpLayout &s) {
            s.bitCount = 1;
            s.colorsUsed = 1;
            s.palette = {kRed};
            s.pixels = QByteArray("\x40\0\0\0", 4);
        }) << notValid;
    }
    void refusesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QImage image(1, 1, QImage::Format_RGB32);
        const Status status = readBmp(bytes, &image);
        QCOMPARE(status.message(), message);
        // The image goes in filled. A refused file must leave it null and the good one must not,
        // so both directions are checked by one comparison.
        QCOMPARE(image.isNull(), !message.isEmpty());
    }

    // A header may claim more pixels than we allow ourselves to allocate; the file is refused
    // before any allocation, even when it is complete, and the message tells why.
    void allocationLimit()
    {
        BmpLayout s;
        s.width = 600;
        s.height = 600;
        // A row of 600 x 3 = 1800 bytes is already a multiple of four and needs no padding. The
        // first read succeeds, so the later refusal can come only from the lowered limit.
        s.pixels = QByteArray(600 * 1800, '\xFF');
        const QByteArray bytes = bmpBytes(s);
        QImage image;
        QVERIFY(readBmp(bytes, &image));
        QCOMPARE(image.size(), QSize(600, 600));

        // The limit belongs to the whole process. It is put back before the first comparison,
        // because a failed QCOMPARE leaves the function at once and later tests would run under 1
        // MB.
        const int saved = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1); // megabytes: less than 600 x 600 x 4 bytes
        const Status status = readBmp(bytes, &image);
        QImageReader::setAllocationLimit(saved);
        // Too large, not broken: the message says so, with the size.
        QCOMPARE(status.message(), QStringLiteral("Bitmap image is too large to load: 600 x 600 pixels, more "
                                                  "than the 262144 pixels a picture may have."));
        QVERIFY(image.isNull());
    }
};

VELMORA_TEST_MAIN(TestBmpReader)
#include "test_bmpreader.moc"
