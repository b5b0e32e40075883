// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part for the oval seal and the rectangular stamp: their tabs beside the round
// seal's, and the menu's actions on the design of the tab shown.
#include "app/dialogs.h"
#include "app/linklabel.h"
#include "app/mainwindow.h"
#include "app/ovaltab.h"
#include "app/preflightdialog.h"
#include "app/productionexportdialog.h"
#include "app/sealprinting.h"
#include "app/sealview.h"
#include "app/stamptab.h"
#include "document/workspace.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>

namespace velmora {

// m_form must already have its full size when this runs: both tabs receive it, and the stages are
// sized from it once, here, with no layout to stretch them later.
void MainWindow::buildShapeTabs(QTabWidget *tabs)
{
    m_tabs = tabs;
    // Three captions in the panel's width, with no scroll buttons hiding the last of them.
    tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 6px 6px; }"));
    tabs->setUsesScrollButtons(false);
    m_oval = new OvalTab(m_dialogs, m_form, tabs);
    tabs->addTab(m_oval, tr("Овальная печать"));
    m_stamp = new StampTab(m_dialogs, m_form, tabs);
    tabs->addTab(m_stamp, tr("Штамп"));
    m_shapes = {m_oval, m_stamp};
    for (ShapeTab *shape : std::as_const(m_shapes)) {
        // The stage runs from x = 257 to the form's right edge: a form of 1085 by 790 gives it 828
        // by 790.
        shape->stage()->setGeometry(257, 0, m_form->width() - 257, m_form->height());
        ShapeDocument *doc = &shape->document();
        // A change in a tab that is not shown is ignored, since the caption and the check describe
        // the current design; showCurrentTab refreshes both when that tab comes forward.
        connect(doc, &ShapeDocument::changed, this, [this, shape] {
            if (currentShape() == shape) {
                updateCaption();
                refreshPreflight();
            }
        });
        const ShapeTab::ActionButtons &b = shape->actionButtons();
        connect(b.check, &QPushButton::clicked, this, &MainWindow::showPreflight);
        connect(b.productionExport, &QPushButton::clicked, this, [this, shape] { exportShape(*shape); });
        connect(b.print, &QPushButton::clicked, this, [this, shape] { printShapeOf(*shape); });
        connect(b.save, &QPushButton::clicked, shape, &ShapeTab::save);
        connect(b.open, &QPushButton::clicked, this, &MainWindow::openDesign);
    }
    // Connected after both addTab calls, so that filling the tabs cannot run showCurrentTab, which
    // uses the notice, the link and the menu actions without a null check.
    connect(tabs, &QTabWidget::currentChanged, this, &MainWindow::showCurrentTab);
}

ShapeTab *MainWindow::currentShape() const
{
    // The cast gives null for a page that is not a ShapeTab, which callers read as the round seal;
    // m_tabs is null until buildShapeTabs has run.
    return m_tabs ? qobject_cast<ShapeTab *>(m_tabs->currentWidget()) : nullptr;
}

// Looked up afresh on each call, so the reference is good for the tab current at that moment and
// should not be kept across a switch.
QUndoStack &MainWindow::currentStack()
{
    ShapeTab *shape = currentShape();
    return shape ? shape->document().undoStack() : m_doc.undoStack();
}

void MainWindow::showCurrentTab()
{
    ShapeTab *shown = currentShape();
    for (QWidget *w : std::as_const(m_roundOnly))
        w->setVisible(!shown);
    // With no shape shown, nothing equals the null pointer and every stage is hidden.
    for (ShapeTab *shape : std::as_const(m_shapes))
        shape->stage()->setVisible(shape == shown);
    // The update notice and the site's address stay in sight over a shape's stage.
    m_notice->raise();
    m_link->raise();
    m_newAction->setText(shown ? tr("&Новый макет") : tr("&Новая печать…"));
    m_openAction->setText(shown ? tr("&Открыть макет…") : tr("&Загрузить шаблон…"));
    m_saveAction->setText(shown ? tr("&Сохранить макет") : tr("&Сохранить шаблон"));
    m_saveAsAction->setText(shown ? tr("Сохранить макет &как…") : tr("Сохранить шаблон &как…"));
    // The round seal's own: its 500-px view as an image, and its production diameter.
    m_saveImageAction->setEnabled(!shown);
    m_diameterAction->setEnabled(!shown);
    showUndo();
    updateCaption();
    // The selection was made among the findings of the tab just left, so it goes before the check
    // turns to the new design.
    if (m_preflight && m_preflight->isVisible())
        m_preflight->list()->clearSelection();
    refreshPreflight();
}

void MainWindow::showUndo()
{
    const QUndoStack &stack = currentStack();
    m_undoAction->setEnabled(stack.canUndo());
    m_redoAction->setEnabled(stack.canRedo());
    // The step's name is added only when there is a step, or the caption would end in a bare
    // colon.
    m_undoAction->setText(stack.canUndo() ? tr("&Отменить: %1").arg(stack.undoText()) : tr("&Отменить"));
    m_redoAction->setText(stack.canRedo() ? tr("&Повторить: %1").arg(stack.redoText()) : tr("&Повторить"));
}

bool MainWindow::offerToSaveAll()
{
    // The first refusal stops the chain: if the oval's offer returns false, the stamp is not asked
    // about, but a round seal saved just before stays saved.
    return offerToSave() && m_oval->offerToSave() && m_stamp->offerToSave();
}

void MainWindow::openDesign()
{
    if (const std::optional<QString> chosen =
            m_dialogs.openFile(Dialogs::FileKind::Design, workspace::templateFolder()))
        openDesignFile(*chosen);
}

void MainWindow::openDesignFile(const QString &path)
{
    // Read and checked whole first: a file that is refused changes no tab.
    ShapeDesign design;
    if (const Status s = readDesignFile(path, &design); !s) {
        report(s);
        return;
    }
    // The casts give both branches one type, as pointers to two sibling classes do not convert to
    // each other.
    ShapeTab *tab = kindOf(design) == ShapeKind::Oval ? static_cast<ShapeTab *>(m_oval)
                                                      : static_cast<ShapeTab *>(m_stamp);
    // The tab comes forward before its offer, so the user sees the design in question; a refusal
    // leaves that tab current with its design untouched.
    m_tabs->setCurrentWidget(tab);
    if (!tab->offerToSave())
        return;
    tab->document().adopt(design, path);
}

void MainWindow::exportShape(ShapeTab &tab)
{
    // open() returns at once, so the dialog must outlive this function: it lives on the heap and
    // deletes itself on closing.
    auto *dialog = new ProductionExportDialog(tab, m_dialogs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProductionExportDialog::placesChosen, tab.view(), &SealView::setHighlights);
    dialog->open();
}

void MainWindow::printShapeOf(ShapeTab &tab)
{
    QPrinter printer(QPrinter::HighResolution);
    // When the setup returns false, nothing is printed or reported; otherwise the outcome of
    // printing goes to report.
    if (m_dialogs.setUpPrinter(printer))
        report(printShape(tab.document(), tab.productionChoice().options, printer));
}

} // namespace velmora
