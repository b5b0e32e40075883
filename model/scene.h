// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace velmora {

// What a drawing item belongs to in the design, so that checks and the pointer can name it.
struct ItemOrigin {
    enum class Kind {
        None,
        Circle,
        RingLetter,
        CentreText,
        // Designs made in millimetres: an oval seal's ovals, ring letters and centre lines; a
        // stamp's frame, rows, cells and rules.
        Oval,
        OvalRingLetter,
        OvalCentreLine,
        StampFrame,
        StampRow,
        StampCell,
        StampRule,
    };
    Kind kind = Kind::None;
    // circle 0-4, ring 0-3, centre text 0-1; oval 0-2, oval ring 0-1, centre line 0-2; stamp row
    int group = -1;
    // a ring letter's record number (its row / 5); an oval ring letter's place in its ring; a
    // cell's column in its row; a rule's place below its row
    int index = -1;
    bool operator==(const ItemOrigin &) const = default;
};

// The layout's one-pixel mark along the border of the design area.
struct FrameItem {
    ColorRef color = 0;
    bool operator==(const FrameItem &) const = default;
};

// The outline of the ellipse inscribed in (x1, y1)-(x2, y2), right and bottom edges excluded,
// the pen centred on it; a width of 0 draws one pixel.
struct CircleItem {
    qint64 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penWidth = 1;
    ColorRef color = 0;
    ItemOrigin origin;
    bool operator==(const CircleItem &) const = default;
};

// One run of text with the top-left of its cell at (x, y), the cell turned counter-clockwise
// by `degrees` about that corner; CR and LF in the text are drawn as nothing.
struct TextItem {
    int x = 0, y = 0;
    QString text;
    QString face;
    int pointSize = 8;
    ColorRef color = 0;
    double degrees = 0.0;
    ItemOrigin origin;
    int weight = kNormalWeight; // last, so that the runs written before weights read as before
    bool operator==(const TextItem &) const = default;
};

// The emblem with the top-left of its box at (x, y). A picture emblem is its image, already
// recoloured: pixels of the colour of its bottom-left pixel are not drawn. A vector emblem is
// `paths`, laid out on a box of `units` with (0, 0) its top-left and filled in `color`; its
// image, if any, is not drawn. `size` is the box's drawn width and height in design pixels;
// empty, a picture is drawn at its own pixel size.
struct EmblemItem {
    EmblemItem() = default;
    EmblemItem(QImage picture, int left, int top) : image(std::move(picture)), x(left), y(top) {}

    QImage image;
    int x = 0, y = 0;
    QSizeF size;
    QPainterPath paths;
    QSizeF units;
    ColorRef color = 0;

    bool isVector() const { return !paths.isEmpty() && !units.isEmpty(); }
    // The box's drawn size in design pixels.
    QSizeF drawnSize() const
    {
        if (!size.isEmpty())
            return size;
        return isVector() ? units : QSizeF(image.size());
    }
    bool operator==(const EmblemItem &o) const
    {
        return x == o.x && y == o.y && size == o.size && units == o.units && color == o.color &&
               image == o.image && paths == o.paths;
    }
};

// A figure of a design made in millimetres, in the scene's units, fractional: the outline of
// the ellipse inscribed in `box`, of the rectangle `box` with corners rounded to `cornerRadius`,
// or the line from the box's top-left to its bottom-right. The pen, `penWidth` wide, is centred
// on the outline; a width of 0 or less draws nothing.
struct FigureItem {
    enum class Shape { Ellipse, Rectangle, Line };
    Shape shape = Shape::Ellipse;
    QRectF box;
    double penWidth = 1.0;
    double cornerRadius = 0.0;
    ColorRef color = 0;
    ItemOrigin origin;
    bool operator==(const FigureItem &) const = default;
};

// A run of text of a design made in millimetres, in the scene's units: its cell (the advance
// width, with `letterSpacing` added after each letter, by the font's ascent plus descent) has its
// centre at `centre` and is turned counter-clockwise by `degrees` about it. `pixelSize` is the
// font's em in units. CR and LF are drawn as nothing.
struct PlacedTextItem {
    QPointF centre;
    QString text;
    QString face;
    double pixelSize = 10.0;
    int weight = kNormalWeight;
    double letterSpacing = 0.0;
    double degrees = 0.0;
    ColorRef color = 0;
    ItemOrigin origin;
    bool operator==(const PlacedTextItem &) const = default;
};

// The whole picture flipped, left to right or top to bottom.
struct MirrorItem {
    bool leftToRight = true;
    bool operator==(const MirrorItem &) const = default;
};

// One blur pass of the whole picture; a screen effect that true-size output leaves out.
struct BlurItem {
    int strength = 0;
    bool operator==(const BlurItem &) const = default;
};

using SceneItem = std::variant<FrameItem, CircleItem, TextItem, EmblemItem, MirrorItem, BlurItem, FigureItem,
                               PlacedTextItem>;

// An ordered list of drawing items on a white design area of `size` design pixels, painted
// after the items of the scene it is laid over. A null size is a view with no image at all.
struct Scene {
    QSize size;
    // Millimetres a unit of a design made in millimetres; 0 for the round seal, whose true size
    // comes from its widest circle and the diameter asked for.
    double mmPerUnit = 0.0;
    std::shared_ptr<const Scene> base;
    std::vector<SceneItem> items;

    // The items in painting order, the base's first.
    template <typename F> void forEachItem(F &&f) const
    {
        if (base)
            base->forEachItem(f);
        for (const SceneItem &item : items)
            f(item);
    }
    bool isEmptyImage() const { return size.isEmpty(); }
};

using SceneRef = std::shared_ptr<const Scene>;

} // namespace velmora
