// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/checkfindings.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

using Severity = PreflightFinding::Severity;

int countErrors(const std::vector<PreflightFinding> &findings)
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [](const PreflightFinding &f) { return f.severity == Severity::Error; }));
}

QString preflightReport(const std::vector<PreflightFinding> &findings)
{
    QString out;
    for (const PreflightFinding &f : findings)
        out += (f.severity == Severity::Error ? QCoreApplication::translate("Preflight", "error: ")
                                              : QCoreApplication::translate("Preflight", "warning: ")) +
               f.text + QLatin1Char('\n');
    const int errors = countErrors(findings);
    out += QCoreApplication::translate("Preflight", "%1 error(s), %2 warning(s)\n")
               .arg(errors)
               .arg(int(findings.size()) - errors);
    return out;
}

} // namespace velmora
