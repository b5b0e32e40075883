// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QImage>

namespace velmora {

// Decodes a Windows BMP held in memory. An empty input gives a null image and no error.
Status readBmp(const QByteArray &bytes, QImage *image);

} // namespace velmora
