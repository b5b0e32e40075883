#include "app/dialogs.h"

#include "app/fontcolordialog.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace velmora {

namespace {

QString proposal(const QString &startFolder, const QString &last)
{
    // The starting folder wins; the last name chosen is proposed in it.
    const QString name = QFileInfo(last).fileName();
    return name.isEmpty() ? startFolder : QDir(startFolder).filePath(name);
}

QString filterFor(Dialogs::FileKind kind)
{
    switch (kind) {
    case Dialogs::FileKind::Template:
        return QStringLiteral("Шаблоны (*.txt);;Все файлы (*)");
    case Dialogs::FileKind::Image:
        return QStringLiteral("BMP (*.bmp);;PNG (*.png);;Все файлы (*)");
    case Dialogs::FileKind::Emblem:
        return QStringLiteral("BMP (*.bmp);;Все файлы (*)");
    }
    return {};
}

} // namespace

std::unique_ptr<QFileDialog> QtDialogs::fileDialog(FileKind kind, QFileDialog::AcceptMode mode,
                                                   const QString &startFolder) const
{
    const bool open = mode == QFileDialog::AcceptOpen;
    auto dialog = std::make_unique<QFileDialog>(
        m_parent, QString(), proposal(startFolder, open ? m_lastOpened : m_lastSaved), filterFor(kind));
    dialog->setObjectName(open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
    dialog->setAcceptMode(mode);
    // The dialogs only choose a name: the Delete key must not delete the file chosen, nor may
    // a slow double click rename it.
    dialog->setOption(QFileDialog::ReadOnly, true);
    if (open)
        dialog->setFileMode(QFileDialog::AnyFile);
    else
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    return dialog;
}

std::optional<QString> QtDialogs::openFile(FileKind kind, const QString &startFolder)
{
    const std::unique_ptr<QFileDialog> dialog = fileDialog(kind, QFileDialog::AcceptOpen, startFolder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    m_lastOpened = dialog->selectedFiles().constFirst();
    return m_lastOpened;
}

std::optional<QString> QtDialogs::saveFile(FileKind kind, const QString &startFolder)
{
    const std::unique_ptr<QFileDialog> dialog = fileDialog(kind, QFileDialog::AcceptSave, startFolder);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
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

void QtDialogs::showError(const QString &title, const QString &message)
{
    QMessageBox::critical(m_parent, title.isEmpty() ? QStringLiteral("Velmora") : title, message);
}

void QtDialogs::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace velmora
