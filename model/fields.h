// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>

namespace velmora {

// Every integer field of the window, by its designer name.
// clang-format off
enum class IntField {
    SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5, SpinEdit6, SpinEdit7, SpinEdit8,
    SpinEdit9, SpinEdit10, SpinEdit11, SpinEdit12, SpinEdit13, SpinEdit14, SpinEdit15,
    SpinEdit16, SpinEdit17, SpinEdit18, SpinEdit19, SpinEdit20, SpinEdit21, SpinEdit22,
    SpinEdit23, SpinEdit24, SpinEdit25, SpinEdit26, SpinEdit27, SpinEdit28, SpinEdit29,
    SpinEdit30, SpinEdit31, SpinEdit32, SpinEdit33, SpinEdit34, SpinEdit35, SpinEdit37,
    SpinEdit38, SpinEdit43, SpinEdit44, SpinEdit45, SpinEdit46, SpinEdit47, SpinEdit48,
    Count
};
// clang-format on

// Every check box that holds a setting or drives an effect.
enum class Switch {
    CheckBox1,
    CheckBox2,
    CheckBox3,
    CheckBox4,
    CheckBox5,
    CheckBox6,
    CheckBox7,
    CheckBox8,
    CheckBox9,
    CheckBox10,
    CheckBox12,
    CheckBox13,
    CheckBox15,
    CheckBox16,
    // Per ring: letters along the circle rather than the upright layout. Not template value lines.
    AlongCircle1,
    AlongCircle2,
    AlongCircle3,
    AlongCircle4,
    Count
};

// The one-line ring texts and the two centre-text memos.
enum class TextField { Edit1, Edit2, Edit3, Edit4, Memo1, Memo2, Count };

inline constexpr std::size_t kIntFieldCount = std::size_t(IntField::Count);
inline constexpr std::size_t kSwitchCount = std::size_t(Switch::Count);
static_assert(std::size_t(Switch::AlongCircle4) + 1 == kSwitchCount, "the along switches come last");
inline constexpr std::size_t kTextFieldCount = std::size_t(TextField::Count);

QString fieldName(IntField f);
QString fieldName(Switch s);
QString fieldName(TextField t);

// What a field holds, in the user's words ("X буквы кольца 1"), as undo steps are named.
QString roleName(IntField f);
QString roleName(Switch s);
QString roleName(TextField t);

int defaultValue(IntField f);
bool defaultValue(Switch s);
QString defaultText(TextField t);

// Reads a field's text the way every integer field does: a whole 32-bit decimal number, or 0.
int readIntText(const QString &text);

// A ring's controls, rings counted 0 to 3.
struct RingControls {
    TextField text;
    Switch drawn;
    IntField distance, startAngle, endAngle;
    IntField x, y, angle;
    Switch alongCircle;
};
const RingControls &ringControls(int ring);

inline constexpr int kRingCount = 4;
inline constexpr int kCircleCount = 5;

struct CircleControls {
    IntField size, width;
    Switch drawn;
};
const CircleControls &circleControls(int circle);

inline constexpr int kCentreTextCount = 2;

// A centre text, counted 0 and 1: drawn as one run from the top-left point (x, y).
struct CentreTextControls {
    TextField text;
    Switch drawn;
    IntField x, y, size;
};
const CentreTextControls &centreTextControls(int centre);

// The controls that hold a role of their own rather than belonging to a group.
namespace role {
inline constexpr IntField outerCircleSize = IntField::SpinEdit4; // s1: the seal's box
inline constexpr IntField emblemX = IntField::SpinEdit38;
inline constexpr IntField emblemY = IntField::SpinEdit37;
inline constexpr IntField blurStrength = IntField::SpinEdit35;
inline constexpr Switch mirrorLeftRight = Switch::CheckBox12;
inline constexpr Switch mirrorTopBottom = Switch::CheckBox13;
inline constexpr Switch textOnField = Switch::CheckBox16; // ring 1 in the first-ring font's colour
} // namespace role

} // namespace velmora
