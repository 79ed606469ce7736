#!/usr/bin/env python3
"""Draws the level pictures of the pack from code and writes them as PNGs under pictures/.

Deterministic and stdlib-only: the same script always writes the same files.
Run it from anywhere:  python3 levels/draw_levels.py

Each level is drawn as a map of materials, then coloured by the field's colour rules:
  empty  exact white             water moves only into it
  floor  exact black             water runs along it sideways to its nearer end
  goal   exact pure green        water landing on it is collected
  rock   shaded browns and greys hard: blocks the cursor, never wears away
  ice    shaded pale blues        light: water wears it away, the cursor passes it
  snow   very pale blue-white     light, wears away quickly
  moss   dark green               hard, a rim around goals
and exactly one source marker R255 G128 B255.
"""
import math
import os
import struct
import sys
import zlib

W = H = 400
EMPTY, FLOOR, GOAL, ROCK, DARK, ICE, SNOW, MOSS = range(8)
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

    def colour(self, x, y):
        m = self.m[y][x]
        if m == EMPTY:
            return (255, 255, 255)
        if m == FLOOR:
            return (0, 0, 0)
        if m == GOAL:
            return (0, 255, 0)
        # Depth below an exposed top edge gives the bevel; texture gives the grain.
        depth = 0
        while depth < 6 and self.mat(x, y - depth - 1) == m:
            depth += 1
        lit = max(0, 4 - depth) / 4.0
        grain = noise(x, y, self.salt)
        blob = smooth_noise(x, y, self.salt + 7, 11)
        if m == ROCK:
            strata = 0.5 + 0.5 * math.sin((y + 9 * smooth_noise(x, y, self.salt + 3, 23)) / 4.3)
            r = 112 + 34 * blob + 10 * strata + 10 * grain + 48 * lit
            g = r * 0.86
            b = r * 0.70
            return clamp_hard(r, g, b)
        if m == DARK:
            v = 58 + 26 * blob + 8 * grain + 30 * lit
            return clamp_hard(v, v * 0.97, v * 1.08)
        if m == MOSS:
            v = 0.6 + 0.4 * blob + 0.3 * lit
            return clamp_hard(20 * v, 120 * v + 10 * grain, 46 * v)
        if m == ICE:
            crack = 1.0 if abs(smooth_noise(x, y, self.salt + 11, 9) - 0.5) < 0.025 else 0.0
            r = 178 + 30 * blob + 8 * grain + 24 * lit - 22 * crack
            return clamp_light(r, r + 22, 246 + 6 * blob)
        if m == SNOW:
            r = 226 + 14 * blob + 6 * grain
            return clamp_light(r, r + 4, 252)
        raise ValueError(m)

    def pixels(self):
        rows = [[self.colour(x, y) for x in range(W)] for y in range(H)]
        sx, sy = self.source
        assert self.m[sy][sx] == EMPTY, "the source must sit in empty space"
        rows[sy][sx] = SOURCE
        return rows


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

def goal_cup(lv, x0, x1, y, depth=8, rim=MOSS):
    """A goal strip on row y from x0 to x1 inside a mossy cup."""
    lv.rect(x0 - 4, y - depth, x0 - 1, y + 4, rim)
    lv.rect(x1 + 1, y - depth, x1 + 4, y + 4, rim)
    lv.rect(x0, y + 1, x1, y + 4, rim)
    lv.rect(x0, y, x1, y, GOAL)


def first_drop():
    """The water falls; it only has to land in the green."""
    lv = Level(1)
    lv.frame()
    lv.poly([(3, 250), (150, 350), (150, 397), (3, 397)], ROCK)
    lv.poly([(397, 250), (250, 350), (250, 397), (397, 397)], ROCK)
    lv.rect(150, 366, 250, 397, ROCK)
    goal_cup(lv, 150, 250, 365)
    lv.disc(60, 120, 26, ROCK)
    lv.disc(335, 150, 20, ROCK)
    lv.source = (200, 40)
    return lv


