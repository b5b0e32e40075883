// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/siteurl.h"

namespace velmora {

QString resolveSiteUrl(const std::optional<QString> &commandLine, const std::optional<QString> &environment)
{
    // Presence decides, not content: an empty command-line value still wins over the environment
    // and the default.
    QString url = commandLine   ? *commandLine
                  : environment ? *environment
                                : QString::fromLatin1(kDefaultSiteUrl);
    url = url.trimmed();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

QString resolveSiteUrl(const std::optional<QString> &commandLine)
{
    std::optional<QString> environment;
    // A variable set to nothing counts as given, unlike one that is not set.
    if (qEnvironmentVariableIsSet(kSiteUrlVariable))
        environment = qEnvironmentVariable(kSiteUrlVariable);
    return resolveSiteUrl(commandLine, environment);
}

} // namespace velmora
