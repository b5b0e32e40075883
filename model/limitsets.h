// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/status.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <utility>

namespace velmora {

// The check's limits by the names the settings, limit files, --limit and the JSON report give
// them. A new limit is one more row here.
struct LimitKey {
    const char *name;
    double PreflightLimits::*value;
};
inline constexpr LimitKey kLimitKeys[] = {
    {"LineErrorMm", &PreflightLimits::lineError},         {"LineWarningMm", &PreflightLimits::lineWarning},
    {"CapErrorMm", &PreflightLimits::capError},           {"CapWarningMm", &PreflightLimits::capWarning},
    {"GapWarningMm", &PreflightLimits::gapWarning},       {"StrokeErrorMm", &PreflightLimits::strokeError},
    {"StrokeWarningMm", &PreflightLimits::strokeWarning},
};
// By its name in any case; none when no limit is called so.
const LimitKey *limitKeyNamed(QStringView name);
// "LineErrorMm, LineWarningMm, ...", for help and messages.
QString limitKeyNames();

// A limit past this is a slip of the hand, not a limit.
inline constexpr double kLongestLimitMm = 1000;
bool isLimitMm(double mm);

// A named set of limits, as the program brings it or a shop adds it.
struct LimitSet {
    QString name;
    PreflightLimits limits;
};
// The sets the program brings, the default first; their names are the same in every language,
// as the command line takes them.
std::span<const LimitSet> builtInLimitSets();
QString defaultLimitSetName();
const LimitSet *builtInLimitSet(QStringView name);

// The settings' key, beside the limits, of the set the window's limits come from.
inline constexpr QLatin1StringView kLimitSetNameKey("SetName");

// The word of --limits for the limits the window uses.
inline constexpr QStringView kWindowLimitsName = u"user";

// Whether a shop may name a set of its own so: not empty, not a built-in name nor "user", and
// no "/" or "\" (the settings would read them as folders).
Status checkUserSetName(const QString &name);

// One "KEY=MM" of --limit: the key by the settings' name in any case, millimetres with a
// decimal point.
struct LimitOverride {
    const LimitKey *key = nullptr;
    double mm = 0;
};
Status readLimitOverride(const QString &text, LimitOverride *limit);
// "KEY=MM" as the report names it.
QString limitOverrideText(const LimitOverride &limit);

// What a command asks of the limits: a set by name or an INI file (none: the default set), then
// single limits, applied in order.
struct LimitChoice {
    std::optional<QString> set;
    QList<LimitOverride> overrides;
    // These choices over a batch's: the set given here wins, and the single limits given here
    // come after the batch's.
    LimitChoice over(const LimitChoice &base) const;
};
// What a report names: the set (or file), then the single limits, as "фотополимер,
// CapErrorMm=1.2".
QString limitChoiceText(const QString &setName, const QList<LimitOverride> &overrides);
void applyOverrides(const QList<LimitOverride> &overrides, PreflightLimits *limits);

// Limits in an INI file with the settings' keys, under [Preflight] as the settings keep them
// or with no group at all; other groups, and sub-keys such as a shop's own sets, are not
// limits and are passed over. Keys not given keep the values in `limits`. An unknown key or a
// bad value is an error naming the file and the key; then `limits` is left as it was.
Status readLimitsFile(const QByteArray &bytes, const QString &fileName, PreflightLimits *limits);

} // namespace velmora
