// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/emblempaths.h"

#include <QLocale>

#include <cmath>

namespace velmora {

namespace {

// Turns an emblem's vector outlines into one line of text and back. The writer rounds each number
// and ends each outline with Z; the reader walks the words with a single cursor and gives up at
// the first one it cannot accept, so a caller gets a whole drawing or nothing. keptPaths sends a
// drawing through both, which gives it the same rounding as a saved one. The reader holds each
// number to this bound, on either side of zero.
constexpr double kMostUnits = 1e6;

// To a thousandth of a unit, which no drawing shows: a traced outline stays a few kilobytes.
QString number(double v)
{
    const double rounded = std::round(v * 1000.0) / 1000.0;
    // A small negative such as -0.0004 rounds to minus zero, which would be written "-0"; the test
    // turns it into a plain 0.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString emblemPathsText(const EmblemPaths &p)
{
    QString out =
        number(p.units.width()) + u' ' + number(p.units.height()) + u' ' +
        (p.paths.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero"));
    const auto point = [&](const QPainterPath::Element &e) {
        out += u' ' + number(e.x) + u' ' + number(e.y);
    };
    for (int i = 0; i < p.paths.elementCount(); ++i) {
        const QPainterPath::Element e = p.paths.elementAt(i);
        switch (e.type) {
        // A new outline closes the one before it, and the last is closed after the loop.
        case QPainterPath::MoveToElement:
            if (i > 0)
                out += QLatin1String(" Z");
            out += QLatin1String(" M");
            point(e);
            break;
        case QPainterPath::LineToElement:
            out += QLatin1String(" L");
            point(e);
            break;
        // QPainterPath stores a curve as this element and two data elements, so C is written once
        // and the other two points follow it.
        case QPainterPath::CurveToElement:
            out += QLatin1String(" C");
            point(e);
            break;
        case QPainterPath::CurveToDataElement:
            point(e);
            break;
        }
    }
    if (p.paths.elementCount() > 0)
        out += QLatin1String(" Z");
    return out;
}

EmblemPaths keptPaths(const EmblemPaths &paths)
{
    // Without this an empty drawing would lose its box, or its fill rule, whenever the reader
    // refused its text.
    if (paths.isEmpty())
        return paths;
    // A drawing the reader refuses, for instance for a number past kMostUnits, comes back empty.
    return readEmblemPaths(emblemPathsText(paths)).value_or(EmblemPaths{});
}

std::optional<EmblemPaths> readEmblemPaths(QStringView text)
{
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    qsizetype at = 0;
    const auto next = [&]() -> std::optional<double> {
        if (at >= words.size())
            return std::nullopt;
        bool ok = false;
        const double v = words[at++].toDouble(&ok);
        if (!ok || !std::isfinite(v) || std::abs(v) > kMostUnits)
            return std::nullopt;
        return v;
    };
    EmblemPaths p;
    // Declarators in one declaration are evaluated left to right, so the width is taken before the
    // height; x and y below rely on the same.
    const std::optional<double> w = next(), h = next();
    // The last test makes sure there is a word left for the fill rule.
    if (!w || !h || !(*w > 0) || !(*h > 0) || at >= words.size())
        return std::nullopt;
    p.units = QSizeF(*w, *h);
    const QStringView rule = words[at++];
    // A path is even-odd until told otherwise.
    if (rule == u"nonzero")
        p.paths.setFillRule(Qt::WindingFill);
    else if (rule != u"evenodd")
        return std::nullopt;
    bool open = false;
    while (at < words.size()) {
        const QStringView command = words[at++];
        if (command == u"Z") {
            if (!open)
                return std::nullopt;
            // Adds a line back to the start if the last point is elsewhere. After it only M may
            // follow.
            p.paths.closeSubpath();
            open = false;
            continue;
        }
        // Zero marks an unknown command. Commands do not repeat as in SVG: in "L 1 2 3 4" the 3 is
        // taken for a command and refused.
        const int points = command == u"C" ? 3 : (command == u"M" || command == u"L") ? 1 : 0;
        if (points == 0 || (command != u"M" && !open))
            return std::nullopt;
        QPointF read[3];
        for (int k = 0; k < points; ++k) {
            const std::optional<double> x = next(), y = next();
            if (!x || !y)
                return std::nullopt;
            read[k] = QPointF(*x, *y);
        }
        if (command == u"M") {
            p.paths.moveTo(read[0]);
            open = true;
        } else if (command == u"L") {
            p.paths.lineTo(read[0]);
        } else {
            p.paths.cubicTo(read[0], read[1], read[2]);
        }
    }
    // Text that breaks off before its last Z is refused.
    if (open)
        return std::nullopt;
    return p;
}

} // namespace velmora
