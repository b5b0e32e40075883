// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/status.h"

#include <QByteArray>
#include <QString>

namespace velmora {

// Replaces the file whole or not at all; a failure reports "Cannot create file "%s". %s".
Status writeFileAtomically(const QString &path, const QByteArray &bytes);

// Reads a whole file; a failure reports "Cannot open file "%s". %s".
Status readWholeFile(const QString &path, QByteArray *bytes);

} // namespace velmora
