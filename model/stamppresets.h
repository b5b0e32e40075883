// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampdesign.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace velmora {

// The ready-made stamps a new design may start from.
enum class StampPresetId { Corner, Incoming, Copy, Paid };

struct StampPreset {
    StampPresetId id;
    // The name the command line takes, the same in every language: "corner", "incoming", ...
    const char *name;
    // What the window shows, in Russian before translation.
    const char *displayName;
};

// Every ready-made stamp, in the order the window offers them.
std::span<const StampPreset> stampPresets();
// By its name in any case; none for any other name.
const StampPreset *stampPresetNamed(QStringView name);
// The translated display name.
QString stampPresetDisplayName(const StampPreset &preset);
// "corner, incoming, copy, paid", for help and messages.
QString stampPresetNames();

StampDesign stampPresetDesign(StampPresetId id);

} // namespace velmora
