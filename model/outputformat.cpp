// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/outputformat.h"

namespace velmora {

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
        if (name.compare(displayName(f), Qt::CaseInsensitive) == 0)
            return f;
    }
    return std::nullopt;
}

} // namespace velmora
