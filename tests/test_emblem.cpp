// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "bmpfixtures.h"
#include "document/sealdocument.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "windowtestsupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace velmora;
using namespace velmora::test;

namespace {

// Blue sits in the high colour byte here, the reverse of QRgb, where blue is the low byte. Used as
// a QRgb, this number would read as red.
constexpr ColorRef kBlueRef = 0x00FF0000; // 0x00BBGGRR

// Builds an opaque image from rows of colours. It needs at least one row, and each row must be at
// least as long as the first, which sets the width.
QImage imageOf(const QList<QList<QRgb>> &rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000 | rows[y][x]);
    return image;
}

// The inverse of imageOf. Comparing nested lists checks the size and the colours as rgbAt gives
// them, not the image format, and a mismatch in the number of rows or columns also fails.
QList<QList<QRgb>> rowsOf(const QImage &image)
{
    QList<QList<QRgb>> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.append(QList<QRgb>());
        for (int x = 0; x < image.width(); ++x)
            rows.last().append(rgbAt(image, x, y));
    }
    return rows;
}

// The 3 x 2 emblem file: white, black, red over white, grey, white.
const QList<QList<QRgb>> kEmblemRows = {{kWhite, kBlack, kRed}, {kWhite, kGrey, kWhite}};

// The base comes by value and QImage detaches on writing, so the caller's image stays as it was.
// Tests can therefore build several expected views from one saved seal.
QImage withEmblem(QImage base, const QImage &emblem, int x, int y)
{
    drawEmblem(base, emblem, x, y);
    return base;
}

} // namespace

// Tests the emblem from the drawing functions up through SealDocument, the window and the command
// line. Qt Test runs a slot once for each row of its _data partner. The slots share only the
// temporary folder, and each one that needs a document makes its own. Most expected views are
// built by applying drawEmblem, MirrorBitmap and BlurImage to a saved copy and comparing the
// result with the document's view.
class TestEmblem : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Opening with WriteOnly truncates, so rows that reuse a name replace the earlier file. The
    // file is closed on return, before a test reads the path. A failed write aborts the run,
    // because later results would mean nothing.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

