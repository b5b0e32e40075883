// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/letterlist.h"

#include <QPersistentModelIndex>

#include <utility>

namespace velmora {

// A press that moves the current row reports it at once and sets m_pressChose; the click that
// follows clears the flag instead of reporting the row twice. A click on the row already current
// finds the flag unset and is reported here.
LetterList::LetterList(QWidget *parent) : QListView(parent)
{
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (!std::exchange(m_pressChose, false) && index.isValid())
            emit rowChosen(index.row());
    });
}

void LetterList::keyPressEvent(QKeyEvent *event)
{
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before)
        emit rowChosen(currentIndex().row());
}

void LetterList::mousePressEvent(QMouseEvent *event)
{
    const QPersistentModelIndex before = currentIndex();
    // A press released elsewhere sends no click, and its leftover flag would swallow a later one.
    m_pressChose = false;
    QListView::mousePressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        m_pressChose = true;
        emit rowChosen(currentIndex().row());
    }
}

} // namespace velmora
