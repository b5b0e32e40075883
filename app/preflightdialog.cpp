// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preflightdialog.h"

#include "document/appsettings.h"
#include "model/numbers.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The limits in the order of the boxes, with the boxes' names and labels.
struct LimitRow {
    const char *objectName;
    const char *label;
    double PreflightLimits::*value;
};

constexpr LimitRow kLimitRows[] = {
    {"LineErrorBox", QT_TRANSLATE_NOOP("PreflightDialog", "Линия круга, ошибка ниже:"),
     &PreflightLimits::lineError},
    {"LineWarningBox", QT_TRANSLATE_NOOP("PreflightDialog", "Линия круга, предупреждение ниже:"),
     &PreflightLimits::lineWarning},
    {"CapErrorBox", QT_TRANSLATE_NOOP("PreflightDialog", "Высота прописных, ошибка ниже:"),
     &PreflightLimits::capError},
    {"CapWarningBox", QT_TRANSLATE_NOOP("PreflightDialog", "Высота прописных, предупреждение ниже:"),
     &PreflightLimits::capWarning},
    {"GapWarningBox", QT_TRANSLATE_NOOP("PreflightDialog", "Зазор, предупреждение ниже:"),
     &PreflightLimits::gapWarning},
};

} // namespace

FindingsList::FindingsList(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("PreflightList"));
    setWordWrap(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        QList<QRectF> places;
        bool round = false;
        if (row >= 0 && row < int(m_findings.size())) {
            const PreflightFinding &f = m_findings[std::size_t(row)];
            places = QList<QRectF>(f.places.begin(), f.places.end());
            round = f.circlePlaces;
        }
        emit placesChosen(places, round);
    });
}

void FindingsList::setFindings(const std::vector<PreflightFinding> &findings)
{
    // The chosen line stays chosen where the same finding is found again.
    const QString chosen = currentItem() ? currentItem()->text() : QString();
    m_findings = findings;
    {
        const QSignalBlocker quiet(this);
        clear();
        for (const PreflightFinding &f : findings) {
            const bool error = f.severity == PreflightFinding::Severity::Error;
            auto *item = new QListWidgetItem(
                style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning),
                f.text, this);
            item->setToolTip(
                (error ? QCoreApplication::translate("PreflightDialog", "Ошибка: так печать не изготовить")
                       : QCoreApplication::translate("PreflightDialog",
                                                     "Предупреждение: изготовитель может вернуть макет")) +
                u'\n' + preflightHint(f.kind));
            if (!chosen.isEmpty() && f.text == chosen)
                setCurrentItem(item);
        }
    }
    emit currentRowChanged(currentRow());
}

QString preflightHint(PreflightFinding::Kind kind)
{
    using Kind = PreflightFinding::Kind;
    switch (kind) {
    case Kind::ThinLine:
        return QCoreApplication::translate("PreflightDialog", "Увеличьте толщину этого круга.");
    case Kind::SmallLetters:
        return QCoreApplication::translate(
            "PreflightDialog",
            "Увеличьте шрифт: кнопка «шрифт» для колец, «размер шрифта» для текста в центре.");
    case Kind::CutByEdge:
        return QCoreApplication::translate(
            "PreflightDialog", "Сдвиньте внутрь: «растояние от края» кольца, расположение текста или герба, "
                               "размер круга.");
    case Kind::LetterOnCircle:
        return QCoreApplication::translate(
            "PreflightDialog", "Измените «растояние от края» кольца или размер круга, чтобы буквы встали "
                               "между линиями.");
    case Kind::LettersTouch:
        return QCoreApplication::translate(
            "PreflightDialog",
            "Раздвиньте буквы: меньший шрифт, больший угол кольца или буква, сдвинутая мышью.");
    case Kind::NarrowGap:
        return QCoreApplication::translate(
            "PreflightDialog", "Оставьте больше белого: сдвиньте кольцо или круг, или уменьшите шрифт.");
    case Kind::ThinStroke:
        return QCoreApplication::translate(
            "PreflightDialog", "Увеличьте шрифт или выберите шрифт с линиями толще, например полужирный.");
    }
    return {};
}

