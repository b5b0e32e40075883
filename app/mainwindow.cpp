// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/dialogs.h"
#include "app/emblemink.h"
#include "app/integerfield.h"
#include "app/letterlist.h"
#include "app/linklabel.h"
#include "app/millimetretips.h"
#include "app/newsealdialog.h"
#include "app/preflightdialog.h"
#include "app/productionexportdialog.h"
#include "app/sealprinting.h"
#include "app/sealview.h"
#include "app/shapetab.h"
#include "app/undokeys.h"
#include "document/appsettings.h"
#include "document/sealoutputs.h"
#include "document/workspace.h"
#include "model/buildinfo.h"
#include "model/numbers.h"
#include "model/outputformat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyle>
#include <QUndoStack>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// How long the status bar says that a corrected ring was laid out anew.
constexpr int kRelayoutNoticeMs = 30000;
// How long what of an SVG emblem was not drawn stays in the status bar.
constexpr int kEmblemNoticeMs = 30000;

// Memos hold CR LF line breaks, as the template stores them; the widget shows plain lines.
QString memoForWidget(const QString &text)
{
    // replace() works in place, so it runs on a copy. "a\r\nb" becomes "a\nb"; a CR standing alone
    // is left as it is.
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
// The way back into the document: "a\nb" becomes "a\r\nb". The text must come with plain line
// feeds, for a "\r\n" passed in would leave as "\r\r\n".
QString memoFromWidget(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

// Each axis is worked out by itself. A length of 1085 in a room of 1920 starting at 0 begins at
// 835 / 2 = 417. A length of 1200 in a room of 1080 begins at the room's own start, so the
// overflow falls off the far end and the title bar and top left corner stay in reach.
QPoint centredTopLeft(QSize size, const QRect &available)
{
    const auto along = [](int start, int room, int length) {
        return length <= room ? start + (room - length) / 2 : start;
    };
    return {along(available.x(), available.width(), size.width()),
            along(available.y(), available.height(), size.height())};
}

// The document and the dialogs are held by reference and must outlive the window. The steps build
// on one another: buildForm makes the controls, buildMenus looks up fields among them,
// bindControls connects them to the document, and only then are the stored settings, the view and
// the caption brought in.
MainWindow::MainWindow(SealDocument &document, Dialogs &dialogs, const QString &siteUrl, QWidget *parent,
                       const UpdateProbeTiming &updateTiming)
    : QMainWindow(parent), m_doc(document), m_dialogs(dialogs), m_siteUrl(siteUrl)
{
    setObjectName(QStringLiteral("MainWindow"));
    buildForm();
    buildMenus();
    bindControls();
    m_tips = new MillimetreTips(m_doc, m_form, this);
    // What the user remembers is no edit of the design: a fresh window stays unmodified.
    const AppSettings settings;
    m_doc.setProductionSeed(settings.productionChoice());
    setComposeAtOnce(settings.composeAtOnce());
    showView();
    updateCaption();
    resize(fullSize());

    m_updateProbe = new UpdateProbe(m_siteUrl, QLatin1String(kProgramVersion), updateTiming, this);
    connect(m_updateProbe, &UpdateProbe::updateFound, this, &MainWindow::showUpdateNotice);
}

// Places the panels at fixed pixel positions on a form of fixed size. Nothing is laid out again
// when the window changes its size; the scroll area around the form takes up the difference.
void MainWindow::buildForm()
{
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("Form1"));
    m_form->setFixedSize(kFormSize);

    QWidget *left = buildLeftPanel(m_form, m_controls);
    left->setGeometry(0, 0, 256, 790);
    QWidget *centreTexts = buildCentreTextPanel(m_form, m_controls);
    centreTexts->setGeometry(257, 543, 507, 247);
    QWidget *rings = buildRingPanel(m_form, m_controls);
    rings->setGeometry(770, 19, 315, 771);

    m_view = new SealView(m_form);
    m_view->setObjectName(QStringLiteral("Image1"));
    m_view->move(262, 31);

    m_notice = new QLabel(tr("Обнаружено обновление"), m_form);
    m_notice->setObjectName(QStringLiteral("Label32"));
    m_notice->setStyleSheet(QStringLiteral("color: red"));
    m_notice->move(262, 12);
    m_notice->adjustSize();
    // Stays hidden until the probe's updateFound signal reaches showUpdateNotice.
    m_notice->hide();

    auto *coords = new QLabel(tr("Координаты x.y"), m_form);
    coords->move(773, 4);
    coords->adjustSize();
    m_pointerX = new QLabel(QStringLiteral("0"), m_form);
    m_pointerX->setObjectName(QStringLiteral("Label27"));
    // The caption's width depends on the translation, so the first number is placed 6 pixels after
    // its measured end. The second starts 32 pixels after the first, which leaves 2 pixels between
    // the boxes of 30.
    m_pointerX->setGeometry(coords->x() + coords->width() + 6, 4, 30, coords->height());
    m_pointerY = new QLabel(QStringLiteral("0"), m_form);
    m_pointerY->setObjectName(QStringLiteral("Label28"));
    m_pointerY->setGeometry(m_pointerX->x() + 32, 4, 30, coords->height());
    m_roundOnly = {centreTexts, rings, m_view, coords, m_pointerX, m_pointerY};
    // buildLeftPanel returns a plain QWidget, but the panel has to be a tab widget: the cast gives
    // null for anything else.
    buildShapeTabs(qobject_cast<QTabWidget *>(left));

    m_link = new LinkLabel(m_form);
    m_link->setObjectName(QStringLiteral("Label30"));
    m_link->setText(m_siteUrl);
    m_link->adjustSize();
    // Top right; a longer address than the corner holds moves left to stay whole.
    m_link->move(std::min(980, m_form->width() - m_link->width()), 0);

    // The form keeps its size; a screen too small for it gets scroll bars, not a cut.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("FormScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The form was made without a parent. From here the scroll area owns it and deletes it along
    // with itself.
    m_scroll->setWidget(m_form);
    setCentralWidget(m_scroll);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
}

// Has to run after buildForm, since it takes the undo stacks from m_shapes and finds the fields to
// watch among the children of m_form. A field added to the form later would not be watched.
void MainWindow::buildMenus()
{
    // The slot may be a member function of the window or a lambda, hence its open type. With the
    // window as the context, the connection ends when the window does.
    const auto add = [this](QMenu *menu, const char *name, const QString &text, QList<QKeySequence> keys,
                            auto slot) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    using K = QKeySequence;

    QMenu *file = menuBar()->addMenu(tr("&Файл"));
    file->setObjectName(QStringLiteral("menuFile"));
    // The file actions act on the design of the tab shown.
    m_newAction = add(file, "actionNewSeal", tr("&Новая печать…"), {K(Qt::CTRL | Qt::Key_N)}, [this] {
        if (ShapeTab *shape = currentShape())
            shape->startNew();
        else
            newSeal();
    });
    m_openAction =
        add(file, "actionOpenTemplate", tr("&Загрузить шаблон…"), {K(Qt::CTRL | Qt::Key_O)}, [this] {
            if (currentShape())
                openDesign();
            else
                loadTemplate();
        });
    m_saveAction =
        add(file, "actionSaveTemplate", tr("&Сохранить шаблон"), {K(Qt::CTRL | Qt::Key_S)}, [this] {
            if (ShapeTab *shape = currentShape())
                shape->save();
            else
                saveTemplate();
        });
    m_saveAsAction = add(file, "actionSaveTemplateAs", tr("Сохранить шаблон &как…"),
                         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] {
                             if (ShapeTab *shape = currentShape())
                                 shape->saveAs();
                             else
                                 saveTemplateAs();
                         });
    file->addSeparator();
    m_saveImageAction = add(file, "actionSaveImage", tr("Сохранить &печать в файл…"),
                            {K(Qt::CTRL | Qt::Key_E)}, &MainWindow::exportImage);
    add(file, "actionProductionExport", tr("&Экспорт для производства…"),
        {K(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, [this] {
            if (ShapeTab *shape = currentShape())
                exportShape(*shape);
            else
                exportForProduction();
        });
    add(file, "actionPrint", tr("П&ечать…"), {K(Qt::CTRL | Qt::Key_P)}, [this] {
        if (ShapeTab *shape = currentShape())
            printShapeOf(*shape);
        else
            print();
    });
    add(file, "actionPreflight", tr("Про&верка…"), {K(Qt::Key_F7)}, &MainWindow::showPreflight);
    m_diameterAction = add(file, "actionDiameter", tr("&Диаметр печати…"), {}, &MainWindow::chooseDiameter);
    file->addSeparator();
    add(file, "actionQuit", tr("&Выход"), {K(Qt::CTRL | Qt::Key_Q)}, &MainWindow::close);

    QMenu *edit = menuBar()->addMenu(tr("&Правка"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    m_undoAction = add(edit, "actionUndo", tr("&Отменить"), {K(Qt::CTRL | Qt::Key_Z)}, [this] {
        if (ShapeTab *shape = currentShape())
            shape->document().undoStack().undo();
        else
            m_doc.undo();
    });
    m_redoAction = add(edit, "actionRedo", tr("&Повторить"),
                       {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)}, [this] {
                           if (ShapeTab *shape = currentShape())
                               shape->document().undoStack().redo();
                           else
                               m_doc.redo();
                       });
    edit->addSeparator();
    add(edit, "actionFitAll", tr("Подогнать &всё"), {}, [this] {
        if (ShapeTab *shape = currentShape())
            report(shape->document().fit());
        else
            fitAll();
    });

    QMenu *help = menuBar()->addMenu(tr("&Справка"));
    help->setObjectName(QStringLiteral("menuHelp"));
    add(help, "actionAbout", tr("&О программе"), {}, &MainWindow::showAbout);

    // Each design has an undo stack of its own, and all of them report to the same two slots.
    // Neither is told which stack has changed, so updateCaption looks up the tab shown for itself.
    QList<QUndoStack *> stacks{&m_doc.undoStack()};
    for (ShapeTab *shape : std::as_const(m_shapes))
        stacks << &shape->document().undoStack();
    for (QUndoStack *stack : std::as_const(stacks)) {
        connect(stack, &QUndoStack::indexChanged, this, &MainWindow::showUndo);
        connect(stack, &QUndoStack::cleanChanged, this, &MainWindow::updateCaption);
    }
    // What the status bar offered to bring back is back, or another step took its place.
    connect(m_undoAction, &QAction::triggered, statusBar(), &QStatusBar::clearMessage);
    showUndo();

    m_undoKeys = new UndoKeys(m_undoAction, m_redoAction, this);
    for (QWidget *field : m_form->findChildren<QAbstractSpinBox *>())
        m_undoKeys->watch(field);
    // findChildren searches through all levels, so the inner line edits of the spin boxes watched
    // above are found here as well.
    for (QWidget *field : m_form->findChildren<QLineEdit *>())
        m_undoKeys->watch(field);
    for (QWidget *field : m_form->findChildren<QPlainTextEdit *>())
        m_undoKeys->watch(field);
    // Typing in another field, or in the same one again after leaving it, is a new step.
    // Focus also moves while the window is being taken apart, so the document, which outlives
    // it, receives the signal.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        connect(app, &QApplication::focusChanged, &m_doc, [doc = &m_doc] { doc->breakMerging(); });
        for (ShapeTab *shape : std::as_const(m_shapes))
            connect(app, &QApplication::focusChanged, shape, [shape] { shape->breakMerging(); });
    }
    showCurrentTab();
}

// The size at which the whole form is seen without scroll bars. The bars are counted by their size
// hints because the constructor asks before the window has been laid out.
QSize MainWindow::fullSize() const
{
    return {kFormSize.width(),
            kFormSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height()};
}

// Works out the window's inner size for a screen. With a full size of 1100 by 900, a screen of
// 1366 by 768, a frame of 8 by 32 and bars of 16, the room is 1358 by 736. The height is cut to
// 736, and the width grows to 1116 to hold the vertical bar.
QSize MainWindow::fittedSize(QSize full, QSize available, QSize frame, int scrollBarExtent)
{
    // However small the screen or large the frame, the room counts as at least 200 by 150, so the
    // result cannot turn zero or negative.
    const QSize room = (available - frame).expandedTo(QSize(200, 150));
    bool cutHeight = full.height() > room.height();
    bool cutWidth = full.width() > room.width();
    // A scroll bar along one side takes room from the other.
    if (cutHeight && !cutWidth)
        cutWidth = full.width() + scrollBarExtent > room.width();
    // Applies only where the width alone was cut from the start, since the test above sets
    // cutWidth only when the height is cut already. A full size of 1100 by 730 in a room of 1000
    // by 740 is such a case: with a bar of 16 the height needs 746, so both sides are cut.
    if (cutWidth && !cutHeight)
        cutHeight = full.height() + scrollBarExtent > room.height();
    // A side that is cut takes all the room there is. A side that fits is widened by one bar if
    // the other side is cut, as the bar would otherwise cover part of the form and call for a
    // second bar.
    const int width = cutWidth ? room.width() : full.width() + (cutHeight ? scrollBarExtent : 0);
    const int height = cutHeight ? room.height() : full.height() + (cutWidth ? scrollBarExtent : 0);
    return {width, height};
}

void MainWindow::fitToScreen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    QSize frame = frameGeometry().size() - geometry().size();
    // Before the window manager has framed the window, its frame is a guess: borders and a
    // title bar.
    if (frame.isNull())
        frame = QSize(8, 8 + style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize full = fullSize();
    // The window may grow to the full form and both scroll bars, beyond which there is nothing
    // more to show. fittedSize adds one bar at most to a side, so this limit does not get in the
    // way of the resize below.
    setMaximumSize(full + QSize(extent, extent));
    resize(fittedSize(full, screen->availableGeometry().size(), frame, extent));
    // Centred by its own size: the frame's real margins are known only once it is shown.
    move(centredTopLeft(size(), screen->availableGeometry()));
}

// Only the first showing fits the window to the screen. A later one, after the window was hidden
// for instance, keeps the size and place the user has given it.
void MainWindow::showEvent(QShowEvent *event)
{
    if (!m_fitted) {
        m_fitted = true;
        fitToScreen();
    }
    QMainWindow::showEvent(event);
}

// Unsaved changes are offered for saving first; cancelling keeps the window and the design.
// Closing ends the run: a check not yet begun never starts, a pending request is dropped.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!offerToSaveAll()) {
        event->ignore();
        return;
    }
    // A check panel still open has its place remembered here; one closed earlier did so on its own
    // finished signal.
    if (m_preflight && m_preflight->isVisible())
        m_preflightPlace->remember();
    m_updateProbe->cancel();
    QMainWindow::closeEvent(event);
}

