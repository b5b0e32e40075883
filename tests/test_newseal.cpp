// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/newseal.h"
#include "newsealfixtures.h"
#include "testsupport.h"

#include <QUndoStack>

using namespace velmora;
using velmora::test::company;

// Follows a new seal from its fields to a finished design. The fields and a layout give the
// proposed ring and centre texts, fields, layout and texts together give the stamp settings, and a
// document takes those settings over as one undoable step. The first two tests stay with the
// fields, and the later ones go on to the settings and the document. The data tables carry fields,
// layouts and forms as QVariant columns, so the three types are declared as metatypes here. Each
// test builds its own fields and document, so their order does not matter.
Q_DECLARE_METATYPE(velmora::NewSealFields)
Q_DECLARE_METATYPE(velmora::SealLayout)
Q_DECLARE_METATYPE(velmora::OrganisationForm)

class TestNewSeal : public QObject
{
    Q_OBJECT

private slots:
    // The expected strings are exact, down to the star and blank that end every ring text with
    // anything in it. A text that leaves out its last separator therefore fails.
    void ringTexts_data()
    {
        QTest::addColumn<NewSealFields>("fields");
        QTest::addColumn<SealLayout>("layout");
        QTest::addColumn<QStringList>("expected"); // ring 1, ring 2, centre 1, centre 2

        // The name and its star take 60 characters here, and the city's 12 would make 72, so the
        // city opens the second ring instead. The longest first ring below that still keeps its
        // city has 66.
        NewSealFields ooo = company(OrganisationForm::Ooo, QStringLiteral("Северный ветер"));
        QTest::newRow("ООО, two rings")
            << ooo << SealLayout::TwoRings
            << QStringList{"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «СЕВЕРНЫЙ ВЕТЕР» * ",
                           "г. Казань * ОГРН 1161690012340 * ИНН 1655123453 * ", "", ""};
        // A shorter name: 53 characters and the city's 12 make 65, and the city stays in the first
        // ring.
        NewSealFields romashka = company(OrganisationForm::Ooo, QStringLiteral("Ромашка"));
        // With no centre text of its own, one ring leaves the numbers for the centre.
        QTest::newRow("ООО, one ring")
            << romashka << SealLayout::OneRing
            << QStringList{"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА» * г. Казань * ", "",
                           "ОГРН 1161690012340", "ИНН 1655123453"};
        NewSealFields own = romashka;
        // Blanks round a typed line are trimmed, and one line is enough to keep the numbers out of
        // the centre. They do not move to the ring either, so this seal shows no numbers at all.
        own.centreLines = {QStringLiteral(" Для документов "), QString()};
        QTest::newRow("one ring, own centre")
            << own << SealLayout::OneRing
            << QStringList{"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА» * г. Казань * ", "",
                           "Для документов", ""};
        // The long name again, now without a second ring to take the city: it is dropped, not
        // squeezed in.
        NewSealFields longName = company(OrganisationForm::Ooo, QStringLiteral("Северный ветер"));
        QTest::newRow("one ring, no room for the city")
            << longName << SealLayout::OneRing
            << QStringList{"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «СЕВЕРНЫЙ ВЕТЕР» * ", "",
                           "ОГРН 1161690012340", "ИНН 1655123453"};
        // The fields still hold their own centre line, so this row shows that the emblem layout
        // ignores it. The numbers have a second ring here and are kept.
        QTest::newRow("emblem: no centre text")
            << own << SealLayout::TwoRingsEmblem
            << QStringList{"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА» * г. Казань * ",
                           "ОГРН 1161690012340 * ИНН 1655123453 * ", "", ""};
        NewSealFields quoted = company(OrganisationForm::Ao, QStringLiteral("«Заря»"));
        QTest::newRow("АО, quotes typed are not doubled")
            << quoted << SealLayout::TwoRings
            << QStringList{"АКЦИОНЕРНОЕ ОБЩЕСТВО «ЗАРЯ» * г. Казань * ",
                           "ОГРН 1161690012340 * ИНН 1655123453 * ", "", ""};
        // Straight quotes come out as guillemets. The emptied city takes its star with it, leaving
        // no doubled separator.
        NewSealFields pao = company(OrganisationForm::Pao, QStringLiteral("\"Заря\""));
        pao.city.clear();
        QTest::newRow("ПАО, no city") << pao << SealLayout::TwoRings
                                      << QStringList{"ПУБЛИЧНОЕ АКЦИОНЕРНОЕ ОБЩЕСТВО «ЗАРЯ» * ",
                                                     "ОГРН 1161690012340 * ИНН 1655123453 * ", "", ""};
        // The form alone changes the number's label, and the name stays bare where a company's
        // would be quoted.
        NewSealFields ip = company(OrganisationForm::Ip, QStringLiteral("Петров Пётр Петрович"));
        QTest::newRow("ИП: ОГРНИП, a person's name without quotes")
            << ip << SealLayout::TwoRings
            << QStringList{"ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ ПЕТРОВ ПЁТР ПЕТРОВИЧ * г. Казань * ",
                           "ОГРНИП 304500116000157 * ИНН 500100732259 * ", "", ""};
        // The name already says what kind of institution it is, so no words of the form go before
        // it and its inner quotes get no second pair around them.
        NewSealFields school = company(OrganisationForm::Institution,
                                       QStringLiteral("Муниципальное бюджетное учреждение «Школа № 5»"));
        QTest::newRow("учреждение naming its kind")
            << school << SealLayout::TwoRings
            << QStringList{"МУНИЦИПАЛЬНОЕ БЮДЖЕТНОЕ УЧРЕЖДЕНИЕ «ШКОЛА № 5» * г. Казань * ",
                           "ОГРН 1161690012340 * ИНН 1655123453 * ", "", ""};
        NewSealFields other = company(OrganisationForm::Other, QStringLiteral("Луч"));
        other.otherForm = QStringLiteral("Садоводческое товарищество");
        other.registration.clear();
        // An empty number drops its label and star as well, so the second ring starts at the ИНН.
        QTest::newRow("free form, no ОГРН")
            << other << SealLayout::TwoRings
            << QStringList{"САДОВОДЧЕСКОЕ ТОВАРИЩЕСТВО «ЛУЧ» * г. Казань * ", "ИНН 1655123453 * ", "", ""};
    }
    void ringTexts()
    {
        QFETCH(NewSealFields, fields);
        QFETCH(SealLayout, layout);
        QFETCH(QStringList, expected);
        const NewSealTexts t = proposedTexts(fields, layout);
        // The inner parentheses keep the commas in the braces from being read as further macro
        // arguments.
        QCOMPARE((QStringList{t.rings[0], t.rings[1], t.centre[0], t.centre[1]}), expected);
    }

