// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QDialog>

class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velmora {

// A font chooser that also chooses the font's colour: a face, a size and a colour. The seal
// draws every face in its regular style, so no other style is offered or shown.
class FontColorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FontColorDialog(const FontSpec &current, QWidget *parent = nullptr);

    FontSpec chosenFont() const;

private:
    void showColor();
    void showSample();

    QFontComboBox *m_face;
    QSpinBox *m_size;
    QLabel *m_sample;
    QPushButton *m_colorButton;
    ColorRef m_color;
};

} // namespace velmora
