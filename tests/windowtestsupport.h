// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the tests that drive the window: a scripted stand-in for the dialogs, pointer
// moves, and a test main with a widget application. Test programs that include this file link
// the window layer (tests/CMakeLists.txt looks for it).

#include "app/dialogs.h"
#include "app/integerfield.h"
#include "app/mainwindow.h"
#include "document/sealdocument.h"
#include "testsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>

namespace velmora::test {

// Answers the window's dialogs from queues; every error shown is recorded.
class ScriptedDialogs : public Dialogs
{
public:
    QList<std::optional<QString>> files; // answers to openFile and saveFile, in order
    QList<std::optional<ColorRef>> colors;
    QList<std::optional<FontSpec>> fonts;
    QList<std::optional<RingFontChoice>> ringFonts; // answers to chooseRingFont
    QStringList ringFontsAsked;                     // "ring N: face/size/weight" each time it was asked
    QStringList errors;                             // "title: message" of every error shown
    QStringList startFolders;                       // the folder each file dialog started in
    QStringList openedUrls;
    QList<std::optional<QString>> printouts; // PDF files the printer writes; nullopt cancels
    QList<SaveChoice> saveChoices;           // answers to the question before closing; Cancel when empty
    QStringList savePrompts;                 // the design named in each such question
    QStringList aboutTexts;
    QList<bool> confirmations;    // answers to the questions whether to go on; on when empty
    QStringList confirmQuestions; // "question\ndetails" of each
    QStringList proposedNames;    // the name each save dialog proposed (empty: the last one chosen)
    QList<bool> overwrites;       // answers to the questions whether to replace a file; yes when empty
    QStringList overwritePrompts; // the file each such question named
    QList<std::optional<QString>> diameters;     // answers to the question for the diameter, as typed
    QStringList diameterPrompts;                 // the diameter each such question started from
    QList<std::optional<QString>> limitSetNames; // answers to the question for a set's name
    QStringList limitSetPrompts;                 // the name each such question started from

    std::optional<QString> openFile(FileKind, const QString &startFolder) override
    {
        return nextFile(startFolder);
    }
    std::optional<QString> saveFile(FileKind, const QString &startFolder,
                                    const QString &proposedName) override
    {
        proposedNames << proposedName;
        return nextFile(startFolder);
    }
    bool confirmOverwrite(const QString &path) override
    {
        overwritePrompts << path;
        return overwrites.isEmpty() || overwrites.takeFirst();
    }
    std::optional<ColorRef> chooseColor(ColorRef) override { return next(colors); }
    std::optional<FontSpec> chooseFont(const FontSpec &) override { return next(fonts); }
    std::optional<RingFontChoice> chooseRingFont(int ring, const FontSpec &current) override
    {
        ringFontsAsked << QStringLiteral("ring %1: %2/%3/%4")
                              .arg(ring + 1)
                              .arg(current.face)
                              .arg(current.pointSize)
                              .arg(current.weight);
        return next(ringFonts);
    }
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
    bool confirmDespite(const QString &question, const QString &details) override
    {
        confirmQuestions << question + u'\n' + details;
        return confirmations.isEmpty() || confirmations.takeFirst();
    }
    std::optional<QString> askDiameter(const QString &current) override
    {
        diameterPrompts << current;
        return next(diameters);
    }
    std::optional<QString> askLimitSetName(const QString &current) override
    {
        limitSetPrompts << current;
        return next(limitSetNames);
    }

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

// The window over a fresh design, its dialogs scripted, its update check sent where nobody
// answers; controls are found by their designer names.
struct TestWindow {
    SealDocument doc;
    ScriptedDialogs dialogs;
    MainWindow window{doc, dialogs, QStringLiteral("http://127.0.0.1:1")};

    template <typename T = QWidget> T *find(const QString &name, QObject *in = nullptr)
    {
        T *w = (in ? in : &window)->findChild<T *>(name);
        if (!w)
            qWarning("no control named %s", qPrintable(name));
        return w;
    }
    void click(const char *name) { find<QPushButton>(QLatin1String(name))->click(); }
    IntegerField *field(IntField f) { return find<IntegerField>(fieldName(f)); }
};

} // namespace velmora::test

// A test main with a widget application object and the seal fonts registered.
#define VELMORA_WINDOW_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QApplication app(argc, argv);                                                                        \
        velmora::registerSealFonts();                                                                        \
        VELMORA_TEST_SETTINGS_OF_THIS_RUN                                                                    \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
