// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sealview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace velmora {

namespace {

constexpr int kNotch = 120; // eighths of a degree

} // namespace

SealView::SealView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void SealView::showImage(const QImage &image, QSize size)
{
    m_image = image;
    setFixedSize(size);
    update();
}

void SealView::setHighlights(const QList<QRectF> &places, bool round)
{
    m_highlights = places;
    m_roundHighlights = round;
    update();
}

void SealView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
    if (m_highlights.isEmpty())
        return;
    // Drawn over the image on the screen only: the image itself, and every file made from it,
    // never holds them.
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor mark(255, 120, 0);
    if (m_roundHighlights) {
        // A band over the circle's line, wide enough to see, with the line showing through.
        QColor band = mark;
        band.setAlpha(140);
        painter.setPen(QPen(band, 5));
        painter.setBrush(Qt::NoBrush);
        for (const QRectF &r : std::as_const(m_highlights))
            painter.drawEllipse(r);
        return;
    }
    painter.setPen(QPen(mark, 2));
    painter.setBrush(QColor(255, 160, 0, 60));
    for (const QRectF &r : std::as_const(m_highlights))
        painter.drawRect(r.adjusted(-3, -3, 3, 3));
}

void SealView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    emit pressed(event->position().toPoint());
}

void SealView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit pointerMoved(p.x(), p.y());
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        emit dragged(p);
}

void SealView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    emit released();
}

void SealView::wheelEvent(QWheelEvent *event)
{
    // Some systems turn a wheel with Shift held into a sideways one.
    const QPoint delta = event->angleDelta();
    m_wheelRest += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = m_wheelRest / kNotch;
    m_wheelRest -= notches * kNotch;
    event->accept();
    if (notches != 0)
        emit wheelTurned(event->position().toPoint(),
                         notches * ((event->modifiers() & Qt::ShiftModifier) ? 15 : 1));
}

} // namespace velmora
