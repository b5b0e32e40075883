#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The peak memory of true-size rasters: `velmora render` of the default seal in each raster
# format at 1200, 2400 and 4800 dpi and at the 20 000-pixel limit, its largest resident set
# (GNU time's %M) per pixel above a fixed base, against the goal: 1.3 bytes a pixel for grey
# PNG and TIFF, 0.3 for 1-bit PNG and TIFF; BMP and JPEG have none. The base is the same
# program writing a 50-dpi raster, plus the bands' own 2.5 MB (a band of at most 2 MB of RGB32,
# and its grey copy for the 1-bit threshold), which a raster of any size needs once.
#   tools/peakmemory.sh [build-dir]
set -euo pipefail
build="${1:-build}"
program="$build/velmora"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time is needed: apt-get install time" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config"

peak() { # peak KB of one render
  /usr/bin/time -f %M -o "$work/kb" "$program" render "$@" -o "$work/$out" >/dev/null 2>"$work/err" ||
    { cat "$work/err" >&2; exit 1; }
  cat "$work/kb"
}
pixels() { # width of the written raster
  python3 - "$work/$out" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read(64)
if d[:4] == b'\x89PNG':
    print(struct.unpack('>I', d[16:20])[0])
else:
    print(0)
PY
}

# The base: everything a render process holds whatever the raster's size.
out=base.png
base_kb=$(peak --dpi 50 --black)
# The dpi at which the design area is 20 000 pixels wide, from its width at 1200 dpi.
out=probe.png
peak --dpi 1200 --black >/dev/null
w1200=$(pixels)
limit_dpi=$(python3 -c "print(int(19990 * 1200 / $w1200))")

band_kb=2560
printf '%-10s %6s %7s %9s %9s %8s %6s  %s\n' format dpi pixels "peak MB" "over 50dpi" "B/px" goal verdict
for dpi in 1200 2400 4800 "$limit_dpi"; do
  for kind in grey-png grey-tif mono-png mono-tif grey-bmp grey-jpg; do
    case $kind in
      grey-*) flags=(--black); goal=1.3 ;;
      mono-*) flags=(--bilevel); goal=0.3 ;;
    esac
    case $kind in *-bmp | *-jpg) goal=- ;; esac
    out=seal.${kind#*-}
    kb=$(peak --dpi "$dpi" "${flags[@]}")
    side=$(python3 -c "print(round($w1200 * $dpi / 1200))")
    python3 - "$kind" "$dpi" "$side" "$kb" "$base_kb" "$band_kb" "$goal" <<'PY'
import sys
kind, dpi, side, kb, base, band, goal = sys.argv[1:]
side, kb, base, band = int(side), int(kb), int(base), int(band)
over = (kb - base) * 1024 / (side * side)
per = max(0, kb - base - band) * 1024 / (side * side)
verdict = '' if goal == '-' else ('meets' if per <= float(goal) else 'MISSES')
print(f"{kind:<10} {dpi:>6} {side:>7} {kb / 1024:9.1f} {over:9.2f} {per:8.2f} {goal:>6}  {verdict}")
PY
  done
done
printf 'base: %.1f MB (a 50-dpi raster) + %.1f MB (the bands)\n' "$(python3 -c "print($base_kb / 1024)")" \
  "$(python3 -c "print($band_kb / 1024)")"
