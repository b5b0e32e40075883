// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// Russian registration numbers carry control digits, so that a mistyped number can be caught
// before it is cut into rubber. Each check takes the number as typed (spaces are not allowed:
// a seal shows what was typed) and answers whether its length and control digits agree.

// ОГРН: 13 digits; the last is the first twelve as a number mod 11, then mod 10.
bool isValidOgrn(const QString &digits);
// ОГРНИП: 15 digits; the last is the first fourteen as a number mod 13, then mod 10.
bool isValidOgrnip(const QString &digits);
// ИНН: 10 digits (an organisation) or 12 (a person), with one or two weighted control digits.
bool isValidInn(const QString &digits);

} // namespace velmora
