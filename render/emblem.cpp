// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/emblem.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

} // namespace

void recolourEmblem(QImage &emblem, ColorRef stampColor)
{
    if (emblem.isNull())
        return;
    if (emblem.format() != QImage::Format_RGB32)
        emblem.convertTo(QImage::Format_RGB32);
    const QRgb seal =
        kOpaque | qRgb(int(stampColor & 0xFF), int((stampColor >> 8) & 0xFF), int((stampColor >> 16) & 0xFF));
    for (int y = 0; y < emblem.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(emblem.scanLine(y));
        for (int x = 0; x < emblem.width(); ++x) {
            if ((row[x] & kRgbMask) != kRgbMask)
                row[x] = seal;
        }
    }
}

void drawEmblem(QImage &target, const QImage &emblem, int x, int y)
{
    if (target.isNull() || emblem.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target.convertTo(QImage::Format_RGB32);
    const QImage source =
        emblem.format() == QImage::Format_RGB32 ? emblem : emblem.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = source.pixel(0, source.height() - 1) & kRgbMask;

    // Only the part that lands on the target is visited; the position may be any integer.
    const qint64 left = std::max<qint64>(0, -qint64(x));
    const qint64 top = std::max<qint64>(0, -qint64(y));
    const qint64 right = std::min<qint64>(source.width(), qint64(target.width()) - x);
    const qint64 bottom = std::min<qint64>(source.height(), qint64(target.height()) - y);
    for (qint64 sy = top; sy < bottom; ++sy) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(int(sy)));
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(int(sy + y)));
        for (qint64 sx = left; sx < right; ++sx) {
            if ((from[sx] & kRgbMask) != transparent)
                to[sx + x] = from[sx] | kOpaque;
        }
    }
}

QRect emblemInk(const QImage &emblem)
{
    if (emblem.isNull())
        return {};
    const QImage source =
        emblem.format() == QImage::Format_RGB32 ? emblem : emblem.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = source.pixel(0, source.height() - 1) & kRgbMask;
    int left = source.width(), right = -1, top = source.height(), bottom = -1;
    for (int y = 0; y < source.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb rgb = row[x] & kRgbMask;
            if (rgb == transparent || rgb == kRgbMask)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect emblemPart(const QImage &emblem, int x, int y, const QSize &area)
{
    if (emblem.isNull())
        return {};
    const qint64 left = std::max<qint64>(0, -qint64(x));
    const qint64 top = std::max<qint64>(0, -qint64(y));
    const qint64 right = std::min<qint64>(emblem.width(), qint64(area.width()) - x);
    const qint64 bottom = std::min<qint64>(emblem.height(), qint64(area.height()) - y);
    if (right <= left || bottom <= top)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace velmora
