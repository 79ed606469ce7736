#!/usr/bin/env python3
"""Draws the level pictures of the pack from code and writes them as PNGs under pictures/.

Deterministic and stdlib-only: the same script always writes the same files.
Run it from anywhere:  python3 levels/draw_levels.py

Each level is drawn as a map of materials, then coloured by the field's colour rules:
  empty  exact white             water moves only into it
  floor  exact black             water runs along it sideways to its nearer end
  goal   exact pure green        water landing on it is collected
  rock   hard: blocks the cursor, never wears away (blue kept at 200 or less)
  dark   hard: bedrock and the field's frame
  ice    light: water wears it away, the cursor passes it (blue 224 or more)
  snow   light, wears away quickly
  cup    hard: the brass walls of a goal cup, rim its dark outline
and exactly one source marker R255 G128 B255.

Each stage has its own look, all of it inside the terrain (the open air stays white):
stage 1 layered earth under a grass edge, stage 2 cave stone broken into slabs,
stage 3 blue-black basalt columns under frost, stage 4 red sandstone under a sand crust.
Ice is crystalline everywhere, so soft terrain reads the same in every stage.
"""
import math
import os
import struct
import sys
import zlib

W = H = 400
EMPTY, FLOOR, GOAL, ROCK, DARK, ICE, SNOW, MOSS, CUP, RIM = range(10)
SOURCE = (255, 128, 255)
HERE = os.path.dirname(os.path.abspath(__file__))


def noise(x, y, salt):
    h = (x * 374761393 + y * 668265263 + salt * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def smooth_noise(x, y, salt, cell):
    """Value noise on a grid of the given cell size, bilinearly blended (0..1)."""
    gx, gy = x / cell, y / cell
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = noise(x0, y0, salt), noise(x0 + 1, y0, salt)
    c, d = noise(x0, y0 + 1, salt), noise(x0 + 1, y0 + 1, salt)
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


class Level:
    def __init__(self, salt):
        self.m = [[EMPTY] * W for _ in range(H)]
        self.salt = salt
        self.source = None

    def put(self, x, y, mat):
        if 0 <= x < W and 0 <= y < H:
            self.m[y][x] = mat

    def rect(self, x0, y0, x1, y1, mat):
        """Columns x0..x1 and rows y0..y1, inclusive."""
        for y in range(max(y0, 0), min(y1, H - 1) + 1):
            row = self.m[y]
            for x in range(max(x0, 0), min(x1, W - 1) + 1):
                row[x] = mat

    def poly(self, pts, mat):
        """Fills the pixels whose centres lie inside the polygon."""
        ys = [p[1] for p in pts]
        for y in range(max(int(min(ys)), 0), min(int(max(ys)) + 1, H)):
            cy = y + 0.5
            xs = []
            for i in range(len(pts)):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(int(math.ceil(xs[i] - 0.5)), 0), min(int(math.floor(xs[i + 1] - 0.5)), W - 1) + 1):
                    self.m[y][x] = mat

    def disc(self, cx, cy, r, mat):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, mat)

    def ramp(self, x0, y0, x1, y1, thick, mat):
        """A sloped band: for every column between x0 and x1 the rows from the line down thick pixels."""
        step = 1 if x1 >= x0 else -1
        n = abs(x1 - x0)
        for i in range(n + 1):
            x = x0 + i * step
            y = round(y0 + (y1 - y0) * i / max(n, 1))
            self.rect(x, y, x, y + thick - 1, mat)

    def frame(self, mat=DARK, t=3):
        self.rect(0, 0, W - 1, t - 1, mat)
        self.rect(0, H - t, W - 1, H - 1, mat)
        self.rect(0, 0, t - 1, H - 1, mat)
        self.rect(W - t, 0, W - 1, H - 1, mat)

    def mirror(self):
        """Flips the drawing left to right."""
        for row in self.m:
            row.reverse()
        self.source = (W - 1 - self.source[0], self.source[1])

    def mat(self, x, y):
        if 0 <= x < W and 0 <= y < H:
            return self.m[y][x]
        return -1

    def edges(self):
        """Distance (up to 40) from every pixel to the nearest pixel of another material
        straight above, below, to the left and to the right: shading and bevels use it."""
        far = 40
        up = [[0] * W for _ in range(H)]
        down = [[0] * W for _ in range(H)]
        left = [[0] * W for _ in range(H)]
        right = [[0] * W for _ in range(H)]
        m = self.m
        for y in range(H):
            for x in range(W):
                up[y][x] = min(up[y - 1][x] + 1, far) if y and m[y - 1][x] == m[y][x] else 0
                left[y][x] = min(left[y][x - 1] + 1, far) if x and m[y][x - 1] == m[y][x] else 0
        for y in range(H - 1, -1, -1):
            for x in range(W - 1, -1, -1):
                down[y][x] = min(down[y + 1][x] + 1, far) if y < H - 1 and m[y + 1][x] == m[y][x] else far
                right[y][x] = min(right[y][x + 1] + 1, far) if x < W - 1 and m[y][x + 1] == m[y][x] else far
        # The field's own border is no exposed edge.
        for y in range(H):
            for x in range(W):
                if y - up[y][x] == 0 and m[0][x] == m[y][x]:
                    up[y][x] = far
                if x - left[y][x] == 0 and m[y][0] == m[y][x]:
                    left[y][x] = far
        return up, down, left, right

    def pixels(self, style):
        up, down, left, right = self.edges()
        paint = STYLES[style]
        rows = []
        for y in range(H):
            row = []
            for x in range(W):
                m = self.m[y][x]
                if m == EMPTY:
                    row.append((255, 255, 255))
                elif m == FLOOR:
                    row.append((0, 0, 0))
                elif m == GOAL:
                    row.append((0, 255, 0))
                else:
                    e = (up[y][x], down[y][x], left[y][x], right[y][x])
                    exposed_top = y > 0 and self.m[y - up[y][x] - 1][x] == EMPTY if up[y][x] < 40 else False
                    row.append(paint(self, m, x, y, e, exposed_top))
            rows.append(row)
        sx, sy = self.source
        assert self.m[sy][sx] == EMPTY, "the source must sit in empty space"
        rows[sy][sx] = SOURCE
        return rows


def bevel(e):
    """Light from the upper left: +1 on top and left edges, -1 on bottom and right edges."""
    up, down, left, right = e
    return (max(0, 3 - up) + max(0, 2 - left) - max(0, 3 - down) - max(0, 2 - right)) / 3.0


def voronoi(x, y, salt, cw, ch):
    """Jittered-grid cells of cw x ch: (cell id, distance to the nearest point, gap to the
    second nearest point), distances measured in cell units."""
    gx, gy = x / cw, y / ch
    cx, cy = int(math.floor(gx)), int(math.floor(gy))
    best = second = 9.0
    ident = 0
    for j in (-1, 0, 1):
        for i in (-1, 0, 1):
            px = cx + i + 0.15 + 0.7 * noise(cx + i, cy + j, salt)
            py = cy + j + 0.15 + 0.7 * noise(cx + i, cy + j, salt + 1)
            d = math.hypot(gx - px, gy - py)
            if d < best:
                second, best, ident = best, d, (cx + i) * 7919 + (cy + j)
            elif d < second:
                second = d
    return ident, best, second - best


def ice_colour(lv, x, y, e):
    """Ice: flat crystal facets, each tilted its own way, with bright seams between them."""
    ident, _, gap = voronoi(x, y, lv.salt + 40, 9, 9)
    tilt = noise(ident, 3, lv.salt) - 0.5
    facet = tilt * ((x % 9) - 4) / 4.0 + 0.5 * (noise(ident, 5, lv.salt) - 0.5)
    seam = 1.0 if gap < 0.09 else 0.0
    sparkle = 1.0 if noise(x, y, lv.salt + 41) > 0.992 else 0.0
    r = 192 + 26 * facet + 8 * bevel(e) + 44 * max(seam, sparkle) + 4 * noise(x, y, lv.salt)
    return clamp_light(r, r + 18, 248 + 5 * facet)


def cup_colour(lv, m, x, y, e):
    """Brass cup walls with a dark outline, so every goal reads as a framed target."""
    if m == RIM:
        return clamp_hard(44, 34, 18)
    v = 0.75 + 0.22 * bevel(e) + 0.06 * noise(x, y, lv.salt)
    return clamp_hard(214 * v, 168 * v, 64 * v)


