// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/designstate.h"
#include "document/sealdocument.h"

#include <QUndoCommand>

namespace velmora {

// One change of the design: the state before and after it. Undo and redo put one of them
// back whole; the images follow from its scenes.
class UndoStep : public QUndoCommand
{
public:
    UndoStep(SealDocument &doc, const QString &label, DesignState before, DesignState after, MergeKey key,
             int generation);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    void undo() override;
    void redo() override;

    // Renames the file of the states this step holds on one side of the present: After for a
    // step already done (its end is the present or before it), Before for one that can be
    // redone. True when the state on the far side kept the old name too, so the step before
    // (or after) it belongs to the same run.
    enum class Side { Before, After };
    bool adoptFile(const QString &from, const QString &to, Side near);

private:
    SealDocument &m_doc;
    DesignState m_before;
    DesignState m_after;
    MergeKey m_key;
    int m_generation;
    // The stack runs redo when a step is pushed; the change has happened by then.
    bool m_pushed = false;
};

} // namespace velmora
