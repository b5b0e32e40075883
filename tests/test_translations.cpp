// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/translations.h"
#include "document/sealdocument.h"
#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace velmora;
using velmora::test::ScriptedDialogs;

namespace {

// The built program with VELMORA_LANG set as given (unset when empty).
test::ProgramRun runWithLanguageVariable(const QStringList &arguments, const QString &variable)
{
    // The variable is set on a child process, so the language is picked during the program's own
    // startup; what installTranslations did in this test process has no effect on it.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The inherited environment may already carry the variable from the developer's shell.
    // Removing it first makes a row with an empty variable run with it truly unset.
    env.remove(QLatin1String(kLanguageVariable));
    // An empty string here means "unset", so a variable that is set but empty cannot be passed
    // through this helper; the "empty variable is no choice" row of chooseLanguage covers that
    // case.
    if (!variable.isEmpty())
        env.insert(QLatin1String(kLanguageVariable), variable);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELMORA_BINARY), arguments);
    test::ProgramRun run;
    // A start failure, a crash or a run longer than 60 seconds returns the default-constructed
    // result, with no output collected.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Every text a user reads on the window's own controls, menus and tooltips.
QStringList shownTexts(const QWidget &window)
{
    // findChildren searches the whole tree below the window but not the window itself, so the
    // title has to be added separately.
    QStringList texts{window.windowTitle()};
    for (const QLabel *l : window.findChildren<QLabel *>())
        texts << l->text();
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        texts << b->text();
    for (const QAction *a : window.findChildren<QAction *>())
        texts << a->text();
    for (const QWidget *w : window.findChildren<QWidget *>())
        texts << w->toolTip();
    // Tab captions belong to the tab widget and are not labels or buttons, so the searches above
    // would miss them.
    for (const QTabWidget *t : window.findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    // Many widgets have no text or tooltip. Dropping the empty entries makes the size of the list
    // count real texts, which englishWindowHoldsNoRussian relies on.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Lets a data table hold Language in a column and QFETCH read it back. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(velmora::Language)

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test function and each data row. Installed translations are
    // shared by the whole application, so without the reset the next test would start in the
    // language of the previous one.
    void cleanup() { QVERIFY(installTranslations(Language::Source)); }

    void eachTranslationLoads_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("buttonText");
        // The source text of this button is already Russian, so "source" and "ru" expect the same
        // words and only "en" shows a changed one.
        QTest::newRow("source") << Language::Source << QStringLiteral("создать печать");
        QTest::newRow("en") << Language::English << QStringLiteral("create seal");
        QTest::newRow("ru") << Language::Russian << QStringLiteral("создать печать");
    }
    void eachTranslationLoads()
    {
        QFETCH(Language, language);
        QFETCH(QString, buttonText);
        QVERIFY(installTranslations(language));
        // translate() hands back the source text when it finds no translation, so a catalogue that
        // lacked this entry would fail the "en" row with the Russian words.
        QCOMPARE(QCoreApplication::translate("WindowPanels", "создать печать"), buttonText);
    }

    // Texts that are kept as they were written, misspelt or in Russian, read right once
    // translated; the English ones name the button as it reads in English.
    void mendedTexts_data()
    {
        // The source column must match the text in the program letter for letter, misspelling
        // included, because it is the lookup key together with the context. Correcting a key here
        // alone would find no translation and return the key itself.
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("distance, ru") << Language::Russian << "WindowPanels"
                                      << "растояние от края"
                                      << "расстояние от края";
        QTest::newRow("centre text, ru") << Language::Russian << "WindowPanels"
                                         << "текст центре печати"
                                         << "текст в центре печати";
        // translate() does not fill in %1, so the marker has to come through unchanged in the
        // expected text.
        QTest::newRow("distance in a hint, ru")
            << Language::Russian << "PreflightDialog"
            << "Сдвиньте буквы внутрь: «растояние от края» кольца %1 или «вписать»."
            << "Сдвиньте буквы внутрь: «расстояние от края» кольца %1 или «вписать».";
        QTest::newRow("no image, en") << Language::English << "SealDocument"
                                      << "There is no seal image to save yet: press \"создать печать\" first."
                                      << "There is no seal image to save yet: press \"create seal\" first.";
        QTest::newRow("no production image, en")
            << Language::English << "ProductionExport"
            << "There is no seal image to save yet: press \"создать печать\" first."
            << "There is no seal image to save yet: press \"create seal\" first.";
        QTest::newRow("nothing to check, en")
            << Language::English << "velmora::MainWindow"
            << "There is no seal to check yet: press \"создать печать\" first."
            << "There is no seal to check yet: press \"create seal\" first.";
        QTest::newRow("step name, en") << Language::English << "Fields"
                                       << "X буквы кольца %1"
                                       << "ring %1 letter X";
    }
    void mendedTexts()
    {
        QFETCH(Language, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QVERIFY(installTranslations(language));
        // translate() reads the source as UTF-8, which the Cyrillic keys need; the context names
        // are plain ASCII, so Latin-1 is enough. The temporary byte arrays live until the call is
        // over.
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(), source.toUtf8().constData()),
                 expected);
    }

    void sourceLoadsNothing()
    {
        // Russian goes in first so that the switch to Source has something to take out again.
        QVERIFY(installTranslations(Language::Russian));
        QVERIFY(installTranslations(Language::Source));
        QCOMPARE(QCoreApplication::translate("FileWriting", "The file could not be written in full."),
                 QStringLiteral("The file could not be written in full."));
        // The first check uses one of the program's own messages, this one a text of Qt's; both
        // must fall back to their source wording.
        QCOMPARE(QCoreApplication::translate("QColorDialog", "&Basic colors"),
                 QStringLiteral("&Basic colors"));
    }

    void windowInEnglish_data()
    {
        // Rows name a control by its object name, so renaming one in the window breaks its row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("compose") << "Button3"
                                 << "create seal";
        QTest::newRow("load template") << "Button16"
                                       << "Load template";
        QTest::newRow("clear ring 4") << "Button33"
                                      << "clear";
        QTest::newRow("apply") << "Button17"
                               << "apply";
        QTest::newRow("mirror") << "CheckBox12"
                                << "mirror horizontally";
        QTest::newRow("text on the field") << "CheckBox16"
                                           << "text on the field";
    }
    void windowInEnglish()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // English is installed before the window is built, so the texts set during construction
        // are already translated.
        QVERIFY(installTranslations(Language::English));
        SealDocument doc;
        ScriptedDialogs dialogs;
        MainWindow window(doc, dialogs, QString());
        // Searching by the common base class finds push buttons and check boxes alike. The result
        // is null when no such button has the name, so it is checked before use.
        auto *control = window.findChild<QAbstractButton *>(name);
        QVERIFY(control);
        QCOMPARE(control->text(), text);
    }

    // A text that escaped tr() shows up here as Cyrillic in the English window.
    void englishWindowHoldsNoRussian()
    {
        QVERIFY(installTranslations(Language::English));
        SealDocument doc;
        ScriptedDialogs dialogs;
        MainWindow window(doc, dialogs, QString());
        // The range is the Unicode Cyrillic block; a single letter from it anywhere in a text is a
        // match.
        static const QRegularExpression cyrillic(QStringLiteral("[\u0400-\u04FF]"));
        const QStringList texts = shownTexts(window);
        // Guards against an empty pass: if the search found hardly any texts, the loop below would
        // succeed without having checked anything.
        QVERIFY(texts.size() > 20);
        for (const QString &t : texts)
            QVERIFY2(!t.contains(cyrillic), qPrintable(t));
    }

    void coreMessageFollowsTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("message");
        // This message is written in English in the source, unlike the window's texts, so "source"
        // and "en" share a prefix. The prefix stops before the button name, where the two differ:
        // "создать печать" against "create seal".
        QTest::newRow("source") << Language::Source << QStringLiteral("There is no seal image to save yet");
        QTest::newRow("ru") << Language::Russian << QStringLiteral("Печати для сохранения ещё нет");
        QTest::newRow("en") << Language::English << QStringLiteral("There is no seal image to save yet");
    }
    void coreMessageFollowsTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, message);
        QVERIFY(installTranslations(language));
        SealDocument doc;
        QTemporaryDir dir;
        // The document is new and holds no seal image, so the export must fail and its status
        // carries the message to compare.
        const Status status = doc.exportView(dir.filePath(QStringLiteral("seal.bmp")));
        QVERIFY(!status);
        QVERIFY2(status.message().startsWith(message), qPrintable(status.message()));
    }

    // Qt's own dialogs speak Russian with the Russian interface.
    void colourDialogInRussian()
    {
        QVERIFY(installTranslations(Language::Russian));
        QColorDialog dialog;
        QStringList labels;
        for (const QLabel *l : dialog.findChildren<QLabel *>())
            labels << l->text();
        // The ampersand marks the keyboard shortcut and is part of the label's text, so it belongs
        // in the expected string.
        QVERIFY2(labels.contains(QStringLiteral("&Основные цвета")), qPrintable(labels.join(u'|')));
        bool cancelInRussian = false;
        // text() returns a copy, so removing the ampersand leaves the button alone and the
        // comparison does not depend on where the shortcut sits. One matching button is enough.
        for (const QPushButton *b : dialog.findChildren<QPushButton *>())
            cancelInRussian |= b->text().remove(u'&') == QStringLiteral("Отмена");
        QVERIFY(cancelInRussian);
    }

    void chooseLanguage_data()
    {
        // QVariant columns keep "not given" (an invalid variant) apart from "given but empty",
        // which a QString column would blur.
        QTest::addColumn<QVariant>("option");
        QTest::addColumn<QVariant>("variable");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("system");
        QTest::addColumn<Language>("expected");
        QTest::addColumn<bool>("error");
        const QVariant none;
        // With neither option nor variable, a window follows the system: Russian for ru_RU,
        // English for de_DE and C. The command line stays with Source even on a Russian system.
        QTest::newRow("window, Russian system")
            << none << none << true << "ru_RU" << Language::Russian << false;
        QTest::newRow("window, German system")
            << none << none << true << "de_DE" << Language::English << false;
        QTest::newRow("window, C locale") << none << none << true << "C" << Language::English << false;
        QTest::newRow("command line, Russian system")
            << none << none << false << "ru_RU" << Language::Source << false;
        QTest::newRow("option wins over variable")
            << QVariant("en") << QVariant("ru") << true << "ru_RU" << Language::English << false;
        QTest::newRow("variable for the command line")
            << none << QVariant("ru") << false << "en_US" << Language::Russian << false;
        QTest::newRow("empty variable is no choice")
            << none << QVariant("") << true << "ru_RU" << Language::Russian << false;
        QTest::newRow("source by option")
            << QVariant("source") << none << true << "ru_RU" << Language::Source << false;
        // An unknown name gives Source and a message; it does not fall back to the system
        // language, which would be Russian here.
        QTest::newRow("unknown option")
            << QVariant("de") << none << true << "ru_RU" << Language::Source << true;
        // Names are case-sensitive: "ru" is accepted above, "RU" is an error.
        QTest::newRow("unknown variable")
            << none << QVariant("RU") << false << "ru_RU" << Language::Source << true;
    }
    void chooseLanguage()
    {
        QFETCH(QVariant, option);
        QFETCH(QVariant, variable);
        QFETCH(bool, window);
        QFETCH(QString, system);
        QFETCH(Language, expected);
        QFETCH(bool, error);
        // An invalid variant becomes nullopt, while QVariant("") becomes an optional holding an
        // empty string.
        const auto given = [](const QVariant &v) {
            return v.isValid() ? std::optional(v.toString()) : std::nullopt;
        };
        QString message;
        // The qualification is required: inside this class the plain name means the test slot,
        // which hides the free function.
        QCOMPARE(velmora::chooseLanguage(given(option), given(variable), window, QLocale(system), &message),
                 expected);
        QCOMPARE(!message.isEmpty(), error);
    }

    void takeLanguageOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<bool>("error");
        // The first argument is the program name and must stay in place.
        QTest::newRow("none") << QStringList{"velmora", "render"} << QString()
                              << QStringList{"velmora", "render"} << false;
        QTest::newRow("before the subcommand")
            << QStringList{"velmora", "--lang", "ru", "render", "-o", "x"} << "ru"
            << QStringList{"velmora", "render", "-o", "x"} << false;
        QTest::newRow("with =") << QStringList{"velmora", "render", "--lang=en"} << "en"
                                << QStringList{"velmora", "render"} << false;
        // Both spellings are removed from the list, and the later one decides: "ru" is dropped in
        // favour of "source".
        QTest::newRow("last wins") << QStringList{"velmora", "--lang", "ru", "--lang=source"} << "source"
                                   << QStringList{"velmora"} << false;
        // A trailing --lang without a name is also removed, but it sets the error message.
        QTest::newRow("no name") << QStringList{"velmora", "render", "--lang"} << QString()
                                 << QStringList{"velmora", "render"} << true;
    }
    void takeLanguageOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, chosen);
        QFETCH(QStringList, remaining);
        QFETCH(bool, error);
        QString message;
        // The call edits the list it is given; QFETCH made a local copy, so the table row stays as
        // written.
        const std::optional<QString> taken = velmora::takeLanguageOption(arguments, &message);
        // value_or turns "nothing taken" into an empty string, so the "none" and "no name" rows
        // differ only in the remaining checks.
        QCOMPARE(taken.value_or(QString()), chosen);
        QCOMPARE(arguments, remaining);
        QCOMPARE(!message.isEmpty(), error);
    }

    // Scripts read the source texts unless they ask for a language.
    void commandLineLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOutput");
        // "red" is not in #RRGGBB form, so render stops with exit code 2 and a message whose
        // wording reveals the language in use.
        const QStringList badColour{"render", "-c", "red"};
        QTest::newRow("default") << badColour << QString() << 2 << "The colour must be #RRGGBB";
        QTest::newRow("--lang ru") << badColour + QStringList{"--lang", "ru"} << QString() << 2
                                   << "Цвет задаётся в виде #RRGGBB";
        QTest::newRow("--lang before render")
            << QStringList{"--lang=ru"} + badColour << QString() << 2 << "Цвет задаётся в виде #RRGGBB";
        QTest::newRow("variable") << badColour << "ru" << 2 << "Цвет задаётся в виде #RRGGBB";
        QTest::newRow("option beats variable")
            << badColour + QStringList{"--lang", "source"} << "ru" << 2 << "The colour must be #RRGGBB";
        QTest::newRow("help in Russian")
            << QStringList{"render", "--help", "--lang", "ru"} << QString() << 0 << "Показать эту справку";
        QTest::newRow("help lists --lang") << QStringList{"render", "--help"} << QString() << 0 << "--lang";
        QTest::newRow("unknown language")
            << QStringList{"render", "--lang", "xx"} << QString() << 2 << "Unknown language \"xx\"";
        // The error for a bad value names the variable, so the user can tell it did not come from
        // --lang.
        QTest::newRow("unknown variable") << QStringList{"render"} << "fr" << 2 << "VELMORA_LANG";
        // The numbers in the findings are written as the language writes them.
        QTest::newRow("check in the source texts")
            << QStringList{"check"} << QString() << 3 << "error: круг 2: линия 0,08 мм, меньше 0,1 мм";
        // Only English changes the number too, 0.08 for 0,08. The source row above mixes an
        // English "error:" with a Russian finding, as each text is left the way it was written.
        QTest::newRow("check in English") << QStringList{"check", "--lang", "en"} << QString() << 3
                                          << "error: circle 2: line 0.08 mm, thinner than 0.1 mm";
        QTest::newRow("check in Russian") << QStringList{"check", "--lang", "ru"} << QString() << 3
                                          << "ошибка: круг 2: линия 0,08 мм, меньше 0,1 мм";
    }
    void commandLineLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(int, exitCode);
        QFETCH(QString, inOutput);
        const test::ProgramRun run = runWithLanguageVariable(arguments, variable);
        QCOMPARE(run.exitCode, exitCode);
        // Both streams are joined, so a row need not say whether its text is printed as normal
        // output or as an error.
        QVERIFY2((run.out + run.err).contains(inOutput), qPrintable(run.out + run.err));
    }
};

VELMORA_WINDOW_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
