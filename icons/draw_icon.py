#!/usr/bin/env python3
"""Draws the Larchmoss-Zavud application icon and writes its image files.

The artwork is a moss-green rounded square holding a note sheet with a larch
twig laid across it. Every shape is described in unit coordinates (0..1, y
downwards) so one description serves every size; each pixel is the average of
SUPERSAMPLE x SUPERSAMPLE samples, which gives the edges genuinely translucent
pixels. Pixels are stored with straight alpha: the colour of an edge pixel is
the colour of the shapes it touches, not that colour scaled by its coverage.

Run from anywhere: python3 icons/draw_icon.py
It rewrites 32x32.png, 128x128.png, 128x128@2x.png and icon.ico beside itself.
"""

import math
import pathlib
import struct
import zlib

SUPERSAMPLE = 5

# The order of the images inside icon.ico. The 32-pixel image comes first
# because the build takes the first image as the default window icon.
ICO_SIDES = (32, 16, 24, 48, 64, 256)
PNG_FILES = {"32x32.png": 32, "128x128.png": 128, "128x128@2x.png": 256}

MOSS_TOP = (118, 160, 74)
MOSS_BOTTOM = (52, 96, 50)
SHEET = (250, 246, 232)
SHEET_FOLD = (214, 222, 196)
RULE = (190, 204, 178)
STEM = (120, 78, 46)
NEEDLE = (176, 214, 62)
CONE = (150, 96, 54)


# --- shapes: each answers whether a point lies inside it -------------------

def rounded_square(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and left <= x <= right and top <= y <= bottom


def distance_to_segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def capsule(x, y, segment, half_width):
    return distance_to_segment(x, y, *segment) <= half_width


def ellipse(x, y, cx, cy, rx, ry, angle):
    c, s = math.cos(angle), math.sin(angle)
    u = (x - cx) * c + (y - cy) * s
    v = -(x - cx) * s + (y - cy) * c
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0


# --- the artwork ------------------------------------------------------------

SHEET_BOX = (0.25, 0.17, 0.75, 0.83)
FOLD = 0.14  # side of the folded top-right corner of the sheet
RULES = (0.40, 0.51, 0.62)

STEM_SEGMENTS = ((0.16, 0.88, 0.45, 0.62), (0.45, 0.62, 0.80, 0.36))
TUFTS = ((0.30, 0.75), (0.52, 0.57), (0.68, 0.45))
# Larch needles grow in brush-like rosettes; alternate lengths keep them from
# reading as a fan.
NEEDLE_LENGTHS = (0.11, 0.085)
NEEDLE_ANGLES = tuple(math.radians(-165 + 18.75 * i) for i in range(9))
CONE_SHAPE = (0.82, 0.34, 0.065, 0.04, math.radians(-35))


def needle_segments():
    for tx, ty in TUFTS:
        for i, a in enumerate(NEEDLE_ANGLES):
            length = NEEDLE_LENGTHS[i % len(NEEDLE_LENGTHS)]
            yield (tx, ty, tx + length * math.cos(a), ty + length * math.sin(a))


NEEDLES = tuple(needle_segments())


def in_sheet(x, y):
    left, top, right, bottom = SHEET_BOX
    return left <= x <= right and top <= y <= bottom and (x - (right - FOLD)) + (top + FOLD - y) <= FOLD


def in_fold(x, y):
    left, top, right, bottom = SHEET_BOX
    return right - FOLD <= x and y <= top + FOLD and (x - (right - FOLD)) - (y - top) <= 0.0


def in_rule(x, y):
    left, _, right, _ = SHEET_BOX
    return left + 0.07 <= x <= right - 0.07 and any(abs(y - r) <= 0.018 for r in RULES)


def sample(x, y):
    """The colour at one point, or None where the icon is transparent."""
    if not rounded_square(x, y, 0.0, 0.0, 1.0, 1.0, 0.22):
        return None
    if ellipse(x, y, *CONE_SHAPE):
        return CONE
    if any(capsule(x, y, n, 0.010) for n in NEEDLES):
        return NEEDLE
    if any(capsule(x, y, s, 0.022) for s in STEM_SEGMENTS):
        return STEM
    if in_fold(x, y):
        return SHEET_FOLD
    if in_sheet(x, y):
        return RULE if in_rule(x, y) else SHEET
    t = y
    return tuple(round(a + (b - a) * t) for a, b in zip(MOSS_TOP, MOSS_BOTTOM))


def render(side):
    """Straight-alpha RGBA rows, top to bottom."""
    step = 1.0 / (side * SUPERSAMPLE)
    offsets = [(i + 0.5) * step for i in range(SUPERSAMPLE)]
    count = SUPERSAMPLE * SUPERSAMPLE
    rows = []
    for py in range(side):
        row = bytearray()
        for px in range(side):
            covered = 0
            total = [0, 0, 0]
            for oy in offsets:
                for ox in offsets:
                    colour = sample(px / side + ox, py / side + oy)
                    if colour is not None:
                        covered += 1
                        for c in range(3):
                            total[c] += colour[c]
            if covered:
                row += bytes(round(t / covered) for t in total) + bytes([round(255 * covered / count)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


# --- PNG and ICO writing ----------------------------------------------------

def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered(row, previous):
    """The five filtered forms of a row, keyed by filter type."""
    bpp = 4
    left = lambda i: row[i - bpp] if i >= bpp else 0
    up_left = lambda i: previous[i - bpp] if i >= bpp else 0
    return {
        0: bytes(row),
        1: bytes((row[i] - left(i)) & 0xFF for i in range(len(row))),
        2: bytes((row[i] - previous[i]) & 0xFF for i in range(len(row))),
        3: bytes((row[i] - (left(i) + previous[i]) // 2) & 0xFF for i in range(len(row))),
        4: bytes((row[i] - paeth(left(i), previous[i], up_left(i))) & 0xFF for i in range(len(row))),
    }


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def encode_png(rows):
    """Signature, IHDR, one IDAT, IEND: 8-bit RGBA, not interlaced."""
    side = len(rows)
    raw = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        # The usual heuristic: the filter whose output has the smallest sum of
        # absolute values as signed bytes tends to compress best.
        kind, data = min(filtered(row, previous).items(),
                         key=lambda item: sum(b if b < 128 else 256 - b for b in item[1]))
        raw += bytes([kind]) + data
        previous = row
    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def encode_ico(images):
    """An icon directory of PNG images; (side, png) pairs in directory order."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    body = b""
    for side, png in images:
        byte_side = 0 if side == 256 else side
        directory += struct.pack("<BBBBHHII", byte_side, byte_side, 0, 0, 1, 32, len(png), offset + len(body))
        body += png
    return directory + body


def main():
    here = pathlib.Path(__file__).resolve().parent
    pngs = {side: encode_png(render(side)) for side in sorted(set(ICO_SIDES) | set(PNG_FILES.values()))}
    for name, side in PNG_FILES.items():
        (here / name).write_bytes(pngs[side])
    (here / "icon.ico").write_bytes(encode_ico([(side, pngs[side]) for side in ICO_SIDES]))
    for side in ICO_SIDES:
        print(f"{side}x{side}: {len(pngs[side])} bytes")


if __name__ == "__main__":
    main()
