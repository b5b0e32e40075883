// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
            settings.stampColor, settings.ownRingFonts};
}

RingLayoutInput layoutInput(int ring, const RingLayoutInputs &inputs)
{
    RingLayoutInput input;
    // Along the circle the cells are spaced evenly, so the space rings 2 to 4 add would only
    // widen the gap after their last letter.
    input.text = inputs.text + (ring > 0 && !inputs.alongCircle ? QStringLiteral(" ") : QString());
    input.distance = inputs.distance;
    input.startAngle = inputs.startAngle;
    input.endAngle = inputs.endAngle;
    return input;
}

// Lays the ring out on the surface, the frame included when the table was empty.
LetterTable layOutOnSurface(SealSurface &surface, int ring, const RingLayoutInputs &inputs)
{
    if (!inputs.alongCircle)
        return LayoutRing(surface, layoutInput(ring, inputs), inputs.font);
    surface.setPen(0, 1);
    surface.frameBorder();
    return layoutRingAlongCircle(layoutInput(ring, inputs), inputs.font, surface.areaSize());
}

} // namespace

RingLayoutInputs ringLayoutInputs(const StampSettings &settings, int ring)
{
    const RingControls &rc = ringControls(ring);
    RingLayoutInputs inputs;
    inputs.text = settings.text(rc.text);
    inputs.distance = settings.value(rc.distance);
    inputs.startAngle = settings.value(rc.startAngle);
    inputs.endAngle = settings.value(rc.endAngle);
    inputs.alongCircle = settings.isChecked(rc.alongCircle);
    // Along the circle a ring is measured in the font it is drawn in; the classic layout keeps
    // measuring every ring in the ring font, so that stored designs do not move.
    const FontSpec font = inputs.alongCircle ? settings.ringDrawFont(ring) : settings.ringFont;
    inputs.font = FontSpec{font.face, font.pointSize, 0, font.weight};
    return inputs;
}

LetterTable layOutRing(int ring, const RingLayoutInputs &inputs)
{
    if (inputs.alongCircle)
        return layoutRingAlongCircle(layoutInput(ring, inputs), inputs.font, QSize(kStampSize, kStampSize));
    // The frame the layout draws lands on a scene nobody paints.
    Scene scratch;
    scratch.size = QSize(kStampSize, kStampSize);
    SceneRecorder surface(scratch);
    return LayoutRing(surface, layoutInput(ring, inputs), inputs.font);
}

Composition composeSeal(const StampSettings &settings, const std::array<LetterTable, kRingCount> &tables,
                        const CompositionOptions &options)
{
    Composition result;
    result.tables = tables;
    auto scene = std::make_shared<Scene>();
    scene->size = QSize(kStampSize, kStampSize);
    SceneRecorder surface(*scene);

    const ColorRef color = settings.stampColor;
    surface.setFontFace(settings.ringFont.face);
    surface.setFontSize(settings.ringFont.pointSize);
    surface.setFontWeight(settings.ringFont.weight);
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
            table = layOutOnSurface(surface, ring, ringLayoutInputs(settings, ring));
            result.laidOut[std::size_t(ring)] = true;
        } else if (options.relayout[std::size_t(ring)]) {
            table = layOutRing(ring, ringLayoutInputs(settings, ring));
            // A table that comes out empty is laid out from empty, frame and all, at the next
            // composition; framing it now keeps every composition of the design alike.
            if (table.isEmpty()) {
                surface.setPen(0, 1);
                surface.frameBorder();
            }
            result.laidOut[std::size_t(ring)] = true;
        }
        if (table.isEmpty())
            continue;
        const DrawTableResult drawn = DrawLetterTable(surface, ring, table, style);
        result.lettersDrawn += drawn.lettersDrawn;
        if (!drawn.status) {
            result.status = drawn.status;
            result.scene = std::move(scene);
            for (int k = 0; k < kCentreTextCount; ++k)
                result.centreTextFonts[std::size_t(k)] = {surface.fontFace(),
                                                          settings.value(centreTextControls(k).size),
                                                          surface.fontColor(), surface.fontWeight()};
            return result;
        }
    }

    // The centre texts take the face, weight and colour the last letter left on the surface.
    for (int k = 0; k < kCentreTextCount; ++k) {
        const CentreTextControls &ct = centreTextControls(k);
        result.centreTextFonts[std::size_t(k)] = {surface.fontFace(), settings.value(ct.size),
                                                  surface.fontColor(), surface.fontWeight()};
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
        DrawRingLetter(surface, style, letter, x, y, angle, ring);
    return std::get<TextItem>(scene.items.front());
}

} // namespace velmora
