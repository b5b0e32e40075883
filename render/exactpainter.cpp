// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/exactpainter.h"

#include "model/overloaded.h"
#include "render/canvas.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "render/scenegeometry.h"

#include <QPainter>

namespace velmora {

namespace {

// Visits whichever kind of item it is given and draws it in the item's own colours, later items
// over earlier ones. Pen and font are state on the canvas, so each case sets what it needs before
// it draws and relies on nothing left by the item before. Emblem, mirror and blur bypass that
// state and work on the canvas's image directly; a mirror or blur acts on the pixels painted so
// far, so its place in the scene's order matters.
void paintItem(Canvas &canvas, const SceneItem &item)
{
    std::visit(Overloaded{
                   [&](const CircleItem &circle) {
                       canvas.setPen(circle.color, circle.penWidth);
                       canvas.ellipse(circle.x1, circle.y1, circle.x2, circle.y2);
                   },
                   [&](const TextItem &text) {
                       canvas.setFontFace(text.face);
                       canvas.setFontSize(text.pointSize);
                       canvas.setFontWeight(text.weight);
                       canvas.setFontColor(text.color);
                       canvas.drawText(text.x, text.y, text.text, text.degrees);
                   },
                   [&](const FrameItem &frame) {
                       canvas.setPen(frame.color, 1);
                       canvas.frameBorder();
                   },
                   [&](const EmblemItem &emblem) { drawEmblemItem(canvas.image(), emblem); },
                   [&](const MirrorItem &mirror) { MirrorBitmap(canvas.image(), mirror.leftToRight); },
                   [&](const BlurItem &blur) {
                       // A null image can arrive here only through paintExactItem, since both
                       // paintExact overloads return before painting when the scene's size is
                       // empty.
                       if (!canvas.image().isNull())
                           BlurImage(canvas.image(), blur.strength);
                   },
                   [&](const FigureItem &figure) { canvas.fillInk(figureInk(figure), figure.color); },
                   [&](const PlacedTextItem &run) { canvas.drawPlacedRun(run); },
               },
               item);
}

// The item with its colours mapped; an emblem, whose transparency a mapping could merge with
// its ink, is drawn here from an image with an alpha channel.
void paintInkItem(Canvas &canvas, const SceneItem &item, const InkStyle &ink)
{
    // Coloured items are taken by value: the mapped colour goes into a copy, and the scene, which
    // may be painted again in another ink, keeps its own. Mirror and blur have no colour to map
    // and pass straight on.
    std::visit(Overloaded{
                   [&](CircleItem circle) {
                       circle.color = ink.map(circle.color);
                       paintItem(canvas, circle);
                   },
                   [&](TextItem text) {
                       text.color = ink.map(text.color);
                       paintItem(canvas, text);
                   },
                   [&](const FrameItem &frame) { paintItem(canvas, FrameItem{ink.map(frame.color)}); },
                   [&](const EmblemItem &emblem) {
                       QImage &image = canvas.image();
                       if (emblem.isVector()) {
                           EmblemItem mapped = emblem;
                           mapped.color = ink.map(emblem.color);
                           drawEmblemItem(image, mapped);
                           return;
                       }
                       // In the picture's pixels, not the design's; an emblem wholly off the image
                       // ends here.
                       const QRect shown = emblemPart(emblem, image.size());
                       if (shown.isEmpty())
                           return;
                       QPainter painter(&image);
                       // The mapped rectangle puts the cropped part where the whole picture would
                       // have had it. With a placement that doubles and then moves by (10, 10), a
                       // part at (5, 0) of 20 x 20 pixels is drawn at (20, 10), 40 x 40 in size.
                       painter.drawImage(emblemPlacement(emblem).mapRect(QRectF(shown)),
                                         ink.emblem(emblem.image).copy(shown));
                   },
                   [&](const MirrorItem &) { paintItem(canvas, item); },
                   [&](const BlurItem &) { paintItem(canvas, item); },
                   [&](FigureItem figure) {
                       figure.color = ink.map(figure.color);
                       paintItem(canvas, figure);
                   },
                   [&](PlacedTextItem run) {
                       run.color = ink.map(run.color);
                       paintItem(canvas, run);
                   },
               },
               item);
}

} // namespace

QImage paintExact(const Scene &scene)
{
    // One side of zero is enough: 500 x 0 also gives a null image.
    if (scene.size.isEmpty())
        return {};
    QImage image(scene.size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the paper must be laid before any item.
    image.fill(Qt::white);
    {
        // The inner block destroys the canvas before the image is returned.
        Canvas canvas(image);
        scene.forEachItem([&canvas](const SceneItem &item) { paintItem(canvas, item); });
    }
    return image;
}

QImage paintExact(const Scene &scene, const InkStyle &ink)
{
    // An ink that changes no colour takes the plain path, so emblems too come out exactly as in
    // the seal view.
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
    // Paints in place on the caller's image, in the item's own colours without any ink mapping.
    Canvas canvas(image);
    paintItem(canvas, item);
}

} // namespace velmora
