// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace velmora {

// The kinds of file the seal is written as.
enum class OutputFormat { Bmp, Png, Jpeg, Tiff, Svg, Pdf };

// In the order the export offers them.
inline constexpr std::array<OutputFormat, 6> kOutputFormats = {OutputFormat::Pdf, OutputFormat::Svg,
                                                               OutputFormat::Png, OutputFormat::Tiff,
                                                               OutputFormat::Bmp, OutputFormat::Jpeg};

// What the user calls it: "PNG", "PDF"...
QString displayName(OutputFormat format);
// The format of that name, in any letter case.
std::optional<OutputFormat> formatNamed(QStringView name);

} // namespace velmora
