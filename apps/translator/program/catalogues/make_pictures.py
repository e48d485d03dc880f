#!/usr/bin/env python3
"""Writes the translator programs' pictures (plain PNGs shared by both
catalogues): the presentation picture (bitmap 120) and the pages' title
picture (bitmap 138), and the translation page's navigation arrows (bitmaps 142
to 145: first, last, next, previous). Run it from this folder when a picture changes; the PNGs
are kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "scripts"))
from plain_png import png  # noqa: E402


def presentation(x, y):
    # A blue sky fading to white over green hills, with a sun.
    width, height = 400, 216
    if (x - 310) ** 2 + (y - 50) ** 2 < 26 ** 2:
        return (250, 205, 60)
    hill = 150 + int(22 * ((x / width) - 0.5) ** 2 * 4) - (x * 7 % 13 == 0)
    if y > hill:
        shade = min(255, 90 + (y - hill))
        return (40, shade, 70)
    t = y / height
    return (int(60 + 180 * t), int(120 + 120 * t), 230)


def title(x, y):
    # A band from dark to light blue with a thin rule at the bottom.
    if y >= 38:
        return (30, 60, 120)
    t = x / 400
    return (int(30 + 190 * t), int(70 + 160 * t), int(150 + 100 * t))


png("tolvane_120.png", 400, 216, presentation)
png("tolvane_138.png", 400, 40, title)


def arrow(pointing_right, with_bar):
    # A dark triangle on the button face, with a bar at the end it points to
    # for the first and last item.
    def pixel(x, y):
        face = (236, 236, 236)
        ink = (30, 50, 110)
        half = abs(y - 7.5)
        tip, base = (12, 5) if pointing_right else (3, 10)
        inside = (x >= base - (6 - half) * (base - tip) / 6 and x <= base) if not pointing_right \
            else (x >= base and x <= base + (6 - half) * (tip - base) / 6)
        if 2 <= y <= 13 and inside and half <= 6:
            return ink
        if with_bar and 2 <= y <= 13 and x == (13 if pointing_right else 2):
            return ink
        return face
    return pixel


png("tolvane_142.png", 16, 16, arrow(False, True))
png("tolvane_143.png", 16, 16, arrow(True, True))
png("tolvane_144.png", 16, 16, arrow(True, False))
png("tolvane_145.png", 16, 16, arrow(False, False))
