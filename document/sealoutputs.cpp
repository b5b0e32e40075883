// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealoutputs.h"

#include "document/sealdocument.h"
#include "files/emblemreader.h"
#include "files/filewriting.h"
#include "render/canvas.h"
#include "render/composition.h"
#include "render/emblem.h"
#include "render/finestdetail.h"
#include "render/inkstyle.h"
#include "render/preflight.h"
#include "render/truesizepainter.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// The view's scene when there is a seal image to measure.
const Scene *sealScene(const SealDocument &doc)
{
    // The pointer is borrowed from the scene the document holds, so it must not be kept past a
    // change of the view.
    const Scene *view = doc.viewHasImage() ? doc.viewScene().get() : nullptr;
    // The image flag alone is not enough: ensureEffectImage() sets it over a default-made scene,
    // which has nothing to measure. Callers get null for that case just as for a view without an
    // image.
    return view && !view->isEmptyImage() ? view : nullptr;
}

} // namespace

std::vector<PreflightFinding> checkSeal(const SealDocument &doc, double diameterMm,
                                        const PreflightLimits &limits)
{
    // The findings come from the view's scene, while the spelling test below reads the document's
    // present fields and tables. The two can differ until the design is composed again.
    const Scene *view = sealScene(doc);
    if (!view)
        return {};
    // Only a ring with records can say something else than its text: an empty table is laid
    // out from the text.
    const StampSettings &settings = doc.settings();
    std::vector<RingMisspelling> misspelt;
    for (int ring = 0; ring < kRingCount; ++ring) {
        const LetterTable &table = doc.letterTable(ring);
        const QString text = settings.text(ringControls(ring).text);
        // A ring that is switched off is skipped even when it still holds records.
        if (!settings.isChecked(ringControls(ring).drawn) || table.isEmpty())
            continue;
        // The letters joined from the records are compared with the field's text, and both go into
        // the finding.
        if (const QString letters = tableLetters(table); !lettersSpell(ring, letters, text))
            misspelt.push_back({ring, letters, text});
    }
    std::vector<PreflightFinding> findings = runPreflight(*view, diameterMm, limits, misspelt);
    // What the emblem's file holds that cannot be drawn is missing from the seal: said where the
    // emblem is.
    std::optional<QRectF> emblem;
    // If several emblem items are met, the box of the last one visited is kept. If none is met,
    // the optional stays empty and the file's warnings are left out, having no place to point at.
    view->forEachItem([&emblem](const SceneItem &item) {
        if (const auto *e = std::get_if<EmblemItem>(&item))
            emblem = emblemBox(*e);
    });
    if (emblem) {
        for (const QString &warning : doc.emblemWarnings()) {
            PreflightFinding f;
            f.severity = PreflightFinding::Severity::Warning;
            f.kind = PreflightFinding::Kind::EmblemNotDrawn;
            f.text = QCoreApplication::translate("Preflight", "герб: %1").arg(warning);
            f.places = {*emblem};
            findings.push_back(f);
        }
    }
    return findings;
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

// Composes the present settings and tables afresh instead of reading the view, and leaves the
// document as it was. Each call costs a whole composition.
DesignMeasures designMeasures(const SealDocument &doc, double diameterMm)
{
    const StampSettings &settings = doc.settings();
    const Composition composed = composeSeal(settings, doc.letterTables());
    DesignMeasures m;
    // Without a composed scene the diameter is spread over the plain stamp size, so the measures
    // below still have a scale.
    m.mmPerPixel = composed.scene ? trueSizeGeometry(*composed.scene, diameterMm).mmPerPixel()
                                  : diameterMm / double(kStampSize);
    // A width of 0 or less counts as one pixel: at 0.05 mm per pixel, width 0 gives 0.05 mm and
    // width 3 gives 0.15 mm.
    for (int k = 0; k < kCircleCount; ++k)
        m.penMm[std::size_t(k)] = std::max(doc.value(circleControls(k).width), 1) * m.mmPerPixel;

    // A ring is measured in the font its letters are drawn in, which the scene tells.
    std::array<std::optional<FontSpec>, kRingCount> drawn;
    if (composed.scene) {
        // The first letter met of each ring decides its font and later ones are passed over. The
        // group is checked against the ring count before it is used as an index.
        composed.scene->forEachItem([&drawn](const SceneItem &item) {
            const auto *text = std::get_if<TextItem>(&item);
            if (!text || text->origin.kind != ItemOrigin::Kind::RingLetter || text->origin.group < 0 ||
                text->origin.group >= kRingCount || drawn[std::size_t(text->origin.group)])
                return;
            FontSpec font;
            font.face = text->face;
            font.pointSize = text->pointSize;
            font.weight = text->weight;
            drawn[std::size_t(text->origin.group)] = font;
        });
    }
    // Takes the scale at construction, so mmPerPixel has to be settled before this line.
    TrueSizeCapHeights capitals(m.mmPerPixel);
    for (int ring = 0; ring < kRingCount; ++ring) {
        // A ring with no letter in the scene, such as one switched off, is measured in the font
        // the settings would draw it in.
        const FontSpec font = drawn[std::size_t(ring)].value_or(settings.ringDrawFont(ring));
        m.ringCapitalMm[std::size_t(ring)] = capitals.mm(font.face, font.pointSize, font.weight);
    }
    for (int c = 0; c < kCentreTextCount; ++c) {
        const FontSpec &font = composed.centreTextFonts[std::size_t(c)];
        m.centreCapitalMm[std::size_t(c)] = capitals.mm(font.face, font.pointSize, font.weight);
    }
    return m;
}

void paintSealForPrint(const SealDocument &doc, QPainter &painter, const QRectF &target)
{
    // Without a scene nothing is painted and the painter is left untouched.
    if (const SceneRef &view = doc.viewScene())
        paintTrueSize(painter, target, *view,
                      InkStyle::fromOptions(doc.productionOptions(), doc.stampColor()));
}

QImage newSealPreview(const StampSettings &settings, const EmblemOriginal &emblem,
                      const PreflightLimits &limits)
{
    SealDocument scratch;
    // Undo is switched off before the design goes in, so the scratch document records no steps for
    // work nobody can undo.
    scratch.setUndoEnabled(false);
    scratch.replaceDesign(settings, emblem, limits);
    // QImage counts references to its pixels, so the returned image outlives the scratch document.
    return scratch.viewImage();
}

Status readEmblemFile(const QString &path, EmblemOriginal *emblem)
{
    QByteArray bytes;
    // When the file cannot be read, its status is returned before the emblem is touched.
    if (Status s = readWholeFile(path, &bytes); !s)
        return s;
    return readEmblem(bytes, emblem);
}

} // namespace velmora
