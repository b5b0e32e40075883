#include "render/composition.h"

#include "render/canvas.h"
#include "render/letterdrawing.h"
#include "render/ringlayout.h"

namespace velmora {

namespace {

constexpr int kMargin = 10;

LetterStyle letterStyle(const StampSettings &settings)
{
    return {settings.ringFont, settings.firstRingFont, settings.isChecked(role::textOnField),
            settings.stampColor};
}

} // namespace

Composition composeSeal(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables)
{
    Composition result;
    result.tables = tables;
    auto scene = std::make_shared<Scene>();
    scene->size = QSize(kStampSize, kStampSize);
    SceneRecorder surface(*scene);

    const ColorRef color = settings.stampColor;
    surface.setFontFace(settings.ringFont.face);
    surface.setFontSize(settings.ringFont.pointSize);
    surface.setFontColor(color);

    const qint64 s1 = settings.value(role::outerCircleSize);
    for (int k = 0; k < kCircleCount; ++k) {
        const CircleControls &cc = circleControls(k);
        if (!settings.isChecked(cc.drawn))
            continue;
        surface.setPen(color, settings.value(cc.width));
        surface.setOrigin({ItemOrigin::Kind::Circle, k});
        if (k == 0) {
            surface.ellipse(kMargin, kMargin, s1, s1);
        } else {
            const qint64 sk = settings.value(cc.size);
            surface.ellipse(s1 - sk + kMargin, s1 - sk + kMargin, sk, sk);
        }
    }
    surface.setOrigin({});

    const LetterStyle style = letterStyle(settings);
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        if (!settings.isChecked(rc.drawn))
            continue;
        LetterTable &table = result.tables[std::size_t(ring)];
        if (table.isEmpty()) {
            RingLayoutInput input;
            input.text = settings.text(rc.text) + (ring > 0 ? QStringLiteral(" ") : QString());
            input.distance = settings.value(rc.distance);
            input.startAngle = settings.value(rc.startAngle);
            input.endAngle = settings.value(rc.endAngle);
            table = LayoutRing(surface, input, settings.ringFont);
        }
        if (table.isEmpty())
            continue;
        const DrawTableResult drawn = DrawLetterTable(surface, ring, table, style);
        result.lettersDrawn += drawn.lettersDrawn;
        if (!drawn.status) {
            result.status = drawn.status;
            result.scene = std::move(scene);
            return result;
        }
    }

    // The centre texts take the face and colour the last letter left on the surface.
    for (int k = 0; k < kCentreTextCount; ++k) {
        const CentreTextControls &ct = centreTextControls(k);
        if (!settings.isChecked(ct.drawn))
            continue;
        surface.setOrigin({ItemOrigin::Kind::CentreText, k});
        surface.setFontSize(settings.value(ct.size));
        surface.textOut(settings.value(ct.x), settings.value(ct.y), settings.text(ct.text));
    }

    result.scene = std::move(scene);
    return result;
}

TextItem appliedLetter(const StampSettings &settings, int ring, int record, const QString &letter)
{
    const RingControls &rc = ringControls(ring);
    Scene scene;
    scene.size = QSize(kStampSize, kStampSize);
    SceneRecorder surface(scene);
    surface.setOrigin({ItemOrigin::Kind::RingLetter, ring, record});
    const LetterStyle style = letterStyle(settings);
    const int x = settings.value(rc.x), y = settings.value(rc.y), angle = settings.value(rc.angle);
    if (ring == 0)
        DrawFirstRingLetter(surface, style, letter, x, y, angle);
    else
        DrawRingLetter(surface, style, letter, x, y, angle);
    return std::get<TextItem>(scene.items.front());
}

} // namespace velmora
