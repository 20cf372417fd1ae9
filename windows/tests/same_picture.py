#!/usr/bin/env python3
"""Exits 0 when IMAGE, decoded by Pillow, is a FORMAT image of 518 x 407 opaque RGB pixels
equal to those of the reference PPM; else says where it differs and exits 1.

Usage: same_picture.py REFERENCE.ppm IMAGE FORMAT   (FORMAT as Pillow names it: PNG, BMP)
"""
import sys

from PIL import Image


def main(reference_path, image_path, expected_format):
    reference = Image.open(reference_path)
    image = Image.open(image_path)
    if image.format != expected_format:
        return f"{image_path} is {image.format}, not {expected_format}"
    if image.mode != "RGB":
        return f"{image_path} has pixels of mode {image.mode}, not opaque RGB"
    if image.size != (518, 407):
        return f"{image_path} is {image.size[0]} x {image.size[1]}, not 518 x 407"
    if reference.size != image.size:
        return f"the reference is {reference.size}"
    width = image.size[0]
    for i, (got, want) in enumerate(zip(image.getdata(), reference.convert("RGB").getdata())):
        if got != want:
            return f"{image_path}: pixel ({i % width}, {i // width}) is {got}, not {want}"
    return None


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    failure = main(*sys.argv[1:])
    if failure:
        sys.exit(f"FAIL: {failure}")
