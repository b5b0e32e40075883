#pragma once

#include "app/updateprobe.h"
#include "app/windowpanels.h"
#include "model/sealdocument.h"

#include <QWidget>

class QLabel;

namespace velmora {

class Dialogs;
class LinkLabel;
class SealView;

// The top-left corner that centres a window of the given size in the available area of a
// screen. Along an axis where the window does not fit it keeps to the start of the area, so
// that its caption stays within reach.
QPoint centredTopLeft(QSize size, const QRect &available);

// The one window. It shows the document, forwards every edit to it and reports the errors
// of the operations it runs; it holds no setting of its own.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // An empty siteUrl switches the update check off; updateTiming is shortened by tests only.
    MainWindow(SealDocument &document, Dialogs &dialogs, const QString &siteUrl, QWidget *parent = nullptr,
               const UpdateProbeTiming &updateTiming = {});

    SealDocument &document() { return m_doc; }
    const QString &siteUrl() const { return m_siteUrl; }
    void showUpdateNotice();
    UpdateProbe *updateProbe() const { return m_updateProbe; }

    // The actions of the buttons, as the clicks run them.
    void compose();
    void loadTemplateFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void bindControls();
    void showIntField(IntField f);
    void showSwitch(Switch s);
    void showText(TextField t);
    void showLetterTable(int ring);
    void showView();
    void updateApplyButtons();
    void report(const Status &status);

    void chooseFont();
    void chooseColor();
    void exportImage();
    void saveTemplate();
    void loadTemplate();
    void loadEmblem();

    SealDocument &m_doc;
    Dialogs &m_dialogs;
    QString m_siteUrl;
    WindowControls m_controls;
    SealView *m_view = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_pointerX = nullptr;
    QLabel *m_pointerY = nullptr;
    LinkLabel *m_link = nullptr;
    UpdateProbe *m_updateProbe = nullptr;
};

} // namespace velmora
