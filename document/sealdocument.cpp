// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design's values, its letters and the editing on the seal.
#include "document/sealdocument.h"

#include "document/undostep.h"
#include "model/numbers.h"
#include "model/overloaded.h"
#include "render/centring.h"
#include "render/composition.h"
#include "render/picking.h"

#include <QCoreApplication>
#include <QUndoStack>

namespace velmora {

// The stack is a QObject child of the document and is deleted with it. Qt takes an undo limit only
// while a stack is empty, so the limit is set here, before anything can be pushed.
SealDocument::SealDocument(QObject *parent) : QObject(parent), m_undo(new QUndoStack(this))
{
    m_undo->setUndoLimit(kUndoLimit);
}

SealDocument::~SealDocument() = default;

// The text is stored as given, whether or not it reads as a number. Listeners hear of the new text
// before the field's reaction runs.
void SealDocument::setIntText(IntField f, const QString &text)
{
    QString &shown = m_state.settings.intTexts[std::size_t(f)];
    if (shown == text)
        return;
    // The key carries the field, so typing on in one field can join the step before, while another
    // field starts its own.
    const Step step(*this, roleName(f), {MergeKey::Kind::IntText, int(f)});
    // Declared after the step and so destroyed before it: the composition that the end of the hold
    // may run still falls inside the undo step. The other setters keep the same order.
    const ComposeHold hold(*this);
    shown = text;
    emit intFieldChanged(f);
    onIntFieldChanged(f);
}

void SealDocument::setChecked(Switch s, bool on)
{
    bool &current = m_state.settings.switches[std::size_t(s)];
    if (current == on)
        return;
    const Step step(*this, roleName(s));
    const ComposeHold hold(*this);
    current = on;
    emit switchChanged(s);
    // Each toggle of a mirror box flips the view once, which leaves the view as the boxes say.
    if (s == role::mirrorLeftRight || s == role::mirrorTopBottom) {
        ensureEffectImage();
        // An item is added on switching off too, since a second flip on the same axis cancels the
        // first.
        addViewItem(MirrorItem{s == role::mirrorLeftRight});
        emit viewChanged();
        // A mirror changes the view alone, so it leaves before designChanged().
        return;
    }
    designChanged();
}

void SealDocument::setText(TextField t, const QString &text)
{
    QString &current = m_state.settings.texts[std::size_t(t)];
    if (current == text)
        return;
    const Step step(*this, roleName(t), {MergeKey::Kind::Text, int(t)});
    const ComposeHold hold(*this);
    // A ring is touched only if this field is its text and it was corrected by hand; for a field
    // that is no ring's text the loop does nothing.
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (ringControls(ring).text == t && correctedByHand(ring))
            dropCorrections(ring);
    }
    current = text;
    emit textChanged(t);
    designChanged();
}

void SealDocument::setChosenColor(ColorRef color)
{
    if (m_state.settings.chosenColor == color)
        return;
    const Step step(*this, QCoreApplication::translate("SealDocument", "цвет"));
    const ComposeHold hold(*this);
    m_state.settings.chosenColor = color;
    designChanged();
}

// Sets the seal colour and the chosen colour together, where setChosenColor() leaves the seal
// colour alone.
void SealDocument::setStampColor(ColorRef color)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "цвет печати"));
    const ComposeHold hold(*this);
    m_state.settings.stampColor = color;
    m_state.settings.chosenColor = color;
    designChanged();
}

void SealDocument::setFirstRingFont(const FontSpec &font)
{
    if (m_state.settings.firstRingFont == font)
        return;
    const Step step(*this, QCoreApplication::translate("SealDocument", "шрифт"));
    const ComposeHold hold(*this);
    m_state.settings.firstRingFont = font;
    emit fontsChanged();
    designChanged();
}

