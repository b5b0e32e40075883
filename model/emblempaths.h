// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

namespace velmora {

// A vector emblem's ink: closed outlines on a box of `units` with (0, 0) its top-left.
struct EmblemPaths {
    QPainterPath paths;
    QSizeF units;
    bool isEmpty() const { return paths.isEmpty() || units.isEmpty(); }
    bool operator==(const EmblemPaths &o) const { return units == o.units && paths == o.paths; }
};

// Paths are kept as text: "W H RULE" (RULE "nonzero" or "evenodd") then SVG path commands in
// absolute coordinates, M, L, C and Z, numbers to a thousandth of a unit.
QString emblemPathsText(const EmblemPaths &paths);
// The paths as a template keeps them, to a thousandth of a unit: what is drawn before a save is
// what is drawn after a load.
EmblemPaths keptPaths(const EmblemPaths &paths);
// Reads what emblemPathsText writes; nothing for any other text, for numbers that are not
// finite or past a million units, and for a box of no size.
std::optional<EmblemPaths> readEmblemPaths(QStringView text);

} // namespace velmora
