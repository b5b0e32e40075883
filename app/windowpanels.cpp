#include "app/windowpanels.h"

#include "app/integerfield.h"
#include "app/letterlist.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

IntegerField *intField(QWidget *parent, WindowControls &c, IntField f, int width = 60)
{
    auto *field = new IntegerField(parent);
    field->setObjectName(fieldName(f));
    field->setFixedWidth(width);
    c.ints[std::size_t(f)] = field;
    return field;
}

QCheckBox *switchBox(QWidget *parent, WindowControls &c, Switch s, const QString &caption = {})
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(fieldName(s));
    c.switches[std::size_t(s)] = box;
    return box;
}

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

void addCircleRow(QWidget *page, QGridLayout *grid, WindowControls &c, int circle)
{
    const CircleControls &cc = circleControls(circle);
    const int row = 2 * circle;
    grid->addWidget(label(page, QStringLiteral("Размер %1 круга").arg(circle + 1)), row, 0);
    grid->addWidget(label(page, QStringLiteral("толщина")), row, 1);
    grid->addWidget(intField(page, c, cc.size, 70), row + 1, 0);
    grid->addWidget(intField(page, c, cc.width, 70), row + 1, 1);
    grid->addWidget(switchBox(page, c, cc.drawn), row + 1, 2);
}

} // namespace

QWidget *buildLeftPanel(QWidget *parent, WindowControls &c)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("TabControl1"));
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("Круглая печать"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    layout->addWidget(label(page, QStringLiteral("шрифт, цвет")));
    auto *top = new QHBoxLayout;
    c.button7 = button(page, "Button7", QStringLiteral("шрифт"));
    c.button8 = button(page, "Button8", QStringLiteral("Цвет"));
    c.button3 = button(page, "Button3", QStringLiteral("создать печать"));
    top->addWidget(c.button7);
    top->addWidget(c.button8);
    top->addWidget(c.button3);
    layout->addLayout(top);
    layout->addSpacing(6);

    auto *circles = new QGridLayout;
    circles->setHorizontalSpacing(8);
    circles->setVerticalSpacing(2);
    for (int k = 0; k < kCircleCount; ++k)
        addCircleRow(page, circles, c, k);
    circles->setColumnStretch(3, 1);
    layout->addLayout(circles);
    layout->addSpacing(8);

    layout->addWidget(switchBox(page, c, Switch::CheckBox12, QStringLiteral("зеркалить по горизонтали")));
    layout->addWidget(switchBox(page, c, Switch::CheckBox13, QStringLiteral("зеркалить по вертикали")));
    layout->addSpacing(8);

    layout->addWidget(label(page, QStringLiteral("Размыть")));
    auto *blur = new QHBoxLayout;
    blur->addWidget(intField(page, c, IntField::SpinEdit35, 70));
    c.button18 = button(page, "Button18", QStringLiteral("Размыть"));
    blur->addWidget(c.button18);
    blur->addStretch();
    layout->addLayout(blur);
    layout->addSpacing(8);

    layout->addWidget(label(page, QStringLiteral("Работа с гербом")));
    c.button21 = button(page, "Button21", QStringLiteral("загрузить герб"));
    layout->addWidget(c.button21);
    layout->addWidget(label(page, QStringLiteral("Расположение х у")));
    auto *emblem = new QHBoxLayout;
    emblem->addWidget(intField(page, c, IntField::SpinEdit38, 70));
    emblem->addWidget(intField(page, c, IntField::SpinEdit37, 70));
    emblem->addStretch();
    layout->addLayout(emblem);

    layout->addStretch();
    c.button14 = button(page, "Button14", QStringLiteral("Сохранить печать в BMP"));
    c.button15 = button(page, "Button15", QStringLiteral("Сохранить шаблон"));
    c.button16 = button(page, "Button16", QStringLiteral("Загрузить шаблон"));
    layout->addWidget(c.button14);
    layout->addWidget(c.button15);
    layout->addWidget(c.button16);
    return tabs;
}

