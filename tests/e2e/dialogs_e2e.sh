#!/usr/bin/env bash
# The text dialog and the font dialog under a real window manager (openbox on
# a virtual X display): each is a dialog to the window manager that can be
# closed and not maximised, and that comes back at once when minimised; it
# stays with the window it belongs to; and it shows centred over the main
# window, from its first showing on. And the open dialog takes its
# completion list with it: the first click after it reaches its control.
set -euo pipefail
program=${1:?usage: dialogs_e2e.sh PATH_TO_MAVELO}
source "$(dirname "$0")/lib/x_session.sh"

StartMavelo "$program" openbox

# The outer frame of a window, as the window manager draws it: sets
# frame_left, frame_top, frame_width, frame_height.
FrameOf() {
    local left right top bottom
    ClientGeometry "$1"
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p')
    [[ -n "${bottom:-}" ]] || Fail "window $1 has no frame extents"
    frame_left=$((client_x - left)) frame_top=$((client_y - top))
    frame_width=$((client_width + left + right)) frame_height=$((client_height + top + bottom))
}

# Twice the frame's centre, so odd sizes need no rounding: sets centre_x,
# centre_y.
CentreOf() {
    FrameOf "$1"
    centre_x=$((2 * frame_left + frame_width)) centre_y=$((2 * frame_top + frame_height))
}

# CheckDialog WINDOW NAME OWNER: the window manager's view of one dialog.
CheckDialog() {
    local dialog=$1 name=$2 owner=$3
    xprop -id "$dialog" _NET_WM_WINDOW_TYPE | grep -q '_NET_WM_WINDOW_TYPE_DIALOG' ||
        Fail "the $name is no dialog to the window manager"
    local transient
    transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [[ -n "$transient" ]] && (($transient == $owner)) ||
        Fail "the $name is transient for '${transient}', not for its owner $(printf '0x%x' "$owner")"
    local actions
    actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" == *_NET_WM_ACTION_CLOSE* ]] || Fail "the $name cannot be closed: $actions"
    [[ "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] || Fail "the $name can be maximised: $actions"
    CentreOf "$window"
    local want_x=$centre_x want_y=$centre_y
    CentreOf "$dialog"
    # Within a pixel of the main window's centre, that is 2 in doubled units.
    local dx=$((centre_x - want_x)) dy=$((centre_y - want_y))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
        Fail "the $name's centre is $((dx / 2)),$((dy / 2)) pixels off the main window's"
}

# Sets found to the window titled NAME, once the window manager has framed it.
FindDialog() {
    found=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
        Fail "no window titled $1"
    HasFrame() { xprop -id "$found" _NET_FRAME_EXTENTS | grep -q '= '; }
    WaitFor 20 HasFrame || Fail "the window titled $1 ($found) got no frame: $(xwininfo -id "$found" | grep 'Map State')"
}

# A window is shown on the screen (mapped and not minimised).
Viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# CheckComesBack WINDOW NAME: openbox offers to minimise every dialog, and
# minimises the main window with it; the dialog comes back at once, and the
# main window with it.
CheckComesBack() {
    Xdo windowminimize "$1"
    sleep 0.5
    WaitFor 10 Viewable "$1" || Fail "the minimised $2 did not come back"
    WaitFor 10 Viewable "$window" || Fail "the main window stays minimised with the $2"
}

# Ctrl+O, a name typed while the name field offers the folder's matching
# names, Enter: the drawing opens, and the list of names goes with the
# dialog. Left standing, it would keep the mouse: the click on the ellipse
# tool would only close it, and the drag would draw with the pencil.
folder="$session_dir/drawings"
mkdir -p "$folder"
printf '{"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[]}\n' >"$folder/titled.mvl"
cp "$folder/titled.mvl" "$folder/titulok.mvl"
Xdo key --clearmodifiers ctrl+o
FindDialog Otvoriť
Xdo windowfocus --sync "$found"
Xdo type --delay 20 "$folder/tit"
sleep 0.5
Xdo type --delay 20 "led.mvl"
Xdo key Return
OpenedTitled() { [[ "$(xdotool getwindowname "$window")" == "titled.mvl – Mavelo" ]]; }
WaitFor 10 OpenedTitled || Fail "Enter in the open dialog did not open titled.mvl"
ClickPanel 44 16
DragOnImage 100 50 200 120
WaitFor 10 ScreenShows 150 50 000000 ||
    Fail "the first click after the open dialog did not choose the ellipse tool"
Xdo key --clearmodifiers ctrl+z

# The text tool, then a press on the drawing shows the text dialog.
ClickPanel 72 16
# (Two points: xdotool waits for the pointer to move.)
for showing in first second; do
    if [[ $showing == first ]]; then x=100; else x=120; fi
    Xdo mousemove --sync $((image_x + x)) $((image_y + 100)) click 1
    FindDialog Text
    text_dialog=$found
    CheckDialog "$text_dialog" "text dialog ($showing showing)" "$window"
    if [[ $showing == first ]]; then
        CheckComesBack "$text_dialog" "text dialog"
        # Its "Cancel" button.
        ClientGeometry "$text_dialog"
        Xdo mousemove --sync $((client_x + 190)) $((client_y + 65)) click 1
        WaitFor 10 bash -c "! xdotool search --onlyvisible --name '^Text\$'" ||
            Fail "Cancel did not close the text dialog"
    fi
done

# The font dialog from the text dialog's "Abc" button, centred over the text
# dialog, which is centred over the main window.
ClientGeometry "$text_dialog"
Xdo mousemove --sync $((client_x + 242)) $((client_y + 28)) click 1
FindDialog Písmo
font_dialog=$found
CheckDialog "$font_dialog" "font dialog" "$text_dialog"
CheckComesBack "$font_dialog" "font dialog"
echo "PASS: no click is lost after the open dialog; the text and font dialogs are centred dialogs that cannot be maximised or minimised away"
