// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;

namespace velmora {

// Text fields keep an undo of their own for Ctrl+Z, which would undo the typing behind the
// document's back. Watching a field, this takes the undo and redo keys from it and triggers the
// design's actions instead.
class UndoKeys : public QObject
{
    Q_OBJECT

public:
    UndoKeys(QAction *undo, QAction *redo, QObject *parent);

    void watch(QObject *field) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *actionFor(const QEvent *event) const;

    QAction *m_undo;
    QAction *m_redo;
};

} // namespace velmora
