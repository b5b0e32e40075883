// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QDialog>

class QButtonGroup;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace velmora {

// A font chooser for the seal: a face, a size, a weight and, for ring 1, a colour. Italic is
// never drawn, so it is not offered; the style line names the face and style the seal really
// draws with, a stand-in where the face is missing.
class FontColorDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Use {
        FirstRing, // with the colour of ring 1's letters
        OtherRing, // rings 2 to 4: in the seal's colour, and may go back to the ring font
    };
    explicit FontColorDialog(const FontSpec &current, QWidget *parent = nullptr, Use use = Use::FirstRing);

    FontSpec chosenFont() const;
    // Whether the user chose to follow the ring font again ("как у колец").
    bool followsRingFont() const { return m_followRingFont; }

private:
    int chosenWeight() const;
    void showColor();
    void showSample();

    QFontComboBox *m_face;
    QSpinBox *m_size;
    QButtonGroup *m_weight;
    QLabel *m_style;
    QLabel *m_sample;
    QPushButton *m_colorButton = nullptr;
    ColorRef m_color;
    bool m_followRingFont = false;
};

} // namespace velmora
