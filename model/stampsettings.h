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
#include <optional>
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

// Font weights as the font system counts them (100 thin to 900 black).
inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

// The face, size in points, colour and weight of a font; of the ring font only face, size and
// weight count.
struct FontSpec {
    QString face;
    int pointSize = 8;
    ColorRef color = 0;
    int weight = kNormalWeight;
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
// How a picture emblem becomes ink: the threshold and the speck size at true size. A BMP keeps
// its own rule (every pixel not exactly white is ink) unless the threshold is asked for it too.
struct EmblemInkSettings {
    int thresholdPercent = int(extraDefault(ExtraKey::EmblemThreshold));
    double specksMm2 = extraDefault(ExtraKey::EmblemSpecks);
    bool thresholdBmp = extraDefault(ExtraKey::EmblemThresholdBmp) != 0;
    // The emblem's drawn width at the production diameter; 0 draws a picture at its own pixels.
    double sizeMm = extraDefault(ExtraKey::EmblemSizeMm);
    // A picture traced into outlines, and how smooth they are (100: the tracer's own default).
    bool trace = extraDefault(ExtraKey::EmblemTrace) != 0;
    int smoothnessPercent = int(extraDefault(ExtraKey::EmblemSmoothness));

    // Sets the value of an emblem key as read by readExtraValue; false for any other key.
    bool assign(ExtraKey key, const ExtraValue &value)
    {
        switch (key) {
        case ExtraKey::EmblemThreshold:
            thresholdPercent = std::get<int>(value);
            return true;
        case ExtraKey::EmblemSpecks:
            specksMm2 = std::get<double>(value);
            return true;
        case ExtraKey::EmblemThresholdBmp:
            thresholdBmp = std::get<bool>(value);
            return true;
        case ExtraKey::EmblemSizeMm:
            sizeMm = std::get<double>(value);
            return true;
        case ExtraKey::EmblemTrace:
            trace = std::get<bool>(value);
            return true;
        case ExtraKey::EmblemSmoothness:
            smoothnessPercent = std::get<int>(value);
            return true;
        default:
            return false;
        }
    }
    bool operator==(const EmblemInkSettings &) const = default;
};

struct StampSettings {
    std::array<QString, kIntFieldCount> intTexts; // shown texts of the integer fields
    std::array<bool, kSwitchCount> switches{};
    std::array<QString, kTextFieldCount> texts; // memos hold CR LF line breaks
    ColorRef chosenColor = 0;                   // the colour dialog's colour
    ColorRef stampColor = 0;                    // the colour the seal is drawn in
    FontSpec ringFont{QStringLiteral("Tahoma"), 8, 0};
    FontSpec firstRingFont = defaultFirstRingFont();
    // Rings 2 to 4 (1 to 3 counted from 0) with a font of their own; unset, a ring follows
    // ringFont, later changes of it included.
    std::array<std::optional<FontSpec>, kRingCount - 1> ownRingFonts{};
    ProductionValues production;
    EmblemInkSettings emblemInk;
    // Keys of the template's extra section that this version does not know, in file order:
    // written back for the version that wrote them.
    QList<std::pair<QString, QString>> otherKeys;

    static StampSettings defaults();

    int value(IntField f) const { return readIntText(intTexts[std::size_t(f)]); }
    bool isChecked(Switch s) const { return switches[std::size_t(s)]; }
    const QString &text(TextField t) const { return texts[std::size_t(t)]; }
    // The font a ring's letters are drawn in (rings counted 0 to 3): ring 1 its first-ring
    // font, rings 2 to 4 their own font or else the ring font.
    FontSpec ringDrawFont(int ring) const
    {
        if (ring == 0)
            return firstRingFont;
        const std::optional<FontSpec> &own = ownRingFonts[std::size_t(ring - 1)];
        return own ? *own : ringFont;
    }
    // Gives the ring that font: ring 1's first-ring font, or rings 2 to 4 a font of their own.
    void setRingDrawFont(int ring, const FontSpec &font)
    {
        if (ring == 0)
            firstRingFont = font;
        else
            ownRingFonts[std::size_t(ring - 1)] = font;
    }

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
