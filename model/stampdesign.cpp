// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stampdesign.h"

namespace velmora {

// Supplies the two rows a new StampDesign starts with, a bold name over smaller details, and looks
// up listed sizes.
std::vector<StampRow> StampDesign::defaultRows()
{
    StampRow name;
    name.text = QStringLiteral("ООО «РОМАШКА»");
    name.capHeightMm = 3.0;
    name.weight = kBoldWeight;
    StampRow details;
    details.text = QStringLiteral("г. Москва, ИНН 7701234567");
    details.capHeightMm = 2.4;
    return {name, details};
}

std::optional<StampSizePreset> stampSizePreset(double widthMm, double heightMm)
{
    for (const StampSizePreset &preset : kStampSizePresets) {
        // Exact comparison in this order: 58 by 22 finds the first entry, but 22 by 58 is a free
        // size.
        if (preset.widthMm == widthMm && preset.heightMm == heightMm)
            return preset;
    }
    return std::nullopt;
}

} // namespace velmora
