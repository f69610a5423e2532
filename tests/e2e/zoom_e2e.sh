#!/usr/bin/env bash
# The zoom and the picture's size under a window manager (openbox), with the
# real pointer and keyboard: Ctrl with the wheel zooms to 800 % around the
# pointer, a line drawn there lands on the pixels pointed at, and the
# picture made smaller through "Veľkosť obrázka…" shows in the middle of
# the window and comes back with Ctrl+Z.
set -euo pipefail
program=${1:?usage: zoom_e2e.sh PATH_TO_MAVELO}
source "$(dirname "$0")/lib/x_session.sh"

StartMavelo "$program" openbox

# Seven notches up with Ctrl at the drawing's pixel (100, 50): 800 %, the
# pixel still under the pointer, so its block starts there.
Xdo mousemove --sync $((image_x + 100)) $((image_y + 50))
Xdo keydown ctrl
for _ in 1 2 3 4 5 6 7; do Xdo click 4; done
Xdo keyup ctrl

# The line tool, then a line 10 pixels to the right: 80 device pixels.
ClickPanel 16 44
DragOnImage 100 50 180 50
# The line is 5 pixels wide, so 40 device pixels of black around its
# middle, and white 4 pixels below it; the view shows 85 x 40 pixels.
WaitFor 10 ScreenShows 140 50 000000 || Fail "the line at 800 % is not where it was drawn"
ScreenShows 140 90 FFFFFF || Fail "the line at 800 % is wider than its 5 pixels"
ScreenShows 100 140 FFFFFF || Fail "the picture below the line is not white"

# Back to 100 %: the line is 10 pixels long at (100, 50).
Xdo key --clearmodifiers ctrl+0
WaitFor 10 ScreenShows 105 50 000000 || Fail "the line does not show at 100 %"
ScreenShows 115 50 FFFFFF || Fail "the line at 100 % is longer than drawn"

# Obrázok, Veľkosť obrázka…: 300 x 200, so the picture sits in the middle
# of the 680 x 320 view, 190 pixels from its sides and 60 from its top and
# bottom, with the window's background round it; Ctrl+Z gives the 680 x 320
# picture back where it was.
Xdo key --clearmodifiers alt+o
Xdo key --clearmodifiers Return
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Veľkosť obrázka$' | head -n 1) ||
    Fail "no dialog for the picture's size"
Xdo windowfocus --sync "$dialog"
Xdo key --clearmodifiers ctrl+a
Xdo type 300
Xdo key --clearmodifiers Tab ctrl+a
Xdo type 200
Xdo key --clearmodifiers Return
NotWhite() { GrabScreen && [[ "$(PixelOf "$session_dir/screen.png" $((image_x + $1)) $((image_y + $2)))" != FFFFFF ]]; }
WaitFor 10 NotWhite 189 100 || Fail "the picture is not in the middle after its new size"
for corner in "190 60" "489 60" "190 259" "489 259"; do
    ScreenShows $corner FFFFFF || Fail "the picture's corner at $corner is not where centring puts it"
done
for beside in "490 100" "300 59" "300 260"; do
    NotWhite $beside || Fail "the picture reaches $beside, beyond its 300 x 200 pixels"
done
ScreenShows 295 110 000000 || Fail "the line went with the new size"
Xdo key --clearmodifiers ctrl+z
WaitFor 10 ScreenShows 400 100 FFFFFF || Fail "Ctrl+Z did not give the picture its size back"
ScreenShows 105 50 000000 || Fail "the line went with the undo of the size"
echo "PASS: zoom with Ctrl and the wheel, a line at 800 %, the picture's size and its undo"
