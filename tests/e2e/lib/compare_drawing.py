#!/usr/bin/env python3
"""Compares the drawing as the screen shows it with the picture it should be,
pixel for pixel, leaving out the chosen object's mark and its handles.

The mark is a dashed black and white outline one pixel outside the box the
chosen object's pixels take, drawn over the picture on the screen only; its
handles are black squares of 3 x 3 pixels in a white ring, 5 x 5 in all,
centred on the outline's corners and the middles of its sides, or for a
straight line on its two ends. With BOX given, the 1-pixel ring just outside
it must show the mark (black or white pixels only, at least one of them
differing from the picture), each handle must show exactly, and every other
pixel must be the expected one; without BOX there is no mark and every pixel
must be.

Usage: compare_drawing.py SCREEN.ppm EXPECTED.ppm [BOX [ENDS]]
  SCREEN, EXPECTED  binary PPM pictures of one size
  BOX               WIDTHxHEIGHT+LEFT+TOP, the chosen object's box
  ENDS              X1,Y1,X2,Y2: the chosen object is a straight line with
                    these ends, its two handles
Exit status 0 when they agree, 1 with the first difference named when not.
"""
import re
import sys

from ppm import read_ppm

BLACK, WHITE = b"\x00\x00\x00", b"\xff\xff\xff"


def parse_box(box):
    """LEFT, TOP, RIGHT and BOTTOM (just past the box) of WIDTHxHEIGHT+LEFT+TOP."""
    match = re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)", box)
    if not match:
        raise ValueError(f"{box!r} is no box WIDTHxHEIGHT+LEFT+TOP")
    box_width, box_height, left, top = (int(value) for value in match.groups())
    return left, top, left + box_width, top + box_height


def handle_centres(box, ends):
    """Where the handles are: a line's two ends, or the outline's corners and
    the middles of its sides."""
    if ends is not None:
        x1, y1, x2, y2 = (int(value) for value in ends.split(","))
        return [(x1, y1), (x2, y2)]
    left, top, right, bottom = parse_box(box)
    left, top = left - 1, top - 1
    across, down = (left + right) // 2, (top + bottom) // 2
    return [(left, top), (right, top), (right, bottom), (left, bottom),
            (across, top), (right, down), (across, bottom), (left, down)]


def handle_pixels(centres, width, height):
    """Each pixel of the handles on the picture and the colour it must show."""
    pixels = {}
    for cx, cy in centres:
        for y in range(cy - 2, cy + 3):
            for x in range(cx - 2, cx + 3):
                if not (0 <= x < width and 0 <= y < height):
                    continue
                inner = max(abs(x - cx), abs(y - cy)) <= 1
                if inner or pixels.get((x, y)) != BLACK:
                    pixels[(x, y)] = BLACK if inner else WHITE
    return pixels


def ring(box, width, height):
    """The pixels of the 1-pixel ring around `box` that lie on the picture."""
    left, top, right, bottom = parse_box(box)
    points = set()
    for x in range(left - 1, right + 1):
        points.update({(x, top - 1), (x, bottom)})
    for y in range(top - 1, bottom + 1):
        points.update({(left - 1, y), (right, y)})
    return sorted((x, y) for x, y in points if 0 <= x < width and 0 <= y < height)


def colour(pixels, width, x, y):
    start = (y * width + x) * 3
    return bytes(pixels[start:start + 3])


def check(screen_path, expected_path, box, ends=None):
    width, height, screen = read_ppm(screen_path)
    expected_size = read_ppm(expected_path)
    if expected_size[:2] != (width, height):
        return f"the screen's drawing is {width}x{height}, the expected one {expected_size[0]}x{expected_size[1]}"
    expected = expected_size[2]
    if box is not None:
        handles = handle_pixels(handle_centres(box, ends), width, height)
        wrong = [(x, y) for (x, y), shows in handles.items() if colour(screen, width, x, y) != shows]
        if wrong:
            x, y = sorted(wrong)[0]
            return (f"{len(wrong)} pixels of the handles of {box} show wrong, the first at ({x},{y}):"
                    f" {colour(screen, width, x, y).hex()} for {handles[(x, y)].hex()}")
        for x, y in handles:
            start = (y * width + x) * 3
            screen[start:start + 3] = expected[start:start + 3]
        mark = [point for point in ring(box, width, height) if point not in handles]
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
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(__doc__)
    try:
        problem = check(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) >= 4 else None,
                        sys.argv[4] if len(sys.argv) == 5 else None)
    except (OSError, ValueError) as error:
        sys.exit(str(error))
    if problem:
        sys.exit(problem)


if __name__ == "__main__":
    main()
