// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/undostep.h"

namespace velmora {

UndoStep::UndoStep(SealDocument &doc, const QString &label, DesignState before, DesignState after,
                   MergeKey key, int generation)
    : QUndoCommand(label), m_doc(doc), m_before(std::move(before)), m_after(std::move(after)), m_key(key),
      m_generation(generation)
{
}

int UndoStep::id() const
{
    // QUndoStack never tries to merge a command whose id is -1, so a step without a merge key
    // stays on its own.
    return m_key.kind == MergeKey::Kind::None ? -1 : int(m_key.kind);
}

bool UndoStep::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const UndoStep *>(other);
    // The id covers only the key's kind, so the whole key and the generation are compared here.
    if (next->m_key != m_key || next->m_generation != m_generation)
        return false;
    // m_before stays: A to B merged with B to C becomes A to C.
    m_after = next->m_after;
    // Typing a value and then its old text back leaves nothing to undo.
    setObsolete(m_after == m_before);
    return true;
}

bool UndoStep::adoptFile(const QString &from, const QString &to, Side near)
{
    DesignState &nearState = near == Side::After ? m_after : m_before;
    DesignState &farState = near == Side::After ? m_before : m_after;
    // No match on the near side changes nothing. If only the near side matches, it alone is
    // renamed and false ends the run.
    if (nearState.templatePath != from)
        return false;
    nearState.templatePath = to;
    if (farState.templatePath != from)
        return false;
    farState.templatePath = to;
    return true;
}

void UndoStep::undo()
{
    m_doc.restore(m_before);
}

void UndoStep::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_doc.restore(m_after);
}

} // namespace velmora