// True means that the caller may go on: nothing was unsaved, the user gave the changes up, or the
// save succeeded. A save that fails, or whose file dialog is cancelled, gives false just as Cancel
// does, so the design is not lost. Only the round seal's document is asked about here.
bool MainWindow::offerToSave()
{
    if (m_doc.undoStack().isClean())
        return true;
    const QString name = templatePath().isEmpty() ? tr("без имени") : QFileInfo(templatePath()).fileName();
    switch (m_dialogs.askToSave(name)) {
    case Dialogs::SaveChoice::Save:
        return templatePath().isEmpty() ? saveTemplateAs() : saveTemplateTo(templatePath());
    case Dialogs::SaveChoice::Discard:
        return true;
    case Dialogs::SaveChoice::Cancel:
        break;
    }
    return false;
}

// Fields, boxes and texts are filled from the document before their change signals are connected,
// so the filling makes no undo step. Afterwards the traffic goes both ways: a widget sets the
// document, and the document's signal comes back to a show method that updates the widget without
// setting off the widget's own signal. That is what keeps the two from calling each other in a
// circle.
void MainWindow::bindControls()
{
    WindowControls &c = m_controls;
    for (std::size_t i = 0; i < kIntFieldCount; ++i) {
        // The index doubles as the enum value, so c.ints[i] must be the widget of IntField(i). The
        // switches below follow the same rule, and a changed order on one side would tie fields to
        // the wrong values.
        const auto f = IntField(i);
        IntegerField *field = c.ints[i];
        field->showText(m_doc.intText(f));
        connect(field, &IntegerField::textEdited, this,
                [this, f](const QString &text) { m_doc.setIntText(f, text); });
    }
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto s = Switch(i);
        QCheckBox *box = c.switches[i];
        box->setChecked(m_doc.isChecked(s));
        connect(box, &QCheckBox::toggled, this, [this, s](bool on) { m_doc.setChecked(s, on); });
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const TextField t = ringControls(ring).text;
        QLineEdit *edit = c.ringTexts[std::size_t(ring)];
        edit->setText(m_doc.text(t));
        connect(edit, &QLineEdit::textChanged, this,
                [this, t](const QString &text) { m_doc.setText(t, text); });
        connect(c.clearButtons[std::size_t(ring)], &QPushButton::clicked, this, [this, ring] {
            // The picked letter is a record of the table about to be cleared. Forgotten here, it
            // cannot be dragged or turned by the wheel afterwards. A letter picked in another ring
            // stays picked.
            if (m_picked && m_picked->ring == ring)
                m_picked.reset();
            m_doc.clearLetterTable(ring);
        });
        connect(c.lists[std::size_t(ring)], &LetterList::rowChosen, this,
                [this, ring](int row) { report(m_doc.chooseLetter(ring, row)); });
        showLetterTable(ring);
    }
    for (int i = 0; i < 2; ++i) {
        const TextField t = i == 0 ? TextField::Memo1 : TextField::Memo2;
        QPlainTextEdit *memo = c.memos[std::size_t(i)];
        memo->setPlainText(memoForWidget(m_doc.text(t)));
        // Unlike the signal of a line edit, this one carries no text, so the memo is captured and
        // read when the signal comes.
        connect(memo, &QPlainTextEdit::textChanged, this,
                [this, t, memo] { m_doc.setText(t, memoFromWidget(memo->toPlainText())); });
    }
    for (int ring = 0; ring < 3; ++ring) {
        connect(c.applyButtons[std::size_t(ring)], &QPushButton::clicked, this,
                [this, ring] { report(m_doc.applyLetter(ring)); });
    }
    for (int k = 0; k < kCentreTextCount; ++k)
        connect(c.centreTextButtons[std::size_t(k)], &QPushButton::clicked, this,
                [this, k] { m_doc.centreText(k); });
    connect(c.centreEmblemButton, &QPushButton::clicked, this, [this] { m_doc.centreEmblem(); });
    connect(c.fitEmblemButton, &QPushButton::clicked, this, [this] { m_doc.fitEmblem(); });
    bindEmblemInk(m_doc, c, this);
    // The limits are read at each click and not once at binding, so a fit goes by those stored at
    // that moment.
    for (int ring = 0; ring < kRingCount; ++ring)
        connect(c.fitRingButtons[std::size_t(ring)], &QPushButton::clicked, this,
                [this, ring] { report(m_doc.fitRing(ring, AppSettings().preflightLimits())); });
    for (int k = 0; k < kCentreTextCount; ++k)
        connect(c.fitCentreButtons[std::size_t(k)], &QPushButton::clicked, this,
                [this, k] { report(m_doc.fitCentreText(k, AppSettings().preflightLimits())); });
    connect(c.fitAll, &QPushButton::clicked, this, &MainWindow::fitAll);
    // A click stores the setting and applies it at once. setComposeAtOnce then finds the box
    // already in the wanted state and leaves it alone.
    connect(c.composeAtOnce, &QCheckBox::toggled, this, [this](bool on) {
        AppSettings().setComposeAtOnce(on);
        setComposeAtOnce(on);
    });

    connect(&m_doc, &SealDocument::intFieldChanged, this, &MainWindow::showIntField);
    connect(&m_doc, &SealDocument::switchChanged, this, &MainWindow::showSwitch);
    connect(&m_doc, &SealDocument::textChanged, this, &MainWindow::showText);
    connect(&m_doc, &SealDocument::letterTableChanged, this, &MainWindow::showLetterTable);
    connect(&m_doc, &SealDocument::selectionChanged, this, &MainWindow::showSelection);
    connect(&m_doc, &SealDocument::viewChanged, this, &MainWindow::showView);
    connect(&m_doc, &SealDocument::autoComposed, this, &MainWindow::reportUnasked);
    connect(&m_doc, &SealDocument::templatePathChanged, this, &MainWindow::updateCaption);
    connect(&m_doc, &SealDocument::productionChanged, this, &MainWindow::refreshPreflight);
    // These signals already lead to the show methods above. They come here a second time because a
    // changed number, switch, text or font can leave a ring's letters laid out for values that no
    // longer hold.
    connect(&m_doc, &SealDocument::intFieldChanged, this, &MainWindow::updateLayoutHints);
    connect(&m_doc, &SealDocument::switchChanged, this, &MainWindow::updateLayoutHints);
    connect(&m_doc, &SealDocument::textChanged, this, &MainWindow::updateLayoutHints);
    connect(&m_doc, &SealDocument::fontsChanged, this, &MainWindow::updateLayoutHints);
    connect(&m_doc, &SealDocument::fontsChanged, this, &MainWindow::updateRingFontButtons);
    connect(&m_doc, &SealDocument::ringStatesChanged, this, &MainWindow::updateLayoutHints);
    // Rings count from 0 in the code and from 1 for the user, so ring 0 is announced as ring 1.
    // The message leaves after its time is up, or at once when the undo action is triggered.
    connect(&m_doc, &SealDocument::correctionsDropped, this, [this](int ring) {
        statusBar()->showMessage(
            tr("кольцо %1 разложено заново: правки вручную сброшены, Ctrl+Z вернёт").arg(ring + 1),
            kRelayoutNoticeMs);
    });

    connect(c.button3, &QPushButton::clicked, this, &MainWindow::compose);
    connect(c.button7, &QPushButton::clicked, this, &MainWindow::chooseFont);
    connect(c.button35, &QPushButton::clicked, this, &MainWindow::chooseFont);
    // The first ring has no button in this array, since button7 and button35 open its font. Ring 1
    // therefore finds its button at index 0.
    for (int ring = 1; ring < kRingCount; ++ring)
        connect(c.ringFontButtons[std::size_t(ring - 1)], &QPushButton::clicked, this,
                [this, ring] { chooseRingFont(ring); });
    connect(c.button8, &QPushButton::clicked, this, &MainWindow::chooseColor);
    connect(c.button14, &QPushButton::clicked, this, &MainWindow::exportImage);
    connect(c.button15, &QPushButton::clicked, this, [this] { saveTemplateAs(); });
    connect(c.button16, &QPushButton::clicked, this, &MainWindow::loadTemplate);
    connect(c.button18, &QPushButton::clicked, this, [this] { report(m_doc.blur()); });
    connect(c.button21, &QPushButton::clicked, this, &MainWindow::loadEmblem);
    connect(c.productionExport, &QPushButton::clicked, this, &MainWindow::exportForProduction);
    connect(c.print, &QPushButton::clicked, this, &MainWindow::print);
    connect(c.preflight, &QPushButton::clicked, this, &MainWindow::showPreflight);

    connect(m_view, &SealView::pointerMoved, this, [this](int x, int y) {
        m_pointerX->setText(QString::number(x));
        m_pointerY->setText(QString::number(y));
        // The hand tells that a letter under the pointer can be taken and moved.
        if (!m_draggingLetter)
            m_view->setCursor(m_doc.letterAt(QPoint(x, y)) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    });
    connect(m_view, &SealView::pressed, this, &MainWindow::pressOnSeal);
    connect(m_view, &SealView::dragged, this, &MainWindow::dragOnSeal);
    connect(m_view, &SealView::released, this, [this] {
        m_draggingLetter = false;
        // Opened in pressOnSeal and ended here, the step spans all the moves of one drag.
        m_dragStep.reset();
        m_view->setCursor(Qt::OpenHandCursor);
    });
    connect(m_view, &SealView::wheelTurned, this, &MainWindow::turnOnSeal);
    connect(m_link, &LinkLabel::clicked, this, [this] { m_dialogs.openUrl(m_siteUrl); });

    // showSwitch keeps this button in step later, but it runs only when the switch changes, so the
    // starting state has to be set here.
    c.button35->setEnabled(m_doc.isChecked(Switch::CheckBox16));
    updateApplyButtons();
    updateLayoutHints();
    updateRingFontButtons();
}

