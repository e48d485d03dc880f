#!/usr/bin/env python3
"""Writes the automation server's pictures: plain PNGs, one colour pattern per
picture, shared by every interface-language catalogue. Run it from this folder
when a picture is added; the PNGs are kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 3, "scripts"))
from plain_png import png  # noqa: E402
from velmora_mark import logo, mix, smooth  # noqa: E402


def tint(number):
    return ((number * 67) % 200 + 40, (number * 131) % 200 + 40, (number * 29) % 200 + 40)


def framed(number):
    r, g, b = tint(number)

    def pixel(x, y):
        edge = x in (0, 15) or y in (0, 15)
        return (40, 40, 40) if edge else (r, g, b)
    return pixel


for n in (103, 120, 128, 129, 1001, 1002) + tuple(range(1011, 1020)):
    png(f"icon_{n}.png", 16, 16, framed(n))
# The product's logo (5005) and the two known resellers' logos (1006, 1008):
# the mark on the colours of each.
png("bitmap_5005.png", 64, 48, logo(64, 48, (20, 50, 120), (30, 160, 160)))
png("bitmap_1006.png", 64, 48, logo(64, 48, (110, 20, 40), (220, 110, 60)))
png("bitmap_1008.png", 64, 48, logo(64, 48, (20, 80, 40), (120, 190, 80)))


# The notice picture (108): a blue disc with a white "i" on the dialog face.
def notice(x, y):
    face = (240, 240, 240)
    cx, cy, r = 32, 24, 21
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if d > r:
        return face
    disc = mix((40, 100, 200), (20, 60, 150), (y - cy + r) / (2 * r))
    if ((x - cx) ** 2 + (y - 13) ** 2) ** 0.5 < 3.2 or (abs(x - cx) < 2.6 and 19 <= y <= 36):
        return (255, 255, 255)
    return disc


png("bitmap_108.png", 64, 48, smooth(notice))
# The progress animation: eight 32x32 frames side by side, a bar moving right.
png("progress.png", 256, 32, lambda x, y: (60, 120, 200) if (x % 32) // 4 == x // 32 else (235, 235, 235))
