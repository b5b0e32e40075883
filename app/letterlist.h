// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

namespace velmora {

// The letter list of a ring. A row is chosen with the keyboard (the current row moves) or with
// the mouse (a click, also on the row that is already current); moving the focus into the list
// chooses nothing, though Qt makes the first row current then.
class LetterList : public QListView
{
    Q_OBJECT

public:
    explicit LetterList(QWidget *parent = nullptr);

signals:
    void rowChosen(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Set while a press that moved the current row waits for its click, which is not taken again.
    bool m_pressChose = false;
};

} // namespace velmora
