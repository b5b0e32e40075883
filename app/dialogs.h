// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QFileDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace velmora {

// Everything the window asks of the user or the desktop through a modal dialog. The real one
// shows Qt dialogs; tests answer from a script.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    enum class FileKind { Template, Image, Emblem, Production, Design };
    enum class SaveChoice { Save, Discard, Cancel };

    // A file to open or to save, starting in the given folder; nullopt when cancelled. A save
    // proposes the name given (its extension choosing the filter), else the name last chosen.
    virtual std::optional<QString> openFile(FileKind kind, const QString &startFolder) = 0;
    virtual std::optional<QString> saveFile(FileKind kind, const QString &startFolder,
                                            const QString &proposedName) = 0;
    // Whether to replace the file that is already there under this name.
    virtual bool confirmOverwrite(const QString &path) = 0;
    virtual std::optional<ColorRef> chooseColor(ColorRef current) = 0;
    // Ring 1's font: face, size, weight and colour.
    virtual std::optional<FontSpec> chooseFont(const FontSpec &current) = 0;
    // The font of ring 2, 3 or 4 (`ring` counted from 0), starting from the one it is drawn in:
    // face, size and weight; its `own` is none when the user chose to follow the ring font.
    struct RingFontChoice {
        std::optional<FontSpec> own;
    };
    virtual std::optional<RingFontChoice> chooseRingFont(int ring, const FontSpec &current) = 0;
    virtual void showError(const QString &title, const QString &message) = 0;
    // Lets the user choose the printer and its page; false when cancelled.
    virtual bool setUpPrinter(QPrinter &printer) = 0;
    virtual void openUrl(const QString &url) = 0;
    // Whether to save the design named so before it is closed.
    virtual SaveChoice askToSave(const QString &designName) = 0;
    virtual void showAbout(const QString &title, const QString &text) = 0;
    // Whether to go on although something is wrong, as the question and its details say; false
    // when the user holds back.
    virtual bool confirmDespite(const QString &question, const QString &details) = 0;
    // The production diameter as the user types it, starting from the one shown; nullopt when
    // cancelled. The window reads the text and says what is wrong with it.
    virtual std::optional<QString> askDiameter(const QString &current) = 0;
    // The name under which to keep a set of the check's limits, starting from the one given;
    // nullopt when cancelled. The caller says what is wrong with it.
    virtual std::optional<QString> askLimitSetName(const QString &current) = 0;

    // The name a save writes to: asked for until it is free or the user agrees to replace what
    // is there. The name is checked as written, after finalName has made it so (an extension
    // added), which is why the file dialog itself does not ask.
    std::optional<QString> saveFileAs(FileKind kind, const QString &startFolder, const QString &proposedName,
                                      const std::function<QString(const QString &)> &finalName);
};

class QtDialogs : public Dialogs
{
public:
    QtDialogs() = default;
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    std::optional<QString> openFile(FileKind kind, const QString &startFolder) override;
    std::optional<QString> saveFile(FileKind kind, const QString &startFolder,
                                    const QString &proposedName) override;
    bool confirmOverwrite(const QString &path) override;
    std::optional<ColorRef> chooseColor(ColorRef current) override;
    std::optional<FontSpec> chooseFont(const FontSpec &current) override;
    std::optional<RingFontChoice> chooseRingFont(int ring, const FontSpec &current) override;
    void showError(const QString &title, const QString &message) override;
    bool setUpPrinter(QPrinter &printer) override;
    void openUrl(const QString &url) override;
    SaveChoice askToSave(const QString &designName) override;
    void showAbout(const QString &title, const QString &text) override;
    bool confirmDespite(const QString &question, const QString &details) override;
    std::optional<QString> askDiameter(const QString &current) override;
    std::optional<QString> askLimitSetName(const QString &current) override;

    // The dialog that openFile (AcceptOpen) or saveFile (AcceptSave) runs, made but not shown.
    std::unique_ptr<QFileDialog> fileDialog(FileKind kind, QFileDialog::AcceptMode mode,
                                            const QString &startFolder,
                                            const QString &proposedName = {}) const;

private:
    bool askToGoOn(const QString &name, const QString &question, const QString &details, const QString &goOn);

    QWidget *m_parent = nullptr;
    // Each dialog proposes the name last chosen in it, whichever operation opened it.
    QString m_lastOpened;
    QString m_lastSaved;
};

} // namespace velmora
