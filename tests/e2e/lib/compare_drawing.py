#!/usr/bin/env python3
"""Compares the drawing as the screen shows it with the picture it should be,
pixel for pixel, leaving out the chosen object's mark.

The mark is a dashed black and white outline one pixel outside the box the
chosen object's pixels take, drawn over the picture on the screen only. With
BOX given, the 1-pixel ring just outside it must show the mark (black or
white pixels only, at least one of them differing from the picture) and every
other pixel must be the expected one; without BOX there is no mark and every
pixel must be.

Usage: compare_drawing.py SCREEN.ppm EXPECTED.ppm [BOX]
  SCREEN, EXPECTED  binary PPM pictures of one size
  BOX               WIDTHxHEIGHT+LEFT+TOP, the chosen object's box
Exit status 0 when they agree, 1 with the first difference named when not.
"""
import re
import sys

from ppm import read_ppm

BLACK, WHITE = b"\x00\x00\x00", b"\xff\xff\xff"


def ring(box, width, height):
    """The pixels of the 1-pixel ring around `box` that lie on the picture."""
    match = re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", box)
    if not match:
        raise ValueError(f"{box!r} is no box WIDTHxHEIGHT+LEFT+TOP")
    box_width, box_height, left, top = (int(value) for value in match.groups())
    right, bottom = left + box_width, top + box_height  # just past the box
    points = set()
    for x in range(left - 1, right + 1):
        points.update({(x, top - 1), (x, bottom)})
    for y in range(top - 1, bottom + 1):
        points.update({(left - 1, y), (right, y)})
    return sorted((x, y) for x, y in points if 0 <= x < width and 0 <= y < height)


def colour(pixels, width, x, y):
    start = (y * width + x) * 3
    return bytes(pixels[start:start + 3])


def check(screen_path, expected_path, box):
    width, height, screen = read_ppm(screen_path)
    expected_size = read_ppm(expected_path)
    if expected_size[:2] != (width, height):
        return f"the screen's drawing is {width}x{height}, the expected one {expected_size[0]}x{expected_size[1]}"
    expected = expected_size[2]
    if box is not None:
        mark = ring(box, width, height)
        not_mark = [(x, y) for x, y in mark if colour(screen, width, x, y) not in (BLACK, WHITE)]
        if not_mark:
            x, y = not_mark[0]
            return (f"{len(not_mark)} pixels of the mark around {box} are neither black nor white,"
                    f" the first at ({x},{y}): {colour(screen, width, x, y).hex()}")
        if all(colour(screen, width, x, y) == colour(expected, width, x, y) for x, y in mark):
            return f"no mark shows around {box}"
        # The ring is left out: both pictures get the same pixels there.
        for x, y in mark:
            start = (y * width + x) * 3
            screen[start:start + 3] = expected[start:start + 3]
    if screen == expected:
        return None
    differ = [i for i in range(width * height) if screen[3 * i:3 * i + 3] != expected[3 * i:3 * i + 3]]
    x, y = differ[0] % width, differ[0] // width
    xs, ys = [i % width for i in differ], [i // width for i in differ]
    return (f"{len(differ)} pixels differ{' outside the mark' if box else ''},"
            f" within x {min(xs)}..{max(xs)}, y {min(ys)}..{max(ys)}; the first at ({x},{y}):"
            f" the screen shows {colour(screen, width, x, y).hex()},"
            f" expected {colour(expected, width, x, y).hex()}")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    try:
        problem = check(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None)
    except (OSError, ValueError) as error:
        sys.exit(str(error))
    if problem:
        sys.exit(problem)


if __name__ == "__main__":
    main()
