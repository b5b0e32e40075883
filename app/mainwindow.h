// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/besideplacement.h"
#include "app/updateprobe.h"
#include "app/windowpanels.h"
#include "document/sealdocument.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QScrollArea;
class QTabWidget;
class QUndoStack;

namespace velmora {

class Dialogs;
class LinkLabel;
class MillimetreTips;
class OvalTab;
class PreflightDialog;
class SealView;
class ShapeTab;
class StampTab;
class UndoKeys;

// The top-left corner that centres a window of the given size in the available area of a
// screen. Along an axis where the window does not fit it keeps to the start of the area, so
// that its caption stays within reach.
QPoint centredTopLeft(QSize size, const QRect &available);

// The one window: a menu bar over the form, a status bar under it. It shows the document,
// forwards every edit to it and reports the errors of the operations it runs; it holds no
// setting of its own.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize kFormSize{1085, 790};

    // An empty siteUrl switches the update check off; updateTiming is shortened by tests only.
    MainWindow(SealDocument &document, Dialogs &dialogs, const QString &siteUrl, QWidget *parent = nullptr,
               const UpdateProbeTiming &updateTiming = {});

    SealDocument &document() { return m_doc; }
    const QString &siteUrl() const { return m_siteUrl; }
    void showUpdateNotice();
    UpdateProbe *updateProbe() const { return m_updateProbe; }
    // The template the design was last loaded from or saved to; empty before either.
    const QString &templatePath() const { return m_doc.templatePath(); }

    // The size that shows the whole form between the menu and the status bar; on a smaller
    // screen, the size that fits its available area (less the window frame), the form
    // scrolling inside.
    QSize fullSize() const;
    static QSize fittedSize(QSize full, QSize available, QSize frame, int scrollBarExtent);
    void fitToScreen();

    // The actions of the buttons, as the clicks run them.
    void compose();
    // A template, or a design file (told by its suffix) opened in the tab of its kind.
    void loadTemplateFile(const QString &path);

    // The tabs of the designs made in millimetres, and the current one of them; none while the
    // round seal's tab is current.
    OvalTab *ovalTab() const { return m_oval; }
    StampTab *stampTab() const { return m_stamp; }
    ShapeTab *currentShape() const;
    void openDesignFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void buildShapeTabs(QTabWidget *tabs);
    void buildMenus();
    // The menu's actions, undo and the caption follow the tab shown.
    void showCurrentTab();
    QUndoStack &currentStack();
    void showUndo();
    // Every open design offered for saving before the window closes.
    bool offerToSaveAll();
    void openDesign();
    void exportShape(ShapeTab &tab);
    void printShapeOf(ShapeTab &tab);
    void bindControls();
    void showIntField(IntField f);
    void showSwitch(Switch s);
    void showText(TextField t);
    void showLetterTable(int ring);
    void showSelection(int ring);
    void showView();
    void updateApplyButtons();
    void updateLayoutHints();
    // Each ring's "шрифт" tells the font the ring is drawn in, and whether it is its own.
    void updateRingFontButtons();
    void updateCaption();
    void report(const Status &status);
    // Compositions nobody pressed a button for repeat themselves; each error shows once.
    void reportUnasked(const Status &status);
    void setComposeAtOnce(bool on);

    // Editing on the seal view.
    bool selectLetter(int ring, int record);
    void pressOnSeal(QPoint pixel);
    void dragOnSeal(QPoint pixel);
    void turnOnSeal(QPoint pixel, int degrees);

    void chooseFont();
    void chooseRingFont(int ring);
    void chooseColor();
    void exportImage();
    void saveTemplate();
    bool saveTemplateAs();
    bool saveTemplateTo(const QString &path);
    void loadTemplate();
    void loadEmblem();
    // "Новая печать": the assistant, window-modal; its "Готово" replaces the design.
    void newSeal();
    // Offers unsaved changes for saving; false when the user cancels or the save fails.
    bool offerToSave();
    void exportForProduction();
    void print();
    // "Проверка": opens the findings beside the window; while open they follow the seal.
    void showPreflight();
    void fitAll(); // "Подогнать всё"
    void refreshPreflight();
    // "Диаметр печати…", and the diameter typed in the check's panel: one undo step each.
    void chooseDiameter();
    void setDiameterText(const QString &text);
    void showAbout();

    SealDocument &m_doc;
    Dialogs &m_dialogs;
    QString m_siteUrl;
    WindowControls m_controls;
    QWidget *m_form = nullptr;
    QScrollArea *m_scroll = nullptr;
    PreflightDialog *m_preflight = nullptr;
    std::unique_ptr<BesidePlacement> m_preflightPlace;
    MillimetreTips *m_tips = nullptr;
    SealView *m_view = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_pointerX = nullptr;
    QLabel *m_pointerY = nullptr;
    LinkLabel *m_link = nullptr;
    UpdateProbe *m_updateProbe = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    // The actions whose text or use changes on the tabs of the shapes.
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_saveImageAction = nullptr;
    QAction *m_diameterAction = nullptr;
    QTabWidget *m_tabs = nullptr;
    OvalTab *m_oval = nullptr;
    StampTab *m_stamp = nullptr;
    // What stands on the form for the round seal only, hidden while a shape's tab is shown.
    QList<QWidget *> m_roundOnly;
    QList<ShapeTab *> m_shapes; // the oval's and the stamp's
    UndoKeys *m_undoKeys = nullptr;
    QString m_shownUnaskedError;
    // The letter last picked on the seal, and where a drag of it started.
    struct PickedLetter {
        int ring = 0;
        int record = 0;
        QPoint grabbedAt; // seal pixel
        int x = 0, y = 0;
    };
    std::optional<PickedLetter> m_picked;
    bool m_draggingLetter = false;
    // A drag, from press to release, is one undo step.
    std::optional<SealDocument::Step> m_dragStep;
    // Wheel turns of one letter merge into one step while they come in a quick burst.
    QElapsedTimer m_sinceLastTurn;
    bool m_fitted = false;
};

} // namespace velmora
