// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "testsupport.h"

using namespace velmora;

// Sizes of circles 2, 3 and 4 stay below the next larger circle; only the inner field's own
// change runs the test.
class TestCircleRule : public QObject
{
    Q_OBJECT

private slots:
    // The rows start from a new document with circles of 490, 470, 450, 430 and 410. A size that
    // reaches the next larger circle is set to one below it: 600 against 490 gives 489, and 470
    // against 470 gives 469.
    void rule_data()
    {
        QTest::addColumn<int>("field"); // the field typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("sizes"); // circles 1 to 5 afterwards
        QTest::newRow("circle 2 equal to circle 1")
            << int(IntField::SpinEdit2) << "490" << QList<int>{490, 489, 450, 430, 410};
        QTest::newRow("circle 2 above circle 1")
            << int(IntField::SpinEdit2) << "600" << QList<int>{490, 489, 450, 430, 410};
        QTest::newRow("circle 2 below stays")
            << int(IntField::SpinEdit2) << "480" << QList<int>{490, 480, 450, 430, 410};
        QTest::newRow("circle 3 against circle 2")
            << int(IntField::SpinEdit3) << "470" << QList<int>{490, 470, 469, 430, 410};
        QTest::newRow("circle 4 against circle 3")
            << int(IntField::SpinEdit9) << "999" << QList<int>{490, 470, 450, 449, 410};
        // Circle 1 drops below circle 2, which keeps its 470: the rule looks outward from the
        // field that was changed, not inward to its neighbours.
        QTest::newRow("lowering circle 1 passes nothing on")
            << int(IntField::SpinEdit4) << "400" << QList<int>{400, 470, 450, 430, 410};
        QTest::newRow("lowering circle 2 passes nothing on")
            << int(IntField::SpinEdit2) << "100" << QList<int>{490, 100, 450, 430, 410};
        QTest::newRow("circle 5 has no rule")
            << int(IntField::SpinEdit13) << "500" << QList<int>{490, 470, 450, 430, 500};
        QTest::newRow("cleared field reads 0")
            << int(IntField::SpinEdit2) << "" << QList<int>{490, 0, 450, 430, 410};
        QTest::newRow("lone minus reads 0")
            << int(IntField::SpinEdit3) << "-" << QList<int>{490, 470, 0, 430, 410};
    }
    void rule()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QList<int>, sizes);
        SealDocument doc;
        doc.setIntText(IntField(field), typed);
        // The field numbers do not follow the circle numbers, so this array fixes the order,
        // outermost first, in which the expected sizes are listed.
        const IntField circles[] = {IntField::SpinEdit4, IntField::SpinEdit2, IntField::SpinEdit3,
                                    IntField::SpinEdit9, IntField::SpinEdit13};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(doc.value(circles[k]), sizes.at(k));
    }

    void correctionRaisesOneMoreChange()
    {
        SealDocument doc;
        // Collects the text at the moment of each signal. 495 is announced as typed first, then
        // 489 as the correction, so a listener sees two changes for one entry.
        QList<QString> shown;
        connect(&doc, &SealDocument::intFieldChanged, &doc, [&](IntField f) {
            if (f == IntField::SpinEdit2)
                shown << doc.intText(f);
        });
        doc.setIntText(IntField::SpinEdit2, QStringLiteral("495"));
        QCOMPARE(shown, (QList<QString>{QStringLiteral("495"), QStringLiteral("489")}));
        // The same text again is no change at all.
        doc.setValue(IntField::SpinEdit2, 489);
        QCOMPARE(shown.size(), 2);
    }

    // 32-bit arithmetic wraps as the original's did: one below the smallest is the largest.
    void smallestOuterCircle()
    {
        SealDocument doc;
        // Any size of circle 2 reaches this outer circle, so 5 is corrected to -2147483648 - 1,
        // which wraps to 2147483647. Circle 1 must be set first, as changing it does not run the
        // rule on circle 2.
        doc.setValue(IntField::SpinEdit4, int(-2147483648LL));
        doc.setValue(IntField::SpinEdit2, 5);
        QCOMPARE(doc.value(IntField::SpinEdit2), 2147483647);
    }
};

VELMORA_TEST_MAIN(TestCircleRule)
#include "test_circlerule.moc"
