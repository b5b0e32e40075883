// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/controldigits.h"

#include <array>
#include <cstddef>

namespace velmora {

namespace {

bool allDigits(const QString &text, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (const QChar c : text) {
        // Only ASCII digits: QChar::isDigit would also take Arabic-Indic and other digits.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

int digitAt(const QString &text, qsizetype i)
{
    return text.at(i).unicode() - '0';
}

// The leading digits as a number, taken modulo m digit by digit: 14 digits would fit 64 bits,
// but this keeps the rule the same for both numbers.
int leadingModulo(const QString &text, qsizetype count, int m)
{
    int rest = 0;
    for (qsizetype i = 0; i < count; ++i)
        rest = (rest * 10 + digitAt(text, i)) % m;
    return rest;
}

template <std::size_t N> int weightedControl(const QString &text, const std::array<int, N> &weights)
{
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += weights[i] * digitAt(text, qsizetype(i));
    return sum % 11 % 10;
}

} // namespace

bool isValidOgrn(const QString &digits)
{
    return allDigits(digits, 13) && leadingModulo(digits, 12, 11) % 10 == digitAt(digits, 12);
}

bool isValidOgrnip(const QString &digits)
{
    return allDigits(digits, 15) && leadingModulo(digits, 14, 13) % 10 == digitAt(digits, 14);
}

bool isValidInn(const QString &digits)
{
    static constexpr std::array<int, 9> kTen = {2, 4, 10, 3, 5, 9, 4, 6, 8};
    static constexpr std::array<int, 10> kEleventh = {7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    static constexpr std::array<int, 11> kTwelfth = {3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    if (allDigits(digits, 10))
        return weightedControl(digits, kTen) == digitAt(digits, 9);
    if (allDigits(digits, 12))
        return weightedControl(digits, kEleventh) == digitAt(digits, 10) &&
               weightedControl(digits, kTwelfth) == digitAt(digits, 11);
    return false;
}

} // namespace velmora
