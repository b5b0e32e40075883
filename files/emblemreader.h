// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/emblemoriginal.h"
#include "model/status.h"

#include <QString>

namespace velmora {

// A template keeps its emblem as a PNG image, which holds at most this many pixels a side.
inline constexpr int kMostEmblemSide = 1000000;

// Decodes an emblem file held in memory: BMP by its own rules, PNG (with its transparency) and
// JPEG by Qt's readers, whatever the file is called. An empty input gives a null image and no
// error, as an empty BMP does.
Status readEmblem(const QByteArray &bytes, EmblemOriginal *emblem);

// The name a template writes before an emblem's bytes ("png"), and the kind of such a name.
QString emblemKindName(EmblemKind kind);
bool emblemKindNamed(QStringView name, EmblemKind *kind);

} // namespace velmora