private slots:
    // The transparent colour is that of the emblem's bottom-left pixel after recolouring. The rows
    // vary that corner and the seal colour to show which pixels reach the background.
    void recolourAndDraw_data()
    {
        QTest::addColumn<QImage>("emblem");
        QTest::addColumn<quint32>("stampColor");
        QTest::addColumn<QImage>("recoloured");
        QTest::addColumn<QImage>("drawn"); // on a 4 x 3 green background at (1, 1)
        const QRgb g = 0x00FF00;
        // The corner is white, so white is skipped. The top row white, blue, blue placed at (1, 1)
        // leaves column 1 green and paints columns 2 and 3.
        QTest::newRow("white corner: the seal-coloured pixels show")
            << imageOf(kEmblemRows) << quint32(kBlueRef)
            << imageOf({{kWhite, kBlue, kBlue}, {kWhite, kBlue, kWhite}})
            << imageOf({{g, g, g, g}, {g, g, kBlue, kBlue}, {g, g, kBlue, g}});
        // The black corner turns blue and makes all blue transparent. What remains is the white at
        // (0, 0), landing on (1, 1), and the white at (2, 1), landing on (3, 2).
        QTest::newRow("black corner: only the white pixels show")
            << imageOf({{kWhite, kBlack, kRed}, {kBlack, kGrey, kWhite}}) << quint32(kBlueRef)
            << imageOf({{kWhite, kBlue, kBlue}, {kBlue, kBlue, kWhite}})
            << imageOf({{g, g, g, g}, {g, kWhite, g, g}, {g, g, g, kWhite}});
        // One step below white in the red channel is enough to be recoloured. In a one-row emblem
        // the first pixel is also the bottom-left corner, so the new blue is transparent and the
        // white beside it is drawn.
        QTest::newRow("near-white takes the seal colour")
            << imageOf({{0xFEFFFF, kWhite}}) << quint32(kBlueRef) << imageOf({{kBlue, kWhite}})
            << imageOf({{g, g, g, g}, {g, g, kWhite, g}, {g, g, g, g}});
        // With a white seal colour every pixel equals the corner, so the whole emblem is
        // transparent.
        QTest::newRow("white seal colour: nothing shows")
            << imageOf(kEmblemRows) << quint32(0xFFFFFF)
            << imageOf({{kWhite, kWhite, kWhite}, {kWhite, kWhite, kWhite}})
            << imageOf({{g, g, g, g}, {g, g, g, g}, {g, g, g, g}});
    }
    void recolourAndDraw()
    {
        QFETCH(QImage, emblem);
        QFETCH(quint32, stampColor);
        QFETCH(QImage, recoloured);
        QFETCH(QImage, drawn);
        // Recolouring works in place and has to come before drawing, since the transparent colour
        // is taken from the recoloured corner.
        recolourEmblem(emblem, stampColor);
        QCOMPARE(rowsOf(emblem), rowsOf(recoloured));
        // A 3 x 2 emblem at (1, 1) ends exactly at the right and bottom edges of this 4 x 3
        // target, so nothing is clipped here.
        QImage target(4, 3, QImage::Format_RGB32);
        target.fill(0xFF00FF00);
        drawEmblem(target, emblem, 1, 1);
        QCOMPARE(rowsOf(target), rowsOf(drawn));
    }

    // What falls outside is cut off; any position is safe.
    void drawClipped_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("changed");
        // The 3 x 3 emblem has one transparent pixel, so 8 of its 9 pixels show when it lies
        // wholly inside.
        QTest::newRow("inside") << 1 << 1 << 8;
        // Emblem columns 1 to 2 and rows 1 to 2 remain visible, giving 4 pixels. The transparent
        // corner at (0, 2) is cut off.
        QTest::newRow("over the top-left corner") << -1 << -1 << 4;
        // The last pixel of the 5 x 4 target is (4, 3), so just the emblem's own (0, 0) lands on
        // it.
        QTest::newRow("over the bottom-right corner") << 4 << 3 << 1;
        QTest::newRow("left of the image") << -3 << 0 << 0;
        // At the ends of the int range, adding the emblem's size to INT_MAX or negating INT_MIN
        // would overflow, so clipping must manage without such sums.
        QTest::newRow("largest") << INT_MAX << INT_MAX << 0;
        QTest::newRow("smallest") << INT_MIN << INT_MIN << 0;
        QTest::newRow("smallest x, inside y") << INT_MIN << 0 << 0;
    }
    void drawClipped()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, changed);
        QImage emblem(3, 3, QImage::Format_RGB32);
        emblem.fill(0xFF0000FF);
        // Without this white pixel the corner would be blue like the rest, the whole emblem would
        // be transparent and every count would be 0.
        emblem.setPixel(0, 2, 0xFFFFFFFF); // the transparent corner
        QImage target(5, 4, QImage::Format_RGB32);
        target.fill(0xFFFFFFFF);
        drawEmblem(target, emblem, x, y);
        QImage blank(5, 4, QImage::Format_RGB32);
        blank.fill(0xFFFFFFFF);
        QCOMPARE(differingPixels(target, blank), changed);
    }

    // A 100 x 100 emblem at the default place covers 200 to 299 both ways, the middle of the 500 x
    // 500 seal.
    void defaultPlaceOnTheSeal()
    {
        QList<QList<QRgb>> rows(100, QList<QRgb>(100, kBlack));
        // Row 99, column 0 is the bottom-left pixel, which makes white the transparent colour. It
        // lands on (200, 299) in the view.
        rows[99][0] = kWhite;
        const QString path = writeFile("square.bmp", bmp24(rows));
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        // Kept as a copy from before the emblem is loaded, so the later view can be compared with
        // the bare seal.
        const QImage seal = doc.viewImage();
        QVERIFY(doc.loadEmblem(path));
        const QImage &view = doc.viewImage();
        QCOMPARE(rgbAt(view, 200, 200), kBlue);
        QCOMPARE(rgbAt(view, 299, 299), kBlue);
        QCOMPARE(rgbAt(view, 200, 299), rgbAt(seal, 200, 299)); // the transparent corner
        QCOMPARE(differingPixels(view, seal),
                 differingPixels(withEmblem(seal, doc.emblemBitmap(), 200, 200), seal));
        // The first pixel diagonally past the emblem, which must still show the seal.
        QCOMPARE(rgbAt(view, 300, 300), rgbAt(seal, 300, 300));
        // The emblem goes onto the view alone. The stored seal stays clean, which is what lets a
        // later move redraw without the old copy.
        QCOMPARE(doc.stampBitmap(), seal);
    }

    // 0, a minus sign or nothing does not redraw; the button then draws there, the old copy
    // staying. A value above 0 brings back the seal with the emblem at the new place, mirrored
    // as the mirror box shows, without the blur.
    void positionRules_data()
    {
        // The text is typed into the horizontal position box, and x is the place the next button
        // press should use. Text that is no number counts as 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("minus sign") << "-" << 0;
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("negative") << "-2" << -2;
    }
    void positionRules()
    {
        QFETCH(QString, text);
        QFETCH(int, x);
        const QString path = writeFile("three.bmp", bmp24(kEmblemRows));
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        const QImage seal = doc.viewImage();
        QVERIFY(doc.loadEmblem(path));
        const QImage emblem = doc.emblemBitmap();
        const QImage first = doc.viewImage();
        QCOMPARE(first, withEmblem(seal, emblem, 200, 200));

        doc.setIntText(IntField::SpinEdit38, text);
        // A typed value that is not above 0 is stored but leaves the view alone, so the emblem
        // still shows at 200.
        QCOMPARE(doc.viewImage(), first);
        // No path stands for a cancelled file dialog. The emblem already loaded is drawn again, on
        // top of the present view, so two copies are expected.
        QVERIFY(doc.loadEmblem(std::nullopt));
        QCOMPARE(doc.viewImage(), withEmblem(first, emblem, x, 200));

        // Mirrored and blurred, then moved: the seal, the emblem only at its new place, mirrored.
        doc.setChecked(Switch::CheckBox12, true);
        QVERIFY(doc.blur());
        // The vertical position is above 0, so the view is rebuilt from the seal, although x is
        // still 0 or -2. Both earlier copies and the blur disappear.
        doc.setValue(IntField::SpinEdit37, 40);
        // The emblem is drawn first and the whole picture mirrored after it, so x counts from the
        // left of the unmirrored seal.
        QCOMPARE(doc.viewImage(), withEmblem(seal, emblem, x, 40).mirrored(true, false));
        doc.setValue(IntField::SpinEdit38, 7);
        QCOMPARE(doc.viewImage(), withEmblem(seal, emblem, 7, 40).mirrored(true, false));
    }

    // An emblem can be loaded with no seal composed. It is then drawn on a white view of the
    // initial size, at the same default place.
    void emblemBeforeTheFirstSeal()
    {
        const QString path = writeFile("three.bmp", bmp24(kEmblemRows));
        SealDocument doc;
        QVERIFY(doc.loadEmblem(path));
        QImage white(SealDocument::kInitialViewSize, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(doc.viewImage().size(), QSize(467, 392));
        QCOMPARE(doc.viewImage(), withEmblem(white, doc.emblemBitmap(), 200, 200));
        // Emblem pixel (1, 0) is black in the file and is recoloured with the starting seal
        // colour, which is also black.
        QCOMPARE(rgbAt(doc.viewImage(), 201, 200), kBlack); // the seal colour at start

        // A move without a seal: white again, the emblem only at the new place.
        doc.setValue(IntField::SpinEdit37, 5);
        QCOMPARE(doc.viewImage(), withEmblem(white, doc.emblemBitmap(), 200, 5));
        // Neither loading nor moving the emblem counts as composing a seal.
        QVERIFY(!doc.hasStamp());
    }

    // A cancelled dialog with no emblem loaded still succeeds and leaves a white view. Two
    // opposite corners are checked to show that it is filled to its full size.
    void noEmblemStillWhitensAnEmptyView()
    {
        SealDocument doc;
        QVERIFY(doc.loadEmblem(std::nullopt));
        QCOMPARE(doc.viewImage().size(), QSize(467, 392));
        QCOMPARE(rgbAt(doc.viewImage(), 0, 0), kWhite);
        QCOMPARE(rgbAt(doc.viewImage(), 466, 391), kWhite);
    }

    // Every press recolours, the cancelled ones too; a view made from the seal draws the emblem
    // in the seal's present colour.
    void colourFollowsThePresses()
    {
        const QString path = writeFile("three.bmp", bmp24(kEmblemRows));
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(path));
        QCOMPARE(rgbAt(doc.emblemBitmap(), 1, 0), kBlue);

        doc.setChosenColor(0x000000FF); // red
        QVERIFY(doc.compose());
        // Moving rebuilds the view from the new red seal, so the emblem appears in red before the
        // emblem button is pressed again. Emblem pixel (1, 0) at x = 10 lands on column 11.
        doc.setValue(IntField::SpinEdit38, 10);
        QCOMPARE(rgbAt(doc.viewImage(), 11, 200), kRed);
        // A press without a path also recolours the stored emblem bitmap, not just the view.
        QVERIFY(doc.loadEmblem(std::nullopt));
        QCOMPARE(rgbAt(doc.emblemBitmap(), 1, 0), kRed);
        QCOMPARE(rgbAt(doc.viewImage(), 11, 200), kRed);
    }

    // The same emblem stored at each depth recolours alike: white stays white, so the corner
    // stays transparent and the emblem shows.
    void everyDepthKeepsWhiteWhite_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("24 bits") << bmp24(kEmblemRows);
        BmpLayout s;
        s.width = 3;
        s.height = 2;
        s.bitCount = 16;                                      // 5-5-5; the grey is 16 of 31 in each channel
        // Three pixels of 2 bytes make 6, padded to 8 because BMP rows end on a 4-byte boundary.
        // The explicit length of 16 is needed as the literal contains zero bytes.
        s.pixels = QByteArray("\xFF\x7F\x10\x42\xFF\x7F\0\0"  // bottom row: white, grey, white
                              "\xFF\x7F\x00\x00\x00\x7C\0\0", // top row: white, black, red
                              16);
        QTest::newRow("16 bits") << bmpBytes(s);
    }
    void everyDepthKeepsWhiteWhite()
    {
        QFETCH(QByteArray, bytes);
        const QString path = writeFile(QStringLiteral("depth.bmp"), bytes);
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(path));
        QCOMPARE(rowsOf(doc.emblemBitmap()),
                 rowsOf(imageOf({{kWhite, kBlue, kBlue}, {kWhite, kBlue, kWhite}})));
        QCOMPARE(rgbAt(doc.viewImage(), 201, 200), kBlue); // drawn at the default place
    }

    // Empty bytes mean that no file is written, so the path stays missing. The other rows write
    // their bytes under the given name. The message is the expected start of the error, with %1
    // for the path.
    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "missing.bmp" << QByteArray() << "Cannot open file \"%1\". ";
        // The explicit length keeps the two zero bytes. Four bytes are too few for a BMP file
        // header, and that gives a read error, not an invalid image.
        QTest::newRow("short file") << "short.bmp" << QByteArray("BM\0\0", 4) << "Stream read error";
        // Told by its content, not its name: a damaged PNG called .bmp is a damaged PNG.
        QTest::newRow("damaged png named bmp")
            << "png.bmp" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\0\0\0\0\0", 16) << "PNG image is damaged: ";
        QTest::newRow("not a picture") << "text.bmp" << QByteArray(80, 'x') << "Bitmap image is not valid";
        // A 24-bit row of 3 pixels takes 9 bytes and 3 of padding. Even a file that lacks just
        // that last padding is refused.
        QTest::newRow("cut short") << "cut.bmp" << bmp24(kEmblemRows).chopped(3)
                                   << "Bitmap image is not valid";
    }
    void failedLoadChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString good = writeFile("three.bmp", bmp24(kEmblemRows));
        QString path = m_dir.filePath(name);
        if (!bytes.isEmpty())
            path = writeFile(name, bytes);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(good));
        // Both images are saved after a successful load, so the failed one is checked against a
        // real emblem and not an empty state.
        const QImage emblem = doc.emblemBitmap();
        const QImage view = doc.viewImage();

        const Status status = doc.loadEmblem(path);
        QVERIFY(!status);
        // Just the start is compared, because a message may go on with details. Expected texts
        // without %1 come back from arg unchanged.
        QVERIFY2(status.message().startsWith(message.arg(path)), qPrintable(status.message()));
        QCOMPARE(doc.emblemBitmap(), emblem);
        QCOMPARE(doc.viewImage(), view);
    }

    // A file of zero bytes is not an error, unlike one of four. The load succeeds and clears the
    // emblem, while the view keeps the copy already drawn.
    void emptyFileEmptiesTheEmblem()
    {
        const QString good = writeFile("three.bmp", bmp24(kEmblemRows));
        const QString empty = writeFile("empty.bmp", QByteArray());
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(good));
        const QImage view = doc.viewImage();
        QVERIFY(doc.loadEmblem(empty));
        QVERIFY(doc.emblemBitmap().isNull());
        QCOMPARE(doc.viewImage(), view);
    }

    // Repeats the document's steps by hand: the emblem on the stored seal, then the left-right
    // mirror, then a blur of 20, which is what blur() must match. The order matters, as the emblem
    // is mirrored and blurred with the seal.
    void emblemThenMirrorThenBlur()
    {
        const QString path = writeFile("three.bmp", bmp24(kEmblemRows));
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(path));
        QImage expected = withEmblem(doc.stampBitmap(), doc.emblemBitmap(), 200, 200);
        MirrorBitmap(expected, true);
        QVERIFY(BlurImage(expected, 20));

        doc.setChecked(Switch::CheckBox12, true);
        QVERIFY(doc.blur());
        QCOMPARE(doc.viewImage(), expected);
        QCOMPARE(doc.stampBitmap().size(), QSize(500, 500));
        // Mirror and blur change the view, and the stored seal must not follow them.
        QVERIFY(doc.viewImage() != doc.stampBitmap());
    }

    // The window's buttons and boxes reach the same operations and show their errors.
    void windowControls()
    {
        const QString broken = writeFile("broken.bmp", bmp24(kEmblemRows).chopped(1));
        const QString good = writeFile("three.bmp", bmp24(kEmblemRows));
        SealDocument doc;
        ScriptedDialogs dialogs;
        // Each click on the load button takes the next answer: a broken file, a cancelled dialog,
        // then a good file.
        dialogs.files = {broken, std::nullopt, good};
        MainWindow window(doc, dialogs, QStringLiteral("http://127.0.0.1:1/"));
        auto *load = window.findChild<QPushButton *>(QStringLiteral("Button21"));
        auto *blur = window.findChild<QPushButton *>(QStringLiteral("Button18"));
        auto *vertical = window.findChild<QCheckBox *>(QStringLiteral("CheckBox13"));
        QVERIFY(load && blur && vertical);

        load->click();
        QCOMPARE(dialogs.errors, QStringList{QStringLiteral("Bitmap image is not valid")});
        QVERIFY(dialogs.startFolders.last().endsWith(QStringLiteral("/gerb/")));
        // A failed load leaves the empty view empty, whereas the cancelled dialog below turns it
        // white.
        QVERIFY(!doc.viewHasImage());

        load->click(); // cancelled: no emblem yet, but the view turns white
        QCOMPARE(doc.viewImage().size(), QSize(467, 392));
        load->click();
        const QImage placed = doc.viewImage();
        QImage white(467, 392, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(placed, withEmblem(white, doc.emblemBitmap(), 200, 200));

        vertical->click();
        QImage flipped = placed;
        // False selects the top-bottom mirror, the one behind CheckBox13.
        MirrorBitmap(flipped, false);
        QCOMPARE(doc.viewImage(), flipped);

        // The blur works on the view as shown, so it succeeds without a composed seal. The error
        // count stays at the one from the broken file.
        blur->click();
        QCOMPARE(dialogs.errors.size(), 1);
        QImage blurred = flipped;
        QVERIFY(BlurImage(blurred, 20));
        QCOMPARE(doc.viewImage(), blurred);
    }

    // A PNG emblem's threshold, speck size and BMP switch in the emblem group: the view follows
    // each change at once, each is one undo step, and undo shows the value again.
    void inkControls()
    {
        QImage grey(30, 30, QImage::Format_ARGB32);
        grey.fill(Qt::transparent);
        // The temporary painter ends with this statement, so the drawing is finished before the
        // image is saved.
        QPainter(&grey).fillRect(QRect(5, 5, 20, 20), QColor(150, 150, 150)); // luminance 59 %
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        grey.save(&buffer, "PNG");
        SealDocument doc;
        ScriptedDialogs dialogs;
        dialogs.files = {writeFile("grey.png", png)};
        MainWindow window(doc, dialogs, QStringLiteral("http://127.0.0.1:1/"));
        auto *threshold = window.findChild<QSpinBox *>(QStringLiteral("EmblemThreshold"));
        auto *specks = window.findChild<QDoubleSpinBox *>(QStringLiteral("EmblemSpecks"));
        auto *bmp = window.findChild<QCheckBox *>(QStringLiteral("EmblemThresholdBmp"));
        QVERIFY(threshold && specks && bmp);
        QCOMPARE(threshold->value(), 50);
        QCOMPARE(specks->value(), 0.1);
        QVERIFY(!bmp->isChecked());
        QVERIFY(doc.compose());
        window.findChild<QPushButton *>(QStringLiteral("Button21"))->click();
        QVERIFY(dialogs.errors.isEmpty());
        const QPoint middle(doc.value(role::emblemX) + 15, doc.value(role::emblemY) + 15);
        // Grey 150 of 255 is about 59 % light. That is above the threshold of 50, so it leaves no
        // ink and the point stays white; at 70 it falls below and becomes ink.
        QCOMPARE(rgbAt(doc.viewImage(), middle.x(), middle.y()), kWhite);

        const int steps = doc.undoStack().count();
        threshold->setValue(70);
        QCOMPARE(doc.emblemInk().thresholdPercent, 70);
        QVERIFY(rgbAt(doc.viewImage(), middle.x(), middle.y()) != kWhite);
        specks->setValue(0.5);
        bmp->setChecked(true);
        // The parentheses keep the commas of the braced value from splitting the macro's
        // arguments.
        QCOMPARE(doc.emblemInk(), (EmblemInkSettings{70, 0.5, true}));
        QCOMPARE(doc.undoStack().count(), steps + 3);

        doc.undoStack().undo();
        doc.undoStack().undo();
        doc.undoStack().undo();
        QCOMPARE(threshold->value(), 50);
        QCOMPARE(specks->value(), 0.1);
        QVERIFY(!bmp->isChecked());
        QCOMPARE(rgbAt(doc.viewImage(), middle.x(), middle.y()), kWhite);
        // The count includes undone steps. Had a box pushed a step while showing its old value,
        // the undone ones would have been dropped and the count would differ.
        QCOMPARE(doc.undoStack().count(), steps + 3); // showing the values made no step
    }

    // A PNG starts as large as the free disc holds it, centred; "ширина, мм" sets its width at
    // the production diameter, "вписать" fits it again, "Векторизовать" traces it: each one
    // undo step, the view following at once.
    void sizeFitAndTraceControls()
    {
        // Twice as wide as high and black throughout, so the ink's width equals the emblem's width
        // and its height is half of that.
        QImage logo(200, 100, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        QPainter(&logo).fillRect(QRect(0, 0, 200, 100), Qt::black);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        SealDocument doc;
        ScriptedDialogs dialogs;
        dialogs.files = {writeFile("logo.png", png)};
        MainWindow window(doc, dialogs, QStringLiteral("http://127.0.0.1:1/"));
        auto *size = window.findChild<QDoubleSpinBox *>(QStringLiteral("EmblemSizeMm"));
        auto *trace = window.findChild<QCheckBox *>(QStringLiteral("EmblemTrace"));
        auto *smoothness = window.findChild<QSpinBox *>(QStringLiteral("EmblemSmoothness"));
        auto *fit = window.findChild<QPushButton *>(QStringLiteral("FitEmblem"));
        QVERIFY(size && trace && smoothness && fit);
        // The size box shows 0 as long as no emblem is loaded.
        QCOMPARE(size->value(), 0.0);
        QVERIFY(doc.compose());
        window.findChild<QPushButton *>(QStringLiteral("Button21"))->click();
        QVERIFY(dialogs.errors.isEmpty());
        const double fitted = size->value();
        QVERIFY2(fitted > 5 && fitted < 40, qPrintable(QString::number(fitted)));
        QCOMPARE(doc.emblemInk().sizeMm, fitted);
        // Centred on the seal, to a pixel.
        const QRectF box = emblemBox(doc.emblemItem());
        QVERIFY2(std::abs(box.center().x() - 250) <= 1 && std::abs(box.center().y() - 250) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(box.center().x()).arg(box.center().y())));

        const int steps = doc.undoStack().count();
        size->setValue(8);
        const double perMm = doc.emblemPixelsPerMm();
        // The view's ink along the emblem's middle row is 8 mm wide.
        const QImage view = doc.viewImage();
        // At 8 mm wide the emblem is 4 mm high, so the middle row lies 2 mm below its top.
        const int row = doc.value(role::emblemY) + int(4 * perMm / 2);
        int first = -1, last = -1;
        // The scan starts 2 pixels left of the emblem and runs a little past its expected right
        // end, so ink that is too wide is noticed too.
        for (int x = doc.value(role::emblemX) - 2; x < doc.value(role::emblemX) + int(8 * perMm) + 3; ++x) {
            if (rgbAt(view, x, row) != kWhite) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        // The span from first to last inked pixel may differ by one from 8 mm in pixels, for
        // rounding. At 10 pixels per mm, 79 to 81 would pass.
        QVERIFY2(std::abs((last - first + 1) - 8 * perMm) <= 1,
                 qPrintable(QString::number(last - first + 1)));
        // Fitting again must give exactly the width chosen at loading, so the fit does not depend
        // on the present size.
        fit->click();
        QCOMPARE(size->value(), fitted);
        QVERIFY(!smoothness->isEnabled());
        trace->setChecked(true);
        QVERIFY(!doc.emblemPaths().isEmpty());
        QVERIFY(smoothness->isEnabled());
        QCOMPARE(doc.undoStack().count(), steps + 3);
        // The steps come back in reverse: the trace first, then the fit, which restores 8 mm, then
        // the typed size, which restores the fitted width.
        doc.undoStack().undo();
        QVERIFY(doc.emblemPaths().isEmpty());
        QVERIFY(!trace->isChecked());
        doc.undoStack().undo();
        QCOMPARE(size->value(), 8.0);
        doc.undoStack().undo();
        QCOMPARE(size->value(), fitted);
    }

    // The command line runs the same steps: compose, emblem, mirror, mirror top-bottom, blur.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("mirrorVertical");
        // INT_MIN marks the absence of a blur, since 0 or a negative number could be a strength
        // given on the command line.
        QTest::addColumn<int>("blur"); // INT_MIN: none
        QTest::newRow("emblem only") << QStringList{} << false << false << INT_MIN;
        QTest::newRow("mirror and blur") << QStringList{"--mirror", "-b", "20"} << true << false << 20;
        QTest::newRow("both mirrors, strong blur")
            << QStringList{"--mirror-vertical", "--blur", "25451", "--mirror"} << true << true << 25451;
    }
    void commandLine()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, mirror);
        QFETCH(bool, mirrorVertical);
        QFETCH(int, blur);
        const QString emblem = writeFile("three.bmp", bmp24(kEmblemRows));
        const QString output = m_dir.filePath("out.bmp");
        // All rows write to the same name. Removing the file first keeps a run that writes nothing
        // from passing on the previous row's picture.
        QFile::remove(output);
        // The colour is given as red, green, blue, so #0000FF is the same blue as kBlueRef.
        const auto run = velmora::test::runProgram(
            QStringList{"render", "-c", "#0000FF", "-e", emblem, "-o", output} + options);
        QCOMPARE(run.exitCode, 0);

        // The expected picture is made in this process from the same emblem and colour. The two
        // mirrors give the same result in either order, but the blur has to come last, whatever
        // the order of the options.
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(emblem));
        QImage expected = doc.viewImage();
        if (mirror)
            MirrorBitmap(expected, true);
        if (mirrorVertical)
            MirrorBitmap(expected, false);
        if (blur != INT_MIN)
            QVERIFY(BlurImage(expected, blur));
        const QImage saved(output);
        // A missing or unreadable output loads as a null image, which this size check catches
        // before pixels are compared.
        QCOMPARE(saved.size(), QSize(500, 500));
        QCOMPARE(differingPixels(saved, expected), 0);
    }

    void commandLineFailures_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing emblem") << QStringList{"-e", "/nonexistent/x.bmp"} << "Cannot open file";
        // BROKEN is replaced in the test by the path of a damaged file written there.
        QTest::newRow("broken emblem") << QStringList{"-e", "BROKEN"} << "Bitmap image is not valid";
        // The number -50 is accepted as a strength and fails in the blur itself, unlike x, which
        // is refused as no whole number.
        QTest::newRow("blur -50") << QStringList{"-b", "-50"} << "Floating point division by zero";
        QTest::newRow("blur not a number")
            << QStringList{"-b", "x"} << "The blur strength must be a whole number";
    }
    void commandLineFailures()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString broken = writeFile("broken.bmp", bmp24(kEmblemRows).chopped(1));
        options.replaceInStrings(QStringLiteral("BROKEN"), broken);
        const QString output = m_dir.filePath("never.bmp");
        const auto run = velmora::test::runProgram(QStringList{"render", "-o", output} + options);
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A failure at any of these steps must leave no output file behind, the blur's included,
        // though it comes after composing.
        QVERIFY(!QFile::exists(output));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestEmblem)
#include "test_emblem.moc"
