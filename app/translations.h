// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

// The window's texts are written in Russian and the messages in English; a translation gives
// each language the whole of them. Source shows the texts as written and loads nothing.
enum class Language { Source, Russian, English };

inline constexpr char kLanguageVariable[] = "VELMORA_LANG";

// "ru", "en" or "source"; nothing for any other name.
std::optional<Language> languageNamed(const QString &name);

// Takes every "--lang NAME" and "--lang=NAME" out of the arguments (the first argument, the
// program, is kept) and returns the last name given. A "--lang" without a name sets error.
std::optional<QString> takeLanguageOption(QStringList &arguments, QString *error);

// The explicit choice wins (the option, then the variable); without one the window follows
// the system's language, while the command line stays with the source texts so that scripts
// read stable messages. An unknown name sets error and gives Source.
Language chooseLanguage(const std::optional<QString> &option, const std::optional<QString> &variable,
                        bool window, const QLocale &system, QString *error);

// The --lang option as the parsers list it in their help; main() has applied it already.
QCommandLineOption languageOption();

// Installs our translation and Qt's own for the language, replacing any installed before.
// False when one of them could not be loaded; Source removes them all and succeeds.
bool installTranslations(Language language);

} // namespace velmora
