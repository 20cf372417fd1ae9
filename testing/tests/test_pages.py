#!/usr/bin/python3
"""Writes a picture and pages that print it well and badly, for the print checker's test.

Usage: test_pages.py FOLDER
Writes FOLDER/picture.png (518 x 407), FOLDER/white.png (as the program starts) and one PDF
per case below, each an A4 page laid out
as a printer of 300 dpi with no margins would get it from the program: the picture centred,
each pixel a block of 6 x 6 device pixels, unless the case says otherwise.
"""

import io
import random
import sys
import zlib

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 518, 407
A4 = (842, 595)  # landscape, in points
DPI = 300
PT = 72 / DPI  # points per device pixel


def picture():
    """Butterfly-like ellipses and lines in random colours, a field of one-pixel checks
    (which smoothing greys out), and ink touching the left edge; mostly white."""
    rng = random.Random(23)
    im = Image.new("RGB", (WIDTH, HEIGHT), "white")
    draw = ImageDraw.Draw(im)
    for _ in range(12):
        x, y = rng.randrange(-60, WIDTH - 20), rng.randrange(20, HEIGHT - 80)
        colour = tuple(rng.randrange(256) for _ in range(3))
        draw.ellipse((x, y, x + rng.randrange(20, 90), y + rng.randrange(15, 70)),
                     fill=colour, outline=(0, 0, 0))
        draw.line((x, y, x - 15, y - 20), fill=(0, 0, 0), width=1)
    for y in range(300, 340):
        for x in range(400, 460):
            if (x + y) % 2:
                im.putpixel((x, y), (200, 30, 120))
    return im


def pdf(path, pages):
    """A PDF of `pages`, each (size, drawings); a drawing is ("image", im, box, how) with box
    (left, top, width, height) in points from the page's top left and how None, "interpolate"
    (asking the viewer to smooth it) or "jpeg" (lossy), ("rect", rgb, box) or ("text",
    (x, y), words)."""
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    tree = add(None)
    font = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>")
    kids = []
    for (page_w, page_h), drawings in pages:
        content, images = [], {}
        for drawing in drawings:
            if drawing[0] == "image":
                _, im, (x, y, w, h), how = drawing
                if how == "jpeg":
                    encoded = io.BytesIO()
                    im.save(encoded, "JPEG", quality=90)
                    data, encoding = encoded.getvalue(), b"/DCTDecode"
                else:
                    data, encoding = zlib.compress(im.tobytes()), b"/FlateDecode"
                name = f"Im{len(images)}"
                images[name] = add(
                    b"<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace "
                    b"/DeviceRGB /BitsPerComponent 8 /Filter %s /Interpolate %s /Length %d >>"
                    b"\nstream\n" % (im.width, im.height, encoding,
                                     b"true" if how == "interpolate" else b"false", len(data))
                    + data + b"\nendstream")
                content.append(f"q {w:.4f} 0 0 {h:.4f} {x:.4f} {page_h - y - h:.4f} cm "
                               f"/{name} Do Q")
            elif drawing[0] == "rect":
                _, rgb, (x, y, w, h) = drawing
                r, g, b = (c / 255 for c in rgb)
                content.append(f"{r:.3f} {g:.3f} {b:.3f} rg {x} {page_h - y - h} {w} {h} re f")
            else:
                _, (x, y), words = drawing
                content.append(f"0 0 0 rg BT /F1 12 Tf {x} {page_h - y} Td ({words}) Tj ET")
        stream = "\n".join(content).encode()
        body = add(b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream")
        xobjects = " ".join(f"/{n} {i} 0 R" for n, i in images.items())
        kids.append(add(
            f"<< /Type /Page /Parent {tree} 0 R /MediaBox [0 0 {page_w} {page_h}] "
            f"/Resources << /Font << /F1 {font} 0 R >> /XObject << {xobjects} >> >> "
            f"/Contents {body} 0 R >>".encode()))
    objects[catalog - 1] = f"<< /Type /Catalog /Pages {tree} 0 R >>".encode()
    objects[tree - 1] = (f"<< /Type /Pages /Kids [{' '.join(f'{k} 0 R' for k in kids)}] "
                         f"/Count {len(kids)} >>").encode()

    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    out += b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, catalog, xref)
    with open(path, "wb") as f:
        f.write(out)


def placed(page=A4, block=6, shift=(0, 0)):
    """The picture's box in points on `page`: blocks of `block` device pixels, centred on
    the page's device pixels, moved by `shift` device pixels."""
    area_w, area_h = round(page[0] / PT), round(page[1] / PT)
    w, h = WIDTH * block, HEIGHT * block
    left, top = (area_w - w) // 2 + shift[0], (area_h - h) // 2 + shift[1]
    return left * PT, top * PT, w * PT, h * PT


def main():
    folder = sys.argv[1]
    im = picture()
    im.save(f"{folder}/picture.png")
    Image.new("RGB", (WIDTH, HEIGHT), "white").save(f"{folder}/white.png")
    box = placed()
    smoothed = im.resize((WIDTH * 6, HEIGHT * 6), Image.BILINEAR)
    x, y, w, h = box
    window = (x - 30, y - 20, w + 160, h + 40)
    cases = {
        "good": [(A4, [("image", im, box, None)])],
        "good_portrait": [((595, 842), [("image", im, placed((595, 842), block=3), None)])],
        "smoothed": [(A4, [("image", smoothed, box, None)])],
        "interpolated": [(A4, [("image", im, box, "interpolate")])],
        "lossy": [(A4, [("image", im, box, "jpeg")])],
        "off_centre": [(A4, [("image", im, placed(shift=(90, 0)), None)])],
        # The window's face and a button around the picture.
        "framed": [(A4, [("rect", (236, 236, 236), window),
                         ("rect", (225, 225, 225), (x + w + 20, y + 10, 100, 25)),
                         ("image", im, box, None)])],
        "captioned": [(A4, [("image", im, box, None), ("text", (8, 300), "P1")])],
        "two_pages": [(A4, [("image", im, box, None)]), (A4, [])],
        "stamp": [(A4, [("image", im, placed(block=1), None)])],
        # Red and blue swapped, as a bitmap's BGR rows read as RGB give it.
        "swapped": [(A4, [("image", Image.merge("RGB", im.split()[::-1]), box, None)])],
        # Rows upside down, as a bottom-up bitmap read top-down gives them.
        "flipped": [(A4, [("image", im.transpose(Image.Transpose.FLIP_TOP_BOTTOM), box,
                           None)])],
    }
    for name, pages in cases.items():
        pdf(f"{folder}/{name}.pdf", pages)


if __name__ == "__main__":
    main()
