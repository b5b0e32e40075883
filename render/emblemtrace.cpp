// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/emblemtrace.h"

#include <QCoreApplication>

#include <potracelib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace velmora {

namespace {

// Bounds the time and the memory one trace may take; a logo is a few thousand pixels wide.
constexpr int kMostSide = 10000;
// potrace rounds every corner from 4/3 on.
constexpr double kMostSmoothness = 1.3334;

constexpr int kWordBits = std::numeric_limits<potrace_word>::digits;
constexpr potrace_word kLeftmostBit = potrace_word(1) << (kWordBits - 1);

struct ParamFree {
    void operator()(potrace_param_t *p) const { potrace_param_free(p); }
};
struct StateFree {
    void operator()(potrace_state_t *s) const { potrace_state_free(s); }
};
using TraceParam = std::unique_ptr<potrace_param_t, ParamFree>;
using TraceState = std::unique_ptr<potrace_state_t, StateFree>;

Status outOfMemory(const QSize &size)
{
    return Status::error(QCoreApplication::translate(
                             "EmblemTrace", "There is not enough memory to trace the emblem of %1 x %2 "
                                            "pixels.")
                             .arg(size.width())
                             .arg(size.height()));
}

// potrace's rows run from the bottom up: the mask's row y is the bitmap's row h - 1 - y, so
// that the outlines come back upright once their y is turned over again.
void packBitmap(const QImage &mask, int wordsPerRow, potrace_word *words)
{
    const int w = mask.width();
    const int h = mask.height();
    for (int y = 0; y < h; ++y) {
        const uchar *row = mask.constScanLine(y);
        potrace_word *line = words + std::size_t(h - 1 - y) * std::size_t(wordsPerRow);
        for (int word = 0; word < wordsPerRow; ++word) {
            const int x0 = word * kWordBits;
            const int x1 = std::min(w, x0 + kWordBits);
            potrace_word bits = 0;
            for (int x = x0; x < x1; ++x)
                bits |= potrace_word(row[x] == 255) << (kWordBits - 1 - (x - x0));
            line[word] = bits;
        }
    }
}

QPainterPath outlinesOf(const potrace_path_t *list, int height)
{
    const auto point = [height](const potrace_dpoint_t &p) { return QPointF(p.x, height - p.y); };
    QPainterPath out;
    out.setFillRule(Qt::OddEvenFill);
    // The list holds every outline, holes and islands in holes included; the even-odd rule
    // tells them apart, whichever way each one runs.
    for (const potrace_path_t *path = list; path; path = path->next) {
        const potrace_curve_t &curve = path->curve;
        if (curve.n <= 0)
            continue;
        out.moveTo(point(curve.c[curve.n - 1][2]));
        for (int i = 0; i < curve.n; ++i) {
            const potrace_dpoint_t *c = curve.c[i];
            if (curve.tag[i] == POTRACE_CURVETO) {
                out.cubicTo(point(c[0]), point(c[1]), point(c[2]));
            } else {
                out.lineTo(point(c[1]));
                out.lineTo(point(c[2]));
            }
        }
        out.closeSubpath();
    }
    return out;
}

} // namespace

Status traceEmblemInk(const QImage &mask, double smoothness, int speckPixels, QPainterPath *paths)
{
    if (mask.isNull()) {
        *paths = QPainterPath();
        return Status::ok();
    }
    const QSize size = mask.size();
    if (size.width() > kMostSide || size.height() > kMostSide) {
        return Status::error(
            QCoreApplication::translate("EmblemTrace",
                                        "The emblem of %1 x %2 pixels is too large to trace: at most %3 x %3 "
                                        "pixels are traced.")
                .arg(size.width())
                .arg(size.height())
                .arg(kMostSide));
    }
    try {
        const QImage grey = mask.format() == QImage::Format_Grayscale8
                                ? mask
                                : mask.convertToFormat(QImage::Format_Grayscale8);
        if (grey.isNull())
            return outOfMemory(size);
        const int wordsPerRow = (size.width() + kWordBits - 1) / kWordBits;
        std::vector<potrace_word> words(std::size_t(wordsPerRow) * std::size_t(size.height()));
        packBitmap(grey, wordsPerRow, words.data());
        potrace_bitmap_t bitmap{size.width(), size.height(), wordsPerRow, words.data()};

        const TraceParam param(potrace_param_default());
        if (!param)
            return outOfMemory(size);
        param->alphamax =
            std::isnan(smoothness) ? kDefaultTraceSmoothness : std::clamp(smoothness, 0.0, kMostSmoothness);
        // potrace drops outlines of at most turdsize pixels; a patch of speckPixels stays.
        param->turdsize = std::max(0, speckPixels - 1);
        param->opticurve = 1;
        param->progress.callback = nullptr;
        param->progress.data = nullptr;

        const TraceState state(potrace_trace(param.get(), &bitmap));
        if (!state || state->status != POTRACE_STATUS_OK)
            return outOfMemory(size);
        QPainterPath traced = outlinesOf(state->plist, size.height());
        *paths = std::move(traced);
        return Status::ok();
    } catch (const std::bad_alloc &) {
        return outOfMemory(size);
    }
}

} // namespace velmora
