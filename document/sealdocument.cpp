#include "document/sealdocument.h"

#include "files/bmpreader.h"
#include "files/filewriting.h"
#include "files/imageexport.h"
#include "files/templatecodec.h"
#include "model/numbers.h"
#include "render/composition.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "render/exactpainter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmora {

namespace {

// The field value one below another, wrapping as 32-bit arithmetic does.
int oneBelow(int value)
{
    return int(quint32(value) - 1u);
}

} // namespace

SealDocument::SealDocument(QObject *parent) : QObject(parent) {}

SealDocument::~SealDocument() = default;

void SealDocument::setIntText(IntField f, const QString &text)
{
    QString &shown = m_settings.intTexts[std::size_t(f)];
    if (shown == text)
        return;
    shown = text;
    emit intFieldChanged(f);
    onIntFieldChanged(f);
}

void SealDocument::setChecked(Switch s, bool on)
{
    bool &current = m_settings.switches[std::size_t(s)];
    if (current == on)
        return;
    current = on;
    emit switchChanged(s);
    // Each toggle of a mirror box flips the view once; its state is read by nothing.
    if (s == role::mirrorLeftRight || s == role::mirrorTopBottom) {
        ensureEffectImage();
        addViewItem(MirrorItem{s == role::mirrorLeftRight});
        emit viewChanged();
    }
}

void SealDocument::setText(TextField t, const QString &text)
{
    QString &current = m_settings.texts[std::size_t(t)];
    if (current == text)
        return;
    current = text;
    emit textChanged(t);
}

void SealDocument::onIntFieldChanged(IntField f)
{
    // Circles 2 to 4 stay below the circle outside them; circle 5 has no such rule.
    for (int k = 1; k <= 3; ++k) {
        if (f == circleControls(k).size) {
            keepBelow(f, circleControls(k - 1).size);
            return;
        }
    }
    switch (f) {
    case role::emblemY:
    case role::emblemX:
        if (value(f) > 0) {
            showStamp();
            drawEmblemIntoView();
        }
        return;
    default:
        break;
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        const IntField fields[] = {rc.x, rc.y, rc.angle};
        for (int k = 0; k < 3; ++k) {
            if (fields[k] == f) {
                writeLetterValue(ring, k + 1, value(f));
                return;
            }
        }
    }
}

void SealDocument::keepBelow(IntField inner, IntField outer)
{
    if (value(inner) >= value(outer))
        setValue(inner, oneBelow(value(outer)));
}

void SealDocument::writeLetterValue(int ring, int k, int value)
{
    LetterTable &table = m_tables[std::size_t(ring)];
    if (table.size() <= 1)
        return;
    const qint64 row = qint64(m_selection[std::size_t(ring)].index) + k;
    if (row >= table.size())
        return;
    const QString text = QString::number(value);
    if (table.at(row) == text)
        return;
    table[row] = text;
    emit letterTableChanged(ring);
}

Status SealDocument::chooseLetter(int ring, int row)
{
    const LetterTable &table = m_tables.at(std::size_t(ring));
    if (row < 0 || row % 5 != 0 || row >= table.size())
        return Status::ok();
    LetterSelection &sel = m_selection[std::size_t(ring)];
    sel.letter = table.at(row);
    sel.index = row;
    const RingControls &rc = ringControls(ring);
    const IntField fields[] = {rc.x, rc.y, rc.angle};
    for (int k = 1; k <= 3; ++k) {
        // Re-read each time: setting a field writes its value back into the table.
        const LetterTable &rows = m_tables[std::size_t(ring)];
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
    m_selection[std::size_t(ring)] = LetterSelection{};
    if (m_tables[std::size_t(ring)].isEmpty())
        return;
    m_tables[std::size_t(ring)].clear();
    emit letterTableChanged(ring);
}

void SealDocument::setTable(int ring, const LetterTable &rows)
{
    if (m_tables[std::size_t(ring)] == rows)
        return;
    m_tables[std::size_t(ring)] = rows;
    emit letterTableChanged(ring);
}

void SealDocument::showStamp()
{
    m_viewHasImage = m_hasStamp;
    if (m_hasStamp) {
        auto view = std::make_shared<Scene>();
        view->size = m_stampScene->size;
        view->base = m_stampScene;
        m_viewScene = std::move(view);
    } else {
        m_viewScene.reset();
    }
    m_view = m_hasStamp ? m_stamp : QImage();
    if (m_hasStamp && !m_view.isNull())
        m_viewSize = m_view.size();
    emit viewChanged();
}

void SealDocument::addViewItem(const SceneItem &item)
{
    // Scenes are shared with the images and steps made from them, so a change makes a new one.
    auto view = m_viewScene ? std::make_shared<Scene>(*m_viewScene) : std::make_shared<Scene>();
    view->items.push_back(item);
    m_viewScene = std::move(view);
    paintExactItem(m_view, item);
}

Status SealDocument::compose()
{
    m_settings.stampColor = m_settings.chosenColor;
    Composition composition = composeSeal(m_settings, m_tables);
    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, composition.tables[std::size_t(ring)]);
    m_stampScene = std::move(composition.scene);
    m_stamp = paintExact(*m_stampScene);
    m_hasStamp = true;
    // A composition stopped by a damaged record before any letter was drawn leaves the view
    // as it was.
    if (composition.status || composition.lettersDrawn > 0)
        showStamp();
    return composition.status;
}

