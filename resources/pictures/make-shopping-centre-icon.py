#!/usr/bin/env python3
"""Draws shopping-centre.ico: the icon of the activity picker's shopping-centre button.

A shopping bag with two handles and a white "i" on it, 32 x 32 pixels with an alpha channel,
smoothed by drawing every pixel at 4 x 4 sample points. Run it and commit the icon when it changes.
"""
from pathlib import Path

from iconfile import write_icon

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


write_icon(Path(__file__).with_name("shopping-centre.ico"), colour_at, SIZE, SAMPLES)
