#!/usr/bin/env bash
# Mavelo on a screen scaled by SCALE, under a window manager (openbox) on a
# virtual X display, checked on the real screen: the window gets the size it
# asks for, its client area holds the drawing's whole block area with no
# strip left unpainted at its right and bottom, and the drawing's last
# device pixel is its far corner (679,319), reached with the mouse.
set -euo pipefail
program=${1:?usage: scaled_window_e2e.sh PATH_TO_MAVELO SCALE}
scale=${2:?usage: scaled_window_e2e.sh PATH_TO_MAVELO SCALE}
source "$(dirname "$0")/lib/x_session.sh"

# Room for the window at scale 2 with its frame.
screen_size=1600x1200
export QT_SCALE_FACTOR=$scale
StartMavelo "$program" openbox

# Window units to device pixels, rounded half up: where the window's edges
# and its controls lie on the screen.
Device() {
    awk -v units="$1" -v scale="$scale" 'BEGIN { printf "%d", int(units * scale + 0.5) }'
}

# The client area on the screen, as the X server has it: client_x,
# client_y, client_width, client_height.
ReadClientArea() {
    local info
    info=$(xwininfo -id "$window")
    client_x=$(awk -F: '/Absolute upper-left X/ { print $2 + 0 }' <<<"$info")
    client_y=$(awk -F: '/Absolute upper-left Y/ { print $2 + 0 }' <<<"$info")
    client_width=$(awk -F: '/^ *Width/ { print $2 + 0 }' <<<"$info")
    client_height=$(awk -F: '/^ *Height/ { print $2 + 0 }' <<<"$info")
}

# The size the program asked the window manager for, as WIDTHxHEIGHT.
AskedSize() {
    xprop -id "$window" WM_NORMAL_HINTS | awk '/user specified size/ { print $4 "x" $6 }'
}

# The colours of a column or row of the screen grab, one RRGGBB a line:
# Strip X Y WIDTH HEIGHT.
Strip() {
    convert "$session_dir/screen.png" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- |
        awk 'NR > 1 { print substr($3, 2, 6) }'
}

# Presses at one point of the screen and releases at another, moving there
# in steps, as a hand drags.
DragOnScreen() {
    Xdo mousemove --sync "$1" "$2" mousedown "${5:-1}"
    Xdo mousemove --sync $((($1 + $3) / 2)) $((($2 + $4) / 2))
    Xdo mousemove --sync "$3" "$4" mouseup "${5:-1}"
}

ReadClientArea
echo "scale $scale: client area ${client_width}x${client_height} at $client_x,$client_y"
[[ "${client_width}x${client_height}" == "$(AskedSize)" ]] ||
    Fail "the window is ${client_width}x${client_height}, not the $(AskedSize) it asked for"
drawing_width=$(Device 680)
((client_width >= drawing_width)) ||
    Fail "the window is $client_width device pixels wide, the drawing $drawing_width"

# The tool panel lies at the top of the client area, under the menu bar, and
# ends 60 units above the drawing; the panel's controls are found from the
# drawing's top edge. Until the drawing is coloured, its top edge is told
# from the panel's light bottom border by the status bar's place: the
# drawing's last row lies right above it.
panel_bottom=$((client_y + client_height - 1 - $(Device 19) - $(Device 320)))
PanelPoint() { echo $((client_x + $(Device "$1"))) $((panel_bottom - $(Device $((60 - $2))))); }

# Green outline and fill from the palette (left and right button), then a
# rectangle from the drawing's middle to beyond each of its corners (with
# the button held the pointer reports positions outside the drawing): the
# whole drawing turns green, so its blocks stand out from the window around.
green=008000
Xdo mousemove --sync $(PanelPoint $((123 + 67)) $((17 + 7))) click 1 click 3
Xdo mousemove --sync $(PanelPoint 43 44) click 1
middle_x=$((client_x + client_width / 2))
middle_y=$((panel_bottom + $(Device 160)))
for beyond_x in $((client_x - 5)) $((client_x + client_width + 5)); do
    for beyond_y in $((panel_bottom - $(Device 20))) $((client_y + client_height + 5)); do
        DragOnScreen "$middle_x" "$middle_y" "$beyond_x" "$beyond_y"
    done
