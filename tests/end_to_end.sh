#!/usr/bin/env bash
# end_to_end.sh BUILD_FOLDER: drives the real program, freshly installed, with real mouse and key
# events, and checks the bytes that it leaves on the disk. Run it under xvfb-run.
set -euo pipefail

top=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$top"' EXIT
outside="$top/żółć & [\$(touch x)]"
folder="$outside/Editor"
cmake --install "$1" --prefix "$folder" >/dev/null
cp -R "$folder" "$top/fresh"

# Keep the desktop of whoever runs the tests out of it.
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER "${!QT_@}"
export HOME=$top XDG_CONFIG_HOME=$top XDG_RUNTIME_DIR=$top LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=generic

# An emulator that only writes down how it was started.
mkdir "$top/bin"
printf '#!/bin/sh\necho "$PWD $*" >"$HOME/emulator"\n' >"$top/bin/atari800"
chmod +x "$top/bin/atari800"
PATH="$top/bin:$PATH"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

has_focus() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == $1 ]]; }
in_editor() { await has_focus 'Mabri Vazavovizad \[ver*'; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

answer() { # TITLE: presses the default button of that dialog
    await has_focus "$1"
    xdotool key Return
}

start() {
    "$folder/mabri-editor" &
    editor=$!
    in_editor
    window=$(xdotool getwindowfocus)
}

expect() { # FILE OFFSET BYTE...
    local found
    found=$(od -An -v -tu1 -j "$2" -N $(($# - 2)) "$1" | xargs)
    [[ $found == "${*:3}" ]] || fail "$1 holds '$found' at $2, not '${*:3}'"
}

# A window manager that leaves the mouse alone: while one holds a click back, later moves overtake it.
cat >"$top/openbox.xml" <<'XML'
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse/>
</openbox_config>
XML
openbox --config-file "$top/openbox.xml" --startup "touch $top/desktop" >/dev/null 2>&1 &
await test -e "$top/desktop"
start

# On level 4, one quick stroke of masks over columns 2 to 5 of row 3, and a welcome text.
click 36 80
click 184 520
xdotool mousemove --window "$window" 136 72 mousedown 1 mousemove --window "$window" 184 72 mouseup 1
click 150 425
xdotool type hi

click 590 596 # Save level as...
answer 'Save As'
answer 'Notice'
in_editor
expect "$outside/PODIM.4" $((32 + 121)) 1 12 12 12 12 1
expect "$outside/PODIM.4" $((835 + 14)) 0 40 41 0

click 36 96 # Level 5
await cmp -s "$outside/PODIM.4" "$folder/ETAPY/PODIM.4"

click 590 572 # Load level
await has_focus 'Open'
xdotool type PODIM.4
xdotool key Return
in_editor

click 270 585 # The second title line
xdotool type ab
click 835 596 # Create game...
answer 'Save As'
answer 'Mabri Vazavovizad'
await test -s "$top/emulator"
[[ $(<"$top/emulator") == "$folder -xl -nobasic -run PLIKI/TEST.XEX" ]] || fail "$(<"$top/emulator")"
game="$outside/Mabri - expeditions"
cmp "$game" "$folder/PLIKI/TEST.XEX"
cmp -n 931 "$outside/PODIM.4" "$game" 0 $((29724 + 935 * 4))
expect "$game" 116202 11 33 34 155

# Closing stores the text that is still being typed.
in_editor
click 600 425
xdotool type z
xdotool key alt+F4
wait "$editor"
expect "$folder/ETAPY/PODIM.5" 867 58 0 0
expect "$folder/PLIKI/QV1.DTA" 20 65 66 32
changed=$(diff -rq "$top/fresh" "$folder" | wc -l || true)
((changed == 4)) || fail "$changed files differ, not just levels 4 and 5, the title and TEST.XEX"

# A stroke keeps its corner even if the program is too busy to follow it.
start
kill -s STOP "$editor"
xdotool mousemove --window "$window" 216 56 mousedown 1
xdotool mousemove --window "$window" 216 104
xdotool mousemove --window "$window" 264 104 mouseup 1
kill -s CONT "$editor"
xdotool key alt+F4
wait "$editor"
expect "$folder/ETAPY/PODIM.1" $((32 + 5 * 40 + 6)) 1 0 0 0 0

# A signal stores the level too, even while a dialog is open.
column=1
for signal in TERM INT HUP; do
    start
    click $((104 + 16 * column)) 40
    click 590 572
    await has_focus 'Open'
    kill -s "$signal" "$editor"
    wait "$editor"
    expect "$folder/ETAPY/PODIM.1" $((32 + 40 + column++)) 0
done

# So does losing the display.
start
click $((104 + 16 * column)) 40
click 590 572
await has_focus 'Open'
xdotool windowkill "$window"
wait "$editor"
expect "$folder/ETAPY/PODIM.1" $((32 + 40 + column)) 0

# Installing again keeps the designer's levels.
(cd "$outside" && cmake --install "$1" --prefix Editor >/dev/null)
cmp "$outside/PODIM.4" "$folder/ETAPY/PODIM.4"
