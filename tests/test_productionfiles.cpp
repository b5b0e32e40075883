// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Production artwork as files, read back by programs no one here wrote: poppler's pdfinfo,
// pdffonts, pdfimages and pdftoppm, librsvg's rsvg-convert, libtiff's tiffinfo.

#include "document/sealdocument.h"
#include "files/imageexport.h"
#include "files/templatecodec.h"
#include "testsupport.h"
#include "tiffreading.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace velmora;
using namespace velmora::test;

// Exports a composed seal to PDF, SVG and raster files and checks what independent readers find in
// them: size, resolution, colours, outlines and the embedded emblem. A Design composes a document
// and writes it with given options. client() runs an external tool and returns its output, while
// rendered() turns a written file of either kind into a QImage for the pixel checks. Files go into
// a temporary directory made for the test row. Positions are given in the 500-pixel design area
// and scaled to the image that comes back, so one set of coordinates serves vector and raster
// files alike.
Q_DECLARE_METATYPE(velmora::OutputFormat)
Q_DECLARE_METATYPE(velmora::ProductionOptions)

namespace {

// A ColorRef keeps red in its lowest byte, a QRgb in its third, so the same dark red is 0x0000C0
// here and 0xC00000 on the next line. Writing one where the other belongs turns red into blue.
constexpr ColorRef kSealRed = 0x000000C0; // #C00000
// Carries no alpha, so pixels are masked with 0xFFFFFF before they are compared with it exactly.
constexpr QRgb kDarkRed = 0xC00000;

// What a client program prints, warnings included; fails the test when it is missing or fails.
QByteArray client(const QString &program, const QStringList &arguments)
{
    // An empty path means the program is not on the PATH. qFail records the failure but does not
    // leave the test, so the caller carries on with empty output and has to cope with that.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        // The QFAIL macro holds a bare return, which cannot stand in a function that returns a
        // value; hence the direct call with file and line.
        QTest::qFail(qPrintable(program + QStringLiteral(" is not installed (tools/setup.sh installs it)")),
                     __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    // Merging has to be set before start(). It puts stderr into what readAllStandardOutput()
    // returns, so warnings reach the callers and the failure message quotes the tool's own
    // complaint.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    // waitForFinished() is false both when the program could not start and when 60 seconds run
    // out. The exit code means something only after a normal exit, so the exit status is looked at
    // first.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") +
                                QString::fromLocal8Bit(process.readAllStandardOutput())),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// What a file shows, drawn by its own kind of client at `dpi`.
QImage rendered(const QString &path, OutputFormat format, int dpi, const QTemporaryDir &dir)
{
    // The name is the same for each call with this directory. Removing the earlier picture makes a
    // failed client show up as a null image instead of the previous result.
    const QString png = dir.filePath(QStringLiteral("rendered.png"));
    QFile::remove(png);
    // Setting both the horizontal and the vertical resolution makes sizes in millimetres come out
    // as pixels at dpi. White goes under whatever the SVG leaves unpainted, so bare areas do not
    // read as dark.
    if (format == OutputFormat::Svg) {
        client(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-d"), QString::number(dpi), QStringLiteral("-p"), QString::number(dpi),
                QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-o"), png, path});
    } else if (format == OutputFormat::Pdf) {
        // With -singlefile pdftoppm adds ".png" to the name it is given and no page number. The
        // last four characters are therefore cut off, and the result lands where the return below
        // looks for it.
        client(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), path, png.chopped(4)});
    } else {
        // A raster file already has its pixels, so dpi plays no part here. Callers pass the
        // resolution they wrote, which gives both kinds of file the same scale.
        return QImage(path);
    }
    return QImage(png);
}

// Splits by lightness rather than by colour: #C00000 has a qGray of 192 * 11 / 32 = 66 and counts
// as dark just as black does, while white at 255 does not.
bool dark(QRgb rgb)
{
    return qGray(rgb) < 128;
}

// The outer ink along the row and the column through the image's centre: from the first pixel
// at least half inked to the last, in pixels.
QSizeF outerInk(const QImage &image, bool darkInk = true)
{
    // Only the centre row and column are read, which gives the full diameter only when the circle
    // is centred in the image.
    const int cx = image.width() / 2, cy = image.height() / 2;
    // Walks inwards from both ends, so gaps and drawing between the outermost inked pixels do not
    // matter. The index is tested before at(), which keeps the reads inside the image.
    const auto span = [&](int n, auto at) {
        int first = 0, last = n - 1;
        while (first < n && dark(at(first)) != darkInk)
            ++first;
        while (last >= 0 && dark(at(last)) != darkInk)
            --last;
        // Both ends are inked, hence the + 1: pixels 10 to 12 measure 3. With no ink at all first
        // ends at n and last at -1, giving -n, which fails a comparison with a real diameter.
        return double(last - first + 1);
    };
    return {span(image.width(), [&](int x) { return image.pixel(x, cy); }),
            span(image.height(), [&](int y) { return image.pixel(cx, y); })};
}

// The default design, composed in the seal colour given.
struct Design {
    // Left public so that a test can change controls or load an emblem between construction and
    // write().
    SealDocument doc;
    explicit Design(ColorRef colour = 0)
    {
        // The colour goes in before compose(), so that the first composed image is already drawn
        // in it.
        doc.setChosenColor(colour);
        doc.compose();
    }
    Status write(const QString &path, OutputFormat format, const ProductionOptions &options)
    {
        // exportTrueSize() takes no options and works from those held by the document. Each
        // write() replaces them, so one Design can produce several files with different settings.
        doc.setProductionOptions(options);
        return doc.exportTrueSize(path, format);
    }
};

double areaMm(double diameter)
{
    // Circle 1 is 482 design pixels across in an area of 500, so the file is larger than the seal:
    // a 40 mm seal needs 500 * 40 / 482 = 41.49 mm.
    return 500.0 * diameter / 482.0;
}

} // namespace