// The ring must be 1 to 3, as it is stored at ring - 1: ring 0 has no font of its own here and is
// served by setFirstRingFont(). An empty optional makes the ring follow the ring font again.
void SealDocument::setOwnRingFont(int ring, const std::optional<FontSpec> &font)
{
    std::optional<FontSpec> &own = m_state.settings.ownRingFonts[std::size_t(ring - 1)];
    // Only the face, size and weight of a ring's font are drawn.
    std::optional<FontSpec> kept = font;
    // With the colour zeroed, two fonts that differ only in colour compare equal, and such a
    // change makes no step.
    if (kept)
        kept->color = 0;
    if (own == kept)
        return;
    const Step step(*this, QCoreApplication::translate("SealDocument", "шрифт кольца %1").arg(ring + 1));
    const ComposeHold hold(*this);
    own = kept;
    emit fontsChanged();
    designChanged();
}

// Compares the choice with what is shown now, the design's values over the seed, and takes over
// just the differences. The diameter is the exception: it is always written into the design.
void SealDocument::setProductionChoice(const ProductionChoice &choice)
{
    const ProductionChoice shown = productionChoice();
    ProductionValues values = m_state.settings.production;
    values.diameterMm = choice.options.diameterMm;
    // Leaves a value unset in the design when the choice merely repeats what the seed supplies.
    // With dpi unset and a seed of 600, choosing 600 keeps it unset, while choosing 1200 stores
    // 1200.
    const auto take = [](auto &held, const auto &chosen, const auto &now) {
        if (chosen != now)
            held = chosen;
    };
    take(values.format, choice.format, shown.format);
    take(values.dpi, choice.options.dpi, shown.options.dpi);
    take(values.black, choice.options.black, shown.options.black);
    take(values.negative, choice.options.negative, shown.options.negative);
    take(values.bilevel, choice.options.bilevel, shown.options.bilevel);
    if (m_state.settings.production == values)
        return;
    // No compose hold is needed, as designChanged() is not called here; only the emblem may have
    // to be made again.
    const Step step(*this, QCoreApplication::translate("SealDocument", "параметры производства"));
    m_state.settings.production = values;
    emit productionChanged();
    // Specks are measured at the diameter.
    rethresholdEmblem();
}

void SealDocument::setRingFont(const FontSpec &font)
{
    if (m_state.settings.ringFont == font)
        return;
    const Step step(*this, QCoreApplication::translate("SealDocument", "шрифт колец"));
    const ComposeHold hold(*this);
    m_state.settings.ringFont = font;
    emit fontsChanged();
    designChanged();
}

// Hands most assignments to the public setters, so that a control set this way gets the same
// comparison, undo step and reactions as one set by the user.
void SealDocument::apply(const SetAssignment &assignment)
{
    const auto fontOf = [this](SetFont which) {
        return which == SetFont::Ring ? m_state.settings.ringFont : m_state.settings.firstRingFont;
    };
    const auto setFont = [this](SetFont which, const FontSpec &font) {
        if (which == SetFont::Ring)
            setRingFont(font);
        else
            setFirstRingFont(font);
    };
    std::visit(Overloaded{
                   [&](const SetInt &a) { setValue(a.field, a.value); },
                   [&](const SetSwitch &a) { setChecked(a.field, a.on); },
                   [&](const SetAlongCircle &a) { setChecked(ringControls(a.ring).alongCircle, a.on); },
                   [&](const SetText &a) { setText(a.field, a.text); },
                   [&](const SetFontFace &a) {
                       // Starts from the whole current font and replaces one property, so face,
                       // size and weight assigned one after another add up.
                       FontSpec font = fontOf(a.font);
                       font.face = a.face;
                       setFont(a.font, font);
                   },
                   [&](const SetFontSize &a) {
                       FontSpec font = fontOf(a.font);
                       font.pointSize = a.pointSize;
                       setFont(a.font, font);
                   },
                   [&](const SetFontWeight &a) {
                       FontSpec font = fontOf(a.font);
                       font.weight = a.weight;
                       setFont(a.font, font);
                   },
                   [&](const SetRingOwnFont &a) {
                       // Starts from the font the ring is drawn in now. A ring that followed the
                       // ring font therefore gets a full font of its own, with the parts not given
                       // fixed at their present values.
                       FontSpec font = ringDrawFont(a.ring);
                       font.face = a.face.value_or(font.face);
                       font.pointSize = a.pointSize.value_or(font.pointSize);
                       font.weight = a.weight.value_or(font.weight);
                       setOwnRingFont(a.ring, font);
                   },
                   [&](const SetColor &a) {
                       if (a.target == SetColorOf::Stamp) {
                           setStampColor(a.color);
                       } else {
                           FontSpec font = m_state.settings.firstRingFont;
                           font.color = a.color;
                           setFirstRingFont(font);
                       }
                   },
                   [&](const SetProduction &a) {
                       // The emblem's ink settings get the first try at the key; the production
                       // values are touched only when assign() returns false.
                       EmblemInkSettings ink = m_state.settings.emblemInk;
                       if (ink.assign(a.key, a.value)) {
                           setEmblemInk(ink);
                           return;
                       }
                       // Works on the design's own values, without the comparison with the seed
                       // that setProductionChoice() makes.
                       ProductionValues values = m_state.settings.production;
                       values.assign(a.key, a.value);
                       if (values == m_state.settings.production)
                           return;
                       const Step step(*this,
                                       QCoreApplication::translate("SealDocument", "параметры производства"));
                       m_state.settings.production = values;
                       emit productionChanged();
                       rethresholdEmblem();
                   },
               },
               assignment);
}

