#!/usr/bin/env bash
# The File menu through the real program under a window manager (openbox) on
# a virtual X display: a drawing saved with Ctrl+S through Qt's own save
# dialog comes back pixel for pixel when its file is opened at start; the
# window closes at once when all is saved and asks first when it is not
# (Cancel keeps everything, Discard lets it go without touching the file);
# a drawing saved as a picture stays unsaved; a file that cannot be opened
# is told about in a message box over an empty drawing; --export writes
# the same picture with no display at all; a name no file has yet starts a
# drawing saved there, Ctrl+Q asks as closing does, and the drawings are in
# the desktop's recently-used list.
set -euo pipefail
program=${1:?usage: files_e2e.sh PATH_TO_MAVELO}
source "$(dirname "$0")/lib/x_session.sh"

# The program runs in a folder of its own: its file dialogs open there, so a
# bare name typed into them lands there.
work="$session_dir/work"
mkdir -p "$work"
shots="$session_dir/shots"
mkdir -p "$shots"

# Starts the program with ARGS... in the work folder and waits for its main
# window: sets window, image_x and image_y (the drawing's top-left corner on
# the screen; the drawing sits right above the 19-pixel status bar).
Launch() {
    (cd "$work" && QT_QPA_PLATFORM=xcb exec "$program" "$@") >"$session_dir/app.log" 2>&1 &
    app_pid=$!
    WaitFor 30 FindMainWindow || Fail "no main window of mavelo $*"
    ClientGeometry "$window"
    image_x=$client_x
    image_y=$((client_y + client_height - 19 - 320))
}

# The program's windows on the screen, one id a line.
ShownWindows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true
}

# A window that belongs to the main window: a file dialog or a message box.
IsOverMainWindow() {
    xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id # $(printf '0x%x' "$window")\$"
}

# The main window is the one window of the program that belongs to no other
# (its message boxes are titled "Mavelo" as well).
FindMainWindow() {
    local id
    for id in $(ShownWindows); do
        xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && continue
        window=$id
        return 0
    done
    return 1
}

# Sets dialog to the window shown over the main window, once there is one.
FindDialog() {
    local id
    for id in $(ShownWindows); do
        if [[ $id != "$window" ]] && IsOverMainWindow "$id"; then
            dialog=$id
            return 0
        fi
    done
    return 1
}

NoDialog() { ! FindDialog; }

# WaitForDialog WHAT: waits for a dialog over the main window (WHAT names it
# when none shows) and gives it the keyboard, as a click on it would.
WaitForDialog() {
    WaitFor 10 FindDialog || Fail "no $1 showed over the main window"
    Xdo windowfocus --sync "$dialog"
}

Title() { xdotool getwindowname "$window" 2>/dev/null; }
TitleIs() { [[ "$(Title)" == "$1" ]]; }
ExpectTitle() {
    WaitFor 10 TitleIs "$1" || Fail "$2: the title is '$(Title)', not '$1'"
}

# The process has ended (until it is waited for it stays a zombie, which
# kill -0 still finds).
Ended() {
    [[ ! -e /proc/$app_pid ]] || grep -q '^State:[[:space:]]*Z' "/proc/$app_pid/status"
}

# Waits for the program to end with success after its window was closed.
ExpectEnded() {
    if ! WaitFor 10 Ended; then
        FindDialog && Fail "$1: the program asked something ($(xdotool getwindowname "$dialog")) and stayed"
        Fail "$1: the program did not end"
    fi
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    ((status == 0)) || Fail "$1: the program ended with status $status"
}

# Closes the main window the way its title bar's close button does: openbox
# closes the focused window on Alt+F4.
CloseWindow() {
    Xdo windowfocus --sync "$window"
    Xdo key --clearmodifiers alt+F4
}

# A palette cell, by its centre in the palette's own pixels: 1 picks the
# outline colour, 3 the fill.
PickColour() {
    Xdo mousemove --sync $((image_x + 123 + $2)) $((image_y - 60 + 17 + $3)) click "$1"
}

# Types NAME into the focused file dialog's name field and accepts it.
TypeFileName() {
    Xdo type --delay 20 "$1"
    Xdo key Return
}

drawing="$work/kresba.mvl"
StartDisplay
StartWindowManager

