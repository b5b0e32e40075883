// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"

namespace velmora {

namespace {

Status notYet()
{
    return Status::error(QStringLiteral("fitting is not built yet"));
}

} // namespace

Status SealDocument::fitAll(const PreflightLimits &)
{
    return notYet();
}

Status SealDocument::fitRing(int, const PreflightLimits &)
{
    return notYet();
}

Status SealDocument::fitCentreText(int, const PreflightLimits &)
{
    return notYet();
}

Status SealDocument::fitCirclePen(int, const PreflightLimits &)
{
    return notYet();
}

} // namespace velmora
