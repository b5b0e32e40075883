// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extrakeys.h"
#include "model/fields.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <QStringList>

#include <optional>
#include <variant>

namespace velmora {

// One "NAME=VALUE" of the command line's --set, read and checked but not yet applied.
struct SetInt {
    IntField field;
    int value;
    bool operator==(const SetInt &) const = default;
};
struct SetSwitch {
    Switch field;
    bool on;
    bool operator==(const SetSwitch &) const = default;
};
// AlongCircle1 to AlongCircle4, the rings' "по кругу" switches.
struct SetAlongCircle {
    int ring; // 0 to 3
    bool on;
    bool operator==(const SetAlongCircle &) const = default;
};
// A ring text, or a memo with its line breaks as CR LF.
struct SetText {
    TextField field;
    QString text;
    bool operator==(const SetText &) const = default;
};
enum class SetFont { Ring, FirstRing };
struct SetFontFace {
    SetFont font;
    QString face; // never empty, at most 31 characters
    bool operator==(const SetFontFace &) const = default;
};
struct SetFontSize {
    SetFont font;
    int pointSize;
    bool operator==(const SetFontSize &) const = default;
};
// FirstRingFontWeight.
struct SetFontWeight {
    SetFont font;
    int weight; // 100 to 900
    bool operator==(const SetFontWeight &) const = default;
};
// RingFontName2..4, RingFontSize2..4, RingFontWeight2..4: one part of the own font of a ring
// (1 to 3, rings 2 to 4), which takes the rest from the font the ring is drawn in.
struct SetRingOwnFont {
    int ring;
    std::optional<QString> face;
    std::optional<int> pointSize;
    std::optional<int> weight;
    bool operator==(const SetRingOwnFont &) const = default;
};
enum class SetColorOf { Stamp, FirstRingFont };
struct SetColor {
    SetColorOf target;
    ColorRef color;
    bool operator==(const SetColor &) const = default;
};

// A production value of the design (Diameter, Format, Dpi, Black, Negative, Bilevel) or how
// its emblem becomes ink (EmblemThreshold, EmblemSpecks, EmblemThresholdBmp).
struct SetProduction {
    ExtraKey key;
    ExtraValue value;
    bool operator==(const SetProduction &) const = default;
};

using SetAssignment = std::variant<SetInt, SetSwitch, SetAlongCircle, SetText, SetFontFace, SetFontSize,
                                   SetFontWeight, SetRingOwnFont, SetColor, SetProduction>;

// Reads "NAME=VALUE" (split at the first "="). Integer fields and switches are read as template
// lines are: "-1", "1" and "true" are on. A memo value's "\n" is a line break and "\\" a
// backslash; any other backslash stays as it is. Other texts are taken as they stand, and a
// one-line text refuses a line break. The keys of the template's extra section (kExtraKeys, but
// the emblem) are read as that section reads them. The ring font's name is cut to 31 characters
// and may not be empty; colours are "#RRGGBB". On failure the message names the assignment and
// says what is wrong with it.
Status readSetAssignment(const QString &argument, SetAssignment *assignment);

// Every NAME that --set accepts, in a fixed order: texts, integer fields, switches, the
// along-circle switches, then fonts and colours.
QStringList setAssignmentNames();

} // namespace velmora
