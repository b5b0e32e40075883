// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fields.h"
#include "model/productionoptions.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace velmora {

// A Windows colour value: red in the low byte, then green, then blue (0x00BBGGRR).
using ColorRef = quint32;

inline QColor toQColor(ColorRef c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
inline ColorRef fromQColor(const QColor &c)
{
    return ColorRef(c.red()) | (ColorRef(c.green()) << 8) | (ColorRef(c.blue()) << 16);
}

// The face, size in points and colour of a font; of the ring font only face and size count.
struct FontSpec {
    QString face;
    int pointSize = 8;
    ColorRef color = 0;
    bool operator==(const FontSpec &) const = default;
};

inline FontSpec defaultFirstRingFont()
{
    return {QLatin1String(extraKey(ExtraKey::FirstRingFontFace).defaultText),
            int(extraDefault(ExtraKey::FirstRingFontSize)),
            ColorRef(extraDefault(ExtraKey::FirstRingFontColor))};
}

// One ring's letters: five rows per letter (letter, x, y, angle, "**----**").
using LetterTable = QStringList;

inline constexpr char kRecordSeparator[] = "**----**";

// Every value of a seal design that the user can set, as the window shows it.
struct StampSettings {
    std::array<QString, kIntFieldCount> intTexts; // shown texts of the integer fields
    std::array<bool, kSwitchCount> switches{};
    std::array<QString, kTextFieldCount> texts; // memos hold CR LF line breaks
    ColorRef chosenColor = 0;                   // the colour dialog's colour
    ColorRef stampColor = 0;                    // the colour the seal is drawn in
    FontSpec ringFont{QStringLiteral("Tahoma"), 8, 0};
    FontSpec firstRingFont = defaultFirstRingFont();
    ProductionValues production;
    // Keys of the template's extra section that this version does not know, in file order:
    // written back for the version that wrote them.
    QList<std::pair<QString, QString>> otherKeys;

    static StampSettings defaults();

    int value(IntField f) const { return readIntText(intTexts[std::size_t(f)]); }
    bool isChecked(Switch s) const { return switches[std::size_t(s)]; }
    const QString &text(TextField t) const { return texts[std::size_t(t)]; }

    bool operator==(const StampSettings &) const = default;
};

inline StampSettings StampSettings::defaults()
{
    StampSettings s;
    for (std::size_t i = 0; i < kIntFieldCount; ++i)
        s.intTexts[i] = QString::number(defaultValue(IntField(i)));
    for (std::size_t i = 0; i < kSwitchCount; ++i)
        s.switches[i] = defaultValue(Switch(i));
    for (std::size_t i = 0; i < kTextFieldCount; ++i)
        s.texts[i] = defaultText(TextField(i));
    return s;
}

} // namespace velmora
