// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The view shows what the controls say: made again from the seal, it brings the loaded emblem
// in the present seal colour and the mirroring the boxes show; with "сразу" every change of the
// design composes at once.

#include "app/mainwindow.h"
#include "bmpfixtures.h"
#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "windowtestsupport.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::test;

namespace {

// Builds documents in code, changes them and compares the view pixel by pixel, either with an
// image put together here from the seal, the emblem and the mirrors or with the view after a fresh
// compose(). Slots ending in _data supply the rows for the slot of the same name. The emblem file
// is written once before the tests and shared by path, while each test makes its own SealDocument.
// The last test goes through MainWindow and the stored application settings, so it sets the stored
// value before it relies on it.
constexpr ColorRef kBlueRef = 0x00FF0000; // 0x00BBGGRR
// In this byte order the low byte is red; the same number read as a QRgb would be blue, so colours
// are converted before they are compared with pixels.
constexpr ColorRef kRedRef = 0x000000FF;

// A 6 x 4 emblem: a black block on white, the bottom-left corner white (transparent).
QList<QList<QRgb>> emblemRows()
{
    // The outer list is y and the inner one x. Black covers x 1 to 5 and y 0 to 2, so column 0 and
    // row 3 stay white. The tests sample the pixel (2, 1), which lies inside the block.
    QList<QList<QRgb>> rows(4, QList<QRgb>(6, kWhite));
    for (int y = 0; y < 3; ++y)
        for (int x = 1; x < 6; ++x)
            rows[y][x] = kBlack;
    return rows;
}

// The ways the view is made again in the first test: a full composition, applying one letter, and
// moving the emblem, where setting the value is enough.
enum class Remake { Compose, Apply, EmblemMove };

} // namespace

// Lets a test data column carry the enum. The macro has to stand at global scope, hence its place
// after the unnamed namespace.
Q_DECLARE_METATYPE(Remake)

class TestViewFromSeal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by initTestCase; the file lies in m_dir and goes with it when the test object is
    // destroyed.
    QString m_emblemPath;

