// The twelve stamps. Their pixels end up in the field, so every part has a fixed
// colour class: exact white channels (empty), exact green goal, light walls that
// water wears away (blue above the light boundary) and hard walls (dark or grey with
// blue below 216). Anti-aliasing is used only where the class does not matter: on
// translucent rims, which mix with whatever terrain lies beneath.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "artgen.h"
#include "paint.h"

namespace {
constexpr uint32_t White = 0xFFFFFFFFu;
constexpr uint32_t Green = 0xFF00FF00u;
const double Pi = std::numbers::pi;

uint32_t Opaque(int r, int g, int b) { return PackArgb(255, uint8_t(r), uint8_t(g), uint8_t(b)); }

// Inside a regular polygon with n corners, circumradius R, first corner at angle a0.
bool InPolygon(double x, double y, double cx, double cy, int n, double R, double a0) {
  const double dx = x - cx, dy = y - cy;
  const double r = std::hypot(dx, dy);
  if (r == 0) return true;
  double a = std::atan2(dy, dx) - a0;
  const double sector = 2 * Pi / n;
  a = std::fmod(std::fmod(a, sector) + sector, sector) - sector / 2;
  return r * std::cos(a) <= R * std::cos(Pi / n);
}
}  // namespace

Bitmap32 MakeBarrier() {
  Bitmap32 b = NewImage(100, 10, White);
  const Mask stripes = ShapeMask(100, 10, [](double x, double y) {
    for (const double c : {14.0, 38.0, 62.0, 86.0})
      if (std::abs(x - (c + (5.0 - y))) <= 5.0) return true;
    return false;
  }, 6);
  for (int y = 1; y < 9; ++y)
    for (int x = 1; x < 99; ++x) {
      const double cover = stripes.At(x, y);
      if (cover < 0.5) continue;  // pocket: stays exact white
      // Red with a lit top; the edge pixels lean towards white but keep blue < 216.
      Rgb red = Mix(Rgb{240, 70, 55}, Rgb{180, 16, 20}, (y - 1) / 7.0);
      red = Mix(Rgb{255, 200, 190}, red, std::clamp((cover - 0.5) * 2.0, 0.0, 1.0));
      b.At(x, y) = ToArgb(red);
    }
  for (int x = 0; x < 100; ++x) {
    b.At(x, 0) = Opaque(150, 152, 158);
    b.At(x, 9) = Opaque(88, 90, 96);
  }
  for (int y = 0; y < 10; ++y) {
    b.At(0, y) = Opaque(140, 142, 148);
    b.At(99, y) = Opaque(96, 98, 104);
  }
  return b;
}

Bitmap32 MakeChute() {
  // Centre line of the channel: down the left edge, diagonally across, down the right.
  const double pts[4][2] = {{4.5, -6}, {4.5, 13}, {75.5, 57}, {75.5, 86}};
  auto dist = [&](double x, double y) {
    double d = 1e9;
    for (int i = 0; i < 3; ++i)
      d = std::min(d, SegmentDistance(x, y, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]));
    return d;
  };
  const Mask channel = ShapeMask(80, 80, [&](double x, double y) { return dist(x, y) <= 2.5; }, 6);
  const Mask tube = ShapeMask(80, 80, [&](double x, double y) { return dist(x, y) <= 5.3; }, 6);
  const Mask glow = Minus(Blur(ShapeMask(80, 80, [&](double x, double y) { return dist(x, y) <= 7.0; }), 2), tube);

  Bitmap32 b = NewImage(80, 80);
  Paint(b, glow, 0, 0, Rgb{225, 238, 255}, 0.75);
  // Walls: black, a little lighter on the upper side of the slope.
  Paint(b, tube, 0, 0, [](int x, int y) { return Mix(Rgb{0, 0, 0}, Rgb{40, 44, 52}, ((x + y) % 7) / 12.0); });
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      const double c = channel.At(x, y);
      if (c >= 0.6) {
        b.At(x, y) = White;  // the passage: exact white, fully opaque
      } else if (c >= 0.2 && tube.At(x, y) >= 0.999) {
        const int g = int(150 + 90 * c);  // light grey lining on the channel side (hard)
        b.At(x, y) = Opaque(g, g, std::min(g + 6, 212));
      }
    }
  return b;
}

