// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/undokeys.h"

#include <QAction>
#include <QKeyEvent>

namespace velmora {

UndoKeys::UndoKeys(QAction *undo, QAction *redo, QObject *parent)
    : QObject(parent), m_undo(undo), m_redo(redo)
{
}

QAction *UndoKeys::actionFor(const QEvent *event) const
{
    const QKeySequence pressed(static_cast<const QKeyEvent *>(event)->keyCombination());
    for (QAction *action : {m_undo, m_redo}) {
        if (action->shortcuts().contains(pressed))
            return action;
    }
    return nullptr;
}

bool UndoKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    QAction *action = actionFor(event);
    if (!action)
        return QObject::eventFilter(watched, event);
    // Claiming the override keeps the key from the window's shortcuts, so the action runs
    // once, here, when the key itself arrives.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        action->trigger();
    return true;
}

} // namespace velmora
