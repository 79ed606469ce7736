#!/usr/bin/env python3
# -*- coding: utf-8 -*-
"""Writes the five small levels the probe tests search (palyak.dat, BMPs, beallit.dat).

PUSHWIN: water on a black shelf runs left into a slot and is lost (or right, against a
high wall); the cursor pushed left glides to the low left wall, drops into the slot and
plugs it, and the water pools and spills over the low wall onto the goal. A one-push
win, so the probe must report it.
NEEDTOOL: the source sits in a sealed hard box above a goal; only the digger lets the
water out (the barrier it also gets is no help). The probe must find the digger needed.
EARLYWIN: the stream and the cursor drop into a narrow pit with no goal; the collector
only catches the stream when it is set beside the source while the cursor is still up
there: a quick move in the first second, then the tool. No one action wins it.
SWAPWIN and INORDER: the cursor falls into a deep slot in a thick floor under the
source; a vertical tube set there reaches down through the floor and lets the water out
onto the goal. SWAPWIN's digger, used before or after the tube, leaves it open: its two
tools win in either order. INORDER's barrier, set before the tube, is cut through by it;
set after it, the barrier closes the tube: only the listed order wins.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from test_game_folder import BLACK, GREEN, GREY, SOURCE, WHITE, Picture, write_game_folder  # noqa: E402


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


def pit_level():
    p = Picture()
    p.rect(150, 150, 189, 397, GREY)     # the pit's left side
    p.rect(211, 150, 300, 397, GREY)     # its right side
    p.rect(190, 270, 210, 397, BLACK)    # the pit's floor
    p.rect(300, 80, 315, 397, GREY)      # a wall right of the pit
    p.px[40][200] = SOURCE
    return p


def slot_level():
    p = Picture()
    p.rect(150, 120, 159, 299, GREY)     # the basin's walls
    p.rect(241, 120, 250, 299, GREY)
    p.rect(160, 200, 240, 299, GREY)     # its thick floor
    p.rect(200, 200, 204, 265, WHITE)    # the slot the cursor falls into, as wide as it
    p.rect(0, 390, 399, 399, BLACK)      # floor with the goal under the basin
    p.rect(0, 370, 399, 389, GREEN)
    p.px[140][200] = SOURCE
    return p


def main():
    push_level().save(os.path.join(HERE, "level01.bmp"))
    sealed_level().save(os.path.join(HERE, "level02.bmp"))
    pit_level().save(os.path.join(HERE, "level03.bmp"))
    slot_level().save(os.path.join(HERE, "level04.bmp"))
    slot_level().save(os.path.join(HERE, "level05.bmp"))
    levels = [
        # code numbers (PUSHWIN, NEEDTOOL), texts, flow, hold, total, goal, stage, level, tools
        ((0, 1061437847), ("Toló", "", "", ""), 5, 0, 800, 120, 1, 1, []),
        ((1113051, 1339683), ("Ásó", "", "", ""), 5, 0, 400, 120, 1, 2, [-1, 0]),
        ((1442283, 1646807), ("Korán", "", "", ""), 3, 4000, 700, 200, 1, 3, [7]),
        ((694, 53761559), ("Csere", "", "", ""), 5, 0, 800, 120, 1, 4, [4, -1]),
        ((31957, 1451335), ("Sorrend", "", "", ""), 5, 0, 800, 120, 1, 5, [0, 4]),
    ]
    write_game_folder(HERE, levels)


if __name__ == "__main__":
    main()
