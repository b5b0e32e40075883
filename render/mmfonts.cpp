// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/mmfonts.h"

namespace velmora {

// Only the per-em metrics are fetched up front; advances and outlines are looked up on demand.
MmFontMetrics::MmFontMetrics(const QString &face, int weight)
    : m_face(face), m_weight(weight), m_perEm(placedFaceMetrics(face, weight))
{
}

QRectF MmFontMetrics::inkBox(const QString &letter) const
{
    const QRectF box = placedLetterOutline(m_face, m_weight, letter).boundingRect();
    // A box with no width or no height also becomes the null rectangle, dropping its position.
    return box.isEmpty() ? QRectF() : box;
}

const MmFontMetrics &MmFonts::metrics(const QString &face, int weight)
{
    auto key = std::make_pair(face, weight);
    auto it = m_known.find(key);
    if (it == m_known.end())
        it = m_known.try_emplace(std::move(key), face, weight).first;
    // Map nodes stay put when others are inserted, so this reference survives later lookups, but
    // not the MmFonts itself.
    return it->second;
}

} // namespace velmora
