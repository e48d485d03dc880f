#!/usr/bin/env python3
"""Writes the assistant's button pictures and its language flags: simple
PNG glyphs shared by every interface-language catalogue. Run it from this
folder when a picture is added; the PNGs are kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 4, "scripts"))
from plain_png import png  # noqa: E402

WHITE = (255, 255, 255)
DARK = (40, 40, 40)


def shape(test, colour):
    return lambda x, y: colour if test(x, y) else WHITE


# Button pictures, 16 x 14 (the buttons are 18 x 16 dialog units).
BUTTONS = {
    "translate.png": shape(lambda x, y: (2 <= y <= 3 and 2 <= x <= 13) or (7 <= x <= 8 and 2 <= y <= 12), (30, 90, 200)),
    "paste.png": shape(lambda x, y: 3 <= x <= 12 and 2 <= y <= 12 and (x in (3, 12) or y in (2, 12) or (y % 3 == 0 and 5 <= x <= 10)), (120, 80, 30)),
    "close.png": shape(lambda x, y: (abs(x - y) < 2 or abs(x + y - 14) < 2) and 3 <= x <= 12 and 2 <= y <= 11, DARK),
    "options.png": shape(lambda x, y: 9 <= (x - 7.5) ** 2 + (y - 6.5) ** 2 <= 30, (90, 90, 90)),
    "remove.png": shape(lambda x, y: (abs(x - y) < 2 or abs(x + y - 14) < 2) and 3 <= x <= 12 and 2 <= y <= 11, (200, 30, 30)),
    "show_part.png": shape(lambda x, y: y >= 3 and y <= 10 and abs(x - 7.5) <= (y - 3) * 0.8, DARK),
    "lookup.png": shape(lambda x, y: 9 <= (x - 6) ** 2 + (y - 5) ** 2 <= 22 or (x >= 10 and y >= 9 and abs(x - y - 1) < 2), DARK),
    "dictionary.png": shape(lambda x, y: 2 <= x <= 13 and 1 <= y <= 12 and (x in (2, 7, 13) or y in (1, 12)), (30, 60, 140)),
    "copy.png": shape(lambda x, y: (2 <= x <= 9 and 1 <= y <= 8 and (x in (2, 9) or y in (1, 8))) or (6 <= x <= 13 and 5 <= y <= 12 and (x in (6, 13) or y in (5, 12))), (30, 120, 60)),
    "hide_part.png": shape(lambda x, y: y >= 3 and y <= 10 and abs(x - 7.5) <= (10 - y) * 0.8, DARK),
}

RED, YELLOW, GREEN, BLUE, BLACK, GOLD = (200, 16, 46), (255, 196, 0), (0, 140, 69), (0, 56, 168), (0, 0, 0), (255, 206, 0)
# Flags, 16 x 12 (the picture controls are 17 x 13 dialog units).
FLAGS = {
    "flag_es.png": lambda x, y: YELLOW if 3 <= y <= 8 else RED,
    "flag_en.png": lambda x, y: RED if (7 <= x <= 8 or 5 <= y <= 6) else (WHITE if (6 <= x <= 9 or 4 <= y <= 7) else BLUE),
    "flag_it.png": lambda x, y: GREEN if x < 5 else (WHITE if x < 11 else RED),
    "flag_de.png": lambda x, y: BLACK if y < 4 else (RED if y < 8 else GOLD),
    "flag_fr.png": lambda x, y: BLUE if x < 5 else (WHITE if x < 11 else RED),
}

for name, pixel in BUTTONS.items():
    png("sidekin_" + name, 16, 14, pixel)
for name, pixel in FLAGS.items():
    png("sidekin_" + name, 16, 12, pixel)
