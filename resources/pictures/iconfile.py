"""Writes a 32-bit icon file from a function that gives the colour at a point of the picture.

Every pixel is drawn at samples x samples points; the share of points that have a colour is the
pixel's alpha, their average its colour.
"""
import struct
from pathlib import Path


def pixel(colour_at, px, py, samples):
    rgb, hits = [0, 0, 0], 0
    for sy in range(samples):
        for sx in range(samples):
            c = colour_at(px + (sx + 0.5) / samples, py + (sy + 0.5) / samples)
            if c:
                hits += 1
                rgb = [a + b for a, b in zip(rgb, c)]
    if not hits:
        return (0, 0, 0, 0)
    r, g, b = (v // hits for v in rgb)
    return (b, g, r, hits * 255 // (samples * samples))


def write_icon(path, colour_at, size=32, samples=4):
    xor = bytearray()
    for y in reversed(range(size)):  # a DIB stores the bottom row first
        for x in range(size):
            xor += bytes(pixel(colour_at, x, y, samples))
    and_mask = bytes(size * size // 8)  # the alpha channel decides; the mask lets everything through
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + bytes(xor) + and_mask
    icon = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22) + image
    Path(path).write_bytes(icon)
