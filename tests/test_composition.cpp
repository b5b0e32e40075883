// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "testsupport.h"

#include <QElapsedTimer>

using namespace velmora;
using velmora::test::kBlack;
using velmora::test::kWhite;
using velmora::test::rgbAt;

namespace {

// Only the circles: rings and centre texts switched off.
void circlesOnly(SealDocument &doc)
{
    for (Switch s : {Switch::CheckBox4, Switch::CheckBox5, Switch::CheckBox8, Switch::CheckBox15,
                     Switch::CheckBox9, Switch::CheckBox10})
        doc.setChecked(s, false);
}

// Pixels of the seal's middle row (249) that are not white, as runs "from-to".
QStringList inkRuns(const QImage &image, int row)
{
    QStringList runs;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool ink = x < image.width() && rgbAt(image, x, row) != kWhite;
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            runs << QStringLiteral("%1-%2").arg(start).arg(x - 1);
            start = -1;
        }
    }
    return runs;
}

} // namespace

class TestComposition : public QObject
{
    Q_OBJECT

private slots:
    void defaultCircleBoxes()
    {
        SealDocument doc;
        circlesOnly(doc);
        QVERIFY(doc.compose());
        const QImage &seal = doc.stampBitmap();
        QCOMPARE(seal.size(), QSize(500, 500));
        // Circle 1 is three pixels wide around its box edge; the others one pixel, on the
        // first and last pixel of their boxes (right and bottom edges excluded).
        const QStringList expected = {"9-11",    "30-30",   "50-50",   "70-70",   "90-90",
                                      "409-409", "429-429", "449-449", "469-469", "488-490"};
        QCOMPARE(inkRuns(seal, 249), expected);
        QCOMPARE(inkRuns(seal, 250), expected);
        QImage turned = seal.transformed(QTransform().rotate(90));
        QCOMPARE(inkRuns(turned.mirrored(true, false), 249), expected);
        QCOMPARE(rgbAt(seal, 30, 249), kBlack);
        QCOMPARE(rgbAt(seal, 0, 0), kWhite); // no layout ran, so no frame
    }

    void penWidthRules_data()
    {
        QTest::addColumn<int>("width1");
        QTest::addColumn<int>("width2");
        QTest::addColumn<QString>("leftRun1");
        QTest::addColumn<QString>("leftRun2");
        QTest::newRow("zero draws one pixel") << 0 << 0 << "10-10"
                                              << "30-30";
        QTest::newRow("negative first is one") << -5 << 1 << "10-10"
                                               << "30-30";
        QTest::newRow("negative keeps previous") << 5 << -1 << "8-12"
                                                 << "28-32";
        QTest::newRow("wide pens") << 4 << 2 << "9-12"
                                   << "30-31";
    }
    void penWidthRules()
    {
        QFETCH(int, width1);
        QFETCH(int, width2);
        QFETCH(QString, leftRun1);
        QFETCH(QString, leftRun2);
        SealDocument doc;
        circlesOnly(doc);
        for (Switch s : {Switch::CheckBox3, Switch::CheckBox6, Switch::CheckBox7})
            doc.setChecked(s, false);
        doc.setValue(IntField::SpinEdit5, width1);
        doc.setValue(IntField::SpinEdit6, width2);
        QVERIFY(doc.compose());
        const QStringList runs = inkRuns(doc.stampBitmap(), 249);
        QCOMPARE(runs.value(0), leftRun1);
        QCOMPARE(runs.value(1), leftRun2);
    }