QWidget *buildCentreTextPanel(QWidget *parent, WindowControls &c)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("TabControl2"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);

    struct Group {
        TextField memo;
        Switch drawn;
        IntField x, y, size;
    };
    const Group groups[] = {
        {TextField::Memo1, Switch::CheckBox9, IntField::SpinEdit21, IntField::SpinEdit1,
         IntField::SpinEdit22},
        {TextField::Memo2, Switch::CheckBox10, IntField::SpinEdit24, IntField::SpinEdit25,
         IntField::SpinEdit23},
    };
    for (int i = 0; i < 2; ++i) {
        const Group &g = groups[i];
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        auto *head = new QHBoxLayout;
        head->addWidget(label(panel, QStringLiteral("текст центре печати")));
        head->addWidget(switchBox(panel, c, g.drawn));
        head->addStretch();
        grid->addLayout(head, 0, 0);
        auto *memo = new QPlainTextEdit(panel);
        memo->setObjectName(fieldName(g.memo));
        memo->setFixedHeight(70);
        c.memos[std::size_t(i)] = memo;
        grid->addWidget(memo, 1, 0, 4, 1);
        grid->addWidget(label(panel, QStringLiteral("расположение Х У")), 0, 1);
        grid->addWidget(intField(panel, c, g.x), 1, 1);
        grid->addWidget(intField(panel, c, g.y), 2, 1);
        grid->addWidget(label(panel, QStringLiteral("размер шрифта")), 0, 2);
        grid->addWidget(intField(panel, c, g.size), 1, 2);
        grid->setColumnStretch(0, 1);
        layout->addLayout(grid);
    }
    return panel;
}

QWidget *buildRingPanel(QWidget *parent, WindowControls &c)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("TabControl3"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(6);

    static const char *const captions[] = {"Текст в первом кругу", "Текст во втором кругу",
                                           "Текст в третьем кругу", "Текст в четвертом кругу"};
    static const char *const clearNames[] = {"Button11", "Button12", "Button13", "Button33"};
    static const char *const applyNames[] = {"Button17", "Button19", "Button20"};
    static const char *const listNames[] = {"ListBox1", "ListBox2", "ListBox3", "ListBox4"};

    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(6);

        auto *head = new QHBoxLayout;
        head->addWidget(switchBox(panel, c, rc.drawn));
        head->addWidget(label(panel, QString::fromUtf8(captions[ring])));
        head->addStretch();
        grid->addLayout(head, 0, 0, 1, 3);

        auto *edit = new QLineEdit(panel);
        edit->setObjectName(fieldName(rc.text));
        c.ringTexts[std::size_t(ring)] = edit;
        grid->addWidget(edit, 1, 0, 1, 2);
        c.clearButtons[std::size_t(ring)] = button(panel, clearNames[ring], QStringLiteral("очистить"));
        grid->addWidget(c.clearButtons[std::size_t(ring)], 1, 2);

        auto *left = new QVBoxLayout;
        left->setSpacing(2);
        left->addWidget(label(panel, QStringLiteral("растояние от края")));
        left->addWidget(intField(panel, c, rc.distance));
        QLabel *anglesLabel = label(panel, QStringLiteral("начальный, конечный угол"));
        left->addWidget(anglesLabel);
        auto *angles = new QHBoxLayout;
        angles->addWidget(intField(panel, c, rc.startAngle, 55));
        angles->addWidget(intField(panel, c, rc.endAngle, 55));
        angles->addStretch();
        left->addLayout(angles);
        if (ring == 0) {
            left->addWidget(switchBox(panel, c, Switch::CheckBox16, QStringLiteral("текст на поле")));
            c.button35 = button(panel, "Button35", QStringLiteral("шрифт"));
            c.button35->setEnabled(false);
            left->addWidget(c.button35);
        }
        left->addStretch();
        auto *leftColumn = new QWidget(panel);
        leftColumn->setLayout(left);
        left->setContentsMargins(0, 0, 0, 0);
        leftColumn->setMinimumWidth(anglesLabel->sizeHint().width());
        grid->addWidget(leftColumn, 2, 0);

        auto *list = new LetterList(panel);
        list->setObjectName(QString::fromLatin1(listNames[ring]));
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFixedWidth(72);
        auto *model = new QStringListModel(list);
        list->setModel(model);
        c.lists[std::size_t(ring)] = list;
        c.listModels[std::size_t(ring)] = model;
        grid->addWidget(list, 2, 1);

        auto *right = new QVBoxLayout;
        right->setSpacing(2);
        right->addWidget(intField(panel, c, rc.x));
        right->addWidget(intField(panel, c, rc.y));
        right->addWidget(intField(panel, c, rc.angle));
        if (ring < 3) {
            c.applyButtons[std::size_t(ring)] = button(panel, applyNames[ring], QStringLiteral("применить"));
            right->addWidget(c.applyButtons[std::size_t(ring)]);
        }
        right->addStretch();
        grid->addLayout(right, 2, 2);
        grid->setRowStretch(2, 1);
        layout->addLayout(grid, 1);
    }
    return panel;
}

} // namespace velmora
