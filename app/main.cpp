// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/runtimedir.h"
#include "app/translations.h"
#include "app/windowmodule.h"
#include "document/workspace.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>

using namespace velmora;

namespace {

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
    return runWindowModule(argc, argv, arguments, language);
}
