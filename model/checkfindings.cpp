// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/checkfindings.h"

#include "model/limitsets.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace velmora {

using Severity = PreflightFinding::Severity;

// The result also serves to count warnings: preflightReport and preflightJson subtract it from the
// number of findings. That holds while Severity has just Error and Warning; a third value would be
// reported as a warning.
int countErrors(const std::vector<PreflightFinding> &findings)
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [](const PreflightFinding &f) { return f.severity == Severity::Error; }));
}

// An empty table gives an empty string.
QString tableLetters(const LetterTable &table)
{
    QString letters;
    // A record takes five cells in a row with its letter in the first, so cells 0, 5, 10 and so on
    // are read. The bound is on the cell, not the record, so a last record cut short still gives
    // its letter: 12 cells give three.
    for (qsizetype i = 0; i < table.size(); i += 5)
        letters += table.at(i);
    return letters;
}

bool lettersSpell(int ring, const QString &letters, const QString &text)
{
    // Rings count from 0 here, so ring > 0 means rings 2 to 4. For the text "ABC", the letters
    // "ABC " pass on ring 1 but not on ring 0, and a second added space fails on both.
    return letters == text || (ring > 0 && letters == text + QLatin1Char(' '));
}

bool failsCheck(const std::vector<PreflightFinding> &findings, bool strict)
{
    // An empty list passes either way.
    return strict ? !findings.empty() : countErrors(findings) > 0;
}

bool isEmblemFinding(PreflightFinding::Kind kind)
{
    using Kind = PreflightFinding::Kind;
    // The kinds are listed by hand. An emblem kind left out here would get past the early return
    // in findingRemedy, which would then offer to fit the ring or text its ink meets.
    return kind == Kind::EmblemThinStroke || kind == Kind::EmblemNarrowGap || kind == Kind::EmblemOverlap ||
           kind == Kind::EmblemLowResolution || kind == Kind::EmblemNotDrawn;
}

QString findingKindName(PreflightFinding::Kind kind)
{
    using Kind = PreflightFinding::Kind;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new kind without a name. The return after the switch serves values outside the
    // enumeration.
    switch (kind) {
    case Kind::ThinLine:
        return QStringLiteral("thin-line");
    case Kind::SmallLetters:
        return QStringLiteral("small-letters");
    case Kind::CutByEdge:
        return QStringLiteral("cut-by-edge");
    case Kind::LetterOnCircle:
        return QStringLiteral("letter-on-circle");
    case Kind::LettersTouch:
        return QStringLiteral("letters-touch");
    case Kind::NarrowGap:
        return QStringLiteral("narrow-gap");
    case Kind::ThinStroke:
        return QStringLiteral("thin-stroke");
    case Kind::RingNotSpelt:
        return QStringLiteral("ring-not-spelt");
    case Kind::EmblemThinStroke:
        return QStringLiteral("emblem-thin-stroke");
    case Kind::EmblemNarrowGap:
        return QStringLiteral("emblem-narrow-gap");
    case Kind::EmblemOverlap:
        return QStringLiteral("emblem-overlap");
    case Kind::EmblemLowResolution:
        return QStringLiteral("emblem-low-resolution");
    case Kind::EmblemNotDrawn:
        return QStringLiteral("emblem-not-drawn");
    }
    return QStringLiteral("unknown");
}

