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

// Ties three input widgets to the document's emblem ink settings in both directions. The show
// lambda copies the settings into the widgets, once at the start and again on each
// emblemInkChanged. In the other direction, each widget's handler takes a copy of the settings,
// replaces its one value and hands the whole back.
void bindEmblemInk(SealDocument &doc, const WindowControls &controls, QObject *context)
{
    QSpinBox *threshold = controls.emblemThreshold;
    QDoubleSpinBox *specks = controls.emblemSpecks;
    QCheckBox *bmp = controls.emblemThresholdBmp;
    const auto show = [=, &doc] {
        const EmblemInkSettings &ink = doc.emblemInk();
        // Without the blockers, setValue would fire valueChanged and write to the document while
        // it is still being shown, with a value the spin box may have rounded.
        const QSignalBlocker b1(threshold), b2(specks), b3(bmp);
        threshold->setValue(ink.thresholdPercent);
        specks->setValue(ink.specksMm2);
        bmp->setChecked(ink.thresholdBmp);
    };
    show();
    QObject::connect(&doc, &SealDocument::emblemInkChanged, context, show);
    QObject::connect(threshold, &QSpinBox::valueChanged, context, [&doc](int value) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.thresholdPercent = value;
        doc.setEmblemInk(ink);
    });
    QObject::connect(specks, &QDoubleSpinBox::valueChanged, context, [&doc](double value) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.specksMm2 = value;
        doc.setEmblemInk(ink);
    });
    QObject::connect(bmp, &QCheckBox::toggled, context, [&doc](bool on) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.thresholdBmp = on;
        doc.setEmblemInk(ink);
    });
}

} // namespace velmora