// The field's showText does not report the change, so no signal blocker is needed, unlike for the
// boxes and texts below.
void MainWindow::showIntField(IntField f)
{
    m_controls.ints[std::size_t(f)]->showText(m_doc.intText(f));
}

void MainWindow::showSwitch(Switch s)
{
    QCheckBox *box = m_controls.switches[std::size_t(s)];
    if (box->isChecked() != m_doc.isChecked(s)) {
        // Reached when the change came from somewhere other than the box, such as an undo. Without
        // the blocker the toggled signal would set the document again.
        const QSignalBlocker block(box);
        box->setChecked(m_doc.isChecked(s));
    }
    // Stands outside the comparison on purpose: after a click the box agrees with the document
    // already, yet the button still has to follow.
    if (s == Switch::CheckBox16)
        m_controls.button35->setEnabled(m_doc.isChecked(s));
}

void MainWindow::showText(TextField t)
{
    if (t == TextField::Memo1 || t == TextField::Memo2) {
        QPlainTextEdit *memo = m_controls.memos[t == TextField::Memo1 ? 0 : 1];
        const QString shown = memoForWidget(m_doc.text(t));
        // setPlainText puts the cursor at the start and clears the widget's own undo history.
        // While the user types, the document's signal comes back with the very text shown, and
        // this comparison keeps the cursor where it is.
        if (memo->toPlainText() != shown) {
            const QSignalBlocker block(memo);
            memo->setPlainText(shown);
        }
        return;
    }
    // Looks for the ring whose text this is; a text that belongs to no ring changes nothing. The
    // comparison below guards the cursor here too, since setText would move it to the end of the
    // line at every letter typed in the middle.
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (ringControls(ring).text != t)
            continue;
        QLineEdit *edit = m_controls.ringTexts[std::size_t(ring)];
        if (edit->text() != m_doc.text(t)) {
            const QSignalBlocker block(edit);
            edit->setText(m_doc.text(t));
        }
    }
}

