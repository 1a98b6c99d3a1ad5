#!/usr/bin/env python3
# Draws the program's icon (128): the logo's mark, a gold peak on a navy tile, at 16, 32 and 48
# pixels, and writes corvalinde.ico beside itself (32-bit entries with their masks). Plain Python,
# so it runs anywhere; run it when the icon changes, the file is committed.
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
NAVY = (0x0B, 0x3A, 0x6E)
GOLD = (0xF5, 0xCD, 0x68)
GRID = 52        # the shapes are given on a 52 x 52 grid
SAMPLES = 4      # samples per pixel and axis, for smooth edges


def in_tile(x, y):
    # A rounded square from 2 to 50 with corners of radius 9.
    r, lo, hi = 9, 2, 50
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_triangle(x, y, top, half, base):
    # An upright triangle with its apex at (26, top) and its base on y = base, half as wide as given.
    if not (top <= y <= base):
        return False
    return abs(x - 26) <= half * (y - top) / (base - top)


def colour_at(x, y):
    if not in_tile(x, y):
        return None
    if in_triangle(x, y, 26, 8, 41):
        return NAVY
    if in_triangle(x, y, 11, 16, 41):
        return GOLD
    return NAVY


def pixel(size, px, py):
    totals, covered = [0, 0, 0], 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) * GRID / size
            y = (py + (sy + 0.5) / SAMPLES) * GRID / size
            colour = colour_at(x, y)
            if colour:
                covered += 1
                totals = [t + c for t, c in zip(totals, colour)]
    if not covered:
        return (0, 0, 0, 0)
    r, g, b = (t // covered for t in totals)
    return (r, g, b, covered * 255 // (SAMPLES * SAMPLES))


def entry(size):
    # A device-independent bitmap of twice the height (colour rows, then the mask), bottom row first.
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = []
    for py in reversed(range(size)):
        rows.append(b"".join(struct.pack("BBBB", b, g, r, a) for r, g, b, a in (pixel(size, px, py) for px in range(size))))
    mask_row = ((size + 31) // 32) * 4
    return header + b"".join(rows) + bytes(mask_row * size)


def main():
    sizes = (16, 32, 48)
    images = [entry(size) for size in sizes]
    data = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for size, image in zip(sizes, images):
        data += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(os.path.join(HERE, "corvalinde.ico"), "wb") as out:
        out.write(data + b"".join(images))


if __name__ == "__main__":
    main()