    void allSwitchesOffGivesWhite()
    {
        SealDocument doc;
        for (std::size_t i = 0; i < kSwitchCount; ++i)
            doc.setChecked(Switch(i), false);
        QVERIFY(doc.compose());
        QImage white(500, 500, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(velmora::test::differingPixels(doc.viewImage(), white), 0);
        QCOMPARE(doc.viewSize(), QSize(500, 500));
    }

    void circleOneMovesTheCentre()
    {
        SealDocument doc;
        circlesOnly(doc);
        doc.setValue(IntField::SpinEdit4, 450);
        QCOMPARE(doc.value(IntField::SpinEdit2), 470); // lowering circle 1 passes nothing on
        QVERIFY(doc.compose());
        const QImage &seal = doc.stampBitmap();
        // Circle 1: box (10,10)-(450,450), centre 229.5; circle 2: (-10,-10)-(470,470).
        const QStringList runs = inkRuns(seal, 229);
        QCOMPARE(runs.first(), QStringLiteral("9-11")); // circle 2's left edge at -10 is cut off
        QVERIFY(rgbAt(seal, 0, 0) != kWhite || inkRuns(seal, 0).size() == 2);
        QVERIFY(runs.contains(QStringLiteral("448-450")));
        QVERIFY(runs.contains(QStringLiteral("469-469")));
    }

    void colourReachesTheSealAtTheNextComposition()
    {
        SealDocument doc;
        circlesOnly(doc);
        QVERIFY(doc.compose());
        doc.setChosenColor(0x000000FF); // red
        QCOMPARE(rgbAt(doc.viewImage(), 30, 249), kBlack);
        QCOMPARE(doc.stampColor(), ColorRef(0));
        QVERIFY(doc.compose());
        QCOMPARE(doc.stampColor(), ColorRef(0x000000FF));
        QCOMPARE(rgbAt(doc.viewImage(), 30, 249), QRgb(0xFF0000));
    }

    void centreTextsStandAtTheirTopLeft()
    {
        SealDocument doc;
        circlesOnly(doc);
        doc.setChecked(Switch::CheckBox10, true);
        doc.setText(TextField::Memo2, QStringLiteral("HH\r\nH"));
        QVERIFY(doc.compose());
        const QImage &seal = doc.stampBitmap();
        // One run from (100, 240): nothing above or left of that corner, ink right of it.
        for (int x = 92; x < 99; ++x)
            QCOMPARE(rgbAt(seal, x, 250), kWhite);
        bool inked = false;
        for (int x = 100; x < 160 && !inked; ++x)
            inked = rgbAt(seal, x, 250) != kWhite;
        QVERIFY(inked);
        // The line break is not honoured: nothing lands on the next text line.
        for (int y = 262; y < 290; ++y)
            for (int x = 100; x < 130; ++x)
                QCOMPARE(rgbAt(seal, x, y), kWhite);
    }

    void viewIsACopy()
    {
        SealDocument doc;
        QVERIFY(!doc.viewHasImage());
        QCOMPARE(doc.viewSize(), QSize(467, 392));
        QVERIFY(doc.compose());
        QVERIFY(doc.viewHasImage());
        QCOMPARE(doc.viewImage(), doc.stampBitmap());
    }

    // Any integer in any field composes without a crash or a hang.
    void extremeIntegers_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("smallest") << int(-2147483648LL);
        QTest::newRow("minus one") << -1;
        QTest::newRow("zero") << 0;
        QTest::newRow("largest") << 2147483647;
    }
    void extremeIntegers()
    {
        QFETCH(int, value);
        // Each field alone, then all of them at once.
        for (std::size_t i = 0; i <= kIntFieldCount; ++i) {
            SealDocument doc;
            if (i < kIntFieldCount) {
                doc.setValue(IntField(i), value);
            } else {
                for (std::size_t j = 0; j < kIntFieldCount; ++j)
                    doc.setValue(IntField(j), value);
            }
            QElapsedTimer clock;
            clock.start();
            doc.compose();
            doc.compose();
            // A guard against a hang, not a speed measurement.
            QVERIFY2(clock.elapsed() < 5000,
                     qPrintable(fieldName(IntField(std::min(i, kIntFieldCount - 1)))));
            QCOMPARE(doc.stampBitmap().size(), QSize(500, 500));
        }
    }
};

VELMORA_TEST_MAIN(TestComposition)
#include "test_composition.moc"