# 1. A new drawing: a black rectangle and a red ellipse filled yellow, drawn
# with the mouse.
Launch
ExpectTitle "Mavelo" "a new drawing"
ClickPanel 43 44
DragOnImage 100 50 200 120
ClickPanel 44 16
PickColour 1 37 22
PickColour 3 97 22
DragOnImage 250 100 420 260
WaitFor 10 ScreenShows 150 50 000000 || Fail "the rectangle is not on the screen"
WaitFor 10 ScreenShows 335 180 FFFF00 || Fail "the ellipse's yellow inside is not on the screen"
ScreenShows 335 100 FF0000 || Fail "the ellipse's red top edge is not on the screen"
ExpectTitle "*Mavelo" "a drawing with unsaved changes"
GrabDrawing "$shots/drawn.png"

# 2. Ctrl+S asks for a name in the save dialog; a bare name gets .mvl.
Xdo key --clearmodifiers ctrl+s
WaitForDialog "save dialog"
TypeFileName kresba
WaitFor 10 test -s "$drawing" || Fail "Ctrl+S did not write $(basename "$drawing"): $(ls "$work")"
WaitFor 10 NoDialog || Fail "the save dialog stayed open"
ExpectTitle "kresba.mvl – Mavelo" "the saved drawing"
saved_sum=$(md5sum <"$drawing")

# 3. All saved: the window closes without a question.
CloseWindow
ExpectEnded "closing the saved drawing"

# 4. The file opened at start shows the drawing exactly as it was drawn.
Launch "$drawing"
ExpectTitle "kresba.mvl – Mavelo" "the drawing opened at start"
ExpectDrawing "$shots/drawn.png" "the drawing opened at start"

# 5. One more rectangle, then Save As a PNG picture: the picture is the
# drawing exactly, and the drawing stays unsaved, its file untouched.
ClickPanel 43 44
DragOnImage 450 40 600 90
WaitFor 10 ScreenShows 525 40 000000 || Fail "the second rectangle is not on the screen"
ExpectTitle "*kresba.mvl – Mavelo" "the changed drawing"
GrabDrawing "$shots/changed.png"
Xdo key --clearmodifiers ctrl+shift+s
WaitForDialog "save dialog for Ctrl+Shift+S"
TypeFileName obrazok.png
WaitFor 10 test -s "$work/obrazok.png" || Fail "Save As did not write obrazok.png: $(ls "$work")"
WaitFor 10 NoDialog || Fail "the save dialog stayed open after saving a picture"
WaitFor 10 bash -c "identify -format '%wx%h' '$work/obrazok.png' | grep -qx 680x320" ||
    Fail "the picture saved as PNG is $(identify -format '%wx%h' "$work/obrazok.png"), not 680x320"
# (Waited for: the file may still be being written.)
SavedPictureIsDrawing() { [[ "$(DifferentPixels "$work/obrazok.png" "$shots/changed.png")" == 0 ]]; }
WaitFor 10 SavedPictureIsDrawing ||
    Fail "the picture saved as PNG differs from the drawing on the screen in $(DifferentPixels "$work/obrazok.png" "$shots/changed.png") pixels"
ExpectTitle "*kresba.mvl – Mavelo" "the drawing after saving a picture of it"
[[ "$(md5sum <"$drawing")" == "$saved_sum" ]] || Fail "saving a picture changed kresba.mvl"

# Closing asks; Escape is Cancel: the window and the drawing stay.
CloseWindow
WaitForDialog "question about the unsaved changes"
Xdo key Escape
WaitFor 10 NoDialog || Fail "Escape did not take the question away"
Ended && Fail "Cancel ended the program"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || Fail "Cancel did not keep the window"
ExpectTitle "*kresba.mvl – Mavelo" "the drawing after Cancel"
ExpectDrawing "$shots/changed.png" "the drawing after Cancel"
[[ "$(md5sum <"$drawing")" == "$saved_sum" ]] || Fail "Cancel changed kresba.mvl"
Ended && Fail "the program ended after Cancel"

