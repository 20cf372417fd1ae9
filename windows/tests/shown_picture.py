#!/usr/bin/env python3
"""Exits 0 when CAPTURE, a screen capture of the picture's box of any size, shows the
REFERENCE picture (a PPM) filling that box, scaled by nearest neighbour: every screen pixel
has the very colour of a picture pixel that lies under it, never a blend of neighbours; at
the picture's own size that is pixel for pixel. Else says where it differs and exits 1.

Usage: shown_picture.py REFERENCE.ppm CAPTURE.png
"""
import sys

from PIL import Image


def sources(shown, total, size):
    """The picture pixels under screen pixel `shown` of `total` showing `size` of them."""
    first = shown * size // total
    last = ((shown + 1) * size - 1) // total
    return range(first, last + 1)


def main(reference_path, capture_path):
    reference = Image.open(reference_path).convert("RGB")
    capture = Image.open(capture_path).convert("RGB")
    width, height = reference.size
    shown_width, shown_height = capture.size
    if shown_width < width or shown_height < height:
        return f"the box is {shown_width} x {shown_height}, smaller than the picture"
    picture = reference.load()
    screen = capture.load()
    columns = [sources(x, shown_width, width) for x in range(shown_width)]
    rows = [sources(y, shown_height, height) for y in range(shown_height)]
    for y in range(shown_height):
        for x in range(shown_width):
            got = screen[x, y]
            if not any(got == picture[sx, sy] for sy in rows[y] for sx in columns[x]):
                wanted = sorted({picture[sx, sy] for sy in rows[y] for sx in columns[x]})
                return (f"screen pixel ({x}, {y}) of {shown_width} x {shown_height} is {got}, "
                        f"not one of {wanted}")
    return None


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    failure = main(*sys.argv[1:])
    if failure:
        sys.exit(f"FAIL: {failure}")