def black_steps():
    """Black ramps lead the water sideways, always downhill, to the goal."""
    lv = Level(2)
    lv.frame()
    lv.ramp(40, 86, 250, 130, 4, FLOOR)
    lv.rect(30, 50, 39, 95, ROCK)          # closes the upper end of the first ramp
    lv.ramp(330, 170, 120, 215, 4, FLOOR)
    lv.ramp(60, 255, 320, 305, 4, FLOOR)
    lv.rect(0, 330, 399, 397, ROCK)
    goal_cup(lv, 300, 370, 329)
    lv.source = (80, 40)
    return lv


def thin_ice():
    """Water pools on an ice floor, wears a hole through it and drips onto the goal."""
    lv = Level(3)
    lv.frame()
    lv.poly([(3, 120), (130, 180), (130, 300), (3, 300)], ROCK)
    lv.poly([(397, 120), (270, 180), (270, 300), (397, 300)], ROCK)
    lv.rect(130, 232, 270, 247, ICE)
    lv.rect(3, 300, 60, 397, ROCK)
    lv.rect(340, 300, 397, 397, ROCK)
    lv.poly([(60, 330), (150, 372), (60, 397)], ROCK)
    lv.poly([(340, 330), (250, 372), (340, 397)], ROCK)
    lv.rect(60, 378, 340, 397, ROCK)
    goal_cup(lv, 150, 250, 377)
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


def the_plug():
    """A drain in the basin floor at the foot of its right wall: push the cursor into it."""
    lv = Level(5)
    lv.frame()
    lv.rect(160, 195, 169, 225, ROCK)              # left wall, low: the overflow lip
    lv.rect(270, 80, 290, 225, ROCK)               # right wall
    lv.rect(160, 201, 290, 225, ROCK)              # basin floor
    lv.rect(265, 201, 269, 205, EMPTY)             # the notch the cursor fits
    lv.rect(266, 206, 268, 225, EMPTY)             # the drain below it
    lv.ramp(159, 195, 40, 262, 4, FLOOR)           # overflow ramp down to the goal
    lv.rect(3, 300, 397, 397, ROCK)
    lv.rect(200, 226, 215, 299, ROCK)
    goal_cup(lv, 20, 90, 299)
    lv.disc(330, 60, 18, ROCK)
    lv.source = (220, 120)
    return lv


def collector_pit():
    """The stream falls into a deep pit; stamp the collector under it."""
    lv = Level(6)
    lv.frame()
    lv.rect(3, 200, 280, 397, ROCK)                # plateau
    lv.rect(380, 120, 397, 397, ROCK)
    lv.rect(280, 380, 380, 397, DARK)
    lv.rect(3, 120, 60, 199, ROCK)
    goal_cup(lv, 20, 40, 119, depth=4)
    lv.source = (300, 30)
    return lv


def shaft():
    """Water pools in a rock basin; a vertical tube under the stream cuts a shaft to the cave."""
    lv = Level(7)
    lv.frame()
    lv.rect(70, 120, 85, 239, ROCK)
    lv.rect(315, 120, 330, 239, ROCK)
    lv.rect(70, 200, 330, 239, ROCK)
    lv.rect(3, 240, 397, 250, DARK)
    lv.rect(3, 240, 40, 397, ROCK)
    lv.rect(360, 240, 397, 397, ROCK)
    lv.rect(40, 378, 360, 397, ROCK)
    lv.rect(40, 240, 397, 250, ROCK)
    lv.rect(41, 251, 359, 377, EMPTY)
    goal_cup(lv, 90, 230, 377)
    lv.source = (180, 40)
    return lv


def chute_post():
    """Hop over the low post, push against it and stamp the chute: its mouth catches the
    stream and its channel cuts through the ledge to the goal cave."""
    lv = Level(8)
    lv.frame()
    lv.rect(3, 120, 40, 228, ROCK)
    lv.rect(40, 200, 330, 228, ROCK)               # the ledge
    lv.rect(170, 192, 177, 199, DARK)              # the low post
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


def dig_down():
    """A closed rock basin: dig through its floor to the cave below."""
    lv = Level(10)
    lv.frame()
    lv.rect(90, 100, 105, 239, ROCK)
    lv.rect(295, 100, 310, 239, ROCK)
    lv.rect(90, 210, 310, 239, ROCK)
    lv.rect(3, 240, 397, 255, DARK)
    lv.rect(3, 256, 40, 397, ROCK)
    lv.rect(360, 256, 397, 397, ROCK)
    lv.rect(40, 378, 360, 397, ROCK)
    goal_cup(lv, 60, 340, 377)
    lv.source = (200, 40)
    return lv


