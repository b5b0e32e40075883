// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

namespace velmora {

// A font chooser that also chooses the font's colour: face and size from Qt's font dialog,
// shown inline, and a colour button below it.
class FontColorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FontColorDialog(const FontSpec &current, QWidget *parent = nullptr);

    FontSpec chosenFont() const;

private:
    void showColor();

    QFontDialog *m_fonts;
    QPushButton *m_colorButton;
    ColorRef m_color;
};

} // namespace velmora
