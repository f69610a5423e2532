#!/usr/bin/env bash
# Makes docs/screenshot.png: Mavelo with a small drawing in it, on a virtual X
# display, drawn through the mouse and keyboard as a person would.
# Usage: scripts/screenshot.sh [PATH_TO_MAVELO]   (default: build/app/mavelo, built when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/mavelo}
if [[ ! -x "$program" ]]; then
    scripts/setup.sh --tests   # the virtual display and its tools
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target mavelo --parallel "$(nproc)"
fi
source tests/e2e/lib/x_session.sh

# A palette cell, by its centre in the palette's own pixels.
PickColour() { # BUTTON X Y  (1 outline, 3 fill)
    Xdo mousemove --sync $((image_x + 123 + $2)) $((image_y - 60 + 17 + $3)) click "$1"
}
ClickImage() {
    Xdo mousemove --sync $((image_x + $1)) $((image_y + $2)) click --repeat "${3:-1}" 1
}

StartMavelo "$program"

ClickPanel 43 44            # rectangle
PickColour 1 37 7           # maroon outline
PickColour 3 82 22          # light blue fill
DragOnImage 40 40 200 150

ClickPanel 44 16            # ellipse
PickColour 1 37 22          # red outline
PickColour 3 97 22          # yellow fill
DragOnImage 230 60 380 190

ClickPanel 72 44            # polygon
PickColour 1 67 7           # green outline
PickColour 3 67 22          # lime fill
ClickImage 430 210
ClickImage 480 70
ClickImage 560 150
ClickImage 520 270 2

ClickPanel 16 16            # pencil
PickColour 1 52 7           # purple
Xdo mousemove --sync $((image_x + 50)) $((image_y + 260)) mousedown 1
for step in $(seq 1 16); do
    x=$((50 + step * 20)) y=$((260 + (step % 2) * 30 - 15))
    Xdo mousemove --sync $((image_x + x)) $((image_y + y))
done
Xdo mouseup 1

ClickPanel 16 44            # straight line
PickColour 1 7 7            # black
DragOnImage 600 40 660 290

ClickPanel 72 16            # text: the dialog asks for it
ClickImage 240 25
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Text$' | head -n 1) ||
    Fail "the text dialog did not open"
Xdo windowfocus --sync "$dialog"
Xdo type --delay 20 "Ahoj, Mavelo!"
eval "$(Xdo getwindowgeometry --shell "$dialog")"
Xdo mousemove --sync $((X + 86)) $((Y + 65)) click 1
DialogGone() { [[ -z "$(xdotool search --onlyvisible --name '^Text$' || true)" ]]; }
WaitFor 10 DialogGone || Fail "the text dialog stayed open"

Xdo mousemove --sync $((image_x + 612)) $((image_y + 203))
sleep 0.3
mkdir -p docs
import -window root -crop "${window_width}x${window_height}+${window_x}+${window_y}" +repage \
    docs/screenshot.png
echo "docs/screenshot.png: ${window_width}x${window_height}"
