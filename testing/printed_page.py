#!/usr/bin/python3
"""Checks a printed page against the picture it should show.

Usage: printed_page.py PDF REFERENCE.png [--dpi N] [--centre-tolerance MM]
                       [--colour-tolerance N] [--orientation landscape|portrait]

PDF is what the printer got (a cups-pdf job, or a browser's PDF of the print media);
REFERENCE is the picture as the program holds it (a PNG of its pixels, not all white: the
picture is found on the page by where its dark ink, or any ink if it has no dark ink, must
fall). The page passes when:
  - the PDF has exactly one page;
  - the page's ink is the picture alone: every page pixel outside the picture's box is white
    (no window, buttons or captions);
  - the picture is upright, or turned a quarter on a portrait page (a landscape print on
    paper fed portrait, as cups-pdf gives it);
  - the picture is centred on the page, within --centre-tolerance millimetres (default 2;
    the offsets are printed either way);
  - each picture pixel is a sharp block of that pixel's colour: the centre of every block is
    within --colour-tolerance (default 24 of 255 in each channel) of the pixel, and every page
    pixel well inside a block (a quarter block from its edges) is within it of the block's
    centre, which a smoothed (bilinear) picture is not;
  - the picture spans at least 40 % of the page's width or height (a picture printed a
    device pixel per picture pixel is a stamp, not a page);
  - with --orientation, the picture is printed landscape (its rows along the page's long
    side) or portrait.
The whole page is rendered with pdftoppm at 100 dpi, the picture's part again at a resolution
that makes a block 6 page pixels (poppler smooths an image it enlarges less than 4 times), or
at --dpi N (which must keep a block 4 pixels or more, or a sharp picture reads as smoothed).

Prints what it measured, then PASS, or a line "FAIL: reason" for each fault. Exit status 0
when the page passes, 1 when it does not, 2 when it cannot be checked (a file missing or
unreadable, a reference that is all white, poppler's tools missing).
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops, ImageOps

MM_PER_INCH = 25.4
# A pixel is ink when a channel is darker than this; the paper renders as 255.
WHITE = 250
# The picture is found by its dark ink alone (where it has some), which faint marks around
# it (a lossy encoding's ringing) do not move.
DARK = 128
# The whole page's resolution; the picture's part is rendered to make a block this many
# pixels, within these bounds.
PAGE_DPI = 100
BLOCK_PIXELS = 6
MAX_DPI = 2400
MAX_PART_PIXELS = 40_000_000
# The turns tried, counter-clockwise, with how each reads.
TURNS = {0: "upright", 90: "turned a quarter left", 270: "turned a quarter right",
         180: "upside down"}


class CannotCheck(Exception):
    """The page cannot be checked at all (exit status 2)."""


def run(args):
    try:
        return subprocess.run(args, check=True, capture_output=True, text=True).stdout
    except FileNotFoundError:
        raise CannotCheck(f"{args[0]} is missing (package poppler-utils)")
    except subprocess.CalledProcessError as e:
        raise CannotCheck(f"{args[0]} failed: {e.stderr.strip()}")


def page_info(pdf):
    """The page count and the first page's width and height in points, as shown."""
    info = dict(line.split(":", 1) for line in run(["pdfinfo", pdf]).splitlines() if ":" in line)
    try:
        pages = int(info["Pages"])
        size = info["Page size"].split()
        width, height = float(size[0]), float(size[2])
        if int(info.get("Page rot", "0").split()[0]) % 180:
            width, height = height, width
    except (KeyError, IndexError, ValueError):
        raise CannotCheck(f"pdfinfo tells no page count or size for {pdf}")
    return pages, width, height


def render(pdf, dpi, folder, part=None):
    """The first page, or the part (x, y, w, h) of it in pixels, as an RGB image at dpi."""
    root = os.path.join(folder, f"page{dpi}")
    args = ["pdftoppm", "-f", "1", "-l", "1", "-r", str(dpi), "-singlefile"]
    if part:
        args += ["-x", str(part[0]), "-y", str(part[1]), "-W", str(part[2]), "-H", str(part[3])]
    run(args + [pdf, root])
    with Image.open(root + ".ppm") as im:
        return im.convert("RGB")