def paint_earth(lv, m, x, y, e, exposed_top):
    """Stage 1: layered soil under a grass edge, darker with depth, with pebbles."""
    up = e[0]
    if m in (CUP, RIM):
        return cup_colour(lv, m, x, y, e)
    if m == ICE:
        return ice_colour(lv, x, y, e)
    if m == SNOW:
        r = 226 + 14 * smooth_noise(x, y, lv.salt + 7, 11) + 6 * noise(x, y, lv.salt)
        return clamp_light(r, r + 4, 252)
    grain = noise(x, y, lv.salt)
    blob = smooth_noise(x, y, lv.salt + 7, 11)
    shade = 1.0 + 0.16 * bevel(e) - 0.22 * min(up, 40) / 40.0
    if m == ROCK:
        if exposed_top and up <= 2:
            return clamp_hard((46 + 20 * grain) * shade, (104 + 30 * blob) * shade, (34 + 10 * grain) * shade)
        if exposed_top and up <= 4:
            return clamp_hard(82 * shade, 58 * shade, 38 * shade)
        band = int(math.floor((y + 16 * smooth_noise(x, y, lv.salt + 3, 47)) / 11.0))
        base = EARTH_BANDS[int(noise(band, 1, lv.salt) * len(EARTH_BANDS)) % len(EARTH_BANDS)]
        pebble = smooth_noise(x, y, lv.salt + 5, 4)
        k = shade * (0.9 + 0.18 * blob + 0.06 * grain)
        if pebble > 0.8:
            k *= 1.18
        elif pebble < 0.12:
            k *= 0.8
        return clamp_hard(base[0] * k, base[1] * k, base[2] * k)
    # bedrock and the frame
    v = (60 + 22 * blob + 8 * grain) * shade
    return clamp_hard(v * 1.05, v * 0.95, v * 0.86)


def paint_stone(lv, m, x, y, e, exposed_top):
    """Stage 2: cave stone, grey strata broken into slabs, bevelled where it meets the air."""
    if m in (CUP, RIM):
        return cup_colour(lv, m, x, y, e)
    if m == ICE:
        return ice_colour(lv, x, y, e)
    grain = noise(x, y, lv.salt)
    blob = smooth_noise(x, y, lv.salt + 7, 13)
    depth = min(min(e), 40) / 40.0
    shade = 1.0 + 0.28 * bevel(e) - 0.18 * depth
    ident, _, gap = voronoi(x, y, lv.salt + 30, 34, 15)
    slab = noise(ident, 4, lv.salt) - 0.5
    seam = gap < 0.045
    if m == ROCK:
        strata = 0.5 + 0.5 * math.sin((y + 0.12 * x + 6 * smooth_noise(x, y, lv.salt + 3, 31)) / 2.2)
        v = (114 + 10 * strata + 14 * slab + 16 * blob + 8 * grain) * shade
        if seam:
            v *= 0.6
        return clamp_hard(v * 1.06, v * 1.0, v * 0.88)
    v = (60 + 10 * slab + 16 * blob + 7 * grain) * shade
    if seam:
        v *= 0.65
    return clamp_hard(v * 1.05, v * 0.97, v * 0.9)


def paint_basalt(lv, m, x, y, e, exposed_top):
    """Stage 3: blue-black basalt in tall columns under a frost crust; the ice is crystalline."""
    if m in (CUP, RIM):
        return cup_colour(lv, m, x, y, e)
    if m == ICE:
        return ice_colour(lv, x, y, e)
    grain = noise(x, y, lv.salt)
    ident, _, gap = voronoi(x, y, lv.salt + 20, 13, 34)
    face = noise(ident, 9, lv.salt)
    shade = 1.0 + 0.3 * bevel(e) - 0.15 * min(min(e), 40) / 40.0
    if exposed_top and e[0] <= 3:
        # frost: pale blue-grey, still well below the light boundary
        v = 180 - 14 * e[0] + 16 * grain
        return clamp_hard(v * 0.86, v * 0.95, v * 1.1)
    if m == ROCK:
        v = (58 + 20 * face + 6 * grain) * shade
        if gap < 0.06:
            v *= 0.5
        return clamp_hard(v * 0.86, v * 0.94, v * 1.25)
    v = (36 + 10 * face + 5 * grain) * shade
    if gap < 0.05:
        v *= 0.6
    return clamp_hard(v * 0.9, v * 0.95, v * 1.25)


def paint_sandstone(lv, m, x, y, e, exposed_top):
    """Stage 4: a red sandstone canyon, wind-cut bands leaning with the slope, with a pale
    sand crust on top; the bedrock is a dark red-brown."""
    if m in (CUP, RIM):
        return cup_colour(lv, m, x, y, e)
    if m == ICE:
        return ice_colour(lv, x, y, e)
    grain = noise(x, y, lv.salt)
    blob = smooth_noise(x, y, lv.salt + 7, 17)
    shade = 1.0 + 0.22 * bevel(e) - 0.2 * min(min(e), 40) / 40.0
    if exposed_top and e[0] <= 2:
        return clamp_hard((214 + 20 * grain) * shade, (170 + 16 * grain) * shade, (112 + 10 * grain) * shade)
    if m == ROCK:
        band = 0.5 + 0.5 * math.sin((y - 0.35 * x + 14 * smooth_noise(x, y, lv.salt + 3, 53)) / 4.0)
        v = (0.82 + 0.16 * band + 0.1 * blob + 0.05 * grain) * shade
        return clamp_hard(196 * v, 108 * v, 64 * v)
    v = (0.5 + 0.12 * blob + 0.05 * grain) * shade
    return clamp_hard(120 * v, 58 * v, 42 * v)


EARTH_BANDS = [(152, 112, 74), (134, 97, 63), (166, 126, 84), (122, 90, 61), (158, 124, 92), (142, 104, 72)]
STYLES = {"earth": paint_earth, "stone": paint_stone, "basalt": paint_basalt, "sandstone": paint_sandstone}


def clamp_hard(r, g, b):
    """Hard terrain: blue kept well below the light boundary."""
    r, g, b = (int(max(0, min(v, 200))) for v in (r, g, b))
    if (r, g, b) == (0, 0, 0) or (r, g, b) == (0, 255, 0):
        r += 1
    return (r, g, min(b, 200))


def clamp_light(r, g, b):
    """Light terrain: blue well above the light boundary, never exact white or water blue."""
    r, g, b = int(max(0, min(r, 250))), int(max(0, min(g, 250))), int(max(224, min(b, 254)))
    return (r, g, b)


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- the levels

def goal_cup(lv, x0, x1, y, depth=8):
    """A goal strip on row y from x0 to x1 inside a brass cup with a dark outline."""
    lv.rect(x0 - 4, y - depth, x0 - 1, y + 4, RIM)
    lv.rect(x1 + 1, y - depth, x1 + 4, y + 4, RIM)
    lv.rect(x0, y + 1, x1, y + 4, RIM)
    lv.rect(x0 - 3, y - depth + 1, x0 - 2, y + 3, CUP)
    lv.rect(x1 + 2, y - depth + 1, x1 + 3, y + 3, CUP)
    lv.rect(x0 - 1, y + 2, x1 + 1, y + 3, CUP)
    lv.rect(x0, y, x1, y, GOAL)


def first_drop():
    """The water falls; it only has to land in the green."""
    lv = Level(1)
    lv.frame()
    lv.poly([(3, 250), (150, 350), (150, 397), (3, 397)], ROCK)
    lv.poly([(397, 250), (250, 350), (250, 397), (397, 397)], ROCK)
    lv.rect(150, 366, 250, 397, ROCK)
    goal_cup(lv, 150, 250, 365)
    lv.rect(128, 318, 272, 321, ICE)            # the water wears through the ice, never the rock
    lv.disc(60, 120, 26, ROCK)
    lv.disc(335, 150, 20, ROCK)
    lv.source = (200, 40)
    return lv


def the_dam():
    """The nearer end of the black shelf leads into a pit; the cursor dams it."""
    lv = Level(4)
    lv.frame()
    lv.rect(60, 150, 340, 153, FLOOR)
    lv.rect(3, 300, 110, 397, ROCK)                 # the pit on the left
    lv.rect(3, 220, 24, 300, ROCK)
    lv.rect(105, 230, 110, 300, ROCK)
    lv.rect(290, 340, 397, 397, ROCK)
    goal_cup(lv, 320, 385, 339)
    lv.poly([(110, 397), (290, 397), (290, 340), (200, 380), (110, 380)], ROCK)
    lv.disc(200, 60, 14, ROCK)
    lv.source = (110, 40)
    return lv


