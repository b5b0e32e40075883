// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QString>

namespace velmora {

// What a ring's letters are laid out from: its text as typed, distance, angles, the font the
// layout measures in (face, size and weight) and the "по кругу" switch.
struct RingLayoutInputs {
    QString text;
    int distance = 0;
    int startAngle = 0;
    int endAngle = 0;
    FontSpec font;
    bool alongCircle = false;
    bool operator==(const RingLayoutInputs &) const = default;
};

} // namespace velmora
