#!/usr/bin/env bash
# A screenshot to annotate, under a window manager (openbox) with the real
# pointer, keyboard and X clipboard: a picture of the screen (import -window
# root) put on the clipboard as image/png by xclip comes in with Ctrl+V as
# a picture object; a rectangle and a text are drawn over it; Ctrl+S saves
# the drawing, which opens again as the screen showed it, and --export
# writes exactly what the screen showed, the screenshot's own pixels where
# nothing was drawn over them.
set -euo pipefail
program=${1:?usage: pictures_e2e.sh PATH_TO_MAVELO}
source "$(dirname "$0")/lib/x_session.sh"

work="$session_dir/work"
mkdir -p "$work"
drawing="$work/poznamky.mvl"

# Starts the program on FILE and waits for its main window: sets window,
# image_x and image_y (the drawing sits right above the 19-pixel status bar).
Launch() {
    QT_QPA_PLATFORM=xcb "$program" "$1" >"$session_dir/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" --name 'Mavelo$' |
        head -n 1) || Fail "no main window of mavelo $1"
    ClientGeometry "$window"
    image_x=$client_x
    image_y=$((client_y + client_height - 19 - 320))
    Xdo windowfocus --sync "$window"
}

# Part WxH+X+Y of a picture file into another.
Part() {
    convert "$1" -crop "$2" +repage "$3"
}

StartDisplay
StartWindowManager
# A name no file has yet: a new drawing that Ctrl+S writes there.
Launch "$drawing"

# The screen's top-left 600 x 300 pixels: openbox's frame and the window.
import -window root -crop 600x300+0+0 +repage "$work/screen.png"
xclip -selection clipboard -t image/png -i "$work/screen.png" 2>"$session_dir/xclip.log"
Xdo windowfocus --sync "$window"
Xdo key --clearmodifiers ctrl+v
# The chosen picture's handles lie over its edges: the part within them.
Part "$work/screen.png" 592x292+4+4 "$work/screen-part.png"
PastedShows() { GrabDrawing "$session_dir/now.png" && Part "$session_dir/now.png" 592x292+4+4 "$work/now-part.png" &&
    [[ "$(DifferentPixels "$work/now-part.png" "$work/screen-part.png")" == 0 ]]; }
WaitFor 10 PastedShows ||
    Fail "Ctrl+V did not show the screenshot at the drawing's corner ($(DifferentPixels "$work/now-part.png" "$work/screen-part.png") pixels differ)"

# The rectangle tool, a rectangle; the text tool, a text typed in its dialog.
ClickPanel 43 44
DragOnImage 100 50 250 140
WaitFor 10 ScreenShows 175 50 000000 || Fail "the rectangle over the screenshot is not on the screen"
ClickPanel 72 16
Xdo mousemove --sync $((image_x + 320)) $((image_y + 180)) click 1
text_dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Text$' | head -n 1) ||
    Fail "the text tool's press showed no text dialog"
Xdo windowfocus --sync "$text_dialog"
Xdo type --delay 20 "Tu je chyba"
ClientGeometry "$text_dialog"
Xdo mousemove --sync $((client_x + 86)) $((client_y + 65)) click 1
WaitFor 10 bash -c "! xdotool search --onlyvisible --name '^Text\$'" || Fail "the text dialog stayed open"
Xdo windowfocus --sync "$window"
Xdo mousemove --sync $((image_x + 660)) $((image_y + 310))
Part "$work/screen.png" 120x30+320+180 "$work/screen-text.png"
TextShows() { GrabDrawing "$work/drawn.png" && Part "$work/drawn.png" 120x30+320+180 "$work/drawn-text.png" &&
    [[ "$(DifferentPixels "$work/drawn-text.png" "$work/screen-text.png")" != 0 ]]; }
WaitFor 10 TextShows || Fail "the text over the screenshot is not on the screen"
# Grabbed again once the window has painted all of it.
sleep 0.3
GrabDrawing "$work/drawn.png"

Xdo key --clearmodifiers ctrl+s
WaitFor 10 test -s "$drawing" || Fail "Ctrl+S did not write $(basename "$drawing")"
grep -q '"kind":"picture"' "$drawing" || Fail "the saved drawing holds no picture object"
head -c 80 "$drawing" | grep -q '"version":3,"minReaderVersion":3' ||
    Fail "a drawing with a picture object is not written in version 3: $(head -c 80 "$drawing")"

# Opened again, the drawing shows as it did.
StopProcess "$app_pid"
app_pid=""
Launch "$drawing"
WaitFor 10 DrawingShows "$work/drawn.png" ||
    Fail "the drawing opened again differs from the screen in $(DifferentPixels "$session_dir/now.png" "$work/drawn.png") pixels"

# The export is the screen; beside the rectangle and the text, it is the
# screenshot itself.
"$program" --export "$drawing" "$work/export.png" >"$session_dir/export.out" 2>&1 ||
    Fail "--export failed: $(cat "$session_dir/export.out")"
[[ "$(DifferentPixels "$work/export.png" "$work/drawn.png")" == 0 ]] ||
    Fail "the export differs from the screen in $(DifferentPixels "$work/export.png" "$work/drawn.png") pixels"
Part "$work/export.png" 90x280+0+0 "$work/export-left.png"
Part "$work/screen.png" 90x280+0+0 "$work/screen-left.png"
[[ "$(DifferentPixels "$work/export-left.png" "$work/screen-left.png")" == 0 ]] ||
    Fail "the export's screenshot beside what was drawn differs from the screen it was taken of"
echo "PASS: a screenshot pasted from the X clipboard, drawn over, saved, opened again and exported as the screen showed it"
