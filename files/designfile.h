// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/shapedesign.h"
#include "model/status.h"

#include <QByteArray>

namespace velmora {

// The design file of the shapes made in millimetres: UTF-8 JSON, one object that begins with
// "format": "velmora-design", "version" and "shape" ("oval" or "stamp"), then every value under
// a key that names its unit (docs/OVERVIEW.md lists them). The emblem travels inside it: its
// picture as base64 PNG, its outlines as emblemPathsText writes them.
inline constexpr char kDesignFileFormat[] = "velmora-design";
// Raised only when a reader of an older version would take a file wrongly; a new value that
// may be left out keeps the version, since readers ignore keys they do not know.
inline constexpr int kDesignFileVersion = 1;
inline constexpr char kDesignFileSuffix[] = "velmora";
inline constexpr char kDesignFileMimeType[] = "application/x-velmora-design";

// The bounds a file's values must keep; a value past them marks a damaged file.
inline constexpr double kDesignFileMostMm = 1000.0;
inline constexpr double kDesignFileMostDegrees = 3600.0;
inline constexpr int kDesignFileMostRows = 200;
inline constexpr int kDesignFileMostCells = 50;
inline constexpr int kDesignFileMostTextChars = 4096;
inline constexpr int kDesignFileMostFaceChars = 256;
inline constexpr int kDesignFileMostPictureSide = 10000;
inline constexpr qsizetype kDesignFileMostBytes = 64 * 1024 * 1024;

// The file of the design. Doubles are written so that they read back equal; the colour keeps
// its red, green and blue. A picture reads back in RGB32, or ARGB32 when it has transparency,
// as the emblems of the program are.
QByteArray encodeDesignFile(const ShapeDesign &design);

// Reads and checks the whole file before anything is handed out: on any fault (not JSON, not
// this format, a newer version, a value of the wrong type or past its bounds, an emblem that
// does not read) `out` is left as it was and the status says what is wrong. Keys it does not
// know are ignored; a value left out takes its default.
Status decodeDesignFile(const QByteArray &bytes, ShapeDesign *out);

// Whether the bytes are meant as a design file rather than a round seal's template: a design
// file is a JSON object, while a template's first line is a face name. Says nothing of whether
// the file is sound; decodeDesignFile does.
bool looksLikeDesignFile(const QByteArray &bytes);

} // namespace velmora
