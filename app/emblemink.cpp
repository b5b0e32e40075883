// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/emblemink.h"

#include "app/windowpanels.h"
#include "document/sealdocument.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace velmora {

// Ties six emblem controls to the document's ink settings in both directions. One lambda copies
// the settings into the widgets, once at binding and again on each emblemInkChanged. The other
// turns a change of a single widget into a whole settings value, handed back through setEmblemInk.
// The connections end with the context object.
void bindEmblemInk(SealDocument &doc, const WindowControls &controls, QObject *context)
{
    QSpinBox *threshold = controls.emblemThreshold;
    QDoubleSpinBox *specks = controls.emblemSpecks;
    QCheckBox *bmp = controls.emblemThresholdBmp;
    QDoubleSpinBox *size = controls.emblemSizeMm;
    QCheckBox *trace = controls.emblemTrace;
    QSpinBox *smoothness = controls.emblemSmoothness;
    const auto show = [=, &doc] {
        const EmblemInkSettings &ink = doc.emblemInk();
        // Without these blockers each setter below would emit its change signal and come back as
        // an edit of the document while the other widgets are still half updated.
        const QSignalBlocker b1(threshold), b2(specks), b3(bmp), b4(size), b5(trace), b6(smoothness);
        threshold->setValue(ink.thresholdPercent);
        specks->setValue(ink.specksMm2);
        bmp->setChecked(ink.thresholdBmp);
        size->setValue(ink.sizeMm);
        trace->setChecked(ink.trace);
        smoothness->setValue(ink.smoothnessPercent);
        // Only a picture is traced.
        const bool picture = doc.emblemOriginal().kind != EmblemKind::Svg;
        trace->setEnabled(picture);
        // Smoothness needs both conditions: for an SVG it stays disabled even while ink.trace is
        // true.
        smoothness->setEnabled(picture && ink.trace);
    };
    show();
    QObject::connect(&doc, &SealDocument::emblemInkChanged, context, show);
    // Each control changes one value of the settings, as one step of the document's.
    const auto bind = [&doc, context](auto *control, auto changed, auto set) {
        QObject::connect(control, changed, context, [&doc, set](auto value) {
            // The settings are copied afresh at each change, so the other five values are those
            // the document holds now, not those from the time of binding.
            EmblemInkSettings ink = doc.emblemInk();
            set(ink, value);
            doc.setEmblemInk(ink);
        });
    };
    bind(threshold, &QSpinBox::valueChanged, [](EmblemInkSettings &ink, int v) { ink.thresholdPercent = v; });
    bind(specks, &QDoubleSpinBox::valueChanged, [](EmblemInkSettings &ink, double v) { ink.specksMm2 = v; });
    bind(bmp, &QCheckBox::toggled, [](EmblemInkSettings &ink, bool v) { ink.thresholdBmp = v; });
    bind(size, &QDoubleSpinBox::valueChanged, [](EmblemInkSettings &ink, double v) { ink.sizeMm = v; });
    bind(trace, &QCheckBox::toggled, [](EmblemInkSettings &ink, bool v) { ink.trace = v; });
    bind(smoothness, &QSpinBox::valueChanged,
         [](EmblemInkSettings &ink, int v) { ink.smoothnessPercent = v; });
}

} // namespace velmora
