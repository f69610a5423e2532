# shellcheck shell=bash
# The Wayland desktop of the end-to-end test: sway on its headless backend
# with its software renderer, Mavelo on it as a native Wayland program, and a
# virtual pointer and keyboard to drive it (wayland_input.py). Source it with
# `program` set; StartSession SCALE starts all three, StopSession ends them,
# and whatever runs is stopped when the sourcing script exits. Its helpers
# lie beside it.
#
# Positions: the screen is screen_units wide and high in the compositor's
# logical units, and scale times that in device pixels. The window sits at
# the screen's top-left corner, so a point of the window at u units lies on
# device pixel floor(scale * u). Scales are whole or halves.

session_dir=$(mktemp -d)
# Recovery copies of the drawings a test leaves unsaved stay in the session.
export XDG_STATE_HOME="$session_dir/state"
# Nothing of a desktop the test may have been started from reaches this one.
unset WAYLAND_DISPLAY DISPLAY SWAYSOCK QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
screen_units=(800 600)
drawing_size=(680 320)
status_bar_height=19
tool_panel_height=60
# Wayland names a window by its program's desktop entry, org.example.mavelo.desktop.
mavelo_app_id=org.example.mavelo
scale="" sway_pid="" app_pid="" input_pid=""

StopProcess() {
    [[ -n "$1" ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

StopSession() {
    StopProcess "$input_pid"
    StopProcess "$app_pid"
    StopProcess "$sway_pid"
    input_pid="" app_pid="" sway_pid=""
}
trap 'StopSession; rm -rf "$session_dir"' EXIT

Fail() {
    echo "FAIL: scale $scale: $*" >&2
    local log
    for log in app input sway; do
        [[ -s "$session_dir/$log.log" ]] && tail -n 20 "$session_dir/$log.log" | sed "s/^/  $log: /" >&2
    done
    exit 1
}

session_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$session_lib/wait_for.sh"

# Device pixels of `halves` / 2 units: the scale in halves keeps this whole.
ToDevice() {
    echo $((halves * $1 / 2))
}

# The first device pixel of the block of the drawing's pixel $2 along an axis
# where the drawing starts at $1 units: scale * ($1 + $2), rounded half up.
Edge() {
    echo $(((halves * ($1 + $2) + 1) / 2))
}

WriteCompositorConfig() {
    cat >"$session_dir/sway.config" <<EOF
xwayland disable
output * mode ${device_width}x${device_height} scale $scale
default_border none
default_floating_border none
for_window [app_id="$mavelo_app_id"] floating enable, move position 0 0
EOF
}

SwayAnswers() {
    local socket
    for socket in "$XDG_RUNTIME_DIR"/wayland-* "$XDG_RUNTIME_DIR"/sway-ipc.*; do
        [[ -S "$socket" ]] || continue
        case "$socket" in
        */wayland-*) export WAYLAND_DISPLAY=${socket##*/} ;;
        *) export SWAYSOCK=$socket ;;
        esac
    done
    [[ -n "${WAYLAND_DISPLAY:-}" && -n "${SWAYSOCK:-}" ]] && swaymsg -t get_version >/dev/null
}

# The output as sway runs it: "SCALE WIDTHxHEIGHT".
OutputMode() {
    swaymsg -t get_outputs -r | python3 -c '
import json, sys
output = json.load(sys.stdin)[0]
mode = output["current_mode"]
print("%g %dx%d" % (output["scale"], mode["width"], mode["height"]))'
}

StartCompositor() {
    scale=$1
    case "$scale" in
    *.5) halves=$((2 * ${scale%.5} + 1)) ;;
    *) halves=$((2 * scale)) ;;
    esac
    device_width=$(ToDevice "${screen_units[0]}") device_height=$(ToDevice "${screen_units[1]}")
    XDG_RUNTIME_DIR=$(mktemp -d "$session_dir/runtime-XXXX") # private, as a runtime folder must be
    export XDG_RUNTIME_DIR
    unset WAYLAND_DISPLAY SWAYSOCK
    WriteCompositorConfig
    sway --config "$session_dir/sway.config" >"$session_dir/sway.log" 2>&1 &
    sway_pid=$!
    WaitFor 20 SwayAnswers || Fail "sway did not start"
    local mode
    mode=$(OutputMode)
    [[ "$mode" == "$scale ${device_width}x${device_height}" ]] || Fail "sway runs its output at $mode"
}

