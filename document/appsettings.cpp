// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/appsettings.h"

#include "model/limitsets.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Reads and writes the program's settings through one QSettings on an INI file, checking values as
// they are read so that a damaged one falls back to its default. The check's limits are kept in
// two forms: plain numbers, and beside them an optional set name that takes precedence while
// limitSet() can resolve it, first among the built-in sets and then among the user's. Setting
// plain limits removes the name, so choosing a set writes the numbers first and the name after
// them. Older files are read in the constructor, and only while the settings file does not exist.
const QLatin1String kFileName("settings.conf");
// What earlier versions wrote: "сразу" through QSettings' native file, the export and the
// check's limits through an INI file. On Linux both are INI text.
const QLatin1String kOldFiles[] = {QLatin1String("Velmora.conf"), QLatin1String("Velmora.ini")};

const QLatin1String kComposeAtOnce("composeAtOnce");

// The production choices, by the keys of the template's extra section.
QString choiceKey(ExtraKey key)
{
    return QStringLiteral("ProductionExport/") + QLatin1String(extraKey(key).name);
}

QString limitKey(const LimitKey &k)
{
    return QStringLiteral("Preflight/") + QLatin1String(k.name);
}
const QString kLimitSetName = QStringLiteral("Preflight/") + kLimitSetNameKey;
// Holds one subgroup for each user set, so that childGroups() lists their names; the limits of a
// set "Shop" lie under Preflight/Sets/Shop/.
const QLatin1String kUserSets("Preflight/Sets");

// Limits kept under the group: each one that reads well, the default for the others.
PreflightLimits readLimits(QSettings &settings, const QString &group)
{
    PreflightLimits limits;
    // A row holds a key name and a pointer to the matching member, so this table alone decides
    // which limits are read and written.
    for (const LimitKey &k : kLimitKeys) {
        bool ok = false;
        // A missing key fails the conversion just as unreadable text does. One bad value costs
        // only that limit; the others are still read.
        const double mm = settings.value(group + QLatin1String(k.name)).toDouble(&ok);
        if (ok && isLimitMm(mm))
            limits.*k.value = mm;
    }
    return limits;
}

const QLatin1String kPreflightPlace("Preflight/DialogGeometry");
// Screen pixels beyond these are no window's.
constexpr int kFarthestPixel = 100000;
constexpr int kSmallestSide = 50;

// QSettings writes a switch as "true" or "false"; anything else keeps the default.
bool readFlag(const QSettings &settings, const QString &key, bool byDefault)
{
    // A bool set during this run and text read from the file both come out as "true" or "false"
    // here. A missing key gives empty text and so the default.
    const QString text = settings.value(key).toString().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return byDefault;
}

QString userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Velmora");
}

// Every key of the old files, so that nobody loses a setting, this version's or not.
void moveOldFilesAcross(const QString &folder, QSettings &into)
{
    for (const QLatin1String &name : kOldFiles) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        QSettings old(path, QSettings::IniFormat);
        for (const QString &key : old.allKeys()) {
            // The first file to name a key wins: with a key in both, the value in Velmora.conf is
            // kept and the one in Velmora.ini ignored.
            if (!into.contains(key))
                into.setValue(key, old.value(key));
        }
    }
    // Written at once, so that the file exists and the next start does not count as the first.
    into.sync();
}

} // namespace

AppSettings::AppSettings() : AppSettings(userFolder()) {}

