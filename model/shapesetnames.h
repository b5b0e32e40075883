// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/setnames.h"
#include "model/shapedesign.h"
#include "model/status.h"

#include <QString>
#include <QStringView>

#include <span>
#include <variant>

namespace velmora {

// The values of an oval seal and a rectangular stamp that --set takes, by readable names with
// the shape's prefix: "oval.width", "oval.ring1.text", "stamp.row3.cell2.align". Numbered parts
// count from 1.

enum class ShapeField {
    OvalWidth,
    OvalHeight,
    OvalColour,
    OvalShown,
    OvalInset,
    OvalPen,
    RingText,
    RingFace,
    RingHeight,
    RingWeight,
    RingStart,
    RingEnd,
    RingInset,
    RingSpread,
    RingSpacing,
    LineShown,
    LineText,
    LineFace,
    LineHeight,
    LineWeight,
    LineOffset,
    EmblemWidth,
    EmblemX,
    EmblemY,
    StampWidth,
    StampHeight,
    StampColour,
    Frame,
    FramePen,
    FrameInnerPen,
    FrameGap,
    FrameRadius,
    StampMargin,
    RowText,
    RowFace,
    RowHeight,
    RowWeight,
    RowAlign,
    RowSpacing,
    RowRule,
    RowPen,
    CellText,
    CellWidth,
    CellAlign,
};

// One name of the table. In `readable`, "N" after a part's word stands for its number (and "M"
// for a cell's), from 1 to the part's most.
struct ShapeSetNameRow {
    const char *readable;
    ShapeKind kind;
    ShapeField field;
    SetUnit unit;
    const char *meaning; // an English source text
};

// Every name, in the order the help lists them.
std::span<const ShapeSetNameRow> shapeSetNameRows();

// A stamp may be given rows and cells up to these numbers (the design file's bounds).
inline constexpr int kShapeSetMostRows = 200;
inline constexpr int kShapeSetMostCells = 50;

// Whether a --set name is meant for these shapes: it begins "oval." or "stamp.".
bool isShapeSetName(QStringView name);

// One "NAME=VALUE" for a shape, read and checked but not yet applied.
struct ShapeSetting {
    QString name;
    ShapeKind kind = ShapeKind::Oval;
    ShapeField field = ShapeField::OvalWidth;
    int part = 0; // the oval, ring, line or row, from 0
    int cell = 0; // the cell, from 0
    std::variant<double, int, bool, QString, ColorRef, StampAlign, StampFrameKind> value;
};

// Reads "NAME=VALUE". Lengths are millimetres with a decimal point ("41.5"), an offset or an
// angle may be negative; weights 100 to 900; switches 0/1, on/off; colours #RRGGBB. On failure
// the message names the name and the value.
Status readShapeSetting(const QString &argument, ShapeSetting *setting);

// Applies a setting of the design's kind (one of the other kind changes nothing). A stamp's row
// or cell past its last adds empty ones up to it.
void applyShapeSetting(const ShapeSetting &setting, ShapeDesign *design);

// The table for the help (translated) and the README and man page (English source).
QString shapeSetNamesHelpText();
QString shapeSetNamesMarkdown();
QString shapeSetNamesRoff();

} // namespace velmora
