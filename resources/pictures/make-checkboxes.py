#!/usr/bin/env python3
"""Draws checkboxes.bmp: the header pictures of the lists with a check box per row.

Three 16 x 16 pictures side by side on magenta (the transparent colour): blank, an empty box
and a ticked box. Run it and commit the bitmap when the pictures change.
"""
import struct
from pathlib import Path

W, H = 48, 16
MAGENTA, FRAME, WHITE, TICK = (255, 0, 255), (64, 64, 64), (255, 255, 255), (0, 0, 0)
TICK_PIXELS = [(4, 8), (5, 9), (6, 10), (7, 9), (8, 8), (9, 7), (10, 6), (11, 5)]


def pixel(x, y):
    picture, px = divmod(x, 16)
    if picture == 0 or not (2 <= px <= 13 and 2 <= y <= 13):
        return MAGENTA
    if px in (2, 13) or y in (2, 13):
        return FRAME
    if picture == 2 and any(px == tx and y in (ty, ty + 1) for tx, ty in TICK_PIXELS):
        return TICK
    return WHITE


rows = bytearray()
for y in reversed(range(H)):  # a DIB stores the bottom row first
    for x in range(W):
        r, g, b = pixel(x, y)
        rows += bytes((b, g, r))
header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
Path(__file__).with_name("checkboxes.bmp").write_bytes(header + info + rows)
