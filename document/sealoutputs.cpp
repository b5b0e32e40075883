// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealoutputs.h"

#include "document/sealdocument.h"
#include "files/bmpreader.h"
#include "files/filewriting.h"
#include "render/finestdetail.h"
#include "render/inkstyle.h"
#include "render/preflight.h"
#include "render/truesizepainter.h"

namespace velmora {

namespace {

// The view's scene when there is a seal image to measure.
const Scene *sealScene(const SealDocument &doc)
{
    const Scene *view = doc.viewHasImage() ? doc.viewScene().get() : nullptr;
    return view && !view->isEmptyImage() ? view : nullptr;
}

} // namespace

std::vector<PreflightFinding> checkSeal(const SealDocument &doc, double diameterMm,
                                        const PreflightLimits &limits)
{
    const Scene *view = sealScene(doc);
    return view ? runPreflight(*view, diameterMm, limits) : std::vector<PreflightFinding>{};
}

std::optional<ProductionFacts> productionFacts(const SealDocument &doc, double diameterMm)
{
    const Scene *view = sealScene(doc);
    if (!view)
        return std::nullopt;
    ProductionFacts facts;
    facts.geometry = trueSizeGeometry(*view, diameterMm);
    facts.finest = finestDetail(*view, facts.geometry);
    return facts;
}

void paintSealForPrint(const SealDocument &doc, QPainter &painter, const QRectF &target)
{
    if (const SceneRef &view = doc.viewScene())
        paintTrueSize(painter, target, *view,
                      InkStyle::fromOptions(doc.productionOptions(), doc.stampColor()));
}

QImage newSealPreview(const StampSettings &settings, const QImage &emblem, const PreflightLimits &limits)
{
    SealDocument scratch;
    scratch.setUndoEnabled(false);
    scratch.replaceDesign(settings, emblem, limits);
    return scratch.viewImage();
}

Status readEmblemFile(const QString &path, QImage *emblem)
{
    QByteArray bytes;
    if (Status s = readWholeFile(path, &bytes); !s)
        return s;
    return readBmp(bytes, emblem);
}

} // namespace velmora
