#!/usr/bin/env bash
# Mavelo end to end on a virtual X display: finds the window, draws a
# rectangle with the mouse and checks the screen, then selects an area,
# copies it with Ctrl+C and reads the picture back from the clipboard.
set -euo pipefail
program=${1:?usage: window_e2e.sh PATH_TO_MAVELO}
source "$(dirname "$0")/lib/x_session.sh"

StartMavelo "$program"

# The rectangle tool, then a rectangle from (100,50) to (200,120), 5 pixels wide.
ClickPanel 43 44
DragOnImage 100 50 200 120
WaitFor 10 ScreenShows 150 50 000000 || Fail "the rectangle's top edge is not on the screen"
ScreenShows 150 85 FFFFFF || Fail "the rectangle is filled"
ScreenShows 150 40 FFFFFF || Fail "the rectangle's edge is too wide"
ScreenShows 98 85 000000 || Fail "the rectangle's left edge is missing"

# The selection tool, an area around the rectangle, and the copy command.
ClickPanel 100 44
DragOnImage 80 40 230 140
Xdo key --clearmodifiers ctrl+c

clip="$session_dir/clip.png"
size=$(CopiedPicture "$clip")
[[ "$size" == "150x100" ]] || Fail "the copied picture is $size, not 150x100"
# The inside of the frame stretched onto the picture: the rectangle's top
# edge crosses row 10, its inside is white, the frame's own dashes are left out.
[[ "$(PixelOf "$clip" 70 10)" == "000000" ]] || Fail "the copy misses the rectangle's edge"
[[ "$(PixelOf "$clip" 75 45)" == "FFFFFF" ]] || Fail "the copy's inside is not white"
[[ "$(PixelOf "$clip" 0 0)" == "FFFFFF" ]] || Fail "the copy holds the frame's dashes"
echo "PASS: drawing on the screen and the copied picture on the clipboard"