Bitmap32 MakeFootball() {
  const double cx = 25, cy = 25, R = 24.2;
  const Mask disc = ShapeMask(50, 50, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= R; }, 8);
  auto blackPatch = [&](double x, double y) {
    if (InPolygon(x, y, cx - 1, cy - 1, 5, 7.5, -Pi / 2)) return true;
    for (int k = 0; k < 5; ++k) {
      const double a = -Pi / 2 + Pi / 5 + k * 2 * Pi / 5;
      if (InPolygon(x, y, cx - 1 + 20 * std::cos(a), cy - 1 + 20 * std::sin(a), 5, 8.0, a + Pi))
        return true;
    }
    return false;
  };
  auto seam = [&](double x, double y) {
    for (int k = 0; k < 5; ++k) {
      const double a = -Pi / 2 + k * 2 * Pi / 5;
      const double ax = cx - 1 + 7.5 * std::cos(a), ay = cy - 1 + 7.5 * std::sin(a);
      if (SegmentDistance(x, y, ax, ay, cx - 1 + 15 * std::cos(a), cy - 1 + 15 * std::sin(a)) < 0.6)
        return true;
    }
    return false;
  };
  Bitmap32 b = NewImage(50, 50);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Spherical light from the upper left.
      const double lx = (px - (cx - 8)) / R, ly = (py - (cy - 9)) / R;
      const double shade = std::clamp(std::hypot(lx, ly), 0.0, 1.4);
      Rgb c;
      if (blackPatch(px, py)) {
        c = Mix(Rgb{62, 64, 70}, Rgb{6, 6, 8}, std::min(shade, 1.0));
      } else if (seam(px, py)) {
        c = Rgb{92, 94, 100};
      } else {
        // White leather: light grey (blue ≥ 216), exact white at the brightest spot.
        const double g = 252 - 34 * std::min(shade, 1.0);
        c = shade < 0.12 ? Rgb{255, 255, 255} : Rgb{g - 3, g - 1, g};
      }
      b.At(x, y) = ToArgb(c);
    }
  SetAlphaFromMask(b, disc);
  return b;
}

Bitmap32 MakeFoot() {
  auto inside = [](double x, double y) {
    const bool leg = x >= 7 && x <= 21 && y >= 0 && y <= 24;
    const double fx = (x - 27) / 20.5, fy = (y - 26) / 7.8;
    const bool body = fx * fx + fy * fy <= 1 && y <= 33.2;
    const bool heel = std::hypot(x - 11, y - 26.5) <= 6.8;
    const bool toe = std::hypot(x - 42.5, y - 26.5) <= 6.3 && y <= 33.2;
    return leg || body || heel || toe;
  };
  const Mask shape = ShapeMask(50, 35, inside, 8);
  const Mask halo = Minus(Blur(Dilate(shape, 1.2), 1), shape);
  Bitmap32 b = NewImage(50, 35);
  Paint(b, halo, 0, 0, Rgb{245, 245, 235}, 0.45);
  // Black with a faint olive sheen on the rim pixels; all of it stays hard.
  Paint(b, shape, 0, 0, [&](int x, int y) {
    const double c = shape.At(x, y);
    const bool rim = c < 0.999 || shape.At(x, y - 1) < 0.5;
    if (rim && (x + y) % 3 == 0) return Rgb{66, 64, 26};
    return Mix(Rgb{28, 28, 24}, Rgb{0, 0, 0}, std::clamp(y / 20.0, 0.0, 1.0));
  });
  return b;
}

Bitmap32 MakeVerticalTube() {
  Bitmap32 b = NewImage(24, 130, White);
  // Light-blue walls (light class: blue ≥ 216), a black and a grey hard wall, a dark rim.
  const uint32_t cols[24] = {
      Opaque(150, 196, 250), Opaque(178, 216, 255), Opaque(128, 178, 240), Opaque(0, 0, 0),
      Opaque(112, 114, 120), White, White, White, White, White, White, White, White, White, White,
      White, White, White, White, White, White, Opaque(178, 216, 255), Opaque(128, 178, 240),
      Opaque(36, 44, 64)};
  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 24; ++x) b.At(x, y) = cols[x];
  return b;
}

