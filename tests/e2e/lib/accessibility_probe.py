"""Reads Mavelo's window over the desktop's accessibility bus (AT-SPI), the
way a screen reader does, and drives it with the keyboard through xdotool.

Lists every control with its role, name and state, then checks that each
control says what it is, that the tools are one group of radio buttons, that
the drawing is a named picture, and that Tab, the arrow keys, F10 and Alt with
a letter reach the tools and the menus. Then the object box: it reads
"Žiaden" while no object is chosen and the chosen object's name once the
keyboard chooses one in it, and the three red buttons can be used exactly
while an object is chosen. Every failed check is reported; the exit status is
1 when any failed.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

# The tools in the order the user meets them: the name a screen reader says
# and the hint the tooltip keeps.
TOOLS = [
    ("Ceruzka", "Ceruzka"),
    ("Rovná čiara", "rovná ciara"),
    ("Elipsa", "pri stlačení Shift-u kreslí kružnicu"),
    ("Obdĺžnik", "pri stlačení Shift-u kreslí štvorec"),
    ("Text", "Text"),
    ("Mnohouholník", "Mnohouholník"),
    ("Výber obrázku", "Výber obrázku"),
    ("Výber jednotlivých objektov", "Výber jednotlivých objektov"),
]
TOOL_GROUP = "Nástroje"
WIDTH_BOX = "Hrúbka obrysovej čiary"
# The other controls of the tool panel, and the drawing: name and role.
CONTROLS = [
    ("Paleta farieb", "image"),
    ("Výber ďalších farieb", "push button"),
    ("Farba obrysu", "image"),
    ("Farba výplne", "image"),
    (WIDTH_BOX, "combo box"),
    ("Typ výplne", "combo box"),
    ("Vybraný objekt", "combo box"),
    ("Posun vybratého objektu o úroveň nahor", "push button"),
    ("Posun vybratého objektu o úroveň nadol", "push button"),
    ("Zmazanie vybratého objektu", "push button"),
    ("Kresba", "image"),
]
# Roles of the things a user operates or reads as a whole: each needs a name.
NAMED_ROLES = {
    "push button", "toggle button", "radio button", "check box", "combo box",
    "image", "menu", "menu item", "spin button", "slider", "page tab",
}
OBJECT_BOX = "Vybraný objekt"
NO_OBJECT = "Žiaden"
OBJECT_TOOL = "Výber jednotlivých objektov"
# The buttons that act on the chosen object, by the names a screen reader says.
RED_BUTTONS = [
    "Posun vybratého objektu o úroveň nahor",
    "Posun vybratého objektu o úroveň nadol",
    "Zmazanie vybratého objektu",
]
WAIT_SECONDS = 10  # generous: the test may share the machine with many others
# Newer AT-SPI names the push button role "button".
ROLE_ALIASES = {"button": "push button"}

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", flush=True)


def states_of(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def role_of(node):
    role = node.getRoleName()
    return ROLE_ALIASES.get(role, role)


def walk(node):
    """The node and everything under it, but not the items of a combo box's
    list: they only say their text and make every walk slow."""
    yield node
    if role_of(node) == "list":
        return
    for child in node:
        if child is not None:
            yield from walk(child)


def describe(node):
    states = sorted(states_of(node) & {
        "checked", "checkable", "focused", "focusable", "showing", "sensitive"})
    return f"{role_of(node)} | {node.name!r} | {node.description!r} | {' '.join(states)}"


def find_window():
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or "mavelo" not in (app.name or "").lower():
                continue
            # Live answers from the program, not a copy kept from earlier.
            app.set_cache_mask(Atspi.Cache.NONE)
            for window in app:
                if window is not None and window.name == "Mavelo":
                    return app, window
        time.sleep(0.2)
    print("FAIL: no accessible window named Mavelo on the accessibility bus")
    sys.exit(1)


def nodes_named(window, name):
    return [node for node in walk(window) if node.name == name]


def the_node(window, name, role):
    found = [node for node in nodes_named(window, name) if role_of(node) == role]
    if len(found) != 1:
        roles = [role_of(node) for node in nodes_named(window, name)]
        fail(f"expected one {role} named {name!r}, found roles {roles}")
        return None
    return found[0]


def wait_until(condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


def click_on(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True, timeout=10)


def focused_node(window):
    for node in walk(window):
        if "focused" in states_of(node):
            return node
    return None


def focused_name(window):
    node = focused_node(window)
    return None if node is None else node.name


def checked_tools(window):
    return [node.name for node in walk(window)
            if role_of(node) in ("radio button", "check box", "toggle button")
            and "checked" in states_of(node)]


def list_controls(window):
    print("Controls as the accessibility bus shows them (role | name | description | states):")
    for node in walk(window):
        print(f"  {describe(node)}")


def check_names(window):
    for node in walk(window):
        if role_of(node) in NAMED_ROLES and not (node.name or "").strip():
            fail(f"a {role_of(node)} has no name (description {node.description!r})")
    for name, role in CONTROLS:
        the_node(window, name, role)


def check_tools(window):
    buttons = [the_node(window, name, "radio button") for name, _ in TOOLS]
    for (name, hint), button in zip(TOOLS, buttons):
        if button is not None and button.description != hint:
            fail(f"the {name!r} button's hint is {button.description!r}, not {hint!r}")
    parents = {button.parent.name for button in buttons if button is not None}
    if parents != {TOOL_GROUP}:
        fail(f"the tool buttons are not one group named {TOOL_GROUP!r}: parents {parents}")
    if checked_tools(window) != ["Ceruzka"]:
        fail(f"at start the checked tools are {checked_tools(window)}, not the pencil alone")


def expect_tool(window, name, width_box_usable, how):
    if not wait_until(lambda: checked_tools(window) == [name]):
        fail(f"after {how} the checked tools are {checked_tools(window)}, not {name!r}")
    box = the_node(window, WIDTH_BOX, "combo box")
    if box is not None and ("sensitive" in states_of(box)) != width_box_usable:
        fail(f"after {how} the width box is {'not ' if width_box_usable else ''}usable")


def check_tool_keys(window):
    for _ in range(8):
        if focused_name(window) in dict(TOOLS):
            break
        key("Tab")
        time.sleep(0.2)
    if not wait_until(lambda: focused_name(window) == "Ceruzka"):
        fail(f"Tab does not reach the chosen tool; the focus is on {focused_name(window)!r}")
        return
    key("Right")
    expect_tool(window, "Elipsa", True, "Right from the pencil")
    key("Down")
    expect_tool(window, "Obdĺžnik", True, "Down from the ellipse")
    if focused_name(window) != "Obdĺžnik":
        fail(f"the focus did not follow the arrow keys: it is on {focused_name(window)!r}")
    selection = the_node(window, "Výber obrázku", "radio button")
    if selection is not None:
        click_on(selection)
        expect_tool(window, "Výber obrázku", False, "a click on the selection tool")


def object_box_text(window):
    """What the object box shows: it is an editable combo box, and its text
    is that of its edit field."""
    box = the_node(window, OBJECT_BOX, "combo box")
    if box is None:
        return None
    fields = [child for child in box if child is not None and role_of(child) == "text"]
    if len(fields) != 1:
        return f"(the box has {len(fields)} text fields)"
    return fields[0].queryText().getText(0, -1)


def red_buttons_usable(window):
    """Which of the red buttons can be used, by name."""
    usable = []
    for name in RED_BUTTONS:
        button = the_node(window, name, "push button")
        if button is not None and "sensitive" in states_of(button):
            usable.append(name)
    return usable


def expect_object_box(window, text, how):
    """The box reads `text` and the red buttons follow: usable only while an
    object is chosen, and the arrows only towards a neighbour. The drawings
    here hold one object, which has none: only the cross can act on it."""
    if not wait_until(lambda: object_box_text(window) == text):
        fail(f"{how}: the object box reads {object_box_text(window)!r}, not {text!r}")
    usable = [] if text == NO_OBJECT else [RED_BUTTONS[2]]
    if not wait_until(lambda: red_buttons_usable(window) == usable):
        fail(f"{how}: the red buttons that can be used are {red_buttons_usable(window)}, "
             f"not {usable}")


def drag_on(node, start, end):
    """A drag with the left button between two points of `node`, given as
    fractions of its size."""
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    points = [(x + int(width * fx), y + int(height * fy)) for fx, fy in (start, end)]
    (x1, y1), (x2, y2) = points
    for command in (["mousemove", "--sync", str(x1), str(y1), "mousedown", "1"],
                    ["mousemove", "--sync", str((x1 + x2) // 2), str((y1 + y2) // 2)],
                    ["mousemove", "--sync", str(x2), str(y2), "mouseup", "1"]):
        subprocess.run(["xdotool", *command], check=True, timeout=10)


def check_object_box_at_start(window):
    expect_object_box(window, NO_OBJECT, "at start")


def check_object_keys(window):
    """One rectangle, chosen and unchosen from the object box by keyboard."""
    rectangle_tool = the_node(window, "Obdĺžnik", "radio button")
    drawing = the_node(window, "Kresba", "image")
    if rectangle_tool is None or drawing is None:
        return
    click_on(rectangle_tool)
    expect_tool(window, "Obdĺžnik", True, "a click on the rectangle tool")
    drag_on(drawing, (0.2, 0.2), (0.5, 0.6))
    expect_object_box(window, NO_OBJECT, "after drawing a rectangle")
    for _ in range(8):
        if focused_name(window) == OBJECT_BOX:
            break
        key("Tab")
        time.sleep(0.2)
    if not wait_until(lambda: focused_name(window) == OBJECT_BOX):
        fail(f"Tab does not reach the object box; the focus is on {focused_name(window)!r}")
        return
    key("Down")
    expect_object_box(window, "1 Obdĺžnik", "Down in the object box")
    if not wait_until(lambda: checked_tools(window) == [OBJECT_TOOL]):
        fail(f"choosing an object in the box leaves the checked tools {checked_tools(window)}, "
             f"not the object tool")
    key("Up")
    expect_object_box(window, NO_OBJECT, "Up in the object box")
    key("Down")
    expect_object_box(window, "1 Obdĺžnik", "Down again in the object box")
    key("Escape")
    expect_object_box(window, NO_OBJECT, "Escape in the object box")


def popup_titles(window):
    """The titles of the menus that are open on the screen now."""
    return [node.parent.name for node in walk(window)
            if role_of(node) == "popup menu" and "showing" in states_of(node)]


# The Edit menu's items as a screen reader reads them, and whether each can
# be used in a new drawing: the ones on the chosen object cannot; choosing
# every object can, whatever the tool.
EDIT_ITEMS = [("Spät", True), ("Opakovat", True), ("Vystrihnúť", False), ("Kopirovat", True),
              ("Prilepiť", True), ("Duplikovať", False), ("Vybrať všetko", True),
              ("Bez šípky", True), ("Šípka na konci", True), ("Šípka na začiatku", True),
              ("Šípky na oboch koncoch", True)]


def open_menu_items(window, title):
    """The items of the open menu `title`: (name, enabled) each."""
    for node in walk(window):
        if role_of(node) == "popup menu" and "showing" in states_of(node) and \
                node.parent.name == title:
            return [(item.name, "enabled" in states_of(item)) for item in node
                    if item is not None and role_of(item) == "menu item"]
    return []


def check_menu_keys(window):
    for keys, title in (("F10", "Súbor"), ("alt+s", "Súbor"), ("alt+p", "Úpravy")):
        key(keys)
        if not wait_until(lambda: popup_titles(window) == [title]):
            fail(f"{keys} does not open the {title!r} menu; open: {popup_titles(window)}")
        if title == "Úpravy" and not wait_until(
                lambda: open_menu_items(window, title) == EDIT_ITEMS):
            fail(f"the Edit menu reads {open_menu_items(window, title)}, not {EDIT_ITEMS}")
        key("Escape")
        key("Escape")
        wait_until(lambda: popup_titles(window) == [])


ARROW_ITEMS = ["Bez šípky", "Šípka na konci", "Šípka na začiatku", "Šípky na oboch koncoch"]


def checked_arrow_items(window):
    """The Edit menu's choices of arrowheads that read as checked."""
    return [node.name for node in walk(window)
            if node.name in ARROW_ITEMS and "checked" in states_of(node)]