def hop():
    """Rock stops the cursor, ice does not: the water runs to the nearer end of the black
    shelf, a funnel at the foot of the left wall. A boulder stands over the shelf with a gap
    under it too low for the cursor: fly over it and plug the funnel against the wall."""
    lv = Level(3)
    lv.frame()
    lv.rect(3, 300, 397, 397, ROCK)                # ground
    lv.rect(60, 100, 111, 299, ROCK)               # the left wall
    lv.rect(112, 200, 290, 203, FLOOR)             # the black shelf
    lv.rect(287, 196, 290, 199, ROCK)              # a low kerb at its right end
    lv.rect(112, 204, 260, 299, ROCK)
    lv.rect(112, 200, 123, 211, EMPTY)             # the funnel at its left end
    lv.poly([(124.5, 200), (116, 212.5), (124.5, 212.5)], ROCK)
    lv.rect(112, 212, 115, 219, EMPTY)             # its drain, narrower than the cursor
    lv.rect(112, 220, 200, 296, EMPTY)             # the sump under it
    lv.rect(145, 150, 172, 196, ROCK)              # the boulder, a 3-pixel gap under it
    lv.rect(226, 130, 243, 185, ICE)               # an ice block: the cursor passes it
    lv.rect(173, 175, 200, 180, ROCK)              # the perch the cursor lands on
    goal_cup(lv, 285, 390, 299)
    lv.disc(330, 70, 18, ROCK)
    lv.source = (190, 150)
    return lv


def cave_shaft():
    """A deep rock basin over bedrock with a narrow cave under the stream; the cursor
    waits on a cradle high above: the tube must stand on the basin floor, under the
    stream."""
    lv = Level(31)
    lv.frame()
    lv.rect(70, 120, 85, 239, ROCK)                # left wall
    lv.rect(315, 120, 330, 239, ROCK)              # right wall
    lv.rect(70, 200, 330, 239, ROCK)               # the thick floor
    lv.rect(228, 197, 232, 199, ROCK)              # a kerb on it, where the tube reaches the stream
    lv.rect(3, 240, 397, 397, DARK)                # bedrock
    lv.rect(222, 256, 278, 377, EMPTY)             # the narrow cave under the stream
    goal_cup(lv, 232, 268, 377)
    lv.rect(235, 100, 246, 111, ROCK)              # the cradle the cursor starts on
    lv.rect(254, 100, 265, 111, ROCK)
    lv.disc(360, 80, 16, ROCK)
    lv.source = (250, 60)
    return lv


def sealed_cistern():
    """The spring rises in a cistern sealed inside the rock; the goal cave lies deep under
    its far end: walk there and dig the water a way down."""
    lv = Level(32)
    lv.frame()
    lv.rect(3, 140, 396, 396, ROCK)                # the rock mass
    lv.rect(150, 170, 370, 199, EMPTY)             # the cistern
    lv.rect(150, 200, 370, 200, FLOOR)             # its black floor
    lv.rect(3, 250, 396, 396, DARK)                # bedrock
    lv.rect(30, 290, 210, 388, EMPTY)              # the goal cave, off to the left
    goal_cup(lv, 50, 190, 384)
    lv.disc(90, 80, 20, ROCK)
    lv.disc(300, 60, 14, ROCK)
    lv.source = (340, 178)
    return lv


def foot_gap():
    """The stream falls straight into a hole in a long black shelf, too wide for the
    cursor: land beside it and stamp the foot's sole over it; the water then runs off
    to the goal at the shelf's right end."""
    lv = Level(33)
    lv.frame()
    lv.rect(3, 300, 397, 397, ROCK)                # ground
    lv.rect(40, 150, 59, 299, ROCK)                # left wall
    lv.rect(60, 200, 345, 203, FLOOR)              # the shelf
    lv.rect(60, 204, 345, 222, ROCK)
    lv.rect(205, 200, 228, 222, EMPTY)             # the wide hole under the stream
    lv.rect(181, 197, 185, 199, ROCK)              # a kerb, where the foot's sole covers the hole
    lv.rect(150, 223, 280, 299, DARK)              # the sump under it
    lv.rect(160, 223, 270, 296, EMPTY)
    goal_cup(lv, 342, 390, 299)
    lv.rect(300, 223, 337, 299, ROCK)
    lv.disc(320, 80, 18, ROCK)
    lv.disc(90, 110, 14, ROCK)
    lv.source = (215, 60)
    return lv

def roofed_bridge():
    """A tall cliff on the left with a narrow step at its foot, a chasm too wide to jump
    for the water, and beyond it a lower black floor behind a lip, under a roof, running to
    the goal. The stream falls past a cradle into the chasm."""
    lv = Level(34)
    lv.frame()
    lv.rect(3, 100, 177, 396, ROCK)                # the cliff
    lv.rect(178, 200, 200, 396, ROCK)              # the step at its foot
    lv.rect(178, 200, 200, 200, FLOOR)
    lv.rect(201, 386, 228, 396, DARK)              # the chasm's bottom, no goal
    lv.rect(229, 208, 234, 396, ROCK)              # the lip on the far side
    lv.rect(235, 221, 396, 396, ROCK)              # the lower ground
    lv.rect(235, 217, 360, 220, FLOOR)             # its black floor
    goal_cup(lv, 365, 390, 220, depth=3)
    lv.rect(229, 150, 396, 185, ROCK)              # the roof over it: water from high up stays out
    lv.rect(213, 110, 218, 114, ROCK)              # the cradle under the source
    lv.disc(320, 90, 20, ROCK)
    lv.disc(70, 50, 14, ROCK)
    lv.source = (210, 40)
    return lv


def shaft_window():
    """A deep shaft between two thick walls; the stream falls down it to a dry bottom.
    High in the right wall a window opens onto the goal cave; lower in the left wall a
    niche is cut, deep enough for the cursor."""
    lv = Level(35)
    lv.frame()
    lv.rect(60, 100, 139, 396, ROCK)               # the left wall
    lv.rect(121, 220, 139, 244, EMPTY)             # the niche in it
    lv.rect(140, 386, 199, 396, DARK)              # the shaft's bottom, no goal
    lv.rect(200, 100, 396, 396, ROCK)              # the right wall
    lv.rect(200, 218, 239, 232, EMPTY)             # the window
    lv.rect(200, 233, 239, 233, FLOOR)             # its black sill
    lv.rect(240, 150, 392, 340, EMPTY)             # the goal cave
    goal_cup(lv, 244, 380, 336)
    lv.disc(330, 60, 18, ROCK)
    lv.disc(30, 60, 12, ROCK)
    lv.source = (185, 40)
    return lv


def dig_then_dam():
    """A closed basin over a cave; in the cave a black shelf runs left to a pit and
    right to the goal."""
    lv = Level(36)
    lv.frame()
    lv.rect(40, 110, 55, 219, ROCK)                # left wall
    lv.rect(245, 110, 260, 219, ROCK)              # right wall
    lv.rect(40, 190, 260, 219, ROCK)               # basin floor
    lv.rect(56, 190, 244, 190, FLOOR)
    lv.rect(3, 220, 397, 397, DARK)                # bedrock
    lv.rect(120, 262, 392, 392, EMPTY)             # the cave
    lv.rect(150, 330, 360, 333, FLOOR)             # the shelf in it
    lv.rect(150, 334, 360, 345, ROCK)
    lv.rect(120, 346, 149, 392, EMPTY)
    goal_cup(lv, 361, 388, 388)
    lv.disc(330, 80, 18, ROCK)
    lv.source = (100, 50)
    return lv


def canyon_spout():
    """A canyon: on the left a cliff whose top ends in a kerb at the rim, on the right a
    slab jutting from the far wall, lower down and under a low roof, with a kerb at its
    tip and a black top that runs into a cave mouth. The stream falls between them, to the canyon's dry
    bottom."""
    lv = Level(38)
    lv.frame()
    lv.rect(3, 170, 95, 396, ROCK)                 # the cliff
    lv.rect(92, 164, 95, 169, ROCK)                # the kerb at its rim
    lv.rect(96, 386, 396, 396, DARK)               # the canyon's bottom, no goal
    lv.rect(146, 201, 240, 214, ROCK)              # the slab
    lv.rect(146, 194, 148, 200, ROCK)              # the kerb at its tip
    lv.rect(241, 120, 396, 396, ROCK)              # the far wall
    lv.rect(241, 160, 392, 199, EMPTY)             # the cave mouth and the cave
    lv.rect(321, 200, 392, 250, EMPTY)
    lv.rect(149, 200, 320, 200, FLOOR)             # the slab's black top, on into the cave
    lv.rect(140, 145, 240, 163, ROCK)              # the roof over the slab: water from high up stays out
    goal_cup(lv, 325, 386, 246)
    lv.disc(320, 70, 20, ROCK)
    lv.disc(190, 110, 10, ROCK)
    lv.source = (128, 40)
    return lv