    void numbersAreChecked_data()
    {
        QTest::addColumn<OrganisationForm>("form");
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<bool>("registrationOk");
        QTest::addColumn<bool>("innOk");
        QTest::newRow("ООО, both right") << OrganisationForm::Ooo << "1161690012340"
                                         << "1655123453" << true << true;
        // Numbers are judged without the blanks around them, as pasted text may bring.
        QTest::newRow("ООО, blanks around") << OrganisationForm::Ooo << " 1161690012340 "
                                            << "1655123453 " << true << true;
        // This number passes for an ИП below, so it is refused here for the form only: 15 digits
        // where a company's has 13. The ИНН beside it is judged on its own and still passes.
        QTest::newRow("ООО given an ОГРНИП") << OrganisationForm::Ooo << "304500116000157"
                                             << "1655123453" << false << true;
        QTest::newRow("ИП given an ОГРН") << OrganisationForm::Ip << "1161690012340"
                                          << "500100732259" << false << true;
        QTest::newRow("ИП, both right") << OrganisationForm::Ip << "304500116000157"
                                        << "500100732259" << true << true;
        // Only the last digit is off. The weighted sum of the first nine digits is 190, which
        // leaves 3 modulo 11, so 3 is the right check digit and 4 fails.
        QTest::newRow("wrong ИНН") << OrganisationForm::Ao << "1161690012340"
                                   << "1655123454" << true << false;
    }
    void numbersAreChecked()
    {
        QFETCH(OrganisationForm, form);
        QFETCH(QString, registration);
        QFETCH(QString, inn);
        QFETCH(bool, registrationOk);
        QFETCH(bool, innOk);
        // Name and city stay empty: the two checks must need no more than the form and the number.
        NewSealFields f;
        f.form = form;
        f.registration = registration;
        f.inn = inn;
        QCOMPARE(registrationValid(f), registrationOk);
        QCOMPARE(innValid(f), innOk);
    }

    // Fitting works on concentric designs only, and the pens alone must already pass.
    void layoutsAreConcentric_data()
    {
        QTest::addColumn<SealLayout>("layout");
        QTest::addColumn<double>("diameter");
        // The smallest diameter is the hardest for the pens, since a pixel covers the least there.
        for (double d : {30.0, 40.0, 50.0}) {
            QTest::addRow("one ring, %g mm", d) << SealLayout::OneRing << d;
            QTest::addRow("two rings, %g mm", d) << SealLayout::TwoRings << d;
            QTest::addRow("two rings and emblem, %g mm", d) << SealLayout::TwoRingsEmblem << d;
        }
    }
    void layoutsAreConcentric()
    {
        QFETCH(SealLayout, layout);
        QFETCH(double, diameter);
        NewSealFields f = company(OrganisationForm::Ooo, QStringLiteral("Ромашка"));
        f.diameterMm = diameter;
        const StampSettings s = newSealSettings(f, layout, proposedTexts(f, layout));
        // The outer circle is 490 at every diameter tried; the size in millimetres is carried by
        // the production settings.
        QCOMPARE(s.value(role::outerCircleSize), 490);
        QCOMPARE(s.production.diameterMm, diameter);
        int drawnRings = 0;
        for (int ring = 0; ring < kRingCount; ++ring) {
            const RingControls &rc = ringControls(ring);
            if (!s.isChecked(rc.drawn))
                continue;
            ++drawnRings;
            QVERIFY(s.value(rc.distance) <= 0);
            QVERIFY(s.isChecked(rc.alongCircle));
            QVERIFY(!s.text(rc.text).isEmpty());
        }
        // The loop passes over rings that are not drawn, so without this count a design with a
        // ring missing would pass.
        QCOMPARE(drawnRings, ringCount(layout));
        // Circles from the outside in, each inside the one before.
        int previous = 1 << 30;
        for (int k = 0; k < kCircleCount; ++k) {
            if (!s.isChecked(circleControls(k).drawn))
                continue;
            // Strictly smaller, so two drawn circles of one size fail. The start value is above
            // any real size, which lets the first drawn circle through, and undrawn circles leave
            // the comparison untouched.
            QVERIFY(s.value(circleControls(k).size) < previous);
            previous = s.value(circleControls(k).size);
        }

        // The pens pass the maker's line warning before any fitting: the true-size scale follows
        // the outer circle's ink, 480 pixels across plus its pen.
        const double mmPerPx = diameter / (480.0 + s.value(circleControls(0).width));
        for (int k = 0; k < kCircleCount; ++k) {
            if (s.isChecked(circleControls(k).drawn))
                QVERIFY2(s.value(circleControls(k).width) * mmPerPx >= PreflightLimits{}.lineWarning,
                         qPrintable(QStringLiteral("circle %1").arg(k + 1)));
        }
    }

