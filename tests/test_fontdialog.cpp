// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font chooser offers what the seal draws: a face in its regular style, a size and a
// colour; what it returns is what it showed.

#include "app/fontcolordialog.h"
#include "windowtestsupport.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QListView>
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

    // Only faces, sizes and a colour: no list of styles, and the sample is regular.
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
};

VELMORA_WINDOW_TEST_MAIN(TestFontDialog)
#include "test_fontdialog.moc"
