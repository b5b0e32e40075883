// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The document's side of the design file: what the extra section holds reaches the design on
// load and comes from it on save.

#include "document/sealdocument.h"
#include "files/bmpreader.h"
#include "files/filewriting.h"
#include "files/templatecodec.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace velmora;
using namespace velmora::test;

namespace {

QImage bmp(const QString &path)
{
    QByteArray bytes;
    QImage image;
    readWholeFile(path, &bytes);
    readBmp(bytes, &image);
    return image;
}

} // namespace

class TestDesignFile : public QObject
{
    Q_OBJECT

private slots:
    // Everything the window's controls cannot show survives a save and a load in a fresh
    // design; the emblem comes back as its file held it, not in the seal colour it was drawn in.
    void extrasSurviveSaveAndLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("design.txt"));
        SealDocument doc;
        doc.setFirstRingFont({QStringLiteral("Liberation Serif"), 14, 0x00345678});
        doc.setChecked(ringControls(1).alongCircle, true);
        ProductionOptions production = doc.productionOptions();
        production.diameterMm = 42.5;
        production.dpi = 2400;
        production.black = false;
        production.negative = true;
        production.bilevel = true;
        doc.setProductionOptions(production);
        doc.setChosenColor(0x000000FF);
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(samplePath(QStringLiteral("gerb/shield.bmp"))));
        QVERIFY(doc.emblemBitmap() != bmp(samplePath(QStringLiteral("gerb/shield.bmp"))));
        QVERIFY(doc.saveTemplate(path));

        SealDocument loaded;
        QVERIFY(loaded.loadTemplate(path));
        QCOMPARE(loaded.firstRingFont(), doc.firstRingFont());
        QVERIFY(loaded.productionOptions() == doc.productionOptions());
        QCOMPARE(differingPixels(loaded.loadedEmblem(), bmp(samplePath(QStringLiteral("gerb/shield.bmp")))),
                 0);
        QVERIFY(loaded.settings() == doc.settings());
        QCOMPARE(loaded.letterTables(), doc.letterTables());

        // Placed again, it takes the loaded seal colour.
        QVERIFY(loaded.compose());
        QVERIFY(loaded.loadEmblem(std::nullopt));
        QCOMPARE(differingPixels(loaded.emblemBitmap(), doc.emblemBitmap()), 0);

        const QString again = dir.filePath(QStringLiteral("again.txt"));
        QVERIFY(loaded.saveTemplate(again));
        QCOMPARE(readAll(again), readAll(path));
    }

    // A file with the extra section reads into the design and writes back the same design (the
    // emblem's PNG may be encoded anew).
    void sectionFileRoundTrip()
    {
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(doc.loadTemplate(templatePath(QStringLiteral("velmora_section.txt"))));
        QCOMPARE(doc.firstRingFont(), (FontSpec{QStringLiteral("Times New Roman"), 12, 0x0034AB12}));
        for (int ring = 0; ring < kRingCount; ++ring)
            QCOMPARE(doc.isChecked(ringControls(ring).alongCircle), ring != 1);
        QCOMPARE(doc.productionOptions().diameterMm, 41.5);
        QCOMPARE(doc.productionOptions().dpi, 600);
        QVERIFY(!doc.productionOptions().black);
        QVERIFY(doc.productionOptions().negative);
        QVERIFY(doc.productionOptions().bilevel);
        QCOMPARE(doc.loadedEmblem().size(), QSize(3, 2));
        const QString saved = dir.filePath(QStringLiteral("saved.txt"));
        QVERIFY(doc.saveTemplate(saved));
        TemplateData written, original;
        QVERIFY(decodeTemplate(readAll(saved), &written));
        QVERIFY(decodeTemplate(readAll(templatePath(QStringLiteral("velmora_section.txt"))), &original));
        QVERIFY(written == original);
    }

    // A file without the section is a design that uses nothing new: what it does not say
    // takes the default, whatever the design held before.
    void plainFileResetsTheExtras()
    {
        SealDocument doc;
        QVERIFY(doc.loadTemplate(templatePath(QStringLiteral("velmora_section.txt"))));
        QVERIFY(doc.loadTemplate(templatePath(QStringLiteral("adjusted.txt"))));
        QCOMPARE(doc.firstRingFont(), StampSettings::defaults().firstRingFont);
        QVERIFY(doc.productionOptions() == ProductionOptions{});
        for (int ring = 0; ring < kRingCount; ++ring)
            QVERIFY(!doc.isChecked(ringControls(ring).alongCircle));
        QVERIFY(doc.loadedEmblem().isNull());
    }

    // A design that uses nothing new is today's file, byte for byte.
    void plainDesignWritesNoSection()
    {
        QTemporaryDir dir;
        SealDocument doc;
        const QString path = dir.filePath(QStringLiteral("default.txt"));
        QVERIFY(doc.saveTemplate(path));
        QCOMPARE(readAll(path), readAll(templatePath(QStringLiteral("default.txt"))));
        QVERIFY(!readAll(path).contains("***velmora***"));
    }

    // A bad value anywhere fails the load and changes nothing, extras included.
    void badSectionChangesNothing()
    {
        QTemporaryDir dir;
        QByteArray bytes = readAll(templatePath(QStringLiteral("velmora_section.txt")));
        bytes.replace("Dpi=600", "Dpi=lots");
        const QString path = dir.filePath(QStringLiteral("bad.txt"));
        QVERIFY(writeFileAtomically(path, bytes));
        SealDocument doc;
        doc.setFirstRingFont({QStringLiteral("Liberation Mono"), 9, 0x00111111});
        const DesignState before = doc.state();
        const int steps = doc.undoStack().count();
        const Status s = doc.loadTemplate(path);
        QVERIFY(!s);
        QVERIFY2(s.message().contains(QStringLiteral("Dpi")), qPrintable(s.message()));
        QVERIFY(doc.state() == before);
        QCOMPARE(doc.undoStack().count(), steps);
    }
};

VELMORA_TEST_MAIN(TestDesignFile)
#include "test_designfile.moc"
