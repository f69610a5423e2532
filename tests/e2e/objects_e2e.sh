#!/usr/bin/env bash
# The object tool through the real program under a window manager (openbox)
# on a virtual X display, with the real pointer and keyboard: three
# overlapping rectangles drawn in three colours; with the arrow pointer a
# click on the overlap chooses the top one, a drag moves it, the red down
# arrow lowers it below its neighbour, the red cross deletes it, and three
# undos take the changes back one by one. Then the same on the drawing opened
# from its file, by keyboard: Tab and the arrow keys choose the tool, the
# object box chooses the object; once Tab gives the drawing the keyboard,
# the arrow keys move it a pixel each, Page Down lowers it, Delete
# deletes it, Ctrl+Z takes each change back and F4 makes it again. Then a
# pick from the box's open list gives the drawing the keyboard. Then a
# rectangle, a line, a polygon and a text are resized by their handles. Last,
# a text is edited by a double click and the edit undone, an object
# duplicated, and copied in one Mavelo and pasted in a second. Last, several
# objects chosen at once by a band, Shift+click and Ctrl+A, moved, deleted
# and restyled together, and undone.
#
# After every step the drawing on the screen is compared pixel for pixel with
# the picture that step must leave: a drawing file of the shapes as they must
# stand, written here by hand and painted by mavelo --export without a
# window. The chosen object's dashed mark and its handles are no part of the
# picture: the 1-pixel ring just outside the box the chosen object's pixels
# take must show the mark, in black and white, each handle must show exactly,
# and both are left out of the comparison. The object box's
# text is read as a screen reader reads it, over the accessibility bus.
set -euo pipefail
program=$(realpath "${1:?usage: objects_e2e.sh PATH_TO_MAVELO}")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/lib/own_session.sh"
InOwnSession MAVELO_OBJECTS_SESSION "$0" "$@"

source "$here/lib/x_session.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

work="$session_dir/work"
expected="$session_dir/expected"
mkdir -p "$work" "$expected"

# The system's Python, where Debian installs the AT-SPI bindings.
Probe() { /usr/bin/python3 "$here/lib/object_box_probe.py" "$app_pid" "$@"; }

# Starts the program with ARGS... and waits for its main window, the one of
# its windows that belongs to no other: sets window, image_x and image_y (the
# drawing's top-left corner on the screen, right above the 19-pixel status
# bar).
Launch() {
    (cd "$work" && QT_QPA_PLATFORM=xcb exec "$program" "$@") >"$session_dir/app.log" 2>&1 &
    app_pid=$!
    FindMainWindow() {
        local id
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && continue
            window=$id
            return 0
        done
        return 1
    }
    WaitFor 30 FindMainWindow || Fail "no main window of mavelo $*"
    ClientGeometry "$window"
    image_x=$client_x
    image_y=$((client_y + client_height - 19 - 320))
    Xdo windowfocus --sync "$window"
}

# Moves the pointer to a point of the drawing. (xdotool's mousemove --sync
# waits for the pointer to move, for ever when it is there already.)
PointerTo() {
    local x=$((image_x + $1)) y=$((image_y + $2))
    [[ "$(xdotool getmouselocation)" == "x:$x y:$y "* ]] || Xdo mousemove --sync "$x" "$y"
}

ClickOnImage() {
    PointerTo "$1" "$2"
    Xdo click 1
}

# A palette cell, by its centre in the palette's own pixels: 1 picks the
# outline colour, 3 the fill.
PickColour() {
    Xdo mousemove --sync $((image_x + 123 + $2)) $((image_y - 60 + 17 + $3)) click "$1"
}

Key() { Xdo key --clearmodifiers "$@"; }

# The expected pictures. Rect FILL PEN X1 Y1 X2 Y2: a rectangle as the
# rectangle tool makes it with the window's outline width of 5, dragged from
# (X1, Y1) to (X2, Y2).
Rect() {
    printf '{"fillColor":"%s","kind":"rectangle","penColor":"%s","penWidth":5,"x1":%d,"x2":%d,"y1":%d,"y2":%d}' \
        "$1" "$2" "$3" "$5" "$4" "$6"
}
# The palette's colours: red, lime and yellow in its second row, the blue of
# its first (RGB 18, 7, 222).
red='#ff0000' lime='#00ff00' yellow='#ffff00' blue='#1207de' black='#000000'
A=$(Rect "$red" "$black" 100 60 300 200)
B=$(Rect "$lime" "$blue" 200 100 400 240)
# C moved by DX, DY.
C() { Rect "$yellow" "$red" $((250 + $1)) $((40 + $2)) $((450 + $1)) $((180 + $2)); }

