#pragma once

#include "model/stampsettings.h"

#include <QFileDialog>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace velmora {

// Everything the window asks of the user or the desktop through a modal dialog. The real one
// shows Qt dialogs; tests answer from a script.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    enum class FileKind { Template, Image, Emblem };

    // A file to open or to save, starting in the given folder; nullopt when cancelled.
    virtual std::optional<QString> openFile(FileKind kind, const QString &startFolder) = 0;
    virtual std::optional<QString> saveFile(FileKind kind, const QString &startFolder) = 0;
    virtual std::optional<ColorRef> chooseColor(ColorRef current) = 0;
    virtual std::optional<FontSpec> chooseFont(const FontSpec &current) = 0;
    virtual void showError(const QString &title, const QString &message) = 0;
    virtual void openUrl(const QString &url) = 0;
};

class QtDialogs : public Dialogs
{
public:
    QtDialogs() = default;
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    std::optional<QString> openFile(FileKind kind, const QString &startFolder) override;
    std::optional<QString> saveFile(FileKind kind, const QString &startFolder) override;
    std::optional<ColorRef> chooseColor(ColorRef current) override;
    std::optional<FontSpec> chooseFont(const FontSpec &current) override;
    void showError(const QString &title, const QString &message) override;
    void openUrl(const QString &url) override;

    // The dialog that openFile (AcceptOpen) or saveFile (AcceptSave) runs, made but not shown.
    std::unique_ptr<QFileDialog> fileDialog(FileKind kind, QFileDialog::AcceptMode mode,
                                            const QString &startFolder) const;

private:
    QWidget *m_parent = nullptr;
    // Each dialog proposes the name last chosen in it, whichever operation opened it.
    QString m_lastOpened;
    QString m_lastSaved;
};

} // namespace velmora