def quick_dam():
    """Little time and a strong flow: dam the near end before the water arrives."""
    lv = Level(11)
    lv.frame()
    lv.rect(190, 150, 360, 153, FLOOR)
    lv.rect(330, 300, 397, 397, ROCK)              # the pit on the right
    lv.rect(376, 200, 397, 300, ROCK)
    lv.rect(330, 230, 335, 300, ROCK)
    lv.rect(3, 340, 330, 397, ROCK)
    lv.poly([(3, 340), (3, 200), (130, 340)], ROCK)
    lv.poly([(330, 340), (330, 280), (230, 340)], ROCK)
    goal_cup(lv, 150, 215, 339)
    lv.disc(120, 70, 16, ROCK)
    lv.disc(250, 95, 10, ROCK)
    lv.source = (330, 118)
    lv.mirror()  # drawn with the pit on the right; played with it on the left
    return lv


def ice_plug():
    """Plug the drain: the pool rises against the ice window in its wall and wears it through."""
    lv = Level(12)
    lv.frame()
    lv.rect(200, 150, 209, 225, ROCK)              # left wall
    lv.rect(200, 189, 209, 200, ICE)               # the ice window in it
    lv.rect(270, 80, 290, 225, ROCK)               # right wall
    lv.rect(200, 201, 290, 225, ROCK)              # basin floor
    lv.rect(265, 201, 269, 205, EMPTY)             # the notch the cursor fits
    lv.rect(266, 206, 268, 225, EMPTY)             # the drain below it
    lv.ramp(199, 201, 60, 280, 4, FLOOR)           # from the window down to the goal
    lv.rect(3, 300, 397, 397, ROCK)
    lv.rect(215, 226, 230, 299, ROCK)
    goal_cup(lv, 20, 70, 299)
    lv.rect(3, 80, 12, 299, ROCK)
    lv.disc(120, 90, 20, ROCK)
    lv.source = (235, 120)
    return lv


def shaft_and_dam():
    """Cut a shaft under the stream, go down it and dam the near end of the shelf below."""
    lv = Level(14)
    lv.frame()
    lv.rect(70, 110, 85, 229, ROCK)
    lv.rect(315, 110, 330, 229, ROCK)
    lv.rect(70, 190, 330, 229, ROCK)
    lv.rect(3, 230, 397, 240, DARK)
    lv.rect(100, 300, 390, 303, FLOOR)             # the shelf under the cave roof
    lv.rect(3, 241, 40, 397, ROCK)
    lv.rect(41, 360, 140, 397, ROCK)               # the pit on the left
    lv.rect(300, 362, 397, 397, ROCK)
    goal_cup(lv, 320, 390, 361)
    lv.rect(141, 380, 299, 397, ROCK)
    lv.source = (160, 40)
    return lv


def dig_sideways():
    """A closed basin beside a deep cave: dig out through its right wall."""
    lv = Level(13)
    lv.frame()
    lv.rect(60, 100, 75, 239, ROCK)
    lv.rect(295, 100, 310, 239, ROCK)
    lv.rect(60, 210, 310, 239, ROCK)
    lv.rect(3, 240, 310, 397, DARK)
    lv.rect(311, 240, 397, 397, DARK)
    lv.rect(311, 150, 390, 396, EMPTY)             # the cave beyond the right wall
    lv.rect(311, 150, 397, 160, ROCK)
    goal_cup(lv, 320, 385, 390, depth=4)
    lv.source = (180, 40)
    return lv


def bowl_drain():
    """A wide drain in the basin floor: press the bowl over it and let the basin spill over."""
    lv = Level(15)
    lv.frame()
    lv.rect(150, 195, 159, 225, ROCK)              # left wall, low: the overflow lip
    lv.rect(290, 80, 305, 225, ROCK)               # right wall
    lv.rect(150, 201, 305, 225, ROCK)              # basin floor
    lv.rect(240, 201, 259, 225, EMPTY)             # the drain
    lv.ramp(149, 195, 40, 262, 4, FLOOR)
    lv.rect(3, 300, 397, 397, ROCK)
    goal_cup(lv, 20, 90, 299)
    lv.disc(330, 60, 18, ROCK)
    lv.source = (215, 120)
    return lv


