// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preflightsettings.h"

#include "document/appsettings.h"

namespace velmora {

PreflightLimits rememberedLimits()
{
    return AppSettings().preflightLimits();
}

void rememberLimits(const PreflightLimits &limits)
{
    AppSettings().setPreflightLimits(limits);
}

} // namespace velmora
