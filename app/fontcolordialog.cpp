// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fontcolordialog.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Builds a font dialog whose choice is read back once it has closed. Each change of face, size or
// weight runs showSample, which makes a font from the widgets and names the one the system
// matched. The colour has no input widget of its own: m_color holds it from the start, and the
// colour button replaces it. chosenFont joins all four values. The follow button also closes the
// dialog as accepted, so followsRingFont is what tells it from OK.
constexpr int kLargestSize = 512;

QFont drawnFont(const QString &face, int points, int weight)
{
    QFont font(face);
    font.setPointSize(points);
    // The weight is cast, not mapped to a named one, so 650 reaches the font as 650.
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    return font;
}

} // namespace

FontColorDialog::FontColorDialog(const FontSpec &current, QWidget *parent, Use use)
    : QDialog(parent), m_face(new QFontComboBox(this)), m_size(new QSpinBox(this)),
      m_weight(new QButtonGroup(this)), m_style(new QLabel(this)), m_sample(new QLabel(this)),
      m_color(current.color)
{
    setWindowTitle(tr("Шрифт"));
    m_face->setObjectName(QStringLiteral("FontFace"));
    m_face->setCurrentFont(QFont(current.face));
    // A face this machine lacks stays as the design names it rather than the stand-in shown.
    m_face->setEditText(current.face);
    m_size->setObjectName(QStringLiteral("FontSize"));
    m_size->setRange(1, kLargestSize);
    // A size outside the range opens at the nearest end: 600 is shown as 512, and OK then hands
    // back 512.
    m_size->setValue(qBound(1, current.pointSize, kLargestSize));

    auto *weightRow = new QHBoxLayout;
    const auto addWeight = [&](const char *name, const QString &text, int weight) {
        auto *choice = new QRadioButton(text, this);
        choice->setObjectName(QLatin1String(name));
        // The button's id in the group is the weight itself, so checkedId gives the weight back
        // without a table.
        m_weight->addButton(choice, weight);
        weightRow->addWidget(choice);
    };
    addWeight("FontWeightNormal", tr("обычный"), kNormalWeight);
    addWeight("FontWeightBold", tr("полужирный"), kBoldWeight);
    // A weight a template gave that is neither stays offered as it is.
    if (!m_weight->button(current.weight))
        addWeight("FontWeightOther", QString::number(current.weight), current.weight);
    // Relies on the step above: without a button for this weight the lookup would give null.
    m_weight->button(current.weight)->setChecked(true);
    weightRow->addStretch();

    m_style->setObjectName(QStringLiteral("FontStyle"));
    m_sample->setObjectName(QStringLiteral("FontSample"));
    m_sample->setText(tr("Печать АБВ абв 123"));
    m_sample->setMinimumHeight(60);
    // Connected after the starting values are set, so filling in the widgets does not run
    // showSample; the one call below draws the first sample.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontColorDialog::showSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontColorDialog::showSample);
    connect(m_weight, &QButtonGroup::idToggled, this, &FontColorDialog::showSample);
    showSample();

    auto *form = new QFormLayout;
    form->addRow(tr("Шрифт:"), m_face);
    form->addRow(tr("Размер:"), m_size);
    form->addRow(tr("Начертание:"), weightRow);
    form->addRow(QString(), m_style);
    // For the other rings m_colorButton stays null, so showColor must not be called; chosenFont
    // then returns the colour that came in.
    if (use == Use::FirstRing) {
        m_colorButton = new QPushButton(this);
        auto *colorRow = new QHBoxLayout;
        colorRow->addWidget(m_colorButton);
        colorRow->addStretch();
        connect(m_colorButton, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(toQColor(m_color), this);
            // A cancelled colour dialog returns an invalid colour, and the one held before is
            // kept.
            if (chosen.isValid()) {
                m_color = fromQColor(chosen);
                showColor();
            }
        });
        showColor();
        form->addRow(tr("Цвет:"), colorRow);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (use == Use::OtherRing) {
        QPushButton *follow = buttons->addButton(tr("как у колец"), QDialogButtonBox::ResetRole);
        follow->setObjectName(QStringLiteral("FontFollowRingFont"));
        follow->setToolTip(tr("Кольцо снова рисуется шрифтом колец и следует за его изменениями"));
        // A button with the reset role makes the box emit neither accepted nor rejected, so the
        // dialog is closed here. The flag is set first, to be in place for whoever acts on the
        // accepted signal.
        connect(follow, &QPushButton::clicked, this, [this] {
            m_followRingFont = true;
            accept();
        });
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);
}

int FontColorDialog::chosenWeight() const
{
    const int id = m_weight->checkedId();
    // With no button checked the id is -1, which counts as the normal weight.
    return id > 0 ? id : kNormalWeight;
}

FontSpec FontColorDialog::chosenFont() const
{
    const QString face = m_face->currentText().trimmed();
    // A face left empty or only blanks falls back to the family the combo box last held.
    return FontSpec{face.isEmpty() ? m_face->currentFont().family() : face, m_size->value(), m_color,
                    chosenWeight()};
}

void FontColorDialog::showColor()
{
    m_colorButton->setText(toQColor(m_color).name());
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(toQColor(m_color).name()));
}

void FontColorDialog::showSample()
{
    const QFont font = drawnFont(m_face->currentText(), m_size->value(), chosenWeight());
    m_sample->setFont(font);
    // The face and style the font system matched, as the seal's letters get them; a face with
    // no bold of its own is thickened, which the line says.
    const QFontInfo drawn(font);
    // The database gives the weight of the matched style itself. If the font is drawn bold but its
    // style is listed at 400, below DemiBold's 600, the strokes are thickened; a style listed at
    // 700 is a bold of its own.
    const bool thickened =
        drawn.bold() && QFontDatabase::weight(drawn.family(), drawn.styleName()) < QFont::DemiBold;
    m_style->setText(thickened ? tr("%1 %2, утолщённый").arg(drawn.family(), drawn.styleName())
                               : QStringLiteral("%1 %2").arg(drawn.family(), drawn.styleName()));
}

} // namespace velmora
