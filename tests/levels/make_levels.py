#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Writes the small hand-made level set used by the headless replay tests.

Run it from anywhere; it rewrites the BMP pictures and palyak.dat beside itself.
Level pictures are 400 x 400, 24-bit BMP. Colours mean: white empty, black floor,
grey hard terrain, pale lilac light terrain (packed R + 256 G + 65536 B above
that of RGB(215, 215, 215), so blue decides), green goal, RGB(255,128,255) the source.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from test_game_folder import GREEN, GREY, LIGHT, SOURCE, BLACK, Picture, write_game_folder  # noqa: E402


def basin_level():
    """Water pools in a hard basin; dig through its floor to reach the goal below."""
    p = Picture()
    p.rect(0, 0, 399, 4, GREY)            # ceiling
    p.rect(120, 80, 125, 125, GREY)       # basin walls
    p.rect(275, 80, 280, 125, GREY)
    p.rect(120, 120, 280, 125, GREY)      # basin floor
    p.rect(60, 300, 119, 309, LIGHT)      # light ledges the water may wear away
    p.rect(0, 392, 399, 399, GREY)        # bottom
    p.rect(20, 388, 379, 391, GREEN)      # goal strip
    p.px[40][200] = SOURCE
    return p


def open_level():
    """Water falls straight onto a goal."""
    p = Picture()
    p.rect(0, 380, 399, 399, BLACK)
    p.rect(150, 378, 250, 379, GREEN)
    p.px[30][200] = SOURCE
    return p


def main():
    basin_level().save(os.path.join(HERE, "level01.bmp"))
    open_level().save(os.path.join(HERE, "level02.bmp"))
    open_level().save(os.path.join(HERE, "level03.bmp"))
    levels = [
        # code numbers, texts, flow, hold, total, goal, stage, level, tools
        ((712, 42616), ("Ásd át a medence alját!", "Szóköz: eszköz", "E és Q: választás", "Enter: újra"),
         3, 1000, 900, 200, 1, 1, [7, -1]),
        ((1234, 56789), ("Második pálya", "", "", ""), 2, 500, 300, 100, 1, 2, []),
        ((4321, 98765), ("Utolsó pálya", "Kattints!", "", ""), 1, 0, 10, 0, 2, 1, [0]),
    ]
    write_game_folder(HERE, levels)


if __name__ == "__main__":
    main()
