// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/canvas.h"
#include "render/composition.h"
#include "render/exactpainter.h"
#include "render/finestdetail.h"
#include "render/preflight.h"
#include "render/ringlayout.h"
#include "render/scenegeometry.h"
#include "render/truesizepainter.h"
#include "testsupport.h"

#include <QFontInfo>
#include <QPainter>

using namespace velmora;

Q_DECLARE_METATYPE(velmora::FontSpec)

namespace {

const FontSpec kRingFont{QStringLiteral("Tahoma"), 8, 0, kNormalWeight};
const FontSpec kFirstRingFont{QStringLiteral("Liberation Sans"), 11, 0x0000FF, kNormalWeight};

// Every ring drawn with a text of its own, the centre texts drawn, the ring fonts known.
StampSettings design()
{
    StampSettings s = StampSettings::defaults();
    s.ringFont = kRingFont;
    s.firstRingFont = kFirstRingFont;
    const char *texts[] = {"ПЕРВОЕ КОЛЬЦО", "ВТОРОЕ КОЛЬЦО", "ТРЕТЬЕ КОЛЬЦО", "ЧЕТВЁРТОЕ"};
    for (int ring = 0; ring < kRingCount; ++ring) {
        s.texts[std::size_t(ringControls(ring).text)] = QString::fromUtf8(texts[ring]);
        s.switches[std::size_t(ringControls(ring).drawn)] = true;
    }
    for (int k = 0; k < kCentreTextCount; ++k) {
        s.switches[std::size_t(centreTextControls(k).drawn)] = true;
        s.texts[std::size_t(centreTextControls(k).text)] = QStringLiteral("ЦЕНТР");
    }
    return s;
}

Composition compose(const StampSettings &s)
{
    return composeSeal(s, {}, {});
}

// The face, size and weight of every run of a ring (or centre text), which must agree.
std::optional<FontSpec> runFont(const Scene &scene, ItemOrigin::Kind kind, int group)
{
    std::optional<FontSpec> font;
    bool agree = true;
    scene.forEachItem([&](const SceneItem &item) {
        const auto *text = std::get_if<TextItem>(&item);
        if (!text || text->origin.kind != kind || text->origin.group != group)
            return;
        const FontSpec f{text->face, text->pointSize, 0, text->weight};
        if (font && *font != f)
            agree = false;
        font = f;
    });
    return agree ? font : std::nullopt;
}

FontSpec withoutColour(FontSpec f)
{
    f.color = 0;
    return f;
}

// Dark pixels of one run painted alone by the exact painter.
int inkPixels(const TextItem &item)
{
    Scene scene;
    scene.size = QSize(kStampSize, kStampSize);
    scene.items.emplace_back(item);
    const QImage image = paintExact(scene);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

} // namespace

class TestRingFonts : public QObject
{
    Q_OBJECT

private slots:
    // A ring with a font of its own is drawn in it, face, size and weight; the other rings keep
    // theirs: ring 1 its first-ring font, the rest the ring font.
    void ringDrawnInItsOwnFont_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<FontSpec>("own");
        QTest::newRow("ring 2 bold PT Sans") << 1 << FontSpec{"PT Sans", 12, 0, kBoldWeight};
        QTest::newRow("ring 3 bold Tahoma") << 2 << FontSpec{"Tahoma", 10, 0, kBoldWeight};
        QTest::newRow("ring 4 normal Liberation") << 3 << FontSpec{"Liberation Sans", 9, 0, kNormalWeight};
    }
    void ringDrawnInItsOwnFont()
    {
        QFETCH(int, ring);
        QFETCH(FontSpec, own);
        StampSettings s = design();
        s.setRingDrawFont(ring, own);
        const Composition c = compose(s);
        QVERIFY(c.status);
        for (int r = 0; r < kRingCount; ++r) {
            const FontSpec expected = r == ring ? own : r == 0 ? withoutColour(kFirstRingFont) : kRingFont;
            QCOMPARE(runFont(*c.scene, ItemOrigin::Kind::RingLetter, r), std::optional(expected));
        }
    }

    // Ring 1's weight is drawn with its face, size and colour rule.
    void firstRingWeight()
    {
        StampSettings s = design();
        s.firstRingFont.weight = kBoldWeight;
        const Composition c = compose(s);
        FontSpec expected = withoutColour(kFirstRingFont);
        expected.weight = kBoldWeight;
        QCOMPARE(runFont(*c.scene, ItemOrigin::Kind::RingLetter, 0), std::optional(expected));
    }

