#!/usr/bin/env bash
# Mavelo as a screen reader meets it: the real program on a virtual X display
# under openbox, its controls read over the desktop's accessibility bus
# (AT-SPI) and driven with keys, as a keyboard user drives them.
set -euo pipefail
program=${1:?usage: accessibility_e2e.sh PATH_TO_MAVELO}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/lib/own_session.sh"
InOwnSession MAVELO_A11Y_SESSION "$0" "$@"

source "$here/lib/x_session.sh"
# Qt speaks to the accessibility bus only when asked to; a desktop asks
# through its settings, the test through Qt's own switch.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
StartMavelo "$program" openbox
# The system's Python, where Debian installs the AT-SPI bindings.
/usr/bin/python3 "$here/lib/accessibility_probe.py" || Fail "the window is not usable by screen reader and keyboard"