def foot_then_dig():
    """A mesa over a cliff: its black top is walled at the far end and ends at the near
    end in a lip of ice, where the stream lands. Under the near half a deep cavern, under
    the far half, behind a thick slab, the goal cave."""
    lv = Level(39)
    lv.frame()
    lv.rect(100, 200, 345, 396, ROCK)              # the mesa
    lv.rect(125, 200, 330, 200, FLOOR)             # its black top
    lv.rect(100, 200, 124, 215, ICE)               # the ice lip at the cliff
    lv.rect(331, 150, 345, 199, ROCK)              # the wall at the far end
    lv.rect(112, 216, 215, 385, EMPTY)             # the cavern under the near half
    lv.rect(128, 200, 131, 215, EMPTY)             # a drain down into it, just short of where the
    lv.rect(132, 201, 145, 215, EMPTY)             #   foot's toe ends: its sole plugs it, a slope leaves it open
    lv.rect(141, 186, 148, 196, ROCK)              # a block hanging over the top: it stops the cursor where the
                                                   #   foot's sole covers the drain; the water runs under it
    lv.rect(112, 386, 215, 396, DARK)
    lv.rect(240, 230, 322, 340, EMPTY)             # the goal cave under the far half
    goal_cup(lv, 250, 312, 336)
    lv.rect(3, 386, 99, 396, DARK)                 # the foot of the cliff
    lv.rect(346, 260, 396, 396, ROCK)
    lv.disc(60, 90, 18, ROCK)
    lv.disc(300, 70, 14, ROCK)
    lv.source = (122, 40)
    return lv


def foot_then_t():
    """A short black canal: the stream lands near its left end, where a low sill parts it
    from a walled basin on the left, and the water runs off its right end into a pit. The
    basin's thin floor roofs the goal cave."""
    lv = Level(40)
    lv.frame()
    lv.rect(3, 250, 396, 396, ROCK)                # the ground
    lv.rect(100, 250, 159, 250, FLOOR)             # the canal
    lv.rect(160, 250, 219, 385, EMPTY)             # the pit at its right end
    lv.rect(160, 386, 219, 396, DARK)
    lv.rect(88, 240, 99, 249, ROCK)                # the low sill
    lv.rect(18, 190, 29, 249, ROCK)                # the basin's left wall
    lv.rect(30, 200, 87, 261, EMPTY)               # the basin
    lv.rect(30, 262, 87, 269, DARK)                # its thin floor
    lv.rect(22, 270, 95, 388, EMPTY)               # the goal cave
    goal_cup(lv, 34, 90, 384)
    lv.disc(300, 120, 22, ROCK)
    lv.disc(200, 70, 12, ROCK)
    lv.source = (112, 40)
    return lv


def bowl_left():
    """A massif split by a deep crevice under the stream; the black shelf on top runs off
    only at its far left end, over the goal; its right end is walled."""
    lv = Level(41)
    lv.frame()
    lv.rect(70, 220, 345, 223, FLOOR)              # the shelf
    lv.rect(70, 224, 345, 396, ROCK)               # the massif
    lv.rect(238, 220, 261, 392, EMPTY)             # the crevice under the stream
    lv.rect(226, 170, 232, 216, ROCK)              # a rib hanging over the shelf: it stops the cursor where
                                                   #   the bowl's rim covers the crevice, the water runs under it
    lv.rect(331, 160, 345, 219, ROCK)              # the wall at the right end
    lv.rect(3, 300, 69, 396, ROCK)
    goal_cup(lv, 20, 69, 299)
    lv.disc(330, 90, 18, ROCK)
    lv.disc(140, 120, 14, ROCK)
    lv.source = (250, 60)
    return lv

def pit_climb():
    """The stream and the cursor drop through a narrow shaft in a rock hood straight into
    a narrow pit with no goal; a ledge with a lip stands on the pit's right rim, under
    the hood. The shaft's thick walls keep the cursor from going sideways (and bury a
    stamp) until it has fallen into the pit."""
    lv = Level(42)
    lv.frame()
    lv.rect(150, 150, 189, 397, ROCK)              # the pit's left side
    lv.rect(211, 150, 300, 397, ROCK)              # its right side, the ledge on top
    lv.rect(190, 270, 210, 397, DARK)              # the pit's floor
    lv.rect(211, 142, 215, 149, ROCK)              # the lip at the ledge's edge
    lv.rect(300, 80, 315, 397, ROCK)               # the wall at the ledge's far end
    lv.rect(130, 24, 270, 125, ROCK)               # the hood over the pit
    lv.rect(198, 24, 205, 125, EMPTY)              # the shaft through it
    lv.rect(3, 300, 149, 397, DARK)
    lv.rect(316, 300, 396, 397, DARK)
    lv.disc(70, 110, 22, ROCK)
    lv.disc(360, 200, 16, ROCK)
    lv.source = (200, 40)
    return lv


def chute_over_pit():
    """The stream falls past a ledge into a pit with no goal; the goal cup sits on the
    pit's far rim, lower down. A post stands at the ledge's edge."""
    lv = Level(43)
    lv.frame()
    lv.rect(3, 220, 170, 397, ROCK)                # the ledge
    lv.rect(159, 208, 170, 219, ROCK)              # the post at its edge
    lv.rect(171, 388, 227, 397, DARK)              # the pit's floor
    lv.rect(228, 267, 397, 397, ROCK)              # the far rim
    goal_cup(lv, 232, 262, 266)
    lv.rect(340, 200, 396, 266, ROCK)
    lv.disc(80, 90, 20, ROCK)
    lv.disc(300, 120, 16, ROCK)
    lv.source = (171, 40)
    return lv


def wall_corner():
    """A narrow well beside a massif: the stream falls into it and its black floor holds
    the water; the goal cave lies inside the massif, a little below the well's floor and
    a little in from its wall. Left of the well, a lower rim over a dry pit."""
    lv = Level(44)
    lv.frame()
    lv.rect(143, 150, 396, 396, ROCK)              # the massif
    lv.rect(105, 200, 119, 396, ROCK)              # the well's lower left wall
    lv.rect(120, 251, 142, 396, ROCK)              # under the well
    lv.rect(120, 250, 142, 250, FLOOR)             # its black floor
    lv.rect(146, 260, 300, 340, EMPTY)             # the goal cave inside the massif
    goal_cup(lv, 150, 290, 336)
    lv.rect(3, 386, 104, 396, DARK)                # the pit's bottom, no goal
    lv.disc(300, 80, 20, ROCK)
    lv.disc(50, 110, 14, ROCK)
    lv.source = (130, 40)
    return lv


def spring_cave():
    """A spring in a cliff: the water wells up in a low cave, runs under a stone wedged
    over its black floor, over a crack beyond it and off a long stone spout into a hopper
    on a lidded gallery. The gallery's near end drops into a pit, its far end into the
    goal cave. The wedge stops the cursor where a stamp covers the crack; a wall beyond
    the hopper stops it on the hopper's rim, and a pillar under the spout on the lid."""
    lv = Level(45)
    lv.frame()
    lv.rect(3, 100, 119, 396, ROCK)                # the cliff
    lv.rect(25, 157, 119, 174, EMPTY)              # the low cave
    lv.rect(25, 175, 209, 175, FLOOR)              # its black floor, on out along the spout
    lv.rect(120, 176, 209, 183, ROCK)              # the spout
    lv.rect(50, 166, 54, 171, ROCK)                # the wedge: the water runs under it, the cursor flies over
    lv.rect(61, 175, 82, 388, EMPTY)               # the crack in the cave floor, splitting the cliff
    lv.rect(120, 386, 149, 396, DARK)              # the pit's bottom, no goal; it holds more than the spring gives
    lv.rect(150, 296, 396, 396, ROCK)              # the gallery's block, lidded at the top
    lv.rect(150, 298, 330, 309, EMPTY)             # the gallery, open into the pit
    lv.rect(150, 310, 330, 310, FLOOR)             # its black floor
    lv.rect(150, 298, 161, 305, ROCK)              # a lintel over its mouth, too low for the cursor
    lv.rect(331, 298, 392, 392, EMPTY)             # the goal cave at its far end
    goal_cup(lv, 331, 388, 384)
    lv.poly([(196, 282), (202, 282), (209, 296), (196, 296)], ROCK)   # the hopper
    lv.poly([(219, 282), (225, 282), (225, 296), (213, 296)], ROCK)
    lv.rect(209, 296, 212, 297, EMPTY)             # its drain through the lid
    lv.rect(213, 303, 224, 309, ROCK)              # a sill on the gallery floor beside the drain
    lv.rect(226, 150, 240, 295, ROCK)              # the wall beyond the hopper
    lv.rect(156, 184, 167, 295, ROCK)              # the pillar under the spout, over the gallery's mouth
    lv.disc(300, 90, 18, ROCK)
    lv.disc(360, 200, 12, ROCK)
    lv.source = (34, 160)
    return lv


