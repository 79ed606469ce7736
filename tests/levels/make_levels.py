#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Writes the small hand-made level set used by the headless replay tests.

Run it from anywhere; it rewrites the BMP pictures and palyak.dat beside itself.
Level pictures are 400 x 400, 24-bit BMP. Colours mean: white empty, black floor,
grey hard terrain, pale lilac light terrain (packed R + 256 G + 65536 B above
that of RGB(215, 215, 215), so blue decides), green goal, RGB(255,128,255) the source.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ALPHABET = "PC5DF81206WVG34LQUXS9BJNIOMZTKERA7HY"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (110, 110, 120)
LIGHT = (236, 230, 240)  # blue above 215: packed above the light boundary, so truly light
GREEN = (0, 255, 0)
SOURCE = (255, 128, 255)


def base36(n):
    if n == 0:
        return ALPHABET[0]
    sign, m, digits = ("-" if n < 0 else ""), abs(n), ""
    while m:
        digits = ALPHABET[m % 36] + digits
        m //= 36
    return sign + digits


class Picture:
    def __init__(self):
        self.px = [[WHITE] * 400 for _ in range(400)]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills columns x0..x1 and rows y0..y1, inclusive."""
        for y in range(max(y0, 0), min(y1, 399) + 1):
            for x in range(max(x0, 0), min(x1, 399) + 1):
                self.px[y][x] = colour

    def save(self, name):
        row_bytes = 400 * 3
        data = bytearray()
        for y in range(399, -1, -1):
            for r, g, b in self.px[y]:
                data += bytes((b, g, r))
        header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, 400, 400, 1, 24, 0, len(data), 3780, 3780, 0, 0)
        assert row_bytes % 4 == 0
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(header + info + data)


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
    basin_level().save("level01.bmp")
    open_level().save("level02.bmp")
    open_level().save("level03.bmp")
    levels = [
        # code numbers, texts, flow, hold, total, goal, stage, level, tools
        ((712, 42616), ("Ásd át a medence alját!", "Szóköz: eszköz", "E és Q: választás", "Enter: újra"),
         3, 1000, 900, 200, 1, 1, [7, -1]),
        ((1234, 56789), ("Második pálya", "", "", ""), 2, 500, 300, 100, 1, 2, []),
        ((4321, 98765), ("Utolsó pálya", "Kattints!", "", ""), 1, 0, 10, 0, 2, 1, [0]),
    ]
    lines = [base36(len(levels)), "level%.2d.bmp"]
    for (a, b), texts, flow, hold, total, goal, stage, number, tools in levels:
        lines += [str(a), str(b), *texts]
        lines += [base36(v) for v in (flow, hold, total, goal, stage, number, len(tools))]
        lines += [base36(t) for t in tools]
    with open(os.path.join(HERE, "palyak.dat"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1250"))
    with open(os.path.join(HERE, "beallit.dat"), "wb") as f:
        f.write(b"0\r\n50\r\n1\r\n0\r\n11\r\n")


if __name__ == "__main__":
    main()
