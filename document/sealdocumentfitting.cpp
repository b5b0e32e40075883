// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"

#include "render/composition.h"
#include "render/fitting.h"

#include <QCoreApplication>

namespace velmora {

// Runs `fit` on a copy of the settings and tables, then carries the result into the document
// through the same setters that other changes use. A failed fit returns before the step is opened,
// with no document state written. `after` may be empty, and runs only when the composition
// succeeds.
Status SealDocument::applyFit(const QString &label, const std::function<FitOutcome(FitDesign &, double)> &fit,
                              const std::function<void()> &after)
{
    FitDesign design{m_state.settings, m_state.tables};
    const FitOutcome outcome = fit(design, productionOptions().diameterMm);
    if (!outcome.status)
        return outcome.status;

    const Step step(*this, label);
    const ComposeHold hold(*this);
    const StampSettings &fitted = design.settings;
    // Circles from the outside in, so that each new size stays below the one outside it.
    for (int k = 0; k < kCircleCount; ++k)
        setIntText(circleControls(k).size, fitted.intTexts[std::size_t(circleControls(k).size)]);
    // Goes over every integer field, so the circle sizes set above are set again here with the
    // same text.
    for (std::size_t i = 0; i < kIntFieldCount; ++i)
        setIntText(IntField(i), fitted.intTexts[i]);
    for (std::size_t i = 0; i < kSwitchCount; ++i)
        setChecked(Switch(i), fitted.switches[i]);
    // The ring fonts are written straight into the state with no setter, so the signal is emitted
    // here, and only on a real difference.
    if (m_state.settings.firstRingFont != fitted.firstRingFont ||
        m_state.settings.ownRingFonts != fitted.ownRingFonts) {
        m_state.settings.firstRingFont = fitted.firstRingFont;
        m_state.settings.ownRingFonts = fitted.ownRingFonts;
        emit fontsChanged();
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const LetterTable &table = design.tables[std::size_t(ring)];
        // Must follow the fields and fonts above: the inputs are read from the document's
        // settings, which by now hold the fitted values. It is recorded even when the table itself
        // comes out unchanged.
        if (outcome.laidOut[std::size_t(ring)])
            m_state.origins[std::size_t(ring)] = {true, ringLayoutInputs(m_state.settings, ring), table};
        if (table != m_state.tables[std::size_t(ring)]) {
            setTable(ring, table);
            rereadChosenLetter(ring);
        }
    }
    // The composition tells the rings' new states.
    const Status composed = compose();
    // Still inside the step and the hold opened above, so what `after` changes belongs to the same
    // step.
    if (composed && after)
        after();
    return composed;
}

Status SealDocument::fitAll(const PreflightLimits &limits)
{
    // An emblem given a width follows the disc the fitted rings leave, where no centre text
    // shares it; one at its own pixels stays as it is.
    const auto emblem = [&] {
        bool centreTexts = false;
        for (int centre = 0; centre < kCentreTextCount; ++centre)
            centreTexts = centreTexts || isChecked(centreTextControls(centre).drawn);
        // The negated comparison also turns away a width that is not a number.
        if (m_state.emblem.isNull() || !(m_state.settings.emblemInk.sizeMm > 0) || centreTexts)
            return;
        // Reads the document's own settings and tables, not the fitted copy, so it has to wait
        // until applyFit has written them back.
        placeFittedEmblem(limits);
        if (!rethresholdEmblem())
            redrawEmblem();
    };
    // Both lambdas capture by reference, which holds because applyFit calls them before it
    // returns.
    return applyFit(
        QCoreApplication::translate("SealDocument", "подогнать всё"),
        [&](FitDesign &d, double mm) { return fitAllOfDesign(d, mm, limits); }, emblem);
}

Status SealDocument::fitRing(int ring, const PreflightLimits &limits)
{
    return applyFit(QCoreApplication::translate("SealDocument", "вписать"),
                    [&](FitDesign &d, double mm) { return fitOneRing(d, ring, mm, limits); });
}

// No `after` is passed, so the emblem keeps its size and place; only fitAll refits it.
Status SealDocument::fitCentreText(int centre, const PreflightLimits &limits)
{
    return applyFit(QCoreApplication::translate("SealDocument", "вписать"),
                    [&](FitDesign &d, double mm) { return fitOneCentreText(d, centre, mm, limits); });
}

Status SealDocument::fitCirclePen(int circle, const PreflightLimits &limits)
{
    return applyFit(QCoreApplication::translate("SealDocument", "линия круга"),
                    [&](FitDesign &d, double mm) { return fitOneCirclePen(d, circle, mm, limits); });
}

} // namespace velmora
