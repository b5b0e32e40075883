// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/newseal.h"

namespace velmora::test {

// An organisation's details with made-up but valid numbers, in Kazan.
inline NewSealFields company(OrganisationForm form, const QString &name)
{
    NewSealFields f;
    f.form = form;
    f.name = name;
    f.registration =
        form == OrganisationForm::Ip ? QStringLiteral("304500116000157") : QStringLiteral("1161690012340");
    f.inn = form == OrganisationForm::Ip ? QStringLiteral("500100732259") : QStringLiteral("1655123453");
    f.city = QStringLiteral("г. Казань");
    return f;
}

} // namespace velmora::test
