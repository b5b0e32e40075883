// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/appsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace velmora {

namespace {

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

struct LimitKey {
    const char *name;
    double PreflightLimits::*value;
};
constexpr LimitKey kLimitKeys[] = {
    {"Preflight/LineErrorMm", &PreflightLimits::lineError},
    {"Preflight/LineWarningMm", &PreflightLimits::lineWarning},
    {"Preflight/CapErrorMm", &PreflightLimits::capError},
    {"Preflight/CapWarningMm", &PreflightLimits::capWarning},
    {"Preflight/GapWarningMm", &PreflightLimits::gapWarning},
    {"Preflight/StrokeErrorMm", &PreflightLimits::strokeError},
    {"Preflight/StrokeWarningMm", &PreflightLimits::strokeWarning},
};
// A limit past this is a slip of the hand, not a limit.
constexpr double kLongestLimitMm = 1000;

const QLatin1String kPreflightPlace("Preflight/DialogGeometry");
// Screen pixels beyond these are no window's.
constexpr int kFarthestPixel = 100000;
constexpr int kSmallestSide = 50;

// QSettings writes a switch as "true" or "false"; anything else keeps the default.
bool readFlag(const QSettings &settings, const QString &key, bool byDefault)
{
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
            if (!into.contains(key))
                into.setValue(key, old.value(key));
        }
    }
    into.sync();
}

} // namespace

AppSettings::AppSettings() : AppSettings(userFolder()) {}

AppSettings::AppSettings(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    const bool firstStart = !QFileInfo::exists(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (firstStart)
        moveOldFilesAcross(folder, *m_settings);
}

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
    if (const std::optional<OutputFormat> f =
            formatNamed(m_settings->value(choiceKey(ExtraKey::Format)).toString()))
        c.format = *f;
    bool ok = false;
    const ExtraKeyRow &dpi = extraKey(ExtraKey::Dpi);
    const int n = m_settings->value(choiceKey(ExtraKey::Dpi)).toInt(&ok);
    if (ok && n >= dpi.lowest && n <= dpi.highest)
        c.options.dpi = n;
    c.options.black = readFlag(*m_settings, choiceKey(ExtraKey::Black), c.options.black);
    c.options.negative = readFlag(*m_settings, choiceKey(ExtraKey::Negative), c.options.negative);
    c.options.bilevel = readFlag(*m_settings, choiceKey(ExtraKey::Bilevel), c.options.bilevel);
    return c;
}

void AppSettings::setProductionChoice(const ProductionChoice &choice)
{
    m_settings->setValue(choiceKey(ExtraKey::Format), displayName(choice.format));
    m_settings->setValue(choiceKey(ExtraKey::Dpi), choice.options.dpi);
    m_settings->setValue(choiceKey(ExtraKey::Black), choice.options.black);
    m_settings->setValue(choiceKey(ExtraKey::Negative), choice.options.negative);
    m_settings->setValue(choiceKey(ExtraKey::Bilevel), choice.options.bilevel);
}

PreflightLimits AppSettings::preflightLimits() const
{
    PreflightLimits limits;
    for (const LimitKey &k : kLimitKeys) {
        bool ok = false;
        const double mm = m_settings->value(QLatin1String(k.name)).toDouble(&ok);
        if (ok && std::isfinite(mm) && mm > 0 && mm < kLongestLimitMm)
            limits.*k.value = mm;
    }
    return limits;
}

void AppSettings::setPreflightLimits(const PreflightLimits &limits)
{
    for (const LimitKey &k : kLimitKeys)
        m_settings->setValue(QLatin1String(k.name), limits.*k.value);
}

std::optional<QRect> AppSettings::preflightPlace() const
{
    const QRect place = m_settings->value(kPreflightPlace).toRect();
    const auto within = [](int v, int least, int most) { return v >= least && v <= most; };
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
