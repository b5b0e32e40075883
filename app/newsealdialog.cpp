// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/newsealdialog.h"

#include "app/dialogs.h"
#include "document/sealoutputs.h"
#include "document/workspace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// In pixels: the side of the square a preview is scaled into, and the icon size of the layout
// buttons.
constexpr int kThumbnailSize = 150;

// The mark beside a number: empty while the number is empty or right.
void showMark(QLabel *mark, const QString &number, bool valid)
{
    // Spaces alone count as empty, so a field that was merely touched shows no mark.
    const bool wrong = !number.trimmed().isEmpty() && !valid;
    mark->setText(wrong ? NewSealDialog::tr("✗ неверная контрольная цифра") : QString());
    // A hidden label takes no room in its row, which leaves the full width to the edit beside it.
    mark->setVisible(wrong);
}

} // namespace

// The order of construction matters: fieldsChanged() reads the detail fields, writes the ring
// edits and starts the timer, so nothing may trigger it before all of these exist. That is why it
// is called at the very end.
NewSealDialog::NewSealDialog(Dialogs &dialogs, const PreflightLimits &limits, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_limits(limits)
{
    setObjectName(QStringLiteral("NewSealDialog"));
    setWindowTitle(tr("Новая печать"));

    const auto lineEdit = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        connect(edit, &QLineEdit::textChanged, this, &NewSealDialog::fieldsChanged);
        return edit;
    };
    const auto markLabel = [this](const char *name) {
        auto *mark = new QLabel(this);
        mark->setObjectName(QString::fromLatin1(name));
        mark->setStyleSheet(QStringLiteral("color: #c00000"));
        mark->hide();
        return mark;
    };

    m_form = new QComboBox(this);
    m_form->setObjectName(QStringLiteral("SealForm"));
    // The item's index is cast straight to OrganisationForm here and in fields(), so the items
    // must stay in the order of that enumeration.
    m_form->addItems({tr("ООО"), tr("АО"), tr("ПАО"), tr("ИП"), tr("учреждение"), tr("другая")});
    m_otherForm = lineEdit("SealOtherForm");
    m_otherForm->setPlaceholderText(tr("форма словами"));
    m_otherForm->setEnabled(false);
    // Connected after the items are added: the first item already changes the current index, and
    // fieldsChanged() would then read edits that have not been created.
    connect(m_form, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_otherForm->setEnabled(OrganisationForm(index) == OrganisationForm::Other);
        fieldsChanged();
    });
    auto *formRow = new QHBoxLayout;
    formRow->addWidget(m_form);
    formRow->addWidget(m_otherForm, 1);

    m_name = lineEdit("SealName");
    m_registration = lineEdit("SealRegistration");
    m_registrationLabel = new QLabel(this);
    m_registrationMark = markLabel("SealRegistrationMark");
    auto *registrationRow = new QHBoxLayout;
    registrationRow->addWidget(m_registration, 1);
    registrationRow->addWidget(m_registrationMark);
    m_inn = lineEdit("SealInn");
    m_innMark = markLabel("SealInnMark");
    auto *innRow = new QHBoxLayout;
    innRow->addWidget(m_inn, 1);
    innRow->addWidget(m_innMark);
    m_city = lineEdit("SealCity");
    // Index 0 gets the first name and later ones the second; the form rows below likewise take
    // exactly entries 0 and 1.
    for (int k = 0; k < kNewSealCentreLines; ++k)
        m_centre[std::size_t(k)] = lineEdit(k == 0 ? "SealCentre1" : "SealCentre2");

    auto *emblemButton = new QPushButton(tr("Герб…"), this);
    emblemButton->setObjectName(QStringLiteral("SealEmblem"));
    connect(emblemButton, &QPushButton::clicked, this, &NewSealDialog::chooseEmblem);
    m_emblemName = new QLabel(tr("нет"), this);
    m_emblemName->setObjectName(QStringLiteral("SealEmblemName"));
    auto *emblemRow = new QHBoxLayout;
    emblemRow->addWidget(emblemButton);
    emblemRow->addWidget(m_emblemName, 1);

    m_diameter = new QDoubleSpinBox(this);
    m_diameter->setObjectName(QStringLiteral("SealDiameter"));
    // Range and decimals are set before the value, so that fields() hands on a diameter from 20 to
    // 80 mm with one decimal.
    m_diameter->setRange(20.0, 80.0);
    m_diameter->setDecimals(1);
    m_diameter->setSuffix(tr(" мм"));
    // The start value comes from a default NewSealFields, which keeps the dialog and the model in
    // agreement. It is set before the connection, while the ring edits and the timer are still
    // missing.
    m_diameter->setValue(NewSealFields{}.diameterMm);
    connect(m_diameter, &QDoubleSpinBox::valueChanged, this, &NewSealDialog::fieldsChanged);
    m_colorButton = new QPushButton(tr("Цвет…"), this);
    m_colorButton->setObjectName(QStringLiteral("SealColor"));
    connect(m_colorButton, &QPushButton::clicked, this, &NewSealDialog::chooseColor);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_diameter);
    sizeRow->addWidget(m_colorButton);
    sizeRow->addStretch(1);

    auto *details = new QFormLayout;
    details->addRow(tr("Форма:"), formRow);
    details->addRow(tr("Полное название:"), m_name);
    details->addRow(m_registrationLabel, registrationRow);
    details->addRow(tr("ИНН:"), innRow);
    details->addRow(tr("Город:"), m_city);
    details->addRow(tr("В центре, строка 1:"), m_centre[0]);
    details->addRow(tr("В центре, строка 2:"), m_centre[1]);
    details->addRow(tr("Герб:"), emblemRow);
    details->addRow(tr("Диаметр:"), sizeRow);

    auto *layoutsBox = new QGroupBox(tr("Вид печати"), this);
    auto *layoutsRow = new QHBoxLayout(layoutsBox);
    // The names stand in the order of SealLayout, since the loop casts its index to that type.
    const QString layoutNames[kSealLayoutCount] = {tr("Одно кольцо"), tr("Два кольца"),
                                                   tr("Два кольца и герб")};
    for (int k = 0; k < kSealLayoutCount; ++k) {
        auto *button = new QToolButton(layoutsBox);
        button->setObjectName(QStringLiteral("SealLayout%1").arg(k + 1));
        button->setText(layoutNames[k]);
        button->setCheckable(true);
        // Exclusive among the buttons of one parent: checking one in code, as chooseEmblem() does,
        // unchecks the others.
        button->setAutoExclusive(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
        // clicked() is not emitted by setChecked(), so code that checks a button must also call
        // chooseLayout() itself.
        connect(button, &QToolButton::clicked, this, [this, k] { chooseLayout(SealLayout(k)); });
        layoutsRow->addWidget(button);
        m_layouts[std::size_t(k)] = button;
    }

    auto *textsBox = new QGroupBox(tr("Тексты колец"), this);
    auto *texts = new QFormLayout(textsBox);
    for (int ring = 0; ring < 2; ++ring) {
        auto *edit = new QLineEdit(textsBox);
        edit->setObjectName(QStringLiteral("SealRingText%1").arg(ring + 1));
        // textEdited() reports the user's typing and not setText(), so a proposal written by
        // proposeRingTexts() does not mark its ring as corrected. The timer is created further
        // down, before the user can type.
        connect(edit, &QLineEdit::textEdited, this, [this, ring] {
            m_ringEdited[std::size_t(ring)] = true;
            m_thumbnailTimer->start();
        });
        texts->addRow(tr("Кольцо %1:").arg(ring + 1), edit);
        m_ringTexts[std::size_t(ring)] = edit;
    }

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *doneButton = buttons->addButton(tr("Готово"), QDialogButtonBox::AcceptRole);
    doneButton->setObjectName(QStringLiteral("SealDone"));
    doneButton->setDefault(true);
    QPushButton *cancelButton = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("SealCancel"));
    // Connected to finish() and not to accept(), so that the question given to setBeforeDone() can
    // still keep the dialog open.
    connect(doneButton, &QPushButton::clicked, this, &NewSealDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *left = new QVBoxLayout;
    left->addLayout(details);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(layoutsBox);
    right->addWidget(textsBox);
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(columns);
    whole->addWidget(buttons);

    // Typing quickly composes once, after the last key.
    m_thumbnailTimer = new QTimer(this);
    m_thumbnailTimer->setSingleShot(true);
    m_thumbnailTimer->setInterval(150);
    connect(m_thumbnailTimer, &QTimer::timeout, this, &NewSealDialog::updateThumbnails);

    // The sequence counts: fieldsChanged() fills the ring edits, and updateThumbnails() then reads
    // them through texts(). The direct call shows the pictures at once, without the timer's 150 ms
    // wait.
    m_layouts[std::size_t(m_layout)]->setChecked(true);
    fieldsChanged();
    updateThumbnails();
}

