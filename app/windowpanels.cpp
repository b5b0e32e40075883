// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowpanels.h"

#include "app/integerfield.h"
#include "app/letterlist.h"
#include "app/memoedit.h"
#include "model/extrakeys.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Makes the field, names it after its enumerator and files it in c.ints, so the panel builders
// only have to place it in a layout. An enumerator must be built once: a second call with the same
// f would take over the slot and leave the first field on the page but out of reach through c.
IntegerField *intField(QWidget *parent, WindowControls &c, IntField f, int width = 60)
{
    auto *field = new IntegerField(parent);
    field->setObjectName(fieldName(f));
    field->setFixedWidth(width);
    // The enumerator's value is the index, and std::array's [] does not check it, so it has to
    // stay below kIntFieldCount.
    c.ints[std::size_t(f)] = field;
    return field;
}

// Does for a check box what intField does for a number: the object name comes from the enumerator
// and the pointer goes into c.switches. The caption stays empty where a separate label names the
// row, as in the circle rows and the ring heads.
QCheckBox *switchBox(QWidget *parent, WindowControls &c, Switch s, const QString &caption = {})
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(fieldName(s));
    c.switches[std::size_t(s)] = box;
    return box;
}

// Unlike intField and switchBox, this stores nothing in WindowControls: the caller must assign the
// result to its member. The name becomes the object name as it stands, and may be empty when the
// caller sets one afterwards.
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel *label(QWidget *parent, const QString &text)
{
    return new QLabel(text, parent);
}

// Each circle takes two grid rows, captions above and fields below: circle 0 uses rows 0 and 1,
// circle 2 uses rows 4 and 5. The index counts from 0, while the caption shows it from 1.
void addCircleRow(QWidget *page, QGridLayout *grid, WindowControls &c, int circle)
{
    const CircleControls &cc = circleControls(circle);
    const int row = 2 * circle;
    grid->addWidget(
        label(page, QCoreApplication::translate("WindowPanels", "Размер %1 круга").arg(circle + 1)), row, 0);
    grid->addWidget(label(page, QCoreApplication::translate("WindowPanels", "толщина")), row, 1);
    grid->addWidget(intField(page, c, cc.size, 70), row + 1, 0);
    grid->addWidget(intField(page, c, cc.width, 70), row + 1, 1);
    grid->addWidget(switchBox(page, c, cc.drawn), row + 1, 2);
}

} // namespace

