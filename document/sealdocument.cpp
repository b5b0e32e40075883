// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"

#include "document/undostep.h"
#include "files/bmpreader.h"
#include "files/filewriting.h"
#include "files/imageexport.h"
#include "files/templatecodec.h"
#include "model/numbers.h"
#include "render/centring.h"
#include "render/composition.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "render/exactpainter.h"
#include "render/picking.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoStack>

#include <limits>

namespace velmora {

namespace {

// Two scenes that paint alike because they hold the same items over the same base.
bool sameScene(const Scene &a, const Scene &b)
{
    return a.size == b.size && a.base == b.base && a.items == b.items;
}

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

SealDocument::SealDocument(QObject *parent) : QObject(parent), m_undo(new QUndoStack(this))
{
    m_undo->setUndoLimit(kUndoLimit);
}

SealDocument::~SealDocument() = default;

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
    if (m_stepDepth++ > 0 || m_restoring || !m_undoEnabled)
        return;
    m_stepStart = m_state;
    m_stepKey = key;
    m_stepLabel = label;
}

void SealDocument::endStep()
{
    if (--m_stepDepth > 0 || !m_stepStart)
        return;
    DesignState before = std::move(*m_stepStart);
    m_stepStart.reset();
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

QImage SealDocument::paintView() const
{
    const SceneRef &view = m_state.viewScene;
    if (!m_state.viewHasImage || !view)
        return {};
    // The view usually lies over the current stamp, already painted.
    if (view->base && view->base == m_state.stampScene && !m_stamp.isNull() &&
        view->size == m_state.stampScene->size) {
        QImage image = m_stamp;
        for (const SceneItem &item : view->items)
            paintExactItem(image, item);
        return image;
    }
    return paintExact(*view);
}

void SealDocument::restore(const DesignState &state)
{
    m_restoring = true;
    const DesignState old = std::exchange(m_state, state);
    if (m_state.stampScene != old.stampScene)
        m_stamp = m_state.stampScene ? paintExact(*m_state.stampScene) : QImage();
    const bool viewMoved = m_state.viewScene != old.viewScene || m_state.viewHasImage != old.viewHasImage ||
                           m_state.viewSize != old.viewSize;
    if (viewMoved)
        m_view = paintView();

    const StampSettings &now = m_state.settings;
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
    if (viewMoved || m_state.hasStamp != old.hasStamp)
        emit viewChanged();
    if (m_state.templatePath != old.templatePath)
        emit templatePathChanged();
    m_restoring = false;
}

void SealDocument::setIntText(IntField f, const QString &text)
{
    QString &shown = m_state.settings.intTexts[std::size_t(f)];
    if (shown == text)
        return;
    const Step step(*this, roleName(f), {MergeKey::Kind::IntText, int(f)});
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
        addViewItem(MirrorItem{s == role::mirrorLeftRight});
        emit viewChanged();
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

void SealDocument::setProductionChoice(const ProductionChoice &choice)
{
    const ProductionChoice shown = productionChoice();
    ProductionValues values = m_state.settings.production;
    values.diameterMm = choice.options.diameterMm;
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
    const Step step(*this, QCoreApplication::translate("SealDocument", "параметры производства"));
    m_state.settings.production = values;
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
    if (const auto *a = std::get_if<SetInt>(&assignment)) {
        setValue(a->field, a->value);
    } else if (const auto *a = std::get_if<SetSwitch>(&assignment)) {
        setChecked(a->field, a->on);
    } else if (const auto *a = std::get_if<SetAlongCircle>(&assignment)) {
        setChecked(ringControls(a->ring).alongCircle, a->on);
    } else if (const auto *a = std::get_if<SetText>(&assignment)) {
        setText(a->field, a->text);
    } else if (const auto *a = std::get_if<SetFontFace>(&assignment)) {
        FontSpec font = fontOf(a->font);
        font.face = a->face;
        setFont(a->font, font);
    } else if (const auto *a = std::get_if<SetFontSize>(&assignment)) {
        FontSpec font = fontOf(a->font);
        font.pointSize = a->pointSize;
        setFont(a->font, font);
    } else if (const auto *a = std::get_if<SetColor>(&assignment)) {
        if (a->target == SetColorOf::Stamp) {
            setStampColor(a->color);
        } else {
            FontSpec font = m_state.settings.firstRingFont;
            font.color = a->color;
            setFirstRingFont(font);
        }
    } else if (const auto *a = std::get_if<SetProduction>(&assignment)) {
        ProductionValues values = m_state.settings.production;
        values.assign(a->key, a->value);
        if (values == m_state.settings.production)
            return;
        const Step step(*this, QCoreApplication::translate("SealDocument", "параметры производства"));
        m_state.settings.production = values;
    }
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

Status SealDocument::chooseLetter(int ring, int row)
{
    const LetterTable &table = m_state.tables.at(std::size_t(ring));
    if (row < 0 || row % 5 != 0 || row >= table.size())
        return Status::ok();
    const Step step(*this, QCoreApplication::translate("SealDocument", "выбор буквы"),
                    {MergeKey::Kind::ChooseLetter, ring});
    const ComposeHold hold(*this);
    LetterSelection &sel = m_state.selection[std::size_t(ring)];
    sel.letter = table.at(row);
    sel.index = row;
    emit selectionChanged(ring);
    const RingControls &rc = ringControls(ring);
    const IntField fields[] = {rc.x, rc.y, rc.angle};
    for (int k = 1; k <= 3; ++k) {
        // Re-read each time: setting a field writes its value back into the table.
        const LetterTable &rows = m_state.tables[std::size_t(ring)];
        if (row + k >= rows.size())
            return Status::error(listIndexMessage(row + k));
        const std::optional<int> v = strToInt(rows.at(row + k));
        if (!v)
            return Status::error(notAnIntegerMessage(rows.at(row + k)));
        setValue(fields[k - 1], *v);
    }
    return Status::ok();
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

void SealDocument::clearLetterTable(int ring)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "очистить"));
    if (m_state.selection[std::size_t(ring)] != LetterSelection{}) {
        m_state.selection[std::size_t(ring)] = LetterSelection{};
        emit selectionChanged(ring);
    }
    m_state.origins[std::size_t(ring)] = RingOrigin{};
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

template <typename Edit> Status SealDocument::editChosenLetter(int ring, Edit edit)
{
    const LetterTable before = m_state.tables.at(std::size_t(ring));
    // One composition for the whole edit, below, whether or not "сразу" is on.
    ++m_composeHolds;
    edit(ringControls(ring));
    --m_composeHolds;
    m_composePending = false;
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
    setValue(ct.x, centredTextX(text(ct.text), composition.centreTextFonts[std::size_t(centre)],
                                value(role::outerCircleSize)));
}

void SealDocument::centreEmblem()
{
    if (m_state.emblem.isNull())
        return;
    const QPoint at = centredEmblem(m_state.emblem.size(), value(role::outerCircleSize));
    const ComposeHold hold(*this);
    setValue(role::emblemX, at.x());
    setValue(role::emblemY, at.y());
}

void SealDocument::setTable(int ring, const LetterTable &rows)
{
    if (m_state.tables[std::size_t(ring)] == rows)
        return;
    m_state.tables[std::size_t(ring)] = rows;
    emit letterTableChanged(ring);
}

void SealDocument::showStamp()
{
    const bool hasStamp = m_state.hasStamp;
    m_state.viewHasImage = hasStamp;
    const SceneRef &shown = m_state.viewScene;
    if (hasStamp && shown && shown->base == m_state.stampScene && shown->items.empty() &&
        shown->size == m_state.stampScene->size) {
        // Already the plain stamp: keeping the scene keeps a composition that changed nothing
        // from counting as a change.
    } else if (hasStamp) {
        auto view = std::make_shared<Scene>();
        view->size = m_state.stampScene->size;
        view->base = m_state.stampScene;
        m_state.viewScene = std::move(view);
    } else {
        m_state.viewScene.reset();
    }
    m_view = hasStamp ? m_stamp : QImage();
    if (hasStamp && !m_view.isNull())
        m_state.viewSize = m_view.size();
    if (hasStamp)
        addViewExtras();
    emit viewChanged();
}

void SealDocument::addViewExtras()
{
    // The emblem in the seal's present colour, as a cancelled "загрузить герб" would draw it,
    // then the mirroring the boxes show. The blur is a one-off and is not repeated.
    if (!m_state.emblem.isNull() && !m_view.isNull()) {
        recolourLoadedEmblem();
        addViewItem(EmblemItem{m_state.emblem, value(role::emblemX), value(role::emblemY)});
    }
    if (isChecked(role::mirrorLeftRight))
        addViewItem(MirrorItem{true});
    if (isChecked(role::mirrorTopBottom))
        addViewItem(MirrorItem{false});
}

void SealDocument::addViewItem(const SceneItem &item)
{
    // Scenes are shared with the images and steps made from them, so a change makes a new one.
    auto view = m_state.viewScene ? std::make_shared<Scene>(*m_state.viewScene) : std::make_shared<Scene>();
    view->items.push_back(item);
    m_state.viewScene = std::move(view);
    paintExactItem(m_view, item);
}

Status SealDocument::compose()
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "создать печать"));
    m_composePending = false;
    m_state.settings.stampColor = m_state.settings.chosenColor;
    Composition composition = composeSeal(m_state.settings, m_state.tables, relayoutOptions());
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (composition.laidOut[std::size_t(ring)])
            m_state.origins[std::size_t(ring)] = {true, ringLayoutInputs(m_state.settings, ring),
                                                  composition.tables[std::size_t(ring)]};
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const bool relaidOut = composition.laidOut[std::size_t(ring)] &&
                               composition.tables[std::size_t(ring)] != m_state.tables[std::size_t(ring)];
        setTable(ring, composition.tables[std::size_t(ring)]);
        if (relaidOut)
            rereadChosenLetter(ring);
    }
    emit ringStatesChanged();
    if (!m_state.stampScene || !sameScene(*m_state.stampScene, *composition.scene)) {
        m_state.stampScene = std::move(composition.scene);
        m_stamp = paintExact(*m_state.stampScene);
    }
    m_state.hasStamp = true;
    // A composition stopped by a damaged record before any letter was drawn leaves the view
    // as it was.
    if (composition.status || composition.lettersDrawn > 0)
        showStamp();
    return composition.status;
}

