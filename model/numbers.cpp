// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstdint>

namespace velmora {

// Reads integers, switches, colours and decimals out of text, writes some of them back, and builds
// the messages for readings that fail. A reader either accepts the whole text or returns an empty
// optional, never a partial value, so the caller has to test the result before using it.
// readDiameterMm tidies its text and hands it to readDecimal, then applies the range. Messages go
// through the "Numbers" translation context at each call, and textLocale takes its locale from
// there too.
std::optional<int> strToInt(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && text.at(i) == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        hex = true;
        i += 2;
    }
    // Empty or blank text, a lone sign and a lone prefix such as "-$" all end here, so at least
    // one digit is sure to follow.
    if (i >= n)
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        // The limit is tested after each digit, so magnitude is at most 0xFFFFFFFF before the next
        // multiplication and 64 bits cannot overflow, however long the text is.
        magnitude = magnitude * (hex ? 16 : 10) + std::uint64_t(digit);
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (hex) {
        // Hexadecimal is taken as a bit pattern: "$FFFFFFFF" gives -1. With a minus the negation
        // is done unsigned, where wrapping is defined, so "-$FFFFFFFF" gives 1.
        const auto bits = std::uint32_t(magnitude);
        const auto value = std::int32_t(bits);
        return negative ? int(std::uint32_t(0) - bits) : int(value);
    }
    if (negative) {
        // The negative side reaches one further than the positive: "-2147483648" is accepted. It
        // is negated in 64 bits because 2147483648 itself does not fit an int.
        if (magnitude > 2147483648ull)
            return std::nullopt;
        return int(-std::int64_t(magnitude));
    }
    if (magnitude > 2147483647ull)
        return std::nullopt;
    return int(magnitude);
}

std::optional<bool> strToBool(const QString &text)
{
    // The words must match with no blanks around them; " true" falls through to the number scan
    // and is refused there for having no digits.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // A number as the float reading takes it: blanks around it, a sign, digits with one
    // decimal separator (either of the two in use), an exponent. Only whether a mantissa digit
    // is non-zero matters; "inf", "nan" and hexadecimal are not numbers here.
    int i = 0;
    const int n = int(text.size());
    const auto isDigit = [&](int at) { return at < n && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    while (i < n && text.at(i) == u' ')
        ++i;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    // Both flags gather over the whole mantissa, before and after the separator: "0,5" is on,
    // "0.0" is off, and "." has no digits and is refused.
    bool digits = false, nonZero = false;
    for (; isDigit(i); ++i) {
        digits = true;
        nonZero = nonZero || text.at(i) != u'0';
    }
    if (i < n && (text.at(i) == u'.' || text.at(i) == u',')) {
        ++i;
        for (; isDigit(i); ++i) {
            digits = true;
            nonZero = nonZero || text.at(i) != u'0';
        }
    }
    if (!digits)
        return std::nullopt;
    // The exponent is checked for form only and its value is never computed, so "0e5" is off and
    // "1e-999" is on, with no underflow to zero.
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
            ++i;
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ++i;
    }
    while (i < n && text.at(i) == u' ')
        ++i;
    // Leftover characters refuse the text: "1.2.3" stops at its second point.
    if (i != n)
        return std::nullopt;
    return nonZero;
}

std::optional<bool> readSwitch(QStringView text)
{
    // Nothing is trimmed or converted, so " 1", "01" and "true" are all refused.
    if (text == u"0")
        return false;
    if (text == u"1")
        return true;
    return std::nullopt;
}

QString quotedPiece(QStringView value)
{
    // A whole emblem, or a number of hundreds of digits, would bury the message.
    constexpr qsizetype kShown = 20;
    // Exactly 20 characters are still shown whole; from 21 on, the first 20 are followed by the
    // ellipsis.
    return value.size() <= kShown ? value.toString() : value.first(kShown).toString() + u'\u2026';
}

std::optional<ColorRef> readColorText(QStringView text)
{
    if (text.size() != 7 || text.front() != u'#')
        return std::nullopt;
    quint32 rgb = 0;
    for (const QChar c : text.sliced(1)) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        rgb = rgb << 4 | quint32(digit);
    }
    // The text has red first, while ColorRef keeps red in its lowest byte, so red and blue change
    // places and green stays: "#1030C0" becomes 0xC03010.
    return ColorRef((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ColorRef((rgb & 0xFF) << 16);
}

QString colorText(ColorRef color)
{
    // The lowest byte, red, is printed first, which undoes the swap in readColorText; bits above
    // the low 24 are dropped.
    return QString::asprintf("#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::optional<double> readDecimal(QStringView text)
{
    bool digits = false, point = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A text of several hundred digits passes the scan but exceeds the range of a double, and is
    // refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString decimalText(double value)
{
    // Fixed notation, so that the reader above takes back whatever is written.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> readDiameterMm(QStringView text)
{
    // readDecimal knows only the point, so " 40,5 " is passed on as "40.5". A text with both
    // separators ends up with two points and is refused.
    const QString plain = text.trimmed().toString().replace(u',', u'.');
    const std::optional<double> value = readDecimal(plain);
    // Both ends of the range are themselves accepted.
    if (!value || *value < kMinDiameterMm || *value > kMaxDiameterMm)
        return std::nullopt;
    return value;
}

QString notADiameterMessage(const QString &text)
{
    return QCoreApplication::translate("Numbers",
                                       "«%1» — не диаметр печати: введите число миллиметров от %2 до %3, "
                                       "например 40 или 40,5.")
        .arg(quotedPiece(text))
        .arg(kMinDiameterMm)
        .arg(kMaxDiameterMm);
}

QString notAnIntegerMessage(const QString &text)
{
    return QCoreApplication::translate("Numbers", "'%1' is not a valid integer value").arg(text);
}

QString notABooleanMessage(const QString &text)
{
    return QCoreApplication::translate("Numbers", "'%1' is not a valid boolean value").arg(text);
}

QString listIndexMessage(qint64 index)
{
    return QCoreApplication::translate("Numbers", "List index out of bounds (%1)").arg(index);
}

QLocale textLocale()
{
    // The translation names its own locale; the source texts are Russian.
    return QLocale(QCoreApplication::translate("Numbers", "ru_RU", "the locale of the numbers in the texts"));
}

} // namespace velmora
