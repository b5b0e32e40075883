// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/limitsets.h"
#include "model/productionoptions.h"
#include "model/status.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace velmora {

// Everything the program remembers between runs, in one file:
// $XDG_CONFIG_HOME/Velmora/settings.conf. Each value has its key and its default here; a kept
// value that cannot be read, or is out of range, reads as its default. On the first start the
// values of the two files used before (Velmora.conf and Velmora.ini beside it) are moved across.
class AppSettings
{
public:
    AppSettings();
    // The settings kept in that folder instead of the user's.
    explicit AppSettings(const QString &folder);
    ~AppSettings();
    AppSettings(const AppSettings &) = delete;
    AppSettings &operator=(const AppSettings &) = delete;

    QString fileName() const;

    // "сразу"
    bool composeAtOnce() const;
    void setComposeAtOnce(bool on);

    // The last production export: the choices a new design starts with.
    ProductionChoice productionChoice() const;
    void setProductionChoice(const ProductionChoice &choice);

    // The limits the window checks with ("velmora check --limits user"): those of the set
    // chosen, else the user's own. Setting them makes them the user's own.
    PreflightLimits preflightLimits() const;
    void setPreflightLimits(const PreflightLimits &limits);
    // The set the window's limits come from; empty when they are the user's own.
    QString limitSetName() const;
    // Makes the named set (built-in or the user's) the window's; none when there is no such set.
    std::optional<PreflightLimits> chooseLimitSet(const QString &name);

    // The sets a shop added, by name, and any set by its name.
    std::vector<LimitSet> userLimitSets() const;
    std::optional<PreflightLimits> limitSet(const QString &name) const;
    // Adds a set of the user's, or replaces the one of that name.
    Status saveUserLimitSet(const QString &name, const PreflightLimits &limits);

    // Where the user put the check's window: its frame's top left and its size, in screen
    // pixels. None until it was moved, or when what is kept is no such place.
    std::optional<QRect> preflightPlace() const;
    void setPreflightPlace(const QRect &place);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace velmora
