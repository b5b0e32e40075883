// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"

#include "app/fontcolordialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>

namespace velmora {

namespace {

// Builds the path a file dialog starts on. fileName() drops any folder the name came with: start
// folder "/a", no proposed name and last choice "/b/x.png" give "/a/x.png".
QString proposal(const QString &startFolder, const QString &proposedName, const QString &last)
{
    // The starting folder wins; the name proposed, or else the last one chosen, is proposed in it.
    const QString name = QFileInfo(proposedName.isEmpty() ? last : proposedName).fileName();
    // Without a name the bare folder is returned, so the dialog opens there and proposes nothing.
    return name.isEmpty() ? startFolder : QDir(startFolder).filePath(name);
}

// The filter that lists files with the proposed name's extension, so that the dialog does not
// show another format's files while proposing this one.
void selectFilterOf(QFileDialog &dialog, const QString &proposedName)
{
    // suffix() gives what follows the last dot, so "Seal.PNG" becomes "png". The lower case
    // matters because contains() below heeds case and the filters are written in lower case.
    const QString suffix = QFileInfo(proposedName).suffix().toLower();
    if (suffix.isEmpty())
        return;
    const QString pattern = QStringLiteral("*.") + suffix;
    for (const QString &filter : dialog.nameFilters()) {
        // The character after the pattern must end it, or a short extension would match a longer
        // one that begins alike. In "TIFF (*.tif *.tiff)" the space ends "*.tif" and the bracket
        // ends "*.tiff". The first filter that matches wins, so for an emblem "x.png" the combined
        // list stays selected.
        if (filter.contains(pattern + u' ') || filter.contains(pattern + u')')) {
            dialog.selectNameFilter(filter);
            return;
        }
    }
}

// Qt splits this text at ";;" and starts with the first entry unless selectFilterOf picks another.
// That function relies on the form used here: lower-case patterns, parted by single spaces, inside
// round brackets.
QString filterFor(Dialogs::FileKind kind)
{
    switch (kind) {
    case Dialogs::FileKind::Template:
        return QCoreApplication::translate("Dialogs", "Шаблоны (*.txt);;Все файлы (*)");
    case Dialogs::FileKind::Image:
        return QCoreApplication::translate("Dialogs", "BMP (*.bmp);;PNG (*.png);;Все файлы (*)");
    case Dialogs::FileKind::Emblem:
        return QCoreApplication::translate("Dialogs",
                                           "Гербы (*.bmp *.png *.jpg *.jpeg *.svg);;BMP (*.bmp);;PNG "
                                           "(*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg);;"
                                           "Все файлы (*)");
    case Dialogs::FileKind::Production:
        return QCoreApplication::translate(
            "Dialogs", "PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;TIFF (*.tif *.tiff);;BMP (*.bmp);;"
                       "JPEG (*.jpg *.jpeg);;Все файлы (*)");
    case Dialogs::FileKind::Design:
        return QCoreApplication::translate("Dialogs", "Макеты Velmora (*.velmora);;Все файлы (*)");
    }
    // Reached only by a value the switch does not name. As there is no default label, a compiler
    // can warn when a new kind is left out.
    return {};
}

} // namespace

// Asks for a name until one may be used. The question about replacing concerns the path finalName
// makes, not the one typed: if it turns "seal" into "seal.png", it is "seal.png" that is looked
// for on the disk. Cancelling the file dialog ends the loop with nullopt; refusing to replace only
// opens the dialog again.
std::optional<QString> Dialogs::saveFileAs(FileKind kind, const QString &startFolder,
                                           const QString &proposedName,
                                           const std::function<QString(const QString &)> &finalName)
{
    for (;;) {
        const std::optional<QString> chosen = saveFile(kind, startFolder, proposedName);
        if (!chosen)
            return std::nullopt;
        const QString path = finalName ? finalName(*chosen) : *chosen;
        const QFileInfo there(path);
        // A folder is not replaced; writing to it fails with its own message.
        if (!there.exists() || there.isDir() || confirmOverwrite(path))
            return path;
    }
}

// Sets up the dialog openFile and saveFile share. The unique_ptr deletes it when they return,
// although it also has a parent: a QObject destroyed first takes itself off its parent's list, so
// it is not deleted twice.
std::unique_ptr<QFileDialog> QtDialogs::fileDialog(FileKind kind, QFileDialog::AcceptMode mode,
                                                   const QString &startFolder,
                                                   const QString &proposedName) const
{
    const bool open = mode == QFileDialog::AcceptOpen;
    auto dialog = std::make_unique<QFileDialog>(
        m_parent, QString(), proposal(startFolder, proposedName, open ? m_lastOpened : m_lastSaved),
        filterFor(kind));
    dialog->setObjectName(open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(mode);
    // The dialogs only choose a name: the Delete key must not delete the file chosen, nor may
    // a slow double click rename it.
    dialog->setOption(QFileDialog::ReadOnly, true);
    // AnyFile also accepts a typed name that does not exist, so the path openFile returns may lead
    // to no file and the caller must handle a failed read.
    if (open)
        dialog->setFileMode(QFileDialog::AnyFile);
    else
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true); // saveFileAs asks
    selectFilterOf(*dialog, proposedName);
    return dialog;
}

std::optional<QString> QtDialogs::openFile(FileKind kind, const QString &startFolder)
{
    const std::unique_ptr<QFileDialog> dialog = fileDialog(kind, QFileDialog::AcceptOpen, startFolder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // Set only once a file was accepted, so a cancelled dialog leaves the former proposal in
    // place. The kinds share this one value, but a saved name is kept apart from it.
    m_lastOpened = dialog->selectedFiles().constFirst();
    return m_lastOpened;
}

// Does not ask before an existing file is chosen; saveFileAs adds that question.
std::optional<QString> QtDialogs::saveFile(FileKind kind, const QString &startFolder,
                                           const QString &proposedName)
{
    const std::unique_ptr<QFileDialog> dialog =
        fileDialog(kind, QFileDialog::AcceptSave, startFolder, proposedName);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    // This happens before saveFileAs asks about replacing, so a name refused there is still
    // proposed in the next round when the caller proposed none.
    m_lastSaved = dialog->selectedFiles().constFirst();
    return m_lastSaved;
}

std::optional<ColorRef> QtDialogs::chooseColor(ColorRef current)
{
    QColorDialog dialog(toQColor(current), m_parent);
    dialog.setObjectName(QStringLiteral("ColorDialog3"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

std::optional<FontSpec> QtDialogs::chooseFont(const FontSpec &current)
{
    FontColorDialog dialog(current, m_parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFont();
}

// The ring counts from 0 while the user sees it from 1: ring 0 is titled as ring 1. There are
// three results: nullopt for cancelled, an empty choice for following the ring font, and a choice
// holding a font of its own.
std::optional<Dialogs::RingFontChoice> QtDialogs::chooseRingFont(int ring, const FontSpec &current)
{
    FontColorDialog dialog(current, m_parent, FontColorDialog::Use::OtherRing);
    dialog.setObjectName(QStringLiteral("RingFontDialog%1").arg(ring + 1));
    dialog.setWindowTitle(QCoreApplication::translate("Dialogs", "Шрифт кольца %1").arg(ring + 1));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Asked before the font is read, since a ring that follows must not be given a fixed font.
    if (dialog.followsRingFont())
        return RingFontChoice{};
    return RingFontChoice{dialog.chosenFont()};
}

void QtDialogs::showError(const QString &title, const QString &message)
{
    QMessageBox::critical(
        m_parent, title.isEmpty() ? QCoreApplication::translate("Dialogs", "Velmora") : title, message);
}

// The dialog writes the accepted settings into the caller's printer, so on true the same object is
// ready to print with.
bool QtDialogs::setUpPrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

Dialogs::SaveChoice QtDialogs::askToSave(const QString &designName)
{
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Velmora"),
        QCoreApplication::translate("Dialogs", "Сохранить изменения в шаблоне «%1» перед закрытием?")
            .arg(designName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setObjectName(QStringLiteral("SaveChangesBox"));
    box.setInformativeText(
        QCoreApplication::translate("Dialogs", "Если не сохранить, изменения будут потеряны."));
    // The window speaks Russian whatever the desktop's language.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Dialogs", "Сохранить"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Dialogs", "Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape and closing the window arrive as Cancel through the escape button. Anything but the
    // two named answers also cancels, so changes are discarded only on an explicit press.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

bool QtDialogs::confirmOverwrite(const QString &path)
{
    // The question shows the bare name and the details its folder: "/a/b/seal.png" asks about
    // "seal.png" and shows "/a/b". A relative path is made absolute first.
    return askToGoOn(QStringLiteral("OverwriteBox"),
                     QCoreApplication::translate("Dialogs", "Файл «%1» уже существует. Заменить его?")
                         .arg(QFileInfo(path).fileName()),
                     QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                     QCoreApplication::translate("Dialogs", "Заменить"));
}

bool QtDialogs::confirmDespite(const QString &question, const QString &details)
{
    return askToGoOn(QStringLiteral("ConfirmDespiteBox"), question, details,
                     QCoreApplication::translate("Dialogs", "Всё равно сохранить"));
}

// A warning that asks whether to go on; holding back is the default and the escape.
bool QtDialogs::askToGoOn(const QString &name, const QString &question, const QString &details,
                          const QString &goOn)
{
    // No standard buttons are given, because both are added below with their own texts. The box
    // owns them, so the pointers hold until it is destroyed.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), question, QMessageBox::NoButton,
                    m_parent);
    box.setObjectName(name);
    box.setInformativeText(details);
    QPushButton *go = box.addButton(goOn, QMessageBox::AcceptRole);
    QPushButton *back =
        box.addButton(QCoreApplication::translate("Dialogs", "Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    // For buttons added by hand the value of exec() does not tell which was pressed, so the
    // pointers are compared. Escape counts as the back button and gives false.
    return box.clickedButton() == go;
}

void QtDialogs::showAbout(const QString &title, const QString &text)
{
    QMessageBox::about(m_parent, title, text);
}

// Returns the text as typed, neither parsed nor checked for range; that is left to the caller.
std::optional<QString> QtDialogs::askDiameter(const QString &current)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, QCoreApplication::translate("Dialogs", "Диаметр печати"),
                              QCoreApplication::translate("Dialogs", "Диаметр готовой печати, мм:"),
                              QLineEdit::Normal, current, &ok);
    // The flag decides, not the text: an empty entry confirmed with OK comes back as an empty
    // string, and only cancelling gives nullopt.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

// As with askDiameter, an accepted name may be empty or already in use; nothing is checked or
// stored here.
std::optional<QString> QtDialogs::askLimitSetName(const QString &current)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, QCoreApplication::translate("Dialogs", "Набор пределов"),
                              QCoreApplication::translate("Dialogs", "Сохранить пределы как набор с именем:"),
                              QLineEdit::Normal, current, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

} // namespace velmora
