#!/usr/bin/env python3
"""Writes the translator programs' pictures (plain PNGs shared by both
catalogues): the presentation picture (bitmap 120) and the pages' title
picture (bitmap 138). Run it from this folder when a picture changes; the PNGs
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