Status SealDocument::applyLetter(int ring)
{
    if (!m_state.hasStamp || ring < 0 || ring >= 3)
        return Status::ok();
    const Step step(*this, QCoreApplication::translate("SealDocument", "применить"));
    const LetterSelection &sel = m_state.selection[std::size_t(ring)];
    const TextItem letter = appliedLetter(m_state.settings, ring, sel.index / 5, sel.letter);
    auto stamp = std::make_shared<Scene>(*m_state.stampScene);
    stamp->items.emplace_back(letter);
    m_state.stampScene = std::move(stamp);
    paintExactItem(m_stamp, letter);
    showStamp();
    return Status::ok();
}

void SealDocument::drawEmblemIntoView()
{
    if (!m_state.viewHasImage) {
        auto blank = std::make_shared<Scene>();
        blank->size = m_state.viewSize;
        m_state.viewScene = std::move(blank);
        m_view = paintExact(*m_state.viewScene);
        m_state.viewHasImage = true;
    }
    if (!m_view.isNull() && !m_state.emblem.isNull())
        addViewItem(EmblemItem{m_state.emblem, value(role::emblemX), value(role::emblemY)});
    emit viewChanged();
}

Status SealDocument::loadEmblem(const std::optional<QString> &path)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "загрузить герб"));
    if (path) {
        QByteArray bytes;
        if (Status read = readWholeFile(*path, &bytes); !read)
            return read;
        QImage decoded;
        if (Status s = readBmp(bytes, &decoded); !s)
            return s;
        m_state.loadedEmblem = decoded;
        m_state.emblem = decoded;
    }
    recolourLoadedEmblem();
    drawEmblemIntoView();
    if (m_state.hasStamp)
        designChanged();
    return Status::ok();
}

