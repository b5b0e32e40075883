// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QStringList>

namespace velmora {

// Bounds an SVG emblem is held to; a logo has a few hundred shapes.
inline constexpr qint64 kMostSvgShapes = 100000;
inline constexpr double kMostSvgSide = 1e7; // in the picture's units
inline constexpr double kLeastSvgSide = 1e-3;

// What a first reading of an SVG document found, before Qt's renderer is given it.
struct SvgDocumentScan {
    QStringList warnings; // what will not be drawn, each named once
    // The document without the elements Qt's renderer does not know, which it would otherwise
    // draw the content of as if it were not inside them (the rectangle of a clipPath as a
    // rectangle), nor images it would read from a file; empty when nothing is left out.
    QByteArray rewritten;
};

// Refuses a document that is not well-formed XML with an <svg> outside, that says its size is
// zero, negative, not a number or beyond the bounds above, that nests elements more than 256
// deep, or whose drawing, every <use> counted as often as it is drawn, makes more than
// kMostSvgShapes shapes or never ends.
Status scanSvgDocument(const QByteArray &bytes, SvgDocumentScan *scan);

// The messages for a picture of too many shapes, and for a size (its name and value as given)
// outside the bounds.
Status tooManySvgShapes();
Status svgSizeOutside(const QString &what);

} // namespace velmora
