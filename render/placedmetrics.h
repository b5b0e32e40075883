// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>

#include <map>
#include <utility>

namespace velmora {

// A face's metrics for text of designs made in millimetres, whose em is fractional: measured
// once at a large em without hinting and scaled, so that they are the face's own proportions
// at any size, as the outlines drawn at true size have them. Every value is for an em of 1.
class PlacedFontMetrics
{
public:
    PlacedFontMetrics(const QString &face, int weight);

    // The height of the capitals as the check measures them.
    double capHeight() const { return m_capHeight; }
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }
    // How far below the baseline an underline lies, and how thick.
    double underlinePos() const { return m_underlinePos; }
    double lineWidth() const { return m_lineWidth; }
    // The advance of a run, shaped and kerned as drawn.
    double advance(const QString &run) const;
    // The font at the em it is measured at, and that em.
    const QFont &referenceFont() const { return m_font; }
    static constexpr int kReferenceEm = 1000;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_capHeight = 0, m_ascent = 0, m_descent = 0, m_underlinePos = 0, m_lineWidth = 0;
};

// Metrics kept by face and weight, for one composition.
class PlacedFonts
{
public:
    const PlacedFontMetrics &metrics(const QString &face, int weight);

private:
    std::map<std::pair<QString, int>, PlacedFontMetrics> m_known;
};

// A placed run's unturned cell, in the scene's units: its advance with the letter spacing after
// each letter, by the font's ascent plus descent.
QSizeF placedCellSize(const PlacedTextItem &item, PlacedFonts &fonts);

} // namespace velmora