def open_edit_menu(window):
    key("alt+p")
    return wait_until(lambda: popup_titles(window) == ["Úpravy"])


def check_arrow_items(window):
    """The choice of arrowheads reads as four items of the Edit menu, the one
    in force checked; an item's letter picks it, which then reads as
    checked."""
    if not open_edit_menu(window):
        fail(f"alt+p does not open the Edit menu; open: {popup_titles(window)}")
        return
    for name in ARROW_ITEMS:
        the_node(window, name, "menu item")
    if checked_arrow_items(window) != ["Bez šípky"]:
        fail(f"at start the checked choice of arrowheads is {checked_arrow_items(window)}")
    for letter, name in (("c", "Šípka na konci"), ("b", "Bez šípky")):
        key(letter)
        wait_until(lambda: popup_titles(window) == [])
        if not open_edit_menu(window):
            fail("the Edit menu does not open again")
            return
        if not wait_until(lambda: checked_arrow_items(window) == [name]):
            fail(f"after {letter!r} the checked choice is {checked_arrow_items(window)}, "
                 f"not {name!r}")
    key("Escape")
    key("Escape")
    wait_until(lambda: popup_titles(window) == [])


def check_object_count(window):
    """Two more rectangles beside the first, then Ctrl+A: the object box
    reads how many are chosen, in Slovak's plural."""
    rectangle_tool = the_node(window, "Obdĺžnik", "radio button")
    drawing = the_node(window, "Kresba", "image")
    if rectangle_tool is None or drawing is None:
        return
    click_on(rectangle_tool)
    for start, end in (((0.6, 0.1), (0.7, 0.3)), ((0.75, 0.5), (0.9, 0.8))):
        drag_on(drawing, start, end)
    key("ctrl+a")
    if not wait_until(lambda: object_box_text(window) == "3 objekty"):
        fail(f"Ctrl+A over three rectangles: the object box reads "
             f"{object_box_text(window)!r}, not '3 objekty'")
    key("Escape")
    expect_object_box(window, NO_OBJECT, "Escape after Ctrl+A")


def main():
    _, window = find_window()
    list_controls(window)
    check_names(window)
    check_object_box_at_start(window)
    check_tools(window)
    check_tool_keys(window)
    check_menu_keys(window)
    check_object_keys(window)
    check_arrow_items(window)
    check_object_count(window)
    if failures:
        print(f"{len(failures)} accessibility checks failed")
        sys.exit(1)
    print("PASS: names, roles and states on the accessibility bus; the tools, the menus and "
          "their items, the object box, the choice of arrowheads by keyboard and the count of "
          "chosen objects")


main()