# The window's place and size in units, "X Y WIDTH HEIGHT", once it shows.
WindowRect() {
    swaymsg -t get_tree -r | python3 -c '
import json, sys
def find(node):
    if node.get("app_id") == sys.argv[1] and node.get("visible"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
window = find(json.load(sys.stdin))
if window:
    rect = window["rect"]
    print(rect["x"], rect["y"], rect["width"], rect["height"])' "$mavelo_app_id"
}

WindowShows() {
    local rect
    rect=$(WindowRect)
    [[ -n "$rect" ]] || return 1
    read -r window_x window_y _ window_height <<<"$rect"
}

# Starts the program and waits for its window; sets image_left and
# image_top: the drawing's top-left corner in units, right above the status bar.
StartMavelo() {
    QT_QPA_PLATFORM=wayland "$program" >"$session_dir/app.log" 2>&1 &
    app_pid=$!
    WaitFor 30 WindowShows || Fail "no window of Mavelo on the screen"
    ((window_x == 0 && window_y == 0)) || Fail "the window is at ($window_x,$window_y), not (0,0)"
    image_left=0
    image_top=$((window_height - status_bar_height - drawing_size[1]))
}

StartInput() {
    coproc INPUT { exec python3 "$session_lib/wayland_input.py" "$scale" "$device_width" "$device_height" 2>"$session_dir/input.log"; }
    input_pid=$INPUT_PID
    Reply ready
}

Reply() {
    local reply=""
    read -r -t 10 reply <&"${INPUT[0]}" || true
    [[ "$reply" == "$1" ]] || Fail "the virtual pointer and keyboard answered '$reply', not '$1'"
}

# Input COMMAND: one command of wayland_input.py, once the compositor has it.
Input() {
    echo "$*" >&"${INPUT[1]}"
    Reply ok
}

# The compositor draws the pointer into the screen: it waits off the window.
StartSession() {
    StartCompositor "$1"
    StartMavelo
    StartInput
    PointAway
}

# Points at the first device pixel of the block of the drawing's pixel (x, y),
# or with a third argument "last", at its last.
PointPixel() {
    local x=$1 y=$2
    if [[ "${3:-}" == last ]]; then
        Input point $(($(Edge "$image_left" $((x + 1))) - 1)) $(($(Edge "$image_top" $((y + 1))) - 1))
    else
        Input point "$(Edge "$image_left" "$x")" "$(Edge "$image_top" "$y")"
    fi
}

# Clicks at a point of the tool panel, which lies right above the drawing.
ClickPanel() {
    Input point "$(ToDevice $((image_left + $1)))" "$(ToDevice $((image_top - tool_panel_height + $2)))"
    Input down
    Input up
}

# Drags with the left button between two pixels of the drawing.
DragOnImage() {
    PointPixel "$1" "$2"
    Input down
    PointPixel $((($1 + $3) / 2)) $((($2 + $4) / 2))
    PointPixel "$3" "$4"
    Input up
}

# Takes the pointer off the window, to the screen's far corner.
PointAway() {
    Input point $((device_width - 1)) $((device_height - 1))
}

# The colour of one pixel of a picture file, as RRGGBB.
PixelOf() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Reads the drawing back from the screen into $session_dir/drawing.ppm, one
# pixel a block; fails, saying why in $session_dir/blocks.txt, where a
# block is not of one colour.
GrabDrawing() {
    grim -t ppm "$session_dir/screen.ppm" &&
        python3 "$session_lib/picture_blocks.py" "$session_dir/screen.ppm" "$scale" "$image_left" \
            "$image_top" "${drawing_size[@]}" "$session_dir/drawing.ppm" 2>"$session_dir/blocks.txt"
}

# A fingerprint of the status bar's pointer position as the screen shows it.
StatusShot() {
    local top=$((window_height - status_bar_height))
    grim -g "0,$top 60x$status_bar_height" -t ppm - | md5sum | cut -d' ' -f1
}
