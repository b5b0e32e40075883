// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/limitsets.h"

#include "model/numbers.h"

#include <QCoreApplication>
#include <QList>

#include <cmath>

namespace velmora {

namespace {

// Supplies named sets of preflight limits and reads changes to them from command-line text or from
// a file. Both readers look a key up with limitKeyNamed and accept a number only if readDecimal
// and isLimitMm do, and both leave the caller's output untouched on failure. A limit key carries a
// pointer to a member of PreflightLimits, so one lookup is enough to write the right figure.
// Overrides are kept as a list and applied in order, so a later one for the same key wins.
PreflightLimits limits(double lineError, double lineWarning, double capError, double capWarning,
                       double gapWarning, double strokeError, double strokeWarning)
{
    PreflightLimits l;
    l.strokeError = strokeError;
    l.strokeWarning = strokeWarning;
    l.lineError = lineError;
    l.lineWarning = lineWarning;
    l.capError = capError;
    l.capWarning = capWarning;
    l.gapWarning = gapWarning;
    return l;
}

// The material sets take the figures makers publish (the README gives the sources): a minimum
// is the error limit and a recommendation the warning limit; where a maker names only one
// figure, it is the warning and the default error stays below it. Letters' strokes are black
// lines to a maker, and white between letters a white line.
const LimitSet kBuiltIn[] = {
    {QStringLiteral("по умолчанию"), PreflightLimits{}},
    // Lines at least 0.1 mm, 0.2 mm recommended; white lines at least 0.4 mm; capitals at
    // least 2.35 mm.
    {QStringLiteral("фотополимер"), limits(0.1, 0.2, 1.0, 2.35, 0.4, 0.1, 0.2)},
    // Text at least 6 pt Arial (capitals 1.52 mm), 7 pt recommended (1.77 mm); free-standing
    // lines 0.3 mm recommended.
    {QStringLiteral("лазерная резина"), limits(0.1, 0.3, 1.5, 1.8, 0.2, 0.1, 0.15)},
};

// One outer pair of quotes is removed, so "0.2" in quotes reads like plain 0.2. The size test
// keeps a single quote character from counting as both ends.
QString trimmedValue(QByteArray value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return QString::fromUtf8(value);
}

} // namespace

// Letter case is ignored here, whereas set names are compared exactly.
const LimitKey *limitKeyNamed(QStringView name)
{
    for (const LimitKey &k : kLimitKeys) {
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

QString limitKeyNames()
{
    QStringList names;
    for (const LimitKey &k : kLimitKeys)
        names << QLatin1String(k.name);
    return names.join(QStringLiteral(", "));
}

// Both ends are excluded: 0 and kLongestLimitMm itself are refused, as are infinities and NaN.
bool isLimitMm(double mm)
{
    return std::isfinite(mm) && mm > 0 && mm < kLongestLimitMm;
}

std::span<const LimitSet> builtInLimitSets()
{
    return kBuiltIn;
}

QString defaultLimitSetName()
{
    // The default is whichever set stands first in the table, so reordering the table changes it.
    return kBuiltIn[0].name;
}

const LimitSet *builtInLimitSet(QStringView name)
{
    for (const LimitSet &set : kBuiltIn) {
        if (set.name == name)
            return &set;
    }
    return nullptr;
}

// The checks run on a trimmed copy. The caller's string is not changed and may still have blanks
// around it.
Status checkUserSetName(const QString &name)
{
    const QString plain = name.trimmed();
    if (plain.isEmpty())
        return Status::error(QCoreApplication::translate("Limits", "Дайте набору пределов имя."));
    if (builtInLimitSet(plain) || plain == kWindowLimitsName)
        return Status::error(
            QCoreApplication::translate("Limits", "«%1» — имя набора программы: выберите другое.")
                .arg(plain));
    if (plain.contains(u'/') || plain.contains(u'\\'))
        return Status::error(
            QCoreApplication::translate("Limits", "В имени набора не может быть «/» и «\\»: «%1».")
                .arg(plain));
    return Status::ok();
}

// Splits at the first "=" and trims both halves, so blanks around the sign do no harm. Any further
// "=" stays in the value and goes to the number reader. The key is checked before the number, so a
// text wrong in both is reported for its key.
Status readLimitOverride(const QString &text, LimitOverride *limit)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return Status::error(QCoreApplication::translate("Limits", "--limit takes KEY=MM, not \"%1\".")
                                 .arg(quotedPiece(text)));
    const QString key = text.left(equals).trimmed();
    const LimitKey *k = limitKeyNamed(key);
    if (!k)
        return Status::error(QCoreApplication::translate("Limits", "--limit: no limit is called \"%1\"; the "
                                                                   "limits are %2.")
                                 .arg(quotedPiece(key), limitKeyNames()));
    const std::optional<double> mm = readDecimal(text.mid(equals + 1).trimmed());
    if (!mm || !isLimitMm(*mm))
        return Status::error(QCoreApplication::translate("Limits",
                                                         "--limit %1 takes millimetres above 0 and "
                                                         "below %2 with a decimal point, not \"%3\".")
                                 .arg(QLatin1String(k->name))
                                 .arg(kLongestLimitMm)
                                 .arg(quotedPiece(text.mid(equals + 1))));
    *limit = {k, *mm};
    return Status::ok();
}

// Writes the KEY=MM form that readLimitOverride takes, with the key spelt as in the table.
QString limitOverrideText(const LimitOverride &limit)
{
    return QLatin1String(limit.key->name) + u'=' + decimalText(limit.mm);
}

// Lays this choice over the base: its set replaces the base's only if it has one.
LimitChoice LimitChoice::over(const LimitChoice &base) const
{
    LimitChoice merged = base;
    if (set)
        merged.set = set;
    // Appending puts these overrides after the base's. If the base sets a key to 0.2 and this
    // choice sets it to 0.3, both stay in the list and applyOverrides ends on 0.3.
    merged.overrides += overrides;
    return merged;
}

QString limitChoiceText(const QString &setName, const QList<LimitOverride> &overrides)
{
    QStringList parts{setName};
    for (const LimitOverride &o : overrides)
        parts << limitOverrideText(o);
    return parts.join(QStringLiteral(", "));
}

void applyOverrides(const QList<LimitOverride> &overrides, PreflightLimits *limits)
{
    for (const LimitOverride &o : overrides)
        limits->*o.key->value = o.mm;
}

// Works on a copy that starts from the caller's limits, so keys the file leaves out keep their
// values, and an error on a late line undoes the earlier ones. The first bad line ends the
// reading, and a repeated key takes its last value.
Status readLimitsFile(const QByteArray &bytes, const QString &fileName, PreflightLimits *limits)
{
    PreflightLimits read = *limits;
    bool inLimits = true; // keys before any group are limits too
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return that splitting at "\n" leaves on lines ending
        // in "\r\n".
        QByteArray line = lines.at(i).trimmed();
        // A UTF-8 byte order mark would otherwise hide a "[" or ";" at the start of the first
        // line.
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3).trimmed();
        // A ";" or "#" opens a comment only at the start of a line; further on it is part of the
        // value.
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        const auto where = [&] { return QStringLiteral("%1:%2").arg(fileName).arg(i + 1); };
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return Status::error(QCoreApplication::translate("Limits", "%1: a group's name is not closed "
                                                                           "with \"]\".")
                                         .arg(where()));
            // Any other group switches the limits off until a Preflight heading, in whatever
            // letter case, switches them on again.
            inLimits = line.mid(1, line.size() - 2).trimmed().compare("Preflight", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return Status::error(
                QCoreApplication::translate("Limits", "%1: a line of limits reads KEY=MM.").arg(where()));
        const QString key = QString::fromUtf8(line.left(equals).trimmed());
        // These keys are passed over before the lookup, which would otherwise report them as
        // unknown limits and fail the whole file.
        if (!inLimits || key.contains(u'/') || key.contains(u'\\') ||
            key.compare(kLimitSetNameKey, Qt::CaseInsensitive) == 0)
            continue;
        const LimitKey *k = limitKeyNamed(key);
        if (!k)
            return Status::error(QCoreApplication::translate("Limits", "%1: no limit is called \"%2\".")
                                     .arg(where(), quotedPiece(key)));
        const QString value = trimmedValue(line.mid(equals + 1));
        const std::optional<double> mm = readDecimal(value);
        if (!mm || !isLimitMm(*mm))
            return Status::error(QCoreApplication::translate("Limits", "%1: %2 takes millimetres above 0 and "
                                                                       "below %3 with a decimal point, not "
                                                                       "\"%4\".")
                                     .arg(where(), QLatin1String(k->name))
                                     .arg(kLongestLimitMm)
                                     .arg(quotedPiece(value)));
        read.*k->value = *mm;
    }
    *limits = read;
    return Status::ok();
}

} // namespace velmora
