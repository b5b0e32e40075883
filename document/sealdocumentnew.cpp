// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A new seal replacing the whole design.
#include "document/sealdocument.h"

#include "render/centring.h"

#include <QCoreApplication>

namespace velmora {

Status SealDocument::replaceDesign(const StampSettings &settings, const EmblemOriginal &original,
                                   const PreflightLimits &limits)
{
    const Step step(*this, QCoreApplication::translate("SealDocument", "новая печать"));
    DesignState fresh;
    fresh.settings = settings;
    // A picture emblem is traced, so that the new seal's emblem is as sharp as its letters at
    // any resolution a maker prints it at.
    if (!original.image.isNull() && original.kind != EmblemKind::Svg)
        fresh.settings.emblemInk.trace = true;
    fresh.emblemOriginal = original;
    const QImage &emblem = original.image;
    fresh.viewSize = m_state.viewSize;
    if (!emblem.isNull()) {
        const QPoint at = centredEmblem(emblem.size(), fresh.settings.value(role::outerCircleSize));
        fresh.settings.intTexts[std::size_t(role::emblemX)] = QString::number(at.x());
        fresh.settings.intTexts[std::size_t(role::emblemY)] = QString::number(at.y());
    }
    // Nothing of the old design stays: not its letters, its selection, its images or its file,
    // so that the next save asks for a name instead of writing over the old design's file.
    // restore() tells what changed, and the composition below the rings' states.
    restore(fresh);
    // Thresholded at the new design's own scale.
    QImage ink;
    EmblemPaths paths;
    if (Status s = makeEmblem(original, &ink, &paths, &m_state.emblemWarnings); !s)
        return s;
    m_state.loadedEmblem = std::move(ink);
    m_state.emblemPaths = std::move(paths);
    recolourLoadedEmblem();

    const ComposeHold hold(*this);
    if (Status s = compose(); !s)
        return s;
    // The centre texts are measured in the face the composition gave them.
    for (int centre = 0; centre < kCentreTextCount; ++centre) {
        if (isChecked(centreTextControls(centre).drawn))
            centreText(centre);
    }
    if (Status s = compose(); !s)
        return s;
    if (Status s = fitAll(limits); !s)
        return s;
    // A picture other than a BMP fills the free disc the fitted rings leave, where no centre
    // text is drawn there.
    bool centreTexts = false;
    for (int centre = 0; centre < kCentreTextCount; ++centre)
        centreTexts = centreTexts || isChecked(centreTextControls(centre).drawn);
    if (original.kind != EmblemKind::Bmp && !original.image.isNull() && !centreTexts) {
        const ComposeHold again(*this);
        placeFittedEmblem(limits);
        if (!rethresholdEmblem())
            redrawEmblem();
    }
    return Status::ok();
}

} // namespace velmora
