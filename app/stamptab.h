// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/shapetab.h"
#include "model/stampdesign.h"

class QTableWidget;

namespace velmora {

// "Штамп": its size, ready-made starting points and frame on the page; its rows beside the
// view, a table of them and the chosen row's values under it. A row's cells are edited as its
// text split by "|" into columns: the cells keep their widths and alignments while their
// number stays, and new ones share the row's width.
class StampTab : public ShapeTab
{
    Q_OBJECT

public:
    StampTab(Dialogs &dialogs, QWidget *form, QWidget *parent = nullptr);

    QString untitledName() const override;
    // The row the row's controls edit; -1 when the stamp has none.
    int currentRow() const { return m_row; }
    void setCurrentRow(int row);

    // A row as its text field shows it: its text, or its cells' texts joined by "|".
    static QString rowText(const StampRow &row);
    // The text typed into a row: split at "|" into cells, or the row's text when it has none.
    static void setRowText(StampRow &row, const QString &text);

private:
    QWidget *buildRows();
    void showRows();
    // Adds, removes or moves rows as one step, then edits the row `chosen`.
    void changeRows(const QString &step, int chosen,
                    const std::function<void(std::vector<StampRow> &)> &change);

    QTableWidget *m_table = nullptr;
    QWidget *m_rowEditor = nullptr;
    int m_row = 0;
};

} // namespace velmora
