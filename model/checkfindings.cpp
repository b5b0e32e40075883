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

QString tableLetters(const LetterTable &table)
{
    QString letters;
    for (qsizetype i = 0; i < table.size(); i += 5)
        letters += table.at(i);
    return letters;
}

bool lettersSpell(int ring, const QString &letters, const QString &text)
{
    return letters == text || (ring > 0 && letters == text + QLatin1Char(' '));
}

FindingRemedy findingRemedy(const PreflightFinding &f)
{
    using Kind = PreflightFinding::Kind;
    using Remedy = FindingRemedy::Kind;
    // Whatever is wrong with a ring's or a centre text's letters, fitting them mends it; cut-off
    // ink goes back with the ring or text it belongs to.
    if (f.ring >= 0)
        return {Remedy::Ring, f.ring};
    if (f.centre >= 0)
        return {Remedy::CentreText, f.centre};
    if (f.kind == Kind::ThinLine && f.circle >= 0)
        return {Remedy::CirclePen, f.circle};
    return {};
}

std::vector<FindingRemedy> findingRemedies(const std::vector<PreflightFinding> &findings)
{
    std::vector<FindingRemedy> remedies;
    for (const PreflightFinding &f : findings) {
        const FindingRemedy r = findingRemedy(f);
        if (r.kind != FindingRemedy::Kind::None &&
            std::find(remedies.begin(), remedies.end(), r) == remedies.end())
            remedies.push_back(r);
    }
    std::sort(remedies.begin(), remedies.end(), [](const FindingRemedy &a, const FindingRemedy &b) {
        return std::pair(int(a.kind), a.index) < std::pair(int(b.kind), b.index);
    });
    return remedies;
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