void SealDocument::recolourLoadedEmblem()
{
    // From the file's own pixels each time: recolouring what an earlier colour left would keep
    // nothing of an emblem once the seal had passed through white.
    QImage emblem = m_state.loadedEmblem;
    recolourEmblem(emblem, m_state.settings.stampColor);
    m_state.emblem = std::move(emblem);
}

void SealDocument::ensureEffectImage()
{
    // An effect on a view that never held an image leaves it holding an empty one.
    if (!m_state.viewHasImage) {
        m_state.viewHasImage = true;
        m_state.viewScene = std::make_shared<Scene>();
        m_view = QImage();
    }
}

Status SealDocument::blur()
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "размыть"));
    ensureEffectImage();
    if (m_view.isNull()) {
        emit viewChanged();
        return Status::error(QCoreApplication::translate("SealDocument", "Scan line index out of range"));
    }
    const int strength = value(role::blurStrength);
    const Status s = BlurImage(m_view, strength);
    // A refused strength changes no pixel, so the scene keeps no trace of it.
    if (s) {
        auto view = std::make_shared<Scene>(*m_state.viewScene);
        view->items.emplace_back(BlurItem{strength});
        m_state.viewScene = std::move(view);
    }
    emit viewChanged();
    return s;
}

Status SealDocument::exportView(const QString &path) const
{
    if (!m_state.viewHasImage || m_view.isNull())
        return Status::error(QCoreApplication::translate(
            "SealDocument", "There is no seal image to save yet: press \"создать печать\" first."));
    return exportImage(m_view, path);
}

