// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/checkfindings.h"
#include "model/emblemoriginal.h"
#include "model/newseal.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace velmora {

class Dialogs;

// "Новая печать": the organisation's details in, a choice of layouts shown as thumbnails of
// those very texts, and the ring texts to correct before the design is made. A number whose
// control digits disagree is marked, and the user may still go on.
class NewSealDialog : public QDialog
{
    Q_OBJECT

public:
    NewSealDialog(Dialogs &dialogs, const PreflightLimits &limits, QWidget *parent = nullptr);

    NewSealFields fields() const;
    SealLayout layout() const { return m_layout; }
    // The texts the design will get: the proposals, as the user corrected them.
    NewSealTexts texts() const;
    StampSettings settings() const;
    const EmblemOriginal &emblem() const { return m_emblem; }
    // Asked when "Готово" is pressed; false keeps the dialog open.
    void setBeforeDone(std::function<bool()> ask) { m_beforeDone = std::move(ask); }

private:
    void fieldsChanged();
    void chooseLayout(SealLayout layout);
    void proposeRingTexts();
    void updateMarks();
    void updateThumbnails();
    void chooseEmblem();
    void chooseColor();
    void finish();

    Dialogs &m_dialogs;
    PreflightLimits m_limits;
    SealLayout m_layout = SealLayout::TwoRings;
    EmblemOriginal m_emblem;
    ColorRef m_color = NewSealFields{}.color;
    std::function<bool()> m_beforeDone;

    QComboBox *m_form = nullptr;
    QLineEdit *m_otherForm = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_registrationLabel = nullptr;
    QLineEdit *m_registration = nullptr;
    QLabel *m_registrationMark = nullptr;
    QLineEdit *m_inn = nullptr;
    QLabel *m_innMark = nullptr;
    QLineEdit *m_city = nullptr;
    std::array<QLineEdit *, kNewSealCentreLines> m_centre{};
    QLabel *m_emblemName = nullptr;
    QDoubleSpinBox *m_diameter = nullptr;
    QPushButton *m_colorButton = nullptr;
    std::array<QToolButton *, kSealLayoutCount> m_layouts{};
    std::array<QLineEdit *, 2> m_ringTexts{};
    // A ring text the user has corrected no longer follows the details.
    std::array<bool, 2> m_ringEdited{};
    QTimer *m_thumbnailTimer = nullptr;
};

} // namespace velmora
