// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seal as a scene: the design-pixel painter must give exactly the images the program has
// always made, and the scene must say what each item is.

#include "document/sealdocument.h"
#include "render/composition.h"
#include "render/exactpainter.h"
#include "testsupport.h"

using namespace velmora;
using namespace velmora::test;

namespace {

QString dataPath(const QString &name)
{
    return QStringLiteral(VELMORA_TEST_DATA "/") + name;
}
} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    // Images made by the program before the seal became a scene, for designs that use every
    // kind of item: circles, laid-out and adjusted rings, centre texts, emblem, mirror, blur.
    void viewUnchanged_data()
    {
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<QString>("emblem");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("blur");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default design") << QString() << QString() << false << 0 << "exact/default.png";
        QTest::newRow("red classic design")
            << dataPath("templates/classic_red.txt") << QString() << false << 0 << "exact/red_seal.png";
        QTest::newRow("adjusted letters")
            << dataPath("templates/adjusted.txt") << QString() << false << 0 << "exact/adjusted.png";
        QTest::newRow("emblem, both mirrors, blur")
            << dataPath("templates/classic_blue.txt") << samplePath("gerb/star.bmp") << true << 20
            << "exact/blue_star_mirrored_blurred.png";
    }
    void viewUnchanged()
    {
        QFETCH(QString, templateFile);
        QFETCH(QString, emblem);
        QFETCH(bool, mirrored);
        QFETCH(int, blur);
        QFETCH(QString, expected);

        SealDocument doc;
        if (!templateFile.isEmpty())
            QVERIFY(doc.loadTemplate(templateFile));
        QVERIFY(doc.compose());
        if (!emblem.isEmpty())
            QVERIFY(doc.loadEmblem(emblem));
        if (mirrored) {
            doc.setChecked(role::mirrorLeftRight, !doc.isChecked(role::mirrorLeftRight));
            doc.setChecked(role::mirrorTopBottom, !doc.isChecked(role::mirrorTopBottom));
        }
        if (blur != 0) {
            doc.setValue(role::blurStrength, blur);
            QVERIFY(doc.blur());
        }
        const QImage reference(dataPath(expected));
        QVERIFY(!reference.isNull());
        QCOMPARE(differingPixels(doc.viewImage(), reference), 0);
        // The view is its scene painted afresh, not only the sum of the steps taken.
        QCOMPARE(differingPixels(paintExact(*doc.viewScene()), reference), 0);
    }

    void itemsNameWhatTheyBelongTo()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        int circles = 0, frames = 0, centres = 0;
        std::array<int, kRingCount> letters{};
        doc.stampScene()->forEachItem([&](const SceneItem &item) {
            if (std::holds_alternative<FrameItem>(item))
                ++frames;
            if (const auto *c = std::get_if<CircleItem>(&item)) {
                QCOMPARE(c->origin.kind, ItemOrigin::Kind::Circle);
                QCOMPARE(c->origin.group, circles++);
            }
            if (const auto *t = std::get_if<TextItem>(&item)) {
                if (t->origin.kind == ItemOrigin::Kind::RingLetter) {
                    QCOMPARE(t->origin.index, letters[std::size_t(t->origin.group)]++);
                    const LetterTable &table = doc.letterTable(t->origin.group);
                    QCOMPARE(t->text, table.at(t->origin.index * 5));
                } else {
                    QCOMPARE(t->origin.kind, ItemOrigin::Kind::CentreText);
                    QCOMPARE(t->origin.group, centres++);
                }
            }
        });
        QCOMPARE(circles, kCircleCount);
        QCOMPARE(frames, kRingCount); // each ring laid out from empty marks the border once
        QCOMPARE(centres, kCentreTextCount);
        for (int ring = 0; ring < kRingCount; ++ring)
            QCOMPARE(letters[std::size_t(ring)], doc.letterTable(ring).size() / 5);
    }

    // "применить" adds its letter to the stamp's scene: the old copy stays, as on the image.
    void applyAddsToTheScene()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        const std::size_t before = doc.stampScene()->items.size();
        QVERIFY(doc.chooseLetter(1, 10));
        doc.setValue(ringControls(1).x, 240);
        QVERIFY(doc.applyLetter(1));
        QCOMPARE(doc.stampScene()->items.size(), before + 1);
        const auto &added = std::get<TextItem>(doc.stampScene()->items.back());
        QCOMPARE(added.x, 240);
        QCOMPARE(added.origin, (ItemOrigin{ItemOrigin::Kind::RingLetter, 1, 2}));
        QCOMPARE(differingPixels(paintExact(*doc.viewScene()), doc.viewImage()), 0);
    }

    // The composition is pure: the same design gives the same scene, and no document is needed.
    void compositionIsPure()
    {
        const StampSettings settings = StampSettings::defaults();
        const std::array<LetterTable, kRingCount> empty{};
        const Composition a = composeSeal(settings, empty);
        const Composition b = composeSeal(settings, empty);
        QVERIFY(a.status);
        QCOMPARE(a.tables, b.tables);
        QVERIFY(a.scene->items == b.scene->items);
        QCOMPARE(a.scene->size, QSize(500, 500));
    }
};

VELMORA_TEST_MAIN(TestScene)
#include "test_scene.moc"
