// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontcolordialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

FontColorDialog::FontColorDialog(const FontSpec &current, QWidget *parent)
    : QDialog(parent), m_fonts(new QFontDialog(this)), m_colorButton(new QPushButton(this)),
      m_color(current.color)
{
    setWindowTitle(tr("Шрифт"));
    QFont font(current.face);
    font.setPointSize(qBound(1, current.pointSize, 512));
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setOptions(QFontDialog::NoButtons);
    m_fonts->setCurrentFont(font);

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Цвет:"), this));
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

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

FontSpec FontColorDialog::chosenFont() const
{
    const QFont font = m_fonts->currentFont();
    return FontSpec{font.family(), font.pointSize() > 0 ? font.pointSize() : 8, m_color};
}

void FontColorDialog::showColor()
{
    m_colorButton->setText(toQColor(m_color).name());
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(m_color).name()));
}

} // namespace velmora