Status SealDocument::applyLetter(int ring)
{
    if (!m_hasStamp || ring < 0 || ring >= 3)
        return Status::ok();
    const LetterSelection &sel = m_selection[std::size_t(ring)];
    const TextItem letter = appliedLetter(m_settings, ring, sel.index / 5, sel.letter);
    auto stamp = std::make_shared<Scene>(*m_stampScene);
    stamp->items.emplace_back(letter);
    m_stampScene = std::move(stamp);
    paintExactItem(m_stamp, letter);
    showStamp();
    return Status::ok();
}

void SealDocument::drawEmblemIntoView()
{
    if (!m_viewHasImage) {
        auto blank = std::make_shared<Scene>();
        blank->size = m_viewSize;
        m_viewScene = std::move(blank);
        m_view = paintExact(*m_viewScene);
        m_viewHasImage = true;
    }
    if (!m_view.isNull() && !m_emblem.isNull())
        addViewItem(EmblemItem{m_emblem, value(role::emblemX), value(role::emblemY)});
    emit viewChanged();
}

Status SealDocument::loadEmblem(const std::optional<QString> &path)
{
    if (path) {
        QByteArray bytes;
        if (Status read = readWholeFile(*path, &bytes); !read)
            return read;
        QImage decoded;
        if (Status s = readBmp(bytes, &decoded); !s)
            return s;
        m_emblem = decoded;
    }
    recolourEmblem(m_emblem, m_settings.stampColor);
    drawEmblemIntoView();
    return Status::ok();
}

void SealDocument::ensureEffectImage()
{
    // An effect on a view that never held an image leaves it holding an empty one.
    if (!m_viewHasImage) {
        m_viewHasImage = true;
        m_viewScene = std::make_shared<Scene>();
        m_view = QImage();
    }
}

Status SealDocument::blur()
{
    ensureEffectImage();
    if (m_view.isNull()) {
        emit viewChanged();
        return Status::error(QCoreApplication::translate("SealDocument", "Scan line index out of range"));
    }
    const int strength = value(role::blurStrength);
    const Status s = BlurImage(m_view, strength);
    // A refused strength changes no pixel, so the scene keeps no trace of it.
    if (s) {
        auto view = std::make_shared<Scene>(*m_viewScene);
        view->items.emplace_back(BlurItem{strength});
        m_viewScene = std::move(view);
    }
    emit viewChanged();
    return s;
}

Status SealDocument::exportView(const QString &path) const
{
    if (!m_viewHasImage || m_view.isNull())
        return Status::error(QCoreApplication::translate(
            "SealDocument", "There is no seal image to save yet: press \"создать печать\" first."));
    return exportImage(m_view, path);
}

Status SealDocument::exportViewInInk(const QString &path, OutputFormat format) const
{
    if (!m_viewHasImage || m_view.isNull() || !m_viewScene)
        return exportView(path);
    return exportViewImage(path, format, m_view, *m_viewScene, m_settings.production, m_settings.stampColor);
}

ProductionPlan SealDocument::planTrueSize(OutputFormat format) const
{
    return planProduction(m_viewHasImage ? m_viewScene.get() : nullptr, m_settings.production, format);
}

Status SealDocument::exportTrueSize(const QString &path, OutputFormat format) const
{
    const ProductionPlan plan = planTrueSize(format);
    if (!plan.status)
        return plan.status;
    return exportProduction(path, plan, *m_viewScene, m_settings.production, m_settings.stampColor);
}

Status SealDocument::saveTemplate(const QString &path) const
{
    QByteArray bytes;
    if (Status s = encodeTemplate(templateFromSettings(m_settings, m_tables), &bytes); !s)
        return s;
    return writeFileAtomically(path, bytes);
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
    applyTemplate(data);
    return Status::ok();
}

void SealDocument::applyTemplate(const TemplateData &data)
{
    // The memos and tables are emptied first, so the letter fields set below find nothing to
    // rewrite; then every value goes in, in file order, through the reactions of a user's edit.
    setText(TextField::Memo1, {});
    setText(TextField::Memo2, {});
    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, {});
    for (const TemplateLine &line : templateLineTable()) {
        switch (line.slot) {
        case TemplateSlot::RingFontFace:
            if (!data.ringFontFace.isEmpty())
                m_settings.ringFont.face = data.ringFontFace;
            break;
        case TemplateSlot::RingFontSize:
            m_settings.ringFont.pointSize = data.ringFontSize;
            break;
        case TemplateSlot::StampColor:
            // The stored colour is also the colour of the next composition.
            m_settings.stampColor = data.stampColor;
            m_settings.chosenColor = data.stampColor;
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
    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, data.tables[std::size_t(ring)]);
}

} // namespace velmora
