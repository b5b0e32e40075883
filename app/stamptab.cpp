// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/stamptab.h"

#include "model/numbers.h"
#include "model/stamppresets.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The row the row's controls show; a plain one while the stamp has none to show.
const StampRow &rowAt(const StampDesign &d, int row)
{
    // Static because callers get a reference, which must outlive this call. Row -1, the choice in
    // an empty stamp, ends up here, so the getters need no check of their own.
    static const StampRow none;
    return row >= 0 && row < int(d.rows.size()) ? d.rows[std::size_t(row)] : none;
}

// The order must be that of the StampAlign values: alignName indexes by the value, and the
// alignment combo stores the index as the value.
const char *const kAlignNames[] = {
    QT_TRANSLATE_NOOP("velmora::StampTab", "слева"),
    QT_TRANSLATE_NOOP("velmora::StampTab", "по центру"),
    QT_TRANSLATE_NOOP("velmora::StampTab", "справа"),
    QT_TRANSLATE_NOOP("velmora::StampTab", "по ширине"),
};

} // namespace

QString StampTab::alignName(StampAlign align)
{
    const int a = int(align);
    return a >= 0 && a < int(std::size(kAlignNames)) ? tr(kAlignNames[a]) : QString();
}

// The inverse of setRowText: cells “a” and “b” give “a|b”, for the text field and the table's
// first column.
QString StampTab::rowText(const StampRow &row)
{
    if (row.cells.empty())
        return row.text;
    QStringList texts;
    for (const StampCell &cell : row.cells)
        texts << cell.text;
    return texts.join(u'|');
}