QByteArray preflightJson(const std::vector<PreflightFinding> &findings, const PreflightLimits &limits,
                         const QString &limitsName, double diameterMm, const QString &shape, QSizeF sizeMm)
{
    QJsonObject used{{QStringLiteral("set"), limitsName}};
    // Each row pairs a setting's name with a pointer to a member of PreflightLimits, so a limit
    // added to kLimitKeys gets into the report with no change here.
    for (const LimitKey &k : kLimitKeys)
        used.insert(QLatin1String(k.name), limits.*k.value);
    // Index 0 becomes 1, and -1 becomes a JSON null, so the key is present in every finding even
    // when it does not apply.
    const auto oneBased = [](int index) { return index >= 0 ? QJsonValue(index + 1) : QJsonValue(); };
    QJsonArray list;
    for (const PreflightFinding &f : findings) {
        // Each place is an array of x, y, width and height in that order; a finding without places
        // gets an empty array.
        QJsonArray places;
        for (const QRectF &r : f.places)
            places.append(QJsonArray{r.x(), r.y(), r.width(), r.height()});
        list.append(QJsonObject{
            {QStringLiteral("severity"),
             f.severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning")},
            {QStringLiteral("kind"), findingKindName(f.kind)},
            {QStringLiteral("ring"), oneBased(f.ring)},
            {QStringLiteral("centre"), oneBased(f.centre)},
            {QStringLiteral("circle"), oneBased(f.circle)},
            {QStringLiteral("text"), f.text},
            {QStringLiteral("measured"), f.measuredMm},
            {QStringLiteral("limit"), f.limitMm},
            {QStringLiteral("places"), places},
        });
    }
    const int errors = countErrors(findings);
    QJsonObject report{
        {QStringLiteral("limits"), used},
        {QStringLiteral("errors"), errors},
        {QStringLiteral("warnings"), int(findings.size()) - errors},
        {QStringLiteral("findings"), list},
    };
    // An empty shape name is what marks a round seal. A caller that names a shape must pass sizeMm
    // too, since a default QSizeF would be written as -1 by -1.
    if (shape.isEmpty()) {
        report.insert(QStringLiteral("diameter"), diameterMm);
    } else {
        report.insert(QStringLiteral("shape"), shape);
        report.insert(QStringLiteral("width"), sizeMm.width());
        report.insert(QStringLiteral("height"), sizeMm.height());
    }
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}

// The first match wins, so the order of the tests matters: letters of ring 1 too close to circle 2
// give {Ring, 1}, and the circle's pen is left alone.
FindingRemedy findingRemedy(const PreflightFinding &f)
{
    using Kind = PreflightFinding::Kind;
    using Remedy = FindingRemedy::Kind;
    // Fitting a ring or a text moves letters, not the emblem they meet.
    if (isEmblemFinding(f.kind))
        return {};
    // Whatever is wrong with a ring's or a centre text's letters, fitting them mends it; cut-off
    // ink goes back with the ring or text it belongs to.
    if (f.ring >= 0)
        return {Remedy::Ring, f.ring};
    if (f.centre >= 0)
        return {Remedy::CentreText, f.centre};
    // Other kinds can name a circle too, such as a cut one, but a new pen width answers only a
    // line that is too thin.
    if (f.kind == Kind::ThinLine && f.circle >= 0)
        return {Remedy::CirclePen, f.circle};
    return {};
}

std::vector<FindingRemedy> findingRemedies(const std::vector<PreflightFinding> &findings)
{
    std::vector<FindingRemedy> remedies;
    for (const PreflightFinding &f : findings) {
        const FindingRemedy r = findingRemedy(f);
        // Several findings about one ring give equal remedies, and comparing kind and index keeps
        // the first alone.
        if (r.kind != FindingRemedy::Kind::None &&
            std::find(remedies.begin(), remedies.end(), r) == remedies.end())
            remedies.push_back(r);
    }
    // The order of the enumerators in FindingRemedy::Kind decides the order of fitting, so moving
    // them changes it. {Ring, 2}, {CirclePen, 1}, {Ring, 0} become {CirclePen, 1}, {Ring, 0},
    // {Ring, 2}.
    std::sort(remedies.begin(), remedies.end(), [](const FindingRemedy &a, const FindingRemedy &b) {
        return std::pair(int(a.kind), a.index) < std::pair(int(b.kind), b.index);
    });
    return remedies;
}

QString findingLines(const std::vector<PreflightFinding> &findings, const QString &prefix)
{
    QString out;
    // The finding's text is joined on rather than passed through arg(), so a "%1" within it stays
    // as it is.
    for (const PreflightFinding &f : findings)
        out += prefix +
               (f.severity == Severity::Error ? QCoreApplication::translate("Preflight", "error: ")
                                              : QCoreApplication::translate("Preflight", "warning: ")) +
               f.text + QLatin1Char('\n');
    return out;
}

QString preflightReport(const std::vector<PreflightFinding> &findings)
{
    QString out = findingLines(findings);
    const int errors = countErrors(findings);
    // Every finding's line ends in a line break, so the count starts its own line. With no
    // findings it is the whole report, with two zeros.
    out += QCoreApplication::translate("Preflight", "%1 error(s), %2 warning(s)\n")
               .arg(errors)
               .arg(int(findings.size()) - errors);
    return out;
}

} // namespace velmora
