// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/scenegeometry.h"

#include "render/canvas.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace velmora {

namespace {

// Every 96-dpi image measures alike; this one only lends its resolution.
const QPaintDevice *designDevice()
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return &device;
}

} // namespace

QString drawnRun(const QString &text)
{
    QString run = text;
    run.remove(QLatin1Char('\r'));
    run.remove(QLatin1Char('\n'));
    return run;
}

bool showsInk(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

QTransform letterCellTransform(int x, int y, double degrees)
{
    QTransform cell = QTransform::fromTranslate(x, y);
    if (degrees != 0.0)
        cell.rotate(-degrees);
    return cell;
}

bool runMayTouch(const QFontMetrics &metrics, qsizetype length, int x, int y, QSize area)
{
    const std::int64_t reach = std::int64_t(length) * std::max(metrics.maxWidth(), metrics.height()) +
                               2 * std::int64_t(metrics.height()) + 2;
    return !(std::int64_t(x) + reach < 0 || std::int64_t(x) - reach >= area.width() ||
             std::int64_t(y) + reach < 0 || std::int64_t(y) - reach >= area.height());
}

DesignFonts::DesignFonts(const QPaintDevice *device) : m_device(device ? device : designDevice()) {}

DesignFonts::DesignFonts(Bounded) : m_device(designDevice()), m_bounded(true) {}

DesignFonts::Entry &DesignFonts::entry(const QString &face, int points, int weight)
{
    if (m_last && m_lastPoints == points && m_lastWeight == weight && m_lastFace == face)
        return *m_last;
    auto key = std::make_tuple(face, points, weight);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        if (m_bounded && m_entries.size() >= kMaxFonts)
            clear();
        QFont font = makeFont(face, points, weight);
        QFontMetrics metrics(font, m_device);
        it = m_entries.emplace(std::move(key), Entry{std::move(font), std::move(metrics), {}, {}}).first;
    }
    m_last = &it->second;
    m_lastFace = face;
    m_lastPoints = points;
    m_lastWeight = weight;
    return *m_last;
}

QPainterPath DesignFonts::outline(const QString &face, int points, int weight, const QString &run)
{
    Entry &e = entry(face, points, weight);
    auto found = e.outlines.constFind(run);
    if (found != e.outlines.constEnd())
        return *found;
    makeRoom(e.outlines);
    QPainterPath path;
    path.addText(0, e.metrics.ascent(), e.font, run);
    e.outlines.insert(run, path);
    return path;
}

QSizeF DesignFonts::cellSize(const TextItem &item)
{
    const QFontMetrics &m = metrics(item);
    return QSizeF(m.horizontalAdvance(drawnRun(item.text)), m.height());
}

int DesignFonts::letterAdvance(const FontSpec &font, const QString &letter)
{
    Entry &e = entry(font.face, font.pointSize, font.weight);
    auto found = e.advances.constFind(letter);
    if (found != e.advances.constEnd())
        return *found;
    makeRoom(e.advances);
    const int advance = e.metrics.horizontalAdvance(letter);
    e.advances.insert(letter, advance);
    return advance;
}

void DesignFonts::clear()
{
    m_entries.clear();
    m_last = nullptr;
    m_lastFace.clear();
}

DesignFonts &DesignFonts::ofThisThread()
{
    thread_local DesignFonts fonts(Bounded{});
    // Thread-local objects of the main thread go after the application object, so the fonts
    // of that thread go with it; every other thread ends while it is there.
    static std::once_flag dropAtTheEnd;
    std::call_once(dropAtTheEnd, [] { qAddPostRoutine([] { DesignFonts::ofThisThread().clear(); }); });
    return fonts;
}

QTransform mirrorFlip(const MirrorItem &mirror, QSizeF area)
{
    return mirror.leftToRight ? QTransform(-1, 0, 0, 1, area.width(), 0)
                              : QTransform(1, 0, 0, -1, 0, area.height());
}

std::vector<FlippedItem> itemsWithFlips(const Scene &scene, QSizeF area)
{
    std::vector<FlippedItem> items;
    scene.forEachItem([&items](const SceneItem &item) { items.push_back({&item, {}}); });
    QTransform flips;
    for (std::size_t i = items.size(); i-- > 0;) {
        items[i].flips = flips;
        if (const auto *mirror = std::get_if<MirrorItem>(items[i].item))
            flips *= mirrorFlip(*mirror, area);
    }
    return items;
}

QTransform sceneFlips(const Scene &scene, QSizeF area)
{
    QTransform flips;
    scene.forEachItem([&](const SceneItem &item) {
        if (const auto *mirror = std::get_if<MirrorItem>(&item))
            flips *= mirrorFlip(*mirror, area);
    });
    return flips;
}

std::optional<InkRing> inkRing(qint64 x1, qint64 y1, qint64 x2, qint64 y2, int penWidth)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x1 == x2 || y1 == y2)
        return std::nullopt;
    InkRing r;
    r.centre = QPointF((double(x1) + double(x2)) / 2.0, (double(y1) + double(y2)) / 2.0);
    r.rx = (double(x2) - double(x1) - 1.0) / 2.0;
    r.ry = (double(y2) - double(y1) - 1.0) / 2.0;
    r.width = std::max(penWidth, 1);
    return r;
}

bool insideEllipse(QPointF p, QPointF centre, double a, double b)
{
    const double u = (p.x() - centre.x()) / a, v = (p.y() - centre.y()) / b;
    return u * u + v * v < 1.0;
}

bool circleTouchesArea(const CircleItem &circle, const QSize &area)
{
    const std::optional<InkRing> ring = inkRing(circle);
    if (!ring)
        return false;
    const QRectF shown(QPointF(0, 0), QSizeF(area));
    if (!ring->outerBox().intersects(shown))
        return false;
    if (ring->solid())
        return true;
    // A ring whose hole holds the whole area inks none of it.
    for (const QPointF corner :
         {shown.topLeft(), shown.topRight(), shown.bottomRight(), shown.bottomLeft()}) {
        if (!insideEllipse(corner, ring->centre, ring->innerX(), ring->innerY()))
            return true;
    }
    return false;
}

} // namespace velmora