    void replacesTheDesignAsOneStep()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("old.txt"));
        SealDocument doc;
        doc.setText(TextField::Edit1, QStringLiteral("старая"));
        QVERIFY(doc.compose());
        QVERIFY(doc.saveTemplate(file));
        doc.setTemplatePath(file);
        // An edit made after saving, so the design being replaced differs from its file and undo
        // has to bring back the edit too.
        doc.setText(TextField::Edit2, QStringLiteral("правка"));
        const DesignState before = doc.state();
        // Counted after the setup, so the difference below belongs to the replacement alone.
        const int steps = doc.undoStack().count();

        NewSealFields f = company(OrganisationForm::Ooo, QStringLiteral("Ромашка"));
        const StampSettings s =
            newSealSettings(f, SealLayout::TwoRings, proposedTexts(f, SealLayout::TwoRings));
        doc.replaceDesign(s);
        QCOMPARE(doc.undoStack().count(), steps + 1);
        // The new design is not tied to the old template's file.
        QVERIFY(doc.templatePath().isEmpty());
        // Nothing here calls compose() after the replacement, so the stamp and the view must come
        // from replaceDesign itself.
        QVERIFY(doc.hasStamp());
        QVERIFY(doc.viewHasImage());
        QCOMPARE(doc.text(TextField::Edit1), s.text(TextField::Edit1));
        // Two rings are laid out: the first has its letters, the third stays empty.
        QVERIFY(!doc.letterTable(0).isEmpty());
        QVERIFY(doc.letterTable(2).isEmpty());
        QVERIFY(!doc.undoStack().isClean());

        doc.undo();
        // The path has to travel with the undo step: back with the old design, and gone again on
        // redo.
        QCOMPARE(doc.templatePath(), file);
        QVERIFY(doc.state() == before);
        doc.redo();
        QVERIFY(doc.templatePath().isEmpty());
        QCOMPARE(doc.text(TextField::Edit1), s.text(TextField::Edit1));
    }

    void emblemIsCentred()
    {
        SealDocument doc;
        NewSealFields f = company(OrganisationForm::Ooo, QStringLiteral("Ромашка"));
        // The corner's colour is the emblem's see-through colour.
        QImage emblem(60, 40, QImage::Format_RGB32);
        emblem.fill(Qt::white);
        // Traced, a patch of ink keeps its middle whole.
        for (int y = 17; y < 23; ++y)
            for (int x = 27; x < 33; ++x)
                emblem.setPixel(x, y, qRgb(0, 0, 0));
        // The patch covers 27 to 32 across and 17 to 22 down, round the emblem's middle at (30,
        // 20). Placed at (220, 230), it covers 247 to 252 both ways, so the pixel read at (250,
        // 250) lies well inside the ink.
        doc.replaceDesign(
            newSealSettings(f, SealLayout::TwoRingsEmblem, proposedTexts(f, SealLayout::TwoRingsEmblem)),
            EmblemOriginal{EmblemKind::Bmp, {}, emblem});
        QCOMPARE(doc.loadedEmblem().size(), emblem.size());
        // The position is the emblem's top left corner: the view's middle less half of 60 across
        // and half of 40 down.
        QCOMPARE(doc.value(role::emblemX), 250 - 30);
        QCOMPARE(doc.value(role::emblemY), 250 - 20);
        // Drawn in the seal's colour in the middle of the view.
        QCOMPARE(test::rgbAt(doc.viewImage(), 250, 250), toQColor(f.color).rgb() & 0xFFFFFF);
    }
};

// The test class is declared in a .cpp file, so its moc output must be included after it, or its
// meta-object would be left undefined at link time.
VELMORA_TEST_MAIN(TestNewSeal)
#include "test_newseal.moc"
