#!/usr/bin/env python3
"""Draws shopping-centre.ico: the icon of the activity picker's shopping-centre button.

A shopping bag with two handles and a white "i" on it, 32 x 32 pixels with an alpha channel,
smoothed by drawing every pixel at 4 x 4 sample points. Run it and commit the icon when it changes.
"""
import struct
from pathlib import Path

SIZE, SAMPLES = 32, 4
BAG = (0, 84, 227)          # the dialogs' caption blue
BAG_EDGE = (0, 48, 140)
HANDLE = (180, 50, 20)      # the picker's selection colour
WHITE = (255, 255, 255)


def inside_bag(x, y):
    # a trapezoid a little wider at the bottom
    if not 11 <= y <= 29:
        return False
    half = 10 + (y - 11) * 2 / 18
    return abs(x - 16) <= half


def on_bag_edge(x, y):
    return inside_bag(x, y) and not inside_bag(x - 1.2, y) or inside_bag(x, y) and not inside_bag(x + 1.2, y) \
        or inside_bag(x, y) and not inside_bag(x, y + 1.2) or inside_bag(x, y) and not inside_bag(x, y - 1.2)


def on_handle(x, y):
    for cx in (11.5, 20.5):
        r = ((x - cx) ** 2 + (y - 11) ** 2) ** 0.5
        if 3.2 <= r <= 4.8 and y <= 11:
            return True
    return False


def on_letter(x, y):
    dot = ((x - 16) ** 2 + (y - 15.5) ** 2) ** 0.5 <= 1.9
    stem = abs(x - 16) <= 1.6 and 19 <= y <= 26.5
    foot = 13 <= x <= 19 and 25.2 <= y <= 26.8
    cap = 14 <= x <= 17.6 and 19 <= y <= 20.4
    return dot or stem or foot or cap


def colour_at(x, y):
    if on_letter(x, y) and inside_bag(x, y):
        return WHITE
    if on_bag_edge(x, y):
        return BAG_EDGE
    if inside_bag(x, y):
        return BAG
    if on_handle(x, y):
        return HANDLE
    return None


def pixel(px, py):
    rgb, hits = [0, 0, 0], 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            if c:
                hits += 1
                rgb = [a + b for a, b in zip(rgb, c)]
    if not hits:
        return (0, 0, 0, 0)
    r, g, b = (v // hits for v in rgb)
    return (b, g, r, hits * 255 // (SAMPLES * SAMPLES))


xor = bytearray()
for y in reversed(range(SIZE)):  # a DIB stores the bottom row first
    for x in range(SIZE):
        xor += bytes(pixel(x, y))
and_mask = bytes(SIZE * SIZE // 8)  # the alpha channel decides; the mask lets everything through
header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
image = header + bytes(xor) + and_mask
icon = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image
Path(__file__).with_name("shopping-centre.ico").write_bytes(icon)