Status SealDocument::exportViewInInk(const QString &path, OutputFormat format) const
{
    if (!m_state.viewHasImage || m_view.isNull() || !m_state.viewScene)
        return exportView(path);
    return exportViewImage(path, format, m_view, *m_state.viewScene, productionOptions(),
                           m_state.settings.stampColor);
}

ProductionPlan SealDocument::planTrueSize(OutputFormat format) const
{
    return planProduction(m_state.viewHasImage ? m_state.viewScene.get() : nullptr, productionOptions(),
                          format);
}

Status SealDocument::exportTrueSize(const QString &path, OutputFormat format) const
{
    const ProductionPlan plan = planTrueSize(format);
    if (!plan.status)
        return plan.status;
    return exportProduction(path, plan, *m_state.viewScene, productionOptions(), m_state.settings.stampColor);
}

TemplateData SealDocument::templateData() const
{
    TemplateData data = templateFromSettings(m_state.settings, m_state.tables);
    data.extras.emblem = m_state.loadedEmblem;
    return data;
}

Status SealDocument::saveTemplate(const QString &path) const
{
    QByteArray bytes;
    if (Status s = encodeTemplate(templateData(), &bytes); !s)
        return s;
    if (Status s = writeFileAtomically(path, bytes); !s)
        return s;
    // What is on disk now is the design as it stands; the undo history itself is untouched.
    m_undo->setClean();
    return Status::ok();
}

Status SealDocument::loadTemplate(const QString &path)
{
    QByteArray bytes;
    if (Status read = readWholeFile(path, &bytes); !read)
        return Status::error(read.message(), QFileInfo(path).fileName());
    TemplateData data;
    // The whole file is read and checked before anything changes: a bad line anywhere leaves
    // the design on screen, hand-corrected letters included, as it was.
    if (Status s = decodeTemplate(bytes, &data); !s)
        return Status::error(s.message(), QFileInfo(path).fileName());
    {
        const Step step(*this, QCoreApplication::translate("SealDocument", "загрузить шаблон"));
        applyTemplate(data);
        if (m_state.templatePath != path) {
            m_state.templatePath = path;
            emit templatePathChanged();
        }
    }
    m_undo->setClean();
    return Status::ok();
}

