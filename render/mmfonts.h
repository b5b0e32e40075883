// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/scenegeometry.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

#include <map>
#include <memory>
#include <utility>

namespace velmora {

// A face's metrics for the composers of designs made in millimetres, per em: the painters' own
// (placedFaceMetrics, placedFont), with the letters' advances and ink kept once measured.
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
    double advance(const QString &run) const;
    // One letter's advance.
    double letterAdvance(const QString &letter) const;
    // One letter's ink in its cell with the left end of its baseline at (0, 0), y down; empty
    // for a letter that shows none.
    QRectF inkBox(const QString &letter) const;

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    PlacedFaceMetrics m_perEm;
    mutable QHash<QString, double> m_runs; // advances by run, a few hundred at most
    mutable QHash<QString, QRectF> m_inks;
};

// The fonts of designs made in millimetres by face and weight, for one composition: measured
// once a thread, as a face's metrics take longer to make than an oval seal to lay out. Not
// shared between threads.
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
    // The faces this composition measures in, kept alive while it lasts; the thread keeps them
    // from one composition to the next (a few dozen at most).
    std::map<std::pair<QString, int>, std::shared_ptr<const MmFontMetrics>> m_known;
};

} // namespace velmora