def side_tube():
    """A pool behind a thick wall: stand at the kerb and stamp the horizontal tube through it."""
    lv = Level(16)
    lv.frame()
    lv.rect(3, 251, 396, 396, DARK)                # bedrock
    lv.rect(150, 110, 165, 250, ROCK)              # left wall
    lv.rect(150, 210, 299, 250, ROCK)              # basin floor
    lv.rect(260, 110, 299, 250, ROCK)              # the thick right wall
    lv.rect(252, 208, 259, 209, DARK)              # the kerb the cursor stops at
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


def foot_plug():
    """A wide hole at the low end of a sloping basin, too wide for the cursor: the foot
    stamps it shut and the basin fills up and spills over its right lip."""
    lv = Level(18)
    lv.frame()
    lv.rect(150, 120, 169, 230, ROCK)              # left wall
    lv.poly([(200, 214), (281, 208), (281, 230), (200, 230)], ROCK)  # floor, low on the left
    lv.rect(170, 214, 199, 230, EMPTY)             # the hole
    lv.rect(281, 203, 290, 230, ROCK)              # right lip
    lv.rect(150, 231, 230, 396, DARK)              # the sump under the hole
    lv.rect(170, 231, 210, 390, EMPTY)
    lv.ramp(291, 203, 370, 262, 4, FLOOR)          # overflow ramp down to the goal
    lv.rect(231, 300, 396, 396, ROCK)
    lv.rect(3, 300, 149, 396, ROCK)
    goal_cup(lv, 315, 385, 299)
    lv.disc(70, 90, 18, ROCK)
    lv.source = (216, 60)
    return lv


def dome_lid():
    """The cursor drops into a foothold beside the drain; the dome's flat underside, stamped
    from there, lies on the floor over the drain and the basin fills and spills over."""
    lv = Level(19)
    lv.frame()
    lv.rect(150, 215, 159, 240, ROCK)              # left wall, low: the overflow lip
    lv.rect(260, 110, 275, 240, ROCK)              # right wall
    lv.rect(150, 220, 275, 240, ROCK)              # basin floor
    lv.rect(195, 220, 199, 224, EMPTY)             # the foothold the cursor drops into
    lv.rect(212, 220, 231, 240, EMPTY)             # the drain
    lv.rect(200, 241, 245, 396, DARK)              # the sump under it
    lv.rect(207, 241, 238, 390, EMPTY)
    lv.ramp(149, 215, 40, 275, 4, FLOOR)           # overflow ramp down to the goal
    lv.rect(3, 310, 199, 396, ROCK)
    lv.rect(246, 310, 396, 396, ROCK)
    goal_cup(lv, 20, 90, 309)
    lv.disc(330, 70, 20, ROCK)
    lv.source = (195, 60)
    return lv

LEVELS = [
    ("01-first-drop", first_drop),
    ("02-black-steps", black_steps),
    ("03-thin-ice", thin_ice),
    ("04-the-dam", the_dam),
    ("05-the-plug", the_plug),
    ("06-collector-pit", collector_pit),
    ("07-shaft", shaft),
    ("08-side-tube", side_tube),
    ("09-t-junction", t_junction),
    ("10-chute-post", chute_post),
    ("11-bridge", bridge),
    ("12-foot-plug", foot_plug),
    ("13-dome-lid", dome_lid),
    ("14-dig-down", dig_down),
    ("15-quick-dam", quick_dam),
    ("16-ice-plug", ice_plug),
    ("17-dig-sideways", dig_sideways),
    ("18-shaft-and-dam", shaft_and_dam),
    ("19-bowl-drain", bowl_drain),
]


def main():
    out = os.path.join(HERE, "pictures")
    os.makedirs(out, exist_ok=True)
    wanted = sys.argv[1:]  # optional: only the levels whose names start with these
    for name, make in LEVELS:
        if wanted and not any(name.startswith(w) for w in wanted):
            continue
        write_png(os.path.join(out, name + ".png"), make().pixels())


if __name__ == "__main__":
    main()
