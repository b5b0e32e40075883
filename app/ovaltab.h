// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/shapetab.h"

#include <functional>

class QFontComboBox;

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
    void buildEmblem(QVBoxLayout *layout);
    void loadEmblem();
    // A chooser of the face a text is drawn in, bound to it as the step `step`.
    QFontComboBox *faceBox(QWidget *parent, const QString &name, const QString &step,
                           std::function<QString(const OvalDesign &)> get,
                           std::function<void(OvalDesign &, const QString &)> set);
};

} // namespace velmora
