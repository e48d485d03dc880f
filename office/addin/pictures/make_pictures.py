#!/usr/bin/env python3
"""Writes the add-in's button pictures: a small (16x16) and a large (32x32)
face per command number 1 to 14, each a framed tint with a bar pattern of its
own so that neighbours differ. Run it from this folder when a picture
changes; the PNGs are kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 3, "scripts"))
from plain_png import png  # noqa: E402


def face(number, size):
    tint = ((number * 53) % 180 + 50, (number * 97) % 180 + 50, (number * 151) % 180 + 50)
    last = size - 1

    def pixel(x, y):
        if x in (0, last) or y in (0, last):
            return (30, 30, 30)
        # One light bar per command number's bit, read across the face.
        band = (x * 4) // size
        return (245, 245, 245) if (number >> band) & 1 and y > size // 2 else tint
    return pixel


for n in range(1, 15):
    png(f"vlmtrd_icon_{n:02d}.png", 16, 16, face(n, 16))
    png(f"vlmtrd_bigicon_{n:02d}.png", 32, 32, face(n, 32))