// Goes by the number of rows: with an equal count the values are patched one by one, otherwise the
// whole list is replaced.
void MainWindow::showLetterTable(int ring)
{
    QStringListModel *model = m_controls.listModels[std::size_t(ring)];
    const LetterTable &rows = m_doc.letterTable(ring);
    if (model->rowCount() == rows.size()) {
        // A rewritten value keeps the list's selection and scroll position.
        for (int i = 0; i < rows.size(); ++i) {
            // Rows that already agree are skipped, so only those that differ are written to the
            // model.
            const QModelIndex index = model->index(i);
            if (model->data(index).toString() != rows.at(i))
                model->setData(index, rows.at(i));
        }
    } else {
        // A new list forgets its current row; the ring's chosen letter is shown again.
        model->setStringList(rows);
        showSelection(ring);
    }
}

void MainWindow::showSelection(int ring)
{
    // Only an undo moves the selection behind the list's back; the list follows it quietly (a
    // current row set from here chooses nothing).
    LetterList *list = m_controls.lists[std::size_t(ring)];
    const LetterSelection &sel = m_doc.selection(ring);
    const QModelIndex row = list->model()->index(sel.index, 0);
    // An invalid index stands for no row. It is used when no letter is chosen and when the chosen
    // index lies past the end of the table. Two invalid indexes compare equal, so a list that
    // shows nothing and should show nothing is left alone below.
    const QModelIndex shown = sel.letter.isEmpty() || !row.isValid() ? QModelIndex() : row;
    if (list->currentIndex() == shown)
        return;
    if (shown.isValid())
        list->setCurrentIndex(shown);
    else
        list->selectionModel()->clear();
}

