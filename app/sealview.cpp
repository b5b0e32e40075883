#include "app/sealview.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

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

void SealView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void SealView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit pointerMoved(p.x(), p.y());
}

} // namespace velmora