Export() {
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" --export "$1" "$2" >"$session_dir/export.out" 2>"$session_dir/export.err" ||
        Fail "--export of $(basename "$1") failed: $(cat "$session_dir/export.err")"
}

# DrawingFile FILE SHAPE...: a drawing of the shapes, bottom first.
DrawingFile() {
    local file=$1 IFS=,
    shift
    printf '{"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[\n%s\n]}\n' "$*" >"$file"
}

# Picture NAME SHAPE...: the picture of the drawing of the shapes, in
# $expected/NAME.ppm.
Picture() {
    local name=$1
    shift
    DrawingFile "$expected/$name.mvl" "$@"
    Export "$expected/$name.mvl" "$expected/$name.png"
    convert "$expected/$name.png" -depth 8 "$expected/$name.ppm"
}

# BoxOf SHAPE: the box its pixels take on the picture, WIDTHxHEIGHT+LEFT+TOP,
# from a picture of it alone.
BoxOf() {
    DrawingFile "$expected/alone.mvl" "$1"
    Export "$expected/alone.mvl" "$expected/alone.png"
    convert "$expected/alone.png" -format '%@' info:
}

# Saves the drawing area as it shows on the screen.
GrabDrawing() {
    import -window root -crop "680x320+$image_x+$image_y" +repage -depth 8 "$session_dir/screen.ppm"
}

ScreenShows() {
    GrabDrawing &&
        /usr/bin/python3 "$here/lib/compare_drawing.py" "$session_dir/screen.ppm" "$@" 2>"$session_dir/compare.err"
}

# Pictures of a failed step are kept here for a look afterwards.
KeepPictures() {
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/mavelo-objects-e2e.XXXXXX")
    convert "$session_dir/screen.ppm" "$kept/screen.png"
    convert "$expected/$1.ppm" "$kept/expected.png"
    echo "$kept"
}

