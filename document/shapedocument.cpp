// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/shapedocument.h"

#include "files/designfile.h"
#include "files/filewriting.h"
#include "model/overloaded.h"
#include "render/exactpainter.h"
#include "render/ovalcomposition.h"
#include "render/ovalfitting.h"
#include "render/preflight.h"
#include "render/stampcomposition.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <array>

namespace velmora {

// One change of the design: the whole design before and after it.
class ShapeStep : public QUndoCommand
{
public:
    // Steps with the same key above 0 may be merged into one; a key of 0 or less keeps the step on
    // its own.
    ShapeStep(ShapeDocument &doc, const QString &label, ShapeDesign before, ShapeDesign after, int key)
        : QUndoCommand(label), m_doc(doc), m_before(std::move(before)), m_after(std::move(after)), m_key(key)
    {
    }
    // Goes through apply() and not setDesign(), which would push a new step while the stack is
    // busy undoing this one.
    void undo() override { m_doc.apply(m_before); }
    // QUndoStack calls this at once on push, so it also makes the change the first time.
    void redo() override { m_doc.apply(m_after); }
    // Qt never merges commands whose id is -1.
    int id() const override { return m_key > 0 ? m_key : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // Qt offers only a command with the same id, and setDesign() pushes nothing but
        // ShapeSteps, so the cast holds. The older step keeps its own start and takes the newer
        // end: 1.0 to 1.1 followed by 1.1 to 1.2 becomes 1.0 to 1.2.
        const auto *next = static_cast<const ShapeStep *>(other);
        m_after = next->m_after;
        return true;
    }

private:
    ShapeDocument &m_doc;
    ShapeDesign m_before;
    ShapeDesign m_after;
    int m_key = 0;
};

ShapeDesign newShapeDesign(ShapeKind kind)
{
    if (kind == ShapeKind::Oval)
        return OvalDesign{};
    return StampDesign{};
}

ShapeDocument::ShapeDocument(ShapeKind kind, QObject *parent)
    : QObject(parent), m_design(newShapeDesign(kind))
{
    // Composing here gives m_scene a value from the start; sizeMm(), viewImage() and check() use
    // it without testing for null.
    compose();
}

void ShapeDocument::setDesign(const ShapeDesign &design, const QString &step, int mergeKey)
{
    // An unchanged design must not reach the stack, since a push discards the steps that could be
    // redone. A design of another kind is ignored, so a document keeps the kind it was made with.
    if (design == m_design || kindOf(design) != kind())
        return;
    // The stack owns the step and runs its redo() during the push, so the new scene is ready and
    // changed() has been emitted when this returns.
    m_undo.push(new ShapeStep(*this, step, m_design, design, mergeKey));
}

// Limits are no part of the design and make no undo step. A stamp is composed by them, so the
// scene is made again; for an oval they matter to check() and fit().
void ShapeDocument::setLimits(const PreflightLimits &limits)
{
    if (limits == m_limits)
        return;
    m_limits = limits;
    compose();
    emit changed();
}

void ShapeDocument::apply(const ShapeDesign &design)
{
    // The order matters: compose() reads m_design, and listeners to changed() must find the new
    // scene and notes.
    m_design = design;
    compose();
    emit changed();
}

void ShapeDocument::compose()
{
    // Only the stamp branch adds notes, so the old ones are cleared for both kinds.
    m_notes.clear();
    std::visit(
        Overloaded{
            [&](const OvalDesign &oval) { m_scene = std::make_shared<const Scene>(composeOval(oval)); },
            [&](const StampDesign &stamp) {
                StampComposition composed = composeStamp(stamp, m_limits);
                for (const StampNote &note : composed.notes)
                    m_notes << note.text;
                // A new scene replaces the old one instead of altering it, so whoever shares the
                // old one keeps it intact.
                m_scene = std::make_shared<const Scene>(std::move(composed.scene));
            },
        },
        m_design);
}

QSizeF ShapeDocument::sizeMm() const
{
    // A scene of 400 by 300 units at 0.1 mm per unit measures 40 by 30 mm.
    return QSizeF(m_scene->size) * m_scene->mmPerUnit;
}

QImage ShapeDocument::viewImage() const
{
    return paintExact(*m_scene);
}

ProductionOptions ShapeDocument::atOwnSize(const ProductionOptions &options) const
{
    // The scene carries its own size; a diameter above 0 only satisfies the round seal's rule.
    ProductionOptions own = options;
    // The longer side stands in for the diameter: 40 for a seal of 40 by 30 mm.
    own.diameterMm = std::max(sizeMm().width(), sizeMm().height());
    return own;
}

ProductionPlan ShapeDocument::planTrueSize(OutputFormat format, const ProductionOptions &options) const
{
    return planProduction(m_scene.get(), atOwnSize(options), format);
}

Status ShapeDocument::exportTrueSize(const QString &path, OutputFormat format,
                                     const ProductionOptions &options) const
{
    // Planned from the same adjusted options as planTrueSize(), so the file follows the plan shown
    // for those options.
    const ProductionOptions own = atOwnSize(options);
    return exportProduction(path, planProduction(m_scene.get(), own, format), *m_scene, own,
                            colourOf(m_design));
}

std::vector<PreflightFinding> ShapeDocument::check() const
{
    return runPreflight(*m_scene, std::max(sizeMm().width(), sizeMm().height()), m_limits);
}

// Works on a copy and hands it over once, so the whole fit is one undo step. A stamp is left as it
// is and reported as fitted.
Status ShapeDocument::fit()
{
    if (const auto *oval = std::get_if<OvalDesign>(&m_design)) {
        OvalDesign fitted = *oval;
        fitOvalRings(fitted, m_limits);
        // The fit spaces letters by their boxes; two letters whose slants meet on the curve (an
        // А beside an Л) can still come closer than the gap. The check says which ring: its
        // letters are spaced wider, a little at a time, while the check still finds them so.
        constexpr int kRounds = 6;
        // Six widenings of 0.05 mm add at most 0.30 mm to a ring's spacing.
        constexpr double kStepMm = 0.05;
        std::array<bool, kOvalRingCount> close{};
        for (int round = 0; round <= kRounds; ++round) {
            const Scene scene = composeOval(fitted);
            const QSizeF size = QSizeF(scene.size) * scene.mmPerUnit;
            // Cleared every round, so a ring that has come right is not widened again.
            close = {};
            for (const PreflightFinding &f :
                 runPreflight(scene, std::max(size.width(), size.height()), m_limits)) {
                const bool letters = f.kind == PreflightFinding::Kind::LettersTouch ||
                                     f.kind == PreflightFinding::Kind::NarrowGap;
                if (letters && f.ovalRing >= 0 && f.ovalRing < kOvalRingCount)
                    close[std::size_t(f.ovalRing)] = true;
            }
            // The last round only checks, so `close` describes the design as finally fitted and
            // not the one before the last widening.
            if (round == kRounds || std::none_of(close.begin(), close.end(), [](bool c) { return c; }))
                break;
            for (int ring = 0; ring < kOvalRingCount; ++ring) {
                OvalRing &r = fitted.rings[std::size_t(ring)];
                if (close[std::size_t(ring)]) {
                    // A negative spacing is first raised to 0: -0.20 becomes 0.05, while 0.10
                    // becomes 0.15.
                    r.spacingMm = std::max(r.spacingMm, 0.0) + kStepMm;
                    // A spread ring takes its gaps from its arc: it gets smaller letters instead.
                    if (r.spread)
                        r.capHeightMm = std::max(m_limits.capWarning, r.capHeightMm - kStepMm);
                }
            }
        }
        setDesign(fitted, QCoreApplication::translate("ShapeDocument", "Подогнать всё"));
        // As the round seal's fit: what was fitted stays, and what could not be is said.
        for (int ring = 0; ring < kOvalRingCount; ++ring) {
            // Only the first ring still too close is named, counted from 1 for the reader.
            if (close[std::size_t(ring)])
                return Status::error(
                    QCoreApplication::translate("ShapeDocument",
                                                "Текст по овалу %1 не умещается на своей дуге: сократите его "
                                                "или раздвиньте начальный и конечный угол.")
                        .arg(ring + 1));
        }
    }
    return Status::ok();
}

Status ShapeDocument::fitEmblem()
{
    const auto *oval = std::get_if<OvalDesign>(&m_design);
    // A document that holds a stamp is refused here too, and the pointer is tested before the
    // emblem is read through it.
    if (!oval || oval->emblem.isEmpty())
        return Status::error(QCoreApplication::translate("ShapeDocument", "There is no emblem to fit."));
    OvalDesign fitted = *oval;
    // A failed fit touches only the copy, so the design and the undo stack stay as they were.
    if (!fitOvalEmblem(fitted))
        return Status::error(QCoreApplication::translate(
            "ShapeDocument", "The middle of the seal has no room for the emblem: the inner oval or the "
                             "centre lines take it all."));
    setDesign(fitted, QCoreApplication::translate("ShapeDocument", "Вписать герб"));
    return Status::ok();
}

} // namespace velmora