// Updates the picture together with what hangs on it: the apply buttons need a stamp, and the
// check needs a seal. The constructor calls this before any check panel exists, which
// refreshPreflight allows for.
void MainWindow::showView()
{
    m_view->showImage(m_doc.viewImage(), m_doc.viewSize());
    updateApplyButtons();
    refreshPreflight();
}

void MainWindow::updateApplyButtons()
{
    for (QPushButton *b : m_controls.applyButtons)
        b->setEnabled(m_doc.hasStamp());
}

void MainWindow::updateLayoutHints()
{
    for (int ring = 0; ring < kRingCount; ++ring)
        m_controls.layoutHints[std::size_t(ring)]->setVisible(m_doc.layoutOutdated(ring));
}

void MainWindow::updateRingFontButtons()
{
    // Only the normal and the bold weight have a name; any other is shown as its number.
    const auto weightName = [](int weight) {
        return weight == kNormalWeight ? tr("обычный")
               : weight == kBoldWeight ? tr("полужирный")
                                       : QString::number(weight);
    };
    for (int ring = 1; ring < kRingCount; ++ring) {
        // This is the font in force for the ring, its own or the shared one. ownRingFont below
        // decides only how the tip words it.
        const FontSpec font = m_doc.ringDrawFont(ring);
        const QString tip = m_doc.ownRingFont(ring) ? tr("Свой шрифт кольца: %1, %2 пт, %3")
                                                    : tr("Как у колец: %1, %2 пт, %3");
        setTipPart(m_controls.ringFontButtons[std::size_t(ring - 1)], "fontTip",
                   tip.arg(font.face).arg(font.pointSize).arg(weightName(font.weight)));
    }
}