def ball_dam():
    """A black shelf: its left end falls into a pit, its right end has a funnel drain at
    the foot of a low lip, and beyond the lip lies the goal."""
    lv = Level(46)
    lv.frame()
    lv.rect(100, 220, 300, 223, FLOOR)             # the shelf
    lv.rect(100, 224, 312, 300, ROCK)
    lv.rect(288, 220, 299, 231, EMPTY)             # the funnel at its right end
    lv.poly([(287.5, 220), (296, 232.5), (287.5, 232.5)], ROCK)
    lv.rect(296, 232, 299, 239, EMPTY)             # its drain, narrower than the cursor
    lv.rect(200, 240, 299, 296, EMPTY)             # the sump it drains into
    lv.rect(301, 208, 312, 223, ROCK)              # the low lip
    lv.rect(3, 301, 396, 396, DARK)
    lv.rect(313, 220, 325, 223, FLOOR)             # beyond the lip, on to the goal
    lv.rect(313, 224, 325, 230, ROCK)
    lv.rect(316, 260, 396, 300, ROCK)
    goal_cup(lv, 320, 390, 259)
    lv.disc(80, 100, 20, ROCK)
    lv.disc(330, 110, 16, ROCK)
    lv.source = (230, 60)
    return lv


def glancing_ball():
    """A long ledge ends in a kerb at the rim of a deep pit; the stream falls into the pit
    a few pixels short of its far wall, a thin lip, and beyond the lip a lower black floor
    runs to the goal under a low roof."""
    lv = Level(47)
    lv.frame()
    lv.rect(3, 250, 158, 396, ROCK)                # the ledge
    lv.rect(155, 244, 158, 249, ROCK)              # the kerb at its rim
    lv.rect(159, 386, 187, 396, DARK)              # the pit's bottom, no goal
    lv.rect(188, 255, 189, 396, ROCK)              # the thin lip
    lv.rect(190, 274, 396, 396, ROCK)              # the lower ground
    lv.rect(190, 270, 350, 273, FLOOR)             # its black floor
    goal_cup(lv, 355, 388, 273, depth=3)
    lv.rect(188, 212, 396, 229, ROCK)              # the roof over it: water from high up stays out
    lv.disc(320, 110, 18, ROCK)
    lv.disc(365, 50, 12, ROCK)
    lv.source = (182, 40)
    return lv


