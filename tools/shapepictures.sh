#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/oval-pdf.png (the new oval seal) and docs/stamps-pdf.png (the four ready-made
# stamps, one under the other) from the PDFs the document exports, drawn by poppler at 150 dpi.
# Usage: tools/shapepictures.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
cmake --build "$build" --target shape_pdfs >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
"$build/shape_pdfs" "$work"
pdftoppm -r 150 -png -singlefile "$work/oval.pdf" "$work/oval"
convert "$work/oval.png" -bordercolor white -border 12 +repage "$here/docs/oval-pdf.png"
stamps=()
for name in corner incoming copy paid; do
  pdftoppm -r 150 -png -singlefile "$work/stamp-$name.pdf" "$work/stamp-$name"
  stamps+=("$work/stamp-$name.png")
done
convert "${stamps[@]}" -bordercolor white -border 12 -background white -gravity center -append +repage \
  "$here/docs/stamps-pdf.png"
echo "wrote docs/oval-pdf.png and docs/stamps-pdf.png"
