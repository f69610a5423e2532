#!/usr/bin/env bash
# Recovery copies through the real program under a window manager (openbox)
# on a virtual X display. Round after round the program is started on the
# same drawing file, draws, and is killed with SIGKILL at a random moment:
# while a copy is due or being written, and while Ctrl+S saves. Each next
# start asks about the copy left; Restore (Return, the default) shows
# exactly the picture `mavelo --export` paints of that copy's drawing, which
# is the drawing as it stood after its last shape or the one before it. Later
# (Escape) keeps the copy for the next start, and a second Mavelo started
# beside a running one offers nothing of the first's.
set -euo pipefail
program=$(realpath "${1:?usage: recovery_e2e.sh PATH_TO_MAVELO [ROUNDS]}")
rounds=${2:-20}
source "$(dirname "$0")/lib/x_session.sh"

work="$session_dir/work"
shots="$session_dir/shots"
copies="$XDG_STATE_HOME/mavelo/recovery"
mkdir -p "$work" "$shots"
drawing="$work/kresba.mvl"
# A copy half a second after the last change, so that a round takes about
# a second and a half, and the kill after a shape has settled on the screen
# comes before the copy or after it.
export MAVELO_RECOVERY_DELAY=0.5
RANDOM=${RECOVERY_E2E_SEED:-$$}
echo "seed $RANDOM"

# The program's windows on the screen, one id a line.
ShownWindows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
IsTransient() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; }

# Sets window to the main window of process $1 (the one window that belongs
# to no other), dialog to a window over it.
FindMainWindow() {
    local id
    for id in $(ShownWindows "$1"); do
        IsTransient "$id" || { window=$id; return 0; }
    done
    return 1
}
FindDialog() {
    local id
    for id in $(ShownWindows "$1"); do
        IsTransient "$id" && { dialog=$id; return 0; }
    done
    return 1
}

NoDialog() { ! FindDialog "$app_pid"; }

# Starts the program on the drawing file; sets app_pid.
Launch() {
    (cd "$work" && QT_QPA_PLATFORM=xcb exec "$program" "$drawing") >>"$session_dir/app.log" 2>&1 &
    app_pid=$!
}

# The main window of app_pid, once it shows with nothing over it (or with the
# question over it): sets image_x and image_y.
TakeMainWindow() {
    WaitFor 30 FindMainWindow "$app_pid" || Fail "no main window"
    ClientGeometry "$window"
    image_x=$client_x
    image_y=$((client_y + client_height - 19 - 320))
}

Kill() {
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
}

Title() { xdotool getwindowname "$window" 2>/dev/null; }
TitleIs() { [[ "$(Title)" == "$1" ]]; }

Export() {
    timeout 20 env -u DISPLAY "$program" --export "$1" "$2" 2>"$session_dir/export.err" ||
        Fail "--export of $(basename "$1"): $(cat "$session_dir/export.err")"
}

# The copy a start will offer, if any: its drawing's picture in FILE.
CopyLeft() { compgen -G "$copies/*.mvl-recovery" | head -n 1; }
PictureOfCopy() {
    tail -n +2 "$1" >"$shots/copy.mvl"
    Export "$shots/copy.mvl" "$2"
}
ModifiedOfCopy() { stat -c %Y.%y "$(CopyLeft)" 2>/dev/null; }
CopyChangedSince() { [[ -n "$(CopyLeft)" && "$(ModifiedOfCopy)" != "$1" ]]; }

# A shape of a random kind and place, and waits till it is on the screen:
# the drawing area differs from before the drag and shows the same twice in
# a row (on a busy machine the release's repaint comes late).
DrawShape() {
    local x=$((20 + RANDOM % 560)) y=$((20 + RANDOM % 220))
    if ((RANDOM % 2)); then ClickPanel 43 44; else ClickPanel 44 16; fi
    GrabDrawing "$shots/undrawn.png"
    DragOnImage "$x" "$y" $((x + 20 + RANDOM % 80)) $((y + 20 + RANDOM % 60))
    WaitFor 10 ShapeSettled || Fail "round $round: the shape drawn did not reach the screen"
}
ShapeSettled() {
    GrabDrawing "$shots/drawn-once.png" && sleep 0.2 && GrabDrawing "$shots/drawn-twice.png" &&
        [[ "$(DifferentPixels "$shots/drawn-once.png" "$shots/undrawn.png")" != 0 ]] &&
        [[ "$(DifferentPixels "$shots/drawn-once.png" "$shots/drawn-twice.png")" == 0 ]]
}