def ink_box(im, level=WHITE):
    """The box (left, top, right, bottom) of the pixels with a channel darker than level,
    or None."""
    return im.point([255 if v < level else 0 for v in range(256)] * 3).getbbox()


def largest_channel_difference(a, b):
    r, g, bl = ImageChops.difference(a, b).split()
    return ImageChops.lighter(ImageChops.lighter(r, g), bl)


def over(diff, tolerance, mask=None):
    """How many pixels of the L image diff (within the mask) exceed tolerance, the first of
    them (or None), and the largest difference."""
    if mask is not None:
        diff = ImageChops.multiply(diff, mask)
    marks = diff.point(lambda v: 255 if v > tolerance else 0)
    count, largest = marks.histogram()[255], diff.getextrema()[1]
    if not count:
        return 0, None, largest
    box = marks.getbbox()
    first = next((x, box[1]) for x in range(box[0], box[2]) if marks.getpixel((x, box[1])))
    return count, first, largest


def block_mask(length, start, origin, block, across):
    """A row (across) or column of `length` pixels from `start`: 255 where a pixel's centre
    lies at least a quarter block from the edges of the block it falls in."""
    margin = max(1.0, block / 4)
    values = []
    for i in range(length):
        offset = (start + i + 0.5 - origin) % block
        values.append(255 if margin <= offset <= block - margin else 0)
    line = Image.new("L", (length, 1) if across else (1, length))
    line.putdata(values)
    return line


class Placement:
    """The picture turned by `turn` as the box `ink` of its ink darker than `level` (page
    pixels) shows it."""

    def __init__(self, reference, turn, ink, level):
        self.turn = turn
        self.picture = reference.rotate(turn, expand=True) if turn else reference
        ref = ink_box(self.picture, level)
        self.scale_x = (ink[2] - ink[0]) / (ref[2] - ref[0])
        self.scale_y = (ink[3] - ink[1]) / (ref[3] - ref[1])
        self.block = (self.scale_x + self.scale_y) / 2
        self.left = ink[0] - ref[0] * self.scale_x
        self.top = ink[1] - ref[1] * self.scale_y
        self.right = self.left + self.picture.width * self.block
        self.bottom = self.top + self.picture.height * self.block
        # Square blocks, but for each ink edge found to a pixel.
        slack = 2 / (ink[2] - ink[0]) + 2 / (ink[3] - ink[1]) + 0.002
        self.square = abs(self.scale_x - self.scale_y) <= slack * self.block

    def fits(self, origin, page_size):
        """Whether the picture lies on the page (page_size pixels, of which the part's
        top-left corner is at origin), but for a pixel."""
        return (origin[0] + self.left >= -1 and origin[1] + self.top >= -1
                and origin[0] + self.right <= page_size[0] + 1
                and origin[1] + self.bottom <= page_size[1] + 1)

    def centres(self, part):
        """The part's pixel at the centre of each block, as a picture; beyond the part, the
        paper's white."""
        pad = max(0, math.ceil(max(-self.left, -self.top, self.right - part.width,
                                   self.bottom - part.height)) + 1)
        if pad:
            part = ImageOps.expand(part, pad, fill=(255, 255, 255))
        return part.resize(self.picture.size, Image.NEAREST, box=(
            self.left + pad, self.top + pad, self.right + pad, self.bottom + pad))