    // An unset ring follows the ring font, a later change included; a ring with its own font
    // keeps it.
    void unsetRingFollowsTheRingFont()
    {
        StampSettings s = design();
        const FontSpec own{"PT Sans", 12, 0, kBoldWeight};
        s.setRingDrawFont(2, own);
        s.ringFont = FontSpec{"Liberation Sans", 14, 0, kNormalWeight};
        const Composition c = compose(s);
        QCOMPARE(runFont(*c.scene, ItemOrigin::Kind::RingLetter, 1), std::optional(s.ringFont));
        QCOMPARE(runFont(*c.scene, ItemOrigin::Kind::RingLetter, 2), std::optional(own));
        QCOMPARE(runFont(*c.scene, ItemOrigin::Kind::RingLetter, 3), std::optional(s.ringFont));
    }

    // The centre texts take the face and weight of the last letter drawn, at their own size.
    void centreTextsTakeTheLastRingsFont_data()
    {
        QTest::addColumn<int>("lastRing");
        QTest::addColumn<FontSpec>("expected");
        QTest::newRow("ring 4 own bold") << 3 << FontSpec{"PT Sans", 0, 0, kBoldWeight};
        QTest::newRow("ring 1 last drawn") << 0 << FontSpec{"Liberation Sans", 0, 0, kNormalWeight};
    }
    void centreTextsTakeTheLastRingsFont()
    {
        QFETCH(int, lastRing);
        QFETCH(FontSpec, expected);
        StampSettings s = design();
        s.setRingDrawFont(3, FontSpec{"PT Sans", 12, 0, kBoldWeight});
        for (int r = lastRing + 1; r < kRingCount; ++r)
            s.switches[std::size_t(ringControls(r).drawn)] = false;
        const Composition c = compose(s);
        for (int k = 0; k < kCentreTextCount; ++k) {
            FontSpec font = expected;
            font.pointSize = s.value(centreTextControls(k).size);
            QCOMPARE(runFont(*c.scene, ItemOrigin::Kind::CentreText, k), std::optional(font));
            QCOMPARE(c.centreTextFonts[std::size_t(k)].weight, expected.weight);
        }
    }

