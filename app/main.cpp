#include "app/commandline.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/siteurl.h"
#include "files/workingfolders.h"
#include "model/buildinfo.h"
#include "model/sealdocument.h"
#include "render/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

using namespace velmora;

namespace {

constexpr char kNoDisplay[] = "velmora: there is no display to open the window on; "
                              "\"velmora render\" composes a seal without one (see velmora render --help).\n";

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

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

int runWindow(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QLatin1String(kProgramVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Designs round seals and stamps.\n"
                                                    "Without a window: velmora render --help"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption siteUrlOption(
        QStringLiteral("site-url"),
        QStringLiteral("The maker's site, asked for updates and opened by the link (default %1, or the "
                       "environment variable %2). Empty switches the update check off.")
            .arg(QLatin1String(kDefaultSiteUrl), QLatin1String(kSiteUrlVariable)),
        QStringLiteral("URL"));
    parser.addOption(siteUrlOption);
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"), QStringLiteral("A template to load at start."),
                                 QStringLiteral("[TEMPLATE]"));

    // --help and --version are answered before the application object exists, for they need no
    // display. Qt's own options (-platform, -style) are known only to that object, so the
    // parse is repeated there and only its errors are reported.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(arguments);
    if (parser.isSet(helpOption)) {
        print(stdout, parser.helpText().replace(QLatin1String("<executable_name>"), arguments.constFirst()));
        return 0;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("Velmora %1").arg(QLatin1String(kProgramVersion)));
        return 0;
    }

    const std::unique_ptr<QApplication> app = openWindowApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    registerSealFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    parser.process(*app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("Give at most one template.\n", stderr);
        return 2;
    }

    // The working folders are settled, and made with the samples where needed, before the
    // window opens.
    WorkingDir();

    SealDocument document;
    QtDialogs dialogs;
    const QString siteUrl = resolveSiteUrl(
        parser.isSet(siteUrlOption) ? std::optional(parser.value(siteUrlOption)) : std::nullopt);
    MainWindow window(document, dialogs, siteUrl);
    dialogs.setParentWidget(&window);
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.loadTemplateFile(parser.positionalArguments().constFirst());
    return app->exec();
}

int runHeadless(int argc, char **argv)
{
    // No display is needed for composing and saving.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt looks for its runtime folder while it starts and warns when XDG_RUNTIME_DIR is not
    // set. A private folder for this run keeps standard error for the program's own messages;
    // it is removed when the run ends.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/velmora-runtime-XXXXXX"));
        if (runtimeDir->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    registerSealFonts();
    return runRender(app.arguments());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "render") == 0)
        return runHeadless(argc, argv);
    return runWindow(argc, argv);
}
