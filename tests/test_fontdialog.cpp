// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font chooser offers what the seal draws: a face, a size, a weight and (ring 1) a colour,
// never italic; what it returns is what it showed.

#include "app/fontcolordialog.h"
#include "windowtestsupport.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace velmora;
using namespace velmora::test;

class TestFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void returnsWhatItShows_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expectedSize");
        QTest::newRow("installed face") << "Liberation Serif" << 14 << 14;
        QTest::newRow("a face this machine lacks keeps its name") << "No Such Face" << 10 << 10;
        QTest::newRow("size beyond the field") << "Tahoma" << 100000 << 512;
    }
    void returnsWhatItShows()
    {
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(int, expectedSize);
        const FontSpec current{face, size, 0x0000FF};
        FontColorDialog dialog(current);
        QCOMPARE(dialog.chosenFont(), (FontSpec{face, expectedSize, 0x0000FF}));
    }

    // Only faces, sizes, weights and a colour: no list of styles, and the sample is regular.
    void offersRegularOnly()
    {
        FontColorDialog dialog(FontSpec{QStringLiteral("Liberation Serif"), 12, 0});
        QVERIFY(!dialog.findChild<QFontDialog *>());
        QVERIFY(dialog.findChildren<QListView *>().size() <= 1); // the face box's own popup list
        const auto *sample = dialog.findChild<QLabel *>(QStringLiteral("FontSample"));
        QVERIFY(sample);
        QCOMPARE(sample->font().weight(), QFont::Normal);
        QVERIFY(!sample->font().italic());

        dialog.findChild<QFontComboBox *>(QStringLiteral("FontFace"))
            ->setCurrentFont(QFont(QStringLiteral("Liberation Sans")));
        dialog.findChild<QSpinBox *>(QStringLiteral("FontSize"))->setValue(20);
        QCOMPARE(dialog.chosenFont(), (FontSpec{QStringLiteral("Liberation Sans"), 20, 0}));
        QCOMPARE(sample->font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(sample->font().weight(), QFont::Normal);
    }

    // The weight is offered as normal and bold, and the style line names the face and style
    // the seal is really drawn with.
    void offersTheWeight_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("weight");     // the font the dialog opens with
        QTest::addColumn<QString>("choose"); // the weight button pressed, or none
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("style");
        QTest::newRow("Tahoma made bold")
            << "Tahoma" << 400 << "FontWeightBold" << 700 << "Tahoma Regular, утолщённый";
        QTest::newRow("PT Sans bold as it was") << "PT Sans" << 700 << "" << 700 << "PT Sans Bold";
        QTest::newRow("Liberation Sans back to normal")
            << "Liberation Sans" << 700 << "FontWeightNormal" << 400 << "Liberation Sans Regular";
        QTest::newRow("a template's other weight is kept") << "PT Sans" << 600 << "" << 600 << "PT Sans Bold";
        QTest::newRow("another weight given up")
            << "Tahoma" << 600 << "FontWeightNormal" << 400 << "Tahoma Regular";
    }
    void offersTheWeight()
    {
        QFETCH(QString, face);
        QFETCH(int, weight);
        QFETCH(QString, choose);
        QFETCH(int, chosen);
        QFETCH(QString, style);
        FontColorDialog dialog(FontSpec{face, 12, 0x00FF0000, weight});
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("FontWeightNormal")));
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("FontWeightBold")));
        if (!choose.isEmpty())
            dialog.findChild<QRadioButton *>(choose)->click();
        QCOMPARE(dialog.chosenFont(), (FontSpec{face, 12, 0x00FF0000, chosen}));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("FontStyle"))->text(), style);
        const QFont sample = dialog.findChild<QLabel *>(QStringLiteral("FontSample"))->font();
        QCOMPARE(sample.weight(), QFont::Weight(chosen));
        QVERIFY(!sample.italic());
    }

    // Rings 2 to 4 are drawn in the seal's colour: their chooser has no colour, and may give
    // the ring's own font up.
    void otherRingsChooseNoColour_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::newRow("a font of its own") << false;
        QTest::newRow("as the rings") << true;
    }
    void otherRingsChooseNoColour()
    {
        QFETCH(bool, follow);
        FontColorDialog dialog(FontSpec{QStringLiteral("Tahoma"), 9, 0, kBoldWeight}, nullptr,
                               FontColorDialog::Use::OtherRing);
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        QVERIFY(std::none_of(buttons.begin(), buttons.end(),
                             [](QPushButton *b) { return b->text().startsWith(u'#'); }));
        auto *followButton = dialog.findChild<QPushButton *>(QStringLiteral("FontFollowRingFont"));
        QVERIFY(followButton);
        if (follow)
            followButton->click();
        QCOMPARE(dialog.result(), follow ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.followsRingFont(), follow);
        QCOMPARE(dialog.chosenFont(), (FontSpec{QStringLiteral("Tahoma"), 9, 0, kBoldWeight}));
        // Ring 1's chooser keeps its colour and has no way to follow.
        FontColorDialog first(FontSpec{QStringLiteral("Tahoma"), 9, 0x0000FF, kNormalWeight});
        QVERIFY(!first.findChild<QPushButton *>(QStringLiteral("FontFollowRingFont")));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestFontDialog)
#include "test_fontdialog.moc"
