// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "files/filewriting.h"
#include "files/imageexport.h"
#include "testsupport.h"
#include "tiffreading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <utility>
#include <vector>

using namespace velmora;
using namespace velmora::test;

namespace {

// Reads four bytes with the lowest first, at any offset, aligned or not: 36 00 00 00 in hex is 54.
// All four must lie within the array.
quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Lowers the largest file this process may write, so that a write fails part-way even for a
// user whom no permission stops.
class FileSizeLimit
{
public:
    // Both the limit and the signal setting belong to the whole process, so keep an object of this
    // in a scope with just the write it is meant for.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it
        // turns into a write error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit goes down. The hard limit stays, as a process without privileges
        // could not raise it again and the destructor could not put the old limits back.
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

// One image of each kind the writers keep apart: two colours, black and white (Group 4 in a
// TIFF), grey, colour, colour with alpha.
std::vector<std::pair<const char *, QImage>> imagesOfEachKind()
{
    // 13 columns take two bytes with three bits over, so a writer that mishandles the end of a row
    // shows.
    QImage mono(13, 5, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(32, 64, 160)});
    mono.fill(0);
    // One ink pixel falls in each of the five rows: columns 0, 3, 6, 9 and 12 go to rows 0, 3, 1,
    // 4 and 2.
    for (int x = 0; x < 13; x += 3)
        mono.setPixel(x, x % 5, 1);
    QImage grey(7, 4, QImage::Format_Grayscale8);
    // The largest value, 6 * 37 + 3 * 11 = 255, just fits in a uchar, so no grey wraps round.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            grey.scanLine(y)[x] = uchar(x * 37 + y * 11);
    QImage rgb(6, 3, QImage::Format_RGB32);
    QImage argb(6, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            rgb.setPixel(x, y, qRgb(x * 40, y * 90, 200 - x * 30));
            // Alpha runs from 255 down to 5 and does not reach 0, where a pixel's colour could be
            // lost without anyone seeing it.
            argb.setPixel(x, y, qRgba(x * 40, y * 90, 20, 255 - x * 50));
        }
    }
    // The same bits under another colour table: what sets the two images apart for a writer is the
    // pair of colours alone.
    QImage black = mono.copy();
    black.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return {{"two colours", mono},
            {"black on white", black},
            {"grey", grey},
            {"colour", rgb},
            {"colour with alpha", argb}};
}

} // namespace

// Lets QVariant, and with it a Qt Test column, hold an OutputFormat. The macro has to stand
// outside all namespaces.
Q_DECLARE_METATYPE(velmora::OutputFormat)