QString preflightSummary(const std::vector<PreflightFinding> &findings, double diameterMm)
{
    const QString size = textLocale().toString(diameterMm, 'g', 6);
    if (findings.empty())
        return QCoreApplication::translate("PreflightDialog", "Печать диаметром %1 мм: замечаний нет.")
            .arg(size);
    const int errors = countErrors(findings);
    return QCoreApplication::translate(
               "PreflightDialog",
               "Печать диаметром %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть "
               "место на печати.")
        .arg(size)
        .arg(errors)
        .arg(int(findings.size()) - errors);
}

PreflightDialog::PreflightDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreflightDialog"));
    setWindowTitle(QCoreApplication::translate("PreflightDialog", "Проверка"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("PreflightSummary"));
    m_summary->setWordWrap(true);
    m_list = new FindingsList(this);
    connect(m_list, &FindingsList::placesChosen, this, &PreflightDialog::placesChosen);
    // What to do about the chosen finding.
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("PreflightHint"));
    m_hint->setWordWrap(true);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto &findings = m_list->findings();
        m_hint->setText(row >= 0 && row < int(findings.size())
                            ? preflightHint(findings[std::size_t(row)].kind)
                            : QString());
    });

    auto *limitsGroup =
        new QGroupBox(QCoreApplication::translate("PreflightDialog", "Пределы изготовителя, мм"), this);
    limitsGroup->setObjectName(QStringLiteral("PreflightLimits"));
    auto *form = new QFormLayout(limitsGroup);
    for (std::size_t i = 0; i < m_limitBoxes.size(); ++i) {
        auto *box = new QDoubleSpinBox(limitsGroup);
        box->setObjectName(QString::fromLatin1(kLimitRows[i].objectName));
        box->setLocale(textLocale());
        box->setDecimals(2);
        box->setRange(0.01, 10.0);
        box->setSingleStep(0.05);
        box->setSuffix(QCoreApplication::translate("PreflightDialog", " мм"));
        form->addRow(QCoreApplication::translate("PreflightDialog", kLimitRows[i].label), box);
        m_limitBoxes[i] = box;
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (m_settingLimits)
                return;
            AppSettings().setPreflightLimits(this->limits());
            emit limitsChanged();
        });
    }
    setLimits(AppSettings().preflightLimits());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *defaults = buttons->addButton(QCoreApplication::translate("PreflightDialog", "По умолчанию"),
                                               QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("DefaultLimitsButton"));
    connect(defaults, &QPushButton::clicked, this, [this] {
        setLimits(PreflightLimits{});
        AppSettings().setPreflightLimits(limits());
        emit limitsChanged();
    });
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("PreflightDialog", "Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_hint);
    layout->addWidget(limitsGroup);
    layout->addWidget(buttons);
    resize(600, 640);

    // The highlight belongs to the open list only.
    connect(this, &QDialog::finished, this, [this] { emit placesChosen({}, false); });
}

void PreflightDialog::showFindings(const std::vector<PreflightFinding> &findings, double diameterMm)
{
    m_summary->setText(preflightSummary(findings, diameterMm));
    m_list->setFindings(findings);
}

PreflightLimits PreflightDialog::limits() const
{
    PreflightLimits limits;
    for (std::size_t i = 0; i < m_limitBoxes.size(); ++i)
        limits.*kLimitRows[i].value = m_limitBoxes[i]->value();
    return limits;
}

void PreflightDialog::setLimits(const PreflightLimits &limits)
{
    m_settingLimits = true;
    for (std::size_t i = 0; i < m_limitBoxes.size(); ++i)
        m_limitBoxes[i]->setValue(limits.*kLimitRows[i].value);
    m_settingLimits = false;
}

} // namespace velmora
