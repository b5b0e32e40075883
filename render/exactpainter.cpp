#include "render/exactpainter.h"

#include "render/canvas.h"
#include "render/effects.h"
#include "render/emblem.h"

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

void paintExactItem(QImage &image, const SceneItem &item)
{
    Canvas canvas(image);
    paintItem(canvas, item);
}

} // namespace velmora
