// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/emblemoriginal.h"
#include "model/fields.h"
#include "model/stampsettings.h"
#include "model/status.h"
#include "model/truesize.h"

#include <QImage>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace velmora {

class SealDocument;

// What the window, its dialogs, printing and the command line show of a design beyond the
// design itself: the check's findings, the facts of a production export and the painting for
// print. Everything is measured on the view's scene at the true size a diameter gives it, so
// every place shows the same numbers; this is the only way from app/ to the painters and the
// check.

// The check of the seal as the view shows it; empty when there is no seal image.
std::vector<PreflightFinding> checkSeal(const SealDocument &doc, double diameterMm,
                                        const PreflightLimits &limits);

// The size and finest details of the view at the diameter; none without a seal image.
struct ProductionFacts {
    TrueSizeGeometry geometry;
    FinestDetail finest;
};
std::optional<ProductionFacts> productionFacts(const SealDocument &doc, double diameterMm);

// The sizes the window shows beside its controls, in millimetres for a seal of the diameter,
// measured as the check measures them (a circle's line, a capital letter's height) on the
// design as its fields are now, composed or not. A switched-off circle, ring or centre text is
// measured as it would be drawn.
struct DesignMeasures {
    double mmPerPixel = 0;
    std::array<double, kCircleCount> penMm{};
    std::array<double, kRingCount> ringCapitalMm{};
    std::array<double, kCentreTextCount> centreCapitalMm{};
};
DesignMeasures designMeasures(const SealDocument &doc, double diameterMm);

// Paints the view at true size into `target` in the ink of the design's production options.
void paintSealForPrint(const SealDocument &doc, QPainter &painter, const QRectF &target);

// The view image of a design made of these settings and emblem as "новая печать" makes it,
// composed and fitted on a scratch document, for a thumbnail; fitting's refusal shows the
// design as composed.
QImage newSealPreview(const StampSettings &settings, const EmblemOriginal &emblem,
                      const PreflightLimits &limits);

// An emblem picture read from its file (BMP, PNG or JPEG, told by its content), for a design
// still to be made.
Status readEmblemFile(const QString &path, EmblemOriginal *emblem);

} // namespace velmora
