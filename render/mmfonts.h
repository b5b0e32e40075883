// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/scenegeometry.h"

#include <QRectF>
#include <QString>

#include <map>
#include <utility>

namespace velmora {

// A face's metrics for the composers of designs made in millimetres, per em: the painters' own
// (placedFaceMetrics, placedAdvance, placedLetterOutline, which a thread keeps), so that what is
// laid out is what is drawn.
class MmFontMetrics
{
public:
    MmFontMetrics(const QString &face, int weight);

    // The height of the capitals as the check measures them.
    double capHeight() const { return m_perEm.capHeight; }
    double ascent() const { return m_perEm.ascent; }
    double descent() const { return m_perEm.descent; }
    // How far below the baseline an underline lies, and how thick.
    double underlinePos() const { return m_perEm.underlinePos; }
    double lineWidth() const { return m_perEm.lineWidth; }
    // The advance of a run, shaped and kerned as drawn.
    double advance(const QString &run) const { return placedAdvance(m_face, m_weight, run); }
    // One letter's ink in its cell with the left end of its baseline at (0, 0), y down; empty
    // for a letter that shows none.
    QRectF inkBox(const QString &letter) const;

private:
    QString m_face;
    int m_weight = 0;
    PlacedFaceMetrics m_perEm;
};

// The fonts of designs made in millimetres by face and weight, for one composition. Not shared
// between threads.
class MmFonts
{
public:
    const MmFontMetrics &metrics(const QString &face, int weight);
    double capHeight(const QString &face, int weight) { return metrics(face, weight).capHeight(); }
    double ascent(const QString &face, int weight) { return metrics(face, weight).ascent(); }
    double descent(const QString &face, int weight) { return metrics(face, weight).descent(); }
    // The em that draws capitals `capHeight` tall, in the same unit.
    double emForCapHeight(const QString &face, int weight, double capHeight)
    {
        return capHeight / metrics(face, weight).capHeight();
    }
    // A letter's or a run's advance, shaped as drawn.
    double advance(const QString &face, int weight, const QString &run)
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

} // namespace velmora