# ExpectScreen WHAT NAME [CHOSEN [ENDS]]: waits until the drawing on the
# screen is picture NAME, with the mark of the chosen object's shape CHOSEN
# around it when given and no mark when not; ENDS X1,Y1,X2,Y2 when CHOSEN is
# a straight line, whose handles are its ends.
ExpectScreen() {
    local what=$1 name=$2 box=()
    [[ $# -lt 3 ]] || box=("$(BoxOf "$3")")
    [[ $# -lt 4 ]] || box+=("$4")
    WaitFor 10 ScreenShows "$expected/$name.ppm" "${box[@]}" ||
        Fail "$what: $(cat "$session_dir/compare.err") (pictures kept in $(KeepPictures "$name"))"
}

ExpectBox() {
    Probe box-reads "$2" || Fail "$1: the object box is not read as '$2'"
}

# KeyUntilFocus KEY NAME TIMES: presses KEY until the control NAME has the
# keyboard, at most TIMES times.
KeyUntilFocus() {
    local i
    for ((i = 0; i < $3; ++i)); do
        Key "$1"
        Probe focus-on "$2" 2 2>/dev/null && return 0
    done
    Fail "$1 pressed $3 times does not reach '$2'; the keyboard is on '$(Probe focused)'"
}

# The pictures of the steps: A, B and C stand for the rectangles, bottom
# first; C's move follows the name.
Picture empty
Picture a "$A"
Picture ab "$A" "$B"
Picture abc "$A" "$B" "$(C 0 0)"
Picture abc_moved "$A" "$B" "$(C 100 60)"
Picture acb_moved "$A" "$(C 100 60)" "$B"
for step in 1,0 2,0 2,1; do
    Picture "abc_$step" "$A" "$B" "$(C "${step%,*}" "${step#*,}")"
done
Picture acb_2,1 "$A" "$(C 2 1)" "$B"
A_moved=$(Rect "$red" "$black" 101 60 301 200)
Picture a_moved_b "$A_moved" "$B"

StartDisplay
StartWindowManager

# 1. With the mouse. Three rectangles, each filled with a right-button pick
# in the palette and outlined with a left-button one (the first in the black
# outline the window starts with).
Launch
ExpectScreen "a new drawing" empty
ExpectBox "a new drawing" "Žiaden"
ClickPanel 43 44
PickColour 3 37 22
DragOnImage 100 60 300 200
ExpectScreen "the first rectangle" a
PickColour 3 67 22
PickColour 1 82 7
DragOnImage 200 100 400 240
ExpectScreen "the second rectangle" ab
PickColour 3 97 22
PickColour 1 37 22
DragOnImage 250 40 450 180
ExpectScreen "the third rectangle" abc
ExpectBox "three rectangles drawn" "Žiaden"

# The arrow pointer; a click where all three overlap chooses the top one.
ClickPanel 100 16
ExpectScreen "the object tool chosen" abc
ClickOnImage 275 140
ExpectBox "a click on the overlap" "3 Obdĺžnik"
ExpectScreen "a click on the overlap" abc "$(C 0 0)"

# Dragged 100 pixels right and 60 down (from another point of the overlap).
DragOnImage 280 150 380 210
ExpectBox "the drag" "3 Obdĺžnik"
ExpectScreen "the drag" abc_moved "$(C 100 60)"

# The red down arrow: below the next one, still chosen.
ClickPanel 623 41
ExpectBox "the red down arrow" "2 Obdĺžnik"
ExpectScreen "the red down arrow" acb_moved "$(C 100 60)"

# The red cross: gone, nothing chosen.
ClickPanel 655 16
ExpectBox "the red cross" "Žiaden"
ExpectScreen "the red cross" ab

# Each undo takes one change back, the object chosen again.
Key ctrl+z
ExpectBox "the first Ctrl+Z" "2 Obdĺžnik"
ExpectScreen "the first Ctrl+Z (the delete undone)" acb_moved "$(C 100 60)"
Key ctrl+z
ExpectBox "the second Ctrl+Z" "3 Obdĺžnik"
ExpectScreen "the second Ctrl+Z (the lowering undone)" abc_moved "$(C 100 60)"
Key ctrl+z
ExpectBox "the third Ctrl+Z" "3 Obdĺžnik"
ExpectScreen "the third Ctrl+Z (the move undone)" abc "$(C 0 0)"
Key Escape
ExpectBox "Escape" "Žiaden"
ExpectScreen "Escape" abc

StopProcess "$app_pid"
app_pid=""

# 2. By keyboard, on the three rectangles opened from their file. Tab stops
# at the chosen tool, the pencil; the arrow keys go on to the arrow pointer.
DrawingFile "$work/tri.mvl" "$A" "$B" "$(C 0 0)"
Launch "$work/tri.mvl"
ExpectScreen "the drawing opened" abc
ExpectBox "the drawing opened" "Žiaden"
KeyUntilFocus Tab "Ceruzka" 6
KeyUntilFocus Right "Výber jednotlivých objektov" 7
Probe tool-is "Výber jednotlivých objektov" || Fail "the arrow keys did not choose the object tool"
ExpectScreen "the object tool chosen by keyboard" abc

# Back to the object box, just before the tools; Down goes through the
# objects, bottom first.
KeyUntilFocus shift+Tab "Vybraný objekt" 1
Key Down
ExpectBox "Down in the object box" "1 Obdĺžnik"
ExpectScreen "Down in the object box" abc "$A"
Key Down
ExpectBox "Down twice in the object box" "2 Obdĺžnik"
ExpectScreen "Down twice in the object box" abc "$B"
Key Down
ExpectBox "Down three times in the object box" "3 Obdĺžnik"
ExpectScreen "Down three times in the object box" abc "$(C 0 0)"

# The object's keys act while the drawing has the keyboard: Tab goes on from
# the box to the chosen tool and then to the drawing.
KeyUntilFocus Tab "Kresba" 2
ExpectBox "Tab to the drawing" "3 Obdĺžnik"
ExpectScreen "Tab to the drawing" abc "$(C 0 0)"

# A pixel each, one change each.
Key Right
ExpectScreen "Right" abc_1,0 "$(C 1 0)"
Key Right
ExpectScreen "Right twice" abc_2,0 "$(C 2 0)"
Key Down
ExpectScreen "Down on the drawing" abc_2,1 "$(C 2 1)"
ExpectBox "the arrow keys on the drawing" "3 Obdĺžnik"

Key Page_Down
ExpectBox "Page Down" "2 Obdĺžnik"
ExpectScreen "Page Down" acb_2,1 "$(C 2 1)"
Key Delete
ExpectBox "Delete" "Žiaden"
ExpectScreen "Delete" ab

Key ctrl+z
ExpectBox "Ctrl+Z after Delete" "2 Obdĺžnik"
ExpectScreen "Ctrl+Z after Delete" acb_2,1 "$(C 2 1)"
Key ctrl+z
ExpectBox "Ctrl+Z after Page Down" "3 Obdĺžnik"
ExpectScreen "Ctrl+Z after Page Down" abc_2,1 "$(C 2 1)"
Key ctrl+z
ExpectBox "Ctrl+Z after Down" "3 Obdĺžnik"
ExpectScreen "Ctrl+Z after Down" abc_2,0 "$(C 2 0)"

# And F4 makes them again.
Key F4
ExpectScreen "F4 (Down again)" abc_2,1 "$(C 2 1)"
Key F4
ExpectBox "F4 (Page Down again)" "2 Obdĺžnik"
ExpectScreen "F4 (Page Down again)" acb_2,1 "$(C 2 1)"
Key F4
ExpectBox "F4 (Delete again)" "Žiaden"
ExpectScreen "F4 (Delete again)" ab

# 3. A pick from the box's open list hands the keyboard to the drawing:
# back in the box, Alt+Down opens the list, Down and Return pick the first
# rectangle, and the next Right moves it.
KeyUntilFocus shift+Tab "Vybraný objekt" 3
Key alt+Down
Key Down
Key Return
ExpectBox "a pick from the open list" "1 Obdĺžnik"
Probe focus-on "Kresba" || Fail "a pick from the open list leaves the keyboard on '$(Probe focused)'"
Key Right
ExpectScreen "Right after the pick" a_moved_b "$A_moved"

StopProcess "$app_pid"
app_pid=""

# 4. Resizing by the handles, on a drawing opened from its file: a
# rectangle by its bottom-right corner, then by its right side; a line by
# its end; a polygon by its bottom-right corner, its corners scaled about
# the top-left one; a text by its bottom-right corner, its font following
# the height with the top-left corner of its letters fixed.
Line() {
    printf '{"kind":"line","penColor":"%s","penWidth":5,"x1":%d,"x2":%d,"y1":%d,"y2":%d}' \
        "$black" "$1" "$3" "$2" "$4"
}
Polygon() {
    printf '{"closed":true,"fillColor":"%s","kind":"polygon","penColor":"%s","penWidth":3,"vertices":[%s],"x1":0,"x2":0,"y1":0,"y2":0}' \
        "$lime" "$black" "$1"
}
Text() {
    printf '{"font":{"bold":false,"color":"#000000","height":%d,"italic":false,"name":"DejaVu Sans","strikeOut":false,"underline":false},"kind":"text","text":"Ahoj","x1":%d,"x2":%d,"y1":%d,"y2":%d}' \
        "$1" "$2" "$2" "$3" "$3"
}
R=$(Rect "$red" "$black" 40 40 160 120)
R_corner=$(Rect "$red" "$black" 40 40 200 150)
R_side=$(Rect "$red" "$black" 40 40 220 150)
L=$(Line 220 200 300 260)
L_end=$(Line 220 200 340 290)
P=$(Polygon "[300,40],[380,40],[340,100]")
P_corner=$(Polygon "[300,40],[420,40],[360,130]")
T=$(Text -20 480 200)
# The text's letters alone, at its size and at twice it: where the corner
# must go for their top-left corner to stay, and how far down to drag.
read -r t_width t_height t_left t_top <<<"$(BoxOf "$T" | tr 'x+' '  ')"
read -r _ _ t2_left t2_top <<<"$(BoxOf "$(Text -40 480 200)" | tr 'x+' '  ')"
T_corner=$(Text -40 $((480 + t_left - t2_left)) $((200 + t_top - t2_top)))
Picture resize_start "$R" "$L" "$P" "$T"
Picture resize_r_corner "$R_corner" "$L" "$P" "$T"
Picture resize_r_side "$R_side" "$L" "$P" "$T"
Picture resize_l_end "$R_side" "$L_end" "$P" "$T"
Picture resize_p_corner "$R_side" "$L_end" "$P_corner" "$T"
Picture resize_t_corner "$R_side" "$L_end" "$P_corner" "$T_corner"

# BoxCorner SHAPE: the centre of the bottom-right handle of the shape's mark
# (the pixel just past the box its pixels take), as X Y.
BoxCorner() {
    local width height left top
    read -r width height left top <<<"$(BoxOf "$1" | tr 'x+' '  ')"
    echo $((left + width)) $((top + height))
}
# BoxRight SHAPE: the centre of the right side's handle, as X Y.
BoxRight() {
    local width height left top
    read -r width height left top <<<"$(BoxOf "$1" | tr 'x+' '  ')"
    echo $((left + width)) $(((top - 1 + top + height) / 2))
}

DrawingFile "$work/resize.mvl" "$R" "$L" "$P" "$T"
Launch "$work/resize.mvl"
ExpectScreen "the drawing to resize opened" resize_start
ClickPanel 100 16
ClickOnImage 100 80
ExpectScreen "the rectangle chosen" resize_start "$R"
read -r x y <<<"$(BoxCorner "$R")"
DragOnImage "$x" "$y" $((x + 40)) $((y + 30))
ExpectScreen "the rectangle's corner dragged" resize_r_corner "$R_corner"
read -r x y <<<"$(BoxRight "$R_corner")"
DragOnImage "$x" "$y" $((x + 20)) $((y + 15))
ExpectScreen "the rectangle's side dragged" resize_r_side "$R_side"
Key ctrl+z
ExpectScreen "Ctrl+Z after the side" resize_r_corner "$R_corner"
Key F4
ExpectScreen "F4 after the side" resize_r_side "$R_side"

ClickOnImage 260 230
ExpectScreen "the line chosen" resize_r_side "$L" 220,200,300,260
DragOnImage 300 260 340 290
ExpectScreen "the line's end dragged" resize_l_end "$L_end" 220,200,340,290

ClickOnImage 340 60
ExpectScreen "the polygon chosen" resize_l_end "$P"
read -r x y <<<"$(BoxCorner "$P")"
DragOnImage "$x" "$y" $((x + 40)) $((y + 30))
ExpectScreen "the polygon's corner dragged" resize_p_corner "$P_corner"

ClickOnImage $((t_left + t_width / 2)) $((t_top + t_height / 2))
ExpectScreen "the text chosen" resize_p_corner "$T"
read -r x y <<<"$(BoxCorner "$T")"
DragOnImage "$x" "$y" "$x" $((y + t_height))
ExpectScreen "the text's corner dragged" resize_t_corner "$T_corner"
Key ctrl+z
ExpectScreen "Ctrl+Z after the text" resize_p_corner "$T"

StopProcess "$app_pid"
app_pid=""

# 5. A text edited, a duplicate, and a copy pasted in another process. A
# double click on the text opens the text dialog with its words; new words
# and OK change it, Ctrl+Z takes the change back. Ctrl+D puts a copy of A
# 10 pixels further on top; Ctrl+C offers it as a drawing and a picture, and
# Ctrl+V in a second Mavelo pastes it at its place there.
TextShape() {
    printf '{"font":{"bold":false,"color":"#000000","height":-16,"italic":false,"name":"DejaVu Sans","strikeOut":false,"underline":false},"kind":"text","text":"%s","x1":100,"x2":100,"y1":250,"y2":250}' "$1"
}
A_copy=$(Rect "$red" "$black" 110 70 310 210)
Picture text_plan "$A" "$(TextShape Plan)"
Picture text_plan_bytu "$A" "$(TextShape 'Plan bytu')"
Picture a_duplicated "$A" "$(TextShape Plan)" "$A_copy"
Picture a_copy_alone "$A_copy"
DrawingFile "$work/text.mvl" "$A" "$(TextShape Plan)"
Launch "$work/text.mvl"
ExpectScreen "the text opened" text_plan
ClickPanel 100 16
text_box=$(BoxOf "$(TextShape Plan)")
[[ $text_box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || Fail "no box of the text: $text_box"
PointerTo $((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
Xdo click --repeat 2 --delay 80 1
TextDialogOpen() { text_dialog=$(xdotool search --onlyvisible --name '^Text$' | head -n 1) && [[ -n $text_dialog ]]; }
WaitFor 10 TextDialogOpen || Fail "a double click on the text did not open the text dialog"
Xdo windowfocus --sync "$text_dialog"
Key End
Xdo type --delay 20 " bytu"
ClientGeometry "$text_dialog"
Xdo mousemove --sync $((client_x + 86)) $((client_y + 65)) click 1
ExpectBox "the text edited" "2 Text: Plan bytu"
ExpectScreen "the text edited" text_plan_bytu "$(TextShape 'Plan bytu')"
Key ctrl+z
ExpectBox "Ctrl+Z after the edit" "2 Text: Plan"
ExpectScreen "Ctrl+Z after the edit" text_plan "$(TextShape Plan)"

ClickOnImage 150 100
Key ctrl+d
ExpectBox "Ctrl+D" "3 Obdĺžnik"
ExpectScreen "Ctrl+D" a_duplicated "$A_copy"
Key ctrl+c
OffersAll() {
    local types
    types=$(timeout 5 xclip -selection clipboard -t TARGETS -o) &&
        grep -qx 'application/x-mavelo-drawing' <<<"$types" &&
        grep -qx 'image/png' <<<"$types" && grep -qx 'image/bmp' <<<"$types"
}
WaitFor 10 OffersAll || Fail "Ctrl+C on an object does not offer the drawing, image/png and image/bmp"
first_pid=$app_pid
Launch
ExpectScreen "a second Mavelo" empty
Key ctrl+v
ExpectBox "Ctrl+V in the second Mavelo" "1 Obdĺžnik"
ExpectScreen "Ctrl+V in the second Mavelo" a_copy_alone "$A_copy"
StopProcess "$first_pid"

StopProcess "$app_pid"
app_pid=""

# 6. Several objects at once: three unfilled boxes and a line drawn; a band
# from bare picture round two boxes and the line chooses the three, a drag
# of one box moves all of them, Ctrl+Z takes the move back and chooses them
# again; Shift+click takes a box out of the band's choice, Delete removes the
# other two and Ctrl+Z brings them back chosen; Ctrl+A chooses all four and a
# palette pick outlines every one in red. Escape chooses nothing before each
# comparison, so no mark is on the screen.
G1=$(Rect none "$black" 40 40 120 100)
G2=$(Rect none "$black" 160 40 240 100)
G3=$(Rect none "$black" 400 40 480 100)
GL=$(Line 40 160 240 160)
G1_moved=$(Rect none "$black" 90 100 170 160)
G2_moved=$(Rect none "$black" 210 100 290 160)
GL_moved=$(Line 90 220 290 220)
Picture group_drawn "$G1" "$G2" "$G3" "$GL"
Picture group_moved "$G1_moved" "$G2_moved" "$G3" "$GL_moved"
Picture group_deleted "$G2" "$G3"
Picture group_red "$(Rect none "$red" 40 40 120 100)" "$(Rect none "$red" 160 40 240 100)" \
    "$(Rect none "$red" 400 40 480 100)" \
    "$(printf '{"kind":"line","penColor":"%s","penWidth":5,"x1":40,"x2":240,"y1":160,"y2":160}' "$red")"

Launch
ClickPanel 43 44
DragOnImage 40 40 120 100
DragOnImage 160 40 240 100
DragOnImage 400 40 480 100
ClickPanel 16 44
DragOnImage 40 160 240 160
ExpectScreen "three boxes and a line" group_drawn
ClickPanel 100 16
DragOnImage 20 20 260 180
ExpectBox "the band round two boxes and the line" "3 objekty"
DragOnImage 40 70 90 130
ExpectBox "the drag of the three" "3 objekty"
Key Escape
ExpectScreen "the drag of the three" group_moved
Key ctrl+z
ExpectBox "Ctrl+Z after the drag" "3 objekty"
Key Escape
ExpectScreen "Ctrl+Z after the drag" group_drawn
DragOnImage 20 20 260 180
PointerTo 160 70
Xdo keydown shift click 1 keyup shift
ExpectBox "Shift+click on a box of the three" "2 objekty"
Key Delete
ExpectBox "Delete" "Žiaden"
ExpectScreen "Delete of the two" group_deleted
Key ctrl+z
ExpectBox "Ctrl+Z after Delete" "2 objekty"
Key Escape
ExpectScreen "Ctrl+Z after Delete" group_drawn
Key ctrl+a
ExpectBox "Ctrl+A" "4 objekty"
PickColour 1 37 22
ExpectBox "a red pick for all four" "4 objekty"
Key Escape
ExpectScreen "a red pick for all four" group_red

echo "PASS: the object tool chosen, moved, lowered, deleted, resized and undone with the mouse and with the keyboard; a text edited and the edit undone; an object duplicated, copied, and pasted in another process; several objects chosen by a band, Shift+click and Ctrl+A, moved, deleted and restyled at once and undone"
