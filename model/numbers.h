// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace velmora {

// The integer reading of template lines and letter-table rows: leading blanks, an optional
// sign, then decimal digits or a hexadecimal number after "$" or "0x"; nothing may follow.
// Decimal must fit 32 bits; hexadecimal may use all 32 bits and wraps into the signed range.
std::optional<int> strToInt(const QString &text);

// The locale of the language the texts are shown in, for the numbers within them: Russian (a
// decimal comma) for the source texts and the Russian translation, English for the English one.
QLocale textLocale();

// The boolean reading of template lines: any number (non-zero is on; blanks around it, a sign,
// a fraction after "." or ",", an exponent) or "True"/"False" in any letter case.
std::optional<bool> strToBool(const QString &text);

// A switch of the template's extra section and the settings that go with it: "0" or "1".
std::optional<bool> readSwitch(QStringView text);

// A colour written "#RRGGBB" (hexadecimal digits in either case), and back, in upper case.
std::optional<ColorRef> readColorText(QStringView text);
QString colorText(ColorRef color);

// A decimal number with "." as the separator: digits, at least one, no sign, blanks or exponent,
// whatever the locale. Written back in the shortest form that reads as the same number.
std::optional<double> readDecimal(QStringView text);
QString decimalText(double value);

// A seal's diameter as a user types it: millimetres from kMinDiameterMm to kMaxDiameterMm, with
// "." or "," before the fraction and blanks around it.
inline constexpr double kMinDiameterMm = 1.0;
inline constexpr double kMaxDiameterMm = 500.0;
std::optional<double> readDiameterMm(QStringView text);
QString notADiameterMessage(const QString &text);

// A value as a message quotes it: at most a short piece, then "…".
QString quotedPiece(QStringView value);

// The messages that go with a failed reading.
QString notAnIntegerMessage(const QString &text);
QString notABooleanMessage(const QString &text);
QString listIndexMessage(qint64 index);

} // namespace velmora