AppSettings::AppSettings(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    // Asked before anything can write the file, since its absence is what marks a first start.
    const bool firstStart = !QFileInfo::exists(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (firstStart)
        moveOldFilesAcross(folder, *m_settings);
}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
AppSettings::~AppSettings() = default;

QString AppSettings::fileName() const
{
    return m_settings->fileName();
}

bool AppSettings::composeAtOnce() const
{
    return readFlag(*m_settings, kComposeAtOnce, false);
}

void AppSettings::setComposeAtOnce(bool on)
{
    m_settings->setValue(kComposeAtOnce, on);
}

ProductionChoice AppSettings::productionChoice() const
{
    ProductionChoice c;
    // An absent or unknown format name leaves the default format in place, without touching the
    // other choices.
    if (const std::optional<OutputFormat> f =
            formatNamed(m_settings->value(choiceKey(ExtraKey::Format)).toString()))
        c.format = *f;
    bool ok = false;
    const ExtraKeyRow &dpi = extraKey(ExtraKey::Dpi);
    const int n = m_settings->value(choiceKey(ExtraKey::Dpi)).toInt(&ok);
    // The bounds come from the row of the key table, so a resolution outside them is dropped and
    // not clamped.
    if (ok && n >= dpi.lowest && n <= dpi.highest)
        c.options.dpi = n;
    c.options.black = readFlag(*m_settings, choiceKey(ExtraKey::Black), c.options.black);
    c.options.negative = readFlag(*m_settings, choiceKey(ExtraKey::Negative), c.options.negative);
    c.options.bilevel = readFlag(*m_settings, choiceKey(ExtraKey::Bilevel), c.options.bilevel);
    return c;
}

void AppSettings::setProductionChoice(const ProductionChoice &choice)
{
    // Stored by its display name, which formatNamed() must be able to read back in
    // productionChoice().
    m_settings->setValue(choiceKey(ExtraKey::Format), displayName(choice.format));
    m_settings->setValue(choiceKey(ExtraKey::Dpi), choice.options.dpi);
    m_settings->setValue(choiceKey(ExtraKey::Black), choice.options.black);
    m_settings->setValue(choiceKey(ExtraKey::Negative), choice.options.negative);
    m_settings->setValue(choiceKey(ExtraKey::Bilevel), choice.options.bilevel);
}

PreflightLimits AppSettings::preflightLimits() const
{
    // A named set gives its numbers as they are now, so that a corrected built-in set reaches
    // those who chose it.
    if (const std::optional<PreflightLimits> named = limitSet(limitSetName()))
        return *named;
    return readLimits(*m_settings, QStringLiteral("Preflight/"));
}

void AppSettings::setPreflightLimits(const PreflightLimits &limits)
{
    for (const LimitKey &k : kLimitKeys)
        m_settings->setValue(limitKey(k), limits.*k.value);
    // With a name left behind, preflightLimits() would go on returning the named set's numbers
    // instead of these.
    m_settings->remove(kLimitSetName);
}

QString AppSettings::limitSetName() const
{
    const QString name = m_settings->value(kLimitSetName).toString();
    // A name whose set is gone counts as no choice. The numbers that chooseLimitSet() stored along
    // with it are still there, so they then serve as the user's own limits.
    if (limitSet(name))
        return name;
    // Nothing chosen and nothing changed yet: the limits are the default set's.
    const bool ownLimits = std::any_of(std::begin(kLimitKeys), std::end(kLimitKeys),
                                       [&](const LimitKey &k) { return m_settings->contains(limitKey(k)); });
    // One stored limit is enough to make them the user's own, reported as an empty name. With none
    // stored the first built-in set applies, so that list must not be empty.
    return ownLimits ? QString() : builtInLimitSets().front().name;
}

std::optional<PreflightLimits> AppSettings::chooseLimitSet(const QString &name)
{
    const std::optional<PreflightLimits> limits = limitSet(name);
    if (!limits)
        return std::nullopt;
    // The numbers go first, because setPreflightLimits() removes the set name; in the other order
    // the choice would be lost.
    setPreflightLimits(*limits);
    m_settings->setValue(kLimitSetName, name);
    return limits;
}

std::vector<LimitSet> AppSettings::userLimitSets() const
{
    std::vector<LimitSet> sets;
    m_settings->beginGroup(kUserSets);
    const QStringList names = m_settings->childGroups();
    // Closed before any limits are read: an open group is put before every key, and readLimits()
    // is given full keys.
    m_settings->endGroup();
    for (const QString &name : names) {
        // The file can be edited by hand, so a group name is checked again here; one that fails is
        // left out of the list.
        if (checkUserSetName(name))
            sets.push_back({name, readLimits(*m_settings, kUserSets + u'/' + name + u'/')});
    }
    return sets;
}

std::optional<PreflightLimits> AppSettings::limitSet(const QString &name) const
{
    if (name.isEmpty())
        return std::nullopt;
    // Built-in sets are looked up first, so a user's set of the same name would never be reached.
    if (const LimitSet *builtIn = builtInLimitSet(name))
        return builtIn->limits;
    for (const LimitSet &set : userLimitSets()) {
        if (set.name == name)
            return set.limits;
    }
    return std::nullopt;
}

Status AppSettings::saveUserLimitSet(const QString &name, const PreflightLimits &limits)
{
    if (Status s = checkUserSetName(name); !s)
        return s;
    // Stored without outer spaces, so limitSet() finds the set under its trimmed name. Saving
    // under an existing name overwrites that set's numbers.
    const QString group = kUserSets + u'/' + name.trimmed() + u'/';
    for (const LimitKey &k : kLimitKeys)
        m_settings->setValue(group + QLatin1String(k.name), limits.*k.value);
    return Status::ok();
}

std::optional<QRect> AppSettings::preflightPlace() const
{
    const QRect place = m_settings->value(kPreflightPlace).toRect();
    const auto within = [](int v, int least, int most) { return v >= least && v <= most; };
    // A missing or unreadable value gives an empty rectangle, whose width of 0 fails the smallest
    // side, so it needs no test of its own. Positions may be negative, as on a screen left of or
    // above the main one.
    if (!within(place.x(), -kFarthestPixel, kFarthestPixel) ||
        !within(place.y(), -kFarthestPixel, kFarthestPixel) ||
        !within(place.width(), kSmallestSide, kFarthestPixel) ||
        !within(place.height(), kSmallestSide, kFarthestPixel))
        return std::nullopt;
    return place;
}

void AppSettings::setPreflightPlace(const QRect &place)
{
    m_settings->setValue(kPreflightPlace, place);
}

} // namespace velmora
