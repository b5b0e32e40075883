// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/effects.h"

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <utility>

namespace velmora {

namespace {

// Both effects work on 32-bit rows (blue, green, red, unused); other formats are converted
// first, keeping every colour.
void makeRgb32(QImage &image)
{
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
}

// Round(parity + diff * 50 / divisor) - parity, halves to even. Round(c + (n - c) * 50 / divisor)
// is c plus this for the parity of c, so a table over the differences serves every centre.
int blendDelta(int parity, int diff, std::int64_t divisor)
{
    std::int64_t num = std::int64_t(diff) * 50 + parity * divisor;
    std::int64_t den = divisor;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    std::int64_t fl = num / den;
    std::int64_t rem = num % den;
    if (rem < 0) {
        rem += den;
        --fl;
    }
    if (2 * rem > den || (2 * rem == den && (fl & 1)))
        ++fl;
    return int(fl - parity);
}

class BlendTable
{
public:
    explicit BlendTable(std::int64_t divisor)
    {
        for (int parity = 0; parity < 2; ++parity)
            for (int diff = -255; diff <= 255; ++diff)
                m_delta[std::size_t(parity)][std::size_t(diff + 255)] = blendDelta(parity, diff, divisor);
    }

    uchar blend(int c, int n) const
    {
        return uchar(c + m_delta[std::size_t(c & 1)][std::size_t(n - c + 255)]);
    }

private:
    std::array<std::array<int, 511>, 2> m_delta{};
};

// Byte offsets of the channels in a 32-bit pixel.
constexpr int kBlue = 0;
constexpr int kGreen = 1;
constexpr int kRed = 2;

inline bool sameColour(const uchar *a, const uchar *b)
{
    return a[kBlue] == b[kBlue] && a[kGreen] == b[kGreen] && a[kRed] == b[kRed];
}

} // namespace

uchar blendChannel(int centre, int neighbour, int strength)
{
    return uchar(centre + blendDelta(centre & 1, neighbour - centre, std::int64_t(strength) + 50));
}

void MirrorBitmap(QImage &image, bool leftRight)
{
    if (image.isNull())
        return;
    makeRgb32(image);
    image.mirror(leftRight, !leftRight);
}

Status BlurImage(QImage &image, int strength)
{
    if (image.isNull())
        return Status::error(QCoreApplication::translate("Effects", "Scan line index out of range"));
    makeRgb32(image);
    const int w = image.width();
    const int h = image.height();
    const qsizetype stride = image.bytesPerLine();
    uchar *bits = image.bits(); // detaches once; every row below is read in place
    auto pixel = [bits, stride](int x, int y) { return bits + qsizetype(y) * stride + qsizetype(x) * 4; };

    const std::int64_t divisor = std::int64_t(strength) + 50;
    if (divisor == 0) {
        // The blend divides by zero at the first neighbour that differs from its centre, before
        // anything changes; 0/0 (equal reds) is an invalid operation rather than a division.
        for (int y = 0; y < h; ++y) {
            for (int x = 1; x < w; ++x) {
                const uchar *c = pixel(x, y);
                const uchar *neighbours[] = {pixel(x - 1, y), pixel(x + 1 < w ? x + 1 : 0, y),
                                             pixel(x, y > 0 ? y - 1 : h - 1),
                                             pixel(x, y + 1 < h ? y + 1 : 0)};
                for (const uchar *n : neighbours) {
                    if (sameColour(c, n))
                        continue;
                    return Status::error(
                        n[kRed] == c[kRed]
                            ? QCoreApplication::translate("Effects", "Invalid floating point operation")
                            : QCoreApplication::translate("Effects", "Floating point division by zero"));
                }
            }
        }
        return Status::ok();
    }

    const BlendTable table(divisor);
    for (int y = 0; y < h; ++y) {
        const int up = y > 0 ? y - 1 : h - 1;
        const int down = y + 1 < h ? y + 1 : 0;
        for (int x = 1; x < w; ++x) {
            const uchar *centre = pixel(x, y);
            const uchar c[3] = {centre[kBlue], centre[kGreen], centre[kRed]};
            uchar *neighbours[] = {pixel(x - 1, y), pixel(x + 1 < w ? x + 1 : 0, y), pixel(x, up),
                                   pixel(x, down)};
            // In order, each one seeing what the earlier ones wrote (with w = 2 the left and the
            // right neighbour are the same pixel).
            for (uchar *n : neighbours) {
                if (n[kBlue] == c[0] && n[kGreen] == c[1] && n[kRed] == c[2])
                    continue;
                n[kRed] = table.blend(c[2], n[kRed]);
                n[kGreen] = table.blend(c[1], n[kGreen]);
                n[kBlue] = table.blend(c[0], n[kBlue]);
            }
        }
    }
    return Status::ok();
}

} // namespace velmora
