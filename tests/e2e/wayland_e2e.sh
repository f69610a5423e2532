#!/usr/bin/env bash
# Mavelo as a native Wayland program: on sway without a screen (its headless
# backend, drawn in software), at scales 1 and 2, and at 1.5 where the Qt in
# use takes fractional scales from the compositor. At each scale it draws
# with the pointer and checks that the screen shows every pixel of the
# drawing as one block of whole device pixels where the window's block rule
# puts it, that a press lands on the pixel under the pointer and the status
# bar follows the blocks' edges, and that Ctrl+C on a selection frame offers
# other programs an image/png of the frame's size (read with wl-paste). At
# scale 1, an object copied with the object tool is pasted by a second
# Mavelo.
#
# A desktop session belongs to a user. Run as root (as CI does), the test
# makes a user of its own, runs the session as that user and removes it
# after; run as a user, it runs as that user. Either way the session has its
# own runtime folder and touches no desktop that is already running.
set -euo pipefail
program=$(realpath "${1:?usage: wayland_e2e.sh PATH_TO_MAVELO}")
here=$(cd "$(dirname "$0")" && pwd)

# As root: a user for the test, who gets copies of the program and of these
# scripts (the build folder may lie where others cannot read).
RunAsTestUser() {
    user="mavelo-e2e-$$"
    home=$(mktemp -d)
    trap 'userdel "$user" || true; rm -rf "$home"' EXIT
    useradd --system --user-group --no-create-home --home-dir "$home" \
        --shell /usr/sbin/nologin "$user"
    cp "$program" "$home/mavelo"
    cp "$here/wayland_e2e.sh" "$home/"
    mkdir "$home/lib"
    local file
    for file in wayland_session.sh wait_for.sh wayland_input.py picture_blocks.py ppm.py; do
        cp "$here/lib/$file" "$home/lib/"
    done
    chown -R "$user:$user" "$home"
    setpriv --reuid="$user" --regid="$user" --init-groups -- \
        env -i HOME="$home" PATH="/usr/local/bin:/usr/bin:/bin" LANG=C.UTF-8 \
        bash "$home/wayland_e2e.sh" "$home/mavelo"
}

if [[ $(id -u) -eq 0 ]]; then
    RunAsTestUser
    exit
fi

source "$here/lib/wayland_session.sh"

# Succeeds once the screen shows the drawing in blocks and its pixels as
# given, each argument "X Y RRGGBB"; says why not in $session_dir/why.txt.
DrawingShows() {
    if ! GrabDrawing; then
        cp "$session_dir/blocks.txt" "$session_dir/why.txt"
        return 1
    fi
    local pixel x y colour
    for pixel in "$@"; do
        read -r x y colour <<<"$pixel"
        if [[ "$(PixelOf "$session_dir/drawing.ppm" "$x" "$y")" != "$colour" ]]; then
            echo "the drawing's pixel ($x,$y) is not $colour" >"$session_dir/why.txt"
            return 1
        fi
    done
}

CheckDrawing() {
    WaitFor 10 DrawingShows "$@" || Fail "$(cat "$session_dir/why.txt")"
}

# A pencil stroke pressed on the first (or "last") device pixel of the block
# of pixel (x, y) and released `dx` pixels along the row (more than 10, or
# the pencil adds no point); it starts on the pixel under the press.
Stroke() { # X Y first|last DX
    PointPixel "$1" "$2" "$3"
    Input down
    PointPixel $(($1 + $4)) "$2"
    Input up
}

DrawAndCheck() {
    ClickPanel 43 44 # rectangle
    DragOnImage 100 50 200 120
    ClickPanel 16 16 # pencil
    Stroke 300 200 first 15
    Stroke 310 210 last 15
    # The last column and row: the drawing's last device pixel, and the first
    # device pixels of blocks in the last column and in the last row.
    Stroke 679 319 last -15
    Stroke 679 300 first -15
    Stroke 600 319 first -15
    PointAway
    CheckDrawing "150 50 000000" "150 85 FFFFFF" "150 40 FFFFFF" "98 85 000000" \
        "300 200 000000" "299 200 FFFFFF" "300 199 FFFFFF" "300 201 FFFFFF" \
        "310 210 000000" "309 210 FFFFFF" "310 209 FFFFFF" "310 211 FFFFFF" \
        "679 319 000000" "679 318 FFFFFF" "678 319 000000" \
        "679 300 000000" "679 299 FFFFFF" "679 301 FFFFFF" \
        "600 319 000000" "601 319 FFFFFF" "600 318 FFFFFF"
}

StatusDiffersFrom() {
    [[ "$(StatusShot)" != "$1" ]]
}

StatusIs() {
    [[ "$(StatusShot)" == "$1" ]]
}

