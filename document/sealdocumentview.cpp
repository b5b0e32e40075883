// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stamp's and the view's scenes and the images painted from them.
#include "document/sealdocument.h"

#include "document/sealoutputs.h"
#include "render/composition.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "render/exactpainter.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Two scenes that paint alike because they hold the same items over the same base.
bool sameScene(const Scene &a, const Scene &b)
{
    return a.size == b.size && a.base == b.base && a.items == b.items;
}

} // namespace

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
        addViewItem(emblemItem());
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
        addViewItem(emblemItem());
    emit viewChanged();
}

void SealDocument::recolourLoadedEmblem()
{
    // From the file's own pixels each time: recolouring what an earlier colour left would keep
    // nothing of an emblem once the seal had passed through white.
    QImage emblem = m_state.loadedEmblem;
    recolourEmblem(emblem, m_state.settings.stampColor);
    m_state.emblem = std::move(emblem);
}

QImage SealDocument::emblemInkImage(const EmblemOriginal &original) const
{
    const EmblemInkSettings &ink = m_state.settings.emblemInk;
    if (original.image.isNull() || (original.kind == EmblemKind::Bmp && !ink.thresholdBmp))
        return original.image;
    // Specks are measured at true size: at the emblem's width where it has one, else at the
    // scale the check measures the design, a picture's pixel being a design pixel.
    double mmPerPixel = designMeasures(*this, productionOptions().diameterMm).mmPerPixel;
    if (ink.sizeMm > 0 && original.image.width() > 0)
        mmPerPixel = ink.sizeMm / original.image.width();
    EmblemInkRule rule;
    rule.thresholdPercent = ink.thresholdPercent;
    rule.speckPixels = mmPerPixel > 0 ? ink.specksMm2 / (mmPerPixel * mmPerPixel) : 0;
    return thresholdEmblem(original.image, rule);
}

void SealDocument::setEmblemInk(const EmblemInkSettings &ink)
{
    if (m_state.settings.emblemInk == ink)
        return;
    EmblemInkSettings sized = m_state.settings.emblemInk;
    sized.sizeMm = ink.sizeMm;
    const bool sizeOnly = sized == ink;
    const Step step(*this, sizeOnly ? QCoreApplication::translate("SealDocument", "размер герба")
                                    : QCoreApplication::translate("SealDocument", "порог герба"));
    m_state.settings.emblemInk = ink;
    emit emblemInkChanged();
    // Specks are measured at the emblem's true size, which its width sets.
    if (!rethresholdEmblem() && sizeOnly)
        redrawEmblem();
}

bool SealDocument::rethresholdEmblem()
{
    if (m_state.emblemOriginal.image.isNull())
        return false;
    QImage ink;
    EmblemPaths paths;
    QStringList warnings;
    if (Status s = makeEmblem(m_state.emblemOriginal, &ink, &paths, &warnings); !s)
        return false;
    if (ink == m_state.loadedEmblem && paths == m_state.emblemPaths)
        return false;
    m_state.loadedEmblem = std::move(ink);
    m_state.emblemPaths = std::move(paths);
    m_state.emblemWarnings = std::move(warnings);
    recolourLoadedEmblem();
    redrawEmblem();
    return true;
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

} // namespace velmora
