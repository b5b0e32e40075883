#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

// Shows an image at 1:1 from its top-left corner, takes the size it is given and reports the
// pointer position over it.
class SealView : public QWidget
{
    Q_OBJECT

public:
    explicit SealView(QWidget *parent = nullptr);

    void showImage(const QImage &image, QSize size);
    const QImage &image() const { return m_image; }

signals:
    void pointerMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};

} // namespace velmora
