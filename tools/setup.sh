#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of run.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds into the folder given as $1 (extra CMake arguments follow).
# "setup.sh --packages NAME..." only installs the packages named that are missing (CI's tools).
set -euo pipefail

# The third line: SVG output, TIFF (the plugin, and libtiff for 1-bit palettes), the clients
# the tests read our files with, and potrace for tracing emblems into paths;
# the fourth: lupdate/lrelease with their CMake functions, and Qt's own translations; the last:
# the install and package tests check with these.
PACKAGES=(cmake g++ make qt6-base-dev qt6-5compat-dev qt6-qpa-plugins libgl-dev fonts-wine fonts-liberation2 fonts-paratype
          libgtest-dev libbenchmark-dev xvfb xauth
          qt6-svg-dev qt6-image-formats-plugins poppler-utils librsvg2-bin libtiff-tools libtiff-dev libpng-dev libpotrace-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          desktop-file-utils appstream man-db dpkg-dev shared-mime-info libxml2-utils)

install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

if [ "${1:-}" = "--packages" ]; then
  shift
  install_missing "$@"
  exit 0
fi
install_missing "${PACKAGES[@]}"

builddir="$1"; shift
cmake -S "$(dirname "$0")/.." -B "$builddir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
if [ "${VELMORA_QUIET_BUILD:-0}" = 1 ]; then
  # Only a failed build has something to say.
  if ! cmake --build "$builddir" -j "$(nproc)" > "$builddir/build.log" 2>&1; then
    cat "$builddir/build.log" >&2
    exit 1
  fi
else
  cmake --build "$builddir" -j "$(nproc)"
fi
