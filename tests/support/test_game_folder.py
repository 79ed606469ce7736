# -*- coding: utf-8 -*-
"""What the small test-level generators share: the game's base-36 digits, a 400 x 400
picture written as a 24-bit BMP, and the catalogue and settings of a game folder.

Colours mean: white empty, black floor, grey hard terrain, a pale colour whose blue is
above 215 light terrain, green goal, RGB(255, 128, 255) the source.
"""
import os
import struct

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

    def save(self, path):
        # 400 pixels of 3 bytes fill whole 4-byte rows: no padding.
        data = bytearray()
        for y in range(399, -1, -1):
            for r, g, b in self.px[y]:
                data += bytes((b, g, r))
        header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, 400, 400, 1, 24, 0, len(data), 3780, 3780, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


def write_game_folder(folder, levels):
    """palyak.dat and beallit.dat of a game folder. levels: tuples of code numbers
    (a, b), four texts, flow, hold, total, goal, stage, level and the tool list."""
    lines = [base36(len(levels)), "level%.2d.bmp"]
    for (a, b), texts, flow, hold, total, goal, stage, number, tools in levels:
        lines += [str(a), str(b), *texts]
        lines += [base36(v) for v in (flow, hold, total, goal, stage, number, len(tools))]
        lines += [base36(t) for t in tools]
    with open(os.path.join(folder, "palyak.dat"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1250"))
    with open(os.path.join(folder, "beallit.dat"), "wb") as f:
        f.write(b"0\r\n50\r\n1\r\n0\r\n11\r\n")
