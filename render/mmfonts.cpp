// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/mmfonts.h"

#include "model/stampsettings.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Large enough that the font system's whole-pixel rounding is far below a hundredth of a
// millimetre at any seal size.
constexpr int kMeasuredEm = 1000;

} // namespace

QFont MmFonts::font(const QString &face, int weight, int pixelSize)
{
    QFont f(face);
    f.setPixelSize(std::max(pixelSize, 1));
    f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

MmFonts::Entry &MmFonts::entry(const QString &face, int weight)
{
    auto key = std::make_pair(face, weight);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        QFont f = font(face, weight, kMeasuredEm);
        QFontMetricsF metrics(f);
        Entry e{f,
                metrics,
                metrics.capHeight() / kMeasuredEm,
                metrics.ascent() / kMeasuredEm,
                metrics.descent() / kMeasuredEm,
                {},
                {}};
        it = m_entries.emplace(std::move(key), std::move(e)).first;
    }
    return it->second;
}

double MmFonts::emForCapHeight(const QString &face, int weight, double capHeight)
{
    const double perEm = entry(face, weight).capHeight;
    return perEm > 0 ? capHeight / perEm : 0.0;
}

double MmFonts::advance(const QString &face, int weight, const QString &letter)
{
    Entry &e = entry(face, weight);
    auto found = e.advances.constFind(letter);
    if (found == e.advances.constEnd())
        found = e.advances.insert(letter, e.metrics.horizontalAdvance(letter) / kMeasuredEm);
    return *found;
}

double MmFonts::runAdvance(const QString &face, int weight, const QString &run)
{
    return entry(face, weight).metrics.horizontalAdvance(run) / kMeasuredEm;
}

QRectF MmFonts::inkBox(const QString &face, int weight, const QString &letter)
{
    Entry &e = entry(face, weight);
    auto found = e.inks.constFind(letter);
    if (found == e.inks.constEnd()) {
        QPainterPath path;
        path.addText(0, 0, e.font, letter);
        const QRectF box = path.boundingRect();
        const QRectF perEm = box.isEmpty() ? QRectF()
                                           : QRectF(box.left() / kMeasuredEm, box.top() / kMeasuredEm,
                                                    box.width() / kMeasuredEm, box.height() / kMeasuredEm);
        found = e.inks.insert(letter, perEm);
    }
    return *found;
}

} // namespace velmora
