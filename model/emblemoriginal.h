// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace velmora {

// The picture formats an emblem may come in, told by their content.
enum class EmblemKind { Bmp, Png, Jpeg, Svg };

// An emblem's file as read: its bytes, what they are and the picture they hold. A null image
// is no emblem.
// An SVG emblem also has a picture, for what reads an emblem's pixels: this many pixels along
// its longer side.
inline constexpr int kSvgPictureSide = 1000;

struct EmblemOriginal {
    EmblemKind kind = EmblemKind::Bmp;
    QByteArray bytes; // empty for an emblem that only a template's PNG brought
    QImage image;     // an SVG's: its picture drawn at most kSvgPictureSide pixels a side
    bool operator==(const EmblemOriginal &) const = default;
};

} // namespace velmora