// Qt replaces "[*]" in a title with an asterisk while the window counts as modified, and with
// nothing otherwise. An unsaved "a.txt" thus reads "a.txt* - " and the program's name. The title
// is set first because Qt warns when a window is marked as modified and its title has no such
// placeholder.
void MainWindow::updateCaption()
{
    const QString program = tr("Velmora ver %1").arg(QLatin1String(kProgramVersion));
    if (ShapeTab *shape = currentShape()) {
        setWindowTitle(shape->shownName() + QStringLiteral("[*] - ") + program);
        setWindowModified(shape->document().isModified());
        return;
    }
    setWindowTitle(templatePath().isEmpty()
                       ? program + QStringLiteral("[*]")
                       : QFileInfo(templatePath()).fileName() + QStringLiteral("[*] - ") + program);
    setWindowModified(!m_doc.undoStack().isClean());
}

// A success shows nothing, so a caller can pass a result straight in without testing it.
void MainWindow::report(const Status &status)
{
    if (!status)
        m_dialogs.showError(status.title(), status.message());
}

// For results of work that may repeat with each keystroke or mouse move. A failure is shown once
// and then kept quiet as long as the same message comes back. A success clears the memory, so the
// same failure later on is shown again, as is a different message at any time.
void MainWindow::reportUnasked(const Status &status)
{
    if (status) {
        m_shownUnaskedError.clear();
    } else if (status.message() != m_shownUnaskedError) {
        m_shownUnaskedError = status.message();
        report(status);
    }
}

void MainWindow::setComposeAtOnce(bool on)
{
    if (m_controls.composeAtOnce->isChecked() != on) {
        // The toggled signal would store the setting and call this method a second time.
        const QSignalBlocker block(m_controls.composeAtOnce);
        m_controls.composeAtOnce->setChecked(on);
    }
    m_doc.setComposeAtOnce(on);
}

// A letter takes five rows of its ring's table, so record 3 begins at row 15. The record comes
// from the picture, which may be older than the table; one that is no longer there gives false and
// leaves the selection and the picked letter as they were.
bool MainWindow::selectLetter(int ring, int record)
{
    const int row = record * 5;
    if (row < 0 || row >= m_doc.letterTable(ring).size())
        return false;
    LetterList *list = m_controls.lists[std::size_t(ring)];
    const QModelIndex index = m_controls.listModels[std::size_t(ring)]->index(row);
    list->setCurrentIndex(index);
    list->scrollTo(index);
    // Setting the current row from code chooses nothing, so the document is told here.
    report(m_doc.chooseLetter(ring, row));
    const RingControls &rc = ringControls(ring);
    // The two values are read after the choice because dragOnSeal adds the pointer's way to them,
    // so they have to belong to the letter just chosen. The place of the grab stays empty until
    // pressOnSeal fills it in; a turn of the wheel does without it.
    m_picked = PickedLetter{ring, record, {}, m_doc.value(rc.x), m_doc.value(rc.y)};
    return true;
}

void MainWindow::pressOnSeal(QPoint pixel)
{
    // Cleared first, so that a press beside the letters, or on one no longer in the table, cannot
    // go on with an earlier drag.
    m_draggingLetter = false;
    const std::optional<ItemOrigin> hit = m_doc.letterAt(pixel);
    if (!hit || !selectLetter(hit->group, hit->index))
        return;
    m_picked->grabbedAt = m_doc.sealPixel(pixel);
    m_draggingLetter = true;
    // Opened after the choice, which stays a step of its own (and merges with other choices).
    m_dragStep.reset();
    m_dragStep.emplace(m_doc, SealDocument::moveLabel(hit->group));
    m_view->setCursor(Qt::ClosedHandCursor);
}

