// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora {

// The image as a PNG file held in memory, written by libpng with one fixed row filter (Sub)
// instead of libpng's choice per row, which costs more than the compression itself at zlib's
// fast level. A 1-bit image keeps its two colours as a palette, an 8-bit grey one stays grey,
// anything else is RGB (RGBA where it has an alpha channel); the resolution the image carries is
// written. Empty when the image is null or libpng fails.
QByteArray encodePng(const QImage &image, int zlibLevel);

} // namespace velmora
