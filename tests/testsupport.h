#pragma once

// Shared helpers of the test programs: the application object, the seal fonts, a scripted
// stand-in for the dialogs, and image comparison.

#include "app/dialogs.h"
#include "render/fonts.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <QList>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

namespace velmora::test {

// Colours as the images hold them, 0xRRGGBB.
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kGrey = 0x808080;
inline constexpr QRgb kBlue = 0x0000FF;

// Answers the window's dialogs from queues; every error shown is recorded.
class ScriptedDialogs : public Dialogs
{
public:
    QList<std::optional<QString>> files; // answers to openFile and saveFile, in order
    QList<std::optional<ColorRef>> colors;
    QList<std::optional<FontSpec>> fonts;
    QStringList errors;       // "title: message" of every error shown
    QStringList startFolders; // the folder each file dialog started in
    QStringList openedUrls;
    QList<std::optional<QString>> printouts; // PDF files the printer writes; nullopt cancels
    QList<SaveChoice> saveChoices;           // answers to the question before closing; Cancel when empty
    QStringList savePrompts;                 // the design named in each such question
    QStringList aboutTexts;

    std::optional<QString> openFile(FileKind, const QString &startFolder) override
    {
        return nextFile(startFolder);
    }
    std::optional<QString> saveFile(FileKind, const QString &startFolder) override
    {
        return nextFile(startFolder);
    }
    std::optional<ColorRef> chooseColor(ColorRef) override { return next(colors); }
    std::optional<FontSpec> chooseFont(const FontSpec &) override { return next(fonts); }
    void showError(const QString &title, const QString &message) override
    {
        errors << (title.isEmpty() ? message : title + QStringLiteral(": ") + message);
    }
    void openUrl(const QString &url) override { openedUrls << url; }
    bool setUpPrinter(QPrinter &printer) override
    {
        const std::optional<QString> file = next(printouts);
        if (!file)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    }
    SaveChoice askToSave(const QString &designName) override
    {
        savePrompts << designName;
        return saveChoices.isEmpty() ? SaveChoice::Cancel : saveChoices.takeFirst();
    }
    void showAbout(const QString &, const QString &text) override { aboutTexts << text; }

private:
    template <typename T> static std::optional<T> next(QList<std::optional<T>> &queue)
    {
        return queue.isEmpty() ? std::optional<T>() : queue.takeFirst();
    }
    std::optional<QString> nextFile(const QString &startFolder)
    {
        startFolders << startFolder;
        return next(files);
    }
};

// Delivers a pointer move with no button held, as hovering does.
inline void hover(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), widget->mapToGlobal(QPointF(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// One run of the built program without a display: exit code (-1 when it did not finish
// normally within a minute) and what it printed.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProgramRun runProgram(const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELMORA_BINARY), arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Test data and the program's own samples by name, and a whole file's bytes (empty when it
// cannot be read).
inline QString templatePath(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/templates/") + name;
}
inline QString samplePath(const QString &name)
{
    return QStringLiteral(VELMORA_SAMPLES "/") + name;
}
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Number of pixels that differ between two images of the same size (-1 when sizes differ).
inline int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            count += (p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF);
    }
    return count;
}

inline QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace velmora::test

// A test main with an application object and the seal fonts registered.
#define VELMORA_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        velmora::registerSealFonts();                                                                        \
        /* What the window remembers goes to a folder of this run, never to the user's settings. */          \
        QTemporaryDir settingsDir;                                                                           \
        QSettings::setDefaultFormat(QSettings::IniFormat);                                                   \
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());                  \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
