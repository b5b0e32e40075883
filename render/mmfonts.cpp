// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/mmfonts.h"

#include <QCoreApplication>
#include <QPainterPath>

#include <algorithm>
#include <mutex>

namespace velmora {

MmFontMetrics::MmFontMetrics(const QString &face, int weight)
    : m_font(placedFont(face, weight)), m_metrics(m_font), m_perEm(placedFaceMetrics(face, weight))
{
}

double MmFontMetrics::advance(const QString &run) const
{
    // Shaping a run at the measuring em loads every glyph's outline for its advance: kept, as
    // a design composes again at every letter typed and its other texts stay as they were.
    constexpr qsizetype kMostRuns = 512;
    auto found = m_runs.constFind(run);
    if (found != m_runs.constEnd())
        return *found;
    if (m_runs.size() >= kMostRuns)
        m_runs.clear();
    return *m_runs.insert(run, m_metrics.horizontalAdvance(run) / double(kPlacedEm));
}

double MmFontMetrics::letterAdvance(const QString &letter) const
{
    return advance(letter);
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

namespace {

using FaceKey = std::pair<QString, int>;
using ThreadFaces = std::map<FaceKey, std::shared_ptr<const MmFontMetrics>>;

constexpr std::size_t kMostThreadFaces = 32;

ThreadFaces &facesOfThisThread()
{
    thread_local ThreadFaces faces;
    // Fonts must not outlive the application object (as DesignFonts::ofThisThread).
    static std::once_flag dropAtTheEnd;
    std::call_once(dropAtTheEnd, [] { qAddPostRoutine([] { facesOfThisThread().clear(); }); });
    return faces;
}

} // namespace

const MmFontMetrics &MmFonts::metrics(const QString &face, int weight)
{
    FaceKey key(face, weight);
    if (const auto known = m_known.find(key); known != m_known.end())
        return *known->second;
    ThreadFaces &faces = facesOfThisThread();
    auto it = faces.find(key);
    if (it == faces.end()) {
        // Dropped whole when full; a composition keeps what it measures in alive by m_known.
        if (faces.size() >= kMostThreadFaces)
            faces.clear();
        it = faces.emplace(key, std::make_shared<const MmFontMetrics>(face, weight)).first;
    }
    return *m_known.emplace(std::move(key), it->second).first->second;
}

} // namespace velmora
