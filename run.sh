#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Velmora; arguments pass through.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
VELMORA_QUIET_BUILD=1 "$here/tools/setup.sh" "$here/build" >&2
exec "$here/build/velmora" "$@"
