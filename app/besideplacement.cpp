// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/besideplacement.h"

#include "document/appsettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora {

namespace {

// A window manager may shift a window by its frame while mapping it; a move smaller than this
// is not the user's.
constexpr int kSlack = 24;

// A place is still on a screen when the middle of its top edge, where the title bar is grabbed,
// lies on one.
bool onAScreen(const QRect &place)
{
    return QGuiApplication::screenAt(QPoint(place.center().x(), place.top() + 8)) != nullptr;
}

bool near(const QRect &a, const QRect &b)
{
    return std::abs(a.x() - b.x()) <= kSlack && std::abs(a.y() - b.y()) <= kSlack &&
           std::abs(a.width() - b.width()) <= kSlack && std::abs(a.height() - b.height()) <= kSlack;
}

QRect shownPlace(const QWidget *tool)
{
    return {tool->pos(), tool->size()};
}

} // namespace

QRect besideWindow(const QRect &window, const QRect &keepInSight, QSize wanted, int leastWidth,
                   const QRect &screen)
{
    const int height = std::min(wanted.height(), screen.height());
    const int y = std::clamp(window.top(), screen.top(), screen.bottom() + 1 - height);
    const int right = screen.right() - window.right();
    const int left = window.left() - screen.left();
    if (right >= leastWidth)
        return {window.right() + 1, y, std::min(wanted.width(), right), height};
    if (left >= leastWidth) {
        const int width = std::min(wanted.width(), left);
        return {window.left() - width, y, width, height};
    }
    // Over the window's right part, where the rings' groups lie, clear of the view.
    const int width = std::min(
        std::max(std::min(wanted.width(), screen.right() - keepInSight.right()), leastWidth), screen.width());
    const int x = screen.right() + 1 - width;
    return {x, y, width, height};
}

BesidePlacement::BesidePlacement(QWidget *tool, QWidget *window, QWidget *keepInSight)
    : m_tool(tool), m_window(window), m_keepInSight(keepInSight)
{
}

void BesidePlacement::place()
{
    if (const std::optional<QRect> kept = AppSettings().preflightPlace(); kept && onAScreen(*kept)) {
        const QRect screen =
            QGuiApplication::screenAt(QPoint(kept->center().x(), kept->top() + 8))->availableGeometry();
        m_tool->resize(kept->size().boundedTo(screen.size()));
        m_tool->move(kept->topLeft());
        m_placed = shownPlace(m_tool);
        m_chosen = true;
        return;
    }
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    // Before the tool has been shown its frame is unknown; the window's is the best guess.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const QRect view(m_keepInSight->mapToGlobal(QPoint(0, 0)), m_keepInSight->size());
    const QRect frameRect =
        besideWindow(m_window->frameGeometry(), view, m_tool->size() + frame,
                     m_tool->minimumSizeHint().width() + frame.width(), screen->availableGeometry());
    m_tool->resize(frameRect.size() - frame);
    m_tool->move(frameRect.topLeft());
    m_placed = shownPlace(m_tool);
    m_chosen = false;
}

void BesidePlacement::remember()
{
    const QRect now = shownPlace(m_tool);
    if (m_placed.isNull() || (!m_chosen && near(now, m_placed)))
        return;
    AppSettings().setPreflightPlace(now);
    m_placed = now;
    m_chosen = true;
}

} // namespace velmora
