// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace velmora {

// The frame of a tool window opened beside the main window's frame: to its right where the
// screen has room for the tool's least width, else to its left, else over the window's right
// part but clear of keepInSight. The tool gets its wanted size where there is room, the room
// where there is less, never less than its least width and never more than the screen.
QRect besideWindow(const QRect &window, const QRect &keepInSight, QSize wanted, int leastWidth,
                   const QRect &screen);

// Opens a tool window beside the main window so that keepInSight (the seal view) stays in
// sight, and remembers the place once the user has moved or sized it: a remembered place that
// is still on a screen is used again, wherever it lies.
class BesidePlacement
{
public:
    BesidePlacement(QWidget *tool, QWidget *window, QWidget *keepInSight);

    // Before the tool is shown.
    void place();
    // When it is hidden, or the window closes with it open.
    void remember();

private:
    QWidget *m_tool;
    QWidget *m_window;
    QWidget *m_keepInSight;
    // Where place() put the tool (its frame's top left and its size), and whether the user
    // had chosen that place.
    QRect m_placed;
    bool m_chosen = false;
};

} // namespace velmora
