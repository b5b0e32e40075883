// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/siteurl.h"
#include "app/translations.h"
#include "document/sealdocument.h"
#include "document/workspace.h"
#include "model/buildinfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include <pthread.h>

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

// Qt looks for its runtime folder while it starts and warns when XDG_RUNTIME_DIR is not set. A
// private folder for this run keeps standard error for the program's own messages; it is
// removed when the run ends, also when a signal ends it: the signals that end a run are taken
// by a thread of their own (sigwait), which removes the folder in ordinary code and then lets
// the signal end the process as it would have.
class PrivateRuntimeDir
{
public:
    PrivateRuntimeDir()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        // Blocked before any thread starts, so that every thread inherits it.
        sigset_t endings = endingSignals();
        pthread_sigmask(SIG_BLOCK, &endings, nullptr);
        m_dir.emplace(QDir::tempPath() + QStringLiteral("/velmora-runtime-XXXXXX"));
        if (!m_dir->isValid())
            return;
        // Qt makes the runtime folder again when it finds it missing, which it may do while a
        // signal's removal runs. The folder Qt is given lies inside ours: once ours is gone,
        // Qt cannot make it again, so nothing is left.
        const QString runtime = m_dir->path() + QStringLiteral("/run");
        if (!QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        std::thread([path = m_dir->path()] {
            const sigset_t waited = endingSignals();
            int signal = 0;
            if (sigwait(&waited, &signal) != 0)
                return;
            for (int tries = 0; tries < 100 && QFileInfo::exists(path); ++tries)
                QDir(path).removeRecursively();
            std::signal(signal, SIG_DFL);
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, signal);
            pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
            raise(signal);
        }).detach();
    }

private:
    static sigset_t endingSignals()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
            sigaddset(&set, signal);
        return set;
    }

    std::optional<QTemporaryDir> m_dir;
};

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

// The arguments come without the language option, which was read before anything started.
int runWindow(int argc, char **argv, const QStringList &arguments, Language language)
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

// The arguments come without the language option, which was read before anything started.
int runHeadless(int argc, char **argv, const QStringList &arguments, Language language)
{
    // No display is needed for composing and saving.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateRuntimeDir runtimeDir;
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    installTranslations(language);
    workspace::registerFonts();
    return arguments.value(1) == QLatin1String("check") ? runCheck(arguments) : runRender(arguments);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The language is settled before any text is made; the parsers know --lang only for its help.
    QString error;
    const std::optional<QString> option = takeLanguageOption(arguments, &error);
    const QString command = arguments.value(1);
    const bool window = command != QLatin1String("render") && command != QLatin1String("check");
    const std::optional<QString> variable = qEnvironmentVariableIsSet(kLanguageVariable)
                                                ? std::optional(qEnvironmentVariable(kLanguageVariable))
                                                : std::nullopt;
    const Language language = chooseLanguage(option, variable, window, QLocale::system(), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    if (!window)
        return runHeadless(argc, argv, arguments, language);
    return runWindow(argc, argv, arguments, language);
}