// Records take five rows: the letter, then x, y and angle, then one row not read here. Row 10 is
// thus the third record, with its letter at 10 and its values at 11, 12 and 13. A row that is
// negative, past the end or inside a record changes nothing and returns ok.
Status SealDocument::chooseLetter(int ring, int row)
{
    const LetterTable &table = m_state.tables.at(std::size_t(ring));
    if (row < 0 || row % 5 != 0 || row >= table.size())
        return Status::ok();
    const Step step(*this, QCoreApplication::translate("SealDocument", "выбор буквы"),
                    {MergeKey::Kind::ChooseLetter, ring});
    const ComposeHold hold(*this);
    // The selection moves before the fields are set, because setting them writes into the chosen
    // letter's record; with the old selection the values would land in the previous letter.
    LetterSelection &sel = m_state.selection[std::size_t(ring)];
    sel.letter = table.at(row);
    sel.index = row;
    emit selectionChanged(ring);
    const RingControls &rc = ringControls(ring);
    const IntField fields[] = {rc.x, rc.y, rc.angle};
    for (int k = 1; k <= 3; ++k) {
        // Re-read each time: setting a field writes its value back into the table.
        const LetterTable &rows = m_state.tables[std::size_t(ring)];
        // A short or unreadable record ends the loop with a message. The selection and the fields
        // already set stay as they are by then.
        if (row + k >= rows.size())
            return Status::error(listIndexMessage(row + k));
        const std::optional<int> v = strToInt(rows.at(row + k));
        if (!v)
            return Status::error(notAnIntegerMessage(rows.at(row + k)));
        setValue(fields[k - 1], *v);
    }
    return Status::ok();
}

void SealDocument::clearLetterTable(int ring)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "очистить"));
    if (m_state.selection[std::size_t(ring)] != LetterSelection{}) {
        m_state.selection[std::size_t(ring)] = LetterSelection{};
        emit selectionChanged(ring);
    }
    // Without its origin the ring no longer follows its text, so the next composition does not
    // fill the table again.
    m_state.origins[std::size_t(ring)] = RingOrigin{};
    // An empty table needs no composition, but the reset origin may still have changed the ring's
    // state.
    if (m_state.tables[std::size_t(ring)].isEmpty()) {
        emit ringStatesChanged();
        return;
    }
    const ComposeHold hold(*this);
    m_state.tables[std::size_t(ring)].clear();
    emit letterTableChanged(ring);
    emit ringStatesChanged();
    designChanged();
}

