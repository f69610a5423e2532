#!/usr/bin/env python3
"""A pointer and a keyboard for a Wayland compositor that has none.

A headless compositor has no input devices, so its seat offers no pointer
and no keyboard, and a program on it gets no clicks or keys. This client
adds a virtual pointer (zwlr_virtual_pointer_v1) and a virtual keyboard
(zwp_virtual_keyboard_v1), as remote-desktop tools do, keeps them for as long
as it runs, and moves, clicks and types on commands read from standard input,
one a line:

    point X Y     pointer to the centre of the screen's device pixel (X, Y)
    down | up     left button pressed | released
    key ctrl+c    the key chord: modifiers pressed in order, released in reverse

It answers "ready" once the devices exist and "ok" after each command, when
the compositor has taken it in. It speaks the Wayland wire protocol itself,
so it needs nothing but Python.

Usage: wayland_input.py SCALE WIDTH HEIGHT: the scale of the compositor's
one output and its size in device pixels
"""
import array
import os
import socket
import struct
import sys
import time
from fractions import Fraction

DISPLAY_ID = 1
# Absolute positions go out as fractions of the screen, in this many steps
# per logical unit: fine enough that an aim at a device pixel's centre stays
# far from its edges at any scale.
STEPS_PER_UNIT = 2400
BUTTON_LEFT = 0x110  # the kernel's BTN_LEFT
# Kernel key codes of the keys a chord may name; the keymap below maps them.
KEY_CODES = {"ctrl": 29, "shift": 42, "alt": 56, "c": 46, "v": 47, "z": 44, "y": 21}
# The compositor passes a virtual keyboard's modifier state on as the client
# sets it, not as its keys imply: these are the keymap's modifier masks.
MODIFIER_MASKS = {"shift": 0x1, "ctrl": 0x4, "alt": 0x8}
KEYMAP = b"""xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us" };
};
"""


class ProtocolError(Exception):
    pass


