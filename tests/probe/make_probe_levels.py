#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Writes the two small levels the probe tests search (palyak.dat, BMPs, beallit.dat).

PUSHWIN: water on a black shelf runs left into a slot and is lost (or right, against a
high wall); the cursor pushed left glides to the low left wall, drops into the slot and
plugs it, and the water pools and spills over the low wall onto the goal. A one-push
win, so the probe must report it.
NEEDTOOL: the source sits in a sealed hard box above a goal; only the digger lets the
water out (the barrier it also gets is no help). The probe must find the digger needed.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ALPHABET = "PC5DF81206WVG34LQUXS9BJNIOMZTKERA7HY"
WHITE, BLACK, GREY, GREEN, SOURCE = (255, 255, 255), (0, 0, 0), (110, 110, 120), (0, 255, 0), (255, 128, 255)


def base36(n):
    if n == 0:
        return ALPHABET[0]
    sign, m, digits = ("-" if n < 0 else ""), abs(n), ""
    while m:
        digits = ALPHABET[m % 36] + digits
        m //= 36
    return sign + digits


def code_of(a, b):
    return base36(a) + base36(b)


class Picture:
    def __init__(self):
        self.px = [[WHITE] * 400 for _ in range(400)]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills columns x0..x1 and rows y0..y1, inclusive."""
        for y in range(max(y0, 0), min(y1, 399) + 1):
            for x in range(max(x0, 0), min(x1, 399) + 1):
                self.px[y][x] = colour

    def save(self, name):
        data = bytearray()
        for y in range(399, -1, -1):
            for r, g, b in self.px[y]:
                data += bytes((b, g, r))
        header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, 400, 400, 1, 24, 0, len(data), 3780, 3780, 0, 0)
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(header + info + data)


def push_level():
    p = Picture()
    p.rect(145, 100, 260, 100, BLACK)    # the shelf the water lands on
    p.rect(145, 100, 149, 100, WHITE)    # the slot at its left end
    p.rect(261, 40, 261, 100, GREY)      # the shelf's high right wall
    p.rect(144, 96, 144, 300, GREY)      # its low left wall, going on down as the basin's
    p.rect(150, 101, 150, 106, GREY)     # the slot's right side
    p.rect(146, 106, 148, 106, GREY)     # the bar the cursor rests on in the slot
    p.rect(256, 101, 256, 300, GREY)     # the basin under the shelf swallows the lost water
    p.rect(144, 300, 256, 300, GREY)
    p.rect(0, 390, 399, 399, BLACK)      # floor with the goal left of the wall
    p.rect(0, 389, 140, 389, GREEN)
    p.px[90][200] = SOURCE               # low, so the cursor stands on the shelf at once
    return p


def sealed_level():
    p = Picture()
    p.rect(150, 20, 250, 24, GREY)       # the sealed box around the source
    p.rect(150, 20, 154, 120, GREY)
    p.rect(246, 20, 250, 120, GREY)
    p.rect(150, 116, 250, 120, GREY)
    p.rect(0, 390, 399, 399, BLACK)
    p.rect(0, 370, 399, 389, GREEN)      # a thick goal below, wide enough to stay a goal round the tunnel
    p.px[40][200] = SOURCE
    return p


def main():
    push_level().save("level01.bmp")
    sealed_level().save("level02.bmp")
    levels = [
        # code numbers (PUSHWIN, NEEDTOOL), texts, flow, hold, total, goal, stage, level, tools
        ((0, 1061437847), ("Toló", "", "", ""), 5, 0, 800, 120, 1, 1, []),
        ((1113051, 1339683), ("Ásó", "", "", ""), 5, 0, 400, 120, 1, 2, [-1, 0]),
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