// Leaves a row with either plain text or cells: “a” clears the cells, “a|b” makes two and clears
// the text. Empty parts count, so “a||b” is three cells with an empty middle one.
void StampTab::setRowText(StampRow &row, const QString &text)
{
    if (!text.contains(u'|')) {
        row.cells.clear();
        row.text = text;
        return;
    }
    const QStringList texts = text.split(u'|');
    // Cells typed anew share the row; those that were there keep their widths while their
    // number stays.
    if (texts.size() != qsizetype(row.cells.size())) {
        // Going from “a|b” to “a|b|c” replaces all the cells, not just the added one. The loop
        // below writes by index, so the cells must be as many as the texts by then.
        row.cells.assign(std::size_t(texts.size()), freshCell(row));
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        row.cells[std::size_t(i)].text = texts[i];
    row.text.clear();
}

// Builds the page from top to bottom, then the rows panel on the stage, then fills both. Each bind
// call registers a shower that reads the design and a handler that sets a changed copy.
StampTab::StampTab(Dialogs &dialogs, QWidget *form, QWidget *parent)
    : ShapeTab(ShapeKind::Stamp, dialogs, form, parent)
{
    using D = StampDesign;
    setObjectName(QStringLiteral("StampTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    layout->addWidget(label(this, tr("Готовый штамп")));
    auto *readyMade = new QComboBox(this);
    readyMade->setObjectName(QStringLiteral("StampReadyMade"));
    // Shown while no preset matches: the getter below gives -1, findData finds no such item and
    // the combo has no current one. A preset's id must therefore not be -1.
    readyMade->setPlaceholderText(tr("свой"));
    for (const StampPreset &p : stampPresets())
        readyMade->addItem(stampPresetDisplayName(p), int(p.id));
    bindChoice<D>(
        readyMade, tr("Готовый штамп"),
        [](const D &d) {
            for (const StampPreset &p : stampPresets()) {
                // The design is compared as a whole, so an edit that == notices turns the choice
                // back to “свой”. Choosing a preset replaces the whole design too, rows included.
                if (stampPresetDesign(p.id) == d)
                    return int(p.id);
            }
            return -1;
        },
        [](D &d, const QVariant &v) { d = stampPresetDesign(StampPresetId(v.toInt())); });
    layout->addWidget(readyMade);
    layout->addSpacing(6);

    // The handlers of the size row keep a reference to the presets, so the array must outlive the
    // tab.
    addSizeRow<D>(layout, QStringLiteral("Stamp"), kStampSizePresets);
    layout->addSpacing(6);

    auto *form2 = new QFormLayout;
    form2->setVerticalSpacing(2);
    auto *frame = new QComboBox(this);
    frame->setObjectName(QStringLiteral("StampFrame"));
    frame->addItem(tr("нет"), int(StampFrameKind::None));
    frame->addItem(tr("одинарная"), int(StampFrameKind::Single));
    frame->addItem(tr("двойная"), int(StampFrameKind::Double));
    const QString frameStep = tr("Рамка");
    bindChoice<D>(
        frame, frameStep, [](const D &d) { return int(d.frame.kind); },
        [](D &d, const QVariant &v) { d.frame.kind = StampFrameKind(v.toInt()); });
    form2->addRow(tr("Рамка"), frame);
    QDoubleSpinBox *pen = mmBox(this, "StampFramePen", 0.01, 10, 0.05);
    bindNumber<D>(
        pen, frameStep, [](const D &d) { return d.frame.penMm; }, [](D &d, double v) { d.frame.penMm = v; });
    form2->addRow(tr("толщина"), pen);
    QDoubleSpinBox *radius = mmBox(this, "StampFrameRadius", 0, 50, 0.5);
    bindNumber<D>(
        radius, frameStep, [](const D &d) { return d.frame.cornerRadiusMm; },
        [](D &d, double v) { d.frame.cornerRadiusMm = v; });
    form2->addRow(tr("скругление"), radius);
    QDoubleSpinBox *inner = mmBox(this, "StampFrameInnerPen", 0.01, 10, 0.05);
    bindNumber<D>(
        inner, frameStep, [](const D &d) { return d.frame.innerPenMm; },
        [](D &d, double v) { d.frame.innerPenMm = v; });
    form2->addRow(tr("внутренняя"), inner);
    QDoubleSpinBox *gap = mmBox(this, "StampFrameGap", 0, 20, 0.1);
    bindNumber<D>(
        gap, frameStep, [](const D &d) { return d.frame.gapMm; }, [](D &d, double v) { d.frame.gapMm = v; });
    form2->addRow(tr("зазор"), gap);
    // Enabled from the design and not from the combo's signal, so that undo and ready-made stamps
    // update it too. Both values stay in the design while disabled.
    onShow([this, inner, gap] {
        const bool twice = std::get<D>(document().design()).frame.kind == StampFrameKind::Double;
        inner->setEnabled(twice);
        gap->setEnabled(twice);
    });
    QDoubleSpinBox *margin = mmBox(this, "StampMargin", 0, 50, 0.1);
    bindNumber<D>(
        margin, tr("Поля"), [](const D &d) { return d.marginMm; }, [](D &d, double v) { d.marginMm = v; });
    form2->addRow(tr("поля"), margin);
    auto *spacing = new QComboBox(this);
    spacing->setObjectName(QStringLiteral("StampSpacing"));
    spacing->addItem(tr("равномерно"), int(StampRowSpacing::Even));
    spacing->addItem(tr("с промежутком"), int(StampRowSpacing::Fixed));
    const QString spacingStep = tr("Промежуток между строками");
    bindChoice<D>(
        spacing, spacingStep, [](const D &d) { return int(d.spacing); },
        [](D &d, const QVariant &v) { d.spacing = StampRowSpacing(v.toInt()); });
    form2->addRow(tr("строки"), spacing);
    QDoubleSpinBox *rowSpacing = mmBox(this, "StampRowSpacingMm", 0, 50, 0.1);
    bindNumber<D>(
        rowSpacing, spacingStep, [](const D &d) { return d.rowSpacingMm; },
        [](D &d, double v) { d.rowSpacingMm = v; });
    onShow([this, rowSpacing] {
        rowSpacing->setEnabled(std::get<D>(document().design()).spacing == StampRowSpacing::Fixed);
    });
    form2->addRow(tr("промежуток"), rowSpacing);
    layout->addLayout(form2);
    layout->addSpacing(6);

    QPushButton *colour = button(this, QStringLiteral("StampColour"), tr("Цвет"));
    connect(colour, &QPushButton::clicked, this, &StampTab::chooseColour);
    layout->addWidget(colour);
    layout->addStretch();
    addActionButtons(layout, QStringLiteral("Stamp"));

    // The room for the view ends at 5 + 500 = 505 and the panel starts at 513. It must be built
    // before showDesign, which fills only what is bound.
    buildRows()->setGeometry(513, 19, 315, 771);
    showDesign();
}

QString StampTab::untitledName() const
{
    return tr("штамп");
}

// Changes which row is shown and not the design, so no undo step comes of it and showDesign has to
// be called here to refill the row's controls.
void StampTab::setCurrentRow(int row)
{
    if (row != m_row)
        m_cell = 0;
    m_row = row;
    m_lastEditedCell = -1;
    // Typing into the same field of another row is another step.
    breakMerging();
    showDesign();
}

// The row's controls are bound once; their lambdas look m_row up on each call, so the same
// controls serve whichever row is chosen.
QWidget *StampTab::buildRows()
{
    using D = StampDesign;
    auto *panel = new QFrame(m_stage);
    panel->setObjectName(QStringLiteral("StampRowsPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(label(panel, tr("Строки штампа")));

    m_table = new QTableWidget(0, 3, panel);
    m_table->setObjectName(QStringLiteral("StampRows"));
    m_table->setHorizontalHeaderLabels({tr("Текст"), tr("Высота"), tr("Выравн.")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        // The row is -1 when the table loses its current cell, and equals m_row when just the
        // column changed; neither is a new choice.
        if (row >= 0 && row != m_row)
            setCurrentRow(row);
    });
    layout->addWidget(m_table, 1);

    auto *moves = new QHBoxLayout;
    QPushButton *add = button(panel, QStringLiteral("StampRowAdd"), tr("добавить"));
    QPushButton *remove = button(panel, QStringLiteral("StampRowRemove"), tr("удалить"));
    QPushButton *up = button(panel, QStringLiteral("StampRowUp"), tr("выше"));
    QPushButton *down = button(panel, QStringLiteral("StampRowDown"), tr("ниже"));
    for (QPushButton *b : {add, remove, up, down})
        moves->addWidget(b);
    layout->addLayout(moves);
    connect(add, &QPushButton::clicked, this, [this] {
        const int at = m_row + 1;
        changeRows(tr("Добавить строку"), at, [at](std::vector<StampRow> &rows) {
            // The new row takes its height, alignment and other settings from the chosen row above
            // it. With nothing chosen m_row is -1, at is 0, and it starts from the defaults.
            StampRow row = at > 0 && at <= int(rows.size()) ? rows[std::size_t(at - 1)] : StampRow{};
            row.text = tr("Текст");
            row.cells.clear();
            row.ruleBelow = false;
            rows.insert(rows.begin() + std::min<std::ptrdiff_t>(at, std::ptrdiff_t(rows.size())), row);
        });
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int at = m_row;
        // The index stays chosen, so the row that followed becomes the chosen one; after the last
        // row, showRows clamps it.
        changeRows(tr("Удалить строку"), at, [at](std::vector<StampRow> &rows) {
            if (at >= 0 && at < int(rows.size()))
                rows.erase(rows.begin() + at);
        });
    });
    // Moving row 2 up swaps it with row 1 and makes 1 the chosen index, so the choice follows the
    // row and not the place.
    for (const int by : {-1, 1}) {
        connect(by < 0 ? up : down, &QPushButton::clicked, this, [this, by] {
            const int at = m_row;
            const int to = at + by;
            changeRows(by < 0 ? tr("Строку выше") : tr("Строку ниже"), to,
                       [at, to](std::vector<StampRow> &rows) {
                           if (at >= 0 && to >= 0 && at < int(rows.size()) && to < int(rows.size()))
                               std::swap(rows[std::size_t(at)], rows[std::size_t(to)]);
                       });
        });
    }
    onShow([this, remove, up, down] {
        const int count = int(std::get<D>(document().design()).rows.size());
        remove->setEnabled(count > 0);
        up->setEnabled(m_row > 0);
        down->setEnabled(m_row >= 0 && m_row + 1 < count);
    });

    m_rowEditor = new QWidget(panel);
    auto *form = new QFormLayout(m_rowEditor);
    form->setContentsMargins(0, 4, 0, 0);
    form->setVerticalSpacing(2);
    const QString step = tr("Строка штампа");
    auto *text = new QLineEdit(m_rowEditor);
    text->setObjectName(QStringLiteral("StampRowText"));
    text->setToolTip(tr("Текст строки; «|» делит её на ячейки, «_» — линии, на которых пишут"));
    bindText<D>(
        text, step, [this](const D &d) { return rowText(rowAt(d, m_row)); },
        [this](D &d, const QString &t) {
            // With no row chosen the copy is left as it was; operator[] does not check its index.
            if (m_row >= 0 && m_row < int(d.rows.size()))
                setRowText(d.rows[std::size_t(m_row)], t);
        });
    form->addRow(tr("текст"), text);
    form->addRow(tr("шрифт"), buildFace(m_rowEditor));
    // Each value of the chosen row, bound as the page's values are.
    const auto rowNumber = [&](const char *name, const QString &caption, double lowest, double highest,
                               double singleStep, double StampRow::*value) {
        // The helper is gone once the panel is built but the handlers stay, so they copy the
        // member pointer instead of referring to the helper's argument.
        QDoubleSpinBox *box = mmBox(m_rowEditor, name, lowest, highest, singleStep);
        bindNumber<D>(
            box, step, [this, value](const D &d) { return rowAt(d, m_row).*value; },
            [this, value](D &d, double v) {
                if (m_row >= 0 && m_row < int(d.rows.size()))
                    d.rows[std::size_t(m_row)].*value = v;
            });
        form->addRow(caption, box);
    };
    const auto rowSwitch = [&](const char *name, const QString &caption, bool StampRow::*value) {
        auto *box = new QCheckBox(caption, m_rowEditor);
        box->setObjectName(QString::fromLatin1(name));
        bindSwitch<D>(
            box, step, [this, value](const D &d) { return rowAt(d, m_row).*value; },
            [this, value](D &d, bool on) {
                if (m_row >= 0 && m_row < int(d.rows.size()))
                    d.rows[std::size_t(m_row)].*value = on;
            });
        form->addRow(QString(), box);
    };
    rowNumber("StampRowHeight", tr("высота букв"), 0.3, 50, 0.1, &StampRow::capHeightMm);
    auto *bold = new QCheckBox(tr("полужирный"), m_rowEditor);
    bold->setObjectName(QStringLiteral("StampRowBold"));
    // A weight above bold shows ticked too, but toggling writes one of just two weights, so any
    // other weight is lost then.
    bindSwitch<D>(
        bold, step, [this](const D &d) { return rowAt(d, m_row).weight >= kBoldWeight; },
        [this](D &d, bool on) {
            if (m_row >= 0 && m_row < int(d.rows.size()))
                d.rows[std::size_t(m_row)].weight = on ? kBoldWeight : kNormalWeight;
        });
    form->addRow(QString(), bold);
    auto *align = new QComboBox(m_rowEditor);
    align->setObjectName(QStringLiteral("StampRowAlign"));
    for (int a = 0; a < int(std::size(kAlignNames)); ++a)
        align->addItem(alignName(StampAlign(a)), a);
    bindChoice<D>(
        align, step, [this](const D &d) { return int(rowAt(d, m_row).align); },
        [this](D &d, const QVariant &v) {
            if (m_row < 0 || m_row >= int(d.rows.size()))
                return;
            StampRow &row = d.rows[std::size_t(m_row)];
            row.align = StampAlign(v.toInt());
            // A row of cells aligns each of them.
            for (StampCell &cell : row.cells)
                cell.align = row.align;
        });
    form->addRow(tr("выравнивание"), align);
    rowNumber("StampRowLetterSpacing", tr("разрядка"), 0, 10, 0.05, &StampRow::letterSpacingMm);
    rowSwitch("StampRowRule", tr("линия под строкой"), &StampRow::ruleBelow);
    rowSwitch("StampRowCellRules", tr("линии между ячейками"), &StampRow::cellRules);
    rowNumber("StampRowLinePen", tr("толщина линий"), 0.01, 10, 0.05, &StampRow::linePenMm);
    form->addRow(buildCells(m_rowEditor));
    layout->addWidget(m_rowEditor);
    // showRows goes first because it clamps m_row: showFace and showCells then run with a row that
    // exists, or with -1.
    onShow([this] {
        showRows();
        showFace();
        showCells();
    });
    return panel;
}

void StampTab::showRows()
{
    const StampDesign &d = std::get<StampDesign>(document().design());
    const int count = int(d.rows.size());
    // Undo or a ready-made stamp may leave fewer rows: index 4 with two rows becomes 1. The empty
    // case stands apart because std::clamp is undefined when the high bound, here -1, is below the
    // low one.
    m_row = count == 0 ? -1 : std::clamp(m_row, 0, count - 1);
    // Shrinking the table or setting its current cell would otherwise emit currentCellChanged,
    // whose handler could call setCurrentRow and so start showDesign again from within itself.
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        const StampRow &row = d.rows[std::size_t(r)];
        const QString cells[] = {rowText(row), textLocale().toString(row.capHeightMm, 'g', 4),
                                 alignName(row.align)};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem *item = m_table->item(r, c);
            // Items are made once and reused on later passes; setItem gives them to the table,
            // which deletes them with their rows.
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
    if (m_row >= 0)
        m_table->setCurrentCell(m_row, 0);
    m_rowEditor->setEnabled(m_row >= 0);
}

// Adding, removing and moving rows go through here, each as one step. The chosen index may be out
// of range, since showRows clamps it.
void StampTab::changeRows(const QString &step, int chosen,
                          const std::function<void(std::vector<StampRow> &)> &change)
{
    StampDesign d = std::get<StampDesign>(document().design());
    change(d.rows);
    if (chosen != m_row)
        m_cell = 0;
    // Set before setDesign, whose changed signal runs showDesign: the showers would otherwise read
    // the new rows with the old index.
    m_row = chosen;
    document().setDesign(d, step);
    // The row's controls are filled before showRows clamps m_row. When the last of three rows is
    // removed, chosen is 2 with two rows left: the pass started by setDesign shows the plain row
    // and then clamps to 1, and this pass fills the controls from row 1.
    showDesign();
}

} // namespace velmora
