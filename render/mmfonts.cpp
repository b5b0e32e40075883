// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/mmfonts.h"

#include "render/scenegeometry.h"

#include <QPainterPath>

#include <algorithm>

namespace velmora {

QFont MmFonts::font(const QString &face, int weight, int pixelSize)
{
    QFont f(face);
    f.setPixelSize(std::max(pixelSize, 1));
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    // Hinting would fit the measured size's pixels, which no drawn size shares.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

MmFontMetrics::MmFontMetrics(const QString &face, int weight)
    : m_font(MmFonts::font(face, weight, kReferenceEm)), m_metrics(m_font)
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

double MmFontMetrics::advance(const QString &run) const
{
    return m_metrics.horizontalAdvance(run) / double(kReferenceEm);
}

double MmFontMetrics::letterAdvance(const QString &letter) const
{
    auto found = m_advances.constFind(letter);
    if (found == m_advances.constEnd())
        found = m_advances.insert(letter, advance(letter));
    return *found;
}

QRectF MmFontMetrics::inkBox(const QString &letter) const
{
    auto found = m_inks.constFind(letter);
    if (found == m_inks.constEnd()) {
        QPainterPath path;
        path.addText(0, 0, m_font, letter);
        const QRectF box = path.boundingRect();
        constexpr double em = kReferenceEm;
        const QRectF perEm =
            box.isEmpty() ? QRectF()
                          : QRectF(box.left() / em, box.top() / em, box.width() / em, box.height() / em);
        found = m_inks.insert(letter, perEm);
    }
    return *found;
}

const MmFontMetrics &MmFonts::metrics(const QString &face, int weight)
{
    auto key = std::make_pair(face, weight);
    auto it = m_known.find(key);
    if (it == m_known.end())
        it = m_known.try_emplace(std::move(key), face, weight).first;
    return it->second;
}

QSizeF placedCellSize(const PlacedTextItem &item, MmFonts &fonts)
{
    const MmFontMetrics &m = fonts.metrics(item.face, item.weight);
    const QString run = drawnRun(item.text);
    return {m.advance(run) * item.pixelSize + double(run.size()) * item.letterSpacing,
            (m.ascent() + m.descent()) * item.pixelSize};
}

} // namespace velmora
