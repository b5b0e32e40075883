// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shapetab.h"

#include "app/dialogs.h"
#include "app/sealview.h"
#include "document/appsettings.h"
#include "document/workspace.h"
#include "model/numbers.h"
#include "model/outputformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Where the view stands on the stage: where the round seal's view stands on the form.
constexpr QPoint kViewAt{5, 31};
constexpr int kViewSide = 500;

} // namespace

ShapeTab::ShapeTab(ShapeKind kind, Dialogs &dialogs, QWidget *form, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_doc(kind)
{
    // The stage belongs to the form, not to this tab: the form destroys it, and hiding the tab
    // does not hide the stage by itself.
    m_stage = new QWidget(form);
    m_stage->setObjectName(kind == ShapeKind::Oval ? QStringLiteral("OvalStage")
                                                   : QStringLiteral("StampStage"));
    // Without an explicit hide Qt would show the stage together with the form.
    m_stage->hide();
    m_view = new SealView(m_stage);
    m_view->setObjectName(kind == ShapeKind::Oval ? QStringLiteral("OvalView") : QStringLiteral("StampView"));
    m_view->move(kViewAt);
    m_notes = new QLabel(m_stage);
    m_notes->setObjectName(kind == ShapeKind::Oval ? QStringLiteral("OvalNotes")
                                                   : QStringLiteral("StampNotes"));
    m_notes->setWordWrap(true);
    m_notes->setStyleSheet(QStringLiteral("color: #b05000"));
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const AppSettings settings;
    m_production = settings.productionChoice();
    m_doc.setLimits(settings.preflightLimits());
    // Nothing is shown yet: m_showers is still empty here, so the derived constructor calls
    // showDesign once its controls are bound, as StampTab does.
    connect(&m_doc, &ShapeDocument::changed, this, &ShapeTab::showDesign);
}

// The undo history clears itself as it goes, which would reach a window being taken apart.
ShapeTab::~ShapeTab()
{
    m_doc.blockSignals(true);
    // The undo stack is a QObject of its own, so blocking the document alone would let its signals
    // out while m_doc is destroyed after this body.
    m_doc.undoStack().blockSignals(true);
}

// Runs on each change the document reports, and when a derived tab changes what it shows, such as
// its chosen row. It only reads the design: the bound controls are set with their signals blocked,
// else showing a value would come back as an edit.
void ShapeTab::showDesign()
{
    const QImage image = m_doc.viewImage();
    m_view->showImage(image, image.size().boundedTo(QSize(kViewSide, kViewSide)));
    m_notes->setText(m_doc.notes().join(u'\n'));
    m_notes->setVisible(!m_doc.notes().isEmpty());
    // The text has to be set before this, since heightForWidth wraps it. The notes sit 6 pixels
    // under the view: with a view 400 high their top is 31 + 400 + 6 = 437.
    m_notes->setGeometry(kViewAt.x(), kViewAt.y() + m_view->height() + 6, kViewSide,
                         m_notes->heightForWidth(kViewSide));
    // Showers run in the order they were registered, so a later one can rely on what an earlier
    // one has put right.
    for (const std::function<void()> &show : m_showers)
        show();
}

QDoubleSpinBox *ShapeTab::mmBox(QWidget *parent, const char *name, double lowest, double highest, double step)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLocale(textLocale());
    // A design value of 12.3456 shows as 12.35. bindNumber compares the box with the value rounded
    // the same way, so showing it neither rewrites the box nor rounds the design.
    box->setDecimals(2);
    box->setRange(lowest, highest);
    box->setSingleStep(step);
    box->setSuffix(QCoreApplication::translate("ShapeTab", " мм"));
    box->setAccelerated(true);
    return box;
}

QString ShapeTab::shownName() const
{
    return m_doc.path().isEmpty() ? untitledName() : QFileInfo(m_doc.path()).fileName();
}

bool ShapeTab::save()
{
    if (m_doc.path().isEmpty())
        return saveAs();
    const Status status = m_doc.save(m_doc.path());
    if (!status)
        m_dialogs.showError(status.title(), status.message());
    return status.isOk();
}

bool ShapeTab::saveAs()
{
    const QString extension = QStringLiteral(".velmora");
    const std::optional<QString> path = m_dialogs.saveFileAs(
        Dialogs::FileKind::Design, workspace::templateFolder(),
        m_doc.path().isEmpty() ? untitledName() + extension : QFileInfo(m_doc.path()).fileName(),
        [extension](const QString &chosen) { return withExtensionUnlessPresent(chosen, extension); });
    if (!path)
        return false;
    const Status status = m_doc.save(*path);
    if (!status)
        m_dialogs.showError(status.title(), status.message());
    return status.isOk();
}

bool ShapeTab::offerToSave()
{
    if (!m_doc.isModified())
        return true;
    switch (m_dialogs.askToSave(shownName())) {
    case Dialogs::SaveChoice::Save:
        // A failed or cancelled save gives false here, so startNew keeps the design instead of
        // replacing it.
        return save();
    case Dialogs::SaveChoice::Discard:
        return true;
    case Dialogs::SaveChoice::Cancel:
        break;
    }
    return false;
}

void ShapeTab::startNew()
{
    if (offerToSave())
        m_doc.renew();
}

QPushButton *ShapeTab::button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Only makes, names and places the buttons, “StampCheck” for instance with the prefix “Stamp”. No
// click is connected here; actionButtons() hands the buttons out for that.
void ShapeTab::addActionButtons(QVBoxLayout *layout, const QString &prefix)
{
    m_buttons.check =
        button(this, prefix + QStringLiteral("Check"), QCoreApplication::translate("ShapeTab", "Проверка"));
    m_buttons.productionExport = button(this, prefix + QStringLiteral("Export"),
                                        QCoreApplication::translate("ShapeTab", "Экспорт для производства…"));
    m_buttons.print =
        button(this, prefix + QStringLiteral("Print"), QCoreApplication::translate("ShapeTab", "Печать…"));
    m_buttons.save =
        button(this, prefix + QStringLiteral("Save"), QCoreApplication::translate("ShapeTab", "Сохранить"));
    m_buttons.open =
        button(this, prefix + QStringLiteral("Open"), QCoreApplication::translate("ShapeTab", "Открыть…"));
    layout->addWidget(m_buttons.check);
    auto *production = new QHBoxLayout;
    production->addWidget(m_buttons.productionExport, 1);
    production->addWidget(m_buttons.print);
    layout->addLayout(production);
    layout->addSpacing(6);
    auto *files = new QHBoxLayout;
    files->addWidget(m_buttons.save);
    files->addWidget(m_buttons.open);
    layout->addLayout(files);
}

void ShapeTab::chooseColour()
{
    const ColorRef current = std::visit([](const auto &d) { return d.color; }, m_doc.design());
    const std::optional<ColorRef> chosen = m_dialogs.chooseColor(current);
    if (!chosen)
        return;
    // The colour goes into a copy and through setDesign, so that it becomes an undo step.
    ShapeDesign d = m_doc.design();
    std::visit([&chosen](auto &design) { design.color = *chosen; }, d);
    m_doc.setDesign(d, QCoreApplication::translate("ShapeTab", "Цвет"));
}

QString ShapeTab::sizeText(SizeText text)
{
    switch (text) {
    case SizeText::Caption:
        return tr("Размер, мм");
    case SizeText::Free:
        return tr("свой");
    case SizeText::SizeStep:
        return tr("Размер");
    case SizeText::WidthStep:
        return tr("Ширина");
    case SizeText::HeightStep:
        break;
    }
    return tr("Высота");
}

} // namespace velmora
