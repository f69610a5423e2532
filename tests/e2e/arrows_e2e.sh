#!/usr/bin/env bash
# Arrows through the real program under a window manager (openbox) on a
# virtual X display, with the real pointer and keyboard: the Edit menu's
# "Šípka na konci" picked by its letter, a line drawn with the line tool
# ends in an arrowhead; chosen with the arrow pointer, "Šípky na oboch
# koncoch" gives it a head at its start too; Ctrl+Z takes that back, Escape
# chooses nothing. After every step the drawing on the screen is compared
# pixel for pixel with the picture mavelo --export paints of a drawing file
# written here by hand; the chosen line's dashed mark and its handles, no
# part of the picture, are left out (compare_drawing.py).
set -euo pipefail
program=$(realpath "${1:?usage: arrows_e2e.sh PATH_TO_MAVELO}")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/lib/own_session.sh"
InOwnSession MAVELO_ARROWS_SESSION "$0" "$@"

source "$here/lib/x_session.sh"

expected="$session_dir/expected"
mkdir -p "$expected"

Key() { Xdo key --clearmodifiers "$@"; }

Export() {
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" --export "$1" "$2" >"$session_dir/export.out" 2>"$session_dir/export.err" ||
        Fail "--export of $(basename "$1") failed: $(cat "$session_dir/export.err")"
}

# Line HEADS: the line the test draws, as the line tool makes it with the
# window's black outline of width 5, from (100, 100) to (400, 200).
Line() {
    printf '{"heads":"%s","kind":"line","penColor":"#000000","penWidth":5,"x1":100,"x2":400,"y1":100,"y2":200}' "$1"
}

# Picture NAME SHAPE: the picture of a drawing of the one shape, in
# $expected/NAME.ppm; its box on the picture in $expected/NAME.box.
Picture() {
    printf '{"format":"Mavelo drawing","version":2,"minReaderVersion":2,"shapes":[\n%s\n]}\n' \
        "$2" >"$expected/$1.mvl"
    Export "$expected/$1.mvl" "$expected/$1.png"
    convert "$expected/$1.png" -depth 8 "$expected/$1.ppm"
    convert "$expected/$1.png" -format '%@' info: >"$expected/$1.box"
}

ScreenShows() {
    import -window root -crop "680x320+$image_x+$image_y" +repage -depth 8 "$session_dir/screen.ppm" &&
        /usr/bin/python3 "$here/lib/compare_drawing.py" "$session_dir/screen.ppm" "$@" \
            2>"$session_dir/compare.err"
}

# ExpectScreen WHAT NAME [chosen]: waits until the drawing on the screen is
# picture NAME, with the chosen line's mark round it and its two handles on
# its ends when told.
ExpectScreen() {
    local box=()
    [[ $# -lt 3 ]] || box=("$(cat "$expected/$2.box")" 100,100,400,200)
    WaitFor 10 ScreenShows "$expected/$2.ppm" "${box[@]}" ||
        Fail "$1: $(cat "$session_dir/compare.err")"
}

# PickArrowItem LETTER: Alt+P opens the Edit menu, the item's letter picks it.
PickArrowItem() {
    Key alt+p
    sleep 0.3
    Key "$1"
}

Picture end "$(Line end)"
Picture both "$(Line both)"

StartMavelo "$program" openbox

PickArrowItem c
ClickPanel 16 44
DragOnImage 100 100 400 200
ExpectScreen "a line drawn after Šípka na konci" end

ClickPanel 100 16
Xdo mousemove --sync $((image_x + 250)) $((image_y + 150)) click 1
ExpectScreen "the line chosen" end chosen
PickArrowItem n
ExpectScreen "Šípky na oboch koncoch on the chosen line" both chosen
Key ctrl+z
ExpectScreen "Ctrl+Z" end chosen
Key Escape
ExpectScreen "Escape" end

echo "PASS: a line drawn as an arrow, its heads changed and the change undone, each as mavelo --export paints it"
