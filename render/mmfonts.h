// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <map>
#include <utility>

namespace velmora {

// The fonts of designs made in millimetres, measured per em: each face is measured once,
// unhinted, at a large em and scaled, so that a capital height asked in millimetres is the
// drawn one at any scale. Not shared between threads.
class MmFonts
{
public:
    // The font of a placed text item: `face` at an em of `pixelSize` (whole pixels of at least
    // one, as QFont keeps it), unhinted.
    static QFont font(const QString &face, int weight, int pixelSize);

    // Per em of the face: its capital height, ascent and descent.
    double capHeight(const QString &face, int weight) { return entry(face, weight).capHeight; }
    double ascent(const QString &face, int weight) { return entry(face, weight).ascent; }
    double descent(const QString &face, int weight) { return entry(face, weight).descent; }
    // The em that draws capitals `capHeight` tall, in the same unit; 0 when the face has none.
    double emForCapHeight(const QString &face, int weight, double capHeight);
    // One letter's advance per em.
    double advance(const QString &face, int weight, const QString &letter);
    // A run's advance per em, shaped as a whole.
    double runAdvance(const QString &face, int weight, const QString &run);
    // One letter's ink per em, in its cell with the left end of its baseline at (0, 0), y down;
    // empty for a letter that shows none.
    QRectF inkBox(const QString &face, int weight, const QString &letter);

private:
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        double capHeight = 0, ascent = 0, descent = 0;
        QHash<QString, double> advances;
        QHash<QString, QRectF> inks;
    };
    Entry &entry(const QString &face, int weight);

    std::map<std::pair<QString, int>, Entry> m_entries;
};

} // namespace velmora
