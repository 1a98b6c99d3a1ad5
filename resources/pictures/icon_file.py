"""Writes a 32 x 32 icon with an alpha channel from a function that colours a point, smoothed by
sampling every pixel at 4 x 4 points. Shared by the scripts that draw the program's icons."""
import struct
from pathlib import Path

SIZE, SAMPLES = 32, 4


def pixel(colour_at, px, py):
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


def write_icon(path: Path, colour_at):
    """colour_at(x, y) gives an (r, g, b) colour, or None where the icon is transparent."""
    xor = bytearray()
    for y in reversed(range(SIZE)):  # a DIB stores the bottom row first
        for x in range(SIZE):
            xor += bytes(pixel(colour_at, x, y))
    and_mask = bytes(SIZE * SIZE // 8)  # the alpha channel decides; the mask lets everything through
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + bytes(xor) + and_mask
    icon = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image
    path.write_bytes(icon)
