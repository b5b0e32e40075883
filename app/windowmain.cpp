// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's own code: the window's start, from its application object to the end of
// its event loop. The program loads the module only to open the window (app/windowmodule.h).
#include "app/commandline.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/runtimedir.h"
#include "app/siteurl.h"
#include "app/translations.h"
#include "app/windowmodule.h"
#include "document/sealdocument.h"
#include "document/workspace.h"
#include "model/buildinfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

constexpr char kNoDisplay[] = "velmora: there is no display to open the window on; "
                              "\"velmora render\" composes a seal without one (see velmora render --help).\n";

// Qt ends the process with abort() when no platform plugin starts, as on a machine without a
// display. While the application object is made, Qt's messages are held back: a fatal one means
// that no window can open, which is said in one line; otherwise they go out as they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> *g_heldMessages = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        // Qt would abort() once this returns; nothing is open yet that needs closing.
        std::_Exit(1);
    }
    g_heldMessages->append({type, QByteArray(context.category), text});
}

std::unique_ptr<QApplication> openWindowApplication(int &argc, char **argv)
{
    QList<HeldMessage> held;
    g_heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    g_heldMessages = nullptr;
    for (const HeldMessage &m : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

// The window's command line. Its texts are translated when it is made after the translations.
struct WindowCommandLine {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption siteUrl{
        QStringLiteral("site-url"),
        QCoreApplication::translate(
            "CommandLine", "The maker's site, asked for updates and opened by the link (default %1, or the "
                           "environment variable %2). Empty switches the update check off.")
            .arg(QLatin1String(kDefaultSiteUrl), QLatin1String(kSiteUrlVariable)),
        QStringLiteral("URL")};

    WindowCommandLine()
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Designs round seals and stamps.\n"
                           "Without a window: velmora render --help, velmora check --help"));
        parser.addOption(siteUrl);
        parser.addOption(languageOption());
        parser.addPositionalArgument(
            QStringLiteral("TEMPLATE"),
            QCoreApplication::translate("CommandLine", "A template to load at start."),
            QStringLiteral("[TEMPLATE]"));
    }
};

// --help and --version are answered without the window's application object, for they need no
// display. Returns the exit status when one of them was asked for.
std::optional<int> answerWithoutDisplay(int argc, char **argv, const QStringList &arguments,
                                        Language language)
{
    bool all = false;
    {
        WindowCommandLine asked;
        asked.parser.parse(arguments);
        all = asked.parser.isSet(QStringLiteral("help-all"));
        if (!all && !asked.parser.isSet(asked.help) && !asked.parser.isSet(asked.version))
            return std::nullopt;
    }
    if (all) {
        // Qt lists its own options (-platform, -style...) only through the application object
        // that reads them, which the offscreen platform makes without a display. process()
        // prints the help and leaves with exit(), which still removes a static runtime folder.
        static const PrivateRuntimeDir runtimeDir;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        installTranslations(language);
        WindowCommandLine commandLine;
        commandLine.parser.process(app);
        return 0;
    }
    QCoreApplication core(argc, argv);
    installTranslations(language);
    WindowCommandLine commandLine;
    commandLine.parser.parse(arguments);
    if (commandLine.parser.isSet(commandLine.help))
        print(stdout, commandLine.parser.helpText());
    else
        print(stdout, QStringLiteral("Velmora %1").arg(QLatin1String(kProgramVersion)));
    return 0;
}

int runWindow(int &argc, char **argv, const QStringList &arguments, Language language)
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QLatin1String(kProgramVersion));
    if (const std::optional<int> status = answerWithoutDisplay(argc, argv, arguments, language))
        return *status;

    const std::unique_ptr<QApplication> app = openWindowApplication(argc, argv);
    installTranslations(language);
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    workspace::registerFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    WindowCommandLine commandLine;
    QCommandLineParser &parser = commandLine.parser;
    parser.process(*app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("Give at most one template.\n", stderr);
        return 2;
    }

    // The working folders are settled, and made with the samples where needed, before the
    // window opens.
    workspace::prepare();

    SealDocument document;
    QtDialogs dialogs;
    const QString siteUrl = resolveSiteUrl(
        parser.isSet(commandLine.siteUrl) ? std::optional(parser.value(commandLine.siteUrl)) : std::nullopt);
    MainWindow window(document, dialogs, siteUrl);
    dialogs.setParentWidget(&window);
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.loadTemplateFile(parser.positionalArguments().constFirst());
    return app->exec();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) const char *velmora_window_version()
{
    return kProgramVersion;
}

__attribute__((visibility("default"))) int velmora_window_main(const velmora::WindowStart *start)
{
    return runWindow(*start->argc, start->argv, start->arguments, start->language);
}
}
