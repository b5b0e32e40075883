// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo plumbing: steps that record a whole state, and putting one back.
#include "document/sealdocument.h"

#include "document/undostep.h"
#include "render/exactpainter.h"

#include <QUndoStack>

namespace velmora {

// Steps nest by scope, and only the outermost records, so a method that opens its own step joins
// its caller's.
SealDocument::Step::Step(SealDocument &doc, const QString &label, MergeKey key) : m_doc(doc)
{
    m_doc.beginStep(label, key);
}

SealDocument::Step::~Step()
{
    m_doc.endStep();
}

void SealDocument::beginStep(const QString &label, MergeKey key)
{
    // The depth is counted first, even when nothing will be recorded, so that the decrement in
    // endStep() matches.
    if (m_stepDepth++ > 0 || m_restoring || !m_undoEnabled)
        return;
    m_stepStart = m_state;
    m_stepKey = key;
    m_stepLabel = label;
}

void SealDocument::endStep()
{
    // For a ring mended by applyRemedies() the depth reaches 3 (remedies, fit, composition), and
    // only the fall to 0 records.
    if (--m_stepDepth > 0 || !m_stepStart)
        return;
    DesignState before = std::move(*m_stepStart);
    m_stepStart.reset();
    // Pushing discards the steps waiting for redo, so a change that altered nothing must not push.
    if (before == m_state)
        return;
    m_undo->push(new UndoStep(*this, m_stepLabel, std::move(before), m_state, m_stepKey, m_mergeGeneration));
}

void SealDocument::undo()
{
    // Not in the middle of a change, such as a drag still held.
    if (m_stepDepth > 0)
        return;
    breakMerging();
    m_undo->undo();
}

void SealDocument::redo()
{
    if (m_stepDepth > 0)
        return;
    breakMerging();
    m_undo->redo();
}

// Puts a whole state in at once, repaints the images, which are not part of it, and then signals
// only what differs.
void SealDocument::restore(const DesignState &state)
{
    // Keeps steps opened by listeners from being recorded; a step already open around this call
    // still records the result.
    m_restoring = true;
    const DesignState old = std::exchange(m_state, state);
    // Comparing pointers is enough, as a changed scene is a new object. The stamp comes before the
    // view because paintView() may start from it.
    if (m_state.stampScene != old.stampScene)
        m_stamp = m_state.stampScene ? paintExact(*m_state.stampScene) : QImage();
    const bool viewMoved = m_state.viewScene != old.viewScene || m_state.viewHasImage != old.viewHasImage ||
                           m_state.viewSize != old.viewSize;
    if (viewMoved)
        m_view = paintView();

    const StampSettings &now = m_state.settings;
    // Signals wait until state and images are both in place, so a listener reading another field
    // gets its restored value.
    for (std::size_t i = 0; i < kIntFieldCount; ++i) {
        if (now.intTexts[i] != old.settings.intTexts[i])
            emit intFieldChanged(IntField(i));
    }
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        if (now.switches[i] != old.settings.switches[i])
            emit switchChanged(Switch(i));
    }
    for (std::size_t i = 0; i < kTextFieldCount; ++i) {
        if (now.texts[i] != old.settings.texts[i])
            emit textChanged(TextField(i));
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (m_state.tables[std::size_t(ring)] != old.tables[std::size_t(ring)])
            emit letterTableChanged(ring);
        if (m_state.selection[std::size_t(ring)] != old.selection[std::size_t(ring)])
            emit selectionChanged(ring);
    }
    if (now.ringFont != old.settings.ringFont || now.firstRingFont != old.settings.firstRingFont ||
        now.ownRingFonts != old.settings.ownRingFonts)
        emit fontsChanged();
    if (now.production != old.settings.production)
        emit productionChanged();
    if (now.emblemInk != old.settings.emblemInk)
        emit emblemInkChanged();
    if (viewMoved || m_state.hasStamp != old.hasStamp)
        emit viewChanged();
    if (m_state.templatePath != old.templatePath)
        emit templatePathChanged();
    // A ring's state comes from comparing its table with its origin's layout, so a change of
    // either counts.
    if (m_state.origins != old.origins || m_state.tables != old.tables)
        emit ringStatesChanged();
    m_restoring = false;
}

// The index must lie from 0 to count() - 1, as command() gives null outside it. The const is cast
// away so that setTemplatePath() can call adoptFile() on a step in place.
UndoStep &SealDocument::stepAt(int index)
{
    // Every command on the stack is a step this document pushed.
    return *static_cast<UndoStep *>(const_cast<QUndoCommand *>(m_undo->command(index)));
}

} // namespace velmora
