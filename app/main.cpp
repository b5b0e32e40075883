#include "app/commandline.h"
#include "app/dialogs.h"
#include "app/mainwindow.h"
#include "app/productionexportdialog.h"
#include "app/siteurl.h"
#include "app/translations.h"
#include "document/sealdocument.h"
#include "render/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>

#include <cstdio>

using namespace velmora;

namespace {

int runWindow(int argc, char **argv, Language language)
{
    QApplication app(argc, argv);
    installTranslations(language);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QLatin1String(kProgramVersion));
    registerSealFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
                                                                 "Designs round seals and stamps.\n"
                                                                 "Without a window: velmora render --help"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption siteUrlOption(
        QStringLiteral("site-url"),
        QCoreApplication::translate(
            "CommandLine", "The maker's site, asked for updates and opened by the link (default %1, or the "
                           "environment variable %2). Empty switches the update check off.")
            .arg(QLatin1String(kDefaultSiteUrl), QLatin1String(kSiteUrlVariable)),
        QStringLiteral("URL"));
    parser.addOption(siteUrlOption);
    parser.addOption(languageOption());
    parser.addPositionalArgument(QStringLiteral("TEMPLATE"),
                                 QCoreApplication::translate("CommandLine", "A template to load at start."),
                                 QStringLiteral("[TEMPLATE]"));
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("Give at most one template.\n", stderr);
        return 2;
    }

    SealDocument document;
    // The production options the user last exported with.
    document.setProductionOptions(rememberedChoice().options);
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

// The arguments come without the language option, which was read before anything started.
int runHeadless(int argc, char **argv, const QStringList &arguments, Language language)
{
    // No display is needed for composing and saving.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmora"));
    installTranslations(language);
    registerSealFonts();
    return runRender(arguments);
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
    const bool window = arguments.value(1) != QLatin1String("render");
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
    return runWindow(argc, argv, language);
}
