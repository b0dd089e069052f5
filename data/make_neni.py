#!/usr/bin/env python3
"""Writes neni.bmp, the picture the preview shows for a record without a cover.

135 x 135 pixels, 24-bit BMP: a light grey card with a thin frame, a faint picture
symbol (a frame with hills and a sun) and the words "BEZ OBALU" under it. The symbol is
drawn with 4 x 4 samples per pixel so its edges are smooth; the letters are a 5 x 7 pixel
font doubled.

Run: python3 data/make_neni.py   (writes data/neni.bmp beside this script)
"""

import struct
from pathlib import Path

SIDE = 135
SAMPLES = 4

TOP = (0xF4, 0xF4, 0xF4)
BOTTOM = (0xE2, 0xE2, 0xE2)
EDGE = (0xC4, 0xC4, 0xC4)
SYMBOL = (0xB0, 0xB0, 0xB0)
LETTERS = (0xA0, 0xA0, 0xA0)

# The picture symbol: a rounded frame and, inside it, two hills and a sun.
FRAME = (35.5, 36.0, 99.5, 86.0)  # left, top, right, bottom
FRAME_RADIUS = 6.0
FRAME_STROKE = 3.0
SUN = (83.0, 50.0, 6.0)  # centre x, centre y, radius
HILLS = [((41.0, 83.0), (58.0, 57.0), (75.0, 83.0)), ((60.0, 83.0), (75.0, 64.0), (94.0, 83.0))]

TEXT = "BEZ OBALU"
TEXT_TOP = 100
SCALE = 2
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    " ": ["00000"] * 7,
}


def inside_rounded(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def in_symbol(x, y):
    left, top, right, bottom = FRAME
    outer = inside_rounded(x, y, left, top, right, bottom, FRAME_RADIUS)
    s = FRAME_STROKE
    inner = inside_rounded(x, y, left + s, top + s, right - s, bottom - s, FRAME_RADIUS - s / 2)
    if outer and not inner:
        return True
    if not inner:
        return False
    sx, sy, r = SUN
    if (x - sx) ** 2 + (y - sy) ** 2 <= r * r:
        return True
    return any(inside_triangle(x, y, *hill) for hill in HILLS)


def blend(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def letter_pixels():
    width = len(TEXT) * 6 * SCALE - SCALE
    left = (SIDE - width) // 2
    lit = set()
    for n, ch in enumerate(TEXT):
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            lit.add((left + (n * 6 + col) * SCALE + dx, TEXT_TOP + row * SCALE + dy))
    return lit


def pixels():
    letters = letter_pixels()
    rows = []
    for y in range(SIDE):
        row = []
        for x in range(SIDE):
            colour = blend(TOP, BOTTOM, y / (SIDE - 1))
            if x in (0, SIDE - 1) or y in (0, SIDE - 1):
                colour = EDGE
            elif (x, y) in letters:
                colour = LETTERS
            else:
                hits = sum(
                    in_symbol(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                    for i in range(SAMPLES)
                    for j in range(SAMPLES)
                )
                colour = blend(colour, SYMBOL, hits / (SAMPLES * SAMPLES))
            row.append(colour)
        rows.append(row)
    return rows


def bmp(rows):
    stride = (SIDE * 3 + 3) // 4 * 4
    body = bytearray()
    for row in reversed(rows):  # BMP rows run bottom to top
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(body), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, SIDE, SIDE, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return file_header + info_header + bytes(body)


if __name__ == "__main__":
    target = Path(__file__).with_name("neni.bmp")
    target.write_bytes(bmp(pixels()))
    print(f"{target}: {target.stat().st_size} bytes")
