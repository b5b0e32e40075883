// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace velmora {

// The maker's site: the link label opens it and the update check asks it. A reserved
// example host, so that a build nobody configured asks no real server.
inline constexpr char kDefaultSiteUrl[] = "http://velmora.example";

// Name of the environment variable that overrides the default site address.
inline constexpr char kSiteUrlVariable[] = "VELMORA_SITE_URL";

// The site address in force: the command-line value when given, else the environment value
// when the variable is set, else the default. An empty value (also one of blanks) switches the
// update check off. Trailing "/" are dropped so that paths can be appended as they are.
QString resolveSiteUrl(const std::optional<QString> &commandLine, const std::optional<QString> &environment);

// The same, reading the environment of this process.
QString resolveSiteUrl(const std::optional<QString> &commandLine);

} // namespace velmora
