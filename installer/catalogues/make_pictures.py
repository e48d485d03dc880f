#!/usr/bin/env python3
"""Writes the installer's pictures (plain PNGs kept in the repository): the
wizard pages' side picture (bitmap 120), the product's mark over an evening
sky and the hills of its landscape, and the install icon (icon 128, also
the progress window's icon 2125): a box with an arrow going into it. Run it
from this folder when a picture changes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), *[".."] * 2, "scripts"))
from plain_png import png  # noqa: E402
from velmora_mark import mark_coverage, mix, smooth  # noqa: E402

WIDTH, HEIGHT = 150, 340


def side(x, y):
    sky = mix((18, 40, 110), (30, 150, 150), y / HEIGHT)
    # Two hills at the foot, the nearer one darker.
    far = HEIGHT - 70 - 18 * (1 - ((x - 40) / 90) ** 2)
    near = HEIGHT - 40 - 14 * (1 - ((x - 120) / 80) ** 2)
    if y > near:
        return mix((20, 90, 60), (10, 60, 40), (y - near) / 40)
    if y > far:
        return mix((40, 130, 90), (25, 100, 70), (y - far) / 60)
    # The mark, large, in the upper part.
    side_length, left, top = 110, (WIDTH - 110) / 2, 40
    u, v = (x - left) / side_length, (y - top) / side_length
    held = mark_coverage(u, v) if 0 <= u <= 1 and 0 <= v <= 1 else None
    if held == "v":
        return (255, 255, 255)
    if held == "bubble":
        return mix(sky, (255, 255, 255), 0.3)
    if held == "bubble2":
        return mix(sky, (250, 205, 80), 0.45)
    # A few stars.
    if (int(x) * 7 + int(y) * 13) % 173 == 0 and y < 30:
        return (230, 230, 250)
    return sky


def install_icon(x, y):
    face = (240, 240, 240)
    # The box: an open-top tray in the lower half.
    if 5 <= x <= 27 and 17 <= y <= 28:
        edge = x < 7 or x > 25 or y > 26
        return (120, 80, 30) if edge else (205, 150, 70)
    # The arrow: a shaft and a head pointing down into the box.
    if 13.5 <= x <= 18.5 and 3 <= y <= 13:
        return (30, 90, 190)
    if 13 <= y <= 20 and abs(x - 16) <= (20 - y) * 1.1:
        return (30, 90, 190)
    return face


png("setwell_wizard.png", WIDTH, HEIGHT, smooth(side, 3))
png("setwell_128.png", 32, 32, smooth(install_icon))