Bitmap32 MakeBall() {
  const double cx = 13.5, cy = 14, R = 13.2, inner = 10.6;
  const Mask disc = ShapeMask(27, 28, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= R; }, 8);
  Bitmap32 b = NewImage(27, 28);
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 27; ++x) {
      const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      Rgb c;
      if (r > inner + 0.5) {
        c = Rgb{14, 14, 18};  // the black ring
      } else if (y >= 7 && y <= 12 && r <= inner - 0.5) {
        // The light top band: bright silver, blue ≥ 216 but never exact white.
        const double t = std::abs(y - 9.5) / 3.0;
        c = Mix(Rgb{246, 248, 252}, Rgb{214, 220, 232}, t);
      } else {
        // Darker silver everywhere else, blue < 216: hard.
        const double t = std::clamp((y - 3.0) / 22.0, 0.0, 1.0);
        c = y < 7 ? Rgb{170, 176, 188} : Mix(Rgb{188, 192, 204}, Rgb{84, 88, 100}, t);
        if (r > inner - 0.5) c = Mix(c, Rgb{14, 14, 18}, 0.5);
      }
      b.At(x, y) = ToArgb(c);
    }
  SetAlphaFromMask(b, disc);
  return b;
}

Bitmap32 MakeHorizontalTube() {
  Bitmap32 b = NewImage(45, 20, White);
  for (int x = 0; x < 45; ++x) {
    b.At(x, 0) = b.At(x, 19) = Opaque(0, 0, 0);
    const Rgb silver = Mix(Rgb{196, 200, 210}, Rgb{150, 154, 166}, x / 44.0);
    b.At(x, 1) = ToArgb(silver);
    b.At(x, 18) = ToArgb(Mix(silver, Rgb{0, 0, 0}, 0.15));
  }
  b.At(0, 1) = b.At(0, 18) = Opaque(228, 232, 240);  // the light leftmost pixels
  return b;
}

Bitmap32 MakeCollector() {
  Bitmap32 b = NewImage(25, 60);
  const uint32_t wall = Opaque(0, 0, 0), wallLit = Opaque(58, 60, 66);
  auto innerLeft = [](int y) { return 2 + int(std::lround(4.0 * std::min(y, 54) / 54.0)); };
  auto innerRight = [](int y) { return 22 - int(std::lround(4.0 * std::min(y, 54) / 54.0)); };
  for (int y = 0; y <= 58; ++y) {
    const int l = innerLeft(y), r = innerRight(y);
    b.At(l - 2, y) = wallLit;
    b.At(l - 1, y) = wall;
    b.At(r + 1, y) = wall;
    b.At(r + 2, y) = Opaque(24, 26, 30);
  }
  // Staggered baffles, alternately from the left and the right wall.
  const struct { int Row; bool FromLeft; } baffles[] = {{8, true}, {22, false}, {28, true}, {37, false}};
  for (const auto& f : baffles) {
    const int l = innerLeft(f.Row), r = innerRight(f.Row);
    const int len = (r - l + 1) * 2 / 3;
    for (int i = 0; i < len; ++i) b.At(f.FromLeft ? l + i : r - i, f.Row) = wall;
  }
  for (int x = innerLeft(54); x <= innerRight(54); ++x) {
    b.At(x, 54) = Green;                // the goal row
    b.At(x, 55) = Opaque(0, 150, 40);  // darker green: hard
    b.At(x, 56) = Opaque(0, 96, 28);
  }
  for (int y = 57; y <= 58; ++y)
    for (int x = innerLeft(y) - 2; x <= innerRight(y) + 2; ++x) b.At(x, y) = wall;
  return b;
}

Bitmap32 MakeDiscStamp(int kind) {
  const double cx = 15, cy = 15, R = 14.8;
  const Mask disc = ShapeMask(30, 30, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= R; }, 8);
  Bitmap32 b = NewImage(30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // Black, with a dim sheen at the upper left; every tone stays hard.
      const double t = std::clamp(std::hypot(x + 0.5 - 10, y + 0.5 - 9) / 16.0, 0.0, 1.0);
      b.At(x, y) = ToArgb(Mix(Rgb{70, 72, 80}, Rgb{0, 0, 0}, t));
    }
  Mask alpha = disc;
  auto keep = [&](int x, int y) {
    switch (kind) {
      case 1: return y >= 15;
      case 2: return y <= 11;
      case 3: return x <= 15;
      default: return true;
    }
  };
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (!keep(x, y)) alpha.Ref(x, y) = 0;
  SetAlphaFromMask(b, alpha);
  // Channels: exact white, fully opaque, right out to the image edges.
  if (kind == 0) {
    for (int x = 0; x < 30; ++x)
      for (int y = 12; y <= 14; ++y) b.At(x, y) = White;
    for (int y = 12; y < 30; ++y)
      for (int x = 14; x <= 16; ++x) b.At(x, y) = White;
  } else if (kind == 3) {
    for (int x = 0; x <= 14; ++x)
      for (int y = 12; y <= 14; ++y) b.At(x, y) = White;
  }
  return b;
}