// Without a view scene there are no mirrors to undo, and the pixel comes back unchanged.
QPoint SealDocument::sealPixel(QPoint viewPixel) const
{
    return m_state.viewScene ? unmirroredPixel(*m_state.viewScene, viewPixel) : viewPixel;
}

std::optional<ItemOrigin> SealDocument::letterAt(QPoint viewPixel) const
{
    if (!m_state.viewHasImage || !m_state.viewScene)
        return std::nullopt;
    return ringLetterAt(*m_state.viewScene, sealPixel(viewPixel));
}

// Runs the edit on the ring's value fields, then composes once and returns that status, which a
// composition run by a ComposeHold could not hand back.
template <typename Edit> Status SealDocument::editChosenLetter(int ring, Edit edit)
{
    // A copy, not a reference: the edit changes the table, and the comparison below needs the old
    // rows.
    const LetterTable before = m_state.tables.at(std::size_t(ring));
    // One composition for the whole edit, below, whether or not "сразу" is on.
    ++m_composeHolds;
    edit(ringControls(ring));
    --m_composeHolds;
    // The request raised by the edit is dropped, as compose() below answers it directly.
    m_composePending = false;
    // Nothing is composed before there is a seal, or when the letter ended up where it was.
    if (!m_state.hasStamp || m_state.tables.at(std::size_t(ring)) == before)
        return Status::ok();
    return compose();
}

QString SealDocument::moveLabel(int ring)
{
    return QCoreApplication::translate("SealDocument", "перемещение буквы кольца %1").arg(ring + 1);
}

Status SealDocument::moveLetter(int ring, int x, int y)
{
    // Has no merge key, so separate moves stay separate steps unless the caller holds an outer
    // one.
    const Step step(*this, moveLabel(ring));
    return editChosenLetter(ring, [&](const RingControls &rc) {
        setValue(rc.x, x);
        setValue(rc.y, y);
    });
}

Status SealDocument::turnLetter(int ring, int degrees)
{
    // Turns of one letter in a row are one step, until the caller breaks merging.
    const qint64 letter = qint64(m_state.selection[std::size_t(ring)].index) * kRingCount + ring;
    const Step step(*this,
                    QCoreApplication::translate("SealDocument", "поворот буквы кольца %1").arg(ring + 1),
                    {MergeKey::Kind::Gesture, int(letter % std::numeric_limits<int>::max())});
    return editChosenLetter(ring, [&](const RingControls &rc) {
        // Kept within a turn either way, so that the field never runs out of range.
        setValue(rc.angle, int((qint64(value(rc.angle)) + degrees) % 360));
    });
}

void SealDocument::centreText(int centre)
{
    const CentreTextControls &ct = centreTextControls(centre);
    // The text is measured in the face the composition would draw it in, which depends on the
    // rings drawn before it.
    const Composition composition = composeSeal(m_state.settings, m_state.tables, relayoutOptions());
    // Only x is set; the composition above serves for its font and is then discarded.
    setValue(ct.x, centredTextX(text(ct.text), composition.centreTextFonts[std::size_t(centre)],
                                value(role::outerCircleSize)));
}

void SealDocument::centreEmblem()
{
    if (m_state.emblem.isNull())
        return;
    const QSizeF drawn = emblemItem().drawnSize();
    // Each side is capped at 1e9 before rounding so that it fits an int.
    const QPoint at = centredEmblem(QSize(int(std::lround(std::min(drawn.width(), 1e9))),
                                          int(std::lround(std::min(drawn.height(), 1e9)))),
                                    value(role::outerCircleSize));
    // Setting x and y composes at most once, after both are in place.
    const ComposeHold hold(*this);
    setValue(role::emblemX, at.x());
    setValue(role::emblemY, at.y());
}

// Stores and signals only a real difference. The undo step and any composition are left to the
// caller.
void SealDocument::setTable(int ring, const LetterTable &rows)
{
    if (m_state.tables[std::size_t(ring)] == rows)
        return;
    m_state.tables[std::size_t(ring)] = rows;
    emit letterTableChanged(ring);
}

} // namespace velmora