done
# Green once every one of the four rectangles has reached the screen: a
# point near each of the drawing's corners, and its middle.
DrawingIsGreen() {
    GrabScreen || return 1
    local x y
    for x in $((client_x + $(Device 5))) $((client_x + $(Device 675))); do
        for y in $((panel_bottom + $(Device 8))) $((panel_bottom + $(Device 315))); do
            [[ "$(PixelOf "$session_dir/screen.png" "$x" "$y")" == "$green" ]] || return 1
        done
    done
    [[ "$(PixelOf "$session_dir/screen.png" "$middle_x" "$middle_y")" == "$green" ]]
}
WaitFor 10 DrawingIsGreen || Fail "the drawing did not turn green"

# The drawing's blocks on the screen: the green rows and columns.
mapfile -t column < <(Strip $((client_x + client_width / 4)) "$client_y" 1 "$client_height")
mapfile -t row < <(Strip "$client_x" "$middle_y" "$client_width" 1)
first_row=-1 last_row=-1 first_column=-1 last_column=-1
for i in "${!column[@]}"; do
    [[ "${column[$i]}" == "$green" ]] || continue
    ((first_row >= 0)) || first_row=$i
    last_row=$i
done
for i in "${!row[@]}"; do
    [[ "${row[$i]}" == "$green" ]] || continue
    ((first_column >= 0)) || first_column=$i
    last_column=$i
done
echo "drawing on device columns $first_column..$last_column, rows $first_row..$last_row"
((first_column == 0)) || Fail "the drawing starts at device column $first_column"
((last_column - first_column + 1 == drawing_width)) ||
    Fail "the drawing shows $((last_column - first_column + 1)) device columns, not $drawing_width"
((last_row < client_height - 1)) || Fail "the drawing reaches the window's bottom edge"

# No strip left unpainted: the client's last column and last row hold only
# what the window paints (an unpainted strip shows black), and the last
# column shows the drawing where the drawing's rows are.
mapfile -t right < <(Strip $((client_x + client_width - 1)) "$client_y" 1 "$client_height")
mapfile -t bottom < <(Strip "$client_x" $((client_y + client_height - 1)) "$client_width" 1)
for i in "${!right[@]}"; do
    [[ "${right[$i]}" != 000000 ]] || Fail "the window's last device column is unpainted at row $i"
done
for i in "${!bottom[@]}"; do
    [[ "${bottom[$i]}" != 000000 ]] || Fail "the window's last device row is unpainted at column $i"
done
# (Waited for: on a busy machine the last drag's repaint may still be on its
# way to the screen.)
RightColumnShowsDrawing() {
    GrabScreen || return 1
    mapfile -t right < <(Strip $((client_x + client_width - 1)) "$client_y" 1 "$client_height")
    for ((i = first_row; i <= last_row; ++i)); do
        [[ "${right[$i]}" == "$green" ]] || { wrong_row=$i; return 1; }
    done
}
if ((client_width == drawing_width)); then
    WaitFor 10 RightColumnShowsDrawing ||
        Fail "the window's last device column shows ${right[$wrong_row]} at row $wrong_row, not the drawing"
fi

# The far corner: a selection frame from the drawing's first device pixel to
# its last one, copied with Ctrl+C. The copy of a frame from (0,0) to (x,y)
# is x by y pixels, so a 679x319 picture tells that the last device pixel is
# the far corner (679,319).
Xdo mousemove --sync $(PanelPoint 100 44) click 1
corner_x=$((client_x + last_column)) corner_y=$((client_y + last_row))
DragOnScreen $((client_x + first_column)) $((client_y + first_row)) "$corner_x" "$corner_y"
Xdo key --clearmodifiers ctrl+c
clip="$session_dir/clip.png"
size=$(CopiedPicture "$clip")
[[ "$size" == "679x319" ]] ||
    Fail "the frame to the last device pixel copies $size, not 679x319: that pixel is not (679,319)"
echo "PASS: at scale $scale the window holds the whole drawing, painted to its edges, and its far corner is reachable"