NewSealFields NewSealDialog::fields() const
{
    NewSealFields f;
    // A combo box without a choice reports index -1, which becomes the first form.
    f.form = OrganisationForm(std::max(0, m_form->currentIndex()));
    f.otherForm = m_otherForm->text();
    f.name = m_name->text();
    f.registration = m_registration->text();
    f.inn = m_inn->text();
    f.city = m_city->text();
    for (int k = 0; k < kNewSealCentreLines; ++k)
        f.centreLines[std::size_t(k)] = m_centre[std::size_t(k)]->text();
    f.diameterMm = m_diameter->value();
    f.color = m_color;
    return f;
}

// Starts from the proposals, so whatever has no edit in the dialog follows the details, then puts
// the edits' contents over the rings in use. An edit the user has emptied gives an empty ring, not
// the proposal. Where ringCount() is 1, rings[1] stays as proposed.
NewSealTexts NewSealDialog::texts() const
{
    NewSealTexts t = proposedTexts(fields(), m_layout);
    for (int ring = 0; ring < ringCount(m_layout); ++ring)
        t.rings[std::size_t(ring)] = m_ringTexts[std::size_t(ring)]->text();
    return t;
}

StampSettings NewSealDialog::settings() const
{
    return newSealSettings(fields(), m_layout, texts());
}

