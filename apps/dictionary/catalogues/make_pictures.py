#!/usr/bin/env python3
"""Writes the editor's pictures: simple 16x16 PNG glyphs for its icon
buttons and the flags of its languages, shared by every interface-language
catalogue. Run it from this folder when a picture is added; the PNGs are
kept in the repository."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 3, "scripts"))
from plain_png import png  # noqa: E402

WHITE = (255, 255, 255)
DARK = (40, 40, 40)


def glyph(rows, colour):
    """`rows`: 16 strings of 16 characters, "#" drawn in `colour`."""
    def pixel(x, y):
        return colour if rows[y][x] == "#" else WHITE
    return pixel


def shape(test, colour):
    return lambda x, y: colour if test(x, y) else WHITE


ICONS = {
    "delete_word.png": shape(lambda x, y: abs(x - y) < 2 or abs(x + y - 15) < 2, (200, 30, 30)),
    "delete_meaning.png": shape(lambda x, y: 6 <= y <= 9 and 2 <= x <= 13, (200, 30, 30)),
    "add.png": shape(lambda x, y: (6 <= y <= 9 and 2 <= x <= 13) or (6 <= x <= 9 and 2 <= y <= 13), (30, 150, 30)),
    "change.png": shape(lambda x, y: abs(x + y - 15) < 2 and 2 <= x <= 13, (30, 90, 200)),
    "save.png": shape(lambda x, y: 2 <= x <= 13 and 2 <= y <= 13 and not (5 <= x <= 10 and 2 <= y <= 6), (30, 60, 140)),
    "find.png": shape(lambda x, y: 9 <= (x - 6) ** 2 + (y - 6) ** 2 <= 22 or (x >= 10 and y >= 10 and abs(x - y) < 2), DARK),
    "first.png": shape(lambda x, y: (2 <= x <= 3 and 3 <= y <= 12) or (x >= 5 and abs(y - 7.5) <= (x - 4) * 0.6 and x <= 13), DARK),
    "previous.png": shape(lambda x, y: x >= 4 and abs(y - 7.5) <= (x - 3) * 0.6 and x <= 12, DARK),
    "next.png": shape(lambda x, y: x <= 11 and abs(y - 7.5) <= (12 - x) * 0.6 and x >= 3, DARK),
    "last.png": shape(lambda x, y: (12 <= x <= 13 and 3 <= y <= 12) or (x <= 10 and abs(y - 7.5) <= (11 - x) * 0.6 and x >= 2), DARK),
    "tip.png": shape(lambda x, y: (x - 7.5) ** 2 + (y - 6) ** 2 <= 16 or (6 <= x <= 9 and 10 <= y <= 13), (230, 190, 0)),
    "filter.png": shape(lambda x, y: y >= 2 and y <= 13 and abs(x - 7.5) <= max(1.5, (9 - y) * 0.9 if y < 9 else 1.5), (90, 90, 160)),
    "cancel.png": shape(lambda x, y: (abs(x - y) < 2 or abs(x + y - 15) < 2) and 3 <= x <= 12 and 3 <= y <= 12, (200, 30, 30)),
    "accept.png": shape(lambda x, y: (x <= 6 and abs(y - (x + 5)) < 2 and x >= 2) or (x >= 6 and abs(y - (17 - x)) < 2 and x <= 13), (30, 150, 30)),
    "editor.png": shape(lambda x, y: 1 <= x <= 14 and 1 <= y <= 14 and (x in (1, 14) or y in (1, 14) or y % 3 == 0), (30, 60, 140)),
}

RED, YELLOW, GREEN, BLUE, BLACK, GOLD = (200, 16, 46), (255, 196, 0), (0, 140, 69), (0, 56, 168), (0, 0, 0), (255, 206, 0)
FLAGS = {
    "flag_es.png": lambda x, y: YELLOW if 4 <= y <= 11 else RED,
    "flag_en.png": lambda x, y: RED if (7 <= x <= 8 or 7 <= y <= 8) else (WHITE if (6 <= x <= 9 or 6 <= y <= 9) else BLUE),
    "flag_it.png": lambda x, y: GREEN if x < 5 else (WHITE if x < 11 else RED),
    "flag_de.png": lambda x, y: BLACK if y < 5 else (RED if y < 11 else GOLD),
    "flag_fr.png": lambda x, y: BLUE if x < 5 else (WHITE if x < 11 else RED),
    "flag_me.png": lambda x, y: GREEN if y < 5 else (WHITE if y < 11 else RED),
    "flag_us.png": lambda x, y: BLUE if (x < 7 and y < 7) else (RED if y % 2 == 0 else WHITE),
}

for name, pixel in {**ICONS, **FLAGS}.items():
    png("glossmith_" + name, 16, 16, pixel)