// Fills one tab page from top to bottom and records its controls in c. It connects no signals and
// loads no values, so that is left to the holder of c. The widgets belong to their Qt parents, and
// the pointers in c are good only while the returned tab widget lives.
QWidget *buildLeftPanel(QWidget *parent, WindowControls &c)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("TabControl1"));
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QCoreApplication::translate("WindowPanels", "Круглая печать"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    layout->addWidget(label(page, QCoreApplication::translate("WindowPanels", "шрифт, цвет")));
    // Row layouts are made without a parent. addLayout hands them to the page's layout, which then
    // owns them; the widgets in them already have the page as their parent.
    auto *top = new QHBoxLayout;
    c.button7 = button(page, "Button7", QCoreApplication::translate("WindowPanels", "шрифт"));
    c.button8 = button(page, "Button8", QCoreApplication::translate("WindowPanels", "Цвет"));
    c.button3 = button(page, "Button3", QCoreApplication::translate("WindowPanels", "создать печать"));
    top->addWidget(c.button7);
    top->addWidget(c.button8);
    top->addWidget(c.button3);
    layout->addLayout(top);
    // Made before fitAll although it stands to its right, because the height of fitAll is taken
    // from this box's size hint. It has a member of its own, so a walk over c.switches does not
    // meet it.
    c.composeAtOnce = new QCheckBox(QCoreApplication::translate("WindowPanels", "сразу"), page);
    c.composeAtOnce->setObjectName(QStringLiteral("ComposeAtOnce"));
    c.composeAtOnce->setToolTip(
        QCoreApplication::translate("WindowPanels", "Создавать печать заново при каждом изменении"));
    c.fitAll = button(page, "FitAll", QCoreApplication::translate("WindowPanels", "Подогнать всё"));
    c.fitAll->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Линии кругов, буквы колец и тексты в центре по размерам, которые проходят "
                        "проверку на диаметре печати"));
    // As tall as "сразу" beside it, so that nothing below moves.
    c.fitAll->setFixedHeight(c.composeAtOnce->sizeHint().height());
    // The stretch between the two keeps fitAll at the left edge and the check box at the right.
    auto *second = new QHBoxLayout;
    second->addWidget(c.fitAll);
    second->addStretch();
    second->addWidget(c.composeAtOnce);
    layout->addLayout(second);
    layout->addSpacing(6);

    auto *circles = new QGridLayout;
    circles->setHorizontalSpacing(8);
    circles->setVerticalSpacing(2);
    for (int k = 0; k < kCircleCount; ++k)
        addCircleRow(page, circles, c, k);
    // Column 3 holds nothing and takes the spare width, so the captions and fields in columns 0 to
    // 2 stay together at the left.
    circles->setColumnStretch(3, 1);
    layout->addLayout(circles);
    layout->addSpacing(8);

    layout->addWidget(switchBox(page, c, Switch::CheckBox12,
                                QCoreApplication::translate("WindowPanels", "зеркалить по горизонтали")));
    layout->addWidget(switchBox(page, c, Switch::CheckBox13,
                                QCoreApplication::translate("WindowPanels", "зеркалить по вертикали")));
    layout->addSpacing(8);

    layout->addWidget(label(page, QCoreApplication::translate("WindowPanels", "Размыть")));
    auto *blur = new QHBoxLayout;
    blur->addWidget(intField(page, c, IntField::SpinEdit35, 70));
    c.button18 = button(page, "Button18", QCoreApplication::translate("WindowPanels", "Размыть"));
    blur->addWidget(c.button18);
    blur->addStretch();
    layout->addLayout(blur);
    layout->addSpacing(8);

    layout->addWidget(label(page, QCoreApplication::translate("WindowPanels", "Работа с гербом")));
    c.button21 = button(page, "Button21", QCoreApplication::translate("WindowPanels", "загрузить герб"));
    layout->addWidget(c.button21);
    layout->addWidget(label(page, QCoreApplication::translate("WindowPanels", "Расположение х у")));
    auto *emblem = new QHBoxLayout;
    // The caption above reads x, then y, so SpinEdit38 is the x field and SpinEdit37 the y field,
    // against the order of their numbers. Swapping these two lines would put the values under the
    // wrong letters.
    emblem->addWidget(intField(page, c, IntField::SpinEdit38, 70));
    emblem->addWidget(intField(page, c, IntField::SpinEdit37, 70));
    c.centreEmblemButton =
        button(page, "CentreEmblem", QCoreApplication::translate("WindowPanels", "по центру"));
    emblem->addWidget(c.centreEmblemButton);
    emblem->addStretch();
    layout->addLayout(emblem);
    // How a picture becomes ink, below everything that was there before.
    auto *ink = new QHBoxLayout;
    ink->addWidget(label(page, QCoreApplication::translate("WindowPanels", "порог, %")));
    c.emblemThreshold = new QSpinBox(page);
    c.emblemThreshold->setObjectName(QStringLiteral("EmblemThreshold"));
    // The spin box holds to this range for values set by code as well as typed ones: setValue(150)
    // leaves 100.
    c.emblemThreshold->setRange(0, 100);
    c.emblemThreshold->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Точки герба темнее этой яркости становятся краской, остальные — бумагой"));
    ink->addWidget(c.emblemThreshold);
    ink->addWidget(label(page, QCoreApplication::translate("WindowPanels", "пятна, мм²")));
    c.emblemSpecks = new QDoubleSpinBox(page);
    c.emblemSpecks->setObjectName(QStringLiteral("EmblemSpecks"));
    c.emblemSpecks->setRange(0, 100);
    // The box rounds what it is given to two decimals, so a value of 0.037 is held and read back
    // as 0.04. The step of 0.05 below needs both digits.
    c.emblemSpecks->setDecimals(2);
    c.emblemSpecks->setSingleStep(0.05);
    c.emblemSpecks->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Пятна краски и просветы меньше этой площади в натуральную величину убираются"));
    ink->addWidget(c.emblemSpecks);
    ink->addStretch();
    layout->addLayout(ink);
    // The row is too narrow for the switch beside the two numbers: it has a row of its own.
    auto *bmpRow = new QHBoxLayout;
    c.emblemThresholdBmp = new QCheckBox(QCoreApplication::translate("WindowPanels", "и BMP"), page);
    c.emblemThresholdBmp->setObjectName(QStringLiteral("EmblemThresholdBmp"));
    c.emblemThresholdBmp->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Порог и для герба из BMP; без него краской становится всё, что не белое"));
    bmpRow->addWidget(c.emblemThresholdBmp);
    bmpRow->addStretch();
    layout->addLayout(bmpRow);
    // Its size at true size and its tracing into outlines.
    auto *shape = new QHBoxLayout;
    shape->addWidget(label(page, QCoreApplication::translate("WindowPanels", "ширина, мм")));
    c.emblemSizeMm = new QDoubleSpinBox(page);
    c.emblemSizeMm->setObjectName(QStringLiteral("EmblemSizeMm"));
    // The upper bound is the setting's own, so the two cannot drift apart. The lower one is
    // written as 0 because 0 has a meaning of its own here: no width is given, and the emblem goes
    // by its pixels.
    c.emblemSizeMm->setRange(0, extraKey(ExtraKey::EmblemSizeMm).highest);
    c.emblemSizeMm->setDecimals(2);
    c.emblemSizeMm->setSingleStep(0.5);
    // Qt shows this text in place of the number whenever the value equals the minimum, so it
    // depends on the range starting at 0. With two decimals, 0.004 rounds to 0 and shows it too.
    c.emblemSizeMm->setSpecialValueText(QCoreApplication::translate("WindowPanels", "по точкам"));
    c.emblemSizeMm->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Ширина герба на печати производственного диаметра; высота — по пропорциям"));
    shape->addWidget(c.emblemSizeMm);
    c.fitEmblemButton = button(page, "FitEmblem", QCoreApplication::translate("WindowPanels", "вписать"));
    c.fitEmblemButton->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Герб наибольшего размера, что помещается внутри колец, по центру"));
    shape->addWidget(c.fitEmblemButton);
    shape->addStretch();
    layout->addLayout(shape);
    auto *tracing = new QHBoxLayout;
    c.emblemTrace = new QCheckBox(QCoreApplication::translate("WindowPanels", "Векторизовать"), page);
    c.emblemTrace->setObjectName(QStringLiteral("EmblemTrace"));
    c.emblemTrace->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Обвести краску картинки контурами: в PDF и SVG герб станет векторным"));
    tracing->addWidget(c.emblemTrace);
    tracing->addWidget(label(page, QCoreApplication::translate("WindowPanels", "сглаживание")));
    c.emblemSmoothness = new QSpinBox(page);
    c.emblemSmoothness->setObjectName(QStringLiteral("EmblemSmoothness"));
    // Both bounds come from the setting's description, cut to whole numbers for this box. The
    // tooltip below spells out 0 and 133 by hand, so it has to be changed along with them.
    c.emblemSmoothness->setRange(int(extraKey(ExtraKey::EmblemSmoothness).lowest),
                                 int(extraKey(ExtraKey::EmblemSmoothness).highest));
    c.emblemSmoothness->setToolTip(
        QCoreApplication::translate("WindowPanels", "0 — все углы контура острые, 133 — все скруглены"));
    tracing->addWidget(c.emblemSmoothness);
    tracing->addStretch();
    layout->addLayout(tracing);

    // Takes the spare height of the page, which pushes what follows to the bottom edge.
    layout->addStretch();
    // Production artwork sits in the free space above the save buttons, moving nothing.
    auto *production = new QHBoxLayout;
    c.productionExport = button(page, "ProductionExportButton",
                                QCoreApplication::translate("WindowPanels", "Экспорт для производства…"));
    c.print = button(page, "PrintButton", QCoreApplication::translate("WindowPanels", "Печать…"));
    // The factor of 1 gives the spare width of the row to this button, while the print button
    // keeps its natural width.
    production->addWidget(c.productionExport, 1);
    production->addWidget(c.print);
    c.preflight = button(page, "PreflightButton", QCoreApplication::translate("WindowPanels", "Проверка"));
    c.preflight->setToolTip(QCoreApplication::translate(
        "WindowPanels", "Найти то, что изготовитель печати вернёт: тонкие линии, мелкие буквы, буквы на "
                        "линиях кругов, краску за краем"));
    // The order of these calls, not the order of creation, sets the place on the page: the check
    // stands above the export row although it was made after it.
    layout->addWidget(c.preflight);
    layout->addLayout(production);
    layout->addSpacing(6);
    c.button14 =
        button(page, "Button14", QCoreApplication::translate("WindowPanels", "Сохранить печать в BMP"));
    c.button15 = button(page, "Button15", QCoreApplication::translate("WindowPanels", "Сохранить шаблон"));
    c.button16 = button(page, "Button16", QCoreApplication::translate("WindowPanels", "Загрузить шаблон"));
    layout->addWidget(c.button14);
    layout->addWidget(c.button15);
    layout->addWidget(c.button16);
    return tabs;
}

