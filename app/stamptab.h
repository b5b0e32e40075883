// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/shapetab.h"
#include "model/stampdesign.h"

class QFontComboBox;
class QPushButton;
class QTableWidget;

namespace velmora {

// "Штамп": its size, ready-made starting points and frame on the page; its rows beside the
// view, a table of them and the chosen row's values under it, its face and its cells. A row's
// cells are edited in their own table, or as its text split by "|" into columns: the cells keep
// their widths and alignments while their number stays, and new ones share the row's width.
class StampTab : public ShapeTab
{
    Q_OBJECT

public:
    StampTab(Dialogs &dialogs, QWidget *form, QWidget *parent = nullptr);

    QString untitledName() const override;
    // The row the row's controls edit; -1 when the stamp has none.
    int currentRow() const { return m_row; }
    void setCurrentRow(int row);
    // The cell of the chosen row the cell buttons act on; -1 when the row has none.
    int currentCell() const { return m_cell; }
    void setCurrentCell(int cell);

    // A row as its text field shows it: its text, or its cells' texts joined by "|".
    static QString rowText(const StampRow &row);
    // The text typed into a row: split at "|" into cells, or the row's text when it has none.
    static void setRowText(StampRow &row, const QString &text);
    // A cell added to the row, before it is given its text and width.
    static StampCell freshCell(const StampRow &row);
    // An alignment as the row and cell tables name it.
    static QString alignName(StampAlign align);

private:
    QWidget *buildRows();
    void showRows();
    // Adds, removes or moves rows as one step, then edits the row `chosen`.
    void changeRows(const QString &step, int chosen,
                    const std::function<void(std::vector<StampRow> &)> &change);

    // The chosen row's face and cells (stamptabcells.cpp).
    QWidget *buildFace(QWidget *parent);
    QWidget *buildCells(QWidget *parent);
    void showFace();
    void showCells();
    void showCellButtons();
    // Changes the chosen row's cells as one step, then the cell `chosen` is the current one.
    void changeCells(const QString &step, int chosen, const std::function<void(StampRow &)> &change);
    // Changes one cell of the chosen row; steps of one `merge` key in one cell are one step.
    void editCell(int cell, const QString &step, int merge, const std::function<void(StampCell &)> &change);

    QTableWidget *m_table = nullptr;
    QWidget *m_rowEditor = nullptr;
    QFontComboBox *m_face = nullptr;
    QTableWidget *m_cells = nullptr;
    QPushButton *m_cellAdd = nullptr;
    QPushButton *m_cellRemove = nullptr;
    QPushButton *m_cellLeft = nullptr;
    QPushButton *m_cellRight = nullptr;
    int m_row = 0;
    int m_cell = 0;
    int m_lastEditedCell = -1;
    int m_cellWidthKey = 0;
};

} // namespace velmora
