// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QString>

#include <array>

namespace velmora {

// What a clerk knows about the organisation, as the new-seal assistant asks for it.
enum class OrganisationForm { Ooo, Ao, Pao, Ip, Institution, Other };
inline constexpr int kOrganisationFormCount = 6;

// The arrangements the assistant offers; each fixes its circles, pens and rings.
enum class SealLayout {
    OneRing,        // the name round the edge, the centre text inside
    TwoRings,       // the name outside, city and numbers inside it, the centre text in the middle
    TwoRingsEmblem, // as two rings, with the emblem in the middle
};
inline constexpr int kSealLayoutCount = 3;

inline constexpr int kNewSealCentreLines = 2;

struct NewSealFields {
    OrganisationForm form = OrganisationForm::Ooo;
    QString otherForm; // the form in words, with OrganisationForm::Other
    QString name;
    QString registration; // ОГРН, or ОГРНИП for an individual entrepreneur
    QString inn;
    QString city;
    std::array<QString, kNewSealCentreLines> centreLines;
    double diameterMm = 40.0;
    ColorRef color = 0xC03010; // a stamp pad's blue (0x00BBGGRR)
};

// The texts a layout draws, as the assistant proposes them and the user may edit them.
struct NewSealTexts {
    std::array<QString, 2> rings;
    std::array<QString, kNewSealCentreLines> centre;
    bool operator==(const NewSealTexts &) const = default;
};

// "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ" for ООО, and so on; the free text upper-cased.
QString fullFormName(const NewSealFields &fields);
// The organisation as the ring names it: the full form, then the name in «» (a person's name
// and an institution's own full name go without them).
QString organisationLine(const NewSealFields &fields);
// "ОГРНИП" for an individual entrepreneur, otherwise "ОГРН".
QString registrationLabel(OrganisationForm form);
bool registrationValid(const NewSealFields &fields);
bool innValid(const NewSealFields &fields);

int ringCount(SealLayout layout);
bool hasCentreText(SealLayout layout);

NewSealTexts proposedTexts(const NewSealFields &fields, SealLayout layout);

// The whole design of a layout with these texts: the default settings with every circle, ring
// and centre text set, the rings laid out along their circles at a first guess of their size
// that fitting then makes exact.
StampSettings newSealSettings(const NewSealFields &fields, SealLayout layout, const NewSealTexts &texts);

} // namespace velmora
