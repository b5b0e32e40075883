#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots in docs/ from a built program, on a virtual screen with a plain window
# manager so that captions show. It makes a company's seal as a clerk would (a template written
# by "velmora render --set", opened in the window), then photographs: the window; its "Правка"
# menu; "Проверка" with a finding chosen and highlighted on the seal, and its list with the
# "Исправить" buttons; "Проверка" as it first opens beside the window, touching letters chosen;
# the production export
# dialog; the question asked on closing with unsaved changes; a letter being dragged; the
# window in English; the colour dialog in Russian; the font chooser; and the new-seal assistant
# with a company's texts; the oval seal's tab with the program's emblem fitted into its middle,
# and the stamp's tab with the incoming-mail stamp.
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
# Settings of their own, so that no remembered choice of the user's shows, and none is changed.
export XDG_CONFIG_HOME="$work/config"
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

# The company's seal: four lines of text a clerk types in, laid along the circles.
QT_QPA_PLATFORM=offscreen "$build/velmora" render \
  --set 'Edit1=ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ЦВЕТОЧНАЯ ЛАВКА»' \
  --set CheckBox5=0 \
  --set 'Edit3=ОГРН 1027700132195 * ИНН 7701234567 *' --set SpinEdit18=-36 \
  --set 'Edit4=г. Москва' --set SpinEdit43=-105 --set SpinEdit44=300 --set SpinEdit45=240 \
  --set 'Memo1=ЦВЕТОЧНАЯ ЛАВКА' --set SpinEdit21=155 --set SpinEdit1=200 --set SpinEdit22=16 \
  --set 'Memo2=для документов' --set SpinEdit24=188 --set SpinEdit25=240 --set SpinEdit23=13 \
  --along-circle -s "$work/company.txt"
# The same seal with its town crowded into a shorter arc, so that letters touch; the check's
# line that says so, counted among its findings.
QT_QPA_PLATFORM=offscreen "$build/velmora" render -t "$work/company.txt" --set SpinEdit45=290 -s "$work/crowded.txt"
touching=$({ VELMORA_LANG=source QT_QPA_PLATFORM=offscreen "$build/velmora" check -t "$work/crowded.txt" || true; } |
  grep -E '^(error|warning): ' | grep -n 'касаются' | head -1 | cut -d: -f1)
[ -n "$touching" ] || { echo "the crowded seal has no touching letters" >&2; exit 1; }

# The typical oval seal with the program's tower emblem, and the ready-made incoming-mail stamp,
# as design files the window opens in their tabs.
QT_QPA_PLATFORM=offscreen "$build/velmora" render --shape oval -e "$here/samples/gerb/tower.svg" \
  -s "$work/отдел кадров.velmora"
QT_QPA_PLATFORM=offscreen "$build/velmora" render --preset incoming -s "$work/входящие.velmora"

cat > "$work/shots.sh" <<'SHOTS'
set -euo pipefail
twm -f "$WORK/twmrc" 2>/dev/null &
sleep 1
shot() { import -window root "$WORK/full.png"; convert "$WORK/full.png" -bordercolor black -border 1 -trim +repage "$1"; }
find_window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# The program's window that has come up since the list given (windows are found by their
# process: the window manager knows no active window).
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort; }
new_window() { sleep 1.5; comm -13 <(echo "$1") <(shown) | tail -1; }

"$BUILD/velmora" --lang ru --site-url "" "$WORK/company.txt" >/dev/null 2>&1 &
app=$!
win=$(find_window "Velmora")
sleep 1
xdotool mousemove --window "$win" 207 72 click 1 # "создать печать"
sleep 1
shot "$DOCS/window.png"

xdotool mousemove --window "$win" 67 8 click 1   # the "Правка" menu
sleep 1
shot "$DOCS/window-menu.png"
xdotool key Escape
sleep 0.5

# A letter of the first ring taken with the mouse and held while it moves (the seal's pixel
# (16, 250) is at the window's (278, 297)).
xdotool mousemove --window "$win" 278 297 mousedown 1
sleep 0.3
xdotool mousemove --window "$win" 290 297
sleep 0.3
xdotool mousemove --window "$win" 302 297
sleep 0.8
shot "$DOCS/window-drag.png"
xdotool mouseup 1
sleep 0.3
xdotool key ctrl+z
sleep 0.5

before=$(shown)
xdotool key F7                                  # "Проверка"
check=$(new_window "$before")
xdotool windowmove "$check" 1300 200
sleep 1
xdotool mousemove --window "$check" 200 130 click 1 # the first finding
sleep 1
shot "$DOCS/preflight.png"
# The check's own window: its lines with their "Исправить" buttons.
import -window "$check" "$DOCS/preflight-fix.png"
xdotool key Escape
sleep 0.5

