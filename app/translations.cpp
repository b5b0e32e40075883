// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace velmora {

namespace {

// The translators now in force, kept alive here because the application holds only pointers to
// them.
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool install(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A translator that fails to load is destroyed here, before the application has seen it.
    if (!translator->load(name, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The list takes ownership, as installTranslator() does not; moving the pointer leaves the
    // object where it is.
    installed().push_back(std::move(translator));
    return true;
}

} // namespace

// The match is exact and case-sensitive, so "RU" gives nothing.
std::optional<Language> languageNamed(const QString &name)
{
    if (name == QLatin1String("ru"))
        return Language::Russian;
    if (name == QLatin1String("en"))
        return Language::English;
    if (name == QLatin1String("source"))
        return Language::Source;
    return std::nullopt;
}

std::optional<QString> takeLanguageOption(QStringList &arguments, QString *error)
{
    static const QLatin1String option("--lang");
    std::optional<QString> chosen;
    // The index moves on only past an argument that stays, since a removal brings the next one to
    // the same place. From "velmora --lang ru --lang=en a", the first pass takes "ru", the second
    // "en", and "velmora a" is left with "en" returned.
    for (qsizetype i = 1; i < arguments.size();) {
        const QString &a = arguments.at(i);
        if (a == option) {
            // Only a "--lang" at the very end lacks a name; it is removed too, and a name found
            // earlier is still returned. Anywhere else the next argument is taken as the name,
            // whatever it looks like.
            if (i + 1 >= arguments.size()) {
                *error =
                    QCoreApplication::translate("Language", "--lang needs a language: ru, en or source.");
                arguments.remove(i);
                continue;
            }
            chosen = arguments.at(i + 1);
            arguments.remove(i, 2);
        } else if (a.startsWith(option + QLatin1Char('='))) {
            // "--lang=" gives an empty name rather than none, which chooseLanguage() then reports
            // as unknown.
            chosen = a.mid(option.size() + 1);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return chosen;
}

Language chooseLanguage(const std::optional<QString> &option, const std::optional<QString> &variable,
                        bool window, const QLocale &system, QString *error)
{
    // Writes to error only for an unknown name, so the caller's string is otherwise left as it
    // was.
    const auto named = [error](const QString &name, const QString &where) {
        if (const std::optional<Language> language = languageNamed(name))
            return *language;
        *error =
            QCoreApplication::translate("Language", "Unknown language \"%1\" in %2: give ru, en or source.")
                .arg(name, where);
        return Language::Source;
    };
    if (option)
        return named(*option, QStringLiteral("--lang"));
    // An empty variable counts as not set, while an empty option is an error.
    if (variable && !variable->isEmpty())
        return named(*variable, QLatin1String(kLanguageVariable));
    if (!window)
        return Language::Source;
    // A window on a system in any language but Russian is shown in English.
    return system.language() == QLocale::Russian ? Language::Russian : Language::English;
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(QStringLiteral("lang"),
                              QCoreApplication::translate(
                                  "Language",
                                  "The language of the texts: ru, en or source (as written, no translation). "
                                  "Without it the window follows the system and the command line shows the "
                                  "source texts; the environment variable %1 chooses too.")
                                  .arg(QLatin1String(kLanguageVariable)),
                              QStringLiteral("LANG"));
}

bool installTranslations(Language language)
{
    // Each translator is taken out of the application before clear() deletes it. This happens
    // before the new files are tried, so a failed load does not bring the former language back.
    for (const std::unique_ptr<QTranslator> &t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
    switch (language) {
    case Language::Source:
        return true;
    case Language::English:
        // Qt's own texts are English already.
        return install(QStringLiteral("velmora_en"), QStringLiteral(":/i18n"));
    case Language::Russian: {
        // Two separate calls, so that Qt's texts are still tried when ours fail to load. If just
        // one loads, it stays installed although the result is false.
        const bool ours = install(QStringLiteral("velmora_ru"), QStringLiteral(":/i18n"));
        const bool qts =
            install(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return ours && qts;
    }
    }
    return false;
}

} // namespace velmora