    // Along the circle a ring is laid out in the font it is drawn in; the classic layout keeps
    // measuring in the ring font, so that a ring's own font does not move stored designs.
    void layoutMeasuresInTheDrawnFont_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("alongCircle");
        for (int ring = 0; ring < kRingCount; ++ring) {
            QTest::addRow("ring %d along the circle", ring + 1) << ring << true;
            QTest::addRow("ring %d classic", ring + 1) << ring << false;
        }
    }
    void layoutMeasuresInTheDrawnFont()
    {
        QFETCH(int, ring);
        QFETCH(bool, alongCircle);
        StampSettings s = design();
        s.switches[std::size_t(ringControls(ring).alongCircle)] = alongCircle;
        const FontSpec big{"PT Sans", 20, 0, kBoldWeight};
        const RingLayoutInputs before = ringLayoutInputs(s, ring);
        s.setRingDrawFont(ring, big);
        const RingLayoutInputs after = ringLayoutInputs(s, ring);
        const FontSpec expected = alongCircle ? big : kRingFont;
        QCOMPARE(after.font, expected);
        // A changed font marks a corrected ring's layout outdated exactly when it moves it.
        QCOMPARE(before != after, alongCircle);
        QCOMPARE(layOutRing(ring, before) != layOutRing(ring, after), alongCircle);
        if (alongCircle) {
            LetterTable own = layoutRingAlongCircle(
                {s.text(ringControls(ring).text), s.value(ringControls(ring).distance),
                 s.value(ringControls(ring).startAngle), s.value(ringControls(ring).endAngle)},
                big, QSize(kStampSize, kStampSize));
            QCOMPARE(layOutRing(ring, after), own);
        }
    }

    // Each face the seals use draws a bold with heavier strokes than its normal weight, on the
    // design and in the outlines the true-size painters and the check take.
    void boldIsHeavier_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("Tahoma") << "Tahoma";
        QTest::newRow("PT Sans") << "PT Sans";
        QTest::newRow("Liberation Sans") << "Liberation Sans";
    }
    void boldIsHeavier()
    {
        QFETCH(QString, face);
        // The face itself, not a stand-in.
        QCOMPARE(QFontInfo(makeFont(face, 20, kBoldWeight)).family(), face);

        TextItem normal{100, 200, QStringLiteral("ПЕЧАТЬ Шрифт"), face, 20, 0, 0.0, {}};
        TextItem bold = normal;
        bold.weight = kBoldWeight;
        const int normalInk = inkPixels(normal);
        const int boldInk = inkPixels(bold);
        QVERIFY2(boldInk > normalInk * 1.2, qPrintable(QStringLiteral("%1 %2").arg(normalInk).arg(boldInk)));

        const auto outlineInk = [](const TextItem &item) {
            DesignFonts fonts;
            QImage image(1000, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(2, 2);
            painter.fillPath(fonts.outline(item, item.text), Qt::black);
            painter.end();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            return ink;
        };
        const int normalOutline = outlineInk(normal);
        const int boldOutline = outlineInk(bold);
        QVERIFY2(boldOutline > normalOutline * 1.2,
                 qPrintable(QStringLiteral("%1 %2").arg(normalOutline).arg(boldOutline)));
    }

    // The check measures a bold run in the bold face: the gap it finds between two letters
    // shrinks, and the capital height is the bold face's.
    void checkMeasuresTheWeight_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("Tahoma") << "Tahoma";
        QTest::newRow("PT Sans") << "PT Sans";
        QTest::newRow("Liberation Sans") << "Liberation Sans";
    }
    void checkMeasuresTheWeight()
    {
        QFETCH(QString, face);
        const auto twoLetters = [&](int weight) {
            DesignFonts fonts;
            const int advance = fonts.metrics(face, 20, kNormalWeight).horizontalAdvance(u'Н');
            Scene scene;
            scene.size = QSize(kStampSize, kStampSize);
            for (int i = 0; i < 2; ++i) {
                TextItem letter{200 + i * advance,
                                200,
                                QStringLiteral("Н"),
                                face,
                                20,
                                0,
                                0.0,
                                {ItemOrigin::Kind::RingLetter, 1, i}};
                letter.weight = weight;
                scene.items.emplace_back(letter);
            }
            return scene;
        };
        // Limits that report every gap and every capital height with its measure.
        PreflightLimits limits;
        limits.gapWarning = 5.0;
        limits.capError = 100.0;
        const auto found = [&](const Scene &scene, PreflightFinding::Kind kind) -> std::optional<double> {
            for (const PreflightFinding &f : runPreflight(scene, 40.0, limits)) {
                if (f.kind == PreflightFinding::Kind::LettersTouch &&
                    kind == PreflightFinding::Kind::NarrowGap)
                    return 0.0;
                if (f.kind == kind && f.circle < 0)
                    return f.measuredMm;
            }
            return std::nullopt;
        };
        const Scene normal = twoLetters(kNormalWeight);
        const Scene bold = twoLetters(kBoldWeight);
        const std::optional<double> normalGap = found(normal, PreflightFinding::Kind::NarrowGap);
        const std::optional<double> boldGap = found(bold, PreflightFinding::Kind::NarrowGap);
        QVERIFY(normalGap && boldGap);
        QVERIFY2(*boldGap < *normalGap - 0.02,
                 qPrintable(QStringLiteral("%1 %2").arg(*normalGap).arg(*boldGap)));

        const double mmPerPixel = trueSizeGeometry(bold, 40.0).mmPerPixel();
        for (const auto &[scene, weight] :
             {std::pair{&normal, kNormalWeight}, std::pair{&bold, kBoldWeight}}) {
            const std::optional<double> cap = found(*scene, PreflightFinding::Kind::SmallLetters);
            QVERIFY(cap);
            QCOMPARE(*cap, capHeightMm(face, 20, weight, mmPerPixel));
        }
        // Kept apart by weight: the bold height is not the normal one remembered.
        TrueSizeCapHeights capHeights(mmPerPixel);
        QCOMPARE(capHeights.mm(face, 20, kNormalWeight), capHeightMm(face, 20, kNormalWeight, mmPerPixel));
        QCOMPARE(capHeights.mm(face, 20, kBoldWeight), capHeightMm(face, 20, kBoldWeight, mmPerPixel));
    }
};

VELMORA_TEST_MAIN(TestRingFonts)
#include "test_ringfonts.moc"