# twm gives the keys to the window under the pointer.
before=$(shown)
xdotool mousemove --window "$win" 600 300 key ctrl+shift+e # "Экспорт для производства…"
export=$(new_window "$before")
xdotool windowmove "$export" 1300 150
sleep 1
xdotool mousemove --window "$export" 100 20
shot "$DOCS/export-dialog.png"
xdotool key Escape
sleep 0.5

xdotool mousemove --window "$win" 600 300 key ctrl+q
sleep 1.5
shot "$DOCS/close-question.png"
xdotool key Escape # cancel: the window stays
sleep 0.5

xdotool mousemove --window "$win" 127 72 click 1 # "Цвет"
sleep 1.5
shot "$DOCS/colour-dialog-ru.png"
xdotool key Escape
sleep 0.5

xdotool mousemove --window "$win" 50 72 click 1 # "шрифт": faces and sizes, regular only
sleep 1.5
shot "$DOCS/font-dialog.png"
xdotool key Escape
sleep 0.5
kill "$app"
wait "$app" 2>/dev/null || true

# The check as it first opens, beside the window (settings of its own: nothing remembered), with
# the touching letters chosen and marked on the seal.
XDG_CONFIG_HOME="$WORK/first-open" "$BUILD/velmora" --lang ru --site-url "" "$WORK/crowded.txt" >/dev/null 2>&1 &
app=$!
win=$(find_window "Velmora")
sleep 1
xdotool mousemove --window "$win" 207 72 click 1 # "создать печать"
sleep 1
before=$(shown)
xdotool mousemove --window "$win" 600 300 key F7
check=$(new_window "$before")
sleep 1
xdotool mousemove --window "$check" 60 130 click 1 # into the list, to its first line, down to ours
xdotool key Home
if [ "$TOUCHING" -gt 1 ]; then xdotool key --repeat $((TOUCHING - 1)) --delay 50 Down; fi
sleep 1
shot "$DOCS/check-beside.png"
kill "$app"
wait "$app" 2>/dev/null || true

"$BUILD/velmora" --lang en --site-url "" "$WORK/company.txt" >/dev/null 2>&1 &
app=$!
win=$(find_window "Velmora")
sleep 1
xdotool mousemove --window "$win" 207 72 click 1
sleep 1
shot "$DOCS/window-en.png"
kill "$app"
# Gone before the next window is looked for: a window closing still answers to its name.
wait "$app" 2>/dev/null || true
# "Новая печать" on a fresh window: the assistant with a company's texts typed in.
"$BUILD/velmora" --lang ru --site-url "" >/dev/null 2>&1 &
app=$!
win=$(find_window "Velmora")
sleep 1
before=$(shown)
xdotool mousemove --window "$win" 600 300 key ctrl+n
assistant=$(new_window "$before")
xdotool windowmove "$assistant" 40 40
sleep 0.5
# Each field clicked into, then typed (rows of the details, from the top).
for row in "48 Цветочная лавка" "75 1167746123456" "101 7701234560" "128 г. Москва" "155 для документов"; do
  xdotool mousemove --window "$assistant" 200 "${row%% *}" click 1
  xdotool type --delay 20 "${row#* }"
done
xdotool mousemove --window "$assistant" 700 330
sleep 2
import -window "$assistant" "$DOCS/assistant.png"
kill "$app"
wait "$app" 2>/dev/null || true

# The oval's tab: the emblem loaded at the centre, then "вписать" puts it above the centre lines.
"$BUILD/velmora" --lang ru --site-url "" "$WORK/отдел кадров.velmora" >/dev/null 2>&1 &
app=$!
win=$(find_window "Velmora")
sleep 1
xdotool mousemove --window "$win" 190 297 click 1 # "вписать"
xdotool mousemove --window "$win" 640 480
sleep 1
shot "$DOCS/window-oval.png"
kill "$app"
wait "$app" 2>/dev/null || true

"$BUILD/velmora" --lang ru --site-url "" "$WORK/входящие.velmora" >/dev/null 2>&1 &
app=$!
win=$(find_window "Velmora")
sleep 1
xdotool mousemove --window "$win" 640 480
sleep 1
shot "$DOCS/window-stamp.png"
kill "$app"
wait "$app" 2>/dev/null || true
SHOTS
WORK="$work" BUILD="$build" DOCS="$here/docs" TOUCHING="$touching" xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/shots.sh"
echo "screenshots written to docs/"