class TestImageExport : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of image written as a PNG reads back with the same pixels and resolution: two
    // colours as a palette, grey, colour, and colour with alpha.
    void pngKeepsPixelsAndResolution_data()
    {
        QTest::addColumn<QImage>("image");
        for (const auto &[name, image] : imagesOfEachKind())
            QTest::newRow(name) << image;
    }
    void pngKeepsPixelsAndResolution()
    {
        QFETCH(QImage, image);
        // PNG stores whole pixels per metre, so the value must come back unchanged: 1200 / 0.0254
        // is 47244.09, rounded to 47244.
        image.setDotsPerMeterX(47244); // 1200 dpi
        image.setDotsPerMeterY(47244);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.png"));
        QVERIFY(writeImage(image, path, OutputFormat::Png));
        QCOMPARE(readAll(path).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        const QImage read(path);
        QCOMPARE(read.size(), image.size());
        QCOMPARE(read.dotsPerMeterX(), 47244);
        QCOMPARE(read.dotsPerMeterY(), 47244);
        // The file may be read back as a palette or in another pixel format, so both sides go to
        // ARGB32 and colours and alpha are compared, not indexes.
        const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
        const QImage got = read.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(got.pixel(x, y), expected.pixel(x, y));
    }

    void bmpLayout()
    {
        // Three pixels wide: each 9-byte row is padded to 12.
        QImage image(3, 2, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(0, 255, 0));
        image.setPixel(2, 0, qRgb(0, 0, 255));
        image.setPixel(0, 1, qRgb(1, 2, 3));
        image.setPixel(1, 1, qRgb(250, 251, 252));
        image.setPixel(2, 1, qRgb(0, 0, 0));
        const QByteArray bmp = encodeBmp24(image);
        // The file header of 14 bytes and the info header of 40 make 54; two rows of 12 follow, 78
        // bytes in all.
        QCOMPARE(bmp.size(), 54 + 2 * 12);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(u32(bmp, 2), quint32(bmp.size()));
        QCOMPARE(u32(bmp, 10), 54u);
        QCOMPARE(u32(bmp, 14), 40u);
        QCOMPARE(u32(bmp, 18), 3u);
        QCOMPARE(u32(bmp, 22), 2u); // positive: bottom row first
        QCOMPARE(u16(bmp, 26), quint16(1));
        QCOMPARE(u16(bmp, 28), quint16(24));
        QCOMPARE(u32(bmp, 30), 0u); // uncompressed
        QCOMPARE(u32(bmp, 34), 24u);
        QCOMPARE(u32(bmp, 38), quint32(kScreenPixelsPerMetre)); // the screen's 96 dpi, both ways
        QCOMPARE(u32(bmp, 42), quint32(kScreenPixelsPerMetre));
        QCOMPARE(u32(bmp, 46), 0u); // no palette
        QCOMPARE(u32(bmp, 50), 0u);
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end. Each pixel is blue, green, red: qRgb(1, 2, 3) becomes 03 02 01, and three zero
        // bytes pad the row.
        const QByteArray bottom("\x03\x02\x01\xfc\xfb\xfa\x00\x00\x00\x00\x00\x00", 12);
        const QByteArray top("\x00\x00\xff\x00\xff\x00\xff\x00\x00\x00\x00\x00", 12);
        QCOMPARE(bmp.mid(54, 12), bottom);
        QCOMPARE(bmp.mid(66, 12), top);
        QCOMPARE(test::differingPixels(QImage::fromData(bmp, "BMP"), image), 0);
    }

    void exportedSealKeepsEveryPixel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("bmp") << "seal.bmp" << QByteArray("BM");
        QTest::newRow("any other name is bmp") << "seal.PNG.x" << QByteArray("BM");
        QTest::newRow("png") << "seal.png" << QByteArray("\x89PNG");
        QTest::newRow("capital PNG is bmp") << "seal.PNG" << QByteArray("BM");
    }
    void exportedSealKeepsEveryPixel()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        SealDocument doc;
        doc.setChosenColor(0x2040C0);
        QVERIFY(doc.compose());
        doc.setChecked(Switch::CheckBox12, true); // mirrored: the view's own image is what counts
        const QString path = dir.filePath(name);
        QVERIFY(doc.exportView(path));
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith(magic));
        // Offset 28 holds the bits per pixel in a BMP header; in a PNG those bytes mean something
        // else.
        if (magic == "BM")
            QCOMPARE(u16(bytes, 28), quint16(24));
        const QImage read = QImage::fromData(bytes);
        QCOMPARE(read.size(), QSize(500, 500));
        QCOMPARE(test::differingPixels(read, doc.viewImage()), 0);
        // The unmirrored stamp must differ from the file, or the check above could not tell the
        // view from the stamp.
        QVERIFY(test::differingPixels(read, doc.stampBitmap()) > 0);
    }

    void emptyViewIsNotExported_data()
    {
        QTest::addColumn<bool>("mirrorFirst");
        QTest::newRow("no image yet") << false;
        QTest::newRow("empty image after a mirror") << true;
    }
    void emptyViewIsNotExported()
    {
        QFETCH(bool, mirrorFirst);
        QTemporaryDir dir;
        SealDocument doc;
        // Neither row calls compose(), so there is no seal in the view; the mirror switch must not
        // turn that into an image worth saving.
        if (mirrorFirst)
            doc.setChecked(Switch::CheckBox12, true);
        const QString path = dir.filePath(QStringLiteral("empty.bmp"));
        const Status s = doc.exportView(path);
        QVERIFY(!s);
        QVERIFY(s.message().contains(QStringLiteral("no seal image")));
        QVERIFY(!QFile::exists(path));
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("seal.bmp"));
        const QString templ = dir.filePath(QStringLiteral("seal.txt"));
        // Both targets exist beforehand with known contents; each QFile closes at the end of its
        // turn, which writes the text out before the export starts.
        for (const QString &path : {image, templ}) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        SealDocument doc;
        QVERIFY(doc.compose());
        Status imageStatus, templateStatus;
        {
            // The seal is composed before and the results are checked after this scope, so just
            // the two writes meet the limit. A 500 x 500 BMP takes 54 + 500 * 1500 = 750054 bytes,
            // so 100 stops it almost at once.
            const FileSizeLimit limit(100);
            imageStatus = doc.exportView(image);
            templateStatus = doc.saveTemplate(templ);
        }
        for (const Status &s : {imageStatus, templateStatus}) {
            QVERIFY2(!s, "the write beyond the size limit succeeded");
            QVERIFY2(s.message().startsWith(QStringLiteral("Cannot create file \"") + dir.path()),
                     qPrintable(s.message()));
        }
        QCOMPARE(readAll(image), QByteArray("old contents"));
        QCOMPARE(readAll(templ), QByteArray("old contents"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind
    }

    // Every 1-bit TIFF is written by libtiff: black on white as Group 4, min-is-white, any other
    // pair of colours as a palette with LZW. Read back, each holds its pixels, on rows whose
    // width is no whole number of bytes too.
    void oneBitTiffHoldsItsPixels_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRgb>("paper");
        QTest::addColumn<QRgb>("ink");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("photometric");
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), red = qRgb(192, 0, 0);
        QTest::newRow("black on white") << QImage::Format_Mono << QSize(13, 5) << white << black
                                        << COMPRESSION_CCITTFAX4 << PHOTOMETRIC_MINISWHITE;
        // In this format the leftmost pixel of a byte is the lowest bit, the reverse of
        // Format_Mono; the ink must still land in the same places.
        QTest::newRow("black, lowest bit first") << QImage::Format_MonoLSB << QSize(13, 5) << white << black
                                                 << COMPRESSION_CCITTFAX4 << PHOTOMETRIC_MINISWHITE;
        // The one column is also the last column, which the pattern below makes ink throughout, so
        // all nine rows are solid.
        QTest::newRow("black, one pixel wide") << QImage::Format_Mono << QSize(1, 9) << white << black
                                               << COMPRESSION_CCITTFAX4 << PHOTOMETRIC_MINISWHITE;
        QTest::newRow("black, rows of whole bytes") << QImage::Format_Mono << QSize(64, 3) << white << black
                                                    << COMPRESSION_CCITTFAX4 << PHOTOMETRIC_MINISWHITE;
        QTest::newRow("seal colour") << QImage::Format_Mono << QSize(13, 5) << white << red << COMPRESSION_LZW
                                     << PHOTOMETRIC_PALETTE;
        QTest::newRow("white on black") << QImage::Format_Mono << QSize(13, 5) << black << white
                                        << COMPRESSION_LZW << PHOTOMETRIC_PALETTE;
        QTest::newRow("black on red")
            << QImage::Format_Mono << QSize(13, 5) << red << black << COMPRESSION_LZW << PHOTOMETRIC_PALETTE;
    }
    void oneBitTiffHoldsItsPixels()
    {
        QFETCH(QImage::Format, format);
        QFETCH(QSize, size);
        QFETCH(QRgb, paper);
        QFETCH(QRgb, ink);
        QFETCH(int, compression);
        QFETCH(int, photometric);
        QImage image(size, format);
        image.setColorTable({paper, ink});
        // Built from the same bits but black on white whatever the row's colours, since the
        // comparison is about where the ink lies.
        QImage expected(size, QImage::Format_Mono);
        expected.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // The pattern is irregular, and the last column is ink so that the bit next to the
                // padding is tested. In row 0 of 13 columns, 0 and 3 are ink (21 % 5 = 1), 1 is
                // not (7 % 5 = 2), and 12 is ink through the second condition (84 % 5 = 4).
                const int bit = (x * 7 + y * 3) % 5 < 2 || x == size.width() - 1;
                image.setPixel(x, y, uint(bit));
                expected.setPixel(x, y, uint(bit));
            }
        image.setDotsPerMeterX(47244); // 1200 dpi
        image.setDotsPerMeterY(47244);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.tif"));
        QVERIFY(writeImage(image, path, OutputFormat::Tiff));
        const OneBitTiff read = readOneBitTiff(path);
        QCOMPARE(int(read.compression), compression);
        QCOMPARE(int(read.photometric), photometric);
        QCOMPARE(read.ink.size(), size);
        QCOMPARE(differingPixels(read.ink, expected), 0);
        // A round trip through inches may change the metre value slightly, so it is compared as
        // whole dots per inch: 47244 * 0.0254 = 1199.998, rounded to 1200.
        QCOMPARE(qRound(QImage(path).dotsPerMeterX() * 0.0254), 1200);
    }

    // A 1-bit TIFF that cannot be written whole leaves the old file as it was, and no other.
    void failedOneBitTiffKeepsTheOldFile_data()
    {
        QTest::addColumn<QRgb>("ink");
        QTest::newRow("black, Group 4") << qRgb(0, 0, 0);
        QTest::newRow("seal colour, palette") << qRgb(192, 0, 0);
    }
    void failedOneBitTiffKeepsTheOldFile()
    {
        QFETCH(QRgb, ink);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.tif"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents");
        }
        QImage image(600, 600, QImage::Format_Mono);
        image.setColorTable({qRgb(255, 255, 255), ink});
        // A checkerboard: (x ^ y) & 1 is 0 at (0, 0) and (1, 1), and 1 at (1, 0) and (0, 1). Group
        // 4 finds no long runs in it, so the file grows well past the limit.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, uint((x ^ y) & 1));
        Status s;
        {
            const FileSizeLimit limit(100);
            s = writeImage(image, path, OutputFormat::Tiff);
        }
        QVERIFY2(!s, "the write beyond the size limit succeeded");
        QVERIFY2(s.message().startsWith(QStringLiteral("Cannot create file \"") + path),
                 qPrintable(s.message()));
        QCOMPARE(readAll(path), QByteArray("old contents"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("seal.tif")});
    }

    void missingFolderIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/seal.bmp"));
        SealDocument doc;
        QVERIFY(doc.compose());
        const Status s = doc.exportView(path);
        QVERIFY(!s);
        QVERIFY(s.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)));
        QVERIFY(!QFile::exists(path));
    }

    // Rows handed over a few at a time make the file the whole image makes; a wrong count of
    // rows makes none.
    void rowsInPiecesMakeTheSameFile_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<OutputFormat>("format");
        for (const auto &[name, image] : imagesOfEachKind()) {
            QTest::addRow("%s PNG", name) << image << OutputFormat::Png;
            QTest::addRow("%s TIFF", name) << image << OutputFormat::Tiff;
        }
    }
    void rowsInPiecesMakeTheSameFile()
    {
        QFETCH(QImage, image);
        QFETCH(OutputFormat, format);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        const QByteArray whole = encodeWhole(format, image, 1);
        QVERIFY(!whole.isEmpty());
        QImage rows;
        // `rows` receives the pixel rows that go with the frame; it is these, not `image`, that
        // are fed to the encoder, with their own bytes per line.
        const RasterFrame frame = frameOf(image, &rows);
        // Encodes `lastRows` rows with a fresh encoder. It returns the file, an empty array when
        // finish() finds rows missing, or the word "refused" when addRows() turns a piece down, so
        // the two failures can be told apart.
        const auto piecewise = [&](int lastRows) {
            std::unique_ptr<RasterEncoder> encoder = RasterEncoder::make(format, frame, 1);
            // Two rows at a time, the last piece cut to what is left: 5 rows go in as 2, 2 and 1.
            for (int y = 0; y < lastRows; y += 2) {
                if (!encoder->addRows(rows.constScanLine(y), std::min(2, lastRows - y), rows.bytesPerLine()))
                    return QByteArray("refused");
            }
            return encoder->finish();
        };
        QCOMPARE(piecewise(image.height()), whole);
        // One row short, each piece is accepted and finish() gives nothing; one row too many is
        // refused by addRows(), before finish() is reached.
        QCOMPARE(piecewise(image.height() - 1), QByteArray());
        QCOMPARE(piecewise(image.height() + 1), QByteArray("refused"));
        const QImage read = QImage::fromData(whole);
        QCOMPARE(read.size(), image.size());
        // Qt's TIFF reader weighs unassociated alpha in twice, in files of Qt's own writer too.
        if (format == OutputFormat::Tiff && image.hasAlphaChannel())
            return;
        QCOMPARE(test::differingPixels(read, image), 0);
    }

    // BMP and JPEG are gathered whole for Qt's writers: in pieces too.
    void gatheredRowsMakeTheImage()
    {
        QTemporaryDir dir;
        for (const auto &[name, image] : imagesOfEachKind()) {
            // Qt's BMP writer drops alpha, so such an image could not read back the same.
            if (image.hasAlphaChannel())
                continue;
            QImage rows;
            const RasterFrame frame = frameOf(image, &rows);
            RasterWriter writer(OutputFormat::Bmp, frame);
            // The writer keeps the whole picture until finish(), so memory for it is checked
            // before the first row.
            QVERIFY(writer.hasMemory());
            for (int y = 0; y < rows.height(); ++y)
                QVERIFY(writer.addRows(rows.constScanLine(y), 1, rows.bytesPerLine()));
            const QString path = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".bmp"));
            QVERIFY(writer.finish(path));
            QCOMPARE(test::differingPixels(QImage(path), image), 0);
        }
        QImage rows;
        // Index 2 is the grey image of four rows. One row is handed over, so finish() must fail
        // and leave no file behind.
        RasterWriter short_(OutputFormat::Bmp, frameOf(imagesOfEachKind()[2].second, &rows));
        QVERIFY(short_.addRows(rows.constBits(), 1, rows.bytesPerLine()));
        QVERIFY(!short_.finish(dir.filePath(QStringLiteral("short.bmp"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("short.bmp"))));
    }

    void extensionRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("written");
        QTest::newRow("appended") << "/d/seal"
                                  << ".txt"
                                  << "/d/seal.txt";
        QTest::newRow("present") << "/d/seal.txt"
                                 << ".txt"
                                 << "/d/seal.txt";
        QTest::newRow("case-sensitive") << "/d/seal.TXT"
                                        << ".txt"
                                        << "/d/seal.TXT.txt";
        QTest::newRow("in a folder name") << "/d.txt/seal"
                                          << ".txt"
                                          << "/d.txt/seal";
        QTest::newRow("in the middle") << "/d/seal.txt.old"
                                       << ".txt"
                                       << "/d/seal.txt.old";
        QTest::newRow("other extension") << "/d/x.txt"
                                         << ".bmp"
                                         << "/d/x.txt.bmp";
        QTest::newRow("bmp upper case") << "/d/seal.BMP"
                                        << ".bmp"
                                        << "/d/seal.BMP.bmp";
    }
    void extensionRule()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, extension);
        QFETCH(QString, written);
        // The extension is appended unless the chosen path contains it, in the same case, at any
        // place: "/d/seal.txt.old" stays, "/d/seal.TXT" becomes "/d/seal.TXT.txt".
        QCOMPARE(withExtensionUnlessPresent(chosen, extension), written);
    }
};

VELMORA_TEST_MAIN(TestImageExport)
#include "test_imageexport.moc"