// Each move is reckoned from the place of the press and not from the last move, so a skipped or
// repeated mouse event does not shift the letter off the pointer.
void MainWindow::dragOnSeal(QPoint pixel)
{
    // Both are tested because clearing the ring or replacing the design drops the picked letter
    // without ending the drag.
    if (!m_draggingLetter || !m_picked)
        return;
    // In seal pixels, so that a mirrored view moves the letter the way the pointer goes.
    const QPoint moved = m_doc.sealPixel(pixel) - m_picked->grabbedAt;
    // The sums are made in 64 bits, where two ints cannot overflow, and then held within the range
    // of int: 2147483647 moved by 5 stays 2147483647.
    const auto field = [](qint64 v) {
        return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // A move that fails would fail again at the next mouse event, so the message goes through
    // reportUnasked and appears once.
    reportUnasked(m_doc.moveLetter(m_picked->ring, field(qint64(m_picked->x) + moved.x()),
                                   field(qint64(m_picked->y) + moved.y())));
}

// A turn over a letter not yet picked picks it first. Over the picked letter itself, or over no
// letter, the former pick stays, so a run of turns does not choose the same letter again and
// again.
void MainWindow::turnOnSeal(QPoint pixel, int degrees)
{
    if (const std::optional<ItemOrigin> hit = m_doc.letterAt(pixel);
        hit && !(m_picked && m_picked->ring == hit->group && m_picked->record == hit->index)) {
        if (!selectLetter(hit->group, hit->index))
            return;
    }
    // The letter picked last keeps turning when the turn has taken it from under the pointer,
    // as long as it is still its ring's chosen letter.
    if (!m_picked || m_doc.selection(m_picked->ring).index != m_picked->record * 5 ||
        m_picked->record * 5 >= m_doc.letterTable(m_picked->ring).size())
        return;
    constexpr qint64 kBurstGapMs = 1000;
    // Turns at most a second apart may merge into one undo step; the first turn and one after a
    // longer pause begin a new one. The clock restarts at each turn, so a steady run counts as one
    // burst however long it lasts. A timer never started has no meaningful elapsed time, hence
    // isValid first.
    if (!m_sinceLastTurn.isValid() || m_sinceLastTurn.elapsed() > kBurstGapMs)
        m_doc.breakMerging();
    m_sinceLastTurn.start();
    reportUnasked(m_doc.turnLetter(m_picked->ring, degrees));
}

void MainWindow::showUpdateNotice()
{
    m_notice->show();
}

void MainWindow::compose()
{
    const Status status = m_doc.compose();
    // A failure the user asked for is shown each time. Its message is remembered as well, so that
    // composing at once, failing in the same way right after, does not show it again.
    m_shownUnaskedError = status ? QString() : status.message();
    report(status);
}

void MainWindow::chooseFont()
{
    if (const std::optional<FontSpec> font = m_dialogs.chooseFont(m_doc.firstRingFont()))
        m_doc.setFirstRingFont(*font);
}

void MainWindow::chooseRingFont(int ring)
{
    const std::optional<Dialogs::RingFontChoice> choice =
        m_dialogs.chooseRingFont(ring, m_doc.ringDrawFont(ring));
    if (!choice)
        return;
    // A following ring confirmed in the ring font as it is keeps following it.
    const FontSpec &ringFont = m_doc.ringFont();
    // The colour is left out, since the dialog for these rings chooses only a face, a size and a
    // weight. Comparing it could make an unchanged font look like one of the ring's own.
    const auto same = [&](const FontSpec &f) {
        return f.face == ringFont.face && f.pointSize == ringFont.pointSize && f.weight == ringFont.weight;
    };
    if (!m_doc.ownRingFont(ring) && choice->own && same(*choice->own))
        return;
    // An empty value is passed on too: it means that the ring follows the ring font from now on.
    m_doc.setOwnRingFont(ring, choice->own);
}

void MainWindow::chooseColor()
{
    if (const std::optional<ColorRef> color = m_dialogs.chooseColor(m_doc.chosenColor()))
        m_doc.setChosenColor(*color);
}

void MainWindow::exportImage()
{
    // The empty name lets the dialog propose the one last chosen. windowImageName settles the
    // final name before the question about replacing is asked, so that question concerns the very
    // file exportView will write.
    const std::optional<QString> path =
        m_dialogs.saveFileAs(Dialogs::FileKind::Image, workspace::stampFolder(), {}, &windowImageName);
    if (!path)
        return;
    report(m_doc.exportView(*path));
}

void MainWindow::saveTemplate()
{
    if (templatePath().isEmpty())
        saveTemplateAs();
    else
        saveTemplateTo(templatePath());
}

// True only when the template has been written. offerToSave relies on this: a cancelled dialog
// must not count as saved.
bool MainWindow::saveTemplateAs()
{
    // A name chosen without an extension, such as "seal", gets ".txt" before saveFileAs looks for
    // an existing file.
    const std::optional<QString> path = m_dialogs.saveFileAs(
        Dialogs::FileKind::Template, workspace::templateFolder(), {},
        [](const QString &chosen) { return withExtensionUnlessPresent(chosen, QStringLiteral(".txt")); });
    return path && saveTemplateTo(*path);
}

bool MainWindow::saveTemplateTo(const QString &path)
{
    const Status status = m_doc.saveTemplate(path);
    report(status);
    if (!status)
        return false;
    // The path is taken over only after a successful save. Had it been set before, a failed save
    // would leave the caption and the next plain save pointing at a file that does not hold the
    // design.
    m_doc.setTemplatePath(path);
    return true;
}

void MainWindow::loadTemplate()
{
    if (const std::optional<QString> chosen =
            m_dialogs.openFile(Dialogs::FileKind::Template, workspace::templateFolder()))
        loadTemplateFile(*chosen);
}

void MainWindow::loadTemplateFile(const QString &path)
{
    // Goes by what follows the last dot, in capitals or not, so "a.b.VELMORA" is opened as a
    // design. Any other name is read as a template.
    if (QFileInfo(path).suffix().compare(QLatin1String("velmora"), Qt::CaseInsensitive) == 0) {
        openDesignFile(path);
        return;
    }
    report(m_doc.loadTemplate(path));
}

void MainWindow::loadEmblem()
{
    // A cancelled file dialog is not sorted out here: its nullopt goes to the document as it is,
    // and the status that comes back is treated like any other.
    const Status loaded =
        m_doc.loadEmblem(m_dialogs.openFile(Dialogs::FileKind::Emblem, workspace::emblemFolder()));
    report(loaded);
    // What of an SVG could not be drawn stays named in the check; here it is said at once.
    if (loaded && !m_doc.emblemWarnings().isEmpty())
        statusBar()->showMessage(tr("герб: %1").arg(m_doc.emblemWarnings().join(QLatin1Char(' '))),
                                 kEmblemNoticeMs);
}

void MainWindow::newSeal()
{
    // Read once and captured, so that the dialog and the design made from it go by the same limits
    // even if the stored ones change while the dialog is open.
    const PreflightLimits limits = AppSettings().preflightLimits();
    auto *dialog = new NewSealDialog(m_dialogs, limits, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The question about unsaved changes is handed over as a callback and not asked here, so
    // merely opening the dialog does not raise it.
    dialog->setBeforeDone([this] { return offerToSave(); });
    // open() below returns at once, so the design is replaced when this signal comes. The dialog
    // can still be read then, because deletion on close is put off until control returns to the
    // event loop.
    connect(dialog, &QDialog::accepted, this, [this, dialog, limits] {
        // The picked letter belongs to the design being replaced; kept, it could point at a
        // different letter of the new one.
        m_picked.reset();
        report(m_doc.replaceDesign(dialog->settings(), dialog->emblem(), limits));
    });
    dialog->open();
}

void MainWindow::exportForProduction()
{
    // Window-modal but not blocking: the window's tests drive the dialog like any other.
    auto *dialog = new ProductionExportDialog(m_doc, m_dialogs, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ProductionExportDialog::placesChosen, m_view, &SealView::setHighlights);
    dialog->open();
}

void MainWindow::print()
{
    // High resolution makes the printer object work in the device's own dots and not in those of
    // the screen. setUpPrinter changes this same object, which then carries the chosen printer and
    // page to printSeal.
    QPrinter printer(QPrinter::HighResolution);
    if (m_dialogs.setUpPrinter(printer))
        report(printSeal(m_doc, printer));
}

void MainWindow::fitAll()
{
    // The limits the check was last given, so that what fitting aims at is what it checks.
    report(m_doc.fitAll(AppSettings().preflightLimits()));
}

void MainWindow::showPreflight()
{
    // Only the round seal has to be composed first; a shape tab can be checked at any time.
    if (!currentShape() && !m_doc.viewHasImage()) {
        report(Status::error(tr("There is no seal to check yet: press \"создать печать\" first.")));
        return;
    }
    // The panel is made at first use and kept, so its connections are made once. Later calls only
    // show it again and refresh it.
    if (!m_preflight) {
        m_preflight = new PreflightDialog(m_dialogs, this);
        // The places are shown on the view of the design checked.
        connect(m_preflight, &PreflightDialog::placesChosen, this,
                [this](const QList<QRectF> &places, bool round) {
                    (currentShape() ? currentShape()->view() : m_view)->setHighlights(places, round);
                });
        connect(m_preflight, &PreflightDialog::limitsChanged, this, &MainWindow::refreshPreflight);
        connect(m_preflight, &PreflightDialog::diameterEntered, this, &MainWindow::setDiameterText);
        connect(m_preflight, &PreflightDialog::fixRequested, this,
                [this](const std::vector<FindingRemedy> &remedies) {
                    report(m_doc.applyRemedies(remedies, m_preflight->limits()));
                    refreshPreflight();
                });
        m_preflightPlace = std::make_unique<BesidePlacement>(m_preflight, this, m_view);
        connect(m_preflight, &QDialog::finished, this, [this] { m_preflightPlace->remember(); });
    }
    // Only a hidden panel is placed; one already open stays where the user has moved it and is
    // merely raised.
    if (!m_preflight->isVisible())
        m_preflightPlace->place();
    m_preflight->show();
    m_preflight->raise();
    m_preflight->activateWindow();
    // Comes after show(), because refreshPreflight does nothing while the panel is hidden.
    refreshPreflight();
}

void MainWindow::refreshPreflight()
{
    // Runs at every change of the view or the production options, so the check is skipped unless
    // someone can see its result.
    if (!m_preflight || !m_preflight->isVisible())
        return;
    if (ShapeTab *shape = currentShape()) {
        // The limits go in before check() is called, so that the findings are measured by what the
        // panel shows.
        shape->document().setLimits(m_preflight->limits());
        m_preflight->showShapeFindings(shape->document().check(), shape->document().sizeMm());
        return;
    }
    const double diameter = m_doc.productionOptions().diameterMm;
    // With nothing to check, an empty list takes the place of the former findings, which would
    // otherwise stay on show for a seal no longer there. The diameter is still shown.
    if (!m_doc.viewHasImage() || !m_doc.viewScene()) {
        m_preflight->showFindings({}, diameter);
        return;
    }
    m_preflight->showFindings(checkSeal(m_doc, diameter, m_preflight->limits()), diameter,
                              measuresSummary(m_doc, designMeasures(m_doc, diameter)));
}

void MainWindow::chooseDiameter()
{
    // At most six significant digits, with the text locale's decimal sign and without trailing
    // zeros: 40.0 is proposed as "40".
    const QString shown = textLocale().toString(m_doc.productionOptions().diameterMm, 'g', 6);
    if (const std::optional<QString> typed = m_dialogs.askDiameter(shown))
        setDiameterText(*typed);
}

// Text from the menu's dialog and from the check panel both end here, so they are read by one rule
// and refused with one message.
void MainWindow::setDiameterText(const QString &text)
{
    const std::optional<double> diameter = readDiameterMm(text);
    if (!diameter) {
        report(Status::error(notADiameterMessage(text)));
        refreshPreflight(); // the panel shows the diameter it still has
        return;
    }
    // The options are copied whole and one value is changed, so the other production choices stay
    // as they were.
    ProductionOptions options = m_doc.productionOptions();
    options.diameterMm = *diameter;
    m_doc.setProductionOptions(options);
}

void MainWindow::showAbout()
{
    m_dialogs.showAbout(tr("О программе Velmora"),
                        tr("Velmora %1\n\nРисует круглые печати и штампы: круги, текст по кольцам, текст в "
                           "центре, герб; сохраняет изображение и шаблон.\n\n%2")
                            .arg(QLatin1String(kProgramVersion), m_siteUrl));
}

} // namespace velmora
