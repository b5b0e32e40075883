// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

namespace velmora {

// The kinds of value beyond the 58 lines, each with one reader that the template's extra
// section, --set and the command line's options share.
enum class ValueKind {
    Switch,      // 0 or 1
    WholeNumber, // read as a template line reads a number, within the row's range
    Millimetres, // a decimal with "." and no exponent, above the row's lowest, at most its highest
    Colour,      // #RRGGBB
    FontFace,    // one line, not empty, cut to 31 characters
    Format,      // an output format by name: PDF, SVG, PNG, TIFF, BMP, JPEG
    Image,       // a PNG image in base64
    Area,        // square millimetres: a decimal from the row's lowest to its highest
    Picture,     // a picture file's bytes, "bmp:", "png:", "jpeg:" or "svg:" and base64
    Paths,       // outlines as emblemPathsText writes them
};

// What a design holds beyond the 58 value lines, key by key, in the order they are written.
enum class ExtraKey {
    FirstRingFontFace,
    FirstRingFontSize,
    FirstRingFontColor,
    FirstRingFontWeight,
    RingFontName2,
    RingFontName3,
    RingFontName4,
    RingFontSize2,
    RingFontSize3,
    RingFontSize4,
    RingFontWeight2,
    RingFontWeight3,
    RingFontWeight4,
    AlongCircle1,
    AlongCircle2,
    AlongCircle3,
    AlongCircle4,
    Diameter,
    Format,
    Dpi,
    Black,
    Negative,
    Bilevel,
    Emblem,
    EmblemSource,
    EmblemThreshold,
    EmblemSpecks,
    EmblemThresholdBmp,
    EmblemSizeMm,
    EmblemTrace,
    EmblemSmoothness,
    EmblemPaths,
};

struct ExtraKeyRow {
    ExtraKey key;
    const char *name; // in the extra section and for --set
    ValueKind kind;
    double defaultNumber;    // switches, numbers, colours (0x00BBGGRR), formats (the enum)
    const char *defaultText; // font faces
    double lowest;           // numbers only
    double highest;          //
    const char *option;      // the command-line option that overrides it, or none
};

inline constexpr double kIntLowest = std::numeric_limits<std::int32_t>::min();
inline constexpr double kIntHighest = std::numeric_limits<std::int32_t>::max();

// clang-format off
inline constexpr std::array<ExtraKeyRow, 32> kExtraKeys = {{
    {ExtraKey::FirstRingFontFace,  "FirstRingFontFace",  ValueKind::FontFace,    0, "Tahoma", 0, 0, nullptr},
    {ExtraKey::FirstRingFontSize,  "FirstRingFontSize",  ValueKind::WholeNumber, 8, nullptr, kIntLowest, kIntHighest, nullptr},
    {ExtraKey::FirstRingFontColor, "FirstRingFontColor", ValueKind::Colour,      0x00FF0000, nullptr, 0, 0, nullptr},
    {ExtraKey::FirstRingFontWeight, "FirstRingFontWeight", ValueKind::WholeNumber, 400, nullptr, 100, 900, nullptr},
    {ExtraKey::RingFontName2,      "RingFontName2",      ValueKind::FontFace,    0, "Tahoma", 0, 0, nullptr},
    {ExtraKey::RingFontName3,      "RingFontName3",      ValueKind::FontFace,    0, "Tahoma", 0, 0, nullptr},
    {ExtraKey::RingFontName4,      "RingFontName4",      ValueKind::FontFace,    0, "Tahoma", 0, 0, nullptr},
    {ExtraKey::RingFontSize2,      "RingFontSize2",      ValueKind::WholeNumber, 8, nullptr, kIntLowest, kIntHighest, nullptr},
    {ExtraKey::RingFontSize3,      "RingFontSize3",      ValueKind::WholeNumber, 8, nullptr, kIntLowest, kIntHighest, nullptr},
    {ExtraKey::RingFontSize4,      "RingFontSize4",      ValueKind::WholeNumber, 8, nullptr, kIntLowest, kIntHighest, nullptr},
    {ExtraKey::RingFontWeight2,    "RingFontWeight2",    ValueKind::WholeNumber, 400, nullptr, 100, 900, nullptr},
    {ExtraKey::RingFontWeight3,    "RingFontWeight3",    ValueKind::WholeNumber, 400, nullptr, 100, 900, nullptr},
    {ExtraKey::RingFontWeight4,    "RingFontWeight4",    ValueKind::WholeNumber, 400, nullptr, 100, 900, nullptr},
    {ExtraKey::AlongCircle1,       "AlongCircle1",       ValueKind::Switch,      0, nullptr, 0, 1, nullptr},
    {ExtraKey::AlongCircle2,       "AlongCircle2",       ValueKind::Switch,      0, nullptr, 0, 1, nullptr},
    {ExtraKey::AlongCircle3,       "AlongCircle3",       ValueKind::Switch,      0, nullptr, 0, 1, nullptr},
    {ExtraKey::AlongCircle4,       "AlongCircle4",       ValueKind::Switch,      0, nullptr, 0, 1, nullptr},
    {ExtraKey::Diameter,           "Diameter",           ValueKind::Millimetres, 40, nullptr, 0, 100000, "diameter"},
    {ExtraKey::Format,             "Format",             ValueKind::Format,      5 /* PDF */, nullptr, 0, 0, nullptr},
    {ExtraKey::Dpi,                "Dpi",                ValueKind::WholeNumber, 1200, nullptr, 1, 1000000, "dpi"},
    {ExtraKey::Black,              "Black",              ValueKind::Switch,      1, nullptr, 0, 1, "black"},
    {ExtraKey::Negative,           "Negative",           ValueKind::Switch,      0, nullptr, 0, 1, "negative"},
    {ExtraKey::Bilevel,            "Bilevel",            ValueKind::Switch,      0, nullptr, 0, 1, "bilevel"},
    {ExtraKey::Emblem,             "Emblem",             ValueKind::Image,       0, nullptr, 0, 0, nullptr},
    {ExtraKey::EmblemSource,       "EmblemSource",       ValueKind::Picture,     0, nullptr, 0, 0, nullptr},
    {ExtraKey::EmblemThreshold,    "EmblemThreshold",    ValueKind::WholeNumber, 50, nullptr, 0, 100, nullptr},
    {ExtraKey::EmblemSpecks,       "EmblemSpecks",       ValueKind::Area,        0.1, nullptr, 0, 100, nullptr},
    {ExtraKey::EmblemThresholdBmp, "EmblemThresholdBmp", ValueKind::Switch,      0, nullptr, 0, 1, nullptr},
    {ExtraKey::EmblemSizeMm,       "EmblemSizeMm",       ValueKind::Millimetres, 0, nullptr, 0, 1000, "emblem-size"},
    {ExtraKey::EmblemTrace,        "EmblemTrace",        ValueKind::Switch,      0, nullptr, 0, 1, "emblem-trace"},
    {ExtraKey::EmblemSmoothness,   "EmblemSmoothness",   ValueKind::WholeNumber, 100, nullptr, 0, 133, nullptr},
    {ExtraKey::EmblemPaths,        "EmblemPaths",        ValueKind::Paths,       0, nullptr, 0, 0, nullptr},
}};
// clang-format on

constexpr const ExtraKeyRow &extraKey(ExtraKey key)
{
    return kExtraKeys[std::size_t(key)];
}
constexpr double extraDefault(ExtraKey key)
{
    return extraKey(key).defaultNumber;
}
// The row of that name (as written, letter case counting), if any.
const ExtraKeyRow *extraKeyNamed(QStringView name);

// A value of one of the kinds, as read.
using ExtraValue = std::variant<bool, int, double, quint32, QString, QImage>;

// Reads a value of the row's kind and range. On failure, `expected` (when given) says what the
// value should have been, as "a whole number from 1 to 1000000", to end the caller's message.
std::optional<ExtraValue> readExtraValue(const ExtraKeyRow &row, QStringView text,
                                         QString *expected = nullptr);

// What a value of the row should be, as the messages say it.
QString expectedValue(const ExtraKeyRow &row);

} // namespace velmora