// Builds two groups of the same shape from a table, one for each centre text. The result is a
// plain frame, whatever its object name suggests, so it cannot be cast to a tab widget.
QWidget *buildCentreTextPanel(QWidget *parent, WindowControls &c)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("TabControl2"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);

    // Ties together the enumerators that belong to one centre text, so that the loop below can
    // build both texts with the same code.
    struct Group {
        TextField memo;
        Switch drawn;
        IntField x, y, size;
    };
    // The field numbers follow no rule that could be computed: the first text has SpinEdit1 as its
    // y between 21 and 22, and the second has its size in 23, below its x in 24. The initialisers
    // follow the member order x, y, size.
    const Group groups[] = {
        {TextField::Memo1, Switch::CheckBox9, IntField::SpinEdit21, IntField::SpinEdit1,
         IntField::SpinEdit22},
        {TextField::Memo2, Switch::CheckBox10, IntField::SpinEdit24, IntField::SpinEdit25,
         IntField::SpinEdit23},
    };
    // The index picks the table row and also the slot in c.memos, c.centreTextButtons and
    // c.fitCentreButtons, so slot 0 is Memo1 with its two buttons. Reordering the table would move
    // the texts in those arrays as well.
    for (int i = 0; i < 2; ++i) {
        const Group &g = groups[i];
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        auto *head = new QHBoxLayout;
        head->addWidget(label(panel, QCoreApplication::translate("WindowPanels", "текст центре печати")));
        head->addWidget(switchBox(panel, c, g.drawn));
        head->addStretch();
        grid->addLayout(head, 0, 0);
        auto *memo = new MemoEdit(panel);
        memo->setObjectName(fieldName(g.memo));
        memo->setFixedHeight(70);
        c.memos[std::size_t(i)] = memo;
        // The memo spans rows 1 to 4 of column 0, beside the x and y fields and the buttons, which
        // end at row 3. A further control can go into row 4 without moving the memo.
        grid->addWidget(memo, 1, 0, 4, 1);
        grid->addWidget(label(panel, QCoreApplication::translate("WindowPanels", "расположение Х У")), 0, 1);
        grid->addWidget(intField(panel, c, g.x), 1, 1);
        grid->addWidget(intField(panel, c, g.y), 2, 1);
        grid->addWidget(label(panel, QCoreApplication::translate("WindowPanels", "размер шрифта")), 0, 2);
        grid->addWidget(intField(panel, c, g.size), 1, 2);
        c.centreTextButtons[std::size_t(i)] =
            button(panel, i == 0 ? "CentreText1" : "CentreText2",
                   QCoreApplication::translate("WindowPanels", "по центру"));
        grid->addWidget(c.centreTextButtons[std::size_t(i)], 2, 2);
        c.fitCentreButtons[std::size_t(i)] = button(panel, i == 0 ? "FitCentre1" : "FitCentre2",
                                                    QCoreApplication::translate("WindowPanels", "вписать"));
        c.fitCentreButtons[std::size_t(i)]->setToolTip(QCoreApplication::translate(
            "WindowPanels", "Самый крупный шрифт, с которым текст помещается внутри колец, по центру"));
        grid->addWidget(c.fitCentreButtons[std::size_t(i)], 3, 2);
        // Only the memo's column grows with the panel; the number fields have fixed widths.
        grid->setColumnStretch(0, 1);
        layout->addLayout(grid);
    }
    return panel;
}

