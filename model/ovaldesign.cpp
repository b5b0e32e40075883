// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ovaldesign.h"

namespace velmora {

const OvalPreset *ovalPresetOfSize(double widthMm, double heightMm)
{
    for (const OvalPreset &p : kOvalPresets) {
        if (p.widthMm == widthMm && p.heightMm == heightMm)
            return &p;
    }
    return nullptr;
}

const OvalPreset *ovalPresetNamed(QStringView name)
{
    for (const OvalPreset &p : kOvalPresets) {
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

OvalDesign::OvalDesign()
{
    // A bold outer line, a thin one closing the band the ring texts stand in, and a third
    // left off for the user to add.
    ovals[0] = {true, 0.0, 0.6};
    ovals[1] = {true, 5.5, 0.3};
    ovals[2] = {false, 7.0, 0.2};

    // The name runs clockwise from the lower left over the top to the lower right; the town
    // stands upright in the gap left at the bottom.
    OvalRing &name = rings[0];
    name.text = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ");
    name.startDegrees = -45.0;
    name.endDegrees = 225.0;
    // The ring letters as the fitting sizes and places them to the default limits (a test holds
    // the two alike): written out, so that a new design costs no fitting at start.
    name.capHeightMm = 2.41;
    name.insetMm = 3.3;
    OvalRing &town = rings[1];
    town.text = QStringLiteral("г. МОСКВА");
    town.startDegrees = 305.0;
    town.endDegrees = 235.0;
    town.capHeightMm = 2.41;
    town.insetMm = 2.41;
    town.spread = false;
    town.spacingMm = 0.4;

    centreLines[0] = {true, QStringLiteral("ООО «СЕВЕР»"), kOvalDefaultFace.toString(), 3.0, kBoldWeight,
                      -3.4};
    centreLines[1] = {true, QStringLiteral("ОТДЕЛ КАДРОВ"), kOvalDefaultFace.toString(), 2.2, kNormalWeight,
                      1.6};
    centreLines[2] = {true, QStringLiteral("ДЛЯ ДОКУМЕНТОВ"), kOvalDefaultFace.toString(), 1.8, kNormalWeight,
                      5.6};
}

} // namespace velmora
