// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/shapetab.h"

namespace velmora {

// "Овальная печать": its size and ovals on the page, its ring texts beside the view and its
// centre lines under it.
class OvalTab : public ShapeTab
{
    Q_OBJECT

public:
    OvalTab(Dialogs &dialogs, QWidget *form, QWidget *parent = nullptr);

    QString untitledName() const override;

private:
    QWidget *buildRings();
    QWidget *buildCentreLines();
};

} // namespace velmora
