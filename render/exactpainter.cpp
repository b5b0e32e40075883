// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/exactpainter.h"

#include "render/canvas.h"
#include "render/effects.h"
#include "render/emblem.h"

#include <QPainter>

namespace velmora {

namespace {

void paintItem(Canvas &canvas, const SceneItem &item)
{
    if (const auto *circle = std::get_if<CircleItem>(&item)) {
        canvas.setPen(circle->color, circle->penWidth);
        canvas.ellipse(circle->x1, circle->y1, circle->x2, circle->y2);
    } else if (const auto *text = std::get_if<TextItem>(&item)) {
        canvas.setFontFace(text->face);
        canvas.setFontSize(text->pointSize);
        canvas.setFontColor(text->color);
        canvas.drawText(text->x, text->y, text->text, text->degrees);
    } else if (const auto *frame = std::get_if<FrameItem>(&item)) {
        canvas.setPen(frame->color, 1);
        canvas.frameBorder();
    } else if (const auto *emblem = std::get_if<EmblemItem>(&item)) {
        if (!canvas.image().isNull() && !emblem->image.isNull())
            drawEmblem(canvas.image(), emblem->image, emblem->x, emblem->y);
    } else if (const auto *mirror = std::get_if<MirrorItem>(&item)) {
        MirrorBitmap(canvas.image(), mirror->leftToRight);
    } else if (const auto *blur = std::get_if<BlurItem>(&item)) {
        if (!canvas.image().isNull())
            BlurImage(canvas.image(), blur->strength);
    }
}

// The item with its colours mapped; an emblem, whose transparency a mapping could merge with
// its ink, is drawn here from an image with an alpha channel.
void paintInkItem(Canvas &canvas, const SceneItem &item, const InkStyle &ink)
{
    if (const auto *circle = std::get_if<CircleItem>(&item)) {
        CircleItem mapped = *circle;
        mapped.color = ink.map(circle->color);
        paintItem(canvas, mapped);
    } else if (const auto *text = std::get_if<TextItem>(&item)) {
        TextItem mapped = *text;
        mapped.color = ink.map(text->color);
        paintItem(canvas, mapped);
    } else if (const auto *frame = std::get_if<FrameItem>(&item)) {
        paintItem(canvas, FrameItem{ink.map(frame->color)});
    } else if (const auto *emblem = std::get_if<EmblemItem>(&item)) {
        QImage &image = canvas.image();
        const QRect shown = emblemPart(emblem->image, emblem->x, emblem->y, image.size());
        if (shown.isEmpty())
            return;
        QPainter painter(&image);
        painter.drawImage(shown.topLeft() + QPoint(emblem->x, emblem->y),
                          ink.emblem(emblem->image).copy(shown));
    } else {
        paintItem(canvas, item);
    }
}

} // namespace

QImage paintExact(const Scene &scene)
{
    if (scene.size.isEmpty())
        return {};
    QImage image(scene.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        Canvas canvas(image);
        scene.forEachItem([&canvas](const SceneItem &item) { paintItem(canvas, item); });
    }
    return image;
}

QImage paintExact(const Scene &scene, const InkStyle &ink)
{
    if (ink.keepsColours())
        return paintExact(scene);
    if (scene.size.isEmpty())
        return {};
    QImage image(scene.size, QImage::Format_RGB32);
    image.fill(toQColor(ink.paper()));
    {
        Canvas canvas(image);
        scene.forEachItem([&canvas, &ink](const SceneItem &item) { paintInkItem(canvas, item, ink); });
    }
    return image;
}

void paintExactItem(QImage &image, const SceneItem &item)
{
    Canvas canvas(image);
    paintItem(canvas, item);
}

} // namespace velmora