// Each pass builds one ring as a grid: its switch and caption, then the text with its hint and
// clear button, then three columns with the layout settings, the letter list and the letter's
// fields. ringControls says which enumerators belong to the ring. The first ring has an extra
// switch and its own font button, and the fourth has no apply button.
QWidget *buildRingPanel(QWidget *parent, WindowControls &c)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("TabControl3"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(6);

    // The macro only marks the strings for the translation tools and leaves them as they are. They
    // are translated in the loop, under the same context name. Translating them here would fix the
    // language at the first call, since the table is static.
    static const char *const captions[] = {QT_TRANSLATE_NOOP("WindowPanels", "Текст в первом кругу"),
                                           QT_TRANSLATE_NOOP("WindowPanels", "Текст во втором кругу"),
                                           QT_TRANSLATE_NOOP("WindowPanels", "Текст в третьем кругу"),
                                           QT_TRANSLATE_NOOP("WindowPanels", "Текст в четвертом кругу")};
    // These tables are indexed by ring without a check, so each table of four must have an entry
    // for every ring below kRingCount. The button numbers jump from 13 to 33, which is why they
    // are listed rather than computed.
    static const char *const clearNames[] = {"Button11", "Button12", "Button13", "Button33"};
    // Three names only, matching the size of c.applyButtons and the test ring < 3 below.
    static const char *const applyNames[] = {"Button17", "Button19", "Button20"};
    static const char *const listNames[] = {"ListBox1", "ListBox2", "ListBox3", "ListBox4"};
    static const char *const fitNames[] = {"FitRing1", "FitRing2", "FitRing3", "FitRing4"};

    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(6);

        auto *head = new QHBoxLayout;
        head->addWidget(switchBox(panel, c, rc.drawn));
        head->addWidget(label(panel, QCoreApplication::translate("WindowPanels", captions[ring])));
        head->addStretch();
        grid->addLayout(head, 0, 0, 1, 3);

        auto *edit = new QLineEdit(panel);
        edit->setObjectName(fieldName(rc.text));
        c.ringTexts[std::size_t(ring)] = edit;
        auto *textRow = new QHBoxLayout;
        textRow->setSpacing(2);
        textRow->addWidget(edit, 1);
        auto *hint = new QLabel(QStringLiteral("!"), panel);
        // Object names count rings from 1 while the arrays count from 0: LayoutHint1 is
        // c.layoutHints[0].
        hint->setObjectName(QStringLiteral("LayoutHint%1").arg(ring + 1));
        hint->setAlignment(Qt::AlignCenter);
        // The corner radius of 7 px in the style below is half of this side, which makes the label
        // a disc. The two numbers have to change together.
        hint->setFixedSize(14, 14);
        hint->setStyleSheet(QStringLiteral(
            "QLabel { color: white; background: #d05000; border-radius: 7px; font-weight: bold; }"));
        hint->setToolTip(QCoreApplication::translate(
            "WindowPanels", "Буквы этого круга исправлены вручную, а расстояние, углы, шрифт "
                            "или «по кругу» с тех пор изменились.\n«очистить» разложит буквы "
                            "заново, без исправлений."));
        // sizePolicy() returns a copy, so the change has no effect until it is set back on the
        // label.
        QSizePolicy keep = hint->sizePolicy();
        keep.setRetainSizeWhenHidden(true); // the button stays put when the hint shows
        hint->setSizePolicy(keep);
        // An explicit hide() keeps the label hidden when the panel itself is shown. Nothing here
        // shows it again: that is done through c.layoutHints.
        hint->hide();
        c.layoutHints[std::size_t(ring)] = hint;
        textRow->addWidget(hint);
        grid->addLayout(textRow, 1, 0, 1, 2);
        c.clearButtons[std::size_t(ring)] =
            button(panel, clearNames[ring], QCoreApplication::translate("WindowPanels", "очистить"));
        grid->addWidget(c.clearButtons[std::size_t(ring)], 1, 2);

        auto *left = new QVBoxLayout;
        left->setSpacing(2);
        left->addWidget(label(panel, QCoreApplication::translate("WindowPanels", "растояние от края")));
        left->addWidget(intField(panel, c, rc.distance));
        // The pointer is kept because this caption's width sets the minimum width of the column
        // further down.
        QLabel *anglesLabel =
            label(panel, QCoreApplication::translate("WindowPanels", "начальный, конечный угол"));
        left->addWidget(anglesLabel);
        auto *angles = new QHBoxLayout;
        angles->addWidget(intField(panel, c, rc.startAngle, 55));
        angles->addWidget(intField(panel, c, rc.endAngle, 55));
        angles->addStretch();
        left->addLayout(angles);
        QCheckBox *along =
            switchBox(panel, c, rc.alongCircle, QCoreApplication::translate("WindowPanels", "по кругу"));
        along->setToolTip(
            QCoreApplication::translate("WindowPanels", "Буквы по окружности, каждая повёрнута вдоль неё"));
        left->addWidget(along);
        if (ring == 0) {
            left->addWidget(switchBox(panel, c, Switch::CheckBox16,
                                      QCoreApplication::translate("WindowPanels", "текст на поле")));
            c.button35 = button(panel, "Button35", QCoreApplication::translate("WindowPanels", "шрифт"));
            // Starts disabled, unlike the font buttons of the other rings, and has to be enabled
            // through c.button35.
            c.button35->setEnabled(false);
            left->addWidget(c.button35);
        } else {
            // The name is left empty here because it depends on the ring and is set on the next
            // line.
            QPushButton *font = button(panel, "", QCoreApplication::translate("WindowPanels", "шрифт"));
            font->setObjectName(QStringLiteral("RingFontButton%1").arg(ring + 1));
            // The array has no slot for the first ring, so it is shifted by one: ring 1 goes to
            // slot 0 and ring 3 to slot 2. Ring 0 must stay out of this branch, as the index would
            // wrap round to a huge number.
            c.ringFontButtons[std::size_t(ring - 1)] = font;
            left->addWidget(font);
        }
        left->addStretch();
        // The column is wrapped in a widget because a widget can be given a minimum width.
        // setLayout also makes this widget the parent of the controls placed in the column, so
        // their parentWidget() is no longer the panel, though a recursive findChild from the panel
        // still reaches them.
        auto *leftColumn = new QWidget(panel);
        leftColumn->setLayout(left);
        // A layout set on a widget takes the style's margins by default, which would indent this
        // column against the rows above.
        left->setContentsMargins(0, 0, 0, 0);
        // Measured from the translated text, so the minimum follows the language of the window.
        leftColumn->setMinimumWidth(anglesLabel->sizeHint().width());
        grid->addWidget(leftColumn, 2, 0);

        auto *list = new LetterList(panel);
        list->setObjectName(QString::fromLatin1(listNames[ring]));
        // The letters cannot be edited in place; the rows change through the model. With single
        // selection below, at most one letter is selected at a time.
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFixedWidth(72);
        // A view does not take ownership of its model, so the list is made its parent and frees
        // it. setModel also gives the view a new selection model, so connections to
        // selectionModel() have to be made after this point.
        auto *model = new QStringListModel(list);
        list->setModel(model);
        c.lists[std::size_t(ring)] = list;
        c.listModels[std::size_t(ring)] = model;
        grid->addWidget(list, 2, 1);

        auto *right = new QVBoxLayout;
        right->setSpacing(2);
        // These three fields have no captions; their order from the top, x, y and angle, is all
        // that tells them apart on the panel.
        right->addWidget(intField(panel, c, rc.x));
        right->addWidget(intField(panel, c, rc.y));
        right->addWidget(intField(panel, c, rc.angle));
        // The fourth ring gets neither a button nor a slot in c.applyButtons, so code that walks
        // the rings through that array needs the same limit.
        if (ring < 3) {
            c.applyButtons[std::size_t(ring)] =
                button(panel, applyNames[ring], QCoreApplication::translate("WindowPanels", "применить"));
            right->addWidget(c.applyButtons[std::size_t(ring)]);
        }
        c.fitRingButtons[std::size_t(ring)] =
            button(panel, fitNames[ring], QCoreApplication::translate("WindowPanels", "вписать"));
        c.fitRingButtons[std::size_t(ring)]->setToolTip(QCoreApplication::translate(
            "WindowPanels", "Буквы по кругу, самые крупные, что помещаются между кругами с зазором"));
        right->addWidget(c.fitRingButtons[std::size_t(ring)]);
        right->addStretch();
        grid->addLayout(right, 2, 2);
        // Spare height goes to the row with the letter list, while the head and text rows keep
        // theirs.
        grid->setRowStretch(2, 1);
        // The equal factor shares the height of the panel among the rings, so no single list takes
        // all of it.
        layout->addLayout(grid, 1);
    }
    return panel;
}

} // namespace velmora
