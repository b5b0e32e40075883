// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/integerfield.h"
#include "app/letterlist.h"
#include "app/linklabel.h"
#include "app/mainwindow.h"
#include "app/sealview.h"
#include "document/sealdocument.h"
#include "files/templatecodec.h"
#include "windowtestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace velmora;
using velmora::test::ScriptedDialogs;
using velmora::test::TestWindow;

namespace {

// The window under test with its document and scripted dialogs, plus typing. A test queues a
// dialog's answer in dialogs before the click that asks for it, so no real dialog waits for a
// user.
struct Window : TestWindow {
    // Sends real key presses to the field's editor, so the text takes the same way as a user's.
    // The old text is selected and deleted first, and the keys come one by one: the field passes
    // through an empty text and partial numbers before the last key.
    void type(IntField f, const QString &text)
    {
        IntegerField *w = field(f);
        w->editor()->selectAll();
        QTest::keyClick(w->editor(), Qt::Key_Backspace);
        QTest::keyClicks(w->editor(), text);
    }
};

} // namespace

// Tests of the main window through its widgets, found by object name, and through the document
// behind them. Every test builds a Window of its own, so no test depends on what another left
// behind. Most go one of two ways: act on a widget and read the document, or change the document
// and read the widget.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void captionAndStartState()
    {
        Window w;
        // The caption marks unsaved changes; a fresh design has none. The one test that pins the
        // version: the caption as it must read (the others follow kProgramVersion).
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Velmora ver 1.2[*]"));
        // windowTitle() returns the text with Qt's "[*]" placeholder still in it; Qt puts an
        // asterisk there while the window is marked modified.
        QVERIFY(!w.window.isWindowModified());
        QCOMPARE(w.find<QWidget>(QStringLiteral("Form1"))->size(), QSize(1085, 790));
        auto *view = w.find<SealView>(QStringLiteral("Image1"));
        QVERIFY(view);
        // Nothing is composed yet, so there is no image and the view has its starting size.
        // Composing makes it 500 by 500, as a later test checks.
        QVERIFY(view->image().isNull());
        QCOMPARE(view->size(), QSize(467, 392));
        QCOMPARE(view->pos(), QPoint(262, 31));
        QCOMPARE(w.find<QLabel>(QStringLiteral("Label27"))->text(), QStringLiteral("0"));
        QCOMPARE(w.find<QLabel>(QStringLiteral("Label28"))->text(), QStringLiteral("0"));
        // isHidden() tells whether the label itself was hidden. isVisible() would be false for
        // every widget here, since the window is not shown. The text is in place beforehand, so
        // showing the label is enough.
        QVERIFY(w.find<QLabel>(QStringLiteral("Label32"))->isHidden());
        QCOMPARE(w.find<QLabel>(QStringLiteral("Label32"))->text(), QStringLiteral("Обнаружено обновление"));
        // Waits for CheckBox16, which starts unchecked.
        QVERIFY(!w.find<QPushButton>(QStringLiteral("Button35"))->isEnabled());
        // The apply buttons stay off until a seal has been composed.
        for (const char *apply : {"Button17", "Button19", "Button20"})
            QVERIFY(!w.find<QPushButton>(QString::fromLatin1(apply))->isEnabled());
    }

    void everyControlShowsItsDefault()
    {
        Window w;
        // Walks the whole enum, so a new field without a widget of its name, or one showing
        // another default, fails here without a new line in the test.
        for (std::size_t i = 0; i < kIntFieldCount; ++i) {
            IntegerField *f = w.field(IntField(i));
            QVERIFY(f);
            QCOMPARE(f->text(), QString::number(defaultValue(IntField(i))));
        }
        for (std::size_t i = 0; i < kSwitchCount; ++i) {
            // fieldName gives the widget's object name, which is what ties a switch or text field
            // of the document to its control.
            auto *box = w.find<QCheckBox>(fieldName(Switch(i)));
            QVERIFY(box);
            QCOMPARE(box->isChecked(), defaultValue(Switch(i)));
        }
        for (TextField t : {TextField::Edit1, TextField::Edit2, TextField::Edit3, TextField::Edit4})
            QCOMPARE(w.find<QLineEdit>(fieldName(t))->text(), defaultText(t));
        // QPlainTextEdit reports its line breaks as \n, so the expected texts use \n although the
        // document keeps \r\n. The trailing break belongs to the default.
        QCOMPARE(w.find<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(),
                 QStringLiteral("\"ГЛАВНОЕ УПРАВЛЕНИЕ\"\n"));
        QCOMPARE(w.find<QPlainTextEdit>(QStringLiteral("Memo2"))->toPlainText(),
                 QStringLiteral("\"по управлению всеми \nуправлениями\"\n"));
        for (const char *list : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"})
            QCOMPARE(w.find<QListView>(QString::fromLatin1(list))->model()->rowCount(), 0);
    }

    // A row is chosen by a click or by the arrow keys; moving the focus into the list with Tab
    // makes a row current but chooses nothing. Ring 1's second letter holds a broken x, so each
    // time it is chosen shows one error: a press that moves the current row is taken once, and a
    // click on the current row is taken again.
    void letterListChoice_data()
    {
        // Gestures run in order on one window, so a row can show what a second click does after a
        // first.
        QTest::addColumn<QStringList>("gestures"); // "tab", "down", "click N" (a row of the list)
        QTest::addColumn<QString>("letter");       // the letter chosen, empty: none
        QTest::addColumn<QString>("x");            // ring 1's x field afterwards
        QTest::addColumn<int>("errors");
        // The x field's default, expected where no letter is chosen or where B's broken x cannot
        // be read: a failed choice leaves the field alone.
        const QString untouched = QString::number(defaultValue(ringControls(0).x));
        QTest::newRow("tab into the list") << QStringList{"tab"} << "" << untouched << 0;
        // Tab makes row 0 current, and ten presses of Down lead to row 10, where C starts. On the
        // way row 5 chooses B, whose broken x gives the one error; C's x, 3, ends up in the field.
        QTest::newRow("tab, then arrows") << (QStringList{"tab"} + QStringList(10, "down")) << "C"
                                          << "3" << 1;
        // Goes straight to row 10 without passing B, so no error appears.
        QTest::newRow("click") << QStringList{"click 10"} << "C"
                               << "3" << 0;
        // One press both moves the current row and clicks it. Acting on each of the two would show
        // the error twice.
        QTest::newRow("press that moves the current row") << QStringList{"click 5"} << "B" << untouched << 1;
        // The second click moves nothing, so it has to be taken as a click: two choices of B, two
        // errors.
        QTest::newRow("click on the current row again")
            << QStringList{"click 5", "click 5"} << "B" << untouched << 2;
        // Row 6 is B's x and not the start of a letter, so nothing is chosen and its broken text
        // is not read.
        QTest::newRow("click on a row that is no letter") << QStringList{"click 6"} << "" << untouched << 0;
    }
    void letterListChoice()
    {
        QFETCH(QStringList, gestures);
        QFETCH(QString, letter);
        QFETCH(QString, x);
        QFETCH(int, errors);
        Window w;
        TemplateData data = templateFromSettings(w.doc.settings(), {});
        // Five rows to a letter: the letter, its x, two more numbers and a separator. A therefore
        // starts at row 0, B at 5 and C at 10, the rows the gestures name. B's x is the text "x",
        // which is no number.
        data.tables[0] = QStringList{"A", "1",        "2", "0", "**----**", "B", "x",       "2",
                                     "0", "**----**", "C", "3", "4",        "0", "**----**"};
        w.doc.applyTemplate(data);
        w.window.show();
        // Focus and key presses need an active window, so the gestures wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto *list = w.find<LetterList>(QStringLiteral("ListBox1"));
        QVERIFY(list);
        for (const QString &gesture : gestures) {
            if (gesture == QLatin1String("tab")) {
                list->setFocus(Qt::TabFocusReason);
                QVERIFY(list->currentIndex().isValid()); // Qt makes the first row current
            } else if (gesture == QLatin1String("down")) {
                QTest::keyClick(list, Qt::Key_Down);
            } else {
                // Takes what follows the first blank, so "click 10" gives row 10.
                const QModelIndex index = list->model()->index(gesture.section(u' ', 1).toInt(), 0);
                // A row scrolled out of sight has its rectangle outside the viewport, and the
                // click would miss it.
                list->scrollTo(index);
                // Item views take mouse events on their viewport, and visualRect() is in the
                // viewport's coordinates.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            }
        }
        QCOMPARE(w.doc.selection(0).letter, letter);
        QCOMPARE(w.field(ringControls(0).x)->text(), x);
        // Counted at the end over all gestures, so a letter passed on the way counts too.
        QCOMPARE(w.dialogs.errors.size(), errors);
    }

    void centredTopLeft_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        // Half the free space on each side, rounded down: (1920 - 1085) / 2 = 417.5 gives 417, and
        // (1050 - 790) / 2 gives 130.
        QTest::newRow("fits") << QSize(1085, 790) << QRect(0, 0, 1920, 1050) << QPoint(417, 130);
        // The screen's own origin is added: 1920 + 97 = 2017 across and 30 + 102 = 132 down.
        // Without it the window would open on the first screen.
        QTest::newRow("second screen to the right")
            << QSize(1085, 790) << QRect(1920, 30, 1280, 994) << QPoint(2017, 132);
        // Each direction is treated by itself. 790 does not fit into 738, so y stays at the top
        // edge instead of going to -26, while x is still centred at 140.
        QTest::newRow("too low: keeps to the top")
            << QSize(1085, 790) << QRect(0, 0, 1366, 738) << QPoint(140, 0);
        // When neither direction fits, the corner is the screen's own, 10 and 20 here, not 0 and
        // 0.
        QTest::newRow("too small both ways") << QSize(1085, 790) << QRect(10, 20, 800, 600) << QPoint(10, 20);
        QTest::newRow("exactly fits") << QSize(800, 600) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    }
    void centredTopLeft()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        // The qualified name is needed: inside the class, centredTopLeft means the test slot
        // itself.
        QCOMPARE(velmora::centredTopLeft(size, available), topLeft);
    }

    // The window opens centred on its screen. tests/CMakeLists.txt runs this case once more on
    // a wide screen off the origin, without frame margins, naming its size in
    // VELMORA_TEST_SCREEN.
    void opensCentredOnTheScreen()
    {
        Window w;
        w.window.show();
        // The frame and the final position are known once the window is on the screen, so they are
        // read after the wait.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QRect available = w.window.screen()->availableGeometry();
        // Without the variable the screen may have any size and this comparison is left out. With
        // it, the run fails if it did not get the screen it was meant for.
        if (const QByteArray expected = qgetenv("VELMORA_TEST_SCREEN"); !expected.isEmpty())
            QCOMPARE(QStringLiteral("%1x%2").arg(available.width()).arg(available.height()),
                     QString::fromLatin1(expected));
        // The frame, unknown before the window is first shown, may shift it by its margins.
        const QRect shown = w.window.frameGeometry();
        // Half of what the frame adds, plus one pixel for rounding. A frame of 1093 by 820 around
        // 1085 by 790 would add 8 and 30, allowing the centre to be off by 5 across and 16 down.
        const QSize slack = (shown.size() - w.window.size()) / 2 + QSize(1, 1);
        if (shown.width() <= available.width())
            QVERIFY2(qAbs(shown.center().x() - available.center().x()) <= slack.width(),
                     qPrintable(QString::number(shown.x())));
        else
            QCOMPARE(shown.left(), available.left());
        // Height is judged apart from width, as in centredTopLeft: a window too tall for the
        // screen must start at its top edge.
        if (shown.height() <= available.height())
            QVERIFY2(qAbs(shown.center().y() - available.center().y()) <= slack.height(),
                     qPrintable(QString::number(shown.y())));
        else
            QCOMPARE(shown.top(), available.top());
    }

    void buttonsCarryTheirCaptions_data()
    {
        // The caption is compared exactly, capitals included: "Цвет" has one and "шрифт" has none.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Button3") << "Button3"
                                 << "создать печать";
        QTest::newRow("Button7") << "Button7"
                                 << "шрифт";
        QTest::newRow("Button8") << "Button8"
                                 << "Цвет";
        QTest::newRow("Button11") << "Button11"
                                  << "очистить";
        QTest::newRow("Button12") << "Button12"
                                  << "очистить";
        QTest::newRow("Button13") << "Button13"
                                  << "очистить";
        QTest::newRow("Button33") << "Button33"
                                  << "очистить";
        QTest::newRow("Button14") << "Button14"
                                  << "Сохранить печать в BMP";
        QTest::newRow("Button15") << "Button15"
                                  << "Сохранить шаблон";
        QTest::newRow("Button16") << "Button16"
                                  << "Загрузить шаблон";
        QTest::newRow("Button17") << "Button17"
                                  << "применить";
        QTest::newRow("Button19") << "Button19"
                                  << "применить";
        QTest::newRow("Button20") << "Button20"
                                  << "применить";
        QTest::newRow("Button18") << "Button18"
                                  << "Размыть";
        QTest::newRow("Button21") << "Button21"
                                  << "загрузить герб";
        QTest::newRow("Button35") << "Button35"
                                  << "шрифт";
        // Rings 2 to 4 share one caption. The first ring's font button is Button7, listed above.
        for (const char *name : {"RingFontButton2", "RingFontButton3", "RingFontButton4"})
            QTest::newRow(name) << name << "шрифт";
    }
    void buttonsCarryTheirCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        Window w;
        auto *b = w.find<QPushButton>(name);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
    }

    void panelsStandWhereTheyBelong()
    {
        Window w;
        // Geometries are relative to the parent widget. The three panels end at the form's lower
        // edge, 790: the second starts at 543 and is 247 high, the third starts at 19 and is 771
        // high. The third also ends at the right edge, 770 + 315 = 1085. Moving or resizing one
        // means checking these sums.
        QCOMPARE(w.find<QWidget>(QStringLiteral("TabControl1"))->geometry(), QRect(0, 0, 256, 790));
        QCOMPARE(w.find<QWidget>(QStringLiteral("TabControl2"))->geometry(), QRect(257, 543, 507, 247));
        QCOMPARE(w.find<QWidget>(QStringLiteral("TabControl3"))->geometry(), QRect(770, 19, 315, 771));
        // The label shares the image's left edge, 262, and starts 19 pixels above its top at 31.
        QCOMPARE(w.find<QLabel>(QStringLiteral("Label32"))->pos(), QPoint(262, 12));
    }

    void textOnFieldEnablesTheSecondFontButton()
    {
        Window w;
        auto *box = w.find<QCheckBox>(QStringLiteral("CheckBox16"));
        auto *button = w.find<QPushButton>(QStringLiteral("Button35"));
        // Clicked twice, so that the button has to follow the box both on and off.
        box->click();
        QVERIFY(button->isEnabled());
        box->click();
        QVERIFY(!button->isEnabled());
    }

    // Each ring's "шрифт" offers the font that ring is drawn in and changes that ring alone;
    // "как у колец" gives its own font up, and a following ring confirmed as it is keeps
    // following the ring font.
    void ringFontButtons_data()
    {
        // Counted from 0 as the document counts, so 1 means ring 2. Row names, the asked text and
        // the button names count from 1.
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("ownBefore");
        QTest::addColumn<QString>("answer"); // "cancel", "follow", "same" or "PT Sans bold"
        QTest::addColumn<QString>("asked");
        // "-" stands for a ring without a font of its own, which is drawn in the common ring font.
        QTest::addColumn<QStringList>("after"); // rings 2 to 4: "face/size/weight" or "-"
        const QStringList none{"-", "-", "-"};
        QTest::newRow("ring 2 cancelled") << 1 << false << "cancel"
                                          << "ring 2: Tahoma/8/400" << none;
        QTest::newRow("ring 2 own font") << 1 << false << "PT Sans bold"
                                         << "ring 2: Tahoma/8/400" << QStringList{"PT Sans/12/700", "-", "-"};
        QTest::newRow("ring 3 own font") << 2 << false << "PT Sans bold"
                                         << "ring 3: Tahoma/8/400" << QStringList{"-", "PT Sans/12/700", "-"};
        QTest::newRow("ring 4 own font") << 3 << false << "PT Sans bold"
                                         << "ring 4: Tahoma/8/400" << QStringList{"-", "-", "PT Sans/12/700"};
        // The answer equals the ring font, so no own font may be stored. If it were, the ring
        // would look the same now but stop following later changes of the ring font.
        QTest::newRow("ring 3 confirmed as it is") << 2 << false << "same"
                                                   << "ring 3: Tahoma/8/400" << none;
        // The dialog is offered the ring's own font, not the common one, and giving it up leaves
        // the ring following again.
        QTest::newRow("ring 4 back to the ring font") << 3 << true << "follow"
                                                      << "ring 4: Liberation Sans/9/700" << none;
        QTest::newRow("ring 4 own font kept when cancelled")
            << 3 << true << "cancel"
            << "ring 4: Liberation Sans/9/700" << QStringList{"-", "-", "Liberation Sans/9/700"};
    }
    void ringFontButtons()
    {
        QFETCH(int, ring);
        QFETCH(bool, ownBefore);
        QFETCH(QString, answer);
        QFETCH(QString, asked);
        QFETCH(QStringList, after);
        Window w;
        // Set straight in the document, so no dialog is asked and ringFontsAsked holds just the
        // question of the click below.
        if (ownBefore)
            w.doc.setOwnRingFont(ring, FontSpec{QStringLiteral("Liberation Sans"), 9, 0, kBoldWeight});
        const FontSpec firstBefore = w.doc.firstRingFont();
        const FontSpec ringFontBefore = w.doc.ringFont();
        // An answer has two levels: std::nullopt means the dialog was cancelled, while a
        // RingFontChoice without a font means the user chose to follow the rings. Mixing them up
        // would make cancelling drop a ring's own font.
        if (answer == "cancel")
            w.dialogs.ringFonts.append(std::nullopt);
        else if (answer == "follow")
            w.dialogs.ringFonts.append(Dialogs::RingFontChoice{});
        else if (answer == "same")
            w.dialogs.ringFonts.append(Dialogs::RingFontChoice{w.doc.ringFont()});
        else
            w.dialogs.ringFonts.append(Dialogs::RingFontChoice{FontSpec{"PT Sans", 12, 0, kBoldWeight}});
        w.find<QPushButton>(QStringLiteral("RingFontButton%1").arg(ring + 1))->click();
        // Exactly one question was asked, for the right ring and with the font it was drawn in.
        QCOMPARE(w.dialogs.ringFontsAsked, QStringList{asked});
        QStringList fonts;
        // Starts at 1 because the first ring's font is kept apart, in firstRingFont, and is
        // compared below.
        for (int r = 1; r < kRingCount; ++r) {
            const std::optional<FontSpec> &own = w.doc.ownRingFont(r);
            fonts << (own ? QStringLiteral("%1/%2/%3").arg(own->face).arg(own->pointSize).arg(own->weight)
                          : QStringLiteral("-"));
        }
        QCOMPARE(fonts, after);
        QCOMPARE(w.doc.firstRingFont(), firstBefore);
        QCOMPARE(w.doc.ringFont(), ringFontBefore);
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    // The ring's button tells its font, and follows undo and redo; so does the mark of a
    // corrected ring whose letters its new font would move.
    void ringFontFollowsUndo()
    {
        Window w;
        // Ring 3 when counted from 1, hence RingFontButton3 and LayoutHint3 below.
        const int ring = 2;
        // Sets up a corrected ring: the letters are laid along the circle, composed, and then one
        // of them is chosen and its y moved by 9. The order matters, since a letter can be chosen
        // once composing has made the ring's table.
        w.doc.setChecked(ringControls(ring).alongCircle, true);
        QVERIFY(w.doc.compose());
        QVERIFY(w.doc.chooseLetter(ring, 5));
        w.doc.setValue(ringControls(ring).y, w.doc.value(ringControls(ring).y) + 9);
        auto *button = w.find<QPushButton>(QStringLiteral("RingFontButton3"));
        auto *hint = w.find<QLabel>(QStringLiteral("LayoutHint3"));
        // The button's tooltip says its font on the first line (its capital height follows).
        const auto fontLine = [button] { return button->toolTip().section(u'\n', 0, 0); };
        // Kept whole, so that after the undo the line can be compared in full and not just by its
        // beginning.
        const QString following = fontLine();
        QVERIFY2(following.startsWith(QStringLiteral("Как у колец: Tahoma, 8")), qPrintable(following));
        // The correction alone does not raise the mark; it takes a font that would move the
        // corrected letters.
        QVERIFY(hint->isHidden());

        w.dialogs.ringFonts.append(Dialogs::RingFontChoice{FontSpec{"PT Sans", 12, 0, kBoldWeight}});
        button->click();
        const QString own = fontLine();
        QCOMPARE(own, QStringLiteral("Свой шрифт кольца: PT Sans, 12 пт, полужирный"));
        QVERIFY(!hint->isHidden());

        // One step back takes away the font and leaves the corrected letter, so the mark goes
        // because the ring again has the font it was laid out in.
        w.doc.undo();
        QVERIFY(!w.doc.ownRingFont(ring));
        QCOMPARE(fontLine(), following);
        QVERIFY(hint->isHidden());
        // Redo must bring back both the font line and the mark, without asking the dialog again.
        w.doc.redo();
        QCOMPARE(fontLine(), own);
        QVERIFY(!hint->isHidden());
    }

    void fontAndColourDialogs()
    {
        Window w;
        const FontSpec before = w.doc.firstRingFont();
        // A cancelled dialog must leave the first ring's font as it was.
        w.dialogs.fonts.append(std::nullopt);
        w.find<QPushButton>(QStringLiteral("Button7"))->click();
        QCOMPARE(w.doc.firstRingFont(), before);

        const FontSpec chosen{QStringLiteral("Liberation Serif"), 12, 0x0000FF00};
        w.dialogs.fonts.append(chosen);
        w.find<QPushButton>(QStringLiteral("Button7"))->click();
        QCOMPARE(w.doc.firstRingFont(), chosen);

        // The same for the colour: after a cancel the chosen colour is still the starting 0.
        w.dialogs.colors.append(std::nullopt);
        w.find<QPushButton>(QStringLiteral("Button8"))->click();
        QCOMPARE(w.doc.chosenColor(), ColorRef(0));
        w.dialogs.colors.append(ColorRef(0x000000FF));
        w.find<QPushButton>(QStringLiteral("Button8"))->click();
        QCOMPARE(w.doc.chosenColor(), ColorRef(0x000000FF));
        // The seal colour follows only at the next composition.
        QCOMPARE(w.doc.stampColor(), ColorRef(0));
        // Composing takes over the chosen colour. The two are kept apart, so choosing a colour
        // does not recolour a seal that is already drawn.
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        QCOMPARE(w.doc.stampColor(), ColorRef(0x000000FF));
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    void composingShowsTheSealAndEnablesApply()
    {
        Window w;
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        auto *view = w.find<SealView>(QStringLiteral("Image1"));
        // The view takes the size of the composed seal in place of the 467 by 392 it started with.
        QCOMPARE(view->size(), QSize(500, 500));
        QCOMPARE(view->image(), w.doc.viewImage());
        for (const char *apply : {"Button17", "Button19", "Button20"})
            QVERIFY(w.find<QPushButton>(QString::fromLatin1(apply))->isEnabled());
    }

    void pointerReadout()
    {
        Window w;
        // The seal has to be composed first: before that the view is 467 by 392 and the point
        // below would lie outside it.
        w.find<QPushButton>(QStringLiteral("Button3"))->click();
        auto *view = w.find<SealView>(QStringLiteral("Image1"));
        // The last pixel of a 500 by 500 view. The readout counts from 0, so both labels say 499,
        // not 500.
        velmora::test::hover(view, QPoint(499, 499));
        QCOMPARE(w.find<QLabel>(QStringLiteral("Label27"))->text(), QStringLiteral("499"));
        QCOMPARE(w.find<QLabel>(QStringLiteral("Label28"))->text(), QStringLiteral("499"));
    }

    void linkLabel()
    {
        Window w;
        auto *link = w.find<LinkLabel>(QStringLiteral("Label30"));
        QCOMPARE(link->text(), QStringLiteral("http://127.0.0.1:1"));
        velmora::test::hover(link, QPoint(2, 2));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // The leave event is sent by hand, so the colour's return does not depend on where the
        // pointer really is.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
        // The click hands the label's text to the scripted dialogs, which note it, so no browser
        // opens during the test.
        QCOMPARE(w.dialogs.openedUrls, QStringList{QStringLiteral("http://127.0.0.1:1")});
    }

    // Typed text reaches the document as it is shown, and unreadable text counts as 0.
    void typingIntoAnIntegerField()
    {
        Window w;
        // A lone minus is a number half typed. The field and the document keep it as text, while
        // the value counts as 0 until digits follow.
        w.type(IntField::SpinEdit5, QStringLiteral("-"));
        QCOMPARE(w.doc.intText(IntField::SpinEdit5), QStringLiteral("-"));
        QCOMPARE(w.doc.value(IntField::SpinEdit5), 0);
        // Typed without clearing the field, so the digits join the minus and the text becomes
        // "-20".
        QTest::keyClicks(w.field(IntField::SpinEdit5)->editor(), QStringLiteral("20"));
        QCOMPARE(w.doc.value(IntField::SpinEdit5), -20);
        // Letters cannot be typed at all.
        QTest::keyClicks(w.field(IntField::SpinEdit5)->editor(), QStringLiteral("x"));
        QCOMPARE(w.doc.intText(IntField::SpinEdit5), QStringLiteral("-20"));
    }

    void circleRuleShowsItsCorrection()
    {
        Window w;
        // The number typed is over what the circle rule allows for this field, and 489 takes its
        // place. Field and document must both hold the corrected number, or the window would show
        // something other than what is drawn.
        w.type(IntField::SpinEdit2, QStringLiteral("495"));
        QCOMPARE(w.field(IntField::SpinEdit2)->text(), QStringLiteral("489"));
        QCOMPARE(w.doc.value(IntField::SpinEdit2), 489);
    }

    void arrowsStepByOne()
    {
        Window w;
        IntegerField *f = w.field(IntField::SpinEdit4);
        // From the default 490 up to 491, then two down to 489.
        f->stepBy(1);
        QCOMPARE(w.doc.value(IntField::SpinEdit4), 491);
        f->stepBy(-2);
        QCOMPARE(w.doc.value(IntField::SpinEdit4), 489);
        // The largest 32-bit int. One step more would overflow, so the value has to stay where it
        // is.
        w.doc.setValue(IntField::SpinEdit4, 2147483647);
        f->stepBy(1);
        QCOMPARE(w.doc.value(IntField::SpinEdit4), 2147483647);
    }

    // A value set by the program shows in its field without echoing back as an edit.
    void documentChangesShowWithoutEcho()
    {
        Window w;
        int changes = 0;
        // Counts the document's signals for the one field. If showing the new value were taken as
        // an edit and written back with another signal, the count would go past 1.
        connect(&w.doc, &SealDocument::intFieldChanged, &w.window, [&](IntField f) {
            if (f == IntField::SpinEdit21)
                ++changes;
        });
        w.doc.setValue(IntField::SpinEdit21, 42);
        QCOMPARE(w.field(IntField::SpinEdit21)->text(), QStringLiteral("42"));
        QCOMPARE(changes, 1);
        w.doc.setText(TextField::Memo1, QStringLiteral("A\r\nB"));
        // The memo shows \n, yet the document must still hold \r\n. Had the memo written its own
        // text back, the \r would be lost.
        QCOMPARE(w.find<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(), QStringLiteral("A\nB"));
        QCOMPARE(w.doc.text(TextField::Memo1), QStringLiteral("A\r\nB"));
        w.doc.setChecked(Switch::CheckBox1, false);
        QVERIFY(!w.find<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked());
    }

    void memoEditsKeepWindowsLineBreaks()
    {
        Window w;
        auto *memo = w.find<QPlainTextEdit>(QStringLiteral("Memo2"));
        // The other direction: a change in the memo is an edit, and its \n is turned into \r\n on
        // the way to the document.
        memo->setPlainText(QStringLiteral("one\ntwo"));
        QCOMPARE(w.doc.text(TextField::Memo2), QStringLiteral("one\r\ntwo"));
    }
};

// As in any .cpp that declares a Q_OBJECT class, the moc output is included after the class, since
// it needs the full declaration.
VELMORA_WINDOW_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
