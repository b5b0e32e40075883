// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/placedmetrics.h"

#include "render/scenegeometry.h"

#include <algorithm>

namespace velmora {

namespace {

QFont makeReferenceFont(const QString &face, int weight)
{
    QFont font(face);
    font.setPixelSize(PlacedFontMetrics::kReferenceEm);
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    // Hinting would fit the reference size's pixels, which no drawn size shares.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

PlacedFontMetrics::PlacedFontMetrics(const QString &face, int weight)
    : m_font(makeReferenceFont(face, weight)), m_metrics(m_font)
{
    constexpr double em = kReferenceEm;
    m_capHeight = m_metrics.capHeight() / em;
    // A face without a capital height of its own would draw nothing sensible at any size.
    if (!(m_capHeight > 0.05))
        m_capHeight = 0.7;
    m_ascent = m_metrics.ascent() / em;
    m_descent = m_metrics.descent() / em;
    m_underlinePos = m_metrics.underlinePos() / em;
    m_lineWidth = m_metrics.lineWidth() / em;
}

double PlacedFontMetrics::advance(const QString &run) const
{
    return m_metrics.horizontalAdvance(run) / double(kReferenceEm);
}

const PlacedFontMetrics &PlacedFonts::metrics(const QString &face, int weight)
{
    auto key = std::make_pair(face, weight);
    auto it = m_known.find(key);
    if (it == m_known.end())
        it = m_known.try_emplace(std::move(key), face, weight).first;
    return it->second;
}

QSizeF placedCellSize(const PlacedTextItem &item, PlacedFonts &fonts)
{
    const PlacedFontMetrics &m = fonts.metrics(item.face, item.weight);
    const QString run = drawnRun(item.text);
    return {m.advance(run) * item.pixelSize + double(run.size()) * item.letterSpacing,
            (m.ascent() + m.descent()) * item.pixelSize};
}

} // namespace velmora
