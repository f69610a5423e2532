"""Reads over the desktop's accessibility bus (AT-SPI) what a screen reader
hears of one running Mavelo: the object box's text, or the control that has
the keyboard. The end-to-end test of the object tool asks it after each step.

Usage: object_box_probe.py PID box-reads TEXT
           waits until the object box ("Vybraný objekt") reads TEXT
       object_box_probe.py PID focus-on NAME [SECONDS]
           waits until the control named NAME has the keyboard
       object_box_probe.py PID focused
           prints the name of the control that has the keyboard
       object_box_probe.py PID tool-is NAME
           waits until the tool named NAME is the one checked

PID is the program's process: a program ended a moment ago may still be on
the bus. The waits last up to 10 seconds unless told; on failure they print what was read
last and the exit status is 1.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

BOX = "Vybraný objekt"
WAIT_SECONDS = 10  # generous: the test may share the machine with many others


def find_window(pid):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            # Live answers from the program, not a copy kept from earlier.
            app.set_cache_mask(Atspi.Cache.NONE)
            for window in app:
                if window is not None and window.getRoleName() == "frame":
                    return window
        time.sleep(0.2)
    sys.exit(f"no window of process {pid} on the accessibility bus")


def walk(node):
    """The node and everything under it, but not the items of a combo box's
    list: they only say their text and make every walk slow."""
    yield node
    if node.getRoleName() == "list":
        return
    for child in node:
        if child is not None:
            yield from walk(child)


def box_text(window):
    """The object box is an editable combo box: what it shows is the text of
    its edit field, the one text among its children."""
    for node in walk(window):
        if node.name == BOX and node.getRoleName() == "combo box":
            for child in node:
                if child is not None and child.getRoleName() == "text":
                    return child.queryText().getText(0, -1)
            return "(an object box without a text field)"
    return "(no object box)"


def focused(window):
    """The first control in the window that has the keyboard; the edit field
    of a combo box comes after the box, so the box is named."""
    for node in walk(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "frame":
            return node.name
    return "(nothing)"


def checked_tools(window):
    return ", ".join(node.name for node in walk(window)
                     if node.getRoleName() == "radio button"
                     and node.getState().contains(pyatspi.STATE_CHECKED))


def wait_for(read, expected, what, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        seen = read()
        if seen == expected:
            return
        if time.monotonic() > deadline:
            sys.exit(f"{what} {seen!r}, not {expected!r}")
        time.sleep(0.1)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    window = find_window(int(sys.argv[1]))
    command, arguments = sys.argv[2], sys.argv[3:]
    if command == "box-reads" and len(arguments) == 1:
        wait_for(lambda: box_text(window), arguments[0], "the object box reads")
    elif command == "focus-on" and len(arguments) in (1, 2):
        seconds = float(arguments[1]) if len(arguments) == 2 else WAIT_SECONDS
        wait_for(lambda: focused(window), arguments[0], "the keyboard is on", seconds)
    elif command == "tool-is" and len(arguments) == 1:
        wait_for(lambda: checked_tools(window), arguments[0], "the checked tools are")
    elif command == "focused" and not arguments:
        print(focused(window))
    else:
        sys.exit(__doc__)


main()
