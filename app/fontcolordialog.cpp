// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontcolordialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int kLargestSize = 512;

} // namespace

FontColorDialog::FontColorDialog(const FontSpec &current, QWidget *parent)
    : QDialog(parent), m_face(new QFontComboBox(this)), m_size(new QSpinBox(this)),
      m_sample(new QLabel(this)), m_colorButton(new QPushButton(this)), m_color(current.color)
{
    setWindowTitle(tr("Шрифт"));
    m_face->setObjectName(QStringLiteral("FontFace"));
    m_face->setCurrentFont(QFont(current.face));
    // A face this machine lacks stays as the design names it rather than the stand-in shown.
    m_face->setEditText(current.face);
    m_size->setObjectName(QStringLiteral("FontSize"));
    m_size->setRange(1, kLargestSize);
    m_size->setValue(qBound(1, current.pointSize, kLargestSize));
    m_sample->setObjectName(QStringLiteral("FontSample"));
    m_sample->setText(tr("Печать АБВ абв 123"));
    m_sample->setMinimumHeight(60);
    connect(m_face, &QComboBox::currentTextChanged, this, &FontColorDialog::showSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontColorDialog::showSample);

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(toQColor(m_color), this);
        if (chosen.isValid()) {
            m_color = fromQColor(chosen);
            showColor();
        }
    });
    showColor();
    showSample();

    auto *form = new QFormLayout;
    form->addRow(tr("Шрифт:"), m_face);
    form->addRow(tr("Размер:"), m_size);
    form->addRow(tr("Цвет:"), colorRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);
}

FontSpec FontColorDialog::chosenFont() const
{
    const QString face = m_face->currentText().trimmed();
    return FontSpec{face.isEmpty() ? m_face->currentFont().family() : face, m_size->value(), m_color};
}

void FontColorDialog::showColor()
{
    m_colorButton->setText(toQColor(m_color).name());
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(m_color).name()));
}

void FontColorDialog::showSample()
{
    // As the seal draws it: the face in its regular style, whatever styles the face has.
    QFont font(m_face->currentText());
    font.setPointSize(m_size->value());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    m_sample->setFont(font);
}

} // namespace velmora
