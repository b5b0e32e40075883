// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace velmora {

// The name that stands for standard output, as command-line users write it ("-o -").
inline constexpr char16_t kStandardOutputName[] = u"-";

// The kinds of file the seal is written as.
enum class OutputFormat { Bmp, Png, Jpeg, Tiff, Svg, Pdf };

// In the order the export offers them.
inline constexpr std::array<OutputFormat, 6> kOutputFormats = {OutputFormat::Pdf, OutputFormat::Svg,
                                                               OutputFormat::Png, OutputFormat::Tiff,
                                                               OutputFormat::Bmp, OutputFormat::Jpeg};

// The format a file name asks for by its extension in any case: .png .jpg .jpeg .tif .tiff
// .svg .pdf choose theirs, any other name (none included) is a BMP.
OutputFormat formatForName(const QString &path);

// "Сохранить печать в BMP": PNG when the name ends in ".png" in small letters, BMP otherwise,
// as every extension rule of the window is case-sensitive.
OutputFormat windowImageFormat(const QString &path);
// The name that export writes: a BMP's name gets ".bmp" unless that text occurs anywhere in it.
QString windowImageName(const QString &chosen);

// The name a file of this format is written under: the extension appended unless the name
// already asks for this format.
QString withFormatExtension(const QString &path, OutputFormat format);

bool isVector(OutputFormat format);
// Whether the format can hold a 1-bit image (JPEG cannot).
bool holdsBilevel(OutputFormat format);
// The usual extension, with its dot.
QString extensionOf(OutputFormat format);
// What the user calls it: "PNG", "PDF"...
QString displayName(OutputFormat format);
// The format of that name, in any letter case.
std::optional<OutputFormat> formatNamed(QStringView name);

// The name as the save dialogs write it: the extension appended unless that text occurs
// anywhere in the path (case-sensitive).
QString withExtensionUnlessPresent(const QString &path, const QString &extension);

} // namespace velmora
