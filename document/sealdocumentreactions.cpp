// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of a field sets off: the rules between fields, following rings, "сразу".
#include "document/sealdocument.h"

#include "model/numbers.h"
#include "render/composition.h"

namespace velmora {

namespace {

// The field value one below another, wrapping as 32-bit arithmetic does.
int oneBelow(int value)
{
    return int(quint32(value) - 1u);
}

// Whether a ring's records still say what a layout said: the same letters and separators, the
// same numbers (a number written in another form, as choosing a letter rewrites it, is the same).
bool sameRecords(const LetterTable &table, const LetterTable &layout)
{
    if (table.size() != layout.size())
        return false;
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table.at(i) == layout.at(i))
            continue;
        const qsizetype k = i % 5;
        if (k < 1 || k > 3)
            return false;
        const std::optional<int> a = strToInt(table.at(i));
        if (!a || a != strToInt(layout.at(i)))
            return false;
    }
    return true;
}

} // namespace

SealDocument::ComposeHold::ComposeHold(SealDocument &doc) : m_doc(doc)
{
    ++m_doc.m_composeHolds;
}

SealDocument::ComposeHold::~ComposeHold()
{
    if (--m_doc.m_composeHolds == 0 && m_doc.m_composePending)
        m_doc.composeUnasked();
}

void SealDocument::onIntFieldChanged(IntField f)
{
    // Circles 2 to 4 stay below the circle outside them; circle 5 has no such rule.
    for (int k = 1; k <= 3; ++k) {
        if (f == circleControls(k).size) {
            keepBelow(f, circleControls(k - 1).size);
            designChanged();
            return;
        }
    }
    switch (f) {
    case role::blurStrength:
        return; // read only when "Размыть" is pressed
    case role::emblemY:
    case role::emblemX:
        if (value(f) > 0) {
            // Made again from the seal, the view brings its emblem and mirrors along.
            showStamp();
            if (!m_state.hasStamp)
                drawEmblemIntoView();
        }
        designChanged();
        return;
    default:
        break;
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        const IntField fields[] = {rc.x, rc.y, rc.angle};
        for (int k = 0; k < 3; ++k) {
            if (fields[k] == f) {
                if (writeLetterValue(ring, k + 1, value(f)))
                    designChanged();
                return;
            }
        }
    }
    designChanged();
}

void SealDocument::keepBelow(IntField inner, IntField outer)
{
    if (value(inner) >= value(outer))
        setValue(inner, oneBelow(value(outer)));
}

bool SealDocument::writeLetterValue(int ring, int k, int value)
{
    LetterTable &table = m_state.tables[std::size_t(ring)];
    if (table.size() <= 1)
        return false;
    const qint64 row = qint64(m_state.selection[std::size_t(ring)].index) + k;
    if (row >= table.size())
        return false;
    const QString text = QString::number(value);
    if (table.at(row) == text)
        return false;
    table[row] = text;
    emit letterTableChanged(ring);
    emit ringStatesChanged();
    return true;
}

void SealDocument::rereadChosenLetter(int ring)
{
    // The chosen row now holds another letter, or none. Its value fields must show what they
    // write into, or the next edit of one would write the old letter's values there.
    const LetterSelection &sel = m_state.selection[std::size_t(ring)];
    if (sel.letter.isEmpty())
        return;
    const LetterTable &table = m_state.tables[std::size_t(ring)];
    const bool rowKept = qsizetype(sel.index) + 3 < table.size();
    const LetterSelection now = rowKept ? LetterSelection{sel.index, table.at(sel.index)} : LetterSelection{};
    if (now != sel) {
        m_state.selection[std::size_t(ring)] = now;
        emit selectionChanged(ring);
    }
    if (qsizetype(now.index) + 3 >= table.size())
        return;
    const RingControls &rc = ringControls(ring);
    const IntField fields[] = {rc.x, rc.y, rc.angle};
    for (int k = 1; k <= 3; ++k) {
        // Setting a field writes its value into the record, which already holds it.
        if (const std::optional<int> v = strToInt(m_state.tables[std::size_t(ring)].at(now.index + k)))
            setValue(fields[k - 1], *v);
    }
}

void SealDocument::dropCorrections(int ring)
{
    // Letters corrected for one text cannot spell another: kept, they would print the old
    // text under the new one's name. Laid out plainly from its present inputs, the ring follows
    // its text again, so the next composition lays it out from the new one; the step that
    // changes the text keeps the corrections for undo.
    const RingLayoutInputs inputs = ringLayoutInputs(m_state.settings, ring);
    const LetterTable table = layOutRing(ring, inputs);
    m_state.origins[std::size_t(ring)] = {true, inputs, table};
    setTable(ring, table);
    rereadChosenLetter(ring);
    emit ringStatesChanged();
    emit correctionsDropped(ring);
}

bool SealDocument::followsText(int ring) const
{
    const RingOrigin &origin = m_state.origins.at(std::size_t(ring));
    const LetterTable &table = m_state.tables.at(std::size_t(ring));
    return origin.known && !table.isEmpty() && sameRecords(table, origin.layout);
}

bool SealDocument::correctedByHand(int ring) const
{
    return !m_state.tables.at(std::size_t(ring)).isEmpty() && !followsText(ring);
}

bool SealDocument::layoutOutdated(int ring) const
{
    const RingOrigin &origin = m_state.origins.at(std::size_t(ring));
    return origin.known && correctedByHand(ring) && origin.inputs != ringLayoutInputs(m_state.settings, ring);
}

CompositionOptions SealDocument::relayoutOptions() const
{
    // A following ring whose inputs are those of its layout would be laid out into the very
    // records it holds; only the others are laid out again.
    CompositionOptions options;
    for (int ring = 0; ring < kRingCount; ++ring)
        options.relayout[std::size_t(ring)] =
            followsText(ring) &&
            m_state.origins[std::size_t(ring)].inputs != ringLayoutInputs(m_state.settings, ring);
    return options;
}

void SealDocument::setComposeAtOnce(bool on)
{
    if (m_composeAtOnce == on)
        return;
    m_composeAtOnce = on;
    // From now on the view shows the design.
    if (on)
        composeUnasked();
}

void SealDocument::designChanged()
{
    if (!m_composeAtOnce)
        return;
    if (m_composeHolds > 0) {
        m_composePending = true;
        return;
    }
    composeUnasked();
}

void SealDocument::composeUnasked()
{
    const Status status = compose();
    emit autoComposed(status);
}

} // namespace velmora
