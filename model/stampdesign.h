// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/stampsettings.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// A rectangular stamp as the user designs it, every length in millimetres at true size.

enum class StampAlign { Left, Centre, Right, Justified };

enum class StampFrameKind { None, Single, Double };

struct StampFrame {
    StampFrameKind kind = StampFrameKind::Single;
    double penMm = 0.5;
    // A double frame's inner line and the white between the two lines' ink.
    double innerPenMm = 0.3;
    double gapMm = 0.5;
    // The outer line's corners, along its middle; the inner line's follow them at its inset.
    double cornerRadiusMm = 1.0;
    bool operator==(const StampFrame &) const = default;
};

// One column of a row split into cells. A width of 0 or less shares what the given widths
// leave of the row; when every width is given and they fall short, the last cell takes the
// rest.
struct StampCell {
    QString text;
    double widthMm = 0.0;
    StampAlign align = StampAlign::Centre;
    bool operator==(const StampCell &) const = default;
};

inline constexpr char kStampDefaultFace[] = "PT Sans";

struct StampRow {
    // What the row draws unless it has cells; then each cell draws its own. Runs of "_" are
    // lines to write on.
    QString text;
    QString face = QString::fromLatin1(kStampDefaultFace);
    // The height of the capitals as drawn; a row too wide for the stamp is drawn lower.
    double capHeightMm = 2.5;
    int weight = kNormalWeight;
    StampAlign align = StampAlign::Centre;
    // White added after each letter.
    double letterSpacingMm = 0.0;
    std::vector<StampCell> cells;
    // The pen of the row's lines: the rule below it, the rules between its cells and its lines
    // to write on.
    double linePenMm = 0.3;
    bool ruleBelow = false;
    bool cellRules = true;
    bool operator==(const StampRow &) const = default;
};

enum class StampRowSpacing {
    Even,  // the white above, between and below the rows' capitals all alike
    Fixed, // rowSpacingMm between one row's baseline and the next one's capitals, centred
};

struct StampDesign {
    // The frame's outer line runs along this rectangle's edge, its ink half outside it; with no
    // frame it is the stamp's whole size.
    double widthMm = 58.0;
    double heightMm = 22.0;
    StampFrame frame;
    // White between the frame's innermost ink (or the stamp's edge) and the rows.
    double marginMm = 1.0;
    // White between a cell's text and the rules beside it.
    double cellPaddingMm = 0.5;
    StampRowSpacing spacing = StampRowSpacing::Even;
    double rowSpacingMm = 1.0;
    ColorRef color = 0xC03010; // a stamp pad's blue (0x00BBGGRR)
    std::vector<StampRow> rows = defaultRows();

    static std::vector<StampRow> defaultRows();
    bool operator==(const StampDesign &) const = default;
};

// The usual sizes of rectangular stamps; any other size is a free one.
struct StampSizePreset {
    const char *name; // "58x22", as the command line will take it
    double widthMm;
    double heightMm;
};
inline constexpr StampSizePreset kStampSizePresets[] = {
    {"58x22", 58.0, 22.0},
    {"60x40", 60.0, 40.0},
    {"70x40", 70.0, 40.0},
    {"75x38", 75.0, 38.0},
};
// The preset of exactly this size; none for a free size.
std::optional<StampSizePreset> stampSizePreset(double widthMm, double heightMm);

} // namespace velmora
