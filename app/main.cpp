#include "app/commandline.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/siteurl.h"
#include "model/buildinfo.h"
#include "model/sealdocument.h"
#include "render/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>

#include <cstring>

using namespace velmora;

namespace {

int runWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QLatin1String(kProgramVersion));
    registerSealFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Designs round seals and stamps.\n"
                                                    "Without a window: velmora render --help"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption siteUrlOption(
        QStringLiteral("site-url"),
        QStringLiteral("The maker's site, asked for updates and opened by the link (default %1, or the "
                       "environment variable %2). Empty switches the update check off.")
            .arg(QLatin1String(kDefaultSiteUrl), QLatin1String(kSiteUrlVariable)),
        QStringLiteral("URL"));
    parser.addOption(siteUrlOption);
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"), QStringLiteral("A template to load at start."),
                                 QStringLiteral("[TEMPLATE]"));
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("Give at most one template.\n", stderr);
        return 2;
    }

    SealDocument document;
    QtDialogs dialogs;
    const QString siteUrl = resolveSiteUrl(
        parser.isSet(siteUrlOption) ? std::optional(parser.value(siteUrlOption)) : std::nullopt);
    MainWindow window(document, dialogs, siteUrl);
    dialogs.setParentWidget(&window);
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.loadTemplateFile(parser.positionalArguments().constFirst());
    return app.exec();
}

int runHeadless(int argc, char **argv)
{
    // No display is needed for composing and saving.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
