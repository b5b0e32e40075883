#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test headless with CTest.
# Extra arguments go to CMake (.ci/run uses this for the sanitizer build).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
builddir="${VELMORA_BUILD_DIR:-$here/build}"
"$here/tools/setup.sh" "$builddir" "$@"
export QT_QPA_PLATFORM=offscreen
cd "$builddir"
ctest --output-on-failure -j "$(nproc)"
