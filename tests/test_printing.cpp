// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing at 1:1: each design printed to a PDF printer, the page drawn by poppler's pdftoppm,
// and its ink measured in millimetres on what poppler shows.

#include "app/sealprinting.h"
#include "document/sealdocument.h"
#include "document/shapedocument.h"
#include "windowtestsupport.h"

#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::test;

Q_DECLARE_METATYPE(velmora::ShapeKind)

namespace {

constexpr int kDpi = 300;

// The box of the dark pixels of an image of kDpi, in mm.
QRectF inkOf(const QImage &image)
{
    const QImage page = image.convertToFormat(QImage::Format_Grayscale8);
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    const double mm = 25.4 / kDpi;
    return QRectF(left * mm, top * mm, (right - left + 1) * mm, (bottom - top + 1) * mm);
}

// The same of the page as poppler draws it.
QRectF inkOnThePage(const QString &pdf, const QTemporaryDir &dir)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    const QString png = dir.filePath(QStringLiteral("page"));
    runProgram(pdftoppm,
               {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf, png},
               QProcessEnvironment::systemEnvironment());
    return inkOf(QImage(png + QStringLiteral(".png")));
}

std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void roundSealAtItsDiameter()
    {
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(doc.compose());
        const QString pdf = dir.filePath(QStringLiteral("round.pdf"));
        auto printer = pdfPrinter(pdf);
        QVERIFY(printSeal(doc, *printer));
        printer.reset();
        const QRectF ink = inkOnThePage(pdf, dir);
        QVERIFY2(!ink.isEmpty(), "pdftoppm is not installed, or the page is blank");
        // The widest circle's ink is the diameter across; down, the ink is the true-size
        // raster's (the default seal's lowest letters reach past its circle). A pixel of the
        // raster either side.
        QVERIFY2(std::abs(ink.width() - 40) < 0.2, qPrintable(QString::number(ink.width())));
        const QString png = dir.filePath(QStringLiteral("round.png"));
        ProductionOptions options = doc.productionOptions();
        options.dpi = kDpi;
        doc.setProductionOptions(options);
        QVERIFY(doc.exportTrueSize(png, OutputFormat::Png));
        const QRectF raster = inkOf(QImage(png));
        QVERIFY2(std::abs(ink.height() - raster.height()) < 0.2,
                 qPrintable(QStringLiteral("%1 against %2").arg(ink.height()).arg(raster.height())));
        // In the middle of the A4 page.
        QVERIFY(std::abs(ink.center().x() - 105) < 0.5);
        QVERIFY(std::abs(ink.center().y() - 148.5) < 0.5);
    }

    void shapesAtTheirOwnSize_data()
    {
        QTest::addColumn<ShapeKind>("kind");
        QTest::newRow("oval") << ShapeKind::Oval;
        QTest::newRow("stamp") << ShapeKind::Stamp;
    }
    void shapesAtTheirOwnSize()
    {
        QFETCH(ShapeKind, kind);
        QTemporaryDir dir;
        ShapeDocument doc(kind);
        const QString pdf = dir.filePath(QStringLiteral("shape.pdf"));
        auto printer = pdfPrinter(pdf);
        ProductionOptions options;
        options.diameterMm = 12; // not the shapes' size
        QVERIFY(printShape(doc, options, *printer));
        printer.reset();
        const QRectF ink = inkOnThePage(pdf, dir);
        QVERIFY2(!ink.isEmpty(), "pdftoppm is not installed, or the page is blank");
        // The design area is the outer line's ink, to a scene unit.
        const QSizeF size = doc.sizeMm();
        const double slack = 0.2 + doc.scene()->mmPerUnit;
        QVERIFY2(std::abs(ink.width() - size.width()) < slack,
                 qPrintable(QStringLiteral("%1 against %2").arg(ink.width()).arg(size.width())));
        QVERIFY2(std::abs(ink.height() - size.height()) < slack,
                 qPrintable(QStringLiteral("%1 against %2").arg(ink.height()).arg(size.height())));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