class TestProductionFiles : public QObject
{
    Q_OBJECT

private slots:
    // The seal's outer circle, as each kind of file shows it, is the diameter asked for.
    void outerCircleMeasuresTheDiameter_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<double>("diameter");
        for (const double d : {40.0, 38.0, 45.5}) {
            QTest::addRow("PNG %g mm", d) << OutputFormat::Png << d;
            QTest::addRow("SVG %g mm", d) << OutputFormat::Svg << d;
            QTest::addRow("PDF %g mm", d) << OutputFormat::Pdf << d;
        }
    }
    void outerCircleMeasuresTheDiameter()
    {
        QFETCH(OutputFormat, format);
        QFETCH(double, diameter);
        QTemporaryDir dir;
        // The extension follows the format, as QImage and the outside tools are handed this path
        // as it stands.
        const QString path = dir.filePath(QStringLiteral("seal") + extensionOf(format));
        Design design;
        // Without the rings, whose letters reach past circle 1 at the bottom.
        SealDocument &doc = design.doc;
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.setChecked(ringControls(ring).drawn, false);
        // The constructor has already composed the seal with its rings, so it has to be composed
        // again for the unticked boxes to show in the export.
        QVERIFY(doc.compose());
        // The braces hold, in order, diameter in millimetres, dpi, black ink, negative and 1-bit.
        // The same order holds for the other option lists here.
        QVERIFY(design.write(path, format, {diameter, 1200, true, false, false}));
        const QImage image = rendered(path, format, 1200, dir);
        QVERIFY(!image.isNull());
        // At 1200 dpi a pixel is 0.021 mm, so the 0.05 mm allowed below is a little over two
        // pixels, room for the rounding at both edges of the circle.
        const QSizeF ink = outerInk(image) * (25.4 / 1200);
        QVERIFY2(std::abs(ink.width() - diameter) <= 0.05, qPrintable(QString::number(ink.width())));
        QVERIFY2(std::abs(ink.height() - diameter) <= 0.05, qPrintable(QString::number(ink.height())));
        // The design area around it, centred as in the design.
        const double side = image.width() * 25.4 / 1200;
        // For 40 mm the area is 1960.3 pixels, stored as 1960, which reads back as 41.487 mm
        // against 41.494 asked for.
        QVERIFY2(std::abs(side - areaMm(diameter)) <= 0.05, qPrintable(QString::number(side)));
        // This loop and the next have no bound of their own. They end because the width check
        // above has already stopped the test if this row held no ink.
        int left = 0;
        while (!dark(image.pixel(left, image.height() / 2)))
            ++left;
        int right = image.width() - 1;
        while (!dark(image.pixel(right, image.height() / 2)))
            --right;
        // Compares the blank margins: in a 1960-pixel row inked from 35 to 1924 the left one is 35
        // and the right one 1960 - 1 - 1924 = 35. Two pixels of difference are allowed for
        // rounding.
        QVERIFY(std::abs(left - (image.width() - 1 - right)) <= 2);
    }

    // The PDF page and the SVG's size are the design area, to the hundredth of a millimetre.
    void vectorPageIsTheDesignArea_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::newRow("40 mm") << 40.0;
        QTest::newRow("42.3 mm") << 42.3;
        QTest::newRow("a page just over 100 points") << 34.0;
        QTest::newRow("2 mm") << 2.0;
    }
    void vectorPageIsTheDesignArea()
    {
        QFETCH(double, diameter);
        QTemporaryDir dir;
        Design design;
        // One set of options serves both files, so the PDF and the SVG are held to the same area.
        const ProductionOptions options{diameter, 1200, true, false, false};
        const QString pdf = dir.filePath(QStringLiteral("seal.pdf"));
        const QString svg = dir.filePath(QStringLiteral("seal.svg"));
        QVERIFY(design.write(pdf, OutputFormat::Pdf, options));
        QVERIFY(design.write(svg, OutputFormat::Svg, options));

        const QString info = QString::fromLatin1(client(QStringLiteral("pdfinfo"), {pdf}));
        // pdfinfo gives the page in points of 1/72 inch: the 41.49 mm area of a 40 mm seal is
        // about 117.6 points. The two captures are width and height.
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(page.hasMatch(), qPrintable(info));
        // The line break in the pattern matters: without it a file of 10 or 12 pages would match
        // too.
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // poppler can report a damaged structure and still exit with 0. client() merges stderr
        // into its output, so such a message is found here.
        QVERIFY2(!info.contains(QStringLiteral("Error")), qPrintable(info));
        for (int k : {1, 2})
            QVERIFY2(std::abs(page.captured(k).toDouble() * 25.4 / 72 - areaMm(diameter)) <= 0.05,
                     qPrintable(page.captured(0)));

        const QString text = QString::fromUtf8(readAll(svg));
        // Expects width and height, both in mm, straight after the tag name. Writing the
        // attributes in another order would fail this match even if the drawing were unchanged.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
                .match(text);
        QVERIFY2(size.hasMatch(), qPrintable(text.left(300)));
        for (int k : {1, 2})
            QVERIFY(std::abs(size.captured(k).toDouble() - areaMm(diameter)) <= 0.05);
        // The viewBox counts micrometres of the same size.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("viewBox=\"0 0 ([0-9]+) ([0-9]+)\"")).match(text);
        // Ends the test before the captures are used, since an unmatched capture converts to 0 and
        // would hide the real cause.
        QVERIFY(box.hasMatch());
        // A width of 41.494 mm has to go with a viewBox of 41494. qRound is needed because the
        // product in floating point can fall just short of the whole number.
        for (int k : {1, 2})
            QCOMPARE(box.captured(k).toInt(), qRound(size.captured(k).toDouble() * 1000));
    }

    // Every letter is an outline: no text element in the SVG, no font in the PDF.
    void noTextAndNoFont()
    {
        QTemporaryDir dir;
        Design design;
        const QString pdf = dir.filePath(QStringLiteral("seal.pdf"));
        const QString svg = dir.filePath(QStringLiteral("seal.svg"));
        // Empty braces leave the production options at their defaults, which is enough here, as
        // outlines must not depend on size or ink.
        QVERIFY(design.write(pdf, OutputFormat::Pdf, {}));
        QVERIFY(design.write(svg, OutputFormat::Svg, {}));
        QVERIFY(!readAll(svg).contains("<text"));
        // Shows that something was drawn; a file without any shapes would also pass the check for
        // text elements.
        QVERIFY(readAll(svg).contains("<path"));
        // trimmed() drops the final line break, which would otherwise add an empty third entry. A
        // listed font adds a line and makes the count 3, and empty output from a failed client
        // gives 1.
        const QList<QByteArray> fonts = client(QStringLiteral("pdffonts"), {pdf}).trimmed().split('\n');
        QCOMPARE(fonts.size(), 2); // the heading and its rule only
    }

    // The resolution asked for is in the file, as the format keeps it.
    void resolutionIsWrittenIntoTheFile_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("bilevel");
        for (const int dpi : {300, 600, 1200}) {
            QTest::addRow("PNG %d", dpi) << OutputFormat::Png << dpi << false;
            QTest::addRow("TIFF %d", dpi) << OutputFormat::Tiff << dpi << false;
            QTest::addRow("BMP %d", dpi) << OutputFormat::Bmp << dpi << false;
            QTest::addRow("JPEG %d", dpi) << OutputFormat::Jpeg << dpi << false;
        }
        QTest::newRow("PNG 1 bit 2400") << OutputFormat::Png << 2400 << true;
        QTest::newRow("TIFF 1 bit 2400") << OutputFormat::Tiff << 2400 << true;
        QTest::newRow("BMP 1 bit 600") << OutputFormat::Bmp << 600 << true;
    }
    void resolutionIsWrittenIntoTheFile()
    {
        QFETCH(OutputFormat, format);
        QFETCH(int, dpi);
        QFETCH(bool, bilevel);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal") + extensionOf(format));
        Design design;
        QVERIFY(design.write(path, format, {40.0, dpi, true, false, bilevel}));
        const int side = int(std::lround(areaMm(40.0) * dpi / 25.4));
        if (format == OutputFormat::Tiff) {
            const QString info = QString::fromLatin1(client(QStringLiteral("tiffinfo"), {path}));
            QVERIFY2(info.contains(QStringLiteral("Resolution: %1, %1 pixels/inch").arg(dpi)),
                     qPrintable(info));
            QVERIFY(info.contains(QStringLiteral("Image Width: %1 Image Length: %1").arg(side)));
            // Black at 1 bit is line art for the plate-maker: Group 4; grey stays LZW.
            QVERIFY(info.contains(bilevel ? QStringLiteral("Compression Scheme: CCITT Group 4")
                                          : QStringLiteral("Compression Scheme: LZW")));
            QVERIFY(info.contains(QStringLiteral("Bits/Sample: %1").arg(bilevel ? 1 : 8)));
            return;
        }
        QImageReader reader(path);
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), dpi);
        QCOMPARE(qRound(image.dotsPerMeterY() * 0.0254), dpi);
        QCOMPARE(image.depth() == 1, bilevel);
        if (format == OutputFormat::Bmp) {
            const QByteArray bytes = readAll(path);
            QCOMPARE(quint16(uchar(bytes[28]) | uchar(bytes[29]) << 8), quint16(bilevel ? 1 : 24));
        }
    }

    // A 1-bit TIFF in a seal colour is 1 bit a sample with a two-colour palette, LZW-compressed,
    // as tiffinfo reads it, at the size and resolution asked for; in black it is CCITT Group 4,
    // min-is-white.
    void oneBitTiffHoldsItsInk_data()
    {
        QTest::addColumn<ColorRef>("colour");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("compression");
        QTest::addColumn<QString>("photometric");
        QTest::addColumn<QString>("ink"); // the colour map's second entry, 16 bits a channel
        const QString palette = QStringLiteral("palette color (RGB from colormap)");
        QTest::newRow("seal colour, 300 dpi")
            << kSealRed << false << false << 300 << "LZW" << palette << "49344     0     0";
        QTest::newRow("seal colour, 1200 dpi")
            << kSealRed << false << false << 1200 << "LZW" << palette << "49344     0     0";
        QTest::newRow("blue, 600 dpi")
            << ColorRef(0x00FF0000) << false << false << 600 << "LZW" << palette << "    0     0 65535";
        QTest::newRow("negative seal colour")
            << kSealRed << false << true << 600 << "LZW" << palette << "49344     0     0";
        QTest::newRow("black") << kSealRed << true << false << 600 << "CCITT Group 4"
                               << "min-is-white" << QString();
        QTest::newRow("negative black") << kSealRed << true << true << 600 << "CCITT Group 4"
                                        << "min-is-white" << QString();
    }
    void oneBitTiffHoldsItsInk()
    {
        QFETCH(ColorRef, colour);
        QFETCH(bool, black);
        QFETCH(bool, negative);
        QFETCH(int, dpi);
        QFETCH(QString, compression);
        QFETCH(QString, photometric);
        QFETCH(QString, ink);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal.tif"));
        Design design(colour);
        QVERIFY(design.write(path, OutputFormat::Tiff, {40.0, dpi, black, negative, true}));
        const QString info =
            QString::fromLatin1(client(QStringLiteral("tiffinfo"), {QStringLiteral("-c"), path}));
        const int side = int(std::lround(areaMm(40.0) * dpi / 25.4));
        for (const QString &line :
             {QStringLiteral("Image Width: %1 Image Length: %1").arg(side),
              QStringLiteral("Resolution: %1, %1 pixels/inch").arg(dpi), QStringLiteral("Bits/Sample: 1"),
              QStringLiteral("Compression Scheme: ") + compression,
              QStringLiteral("Photometric Interpretation: ") + photometric})
            QVERIFY2(info.contains(line), qPrintable(line + QStringLiteral(" is not in:\n") + info));
        if (!ink.isEmpty()) {
            QVERIFY2(info.contains(QStringLiteral("0: 65535 65535 65535")), qPrintable(info));
            QVERIFY2(info.contains(QStringLiteral("1: ") + ink), qPrintable(info));
        }
        // Its size in millimetres, from its pixels and its resolution.
        const QImage image(path);
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(std::abs(image.width() * 25.4 / dpi - areaMm(40.0)) < 25.4 / dpi);
    }

    // Group 4 changes how the black 1-bit TIFF is coded, not its ink: read back with libtiff, it
    // holds exactly the pixels of an LZW TIFF that Qt's writer makes of the same artwork, as
    // black 1-bit TIFFs used to be written. The artwork comes from a 1-bit PNG of the same seal.
    void blackOneBitTiffKeepsTheInkOfLzw_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("negative");
        for (const int dpi : {300, 1200, 2400}) {
            QTest::addRow("%d dpi", dpi) << dpi << false;
            QTest::addRow("negative, %d dpi", dpi) << dpi << true;
        }
    }
    void blackOneBitTiffKeepsTheInkOfLzw()
    {
        QFETCH(int, dpi);
        QFETCH(bool, negative);
        QTemporaryDir dir;
        const QString tiff = dir.filePath(QStringLiteral("seal.tif"));
        const QString png = dir.filePath(QStringLiteral("seal.png"));
        const QString lzw = dir.filePath(QStringLiteral("lzw.tif"));
        Design design(kSealRed);
        const ProductionOptions options{40.0, dpi, true, negative, true};
        QVERIFY(design.write(tiff, OutputFormat::Tiff, options));
        QVERIFY(design.write(png, OutputFormat::Png, options));

        const QImage artwork(png);
        QVERIFY(!artwork.isNull());
        QImage mono(artwork.size(), QImage::Format_Mono);
        mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        mono.fill(0);
        for (int y = 0; y < artwork.height(); ++y)
            for (int x = 0; x < artwork.width(); ++x)
                if (qGray(artwork.pixel(x, y)) < 128)
                    mono.setPixel(x, y, 1);
        QImageWriter writer(lzw, "tiff");
        writer.setCompression(1);
        QVERIFY2(writer.write(mono), qPrintable(writer.errorString()));

        const OneBitTiff before = readOneBitTiff(lzw);
        const OneBitTiff after = readOneBitTiff(tiff);
        QCOMPARE(before.compression, quint16(COMPRESSION_LZW));
        QCOMPARE(after.compression, quint16(COMPRESSION_CCITTFAX4));
        QCOMPARE(after.photometric, quint16(PHOTOMETRIC_MINISWHITE));
        QVERIFY(!before.ink.isNull() && !after.ink.isNull());
        QCOMPARE(after.ink.size(), QSize(artwork.size()));
        QCOMPARE(differingPixels(after.ink, before.ink), 0);
        QCOMPARE(differingPixels(after.ink, mono), 0);
        // Not a blank page that matches a blank page: the seal's ink is there, and in the
        // negative the paper is.
        QCOMPARE(after.ink.pixelIndex(2, 2), negative ? 1 : 0);
        QCOMPARE(after.ink.pixelIndex(int(10.5 * after.ink.width() / 500), after.ink.height() / 2),
                 negative ? 0 : 1);
    }

    // Ink and paper in every option, read where circle 1's pen is and on the paper outside
    // and inside it, from each kind of file.
    void inkAndPaper_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("bilevel");
        QTest::addColumn<QRgb>("ink");
        QTest::addColumn<QRgb>("paper");
        // The last two fields are the colours expected. Negative swaps ink and paper, and black
        // replaces the seal colour in whichever of the two would have held it.
        const struct {
            const char *name;
            bool black, negative, bilevel;
            QRgb ink, paper;
        } inks[] = {
            {"seal colour", false, false, false, kDarkRed, kWhite},
            {"black", true, false, false, kBlack, kWhite},
            {"negative", false, true, false, kWhite, kDarkRed},
            {"negative black", true, true, false, kWhite, kBlack},
            {"1 bit", false, false, true, kDarkRed, kWhite},
            {"1 bit black", true, false, true, kBlack, kWhite},
            {"1 bit negative black", true, true, true, kWhite, kBlack},
        };
        // JPEG stays out of this loop because it cannot be written as 1-bit; it gets a single row
        // of its own below. The vector formats run the 1-bit rows too and must show the same
        // colours.
        for (const OutputFormat f : {OutputFormat::Png, OutputFormat::Tiff, OutputFormat::Bmp,
                                     OutputFormat::Svg, OutputFormat::Pdf}) {
            for (const auto &i : inks)
                QTest::addRow("%s, %s", qPrintable(displayName(f)), i.name)
                    << f << i.black << i.negative << i.bilevel << i.ink << i.paper;
        }
        QTest::newRow("JPEG, negative black")
            << OutputFormat::Jpeg << true << true << false << kWhite << kBlack;
    }
    void inkAndPaper()
    {
        QFETCH(OutputFormat, format);
        QFETCH(bool, black);
        QFETCH(bool, negative);
        QFETCH(bool, bilevel);
        QFETCH(QRgb, ink);
        QFETCH(QRgb, paper);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("seal") + extensionOf(format));
        Design design(kSealRed);
        const int dpi = 300;
        QVERIFY(design.write(path, format, {40.0, dpi, black, negative, bilevel}));
        const QImage image = rendered(path, format, dpi, dir);
        QVERIFY(!image.isNull());
        // Image pixels per design pixel: 490 / 500 = 0.98 at 300 dpi.
        const double scale = image.width() / 500.0;
        // Takes design coordinates and cuts down to the pixel that holds the point: (10.5, 250.5)
        // at 0.98 reads pixel (10, 245).
        const auto at = [&](double x, double y) { return rgbAt(image, int(x * scale), int(y * scale)); };
        // Adds up the differences of the three channels and allows 24, so #C00000 still matches
        // #B80808. That leaves room for JPEG loss and for smoothing by the renderers.
        const auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b)) <=
                   24;
        };
        // Circle 1 leaves (500 - 482) / 2 = 9 design pixels free at each side, so x = 10.5 at
        // mid-height lies just inside its outer edge, on the pen.
        QVERIFY2(near(at(10.5, 250.5), ink), qPrintable(QString::number(at(10.5, 250.5), 16)));
        QVERIFY2(near(at(3, 3), paper), qPrintable(QString::number(at(3, 3), 16)));
        QVERIFY2(near(at(250, 400), paper), qPrintable(QString::number(at(250, 400), 16)));
        // Vector files are left out because their renderers smooth edges into shades between ink
        // and paper. A 1-bit raster must hold exactly two colours.
        if (bilevel && !isVector(format)) {
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y) & 0xFFFFFF);
            // One of the two colours is white in each of these rows; the other is the paper when
            // negative and the ink otherwise. Comparing whole sets also fails an image that is all
            // one colour.
            QCOMPARE(colours, (QSet<QRgb>{kWhite, negative ? paper : ink}));
        }
    }

    // The emblem lands where it is placed, at the scale of the seal, and a vector file embeds it
    // at its own resolution.
    void emblemIsPresentAtScale()
    {
        QTemporaryDir dir;
        Design design;
        // X and Y place the emblem's top left corner in design pixels, which is why the sampling
        // below starts at 180 and 300.
        design.doc.setValue(role::emblemX, 180);
        design.doc.setValue(role::emblemY, 300);
        QVERIFY(design.doc.loadEmblem(QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp")));
        // Taken from the document rather than from the file on disk, so the export is compared
        // with the emblem as the design holds it.
        const QImage emblem = design.doc.emblemBitmap();
        const QString png = dir.filePath(QStringLiteral("seal.png"));
        QVERIFY(design.write(png, OutputFormat::Png, {40.0, 1200, false, false, false}));
        const QImage image(png);
        const double scale = image.width() / 500.0;
        // Every pixel of the emblem that is not its transparent colour shows, in its colour.
        const QRgb transparent = emblem.pixel(0, emblem.height() - 1);
        // Counts the pixels that should show. The bound after the loops keeps the test from
        // passing when none were compared, and the SVG check further down uses the count as its
        // total.
        int checked = 0;
        for (int y = 0; y < emblem.height(); ++y) {
            for (int x = 0; x < emblem.width(); ++x) {
                if (emblem.pixel(x, y) == transparent)
                    continue;
                // The + 0.5 aims at the middle of the emblem pixel. At 1200 dpi each covers 3.92
                // output pixels, so x = 0 reads column 180.5 * 3.92 = 707, clear of its
                // neighbours.
                QCOMPARE(rgbAt(image, int((180 + x + 0.5) * scale), int((300 + y + 0.5) * scale)),
                         emblem.pixel(x, y) & 0xFFFFFF);
                ++checked;
            }
        }
        QVERIFY(checked > 50);

        const QString pdf = dir.filePath(QStringLiteral("seal.pdf"));
        const QString svg = dir.filePath(QStringLiteral("seal.svg"));
        QVERIFY(design.write(pdf, OutputFormat::Pdf, {40.0, 1200, false, false, false}));
        QVERIFY(design.write(svg, OutputFormat::Svg, {40.0, 1200, false, false, false}));
        // The listing has a line per image with type, width, height, colour, components, bits and
        // encoding. "image" as the encoding means lossless data; a JPEG would be listed as "jpeg".
        const QString images =
            QString::fromLatin1(client(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}));
        // At its own resolution, kept exactly (not as a JPEG), with its transparent colour as a
        // mask.
        QVERIFY2(
            images.contains(QRegularExpression(QStringLiteral("image\\s+%1\\s+%2\\s+rgb\\s+3\\s+8\\s+image")
                                                   .arg(emblem.width())
                                                   .arg(emblem.height()))),
            qPrintable(images));
        // The transparency shows up as a second image of the same size, which poppler calls mask
        // or smask according to its kind; either will do.
        QVERIFY2(images.contains(QRegularExpression(
                     QStringLiteral("(mask|smask)\\s+%1\\s+%2\\s").arg(emblem.width()).arg(emblem.height()))),
                 qPrintable(images));
        QVERIFY(readAll(svg).contains("<image"));
        // librsvg smooths the embedded image as it scales it: compared by lightness.
        const QImage drawn = rendered(svg, OutputFormat::Svg, 1200, dir);
        // Worked out from the rendered SVG itself, so the result does not rest on librsvg rounding
        // the page to the same pixel count as the PNG.
        const double drawnScale = drawn.width() / 500.0;
        int same = 0;
        for (int y = 0; y < emblem.height(); ++y)
            for (int x = 0; x < emblem.width(); ++x)
                if (emblem.pixel(x, y) != transparent)
                    same += dark(drawn.pixel(int((180 + x + 0.5) * drawnScale),
                                             int((300 + y + 0.5) * drawnScale))) == dark(emblem.pixel(x, y));
        // More than 95 in 100 must agree, which leaves room for edge pixels blended with their
        // neighbours. The count is strict: of 100 pixels, 96 are needed.
        QVERIFY2(same > checked * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(checked)));
    }

    // An emblem's width in mm is what the file shows, measured at 1200 dpi: a picture of its own
    // size and a vector emblem alike, on a design with nothing else drawn.
    void emblemWidthInMillimetres_data()
    {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<bool>("vector");
        QTest::addColumn<bool>("traced");
        QTest::addColumn<bool>("svg");
        QTest::addColumn<double>("widthMm");
        for (const OutputFormat f : {OutputFormat::Pdf, OutputFormat::Svg, OutputFormat::Png}) {
            const QByteArray name = displayName(f).toLatin1();
            QTest::addRow("picture, 12 mm, %s", name.data()) << f << false << false << false << 12.0;
            QTest::addRow("picture, 7.25 mm, %s", name.data()) << f << false << false << false << 7.25;
            QTest::addRow("vector, 9.5 mm, %s", name.data()) << f << true << false << false << 9.5;
            QTest::addRow("traced, 15 mm, %s", name.data()) << f << true << true << false << 15.0;
            QTest::addRow("SVG, 11 mm, %s", name.data()) << f << true << false << true << 11.0;
        }
    }
    void emblemWidthInMillimetres()
    {
        QFETCH(OutputFormat, format);
        QFETCH(bool, vector);
        QFETCH(bool, traced);
        QFETCH(bool, svg);
        QFETCH(double, widthMm);
        QTemporaryDir dir;
        SealDocument doc;
        for (int k = 0; k < kCircleCount; ++k)
            doc.setChecked(circleControls(k).drawn, false);
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.setChecked(ringControls(ring).drawn, false);
        for (int c = 0; c < kCentreTextCount; ++c)
            doc.setChecked(centreTextControls(c).drawn, false);
        // A black bar of 2 to 1 on nothing at all.
        QImage picture(120, 60, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        QString file = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(picture.save(file));
        if (svg) {
            // The same bar drawn as an SVG, in units of its own, with a white shape on it and one
            // after it that is paper beside the bar.
            file = dir.filePath(QStringLiteral("logo.svg"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-5 -5 50 25\" width=\"50mm\">"
                      "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#102040\"/>"
                      "<rect x=\"30\" y=\"5\" width=\"15\" height=\"10\" fill=\"#ffffff\"/></svg>");
        }
        QVERIFY(doc.loadEmblem(file));
        TemplateData data = doc.templateData();
        data.extras.emblemInk.trace = traced;
        if (vector && !traced && !svg) {
            // Outlines of the same bar, as a traced or SVG emblem has them.
            data.extras.emblemPaths.units = QSizeF(30, 15);
            data.extras.emblemPaths.paths.addRect(0, 0, 30, 15);
        }
        data.extras.emblemInk.sizeMm = widthMm;
        doc.applyTemplate(data);
        QCOMPARE(doc.emblemPaths().isEmpty(), !vector);
        doc.setValue(role::emblemX, 100);
        doc.setValue(role::emblemY, 200);
        QVERIFY(doc.compose());
        doc.setProductionOptions({40.0, 1200, true, false, false});
        const QString path = dir.filePath(QStringLiteral("seal") + extensionOf(format));
        QVERIFY(doc.exportTrueSize(path, format));
        if (format == OutputFormat::Pdf) {
            const QString images =
                QString::fromLatin1(client(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}));
            QVERIFY2(images.contains(QRegularExpression(QStringLiteral("\\bimage\\s+\\d+\\s+\\d+"))) ==
                         !vector,
                     qPrintable(images));
        }
        const QImage image = rendered(path, format, 1200, dir);
        QVERIFY(!image.isNull());
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (dark(image.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
        // The SVG's box is its view box, 50 by 25 units, the bar 40 by 20 of them 5 in.
        const double inkShare = svg ? 0.8 : 1.0;
        const double margin = svg ? widthMm / 10 : 0.0;
        const QSizeF mm = QSizeF(ink.size()) * (25.4 / 1200);
        QVERIFY2(std::abs(mm.width() - widthMm * inkShare) <= 0.05, qPrintable(QString::number(mm.width())));
        QVERIFY2(std::abs(mm.height() - widthMm * inkShare / 2) <= 0.05,
                 qPrintable(QString::number(mm.height())));
        // Its top-left corner where the emblem's fields put it, in design pixels of 0.08 mm.
        QVERIFY2(std::abs(ink.left() * 25.4 / 1200 - 100 * 0.08 - margin) <= 0.05,
                 qPrintable(QString::number(ink.left())));
        QVERIFY2(std::abs(ink.top() * 25.4 / 1200 - 200 * 0.08 - margin) <= 0.05,
                 qPrintable(QString::number(ink.top())));
        if (svg) {
            // The white shape is paper: the middle of its part over the bar shows no ink.
            const double perUnit = widthMm / 50 * 1200 / 25.4;
            QVERIFY(!dark(image.pixel(int(ink.left() + 35 * perUnit), int(ink.top() + 10 * perUnit))));
            QVERIFY(dark(image.pixel(int(ink.left() + 15 * perUnit), int(ink.top() + 10 * perUnit))));
        }
    }

    // The emblem's hidden pixels are paper under its 1-bit mask in a PDF: poppler smooths the
    // image apart from the mask, and anything else there shows as a seam along the mask's
    // edges. Every colour drawn, in either option, is a blend of the red and white, so no pixel
    // is less red than #C00000.
    void emblemInPdfHasNoSeam_data()
    {
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QRgb>("ink");
        QTest::addColumn<QRgb>("paper");
        // The two rows swap the expected colours, so hidden pixels have to follow the paper of the
        // option and not simply be white.
        QTest::newRow("seal colour") << false << kDarkRed << kWhite;
        QTest::newRow("negative") << true << kWhite << kDarkRed;
    }
    void emblemInPdfHasNoSeam()
    {
        QFETCH(bool, negative);
        QFETCH(QRgb, ink);
        QFETCH(QRgb, paper);
        QTemporaryDir dir;
        Design design(kSealRed);
        design.doc.setValue(role::emblemX, 180);
        design.doc.setValue(role::emblemY, 300);
        QVERIFY(design.doc.loadEmblem(QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp")));
        const QImage emblem = design.doc.emblemBitmap();
        const QString pdf = dir.filePath(QStringLiteral("seal.pdf"));
        QVERIFY(design.write(pdf, OutputFormat::Pdf, {40.0, 1200, false, negative, false}));

        // pdfimages numbers what it extracts from 000, so x-000.png is the first image in the
        // file. It is the stored picture before any mask is applied, which is the only way to see
        // the hidden pixels.
        client(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("x"))});
        const QImage written(dir.filePath(QStringLiteral("x-000.png")));
        // Must come before the loops, which read both images at the same coordinates.
        QCOMPARE(written.size(), emblem.size());
        const QRgb transparent = emblem.pixel(0, emblem.height() - 1);
        int hidden = 0;
        for (int y = 0; y < emblem.height(); ++y) {
            for (int x = 0; x < emblem.width(); ++x) {
                const bool shows = emblem.pixel(x, y) != transparent;
                hidden += !shows;
                QCOMPARE(rgbAt(written, x, y), shows ? ink : paper);
            }
        }
        // Makes sure the emblem has a large transparent area, since the paper rule would otherwise
        // be tested on next to nothing.
        QVERIFY(hidden > 1000);

        const QImage drawn = rendered(pdf, OutputFormat::Pdf, 600, dir);
        QVERIFY(!drawn.isNull());
        // Blends of #C00000 and white have red between 192 and 255, so the smallest red on the
        // page exposes a foreign colour: a black seam would pull it towards 0. The limit of 190
        // allows for rounding.
        int leastRed = 255;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                leastRed = std::min(leastRed, qRed(drawn.pixel(x, y)));
        QVERIFY2(leastRed >= qRed(kDarkRed) - 2, qPrintable(QString::number(leastRed, 16)));
    }

    // What cannot be made is refused before anything is written.
    void impossibleOutputWritesNothing_data()
    {
        // The message column is a fragment that the returned error has to contain, so a refusal
        // for the wrong reason fails too.
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<ProductionOptions>("options");
        QTest::addColumn<QString>("message");
        // Fields left out of the braces keep their defaults, so each of these rows spoils one
        // value only.
        QTest::newRow("diameter 0") << OutputFormat::Pdf << ProductionOptions{0.0} << "diameter";
        QTest::newRow("negative diameter") << OutputFormat::Png << ProductionOptions{-40.0} << "diameter";
        // Comparisons with NaN are false, so a plain test for "zero or less" would let it through;
        // it needs a row of its own.
        QTest::newRow("diameter not a number")
            << OutputFormat::Svg << ProductionOptions{std::nan("")} << "diameter";
        QTest::newRow("dpi 0") << OutputFormat::Png << ProductionOptions{40.0, 0} << "dpi";
        // At 12300 dpi the 41.49 mm area comes to 20093 pixels a side, just past the limit.
        QTest::newRow("over 20 000 pixels")
            << OutputFormat::Tiff << ProductionOptions{40.0, 12300} << "20000";
        QTest::newRow("1-bit JPEG") << OutputFormat::Jpeg << ProductionOptions{40.0, 300, true, false, true}
                                    << "JPEG";
        // A 5000 mm seal needs an area of 5186.7 mm, or 204.2 inches.
        QTest::newRow("a PDF page past 200 inches")
            << OutputFormat::Pdf << ProductionOptions{5000.0} << "vector file";
    }
    void impossibleOutputWritesNothing()
    {
        QFETCH(OutputFormat, format);
        QFETCH(ProductionOptions, options);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Design design;
        const QString path = dir.filePath(QStringLiteral("seal") + extensionOf(format));
        const Status s = design.write(path, format, options);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(message), qPrintable(s.message()));
        // Looks at the whole directory and not just at the path asked for, so a leftover under
        // another name counts as well.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void noViewNoExport()
    {
        QTemporaryDir dir;
        // A bare document on purpose: Design would compose it at once, and the refusal comes from
        // having no composed image.
        SealDocument doc;
        const QString path = dir.filePath(QStringLiteral("seal.pdf"));
        const Status s = doc.exportTrueSize(path, OutputFormat::Pdf);
        QVERIFY(!s);
        QVERIFY(s.message().contains(QStringLiteral("no seal image")));
        QVERIFY(!QFile::exists(path));
    }

    // The view's own 500-pixel image, without an ink option, is written byte for byte as the
    // window writes it.
    void viewImageWithoutInkIsTheWindowsExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "seal.png";
        QTest::newRow("bmp") << "seal.bmp";
    }
    void viewImageWithoutInkIsTheWindowsExport()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        Design design(kSealRed);
        // Black, negative and 1-bit are all off, which is the case where both exports must agree.
        // The seal is red, so a stray change of ink would alter the bytes.
        design.doc.setProductionOptions({40.0, 1200, false, false, false});
        QVERIFY(design.doc.exportView(dir.filePath(QStringLiteral("window_") + name)));
        // The format comes from the file name, while exportView() gets only the path; the two
        // files differ in name alone, by the "window_" prefix.
        QVERIFY(design.doc.exportViewInInk(dir.filePath(name), formatForName(name)));
        QCOMPARE(readAll(dir.filePath(name)), readAll(dir.filePath(QStringLiteral("window_") + name)));
    }
};

VELMORA_TEST_MAIN(TestProductionFiles)
#include "test_productionfiles.moc"
