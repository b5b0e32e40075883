// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/productionoptions.h"

namespace velmora {

// std::get throws std::bad_variant_access when the value holds another type than its key calls
// for, so key and value must come from the same reading. Keys outside these six change nothing and
// give false, so a caller can handle them elsewhere.
bool ProductionValues::assign(ExtraKey key, const ExtraValue &value)
{
    switch (key) {
    case ExtraKey::Diameter:
        diameterMm = std::get<double>(value);
        return true;
    case ExtraKey::Format:
        format = OutputFormat(std::get<int>(value));
        return true;
    case ExtraKey::Dpi:
        dpi = std::get<int>(value);
        return true;
    case ExtraKey::Black:
        black = std::get<bool>(value);
        return true;
    case ExtraKey::Negative:
        negative = std::get<bool>(value);
        return true;
    case ExtraKey::Bilevel:
        bilevel = std::get<bool>(value);
        return true;
    default:
        return false;
    }
}

} // namespace velmora