// Ring texts and marks follow each keystroke at once; the thumbnails, which take composing, wait
// until the timer runs out.
void NewSealDialog::fieldsChanged()
{
    proposeRingTexts();
    updateMarks();
    m_thumbnailTimer->start();
}

void NewSealDialog::chooseLayout(SealLayout layout)
{
    // Choosing the current layout again must not throw away the user's corrections to the ring
    // texts.
    if (m_layout == layout)
        return;
    m_layout = layout;
    // Each layout shares the details out differently, so its rings start from its own proposal.
    m_ringEdited = {};
    proposeRingTexts();
    m_thumbnailTimer->start();
}

// Depends on m_layout and m_ringEdited, so chooseLayout() sets both first. The edit of an unused
// ring is cleared and disabled; a corrected one is left alone. Writing here does not lead back
// into fieldsChanged(), because the ring edits are connected by textEdited().
void NewSealDialog::proposeRingTexts()
{
    const NewSealTexts proposed = proposedTexts(fields(), m_layout);
    for (int ring = 0; ring < 2; ++ring) {
        QLineEdit *edit = m_ringTexts[std::size_t(ring)];
        const bool used = ring < ringCount(m_layout);
        edit->setEnabled(used);
        if (!used)
            edit->clear();
        else if (!m_ringEdited[std::size_t(ring)])
            edit->setText(proposed.rings[std::size_t(ring)]);
    }
}

void NewSealDialog::updateMarks()
{
    const NewSealFields f = fields();
    // The form decides how the registration number is labelled, and both checks receive all the
    // fields, so a change of form has its marks worked out anew.
    m_registrationLabel->setText(registrationLabel(f.form) + u':');
    showMark(m_registrationMark, f.registration, registrationValid(f));
    showMark(m_innMark, f.inn, innValid(f));
}

void NewSealDialog::updateThumbnails()
{
    const NewSealFields f = fields();
    for (int k = 0; k < kSealLayoutCount; ++k) {
        const auto layout = SealLayout(k);
        // The chosen layout shows the ring texts as corrected; the others their proposals.
        const NewSealTexts t = layout == m_layout ? texts() : proposedTexts(f, layout);
        // A loaded emblem goes into the layout made for it and is kept out of the other previews.
        const EmblemOriginal emblem = layout == SealLayout::TwoRingsEmblem ? m_emblem : EmblemOriginal();
        const QImage seal = newSealPreview(newSealSettings(f, layout, t), emblem, m_limits);
        // A preview that cannot be made leaves the button with its previous icon.
        if (seal.isNull())
            continue;
        // The proportions are kept within the square: an image of 300 by 200 becomes 150 by 100.
        m_layouts[std::size_t(k)]->setIcon(QPixmap::fromImage(
            seal.scaled(kThumbnailSize, kThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

void NewSealDialog::chooseEmblem()
{
    const std::optional<QString> path =
        m_dialogs.openFile(Dialogs::FileKind::Emblem, workspace::emblemFolder());
    if (!path)
        return;
    // Read into a local object, so a file that cannot be read leaves the earlier emblem and its
    // name as they were.
    EmblemOriginal emblem;
    if (Status s = readEmblemFile(*path, &emblem); !s) {
        m_dialogs.showError(s.title(), s.message());
        return;
    }
    m_emblem = emblem;
    m_emblemName->setText(QFileInfo(*path).fileName());
    // An emblem is what the third layout is for.
    m_layouts[std::size_t(SealLayout::TwoRingsEmblem)]->setChecked(true);
    chooseLayout(SealLayout::TwoRingsEmblem);
    // chooseLayout() returns early when this layout was already chosen, so the timer is started
    // here as well; otherwise a second emblem would not reach the thumbnail.
    m_thumbnailTimer->start();
}

void NewSealDialog::chooseColor()
{
    // A cancelled choice changes nothing. The colour affects neither texts nor marks, so just the
    // thumbnails are renewed.
    if (const std::optional<ColorRef> color = m_dialogs.chooseColor(m_color)) {
        m_color = *color;
        m_thumbnailTimer->start();
    }
}

// Without a question set the dialog simply closes as accepted. When the answer is no, it stays
// open with all entries intact.
void NewSealDialog::finish()
{
    if (m_beforeDone && !m_beforeDone())
        return;
    accept();
}

} // namespace velmora
