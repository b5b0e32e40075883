// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preflightsettings.h"

#include <QSettings>

#include <cmath>

namespace velmora {

namespace {

struct LimitKey {
    const char *name;
    double PreflightLimits::*value;
};

constexpr LimitKey kLimitKeys[] = {
    {"LineErrorMm", &PreflightLimits::lineError},   {"LineWarningMm", &PreflightLimits::lineWarning},
    {"CapErrorMm", &PreflightLimits::capError},     {"CapWarningMm", &PreflightLimits::capWarning},
    {"GapWarningMm", &PreflightLimits::gapWarning},
};

} // namespace

PreflightLimits rememberedLimits()
{
    PreflightLimits limits;
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                QStringLiteral("Velmora"));
    s.beginGroup(QStringLiteral("Preflight"));
    for (const LimitKey &k : kLimitKeys) {
        bool ok = false;
        const double mm = s.value(QLatin1String(k.name)).toDouble(&ok);
        if (ok && std::isfinite(mm) && mm > 0 && mm < 1000)
            limits.*k.value = mm;
    }
    return limits;
}

void rememberLimits(const PreflightLimits &limits)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                QStringLiteral("Velmora"));
    s.beginGroup(QStringLiteral("Preflight"));
    for (const LimitKey &k : kLimitKeys)
        s.setValue(QLatin1String(k.name), limits.*k.value);
}

} // namespace velmora
