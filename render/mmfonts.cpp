// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/mmfonts.h"

#include <QPainterPath>

#include <algorithm>

namespace velmora {

MmFontMetrics::MmFontMetrics(const QString &face, int weight)
    : m_font(placedFont(face, weight)), m_metrics(m_font), m_perEm(placedFaceMetrics(face, weight))
{
}

double MmFontMetrics::advance(const QString &run) const
{
    return m_metrics.horizontalAdvance(run) / double(kPlacedEm);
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
        constexpr double em = kPlacedEm;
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

} // namespace velmora
