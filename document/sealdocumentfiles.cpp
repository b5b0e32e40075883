// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File and export actions: templates, emblems, the view's image and production artwork.
#include "document/sealdocument.h"

#include "document/undostep.h"
#include "files/emblemreader.h"
#include "files/filewriting.h"
#include "files/imageexport.h"
#include "files/templatecodec.h"
#include "render/composition.h"
#include "render/emblem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoStack>

namespace velmora {

Status SealDocument::loadEmblem(const std::optional<QString> &path)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "загрузить герб"));
    if (path) {
        QByteArray bytes;
        if (Status read = readWholeFile(*path, &bytes); !read)
            return read;
        EmblemOriginal original;
        if (Status s = readEmblem(bytes, &original); !s)
            return s;
        QImage ink;
        EmblemPaths paths;
        QStringList warnings;
        if (Status s = makeEmblem(original, &ink, &paths, &warnings); !s)
            return s;
        m_state.loadedEmblem = std::move(ink);
        m_state.emblemPaths = std::move(paths);
        m_state.emblemWarnings = std::move(warnings);
        const bool fitted = original.kind != EmblemKind::Bmp && !original.image.isNull();
        m_state.emblemOriginal = std::move(original);
        // A BMP is drawn at its own pixels until it is given a size; any other picture starts
        // as large as the free disc holds it, centred.
        EmblemInkSettings settings = m_state.settings.emblemInk;
        settings.sizeMm = extraDefault(ExtraKey::EmblemSizeMm);
        m_state.settings.emblemInk = settings;
        // Also for the kind of emblem, which tells what of its settings apply.
        emit emblemInkChanged();
        if (fitted) {
            recolourLoadedEmblem();
            placeFittedEmblem({});
            // Its specks are those of its fitted size.
            if (!rethresholdEmblem())
                redrawEmblem();
            return Status::ok();
        }
    }
    recolourLoadedEmblem();
    drawEmblemIntoView();
    if (m_state.hasStamp)
        designChanged();
    return Status::ok();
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
    data.extras.emblemInk = m_state.settings.emblemInk;
    data.extras.emblemPaths = m_state.emblemPaths;
    // The original is kept where the emblem is more than its BMP, so that it can be
    // thresholded again; an emblem that came from a template without one is kept as a BMP.
    const EmblemOriginal &original = m_state.emblemOriginal;
    if (!original.image.isNull() &&
        (original.kind != EmblemKind::Bmp || m_state.settings.emblemInk.thresholdBmp)) {
        data.extras.emblemSource = original;
        if (original.bytes.isEmpty()) {
            QBuffer buffer(&data.extras.emblemSource.bytes);
            buffer.open(QIODevice::WriteOnly);
            original.image.save(&buffer, "BMP");
        }
    }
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
    // After the ring font's lines: the parts a ring's keys leave out come from that font.
    for (std::size_t i = 0; i < data.extras.ringFonts.size(); ++i) {
        const RingFontKeys &keys = data.extras.ringFonts[i];
        m_state.settings.ownRingFonts[i] =
            keys.isSet() ? std::optional(keys.over(m_state.settings.ringFont)) : std::nullopt;
    }
    for (int ring = 0; ring < kRingCount; ++ring)
        setChecked(ringControls(ring).alongCircle, data.extras.alongCircle[std::size_t(ring)]);
    // Production choices the file leaves unset come from the user's remembered ones.
    m_state.settings.production = data.extras.production;
    m_state.settings.otherKeys = data.extras.otherKeys;
    m_state.settings.emblemInk = data.extras.emblemInk;
    // Recoloured when it is next placed, as a freshly loaded emblem is. The stored picture is
    // the emblem as it was drawn, so a template draws as it did whatever its original says.
    if (!data.extras.emblemSource.image.isNull())
        m_state.emblemOriginal = data.extras.emblemSource;
    else
        m_state.emblemOriginal = EmblemOriginal{EmblemKind::Bmp, {}, data.extras.emblem};
    m_state.loadedEmblem =
        data.extras.emblem.isNull() ? emblemInkImage(m_state.emblemOriginal) : data.extras.emblem;
    m_state.emblem = m_state.loadedEmblem;
    // Stored outlines are drawn as they were saved; an SVG or a traced picture that came
    // without them gets them from its original.
    m_state.emblemPaths = data.extras.emblemPaths;
    m_state.emblemWarnings.clear();
    // An SVG says again what of it cannot be drawn.
    if (!m_state.emblemOriginal.image.isNull() &&
        (m_state.emblemOriginal.kind == EmblemKind::Svg ||
         (m_state.emblemPaths.isEmpty() && m_state.settings.emblemInk.trace))) {
        QImage ink;
        EmblemPaths paths;
        if (makeEmblem(m_state.emblemOriginal, &ink, &paths, &m_state.emblemWarnings) &&
            m_state.emblemPaths.isEmpty())
            m_state.emblemPaths = std::move(paths);
    }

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
    emit productionChanged();
    emit emblemInkChanged();
    emit ringStatesChanged();
    designChanged();
}

} // namespace velmora
