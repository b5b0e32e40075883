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
        smoothness->setEnabled(picture && ink.trace);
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
    QObject::connect(size, &QDoubleSpinBox::valueChanged, context, [&doc](double value) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.sizeMm = value;
        doc.setEmblemInk(ink);
    });
    QObject::connect(trace, &QCheckBox::toggled, context, [&doc](bool on) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.trace = on;
        doc.setEmblemInk(ink);
    });
    QObject::connect(smoothness, &QSpinBox::valueChanged, context, [&doc](int value) {
        EmblemInkSettings ink = doc.emblemInk();
        ink.smoothnessPercent = value;
        doc.setEmblemInk(ink);
    });
}

} // namespace velmora
