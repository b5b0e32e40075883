// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stamp tab's editor of the chosen row's face and cells.
#include "app/stamptab.h"

#include "model/shapesetnames.h"

#include <QFontComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

enum CellColumn { TextColumn, WidthColumn, AlignColumn };

// The chosen row of the design, or none while the stamp has no such row.
const StampRow *chosenRow(const StampDesign &d, int row)
{
    return row >= 0 && row < int(d.rows.size()) ? &d.rows[std::size_t(row)] : nullptr;
}

} // namespace

StampCell StampTab::freshCell(const StampRow &row)
{
    StampCell cell;
    // A justified row spreads its letters over the row; a cell of it is centred instead.
    cell.align = row.align == StampAlign::Justified ? StampAlign::Centre : row.align;
    return cell;
}

QWidget *StampTab::buildFace(QWidget *parent)
{
    m_face = new QFontComboBox(parent);
    m_face->setObjectName(QStringLiteral("StampRowFace"));
    // A face typed by hand that the system lacks would draw in a fallback; choosing from the list
    // keeps the row's face one that draws.
    m_face->setEditable(false);
    m_face->setWritingSystem(QFontDatabase::Cyrillic);
    m_face->setMinimumContentsLength(8);
    connect(m_face, &QComboBox::activated, this, [this](int index) {
        StampDesign d = std::get<StampDesign>(document().design());
        if (m_row < 0 || m_row >= int(d.rows.size()) || index < 0)
            return;
        d.rows[std::size_t(m_row)].face = m_face->itemText(index);
        document().setDesign(d, tr("Шрифт строки"));
    });
    return m_face;
}

void StampTab::showFace()
{
    const StampRow *row = chosenRow(std::get<StampDesign>(document().design()), m_row);
    const QString face = row ? row->face : QString();
    const QSignalBlocker quiet(m_face);
    const int index = m_face->findText(face, Qt::MatchFixedString);
    // A face from a design file that this system lacks is named, not replaced.
    m_face->setPlaceholderText(face);
    m_face->setCurrentIndex(index);
}

QWidget *StampTab::buildCells(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("Ячейки строки"), box));

    m_cellWidthKey = nextKey();
    m_cells = new QTableWidget(0, 3, box);
    m_cells->setObjectName(QStringLiteral("StampCells"));
    m_cells->setHorizontalHeaderLabels({tr("Текст"), tr("Ширина"), tr("Выравн.")});
    m_cells->setToolTip(tr("Ширина «авто» делит поровну то, что оставили ячейки с заданной шириной"));
    m_cells->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cells->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cells->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_cells->verticalHeader()->setDefaultSectionSize(24);
    m_cells->horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    m_cells->horizontalHeader()->setSectionResizeMode(WidthColumn, QHeaderView::ResizeToContents);
    m_cells->horizontalHeader()->setSectionResizeMode(AlignColumn, QHeaderView::ResizeToContents);
    m_cells->setMinimumHeight(120);
    connect(m_cells, &QTableWidget::currentCellChanged, this, [this](int cell) {
        if (cell >= 0 && cell != m_cell)
            setCurrentCell(cell);
    });
    connect(m_cells, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != TextColumn)
            return;
        const QString text = item->text();
        editCell(item->row(), tr("Текст ячейки"), 0, [text](StampCell &c) { c.text = text; });
    });
    layout->addWidget(m_cells);

    auto *buttons = new QHBoxLayout;
    m_cellAdd = button(box, QStringLiteral("StampCellAdd"), tr("добавить"));
    m_cellRemove = button(box, QStringLiteral("StampCellRemove"), tr("удалить"));
    m_cellLeft = button(box, QStringLiteral("StampCellLeft"), tr("левее"));
    m_cellRight = button(box, QStringLiteral("StampCellRight"), tr("правее"));
    for (QPushButton *b : {m_cellAdd, m_cellRemove, m_cellLeft, m_cellRight})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // A new cell follows the current one. A row without cells becomes two: its text the first
    // cell, as typing "|" after it would make them.
    connect(m_cellAdd, &QPushButton::clicked, this, [this] {
        const StampRow *row = chosenRow(std::get<StampDesign>(document().design()), m_row);
        const int at = row && !row->cells.empty() ? m_cell + 1 : 1;
        changeCells(tr("Добавить ячейку"), at, [at](StampRow &r) {
            if (r.cells.empty()) {
                StampCell first = freshCell(r);
                first.text = r.text;
                r.text.clear();
                r.cells.push_back(first);
            }
            const auto place = std::clamp<std::ptrdiff_t>(at, 0, std::ptrdiff_t(r.cells.size()));
            r.cells.insert(r.cells.begin() + place, freshCell(r));
        });
    });
    // The last cell left is the row's text again: one cell reads back from the text as none.
    connect(m_cellRemove, &QPushButton::clicked, this, [this] {
        const int at = m_cell;
        changeCells(tr("Удалить ячейку"), std::max(0, at - 1), [at](StampRow &r) {
            if (at < 0 || at >= int(r.cells.size()))
                return;
            r.cells.erase(r.cells.begin() + at);
            if (r.cells.size() == 1) {
                r.text = r.cells.front().text;
                r.cells.clear();
            }
        });
    });
    for (const int by : {-1, 1}) {
        connect(by < 0 ? m_cellLeft : m_cellRight, &QPushButton::clicked, this, [this, by] {
            const int at = m_cell;
            const int to = at + by;
            changeCells(by < 0 ? tr("Ячейку левее") : tr("Ячейку правее"), to, [at, to](StampRow &r) {
                if (at >= 0 && to >= 0 && at < int(r.cells.size()) && to < int(r.cells.size()))
                    std::swap(r.cells[std::size_t(at)], r.cells[std::size_t(to)]);
            });
        });
    }
    return box;
}

