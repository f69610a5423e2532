# Shared by the end-to-end test and the screenshot script: a private virtual
# X display with Mavelo running on it, and the few things a person does.
# Source it, then call StartMavelo PROGRAM; everything started is stopped
# when the sourcing script exits.

session_dir=$(mktemp -d)
# The recent drawings and the desktop's recently-used list the program keeps
# go into the session's folder, never the user's.
export XDG_CONFIG_HOME="$session_dir/config" XDG_DATA_HOME="$session_dir/data"
# Recovery copies of the drawings a test leaves unsaved stay in the session,
# never offered to the next test or the user.
export XDG_STATE_HOME="$session_dir/state"
xvfb_pid=""
wm_pid=""
app_pid=""

StopProcess() {
    [[ -n "$1" ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

StopSession() {
    StopProcess "$app_pid"
    StopProcess "$wm_pid"
    StopProcess "$xvfb_pid"
    rm -rf "$session_dir"
}
trap StopSession EXIT

Fail() {
    echo "FAIL: $*" >&2
    [[ -f "$session_dir/app.log" ]] && sed 's/^/  mavelo: /' "$session_dir/app.log" >&2
    exit 1
}

# xdotool, bounded: a step that cannot finish fails the run instead of hanging.
Xdo() {
    timeout 10 xdotool "$@" || Fail "xdotool $* did not finish"
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

# A virtual display of its own: the screen is 1024x768 unless screen_size
# says otherwise. The number is drawn at random from a wide range and tried
# again when taken, rather than left to Xvfb's -displayfd: a server that
# looks for a free number itself tries the numbers from 0 up, and one
# trying a number another has just taken can leave that one's clients
# unable to connect (seen with a dozen tests starting at once on 2 cores).
# No reset when the last client leaves: the probes below and the window
# manager's check connect and leave, and a client connecting while the
# server resets is turned away.
StartDisplay() {
    local attempt
    for attempt in 1 2 3 4 5 6 7 8; do
        local number=$((200 + RANDOM % 30000))
        Xvfb ":$number" -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp -noreset \
            >"$session_dir/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$number"
        DisplayAnswers "$number" && return 0
        StopProcess "$xvfb_pid"
        xvfb_pid=""
    done
    cat "$session_dir/xvfb.log" >&2
    Fail "Xvfb did not start"
}

# Succeeds once display NUMBER is our server's (its lock names our Xvfb, not
# another that had the number first) and takes a client; fails at once when
# our server has ended (the number was taken), or after 20 seconds.
DisplayAnswers() {
    local deadline=$((SECONDS + 20))
    until [[ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" == "$xvfb_pid" ]] &&
        xprop -root >/dev/null 2>&1; do
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts openbox on the display, as on a desktop with a window manager, and
# waits until it has taken charge of the screen (it names itself on the root
# window). Call it after StartDisplay and before the program starts.
StartWindowManager() {
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    wm_pid=$!
    HasWindowManager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    WaitFor 20 HasWindowManager || { cat "$session_dir/openbox.log" "$session_dir/xvfb.log" >&2; Fail "openbox did not start"; }
}

# The client area of a window on the screen: sets client_x, client_y,
# client_width, client_height. (xdotool's geometry of a window that a window
# manager has framed counts the frame's offset twice.)
ClientGeometry() {
    local info
    info=$(xwininfo -id "$1") || Fail "no window $1"
    client_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    client_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    client_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    client_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Starts the program and waits for its window (with a second argument
# "openbox", under that window manager); sets window_x, window_y, the
# window's size, and image_x, image_y: the drawing's top-left corner on the
# screen. The drawing sits right above the 19-pixel status bar.
StartMavelo() {
    StartDisplay
    [[ "${2:-}" != openbox ]] || StartWindowManager
    QT_QPA_PLATFORM=xcb "$1" >"$session_dir/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Mavelo$' | head -n 1) ||
        Fail "no window titled Mavelo"
    ClientGeometry "$window"
    window_x=$client_x window_y=$client_y window_width=$client_width window_height=$client_height
    image_x=$window_x
    image_y=$((window_y + window_height - 19 - 320))
    Xdo windowfocus --sync "$window"
}

# Clicks at a point of the tool panel, which lies right above the drawing.
ClickPanel() {
    Xdo mousemove --sync $((image_x + $1)) $((image_y - 60 + $2)) click 1
}

# Drags with the left button between two points of the drawing.
DragOnImage() {
    local x1=$((image_x + $1)) y1=$((image_y + $2)) x2=$((image_x + $3)) y2=$((image_y + $4))
    Xdo mousemove --sync "$x1" "$y1" mousedown 1
    Xdo mousemove --sync $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
    Xdo mousemove --sync "$x2" "$y2" mouseup 1
}

# The drawing area as the screen shows it (680x320 at the window's
# bottom-left, above the status bar), into FILE.
GrabDrawing() {
    import -window root -crop "680x320+$image_x+$image_y" +repage "$1"
}

# The number of pixels by which two pictures differ.
DifferentPixels() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true
}

# Succeeds when the drawing area shows exactly the picture in FILE; the grab
# stays in the session's now.png.
DrawingShows() {
    GrabDrawing "$session_dir/now.png" &&
        [[ "$(DifferentPixels "$session_dir/now.png" "$1")" == 0 ]]
}

# Waits until the drawing area shows the picture in FILE; fails telling
# what: ExpectDrawing FILE WHAT.
ExpectDrawing() {
    WaitFor 10 DrawingShows "$1" ||
        Fail "$2: the drawing area differs from $(basename "$1") in $(DifferentPixels "$session_dir/now.png" "$1") pixels"
}

# The colour of one pixel of a picture file, as RRGGBB.
PixelOf() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

GrabScreen() {
    import -window root "$session_dir/screen.png"
}

# Succeeds once the screen shows `colour` at the drawing's point (x, y).
ScreenShows() {
    GrabScreen && [[ "$(PixelOf "$session_dir/screen.png" $((image_x + $1)) $((image_y + $2)))" == "$3" ]]
}

# Waits for the clipboard to offer a PNG picture, saves it as FILE and prints
# its size as WIDTHxHEIGHT.
CopiedPicture() {
    HasPng() { xclip -selection clipboard -t TARGETS -o | grep -qx 'image/png'; }
    WaitFor 10 HasPng || Fail "the clipboard offers no image/png"
    xclip -selection clipboard -t image/png -o >"$1"
    identify -format '%wx%h' "$1"
}