# Closing again, and Discard: the program ends and the file keeps the saved
# drawing. The question's buttons read Save (the default, with the focus),
# Discard and Cancel from left to right, and Tab moves the focus on to
# Discard; space presses the button with the focus. (Return would press
# Save; the buttons carry no underlined letters to reach them by.) Had the
# focus been elsewhere, the program would stay (Cancel) or the file would
# change (Save): both fail below.
CloseWindow
WaitForDialog "question about the unsaved changes (second time)"
Xdo key Tab
Xdo key space
ExpectEnded "Discard"
[[ "$(md5sum <"$drawing")" == "$saved_sum" ]] || Fail "Discard changed kresba.mvl"

# 6. A file that is no drawing (a PNG picture named .mvl), and one in a
# folder that is not there: a message box over the window tells so; after it
# the drawing area is all white and the drawing is a new one, with nothing to
# save. (A name no file has yet, in a folder that is there, is step 9.)
convert -size 680x320 xc:white "$shots/white.png"
cp "$shots/drawn.png" "$work/obrazok.mvl"
for bad in obrazok.mvl chyba/kresba.mvl; do
    Launch "$work/$bad"
    WaitForDialog "message about the $bad that cannot be opened"
    [[ "$(xdotool getwindowname "$dialog")" == Mavelo ]] ||
        Fail "the message about $bad is titled '$(xdotool getwindowname "$dialog")', not 'Mavelo'"
    Xdo key Return
    WaitFor 10 NoDialog || Fail "Return did not close the message about $bad"
    ExpectDrawing "$shots/white.png" "after the message about $bad"
    ExpectTitle "Mavelo" "after the message about $bad"
    CloseWindow
    ExpectEnded "closing the window after the message about $bad"
done

# 7. --export with no display: the picture is the drawing as it was drawn,
# as PNG and as BMP; a drawing that is not there fails with a message and
# writes nothing.
Export() {
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$program" --export "$@" >"$session_dir/export.out" 2>"$session_dir/export.err"
}
for picture in out.png out.bmp; do
    Export "$drawing" "$work/$picture" ||
        Fail "--export to $picture failed with status $?: $(cat "$session_dir/export.err")"
    size=$(identify -format '%wx%h' "$work/$picture") || Fail "--export wrote no picture to $picture"
    [[ "$size" == 680x320 ]] || Fail "--export wrote a $size picture to $picture, not 680x320"
    differ=$(DifferentPixels "$work/$picture" "$shots/drawn.png")
    [[ "$differ" == 0 ]] || Fail "the exported $picture differs from the drawing on the screen in $differ pixels"
done
status=0
Export "$work/chyba.mvl" "$work/chyba.png" || status=$?
((status != 0 && status != 124)) || Fail "--export of a missing drawing ended with status $status"
grep -q 'chyba.mvl' "$session_dir/export.err" ||
    Fail "--export of a missing drawing says nothing about it: '$(cat "$session_dir/export.err")'"
[[ ! -e "$work/chyba.png" ]] || Fail "--export of a missing drawing wrote a picture"

# 8. An export chooses nothing for the next save of the drawing: after a
# picture written with Save As, the question's Save (Return: the default)
# asks for the drawing's name, and a name with a dot of its own gets .mvl
# too; the drawing is written whole and the program ends.
Launch
ClickPanel 43 44
DragOnImage 100 50 200 120
WaitFor 10 ScreenShows 150 50 000000 || Fail "the rectangle before the export is not on the screen"
Xdo key --clearmodifiers ctrl+shift+s
WaitForDialog "save dialog for the export"
TypeFileName nahlad.png
WaitFor 10 test -s "$work/nahlad.png" || Fail "Save As did not write nahlad.png: $(ls "$work")"
WaitFor 10 NoDialog || Fail "the save dialog stayed open after the export"
DragOnImage 300 150 420 260
WaitFor 10 ScreenShows 360 150 000000 || Fail "the rectangle after the export is not on the screen"
GrabDrawing "$shots/before-closing.png"
CloseWindow
WaitForDialog "question about the unsaved changes after the export"
Xdo key Return
# The question goes, and the save dialog (titled otherwise) takes its place.
SaveDialogShows() { FindDialog && [[ "$(xdotool getwindowname "$dialog")" != Mavelo ]]; }
WaitFor 10 SaveDialogShows || Fail "the question's Save showed no save dialog"
Xdo windowfocus --sync "$dialog"
TypeFileName "plan v1.2"
ExpectEnded "saving from the question after an export"
Export "$work/plan v1.2.mvl" "$work/plan.png" ||
    Fail "the question's Save wrote no drawing 'plan v1.2.mvl': $(ls "$work"); $(cat "$session_dir/export.err")"