def check(args):
    reasons = []
    try:
        reference = Image.open(args.reference).convert("RGB")
    except OSError as e:
        raise CannotCheck(f"cannot read the reference picture {args.reference}: {e}")
    if not os.path.isfile(args.pdf):
        raise CannotCheck(f"no such PDF: {args.pdf}")
    if ink_box(reference) is None:
        raise CannotCheck("the reference picture is all white: there is nothing to find it by")
    level = DARK if ink_box(reference, DARK) else WHITE

    pages, page_w_pt, page_h_pt = page_info(args.pdf)
    page_landscape = page_w_pt > page_h_pt
    print(f"page: {pages} page(s), the first {page_w_pt / 72 * MM_PER_INCH:.1f} x "
          f"{page_h_pt / 72 * MM_PER_INCH:.1f} mm")
    if pages != 1:
        reasons.append(f"the PDF has {pages} pages, not one")

    with tempfile.TemporaryDirectory() as folder:
        page = render(args.pdf, PAGE_DPI, folder)
        if ink_box(page) is None:
            return reasons + ["the page is blank"]
        rough = ink_box(page, level)
        if rough is None:
            return reasons + ["the picture is not on the page: it has faint marks only"]
        # The picture's part, upright or turned, again at a resolution that makes a block
        # BLOCK_PIXELS.
        guesses = [Placement(reference, turn, rough, level) for turn in (0, 90)]
        if args.dpi:
            dpi = args.dpi
        else:
            block = min(g.block for g in guesses)
            dpi = min(MAX_DPI, math.ceil(BLOCK_PIXELS * PAGE_DPI / block))
        zoom = dpi / PAGE_DPI
        x0 = math.floor(max(0, min(g.left for g in guesses) - 2) * zoom)
        y0 = math.floor(max(0, min(g.top for g in guesses) - 2) * zoom)
        x1 = math.ceil(min(page.width, max(g.right for g in guesses) + 2) * zoom)
        y1 = math.ceil(min(page.height, max(g.bottom for g in guesses) + 2) * zoom)
        if (x1 - x0) * (y1 - y0) > MAX_PART_PIXELS:
            raise CannotCheck(f"the picture's part at {dpi} dpi is too large to check")
        part = render(args.pdf, dpi, folder, (x0, y0, x1 - x0, y1 - y0))
    ink = ink_box(part, level)
    mm = MM_PER_INCH / dpi  # millimetres per pixel of the part

    # The turn whose blocks are square and whose block centres differ least from it.
    placements = [Placement(reference, t, ink, level) for t in TURNS]
    if not any(p.square for p in placements):
        p = min(placements, key=lambda p: abs(p.scale_x - p.scale_y))
        return reasons + [
            f"the ink on the page ({(ink[2] - ink[0]) * mm:.1f} x {(ink[3] - ink[1]) * mm:.1f} mm"
            f" at {(x0 + ink[0]) * mm:.1f}, {(y0 + ink[1]) * mm:.1f} mm) is not the picture "
            f"alone: as the picture its pixels would be {p.scale_x * mm:.3f} mm wide but "
            f"{p.scale_y * mm:.3f} mm high; something else is on the page (a window, buttons, "
            "captions?) or the picture is stretched"]

    def wrong_blocks(p):
        return over(largest_channel_difference(p.centres(part), p.picture), args.colour_tolerance)

    placements = [p for p in placements if p.square]
    # Of those that fit on the page, if any do.
    page_size = (page_w_pt / 72 * dpi, page_h_pt / 72 * dpi)
    placements = [p for p in placements if p.fits((x0, y0), page_size)] or placements
    results = [(wrong_blocks(p), p) for p in placements]
    (wrong, first, largest), p = min(results, key=lambda r: r[0][0])
    width, height = p.picture.size
    print(f"picture: {reference.width} x {reference.height} pixels, {TURNS[p.turn]}, as "
          f"{width * p.block * mm:.1f} x {height * p.block * mm:.1f} mm at "
          f"{(x0 + p.left) * mm:.1f}, {(y0 + p.top) * mm:.1f} mm; a pixel is a block of "
          f"{p.block * mm:.3f} mm ({p.block:.2f} pixels at {dpi} dpi)")
    # Landscape: the picture's rows along the page's long side.
    printed = "landscape" if page_landscape == (p.turn % 180 == 0) else "portrait"
    print(f"printed: {printed}")
    if p.turn == 180 or (p.turn and page_landscape):
        reasons.append(f"the picture is {TURNS[p.turn]} on a "
                       f"{'landscape' if page_landscape else 'portrait'} page")
    if args.orientation and args.orientation != printed:
        reasons.append(f"the picture is printed {printed}, not {args.orientation}")

    if not p.fits((x0, y0), page_size):
        return reasons + ["the picture does not fit on the page: part of it is cut off"]

    # Centred on the page.
    dx = (x0 + (p.left + p.right) / 2) * mm - page_w_pt / 72 * MM_PER_INCH / 2
    dy = (y0 + (p.top + p.bottom) / 2) * mm - page_h_pt / 72 * MM_PER_INCH / 2
    print(f"centre: {dx:+.2f} mm right, {dy:+.2f} mm down of the page's centre "
          f"(tolerance {args.centre_tolerance} mm)")
    if max(abs(dx), abs(dy)) > args.centre_tolerance:
        reasons.append(f"the picture is not centred: {dx:+.2f} mm right, {dy:+.2f} mm down")

    fill = max(width * p.block * mm / (page_w_pt / 72 * MM_PER_INCH),
               height * p.block * mm / (page_h_pt / 72 * MM_PER_INCH))
    if fill < 0.4:
        reasons.append(f"the picture is small: it spans {fill:.0%} of the page at most")

    # Every block's centre has its pixel's colour.
    centres = p.centres(part)
    print(f"blocks: {wrong} of {width * height} differ from their picture pixel by more than "
          f"{args.colour_tolerance} (the largest difference {largest})")
    if wrong:
        reasons.append(
            f"{wrong} blocks differ from their picture pixel, the first at {first} (in the "
            f"picture as printed): page {centres.getpixel(first)}, picture "
            f"{p.picture.getpixel(first)}")

    # Well inside every block, the block's centre colour: the pixels wholly inside the
    # picture's box, each compared with its block's centre.
    ix0, iy0 = max(0, math.ceil(p.left)), max(0, math.ceil(p.top))
    ix1, iy1 = min(part.width, math.floor(p.right)), min(part.height, math.floor(p.bottom))
    inside = part.crop((ix0, iy0, ix1, iy1))
    expected = centres.resize(inside.size, Image.NEAREST, box=(
        (ix0 - p.left) / p.block, (iy0 - p.top) / p.block,
        (ix1 - p.left) / p.block, (iy1 - p.top) / p.block))
    mask = ImageChops.multiply(
        block_mask(ix1 - ix0, ix0, p.left, p.block, True).resize(inside.size, Image.NEAREST),
        block_mask(iy1 - iy0, iy0, p.top, p.block, False).resize(inside.size, Image.NEAREST))
    blurred, first, largest = over(largest_channel_difference(inside, expected),
                                   args.colour_tolerance, mask)
    print(f"inside blocks: {blurred} of {mask.histogram()[255]} pixels differ from their "
          f"block's centre by more than {args.colour_tolerance} (the largest difference "
          f"{largest})")
    if blurred:
        bx = int((ix0 + first[0] + 0.5 - p.left) / p.block)
        by = int((iy0 + first[1] + 0.5 - p.top) / p.block)
        reasons.append(
            f"{blurred} pixels well inside blocks differ from the block's centre: the picture "
            f"is smoothed, not sharp blocks (the first in the block of ({bx}, {by}): "
            f"{inside.getpixel(first)} beside its centre {centres.getpixel((bx, by))})")

    # Nothing but the picture: white all around its box, near it (in the part) and on the
    # whole page.
    part.paste((255, 255, 255), (max(0, math.floor(p.left)), max(0, math.floor(p.top)),
                                 math.ceil(p.right), math.ceil(p.bottom)))
    page.paste((255, 255, 255), (math.floor((x0 + p.left) / zoom) - 1,
                                 math.floor((y0 + p.top) / zoom) - 1,
                                 math.ceil((x0 + p.right) / zoom) + 1,
                                 math.ceil((y0 + p.bottom) / zoom) + 1))
    stray = ink_box(part)
    if stray:
        stray = [(x0 + stray[0]) * mm, (y0 + stray[1]) * mm, (x0 + stray[2]) * mm,
                 (y0 + stray[3]) * mm]
    elif ink_box(page):
        stray = [v * MM_PER_INCH / PAGE_DPI for v in ink_box(page)]
    if stray:
        reasons.append(f"ink beside the picture, within {stray[0]:.1f}, {stray[1]:.1f} to "
                       f"{stray[2]:.1f}, {stray[3]:.1f} mm (a window, buttons, captions?)")
    else:
        print("outside the picture: white")
    return reasons


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pdf")
    parser.add_argument("reference")
    parser.add_argument("--dpi", type=int, help="render the picture's part at N dpi")
    parser.add_argument("--centre-tolerance", type=float, default=2.0, metavar="MM")
    parser.add_argument("--colour-tolerance", type=int, default=24, metavar="N")
    parser.add_argument("--orientation", choices=("landscape", "portrait"))
    args = parser.parse_args()
    try:
        reasons = check(args)
    except CannotCheck as e:
        print(f"CANNOT CHECK: {e}")
        return 2
    if reasons:
        for reason in reasons:
            print(f"FAIL: {reason}")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
