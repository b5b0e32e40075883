// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace velmora {

// A convex corner of an outline: its tip and the angle of ink between its two sides, in
// radians (pi for a straight join, towards 0 for a spike).
struct OutlineCorner {
    QPointF tip;
    double angle = 0.0;
};

// The convex corners of a filled outline, in the outline's units.
std::vector<OutlineCorner> convexCorners(const QPainterPath &outline);

// How thin the strokes of one piece of ink are, measured on a raster by openings with discs.
//
// A stroke is thinner than L (in raster pixels) where an opening of the ink with a disc L
// pixels wide (erosion, then dilation) removes ink that is neither near what the opening keeps
// nor in the corner of the outline. Precisely, on pixel centres, with rho = (L - 1) / 2:
// - the disc's centre may stand on an ink pixel whose distance to the nearest paper pixel is
//   more than rho (the erosion E); the opening is every pixel within rho of E;
// - an ink pixel within rho + 2 of E does not count: that is the opening grown by 2 pixels,
//   as an antialiased outline thresholded at half cover is ragged by up to a pixel on either
//   side, and a gently curved or obtuse-cornered side leaves a sliver that thin;
// - an ink pixel within r * cot(a / 2) + 2 of the tip of a convex outline corner of angle a,
//   r = L / 2, does not count: that is how far from its tip the sides of such a corner stay
//   closer together than the disc, so the wedge the opening shaves off any sharp corner (a
//   square stroke end's two corners among them) lies inside it. Corners sharper than 30
//   degrees count as 30 degrees, so that a long spike is still the thin stroke it is;
// - every other ink pixel the opening removes makes the ink thinner than L.
// Pixel centres make widths exact to one pixel: a straight bar of an even number w of pixels
// measures w, one of an odd number measures w + 1 or w.
// Distances are exact Euclidean distance transforms of the pixel centres (two separable
// passes, lower envelopes of parabolas), so one test costs two passes over the raster, not a
// sweep of the disc.
class StrokeWidth
{
public:
    // Ink is where a Format_Grayscale8 mask is lighter than 127 (other formats are converted
    // to it first); corners in the mask's pixels, as convexCorners() gives them.
    explicit StrokeWidth(const QImage &mask, std::vector<OutlineCorner> corners = {});
    // Ink where ink[y * width + x] is not 0.
    StrokeWidth(const std::vector<std::uint8_t> &ink, int width, int height,
                std::vector<OutlineCorner> corners = {});

    bool hasInk() const { return m_hasInk; }
    // Whether a stroke is thinner than `widthPx` raster pixels.
    bool thinnerThan(double widthPx) const;
    // The widest disc, in whole raster pixels, that every stroke takes: the thinnest stroke.
    // Below `failsAt` when thinnerThan(failsAt), and at least `passesAt` when that passes;
    // 0 without ink.
    int thinnestPx(int failsAt = 0, int passesAt = 1) const;

private:
    void measure();

    int m_width = 0, m_height = 0; // with one pixel of paper all round
    std::vector<std::uint8_t> m_ink;
    std::vector<std::int32_t> m_inkDistance2; // squared distance of each ink pixel to paper
    std::int32_t m_deepest2 = 0;
    bool m_hasInk = false;
    std::vector<OutlineCorner> m_corners;
};

// The stroke measure of a filled outline drawn at `pixelsPerUnit` raster pixels to its unit.
StrokeWidth strokeOfOutline(const QPainterPath &outline, double pixelsPerUnit);

} // namespace velmora