private slots:
    // Qt Test runs this slot once before the others, and if a check fails here the tests that need
    // the emblem file do not run.
    void initTestCase()
    {
        m_emblemPath = m_dir.filePath(QStringLiteral("block.bmp"));
        QFile file(m_emblemPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bmp24(emblemRows()));
    }

    void emblemAndMirrorsAfterTheSeal_data()
    {
        QTest::addColumn<Remake>("remake");
        QTest::addColumn<bool>("emblem");
        QTest::addColumn<bool>("leftRight");
        QTest::addColumn<bool>("topBottom");
        // Three remakes with five combinations each give 15 rows. std::pair deduces const char *
        // for the names, so literals of different lengths still make a list of one type.
        for (const auto &[name, remake] :
             {std::pair{"composition", Remake::Compose}, std::pair{"apply", Remake::Apply},
              std::pair{"emblem move", Remake::EmblemMove}}) {
            QTest::addRow("%s, plain", name) << remake << false << false << false;
            QTest::addRow("%s, emblem", name) << remake << true << false << false;
            QTest::addRow("%s, emblem, left-right", name) << remake << true << true << false;
            QTest::addRow("%s, top-bottom", name) << remake << false << false << true;
            QTest::addRow("%s, emblem, both mirrors", name) << remake << true << true << true;
        }
    }
    void emblemAndMirrorsAfterTheSeal()
    {
        QFETCH(Remake, remake);
        QFETCH(bool, emblem);
        QFETCH(bool, leftRight);
        QFETCH(bool, topBottom);
        SealDocument doc;
        doc.setChosenColor(kBlueRef);
        QVERIFY(doc.compose());
        if (emblem)
            QVERIFY(doc.loadEmblem(m_emblemPath));
        doc.setChecked(role::mirrorLeftRight, leftRight);
        doc.setChecked(role::mirrorTopBottom, topBottom);
        // The expected image below is built without a blur, so if the remake carried this one
        // over, the comparison would find differing pixels.
        QVERIFY(doc.blur()); // a one-off: not repeated

        switch (remake) {
        case Remake::Compose:
            doc.setChosenColor(kRedRef);
            QVERIFY(doc.compose());
            break;
        case Remake::Apply:
            QVERIFY(doc.chooseLetter(1, 0));
            doc.setValue(IntField::SpinEdit29, 240);
            doc.setValue(IntField::SpinEdit30, 300);
            QVERIFY(doc.applyLetter(1));
            break;
        case Remake::EmblemMove:
            doc.setValue(role::emblemY, 40);
            break;
        }

        // The expectation is built in the order the view must follow: bare seal, recoloured
        // emblem, then mirrors. Drawing the emblem before mirroring makes it flip together with
        // the seal. QImage detaches on writing, so the document's own bitmap stays as it is.
        QImage expected = doc.stampBitmap();
        if (emblem) {
            QImage picture(m_emblemPath);
            recolourEmblem(picture, doc.stampColor());
            drawEmblem(expected, picture, doc.value(role::emblemX), doc.value(role::emblemY));
        }
        if (leftRight)
            MirrorBitmap(expected, true);
        if (topBottom)
            MirrorBitmap(expected, false);
        QCOMPARE(differingPixels(doc.viewImage(), expected), 0);
        // The sample is the emblem's pixel (2, 1), black in the file. The image is 500 pixels wide
        // and high, so a mirrored coordinate is 499 minus the plain one: with emblemY at 40, y is
        // 41 and lands on 458 after the top-bottom mirror.
        if (emblem) {
            // The emblem stands in the seal's present colour, red after the new composition.
            const int x = doc.value(role::emblemX) + 2, y = doc.value(role::emblemY) + 1;
            QCOMPARE(rgbAt(doc.viewImage(), leftRight ? 499 - x : x, topBottom ? 499 - y : y),
                     toQColor(doc.stampColor()).rgb() & 0xFFFFFF);
        }
    }

    // Without "сразу", "применить" still leaves the composed copy of the letter on the seal.
    void applyWithoutAtOnceKeepsTheOldCopy()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        const QImage composed = doc.stampBitmap();
        QVERIFY(doc.chooseLetter(2, 0));
        doc.setValue(IntField::SpinEdit32, 240);
        QVERIFY(doc.applyLetter(2));
        QImage recomposed;
        {
            // A second document takes the same settings and letter tables through a template and
            // composes from nothing, so its seal holds the moved letter without the earlier copy.
            SealDocument again;
            again.applyTemplate(templateFromSettings(doc.settings(), doc.letterTables()));
            QVERIFY(again.compose());
            recomposed = again.stampBitmap();
        }
        // The old copy is where it was: more ink than the recomposed seal has.
        QVERIFY(differingPixels(doc.stampBitmap(), recomposed) > 0);
        // Guards the other side: without it, an applyLetter() that drew nothing would also satisfy
        // the check above.
        QVERIFY(differingPixels(doc.stampBitmap(), composed) > 0);
    }

    // What composes at once with "сразу", and what the view shows of a change without it.
    void composeAtOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("composes");
        QTest::addColumn<bool>("showsWithout"); // the view shows the design without "сразу"
        QTest::newRow("circle size") << "circle" << true << false;
        QTest::newRow("centre text x") << "centre x" << true << false;
        QTest::newRow("a drawn switch") << "switch" << true << false;
        QTest::newRow("ring text") << "ring text" << true << false;
        QTest::newRow("centre text") << "memo" << true << false;
        QTest::newRow("a table row through its field") << "row" << true << false;
        QTest::newRow("colour") << "colour" << true << false;
        QTest::newRow("first-ring font") << "font" << true << false;
        QTest::newRow("along switch") << "along" << true << false;
        QTest::newRow("template") << "template" << true << false;
        // This row has both flags set: the view follows the emblem without a composition, and with
        // "сразу" one still runs.
        QTest::newRow("emblem position") << "emblem" << true << true;
        // This row and the next expect no composition, and composing afterwards by hand must not
        // alter a pixel of the view.
        QTest::newRow("choosing a letter") << "choose" << false << true;
        QTest::newRow("blur strength") << "blur strength" << false << true;
    }
    void composeAtOnce()
    {
        QFETCH(QString, change);
        QFETCH(bool, composes);
        QFETCH(bool, showsWithout);
        for (const bool atOnce : {true, false}) {
            SealDocument doc;
            QVERIFY(doc.compose());
            QVERIFY(doc.compose()); // the frame of the first layout gone, as from any later one
            QVERIFY(doc.loadEmblem(m_emblemPath));
            QVERIFY(doc.chooseLetter(1, 5));
            doc.setComposeAtOnce(atOnce);
            // Attached after setComposeAtOnce(), because switching it on composes and emits
            // autoComposed itself; the count below then belongs to the change alone.
            QSignalSpy composed(&doc, &SealDocument::autoComposed);

            if (change == "circle") {
                doc.setValue(IntField::SpinEdit3, 440);
            } else if (change == "centre x") {
                doc.setValue(IntField::SpinEdit21, 90);
            } else if (change == "switch") {
                doc.setChecked(Switch::CheckBox7, false);
            } else if (change == "ring text") {
                doc.setText(TextField::Edit2, QStringLiteral("ООО Ромашка"));
            } else if (change == "memo") {
                doc.setText(TextField::Memo1, QStringLiteral("ПЕЧАТЬ"));
            } else if (change == "row") {
                // The field edits the row chosen above, row 5 of ring index 1.
                doc.setValue(IntField::SpinEdit30, 260);
            } else if (change == "colour") {
                doc.setChosenColor(kRedRef);
            } else if (change == "font") {
                doc.setFirstRingFont({QStringLiteral("Liberation Serif"), 12, 0});
            } else if (change == "along") {
                doc.setChecked(Switch::AlongCircle3, true);
            } else if (change == "template") {
                // Two texts change here but arrive in one template, so the expected count is still
                // one composition.
                StampSettings design = doc.settings();
                design.texts[std::size_t(TextField::Edit1)] = QStringLiteral("ООО Ромашка");
                design.intTexts[std::size_t(IntField::SpinEdit5)] = QStringLiteral("5");
                doc.applyTemplate(templateFromSettings(design, doc.letterTables()));
            } else if (change == "emblem") {
                doc.setValue(role::emblemX, 150);
            } else if (change == "choose") {
                QVERIFY(doc.chooseLetter(2, 10));
            } else if (change == "blur strength") {
                doc.setValue(role::blurStrength, 40);
            }
            QCOMPARE(composed.count(), atOnce && composes ? 1 : 0);
            // The view is kept before the manual compose() and compared with the one after it. No
            // difference means the view already showed the design. For "circle" without "сразу"
            // the images must differ, so a change that had no visible effect would fail too.
            const QImage shown = doc.viewImage();
            QVERIFY(doc.compose());
            QCOMPARE(differingPixels(shown, doc.viewImage()) == 0, atOnce || showsWithout);
        }
    }

    // A seal colour that passed through white brings the emblem back in the next colour: the
    // emblem is recoloured from its file's pixels each time.
    void emblemSurvivesAWhiteSeal_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("сразу") << true;
        QTest::newRow("composed, then a cancelled emblem load") << false;
    }
    void emblemSurvivesAWhiteSeal()
    {
        QFETCH(bool, atOnce);
        SealDocument doc;
        doc.setComposeAtOnce(atOnce);
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(m_emblemPath));
        // White is the critical step: white counts as transparent in an emblem, so recolouring the
        // already white bitmap to blue would find no ink left.
        for (const ColorRef colour : {ColorRef(0xFFFFFF), kBlueRef}) {
            doc.setChosenColor(colour);
            if (!atOnce) {
                QVERIFY(doc.compose());
                // A load with no path stands for a cancelled dialog; it succeeds, keeps the emblem
                // loaded earlier and leaves it in the present seal colour.
                QVERIFY(doc.loadEmblem(std::nullopt));
            }
        }
        QImage expected = doc.loadedEmblem();
        recolourEmblem(expected, kBlueRef);
        QCOMPARE(doc.emblemBitmap(), expected);
        QCOMPARE(rgbAt(doc.emblemBitmap(), 2, 1), kBlue);
        // The emblem stands at (200, 200) by default, so its black pixel (2, 1) shows at (202,
        // 201).
        QCOMPARE(rgbAt(doc.viewImage(), 200 + 2, 200 + 1), kBlue);
    }

    void switchingAtOnceOnComposes()
    {
        SealDocument doc;
        QSignalSpy composed(&doc, &SealDocument::autoComposed);
        // Switching on composes by itself, even in a new document. After switching off, the field
        // change below must leave the count at 1.
        doc.setComposeAtOnce(true);
        QCOMPARE(composed.count(), 1);
        QVERIFY(doc.hasStamp());
        doc.setComposeAtOnce(false);
        doc.setValue(IntField::SpinEdit21, 90);
        QCOMPARE(composed.count(), 1);
    }

    // The window remembers "сразу" between runs, off the first time; an error of a composition
    // at once is shown once, not at every keystroke.
    void windowRemembersAtOnce()
    {
        // The setting outlives the AppSettings object that writes it, so a value left by an
        // earlier run is reset to the first-run state here.
        AppSettings().setComposeAtOnce(false);
        {
            // The scope ends the first window before the second one is made, like two runs of the
            // program. The window is declared last and so goes before the document and dialogs it
            // was given.
            SealDocument doc;
            ScriptedDialogs dialogs;
            MainWindow window(doc, dialogs, QString());
            auto *box = window.findChild<QCheckBox *>(QStringLiteral("ComposeAtOnce"));
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("сразу"));
            QVERIFY(!box->isChecked());
            QVERIFY(!doc.composesAtOnce());
            QVERIFY(!doc.hasStamp());

            // The "x" in the first table stands where an integer is read, so any composition of
            // this design fails with the same message.
            doc.applyTemplate(templateFromSettings(
                doc.settings(), {{LetterTable{"A", "1", "x", "0", "**----**"}, {}, {}, {}}}));
            box->click();
            QVERIFY(doc.composesAtOnce());
            doc.setValue(IntField::SpinEdit21, 91);
            doc.setValue(IntField::SpinEdit21, 92);
            // The click and the two edits give three chances to report the error; comparing the
            // whole list checks both its wording and that it came once.
            QCOMPARE(dialogs.errors, QStringList{QStringLiteral("'x' is not a valid integer value")});
        }
        QVERIFY(AppSettings().composeAtOnce());
        SealDocument doc;
        ScriptedDialogs dialogs;
        MainWindow window(doc, dialogs, QString());
        QVERIFY(window.findChild<QCheckBox *>(QStringLiteral("ComposeAtOnce"))->isChecked());
        QVERIFY(doc.composesAtOnce());
        QVERIFY(doc.hasStamp()); // the view shows the design from the start
        // Switching off is stored as well, which also leaves the setting off for whatever runs
        // next.
        window.findChild<QCheckBox *>(QStringLiteral("ComposeAtOnce"))->click();
        QVERIFY(!AppSettings().composeAtOnce());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included after the class.
VELMORA_WINDOW_TEST_MAIN(TestViewFromSeal)
#include "test_viewfromseal.moc"
