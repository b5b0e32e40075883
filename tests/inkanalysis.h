// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads drawn letters and lines back from the pixels: the connected groups of ink, their centres
// and extents, and the runs of ink along a row or a column.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cmath>
#include <vector>

namespace velmora::test {

struct InkComponent {
    QList<QPoint> pixels;
    QRect bounds;
    // Pixel centres weighted by how dark they are: antialiased edges count for the part of
    // the pixel they cover, so the centre of a glyph stays put however it is turned.
    QPointF centre;
    double weight = 0; // the darkness of all its pixels, 1 for each black pixel
};

// Every 8-connected group of pixels darker than the threshold (grey level 0 to 255).
inline QList<InkComponent> inkComponents(const QImage &image, int threshold = 255)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<char> ink(std::size_t(w) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            ink[std::size_t(y) * std::size_t(w) + std::size_t(x)] = qGray(line[x]) < threshold;
    }

    QList<InkComponent> components;
    QList<QPoint> pending;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!ink[std::size_t(y) * std::size_t(w) + std::size_t(x)])
                continue;
            InkComponent c;
            ink[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 0;
            pending = {QPoint(x, y)};
            QPointF sum;
            while (!pending.isEmpty()) {
                const QPoint p = pending.takeLast();
                c.pixels << p;
                c.bounds |= QRect(p, QSize(1, 1));
                const double dark = (255 - qGray(rgb.pixel(p))) / 255.0;
                sum += dark * (QPointF(p) + QPointF(0.5, 0.5));
                c.weight += dark;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        char &at = ink[std::size_t(ny) * std::size_t(w) + std::size_t(nx)];
                        if (at) {
                            at = 0;
                            pending << QPoint(nx, ny);
                        }
                    }
                }
            }
            c.centre = sum / c.weight;
            components << c;
        }
    }
    return components;
}

// The ink runs along one row (or column) of a raster: the run whose middle is nearest `nearMm`,
// as its middle and its length in mm; a length of 0 when there is none.
struct InkRun {
    double middleMm = 0;
    double lengthMm = 0;
};

inline InkRun runNear(const QImage &image, double mmPerPixel, bool alongRow, double atMm, double nearMm)
{
    const int line = int(std::floor(atMm / mmPerPixel));
    const int n = alongRow ? image.width() : image.height();
    const auto inkAt = [&](int i) {
        return qGray(alongRow ? image.pixel(i, line) : image.pixel(line, i)) < 128;
    };
    InkRun best;
    double bestDistance = 1e9;
    for (int i = 0; i < n;) {
        if (!inkAt(i)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < n && inkAt(end))
            ++end;
        const double middle = (i + end) / 2.0 * mmPerPixel;
        if (std::abs(middle - nearMm) < bestDistance) {
            bestDistance = std::abs(middle - nearMm);
            best = {middle, (end - i) * mmPerPixel};
        }
        i = end;
    }
    return best;
}

} // namespace velmora::test
