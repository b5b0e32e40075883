// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/stamppresets.h"

#include <QCoreApplication>
#include <QStringList>

namespace velmora {

namespace {

// Holds the table of ready-made stamps and builds their designs in code. A caller finds an entry
// by listing the table or by name, then passes its id to stampPresetDesign, which runs the
// matching builder and returns a fresh design by value. The builders start from a default
// StampDesign, override what differs and compose rows with row, ruled and cells. Spans and
// pointers handed out refer to this static table, so callers must not free them.
const StampPreset kPresets[] = {
    {StampPresetId::Corner, "corner", QT_TRANSLATE_NOOP("StampPresets", "Угловой штамп организации")},
    {StampPresetId::Incoming, "incoming", QT_TRANSLATE_NOOP("StampPresets", "Входящая корреспонденция")},
    {StampPresetId::Copy, "copy", QT_TRANSLATE_NOOP("StampPresets", "«КОПИЯ ВЕРНА»")},
    {StampPresetId::Paid, "paid", QT_TRANSLATE_NOOP("StampPresets", "«ОПЛАЧЕНО»")},
};

// Every preset's capitals are at least 2.35 mm and its lines 0.3 mm, so that it passes the
// strictest of the built-in limit sets as well as the default one.
StampRow row(const QString &text, double capMm, StampAlign align = StampAlign::Centre,
             int weight = kNormalWeight)
{
    StampRow r;
    r.text = text;
    r.capHeightMm = capMm;
    r.align = align;
    r.weight = weight;
    return r;
}

// Works on its own copy and returns it, so it can wrap the result of row or cells.
StampRow ruled(StampRow r)
{
    r.ruleBelow = true;
    return r;
}

StampRow cells(std::vector<StampCell> columns, double capMm)
{
    StampRow r;
    // With cells present the row draws their texts and alignments, so its own text stays empty.
    r.cells = std::move(columns);
    r.capHeightMm = capMm;
    return r;
}

StampDesign corner()
{
    StampDesign d;
    d.widthMm = 75;
    d.heightMm = 38;
    d.frame.kind = StampFrameKind::None;
    // Replaces the default rows that the member initialiser has already put in.
    d.rows = {
        row(QStringLiteral("ООО «РОМАШКА»"), 3.5, StampAlign::Centre, kBoldWeight),
        row(QStringLiteral("г. Москва, ул. Садовая, д. 1"), 2.4),
        row(QStringLiteral("ИНН 7701234567 / КПП 770101001"), 2.4),
        row(QStringLiteral("тел. +7 (495) 123-45-67"), 2.4),
        row(QStringLiteral("№ __________ от ______________"), 2.4),
    };
    return d;
}

StampDesign incoming()
{
    StampDesign d;
    d.widthMm = 70;
    d.heightMm = 40;
    // The rows to fill in run the whole width: more white keeps them off the frame.
    d.marginMm = 2.0;
    // A row without ruled shares its block with the next one. The last row's three empty cells
    // repeat the column count of the headings above, leaving a blank under each.
    d.rows = {
        ruled(row(QStringLiteral("ООО «РОМАШКА»"), 3.0, StampAlign::Centre, kBoldWeight)),
        row(QStringLiteral("Вх. № ________ от «__» __________ 20__ г."), 2.4, StampAlign::Justified),
        ruled(row(QStringLiteral("Срок исполнения «__» __________ 20__ г."), 2.4, StampAlign::Justified)),
        ruled(cells({{QStringLiteral("Листов"), 0, StampAlign::Centre},
                     {QStringLiteral("Исполнитель"), 0, StampAlign::Centre},
                     {QStringLiteral("Подпись"), 0, StampAlign::Centre}},
                    2.4)),
        cells({{}, {}, {}}, 2.4),
    };
    return d;
}

StampDesign copy()
{
    StampDesign d;
    d.widthMm = 60;
    d.heightMm = 40;
    d.frame.kind = StampFrameKind::None;
    StampRow title = row(QStringLiteral("КОПИЯ ВЕРНА"), 4.0, StampAlign::Centre, kBoldWeight);
    title.letterSpacingMm = 0.8;
    d.rows = {
        title,
        row(QStringLiteral("Должность ____________________"), 2.4, StampAlign::Justified),
        row(QStringLiteral("ФИО _________________________"), 2.4, StampAlign::Justified),
        row(QStringLiteral("Подпись ______  «__» ________ 20__ г."), 2.4, StampAlign::Justified),
    };
    return d;
}

StampDesign paid()
{
    StampDesign d;
    d.widthMm = 58;
    d.heightMm = 22;
    d.frame.kind = StampFrameKind::Double;
    // Inward from the edge come 0.3 of this pen, the 0.5 gap, the 0.3 inner pen and the 1.0
    // margin: 2.1 mm a side, leaving 17.8 mm of height for the rows.
    d.frame.penMm = 0.6;
    StampRow title = row(QStringLiteral("ОПЛАЧЕНО"), 5.0, StampAlign::Centre, kBoldWeight);
    title.letterSpacingMm = 1.0;
    d.rows = {
        title,
        row(QStringLiteral("Дата «__» ____________ 20__ г."), 2.4),
    };
    return d;
}

} // namespace

std::span<const StampPreset> stampPresets()
{
    return kPresets;
}

const StampPreset *stampPresetNamed(QStringView name)
{
    for (const StampPreset &p : kPresets) {
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

QString stampPresetDisplayName(const StampPreset &preset)
{
    // The context must equal the one in the table's QT_TRANSLATE_NOOP entries, or the lookup falls
    // back to the Russian source.
    return QCoreApplication::translate("StampPresets", preset.displayName);
}

QString stampPresetNames()
{
    QStringList names;
    for (const StampPreset &p : kPresets)
        names << QLatin1String(p.name);
    return names.join(QLatin1String(", "));
}

StampDesign stampPresetDesign(StampPresetId id)
{
    // Without a default label, compilers can warn when a new id has no case; a value outside the
    // enum gets a default design.
    switch (id) {
    case StampPresetId::Corner:
        return corner();
    case StampPresetId::Incoming:
        return incoming();
    case StampPresetId::Copy:
        return copy();
    case StampPresetId::Paid:
        return paid();
    }
    return {};
}

} // namespace velmora