# The status bar shows one position over the whole block of the far corner
# (679, 319), and another one device pixel left of it or above it. The
# program sets the status on each move, so each step waits for the change.
CheckStatusAtFarCorner() {
    local corner left above
    PointPixel 670 310 # coming in from off the window: an entry alone sets no status
    corner=$(StatusShot)
    PointPixel 679 319 last
    WaitFor 5 StatusDiffersFrom "$corner" || Fail "the status bar does not follow the pointer"
    corner=$(StatusShot)
    [[ "$corner" != "$blank_status" ]] || Fail "the status bar shows no position at the far corner"
    Input point $(($(Edge "$image_left" 679) - 1)) "$(Edge "$image_top" 319)"
    WaitFor 5 StatusDiffersFrom "$corner" || Fail "the status bar stays the same left of the far corner's block"
    left=$(StatusShot)
    PointPixel 679 319 first
    WaitFor 5 StatusIs "$corner" ||
        Fail "the status bar differs between the first and the last device pixel of the far corner"
    Input point "$(Edge "$image_left" 679)" $(($(Edge "$image_top" 319) - 1))
    WaitFor 5 StatusDiffersFrom "$corner" || Fail "the status bar stays the same above the far corner's block"
    above=$(StatusShot)
    [[ "$above" != "$left" ]] || Fail "the status bar shows the same left of and above the far corner"
}

OffersPng() {
    timeout 5 wl-paste --list-types | grep -qx 'image/png'
}

# The selection tool, a frame around the rectangle, Ctrl+C, and the picture
# that another program pastes.
CheckCopy() {
    ClickPanel 100 44
    DragOnImage 80 40 230 140
    Input key ctrl+c
    WaitFor 10 OffersPng || Fail "the clipboard offers no image/png"
    local clip="$session_dir/clip.png" size
    timeout 10 wl-paste --type image/png >"$clip" || Fail "wl-paste could not read the picture"
    size=$(identify -format '%wx%h' "$clip")
    [[ "$size" == "150x100" ]] || Fail "the copied picture is $size, not 150x100"
    [[ "$(PixelOf "$clip" 70 10)" == "000000" ]] || Fail "the copy misses the rectangle's edge"
    [[ "$(PixelOf "$clip" 75 45)" == "FFFFFF" ]] || Fail "the copy's inside is not white"
}

OffersDrawing() {
    timeout 5 wl-paste --list-types | grep -qx 'application/x-mavelo-drawing'
}

MavelosShown() {
    [[ $(swaymsg -t get_tree -r | grep -c "\"app_id\": \"$mavelo_app_id\"") -eq $1 ]]
}

# The object tool, a click on the rectangle's edge and Ctrl+C; a second
# Mavelo, over the first and with the keyboard, pastes it with Ctrl+V: its
# drawing shows the rectangle and none of the first one's pencil strokes.
CheckObjectCopyToAnotherMavelo() {
    ClickPanel 100 16
    PointPixel 150 50
    Input down
    Input up
    PointAway
    Input key ctrl+c
    WaitFor 10 OffersDrawing || Fail "Ctrl+C on an object offers no drawing"
    timeout 10 wl-paste --type application/x-mavelo-drawing | grep -q '"kind":"rectangle"' ||
        Fail "the drawing on the clipboard holds no rectangle"
    local first_pid=$app_pid
    QT_QPA_PLATFORM=wayland "$program" >"$session_dir/second.log" 2>&1 &
    app_pid=$!
    WaitFor 30 MavelosShown 2 || Fail "no second window of Mavelo on the screen"
    CheckDrawing "150 50 FFFFFF" "150 85 FFFFFF"
    Input key ctrl+v
    CheckDrawing "150 50 000000" "98 85 000000" "150 85 FFFFFF" "300 200 FFFFFF" "679 319 FFFFFF"
    StopProcess "$app_pid"
    app_pid=$first_pid
}

RunScale() {
    StartSession "$1"
    CheckDrawing "0 0 FFFFFF" "679 319 FFFFFF"
    blank_status=$(StatusShot)
    DrawAndCheck
    CheckStatusAtFarCorner
    CheckCopy
    [[ "$1" != 1 ]] || CheckObjectCopyToAnotherMavelo
    StopSession
    echo "PASS: scale $1"
}

# Whether the program, on a compositor at this scale, is told the fractional
# scale itself (wp_fractional_scale_v1, in 120ths) rather than a whole one.
OffersFractionalScale() {
    StartCompositor "$1"
    WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$program" >"$session_dir/probe.log" 2>&1 &
    app_pid=$!
    WaitFor 30 WindowShows || Fail "no window of Mavelo on the screen"
    local told=1
    WaitFor 5 grep -q "preferred_scale($((halves * 60)))" "$session_dir/probe.log" && told=0
    StopSession
    return $told
}

RunScale 1
RunScale 2
if OffersFractionalScale 1.5; then
    RunScale 1.5
else
    echo "SKIP: scale 1.5: the program's Qt takes no fractional scale from the compositor"
fi
echo "PASS: drawing, pointing, copying and pasting between two Mavelos on Wayland"