class Connection:
    """One client connection: numbered objects, messages out, events in."""

    def __init__(self):
        path = os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"])
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.next_id = DISPLAY_ID + 1
        self.buffer = b""
        self.globals = {}
        self.callbacks = set()
        self.done_callbacks = set()

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, object_id, opcode, body=b"", fd=None):
        header = struct.pack("=II", object_id, (8 + len(body)) << 16 | opcode)
        ancillary = []
        if fd is not None:
            ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", [fd]))]
        self.socket.sendmsg([header + body], ancillary)

    def sync(self):
        """Returns once the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.callbacks.add(callback)
        self.send(DISPLAY_ID, 0, uint(callback))
        while callback not in self.done_callbacks:
            self.read_event()

    def read_event(self):
        while len(self.buffer) < 8:
            self.receive()
        object_id, size_opcode = struct.unpack("=II", self.buffer[:8])
        size, opcode = size_opcode >> 16, size_opcode & 0xFFFF
        while len(self.buffer) < size:
            self.receive()
        body, self.buffer = self.buffer[8:size], self.buffer[size:]
        self.dispatch(object_id, opcode, body)

    def receive(self):
        data = self.socket.recv(65536)
        if not data:
            raise ProtocolError("the compositor closed the connection")
        self.buffer += data

    def dispatch(self, object_id, opcode, body):
        if object_id == DISPLAY_ID and opcode == 0:
            culprit, code = struct.unpack("=II", body[:8])
            message = read_string(body, 8)
            raise ProtocolError(f"object {culprit}: error {code}: {message}")
        if object_id == self.registry and opcode == 0:
            name, = struct.unpack("=I", body[:4])
            interface = read_string(body, 4)
            self.globals.setdefault(interface, name)
        elif object_id in self.callbacks and opcode == 0:
            self.callbacks.discard(object_id)
            self.done_callbacks.add(object_id)

    def bind(self, interface, version):
        if interface not in self.globals:
            raise ProtocolError(f"the compositor offers no {interface}")
        object_id = self.new_id()
        body = uint(self.globals[interface]) + string(interface) + uint(version) + uint(object_id)
        self.send(self.registry, 0, body)
        return object_id

    def open_registry(self):
        self.registry = self.new_id()
        self.send(DISPLAY_ID, 1, uint(self.registry))
        self.sync()


def uint(value):
    return struct.pack("=I", value)


def string(text):
    data = text.encode() + b"\0"
    return uint(len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(body, offset):
    length, = struct.unpack("=I", body[offset:offset + 4])
    return body[offset + 4:offset + 4 + length - 1].decode()


def milliseconds():
    return int(time.monotonic() * 1000) & 0xFFFFFFFF


class Devices:
    """The virtual pointer and keyboard on the compositor's seat."""

    def __init__(self, connection, scale, width, height):
        self.connection = connection
        self.scale = scale
        self.extent = (self.steps(width), self.steps(height))
        connection.open_registry()
        seat = connection.bind("wl_seat", 1)
        pointers = connection.bind("zwlr_virtual_pointer_manager_v1", 1)
        keyboards = connection.bind("zwp_virtual_keyboard_manager_v1", 1)
        self.pointer = connection.new_id()
        connection.send(pointers, 0, uint(seat) + uint(self.pointer))
        self.keyboard = connection.new_id()
        connection.send(keyboards, 0, uint(seat) + uint(self.keyboard))
        self.send_keymap()
        connection.sync()

    def send_keymap(self):
        keymap = os.memfd_create("keymap")
        os.write(keymap, KEYMAP + b"\0")
        xkb_v1 = 1
        self.connection.send(self.keyboard, 0, uint(xkb_v1) + uint(len(KEYMAP) + 1), fd=keymap)
        os.close(keymap)

    def steps(self, device_position):
        return round(Fraction(device_position) / self.scale * STEPS_PER_UNIT)

    def point(self, x, y):
        """Moves the pointer to the centre of device pixel (x, y)."""
        body = uint(milliseconds()) + uint(self.steps(x + 0.5)) + uint(self.steps(y + 0.5))
        self.connection.send(self.pointer, 1, body + uint(self.extent[0]) + uint(self.extent[1]))
        self.connection.send(self.pointer, 4)  # frame

    def button(self, pressed):
        body = uint(milliseconds()) + uint(BUTTON_LEFT) + uint(1 if pressed else 0)
        self.connection.send(self.pointer, 2, body)
        self.connection.send(self.pointer, 4)

    def chord(self, keys):
        names = keys.lower().split("+")
        held = 0
        for name in names:
            self.key(KEY_CODES[name], True)
            held |= MODIFIER_MASKS.get(name, 0)
            self.modifiers(held)
        for name in reversed(names):
            self.key(KEY_CODES[name], False)
            held &= ~MODIFIER_MASKS.get(name, 0)
            self.modifiers(held)

    def key(self, code, pressed):
        self.connection.send(self.keyboard, 1, uint(milliseconds()) + uint(code) + uint(int(pressed)))

    def modifiers(self, depressed):
        self.connection.send(self.keyboard, 2, uint(depressed) + uint(0) + uint(0) + uint(0))


def run(devices, commands):
    for line in commands:
        words = line.split()
        if not words:
            continue
        if words[0] == "point" and len(words) == 3:
            devices.point(int(words[1]), int(words[2]))
        elif words[0] in ("down", "up") and len(words) == 1:
            devices.button(words[0] == "down")
        elif words[0] == "key" and len(words) == 2:
            devices.chord(words[1])
        else:
            raise ProtocolError(f"unknown command: {line.strip()}")
        devices.connection.sync()
        print("ok", flush=True)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: wayland_input.py SCALE WIDTH HEIGHT")
    try:
        scale = Fraction(sys.argv[1])
        devices = Devices(Connection(), scale, int(sys.argv[2]), int(sys.argv[3]))
        print("ready", flush=True)
        run(devices, sys.stdin)
    except (ProtocolError, OSError, KeyError, ValueError) as error:
        sys.exit(f"wayland_input.py: {error}")


if __name__ == "__main__":
    main()
