// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <map>
#include <utility>

namespace velmora {

// A face's metrics for text of designs made in millimetres, whose em is fractional: measured
// once, unhinted, at a large em and scaled, so that they are the face's own proportions at any
// size, as the outlines drawn at true size have them. Every value is for an em of 1.
class MmFontMetrics
{
public:
    MmFontMetrics(const QString &face, int weight);

    // The height of the capitals as the check measures them.
    double capHeight() const { return m_capHeight; }
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    // How far below the baseline an underline lies, and how thick.
    double underlinePos() const { return m_underlinePos; }
    double lineWidth() const { return m_lineWidth; }
    // The advance of a run, shaped and kerned as drawn.
    double advance(const QString &run) const;
    // One letter's advance, kept once measured.
    double letterAdvance(const QString &letter) const;
    // One letter's ink in its cell with the left end of its baseline at (0, 0), y down; empty
    // for a letter that shows none.
    QRectF inkBox(const QString &letter) const;
    // The font at the em it is measured at.
    const QFont &referenceFont() const { return m_font; }
    static constexpr int kReferenceEm = 1000;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_capHeight = 0, m_ascent = 0, m_descent = 0, m_underlinePos = 0, m_lineWidth = 0;
    mutable QHash<QString, double> m_advances;
    mutable QHash<QString, QRectF> m_inks;
};

// The fonts of designs made in millimetres, kept by face and weight for one composition. Not
// shared between threads.
class MmFonts
{
public:
    // The font of a placed text item: `face` at an em of `pixelSize` (whole pixels of at least
    // one, as QFont keeps it), unhinted.
    static QFont font(const QString &face, int weight, int pixelSize);

    const MmFontMetrics &metrics(const QString &face, int weight);
    double capHeight(const QString &face, int weight) { return metrics(face, weight).capHeight(); }
    double ascent(const QString &face, int weight) { return metrics(face, weight).ascent(); }
    double descent(const QString &face, int weight) { return metrics(face, weight).descent(); }
    // The em that draws capitals `capHeight` tall, in the same unit.
    double emForCapHeight(const QString &face, int weight, double capHeight)
    {
        return capHeight / metrics(face, weight).capHeight();
    }
    double advance(const QString &face, int weight, const QString &letter)
    {
        return metrics(face, weight).letterAdvance(letter);
    }
    double runAdvance(const QString &face, int weight, const QString &run)
    {
        return metrics(face, weight).advance(run);
    }
    QRectF inkBox(const QString &face, int weight, const QString &letter)
    {
        return metrics(face, weight).inkBox(letter);
    }

private:
    std::map<std::pair<QString, int>, MmFontMetrics> m_known;
};

// A placed run's unturned cell, in the scene's units: its advance with the letter spacing after
// each letter, by the font's ascent plus descent.
QSizeF placedCellSize(const PlacedTextItem &item, MmFonts &fonts);

} // namespace velmora
