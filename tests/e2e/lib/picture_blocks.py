#!/usr/bin/env python3
"""Reads the drawing back from a screenshot of a scaled screen.

On a screen scaled by s, the window shows the drawing's pixel i as a block of
whole device pixels: it covers the window's units [o + i, o + i + 1), o being
where the drawing starts, so its block runs from s(o + i) to s(o + i + 1),
both ends rounded half up. This takes a screenshot (binary PPM, as grim
writes it), checks that every block is of one colour, and writes the drawing
as the screen shows it, one pixel a block, to OUTPUT (PPM). A block of two
colours means the window is blurred or its pixels are not where the rule puts
them; the first such block is named and the exit code is 1.

Usage: picture_blocks.py SCREEN.ppm SCALE LEFT TOP WIDTH HEIGHT OUTPUT.ppm
  SCALE      device pixels per unit, exact as a decimal (1, 1.5, 2)
  LEFT TOP   where the drawing starts on the screen, in units
  WIDTH HEIGHT  the drawing's size in its pixels
"""
import math
import sys
from fractions import Fraction

from ppm import read_ppm


def block_edges(scale, origin, count):
    """The first device pixel of each of `count` blocks, and the end of the last."""
    return [math.floor(scale * (origin + i) + Fraction(1, 2)) for i in range(count + 1)]


def read_drawing(screen, scale, left, top, width, height):
    screen_width, screen_height, pixels = screen
    columns = block_edges(scale, left, width)
    rows = block_edges(scale, top, height)
    if columns[0] < 0 or rows[0] < 0 or columns[-1] > screen_width or rows[-1] > screen_height:
        raise ValueError("the drawing does not fit on the screenshot")
    drawing = bytearray()
    for y in range(height):
        first_row = rows[y] * screen_width * 3
        for x in range(width):
            colour = pixels[first_row + columns[x] * 3:first_row + columns[x] * 3 + 3]
            expected = colour * (columns[x + 1] - columns[x])
            for row in range(rows[y], rows[y + 1]):
                start = (row * screen_width + columns[x]) * 3
                block_row = pixels[start:start + len(expected)]
                if block_row != expected:
                    raise ValueError(describe(x, y, columns[x], row, colour, block_row))
            drawing += colour
    return drawing


def describe(x, y, left, row, colour, block_row):
    for offset in range(0, len(block_row), 3):
        if block_row[offset:offset + 3] != colour:
            return (f"pixel ({x},{y}): its block at device ({left},{row}) shows {colour.hex()}"
                    f" and {block_row[offset:offset + 3].hex()} at ({left + offset // 3},{row})")
    return f"pixel ({x},{y})"


def main():
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    scale = Fraction(sys.argv[2])
    left, top, width, height = (int(value) for value in sys.argv[3:7])
    try:
        drawing = read_drawing(read_ppm(sys.argv[1]), scale, left, top, width, height)
    except ValueError as error:
        sys.exit(f"scale {sys.argv[2]}: {error}")
    with open(sys.argv[7], "wb") as file:
        file.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(drawing))


if __name__ == "__main__":
    main()
