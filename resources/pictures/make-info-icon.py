#!/usr/bin/env python3
"""Draws info.ico: the information mark of the site sheet's computer-cover button and of the offer
page's small buttons.

A blue disc with a white "i", 32 x 32 pixels with an alpha channel, smoothed by drawing every
pixel at 4 x 4 sample points. Run it and commit the icon when it changes.
"""
from pathlib import Path

from iconfile import write_icon

SIZE, SAMPLES = 32, 4
DISC = (0, 84, 227)          # the dialogs' caption blue
DISC_EDGE = (0, 48, 140)
WHITE = (255, 255, 255)


def distance(x, y):
    return ((x - 16) ** 2 + (y - 16) ** 2) ** 0.5


def on_letter(x, y):
    dot = ((x - 16) ** 2 + (y - 9.5) ** 2) ** 0.5 <= 2.2
    stem = abs(x - 16) <= 1.8 and 13 <= y <= 24
    foot = 12.5 <= x <= 19.5 and 22.8 <= y <= 24.6
    cap = 13.5 <= x <= 17.8 and 13 <= y <= 14.6
    return dot or stem or foot or cap


def colour_at(x, y):
    r = distance(x, y)
    if r > 15:
        return None
    if r > 13.6:
        return DISC_EDGE
    return WHITE if on_letter(x, y) else DISC


write_icon(Path(__file__).with_name("info.ico"), colour_at, SIZE, SAMPLES)
