// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/picking.h"

#include "render/canvas.h"

#include <QFontMetrics>
#include <QTransform>

#include <map>
#include <utility>

namespace velmora {

namespace {

QTransform cellTransform(const TextItem &item)
{
    QTransform cell = QTransform::fromTranslate(item.x, item.y);
    if (item.degrees != 0.0)
        cell.rotate(-item.degrees);
    return cell;
}

QString drawnRun(const QString &text)
{
    QString run = text;
    run.remove(QLatin1Char('\r'));
    run.remove(QLatin1Char('\n'));
    return run;
}

// Fonts and metrics by face and size, so that one pick measures each font once.
class Measurer
{
public:
    QSizeF cellSize(const TextItem &item)
    {
        auto key = std::make_pair(item.face, item.pointSize);
        auto it = m_metrics.find(key);
        if (it == m_metrics.end())
            it = m_metrics.emplace(key, QFontMetrics(makeFont(item.face, item.pointSize), &m_device)).first;
        return QSizeF(it->second.horizontalAdvance(drawnRun(item.text)), it->second.height());
    }

private:
    QImage m_device{1, 1, QImage::Format_RGB32};
    std::map<std::pair<QString, int>, QFontMetrics> m_metrics;
};

} // namespace

QPolygonF textCell(const TextItem &item)
{
    Measurer measurer;
    return cellTransform(item).map(QPolygonF(QRectF(QPointF(0, 0), measurer.cellSize(item))));
}

QPoint unmirroredPixel(const Scene &view, QPoint pixel)
{
    const QSize size = view.size;
    view.forEachItem([&](const SceneItem &item) {
        if (const auto *mirror = std::get_if<MirrorItem>(&item)) {
            if (mirror->leftToRight)
                pixel.setX(size.width() - 1 - pixel.x());
            else
                pixel.setY(size.height() - 1 - pixel.y());
        }
    });
    return pixel;
}

std::optional<ItemOrigin> ringLetterAt(const Scene &scene, QPoint pixel)
{
    const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
    Measurer measurer;
    std::optional<ItemOrigin> found;
    scene.forEachItem([&](const SceneItem &item) {
        const auto *text = std::get_if<TextItem>(&item);
        if (!text || text->origin.kind != ItemOrigin::Kind::RingLetter || text->text.trimmed().isEmpty())
            return;
        bool invertible = false;
        const QPointF local = cellTransform(*text).inverted(&invertible).map(centre);
        const QSizeF cell = measurer.cellSize(*text);
        if (invertible && local.x() >= 0 && local.y() >= 0 && local.x() < cell.width() &&
            local.y() < cell.height())
            found = text->origin;
    });
    return found;
}

} // namespace velmora