differ=$(DifferentPixels "$work/plan.png" "$shots/before-closing.png")
[[ "$differ" == 0 ]] || Fail "the drawing saved from the question differs from the screen in $differ pixels"

# 9. A name no file has yet: the window starts a new drawing under it, with
# no message; Ctrl+S writes it there without a dialog. Ctrl+Q asks about
# unsaved changes as closing does: Escape keeps everything, Discard ends the
# program and leaves the saved file as it was.
Launch "$work/nova.mvl"
ExpectTitle "nova.mvl – Mavelo" "a drawing under a name no file has"
NoDialog || Fail "a name no file has brought a message"
ClickPanel 43 44
DragOnImage 100 50 200 120
WaitFor 10 ScreenShows 150 50 000000 || Fail "the rectangle in the new drawing is not on the screen"
ExpectTitle "*nova.mvl – Mavelo" "the new drawing drawn on"
Xdo key --clearmodifiers ctrl+s
ExpectTitle "nova.mvl – Mavelo" "the new drawing after Ctrl+S"
NoDialog || Fail "Ctrl+S asked where to save the drawing under its new name"
GrabDrawing "$shots/nova.png"
nova_sum=$(md5sum <"$work/nova.mvl")
DragOnImage 300 150 420 260
ExpectTitle "*nova.mvl – Mavelo" "the new drawing changed after saving"
Xdo key --clearmodifiers ctrl+q
WaitForDialog "question about the unsaved changes on Ctrl+Q"
Xdo key Escape
WaitFor 10 NoDialog || Fail "Escape did not take Ctrl+Q's question away"
Ended && Fail "Cancel after Ctrl+Q ended the program"
Xdo windowfocus --sync "$window"
Xdo key --clearmodifiers ctrl+q
WaitForDialog "question about the unsaved changes on Ctrl+Q (second time)"
Xdo key Tab
Xdo key space
ExpectEnded "Ctrl+Q and Discard"
[[ "$(md5sum <"$work/nova.mvl")" == "$nova_sum" ]] || Fail "Discard after Ctrl+Q changed nova.mvl"
Export "$work/nova.mvl" "$work/nova.png" || Fail "nova.mvl does not export: $(cat "$session_dir/export.err")"
differ=$(DifferentPixels "$work/nova.png" "$shots/nova.png")
[[ "$differ" == 0 ]] || Fail "the drawing saved under its new name differs from the screen in $differ pixels"

# 10. The drawings opened and saved are in the desktop's recently-used list
# of the session (x_session.sh), read here as the freedesktop bookmark
# format says (the window's test reads it through GLib, as GTK does): each
# with its type and Mavelo among the programs that used it.
python3 - "$XDG_DATA_HOME/recently-used.xbel" "$work" <<'PY' || Fail "the desktop's recently-used list lacks the drawings"
import pathlib, sys, xml.etree.ElementTree as tree
bookmark = "{http://www.freedesktop.org/standards/desktop-bookmarks}"
mime = "{http://www.freedesktop.org/standards/shared-mime-info}"
root = tree.parse(sys.argv[1]).getroot()
if root.tag != "xbel":
    sys.exit(f"the list's root is {root.tag}")
entries = {item.get("href"): item for item in root.findall("bookmark")}
for name in ["kresba.mvl", "nova.mvl", "plan v1.2.mvl"]:
    uri = pathlib.Path(sys.argv[2], name).as_uri()
    item = entries.get(uri)
    if item is None:
        sys.exit(f"no entry for {uri}; the list holds {list(entries)}")
    types = [t.get("type") for t in item.iter(mime + "mime-type")]
    programs = [a.get("name") for a in item.iter(bookmark + "application")]
    if types != ["application/x-mavelo-drawing"] or "Mavelo" not in programs:
        sys.exit(f"{uri}: types {types}, programs {programs}")
PY

echo "PASS: saving, opening, closing with and without changes, bad files, --export, saving after an export, a new name, Ctrl+Q, the desktop's recent list"