void StampTab::setCurrentCell(int cell)
{
    m_cell = cell;
    showCells();
}

void StampTab::showCells()
{
    const StampRow *row = chosenRow(std::get<StampDesign>(document().design()), m_row);
    const int count = row ? int(row->cells.size()) : 0;
    m_cell = count == 0 ? -1 : std::clamp(m_cell, 0, count - 1);
    const QSignalBlocker quiet(m_cells);
    // Rows come and go at the end only, so the controls of row r always edit cell r.
    m_cells->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        const StampCell &cell = row->cells[std::size_t(r)];
        QTableWidgetItem *item = m_cells->item(r, TextColumn);
        if (!item) {
            item = new QTableWidgetItem;
            m_cells->setItem(r, TextColumn, item);
        }
        item->setText(cell.text);

        auto *width = qobject_cast<QDoubleSpinBox *>(m_cells->cellWidget(r, WidthColumn));
        if (!width) {
            width = mmBox(m_cells, "StampCellWidth", 0, 300, 0.5);
            // 0 is no width of its own: the cell shares what the others leave.
            width->setSpecialValueText(tr("авто"));
            width->setFrame(false);
            connect(width, &QDoubleSpinBox::valueChanged, this, [this, r](double v) {
                editCell(r, tr("Ширина ячейки"), m_cellWidthKey, [v](StampCell &c) { c.widthMm = v; });
            });
            m_cells->setCellWidget(r, WidthColumn, width);
        }
        const double mm = std::max(0.0, cell.widthMm);
        if (width->value() != width->valueFromText(width->textFromValue(mm))) {
            const QSignalBlocker still(width);
            width->setValue(mm);
        }

        auto *align = qobject_cast<QComboBox *>(m_cells->cellWidget(r, AlignColumn));
        if (!align) {
            align = new QComboBox(m_cells);
            align->setObjectName(QStringLiteral("StampCellAlign"));
            align->setFrame(false);
            for (const StampAlign a :
                 {StampAlign::Left, StampAlign::Centre, StampAlign::Right, StampAlign::Justified})
                align->addItem(alignName(a), int(a));
            connect(align, &QComboBox::activated, this, [this, r, align](int index) {
                const auto a = StampAlign(align->itemData(index).toInt());
                editCell(r, tr("Выравнивание ячейки"), 0, [a](StampCell &c) { c.align = a; });
            });
            m_cells->setCellWidget(r, AlignColumn, align);
        }
        const QSignalBlocker still(align);
        align->setCurrentIndex(align->findData(int(cell.align)));
    }
    if (m_cell >= 0)
        m_cells->setCurrentCell(m_cell, TextColumn);
    showCellButtons();
}

void StampTab::showCellButtons()
{
    const StampRow *row = chosenRow(std::get<StampDesign>(document().design()), m_row);
    const int count = row ? int(row->cells.size()) : 0;
    // No more cells than a design file holds, so that what is saved opens again.
    m_cellAdd->setEnabled(row && count < kShapeSetMostCells);
    m_cellRemove->setEnabled(count > 0);
    m_cellLeft->setEnabled(m_cell > 0);
    m_cellRight->setEnabled(m_cell >= 0 && m_cell + 1 < count);
}

void StampTab::changeCells(const QString &step, int chosen, const std::function<void(StampRow &)> &change)
{
    StampDesign d = std::get<StampDesign>(document().design());
    if (m_row < 0 || m_row >= int(d.rows.size()))
        return;
    change(d.rows[std::size_t(m_row)]);
    m_cell = chosen;
    m_lastEditedCell = -1;
    document().setDesign(d, step);
    showDesign();
}

void StampTab::editCell(int cell, const QString &step, int merge,
                        const std::function<void(StampCell &)> &change)
{
    StampDesign d = std::get<StampDesign>(document().design());
    if (m_row < 0 || m_row >= int(d.rows.size()))
        return;
    StampRow &row = d.rows[std::size_t(m_row)];
    if (cell < 0 || cell >= int(row.cells.size()))
        return;
    // The width of another cell is another step, however the user came to it.
    if (cell != m_lastEditedCell) {
        breakMerging();
        m_lastEditedCell = cell;
    }
    change(row.cells[std::size_t(cell)]);
    m_cell = cell;
    document().setDesign(d, step, merge > 0 ? mergeKey(merge) : 0);
}

} // namespace velmora