void SealDocument::setTemplatePath(const QString &path)
{
    const QString old = m_state.templatePath;
    if (old == path)
        return;
    m_state.templatePath = path;
    // The steps around the present state that keep the old name are the same design; a step
    // that changed the name (a load) ends the run on either side.
    for (int i = m_undo->index() - 1; i >= 0; --i) {
        if (!stepAt(i).adoptFile(old, path, UndoStep::Side::After))
            break;
    }
    for (int i = m_undo->index(); i < m_undo->count(); ++i) {
        if (!stepAt(i).adoptFile(old, path, UndoStep::Side::Before))
            break;
    }
    emit templatePathChanged();
}

UndoStep &SealDocument::stepAt(int index)
{
    // Every command on the stack is a step this document pushed.
    return *static_cast<UndoStep *>(const_cast<QUndoCommand *>(m_undo->command(index)));
}

void SealDocument::applyTemplate(const TemplateData &data)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "загрузить шаблон"));
    // The memos and tables are emptied first, so the letter fields set below find nothing to
    // rewrite; then every value goes in, in file order, through the reactions of a user's edit.
    const ComposeHold hold(*this);
    setText(TextField::Memo1, {});
    setText(TextField::Memo2, {});
    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, {});
    for (const TemplateLine &line : templateLineTable()) {
        switch (line.slot) {
        case TemplateSlot::RingFontFace:
            if (!data.ringFontFace.isEmpty())
                m_state.settings.ringFont.face = data.ringFontFace;
            break;
        case TemplateSlot::RingFontSize:
            m_state.settings.ringFont.pointSize = data.ringFontSize;
            break;
        case TemplateSlot::StampColor:
            // The stored colour is also the colour of the next composition.
            m_state.settings.stampColor = data.stampColor;
            m_state.settings.chosenColor = data.stampColor;
            break;
        case TemplateSlot::Int:
            setValue(line.intField, data.ints[std::size_t(line.intField)]);
            break;
        case TemplateSlot::Bool:
            setChecked(line.switchField, data.switches[std::size_t(line.switchField)]);
            break;
        case TemplateSlot::Text:
            setText(line.textField, data.texts[std::size_t(line.textField)]);
            break;
        }
    }
    setText(TextField::Memo1, data.texts[std::size_t(TextField::Memo1)]);
    setText(TextField::Memo2, data.texts[std::size_t(TextField::Memo2)]);

    // The file is the whole design: what its extra section leaves out takes the default.
    m_state.settings.firstRingFont = data.extras.firstRingFont;
    for (int ring = 0; ring < kRingCount; ++ring)
        setChecked(ringControls(ring).alongCircle, data.extras.alongCircle[std::size_t(ring)]);
    // Production choices the file leaves unset come from the user's remembered ones.
    m_state.settings.production = data.extras.production;
    m_state.settings.otherKeys = data.extras.otherKeys;
    // Recoloured when it is next placed, as a freshly loaded emblem is.
    m_state.loadedEmblem = data.extras.emblem;
    m_state.emblem = data.extras.emblem;

    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, data.tables[std::size_t(ring)]);
    // A stored table counts as laid out from the template's own inputs: it follows them while
    // it is what they lay out, and is corrected by hand where it differs.
    for (int ring = 0; ring < kRingCount; ++ring) {
        RingOrigin &origin = m_state.origins[std::size_t(ring)];
        origin = RingOrigin{};
        if (m_state.tables[std::size_t(ring)].isEmpty())
            continue;
        origin.known = true;
        origin.inputs = ringLayoutInputs(m_state.settings, ring);
        origin.layout = layOutRing(ring, origin.inputs);
    }
    emit fontsChanged();
    emit ringStatesChanged();
    designChanged();
}

} // namespace velmora
