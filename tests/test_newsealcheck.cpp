// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/newseal.h"
#include "newsealfixtures.h"
#include "testsupport.h"

#include <QDir>

using namespace velmora;
using velmora::test::company;
using velmora::test::samplePath;

// Checks that a seal built from plain form fields comes through the seal check with no findings,
// by two routes. In process, a row's fields and layout become settings with proposed texts, a
// document takes them over, and the check runs on it at 40 mm. The other route hands each template
// file to the program itself and reads its exit code and printed summary. Declaring the two types
// as metatypes lets the data tables carry them as columns.
Q_DECLARE_METATYPE(velmora::NewSealFields)
Q_DECLARE_METATYPE(velmora::SealLayout)

class TestNewSealCheck : public QObject
{
    Q_OBJECT

private slots:
    // The promise of the assistant: a clerk's texts at 40 mm, fitted, pass the check outright.
    void fittedSealsPassTheCheck_data()
    {
        QTest::addColumn<NewSealFields>("fields");
        QTest::addColumn<SealLayout>("layout");
        const struct {
            const char *tag;
            OrganisationForm form;
            QString name;
        } organisations[] = {
            {"ООО, short", OrganisationForm::Ooo, QStringLiteral("Луч")},
            {"ООО, 60 letters", OrganisationForm::Ooo, QStringLiteral("Северное сияние 1")},
            // One ring takes the city too: 70 letters in all.
            {"ООО, with the city 70 letters", OrganisationForm::Ooo, QStringLiteral("Волжские зори")},
            {"АО", OrganisationForm::Ao, QStringLiteral("Татнефтегазстройинвест")},
            {"ПАО, 60 letters", OrganisationForm::Pao, QStringLiteral("Приволжская энергосбытовая")},
            {"ИП", OrganisationForm::Ip, QStringLiteral("Петров Пётр Петрович")},
            {"учреждение", OrganisationForm::Institution,
             QStringLiteral("Муниципальное бюджетное учреждение «Школа № 5»")},
        };
        const struct {
            const char *tag;
            SealLayout layout;
        } layouts[] = {{"one ring", SealLayout::OneRing},
                       {"two rings", SealLayout::TwoRings},
                       {"two rings and emblem", SealLayout::TwoRingsEmblem}};
        // Each organisation meets each layout, 7 by 3, which makes 21 rows; the two tags joined
        // tell which pair failed.
        for (const auto &o : organisations) {
            for (const auto &l : layouts) {
                NewSealFields f = company(o.form, o.name);
                f.centreLines = {QStringLiteral("Для документов"), QString()};
                QTest::addRow("%s, %s", o.tag, l.tag) << f << l.layout;
            }
        }
    }
    void fittedSealsPassTheCheck()
    {
        QFETCH(NewSealFields, fields);
        QFETCH(SealLayout, layout);
        // Guards the table itself: a row added with a longer line stops here. The length counts
        // spaces as well as letters.
        QVERIFY(organisationLine(fields).size() <= 60);
        SealDocument doc;
        // Stays empty for the two layouts without an emblem and is passed on all the same; the
        // star picture fills it for the third.
        EmblemOriginal emblem;
        if (layout == SealLayout::TwoRingsEmblem)
            QVERIFY(readEmblemFile(QStringLiteral(VELMORA_SAMPLES "/gerb/star.bmp"), &emblem));
        // The texts are proposed from the same fields and layout as the settings. If the document
        // refuses the design, its own message ends the test before any findings are looked at.
        const Status fitted =
            doc.replaceDesign(newSealSettings(fields, layout, proposedTexts(fields, layout)), emblem);
        QVERIFY2(fitted, qPrintable(fitted.message()));
        const std::vector<PreflightFinding> findings = checkSeal(doc, 40.0, {});
        // A picture emblem is traced: the seal is as sharp at any resolution.
        if (layout == SealLayout::TwoRingsEmblem)
            QVERIFY(!doc.emblemPaths().isEmpty());
        QVERIFY2(findings.empty(), qPrintable(preflightReport(findings)));
    }

    // The templates shipped beside the program were made by the assistant and fitted: each one
    // passes the check at 40 mm as the command line runs it.
    void shippedSamplesPass_data()
    {
        QTest::addColumn<QString>("file");
        const QDir shablon(samplePath(QStringLiteral("shablon")));
        const QStringList names = shablon.entryList({QStringLiteral("*.txt")}, QDir::Files);
        // An empty or missing folder fails here; otherwise the test would have no rows and no
        // template would be tried.
        QVERIFY(!names.isEmpty());
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << shablon.filePath(name);
    }
    void shippedSamplesPass()
    {
        QFETCH(QString, file);
        const test::ProgramRun run = test::runProgram({QStringLiteral("check"), QStringLiteral("-t"), file,
                                                       QStringLiteral("--diameter"), QStringLiteral("40")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        // The summary is read besides the exit code, so a warning fails the template even where
        // the program ends with 0.
        QVERIFY2(run.out.contains(QStringLiteral("0 error(s), 0 warning(s)")), qPrintable(run.out));
    }
};

VELMORA_TEST_MAIN(TestNewSealCheck)
#include "test_newsealcheck.moc"
