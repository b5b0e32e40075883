// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/outputformat.h"

#include <QString>

namespace velmora {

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

} // namespace velmora
