// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QWidget>

namespace velmora {

// Shows an image at 1:1 from its top-left corner, takes the size it is given and reports the
// pointer over it: its position, a left-button press and the drag that follows, the wheel.
class SealView : public QWidget
{
    Q_OBJECT

public:
    explicit SealView(QWidget *parent = nullptr);

    void showImage(const QImage &image, QSize size);
    const QImage &image() const { return m_image; }
    // Marks drawn over the image on the screen only, in design pixels (the view shows them 1:1).
    // Round marks are the circles the rectangles bound.
    void setHighlights(const QList<QRectF> &places, bool round = false);
    const QList<QRectF> &highlights() const { return m_highlights; }
    bool roundHighlights() const { return m_roundHighlights; }

signals:
    void pointerMoved(int x, int y);
    void pressed(QPoint pixel);
    void dragged(QPoint pixel);
    void released();
    // Whole notches of the wheel as degrees: 1 a notch, 15 with Shift; away from the user is
    // positive.
    void wheelTurned(QPoint pixel, int degrees);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QImage m_image;
    QList<QRectF> m_highlights;
    bool m_roundHighlights = false;
    bool m_dragging = false;
    int m_wheelRest = 0; // eighths of a degree short of a notch, as fine wheels send them
};

} // namespace velmora