def foot_hop_slot():
    """A high black terrace on the left and a long black ramp down to the goal cup at the
    lower right. The stream falls into a wide sink in the terrace; halfway down the ramp
    a narrow funnel sink opens at the foot of a lip."""
    lv = Level(48)
    lv.frame()
    lv.rect(3, 150, 110, 396, ROCK)                # the terrace
    lv.rect(3, 150, 110, 150, FLOOR)
    for i in range(221):                           # the ramp, one row down every three columns
        x = 110 + i
        lv.rect(x, 150 + i // 3, x, 396, ROCK)
        lv.put(x, 150 + i // 3, FLOOR)
    lv.rect(50, 150, 89, 385, EMPTY)               # the wide sink under the stream
    lv.rect(50, 386, 89, 396, DARK)
    lv.rect(200, 180, 211, 192, EMPTY)             # the narrow funnel sink
    lv.poly([(199.5, 180), (208, 192.5), (199.5, 192.5)], ROCK)
    lv.rect(208, 193, 211, 300, EMPTY)             # its drain
    lv.rect(190, 301, 240, 360, EMPTY)             # the sump it drains into
    lv.rect(212, 168, 223, 184, ROCK)              # the lip beside the funnel
    lv.rect(331, 263, 396, 396, ROCK)
    goal_cup(lv, 340, 388, 262)
    lv.disc(300, 90, 20, ROCK)
    lv.source = (88, 40)
    return lv


def collector_pit():
    """The stream falls into a deep pit; stamp the collector under it. A kerb at the
    plateau's edge stops the cursor where the collector reaches the stream."""
    lv = Level(6)
    lv.frame()
    lv.rect(3, 200, 280, 397, ROCK)                # plateau
    lv.rect(276, 197, 280, 199, ROCK)              # the kerb at its edge
    lv.rect(380, 120, 397, 397, ROCK)
    lv.rect(280, 380, 380, 397, DARK)
    lv.rect(3, 120, 60, 199, ROCK)
    lv.source = (300, 30)
    return lv


def chute_post():
    """Hop over the low post, push against it and stamp the chute: its mouth catches the
    stream and its channel cuts through the ledge to the goal cave."""
    lv = Level(8)
    lv.frame()
    lv.rect(3, 120, 40, 228, ROCK)
    lv.rect(40, 200, 330, 228, ROCK)               # the ledge
    lv.rect(166, 193, 177, 199, DARK)              # the low post
    lv.rect(320, 150, 330, 228, ROCK)
    lv.rect(3, 229, 397, 397, DARK)
    lv.rect(150, 229, 370, 330, EMPTY)             # the goal cave under the ledge
    lv.rect(150, 229, 370, 236, ROCK)
    goal_cup(lv, 200, 330, 330)
    lv.source = (182, 60)
    return lv


def bridge():
    """Stamp the barrier across the chasm under the stream: the water runs on to the goal."""
    lv = Level(9)
    lv.frame()
    lv.rect(3, 200, 150, 397, ROCK)                # left rim
    lv.rect(3, 120, 20, 200, ROCK)
    lv.rect(220, 200, 397, 397, ROCK)              # right rim
    lv.rect(220, 196, 360, 199, FLOOR)
    lv.rect(151, 385, 219, 397, DARK)
    goal_cup(lv, 365, 392, 199, depth=3)
    lv.source = (205, 30)
    return lv


def eaves_well():
    """A ledge juts from a cliff like eaves; the water runs off its end and falls onto the
    lower ground, over a sealed well chamber. The tube must stand under the overhang,
    in the falling stream, and reach down into the well."""
    lv = Level(14)
    lv.frame()
    lv.rect(3, 110, 59, 397, ROCK)                 # the cliff
    lv.rect(60, 150, 210, 163, ROCK)               # the ledge, its black top running to its end
    lv.rect(60, 150, 210, 150, FLOOR)
    lv.rect(60, 300, 397, 397, ROCK)               # the lower ground
    lv.rect(150, 330, 300, 392, EMPTY)             # the sealed well under it
    goal_cup(lv, 165, 285, 384)
    lv.rect(215, 286, 228, 299, ROCK)              # a post beside the fall: the cursor stops at it
    lv.disc(330, 90, 20, ROCK)
    lv.disc(320, 210, 12, ROCK)
    lv.source = (110, 60)
    return lv


def side_tube():
    """A pool behind a thick wall: stand at the tooth and stamp the horizontal tube through it."""
    lv = Level(16)
    lv.frame()
    lv.rect(3, 251, 396, 396, DARK)                # bedrock
    lv.rect(150, 110, 165, 250, ROCK)              # left wall
    lv.rect(150, 210, 299, 250, ROCK)              # basin floor
    lv.rect(260, 110, 299, 250, ROCK)              # the thick right wall
    lv.rect(248, 190, 259, 205, ROCK)              # the tooth the cursor stops at, water passes under it
    lv.rect(300, 110, 396, 396, ROCK)
    lv.rect(300, 140, 388, 388, EMPTY)             # the goal cave beyond the wall
    goal_cup(lv, 304, 382, 384)
    lv.disc(80, 120, 22, ROCK)
    lv.source = (200, 60)
    return lv


def t_junction():
    """A pool on a floor that is thin only over the cave: stamp the T there, it drains down."""
    lv = Level(17)
    lv.frame()
    lv.rect(84, 110, 99, 219, ROCK)                # left wall
    lv.rect(300, 110, 315, 219, ROCK)              # right wall
    lv.rect(84, 210, 315, 219, ROCK)               # basin floor
    lv.rect(200, 210, 299, 219, DARK)              # the thin part over the cave
    lv.rect(3, 220, 396, 396, ROCK)
    lv.rect(200, 220, 380, 388, EMPTY)             # the goal cave
    lv.rect(316, 200, 396, 219, ROCK)
    goal_cup(lv, 215, 365, 384)
    lv.source = (140, 60)
    return lv


def sluice():
    """The stream lands on a black shelf whose near end drops into a pit and whose far end
    is shut by a thick wall: stamp the pocket as a dam at the near end, then dig through
    the wall into the goal cave. A cellar under the shelf swallows the water of a tunnel
    dug from under the stream, so the dig has to wait for the dam."""
    lv = Level(20)
    lv.frame()
    lv.rect(3, 204, 336, 396, DARK)                # bedrock under the shelf
    lv.rect(60, 200, 300, 203, FLOOR)              # the shelf
    lv.rect(8, 150, 59, 390, EMPTY)                # the pit at its near end
    lv.rect(3, 150, 7, 396, DARK)
    lv.rect(185, 226, 280, 385, EMPTY)             # a cellar under the shelf: a tunnel dug from
                                                   #   the stream's foot drains into it
    lv.rect(301, 100, 336, 396, ROCK)              # the thick wall
    lv.rect(337, 100, 396, 109, ROCK)              # the cave roof
    lv.rect(337, 110, 392, 392, EMPTY)             # the goal cave
    lv.poly([(337, 320), (356, 374), (356, 396), (337, 396)], ROCK)
    goal_cup(lv, 357, 374, 384)
    lv.disc(250, 70, 18, ROCK)
    lv.disc(60, 95, 12, ROCK)
    lv.source = (160, 40)
    return lv


def locked_cell():
    """The spring rises in a sealed cell with a step at its right wall; the water leaves
    it by a slot in its black floor, too narrow for the cursor, and falls past a ledge
    with a kerb, into a pit just short of a thin lip; beyond the lip a lower black floor
    runs to the goal."""
    lv = Level(21)
    lv.frame()
    lv.rect(80, 40, 175, 139, ROCK)                # the cell's rock, thick on the right
    lv.rect(100, 60, 117, 119, EMPTY)              # the cell
    lv.rect(100, 120, 117, 120, FLOOR)             # its black floor
    lv.rect(108, 110, 117, 119, ROCK)              # the step at its right wall
    lv.rect(101, 120, 103, 139, EMPTY)             # the slot
    lv.rect(3, 220, 74, 396, ROCK)                 # the ledge
    lv.rect(75, 214, 78, 219, ROCK)                # the kerb at its rim
    lv.rect(79, 386, 107, 396, DARK)               # the pit's bottom, no goal
    lv.rect(108, 225, 109, 396, ROCK)              # the thin lip
    lv.rect(110, 244, 396, 396, ROCK)              # the lower ground
    lv.rect(110, 240, 340, 243, FLOOR)             # its black floor
    goal_cup(lv, 345, 388, 243, depth=3)
    lv.disc(300, 90, 20, ROCK)
    lv.source = (106, 70)
    return lv


def crack_and_wall():
    """A black floor from a cliff on the left to a thick wall on the right: a narrow
    crack near the cliff, past a kerb, swallows the water, and the wall, undercut at its
    foot by an overhang, hides the goal cave."""
    lv = Level(49)
    lv.frame()
    lv.rect(3, 254, 396, 396, DARK)                # bedrock
    lv.rect(40, 120, 59, 253, ROCK)                # the cliff on the left
    lv.rect(60, 250, 311, 253, FLOOR)              # the floor
    lv.rect(60, 254, 311, 300, ROCK)
    lv.rect(76, 250, 87, 300, EMPTY)               # the narrow crack by the cliff
    lv.rect(64, 301, 110, 380, EMPTY)              # the sump it drains into
    lv.rect(65, 244, 68, 249, ROCK)                # a kerb between the cliff and the crack
    lv.rect(300, 120, 347, 246, ROCK)              # the wall, its overhang left of 312
    lv.rect(312, 247, 347, 253, ROCK)
    lv.rect(348, 120, 396, 199, ROCK)              # the cave roof
    lv.rect(348, 200, 392, 392, EMPTY)             # the goal cave
    goal_cup(lv, 356, 384, 386)
    lv.disc(200, 90, 18, ROCK)
    lv.source = (66, 40)
    return lv


def serpentine():
    """Three floating black shelves, one under the other: the water lands near the wrong
    end of each, and only the last one's far end drops into the goal cup on the pedestal."""
    lv = Level(50)
    lv.frame()
    lv.rect(3, 385, 396, 396, DARK)                # the bottom, no goal
    for x0, x1, y in ((80, 260, 100), (150, 330, 180), (100, 245, 260)):
        lv.rect(x0, y, x1, y + 3, FLOOR)           # a shelf
        lv.rect(x0, y + 4, x1, y + 11, ROCK)
    lv.rect(170, 300, 290, 384, ROCK)              # the pedestal
    goal_cup(lv, 228, 264, 299)
    lv.disc(340, 90, 18, ROCK)
    lv.source = (120, 40)
    return lv


# Play order: (picture name, drawing, stage look).
LEVELS = [
    ("01-first-drop", first_drop, "earth"),
    ("02-the-dam", the_dam, "earth"),
    ("03-hop", hop, "earth"),
    ("04-collector-pit", collector_pit, "earth"),
    ("05-cave-shaft", cave_shaft, "earth"),
    ("06-ball-dam", ball_dam, "stone"),
    ("07-t-junction", t_junction, "stone"),
    ("08-side-tube", side_tube, "stone"),
    ("09-foot-gap", foot_gap, "stone"),
    ("10-bridge", bridge, "stone"),
    ("11-chute-post", chute_post, "stone"),
    ("12-sealed-cistern", sealed_cistern, "stone"),
    ("13-foot-hop-slot", foot_hop_slot, "basalt"),
    ("14-chute-over-pit", chute_over_pit, "basalt"),
    ("15-bowl-left", bowl_left, "basalt"),
    ("16-sluice", sluice, "basalt"),
    ("17-pit-climb", pit_climb, "basalt"),
    ("18-glancing-ball", glancing_ball, "basalt"),
    ("19-dig-then-dam", dig_then_dam, "basalt"),
    ("20-locked-cell", locked_cell, "basalt"),
    ("21-eaves-well", eaves_well, "sandstone"),
    ("22-foot-then-t", foot_then_t, "sandstone"),
    ("23-canyon-spout", canyon_spout, "sandstone"),
    ("24-shaft-window", shaft_window, "sandstone"),
    ("25-wall-corner", wall_corner, "sandstone"),
    ("26-spring-cave", spring_cave, "sandstone"),
    ("27-serpentine", serpentine, "sandstone"),
    ("28-crack-and-wall", crack_and_wall, "sandstone"),
    ("29-foot-then-dig", foot_then_dig, "sandstone"),
    ("30-roofed-bridge", roofed_bridge, "sandstone"),
]


# ---------------------------------------------------------------- stage 5: green slate

def paint_slate(lv, m, x, y, e, exposed_top):
    """Stage 5: green slate split into tilted sheets, each its own shade, with grey-olive
    lichen on every top it shows the sky; the bedrock is a deep bottle green."""
    if m in (CUP, RIM):
        return cup_colour(lv, m, x, y, e)
    if m == ICE:
        return ice_colour(lv, x, y, e)
    grain = noise(x, y, lv.salt)
    blob = smooth_noise(x, y, lv.salt + 7, 19)
    shade = 1.0 + 0.26 * bevel(e) - 0.2 * min(min(e), 40) / 40.0
    if m == ROCK and exposed_top and e[0] <= 2:
        # lichen: grey-olive flecks, far from the goal's bright green
        tuft = smooth_noise(x, y, lv.salt + 11, 3)
        return clamp_hard((120 + 40 * tuft) * shade, (128 + 30 * tuft + 10 * grain) * shade, (78 + 20 * grain) * shade)
    sheet = (y + 0.3 * x + 9 * smooth_noise(x, y, lv.salt + 3, 41)) / 8.0
    band = math.floor(sheet)
    split = 1.0 if (sheet - band) < 0.1 else 0.0
    tone = noise(int(band), 2, lv.salt) - 0.5     # each sheet its own shade
    if m == ROCK:
        v = (0.84 + 0.12 * tone + 0.1 * blob + 0.05 * grain - 0.25 * split) * shade
        return clamp_hard(108 * v, 136 * v, 116 * v)
    v = (0.55 + 0.1 * tone + 0.1 * blob + 0.05 * grain - 0.15 * split) * shade
    return clamp_hard(40 * v, 74 * v, 58 * v)


STYLES["slate"] = paint_slate


def watershed():
    """The stream falls from a spout onto a short ledge beside its lip; left of it the
    ledge steps down and runs under a hanging post to a pit. A low roof reaches from the
    spout over the lower ledge. Below, a black shelf passes under the ledge's block to
    the same pit and runs out the other way, under a hanging wall, into the goal."""
    lv = Level(51)
    lv.frame()
    lv.rect(194, 3, 208, 223, ROCK)                # the spout hanging from the roof
    lv.rect(199, 3, 203, 223, EMPTY)               # its bore, just the cursor's width
    lv.rect(90, 170, 193, 228, ROCK)               # the low roof beside it, lower than the spout
    lv.rect(172, 250, 215, 250, FLOOR)             # the ledge under the spout
    lv.rect(172, 251, 215, 295, ROCK)              # its block, a slit under it
    lv.rect(208, 243, 211, 249, ROCK)              # the lip, too far out to land on from the spout
    lv.rect(80, 256, 171, 256, FLOOR)              # the step down and the lower ledge
    lv.rect(80, 257, 171, 295, ROCK)
    lv.rect(119, 229, 126, 251, ROCK)              # the hanging post, a 4-pixel gap under it
    lv.rect(80, 300, 330, 300, FLOOR)              # the shelf
    lv.rect(80, 301, 330, 396, ROCK)
    lv.rect(331, 335, 396, 396, ROCK)
    lv.rect(255, 3, 264, 295, ROCK)                # the hanging wall, a 4-pixel gap under it
    lv.rect(8, 200, 79, 388, EMPTY)                # the pit at both near ends
    lv.rect(3, 389, 79, 396, DARK)
    lv.rect(3, 200, 7, 396, DARK)
    lv.rect(3, 150, 20, 199, ROCK)
    goal_cup(lv, 331, 390, 330)
    lv.disc(345, 110, 18, ROCK)
    lv.disc(50, 90, 14, ROCK)
    lv.source = (199, 40)
    return lv


def wide_mouth():
    """A black floor under the stream: near its left end a mouth wider than any stone
    drops into a pit, with a post before it; further right a funnel sink under the near
    edge of a boulder, and at the floor's right end the drop into the goal. Post and
    boulder leave a gap for the water underneath."""
    lv = Level(52)
    lv.frame()
    lv.rect(3, 300, 396, 396, ROCK)                # the ground
    lv.rect(40, 150, 63, 299, ROCK)                # the wall behind the mouth
    lv.rect(152, 230, 290, 230, FLOOR)             # the black floor
    lv.rect(108, 231, 290, 299, ROCK)
    lv.rect(64, 230, 151, 296, EMPTY)              # the mouth and the pit under it
    lv.rect(156, 214, 162, 226, ROCK)              # the post, a 3-pixel gap under it
    lv.rect(240, 230, 251, 241, EMPTY)             # the funnel sink
    lv.poly([(239.5, 230), (248, 242.5), (239.5, 242.5)], ROCK)
    lv.rect(248, 242, 251, 249, EMPTY)             # its drain, narrower than the cursor
    lv.rect(252, 214, 259, 226, ROCK)              # a boulder over the sink's far edge, a gap under it
    lv.rect(226, 250, 280, 292, EMPTY)             # the sump it drains into
    goal_cup(lv, 291, 390, 296)
    lv.disc(330, 90, 20, ROCK)
    lv.disc(90, 80, 14, ROCK)
    lv.source = (190, 40)
    return lv

def sealed_mouth():
    """A black trench in the top of a massif, parted by a sill, drains at its near end
    into a crack too narrow for the cursor. Deep under it a sealed cave: the crack falls
    onto a shelf whose black floor runs right and ends over a pool at the bottom of the
    field, straight under the notch at the trench's dry far end. The pool holds nearly
    all the water there is; over its low right lip lies the goal."""
    lv = Level(53)
    lv.frame()
    lv.rect(3, 150, 396, 396, ROCK)                # the massif
    lv.rect(301, 90, 396, 149, ROCK)               # a tall cliff past the trench's far end
    lv.rect(120, 150, 300, 199, EMPTY)             # the trench
    lv.rect(123, 200, 300, 200, FLOOR)             # its black floor
    lv.rect(118, 200, 122, 250, EMPTY)             # the crack at its near end
    lv.rect(176, 188, 185, 199, ROCK)              # a sill across the trench
    lv.rect(293, 200, 300, 206, EMPTY)             # a notch against the far wall: the cursor settles in it
    lv.rect(112, 251, 392, 299, EMPTY)             # the sealed cave
    lv.rect(112, 300, 233, 300, FLOOR)             # the shelf's black floor, its left end a wall
    lv.rect(234, 300, 392, 375, EMPTY)             # the cave's deep right half
    lv.rect(234, 376, 300, 395, EMPTY)             # the pool on the field's bottom, where a dig's fall ends
    lv.rect(234, 396, 300, 396, FLOOR)
    lv.rect(301, 376, 320, 376, FLOOR)             # the lip, under the far wall of the trench
    lv.rect(321, 376, 392, 392, EMPTY)             # the goal pit beyond it
    goal_cup(lv, 326, 388, 388)
    lv.disc(350, 45, 16, ROCK)
    lv.disc(60, 100, 14, ROCK)
    lv.source = (140, 40)
    return lv

def chimney():
    """A walled basin on a massif with a thin chimney standing in its black floor right
    under the stream: the chimney drains into a pit deep in the rock. Under the basin's
    right half, behind its thick floor, a cave whose black floor runs right to the goal."""
    lv = Level(54)
    lv.frame()
    lv.rect(3, 230, 396, 396, ROCK)                # the massif
    lv.rect(90, 150, 105, 229, ROCK)               # the basin's walls
    lv.rect(300, 150, 315, 229, ROCK)
    lv.rect(106, 230, 299, 230, FLOOR)             # its black floor
    lv.rect(195, 220, 197, 229, ROCK)              # the chimney
    lv.rect(202, 220, 204, 229, ROCK)
    lv.rect(198, 220, 201, 330, EMPTY)             # its flue, down to the pit
    lv.rect(120, 331, 210, 388, EMPTY)             # the pit
    lv.rect(120, 389, 210, 396, DARK)
    lv.rect(230, 270, 392, 359, EMPTY)             # the cave
    lv.rect(230, 360, 340, 360, FLOOR)             # its black floor
    lv.rect(341, 360, 392, 392, EMPTY)             # the goal pit at its end
    goal_cup(lv, 346, 388, 388)
    lv.disc(330, 90, 18, ROCK)
    lv.disc(70, 110, 14, ROCK)
    lv.source = (199, 40)
    return lv


def closed_hall():
    """A basin under the stream shut on the left by a thin wall; behind the wall a low
    hall with no way in from outside. The hall's black floor, past a seat sunk before a
    post with a gap under it, is split by a crack over a sump, and runs on to the goal
    pit at its far end."""
    lv = Level(55)
    lv.frame()
    lv.rect(3, 251, 396, 396, ROCK)                # the ground
    lv.rect(250, 150, 269, 299, ROCK)              # the basin's right wall
    lv.rect(168, 250, 249, 250, FLOOR)             # its black floor
    lv.rect(160, 120, 167, 299, ROCK)              # the thin wall
    lv.rect(3, 120, 159, 250, ROCK)                # the hall's roof
    lv.rect(7, 200, 159, 255, EMPTY)               # the hall, its floor as low as the tube's
    lv.rect(39, 256, 159, 256, FLOOR)              # its black floor
    lv.rect(108, 240, 111, 252, ROCK)              # the post, a 3-pixel gap under it
    lv.rect(112, 256, 117, 260, EMPTY)             # a seat before it, as deep as the cursor
    lv.rect(80, 256, 99, 330, EMPTY)               # the crack and the sump under it
    lv.rect(7, 256, 38, 392, EMPTY)                # the goal pit at the floor's end
    goal_cup(lv, 11, 33, 388)
    lv.disc(70, 70, 18, ROCK)
    lv.disc(320, 95, 14, ROCK)
    lv.source = (210, 40)
    return lv


def deep_door():
    """A walled basin on a massif under the stream, which falls beside a rock hanging from
    the roof; a sump at each end of its black floor. Far below the basin's thick floor a
    sealed cave, its roof rising in a narrow chimney under the stream; its black floor runs
    left, under a curtain of rock, to a deep pit and right, over a low kerb, to the goal."""
    lv = Level(56)
    lv.frame()
    lv.rect(3, 160, 396, 396, ROCK)                # the massif
    lv.rect(100, 20, 119, 159, ROCK)               # the basin's left wall, tall: nothing flies out
    lv.rect(212, 90, 251, 159, ROCK)               # the right one thick
    lv.rect(120, 160, 211, 160, FLOOR)             # its black floor
    lv.rect(120, 160, 124, 164, EMPTY)             # a sump by each wall, the cursor's size: in one
    lv.rect(120, 165, 124, 165, FLOOR)             #   it turns round without moving, so a stamp
    lv.rect(207, 160, 211, 164, EMPTY)             #   from there lands the same every time
    lv.rect(207, 165, 211, 165, FLOOR)
    lv.rect(156, 3, 167, 112, ROCK)                # the rock hanging beside the stream, down past
    #                                                the top of a tube stamped from the left sump
    #                                                and flush with its far wall: a cursor pushed
    #                                                right above it stops over its bore
    lv.rect(60, 240, 392, 320, EMPTY)              # the sealed cave, deeper than any tube reaches
    lv.rect(138, 216, 155, 239, EMPTY)             # but for the chimney under the stream, as wide as the
    #                                                bore of a tube from the left sump: the side of a tube
    #                                                the cursor cannot go down, which the water wears,
    #                                                ends in rock
    lv.rect(100, 321, 340, 321, FLOOR)             # its black floor
    lv.rect(120, 240, 127, 317, ROCK)              # a curtain from its roof, a 3-pixel gap under it
    lv.rect(172, 318, 175, 320, ROCK)              # a low kerb on the floor
    lv.rect(60, 321, 99, 388, EMPTY)               # the deep pit at its near end
    lv.rect(60, 389, 99, 396, DARK)
    lv.rect(341, 321, 392, 392, EMPTY)             # the goal pit at its far end
    goal_cup(lv, 346, 388, 388)
    lv.disc(340, 60, 16, ROCK)
    lv.disc(50, 60, 12, ROCK)
    lv.source = (150, 40)
    return lv


def through_wall():
    """A massif under the stream: its black top runs left to a crack, too narrow for the
    cursor, that falls into a sealed room, and right, under a curtain of rock hanging
    from the roof, to a pit. The room's black floor has a deep hole by its thin left
    wall and runs right to the goal; outside that wall, a little lower, a ledge."""
    lv = Level(57)
    lv.frame()
    lv.rect(100, 150, 396, 396, ROCK)              # the massif
    lv.rect(100, 110, 139, 149, ROCK)              # its high left shoulder
    lv.rect(143, 150, 280, 150, FLOOR)             # its black top
    lv.rect(268, 3, 280, 145, ROCK)                # the curtain: water passes under it, the cursor stops at it
    lv.rect(281, 150, 300, 388, EMPTY)             # the pit at the top's right end
    lv.rect(281, 389, 300, 396, DARK)
    lv.rect(140, 150, 142, 249, EMPTY)             # the crack at its left end
    lv.rect(106, 250, 266, 319, EMPTY)             # the sealed room
    lv.rect(106, 320, 240, 320, FLOOR)             # its black floor
    lv.rect(112, 320, 131, 380, EMPTY)             # the deep hole by the thin wall
    lv.rect(241, 320, 266, 330, EMPTY)             # the goal pit at the floor's end
    goal_cup(lv, 245, 262, 330)
    lv.rect(3, 322, 99, 396, ROCK)                 # the ledge outside, a little lower
    lv.rect(20, 322, 99, 322, FLOOR)
    lv.disc(350, 90, 18, ROCK)
    lv.source = (245, 40)
    return lv


def two_chasms():
    """The stream drips from a funnel beside a sheer cliff into a deep pit. Right of the pit a massif
    whose black top, kerbed at its near end and lower near its far end, runs right
    to a chasm; beyond the chasm a
    black plateau runs on to the goal pit."""
    lv = Level(58)
    lv.frame()
    lv.rect(3, 3, 52, 396, ROCK)                   # the cliff beside the stream
    lv.rect(53, 389, 120, 396, DARK)               # the deep pit's bottom
    lv.rect(121, 230, 200, 396, ROCK)              # the massif
    lv.rect(121, 218, 125, 229, ROCK)              # its kerb by the pit
    lv.rect(126, 230, 200, 230, FLOOR)             # its black top
    lv.rect(184, 223, 188, 229, ROCK)              # a lower kerb near its far end
    lv.rect(201, 389, 280, 396, DARK)              # the chasm's bottom
    lv.rect(281, 230, 396, 396, ROCK)              # the plateau beyond it
    lv.rect(281, 230, 330, 230, FLOOR)             # its black top
    lv.rect(331, 230, 392, 392, EMPTY)             # the goal pit at its end
    goal_cup(lv, 336, 388, 388)
    lv.disc(330, 90, 18, ROCK)
    lv.ramp(59, 62, 68, 71, 5, ROCK)               # a funnel under the source,
    lv.ramp(81, 62, 72, 71, 5, ROCK)               #   its drip narrower than the cursor
    lv.disc(200, 120, 12, ROCK)
    lv.source = (70, 40)
    return lv


def step_basin():
    """A basin over a deep pit: its lower black shelf, on the pit's thin roof, drains into
    the pit through a crack by the left wall; a step higher, its upper black shelf runs
    right over a thick block to the far wall. The block roofs the pit for most of its
    length; only its far end and the far wall roof the hall with the goal."""
    lv = Level(59)
    lv.frame()
    lv.rect(3, 150, 59, 396, ROCK)                 # the left wall
    lv.rect(60, 250, 129, 250, FLOOR)              # the lower shelf
    lv.rect(60, 251, 129, 253, ROCK)               # the pit's thin roof under it
    lv.rect(66, 250, 73, 253, EMPTY)               # the crack by the wall
    lv.rect(60, 389, 235, 396, DARK)               # the pit's bottom
    lv.rect(130, 240, 330, 270, ROCK)              # the block, a step higher
    lv.rect(130, 240, 330, 240, FLOOR)             # the upper shelf
    lv.rect(236, 271, 255, 396, ROCK)              # the wall between the pit and the hall
    lv.rect(331, 150, 396, 270, ROCK)              # the far wall, standing on the hall's roof
    lv.rect(256, 389, 396, 396, DARK)              # the hall's floor
    goal_cup(lv, 260, 392, 388)                    # wall to wall: all that falls in lands in it
    lv.disc(250, 90, 16, ROCK)
    lv.disc(300, 45, 12, ROCK)
    lv.source = (115, 40)
    return lv


def sill_and_gap():
    """A black shelf under the stream: by the left wall a shaft falls from it into the
    depths, and to the right a wide low sill stands before its end, with a block hanging
    beside it, and a narrow gap parts the shelf from the plateau with the goal pit."""
    lv = Level(60)
    lv.frame()
    lv.rect(3, 120, 69, 396, ROCK)                 # the left wall
    lv.rect(70, 201, 180, 396, ROCK)               # the shelf's block
    lv.rect(70, 200, 180, 200, FLOOR)              # the shelf
    lv.rect(80, 200, 89, 388, EMPTY)               # the shaft by the wall
    lv.rect(140, 192, 159, 199, ROCK)              # the low sill
    lv.rect(162, 150, 169, 186, ROCK)              # a block hanging beside it, water passes under
    lv.rect(181, 389, 195, 396, DARK)              # the gap's bottom
    lv.rect(196, 200, 396, 396, ROCK)              # the plateau
    lv.rect(196, 200, 300, 200, FLOOR)             # its black top
    lv.rect(301, 200, 392, 392, EMPTY)             # the goal pit at its end
    goal_cup(lv, 306, 388, 388)
    lv.disc(300, 90, 16, ROCK)
    lv.disc(200, 60, 10, ROCK)
    lv.source = (120, 40)
    return lv


LEVELS += [  # stage 5
    ("31-wide-mouth", wide_mouth, "slate"),
    ("32-watershed", watershed, "slate"),
    ("33-deep-door", deep_door, "slate"),
    ("34-closed-hall", closed_hall, "slate"),
    ("35-sealed-mouth", sealed_mouth, "slate"),
    ("36-chimney", chimney, "slate"),
    ("37-through-wall", through_wall, "slate"),
    ("38-two-chasms", two_chasms, "slate"),
    ("39-step-basin", step_basin, "slate"),
    ("40-sill-and-gap", sill_and_gap, "slate"),
]


def main():
    out = os.path.join(HERE, "pictures")
    os.makedirs(out, exist_ok=True)
    wanted = sys.argv[1:]  # optional: only the levels whose names start with these
    for name, make, style in LEVELS:
        if wanted and not any(name.startswith(w) for w in wanted):
            continue
        write_png(os.path.join(out, name + ".png"), make().pixels(style))


if __name__ == "__main__":
    main()
