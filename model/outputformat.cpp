// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/outputformat.h"

#include <array>

namespace velmora {

namespace {

// Ties file names to output formats and formats to their extensions and display names. One table
// serves both directions: formatForName searches it by the end of the path, extensionOf by format.
// The two window functions know only PNG and BMP and are stricter about letter case than
// formatForName.
struct Extension {
    const char *text;
    OutputFormat format;
};

// The one table of extensions; the first of each format is its usual one.
constexpr std::array<Extension, 8> kExtensions{{
    {".bmp", OutputFormat::Bmp},
    {".png", OutputFormat::Png},
    {".jpg", OutputFormat::Jpeg},
    {".jpeg", OutputFormat::Jpeg},
    {".tif", OutputFormat::Tiff},
    {".tiff", OutputFormat::Tiff},
    {".svg", OutputFormat::Svg},
    {".pdf", OutputFormat::Pdf},
}};

} // namespace

OutputFormat formatForName(const QString &path)
{
    // The dot is part of the match, so "sealpng" is not a PNG name; like any name without a known
    // ending it falls back to BMP.
    for (const Extension &e : kExtensions) {
        if (path.endsWith(QLatin1String(e.text), Qt::CaseInsensitive))
            return e.format;
    }
    return OutputFormat::Bmp;
}

OutputFormat windowImageFormat(const QString &path)
{
    // The case has to match here: "a.PNG" counts as BMP, and windowImageName turns it into
    // "a.PNG.bmp".
    return path.endsWith(extensionOf(OutputFormat::Png), Qt::CaseSensitive) ? OutputFormat::Png
                                                                            : OutputFormat::Bmp;
}

QString windowImageName(const QString &chosen)
{
    return windowImageFormat(chosen) == OutputFormat::Png
               ? chosen
               : withExtensionUnlessPresent(chosen, extensionOf(OutputFormat::Bmp));
}

QString withFormatExtension(const QString &path, OutputFormat format)
{
    for (const Extension &e : kExtensions) {
        // Any spelling of the wanted format will do: for JPEG, "a.jpeg" stays as it is, while
        // "a.png" becomes "a.png.jpg".
        if (e.format == format && path.endsWith(QLatin1String(e.text), Qt::CaseInsensitive))
            return path;
    }
    return path + extensionOf(format);
}

bool isVector(OutputFormat format)
{
    return format == OutputFormat::Svg || format == OutputFormat::Pdf;
}

bool holdsBilevel(OutputFormat format)
{
    // JPEG has no one-bit pixels, and its lossy compression would blur pure black and white into
    // greys.
    return format != OutputFormat::Jpeg;
}

QString extensionOf(OutputFormat format)
{
    for (const Extension &e : kExtensions) {
        // The search stops at the first row of the format, so the table's order matters: JPEG
        // gives ".jpg" and TIFF ".tif".
        if (e.format == format)
            return QLatin1String(e.text);
    }
    return {};
}

QString displayName(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Bmp:
        return QStringLiteral("BMP");
    case OutputFormat::Png:
        return QStringLiteral("PNG");
    case OutputFormat::Jpeg:
        return QStringLiteral("JPEG");
    case OutputFormat::Tiff:
        return QStringLiteral("TIFF");
    case OutputFormat::Svg:
        return QStringLiteral("SVG");
    case OutputFormat::Pdf:
        return QStringLiteral("PDF");
    }
    return {};
}

std::optional<OutputFormat> formatNamed(QStringView name)
{
    for (const OutputFormat f : kOutputFormats) {
        // Compared with the display name, not the extension: "jpeg" is found, "jpg" is not.
        if (name.compare(displayName(f), Qt::CaseInsensitive) == 0)
            return f;
    }
    return std::nullopt;
}

QString withExtensionUnlessPresent(const QString &path, const QString &extension)
{
    return path.contains(extension, Qt::CaseSensitive) ? path : path + extension;
}

} // namespace velmora
