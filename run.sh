#!/usr/bin/env bash
# Installs what is missing, builds and starts Velmora; arguments pass through.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
VELMORA_QUIET_BUILD=1 "$here/tools/setup.sh" "$here/build" >&2
exec "$here/build/velmora" "$@"
