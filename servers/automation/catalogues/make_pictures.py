#!/usr/bin/env python3
"""Writes the automation server's pictures: plain PNGs, one colour pattern per
picture, shared by every interface-language catalogue. Run it from this folder
when a picture is added; the PNGs are kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 3, "scripts"))
from plain_png import png  # noqa: E402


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
for n in (108, 1006, 1008, 5005):
    r, g, b = tint(n)
    png(f"bitmap_{n}.png", 64, 48, lambda x, y, r=r, g=g, b=b: (r, g, b) if (x + y) % 8 else (255, 255, 255))
# The progress animation: eight 32x32 frames side by side, a bar moving right.
png("progress.png", 256, 32, lambda x, y: (60, 120, 200) if (x % 32) // 4 == x // 32 else (235, 235, 235))
