// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"

#include <QCoreApplication>

namespace velmora {

Status SealDocument::applyRemedies(const std::vector<FindingRemedy> &remedies, const PreflightLimits &limits)
{
    if (remedies.empty())
        return Status::ok();
    const Step step(*this, QCoreApplication::translate("SealDocument", "исправить"));
    // Kept here too, as a step records nothing when undo is off.
    const DesignState before = m_state;
    for (const FindingRemedy &r : remedies) {
        Status status;
        switch (r.kind) {
        case FindingRemedy::Kind::CirclePen:
            status = fitCirclePen(r.index, limits);
            break;
        case FindingRemedy::Kind::Ring:
            status = fitRing(r.index, limits);
            break;
        case FindingRemedy::Kind::CentreText:
            status = fitCentreText(r.index, limits);
            break;
        case FindingRemedy::Kind::None:
            continue;
        }
        if (!status) {
            // "Исправить всё" is all or nothing: a half-mended seal would be no one's choice.
            if (!(m_state == before))
                restore(before);
            return status;
        }
    }
    return Status::ok();
}

} // namespace velmora
