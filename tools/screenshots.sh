#!/usr/bin/env bash
# Takes the screenshots of the window in docs/ from a built program, on a virtual screen with a
# plain window manager so that the caption shows: the window with an unsaved change and its
# "Правка" menu open, and the question asked when it is closed then.
# Usage: tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"

need=()
for p in xvfb xauth twm xfonts-base xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# twm's default fonts are not in xfonts-base; it also places windows without asking.
cat > "$work/twmrc" <<'RC'
TitleFont "-misc-fixed-bold-r-normal--15-*-*-*-*-*-iso10646-1"
MenuFont "fixed"
IconFont "fixed"
ResizeFont "fixed"
IconManagerFont "fixed"
RandomPlacement
UsePPosition "on"
NoGrabServer
Color { TitleBackground "gray85" TitleForeground "black" BorderColor "gray40" }
RC
cat > "$work/shots.sh" <<'SHOTS'
set -euo pipefail
twm -f "$WORK/twmrc" 2>/dev/null &
sleep 1
"$BUILD/velmora" --lang ru --site-url "" "$BUILD/shablon/red_seal.txt" >/dev/null 2>&1 &
app=$!
win=$(xdotool search --sync --onlyvisible --name "Velmora" | head -1)
sleep 1
shot() { import -window root "$WORK/full.png"; convert "$WORK/full.png" -bordercolor black -border 1 -trim +repage "$1"; }
xdotool mousemove --window "$win" 207 72 click 1 # "создать печать"
sleep 1
xdotool mousemove --window "$win" 67 8 click 1   # the "Правка" menu
sleep 1
shot "$DOCS/window-menu.png"
xdotool key Escape
sleep 0.5
xdotool key ctrl+q
sleep 1.5
shot "$DOCS/close-question.png"
xdotool key Escape # cancel: the window stays
sleep 0.5
kill "$app"
SHOTS
WORK="$work" BUILD="$build" DOCS="$here/docs" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/shots.sh"
echo "docs/window-menu.png and docs/close-question.png written"