StartDisplay
StartWindowManager
printf '%s\n' '{"format":"Mavelo drawing","version":1,"minReaderVersion":1,"shapes":[' \
    '{"kind":"line","penColor":"#0000ff","penWidth":9,"x1":5,"x2":670,"y1":300,"y2":10}' ']}' >"$drawing"
Export "$drawing" "$shots/expected.png"
expect_question=false
last_shape_kept=0 last_shape_lost=0 saved=0
later_round=$((3 + RANDOM % 5))
second_round=$((later_round + 2 + RANDOM % 5))
save_rounds=" $((1 + RANDOM % 4)) $((8 + RANDOM % 4)) $((14 + RANDOM % 4)) "

for ((round = 1; round <= rounds; ++round)); do
    Launch
    TakeMainWindow
    if $expect_question; then
        WaitFor 10 FindDialog "$app_pid" || Fail "round $round: no question about the copy left"
        Xdo windowfocus --sync "$dialog"
        if ((round == later_round)); then
            # Later keeps the copy: the file opens, and the next start asks again.
            Xdo key Escape
            ExpectDrawing "$shots/file.png" "round $round: after Later, the drawing's own file"
            [[ -n "$(CopyLeft)" ]] || Fail "round $round: Later did not keep the copy"
            Kill
            Launch
            TakeMainWindow
            WaitFor 10 FindDialog "$app_pid" || Fail "round $round: no question again after Later"
            Xdo windowfocus --sync "$dialog"
        fi
        Xdo key Return
        WaitFor 10 NoDialog || Fail "round $round: the question stayed"
        ExpectDrawing "$shots/expected.png" "round $round: the restored drawing"
        WaitFor 10 TitleIs "*kresba.mvl – Mavelo" || Fail "round $round: the title is '$(Title)'"
    else
        sleep 0.3
        FindDialog "$app_pid" && Fail "round $round: a question with no copy left"
        ExpectDrawing "$shots/expected.png" "round $round: the drawing's file"
    fi
    Export "$drawing" "$shots/file.png"

    before=$(ModifiedOfCopy || true)
    DrawShape
    GrabDrawing "$shots/before.png"
    WaitFor 10 CopyChangedSince "$before" || Fail "round $round: no copy after a change"
    if ((round == second_round)); then
        # A second Mavelo beside this one offers nothing of its copy.
        first_pid=$app_pid first_window=$window
        (QT_QPA_PLATFORM=xcb exec "$program") >>"$session_dir/app.log" 2>&1 &
        second_pid=$!
        WaitFor 30 FindMainWindow "$second_pid" || Fail "no window of the second Mavelo"
        sleep 0.5
        FindDialog "$second_pid" && Fail "the second Mavelo offered the first one's copy"
        kill "$second_pid"
        wait "$second_pid" 2>/dev/null || true
        app_pid=$first_pid window=$first_window
    fi
    DrawShape
    GrabDrawing "$shots/after.png"
    if [[ "$save_rounds" == *" $round "* ]]; then
        Xdo key --clearmodifiers ctrl+s
        sleep "0.0$((RANDOM % 10))"
    else
        sleep "0.$((RANDOM % 7))"
    fi
    Kill

    # The file is whole, whatever the kill cut short.
    Export "$drawing" "$shots/file.png"
    if [[ -n "$(CopyLeft)" ]]; then
        PictureOfCopy "$(CopyLeft)" "$shots/expected.png"
        expect_question=true
        if [[ "$(DifferentPixels "$shots/expected.png" "$shots/after.png")" == 0 ]]; then
            ((++last_shape_kept))
        elif [[ "$(DifferentPixels "$shots/expected.png" "$shots/before.png")" == 0 ]]; then
            ((++last_shape_lost))
        else
            Fail "round $round: the copy left holds neither of the last two drawings"
        fi
    else
        # Saved before the kill: the file holds the drawing.
        [[ "$(DifferentPixels "$shots/file.png" "$shots/after.png")" == 0 ]] ||
            Fail "round $round: no copy, and the file is not the last drawing"
        cp "$shots/file.png" "$shots/expected.png"
        ((++saved))
        expect_question=false
    fi
done
echo "recovery: $rounds kills; the copy left held the last shape $last_shape_kept times," \
    "the one before $last_shape_lost times; saved before the kill $saved times"
