// The digger icon of the panel, the 16-colour window icon and the desktop icons.
#include <algorithm>
#include <cmath>
#include <limits>

#include "artgen.h"
#include "paint.h"
#include "text_art.h"

Bitmap32 MakeDiggerIcon() {
  const int W = 165, H = 60;
  Bitmap32 b = NewImage(W, H);
  // Fragments flying off the wall, drawn first so the wall overlaps their roots.
  for (int i = 0; i < 11; ++i) {
    const double cx = 100 + Hash01(i, 1, 5) * 22, cy = 6 + Hash01(i, 2, 5) * 48, r = 1.6 + Hash01(i, 3, 5) * 2.6;
    const double rot = Hash01(i, 4, 5) * 6.28;
    const Mask chip = ShapeMask(W, H, [&](double x, double y) {
      const double dx = x - cx, dy = y - cy;
      const double u = dx * std::cos(rot) + dy * std::sin(rot), v = -dx * std::sin(rot) + dy * std::cos(rot);
      return std::abs(u) + std::abs(v) * 1.4 <= r;
    });
    const double g = 120 + Hash01(i, 6, 5) * 60;
    Paint(b, chip, 0, 0, Rgb{g, g, g + 6});
  }
  // The broken stone wall: grey blocks with a jagged face towards the ball.
  auto wallEdge = [](double y) { return 128 + 7 * std::abs(std::sin(y * 0.55)) + 4 * std::sin(y * 1.7); };
  const Mask wall = ShapeMask(W, H, [&](double x, double y) { return x >= wallEdge(y) && x <= 162 && y >= 2 && y <= 58; });
  Paint(b, wall, 0, 0, [](int x, int y) {
    const int row = y / 9, offset = (row % 2) * 8;
    const bool joint = (x + offset) % 16 == 0 || y % 9 == 0;
    const double tone = 150 + Hash01((x + offset) / 16, row, 9) * 50 + (Fractal(x / 3.0, y / 3.0, 13) - 0.5) * 30;
    return joint ? Rgb{70, 72, 78} : Rgb{tone, tone, tone + 4};
  });
  Paint(b, Minus(Dilate(wall, 1.0), wall), 0, 0, Rgb{40, 42, 48});
  // Cracks running into the wall from the impact point.
  const Mask cracks = ShapeMask(W, H, [&](double x, double y) {
    return SegmentDistance(x, y, 132, 30, 150, 18) < 0.7 || SegmentDistance(x, y, 132, 30, 147, 44) < 0.7 ||
           SegmentDistance(x, y, 140, 25, 156, 28) < 0.6;
  });
  Paint(b, cracks, 0, 0, Rgb{30, 30, 34});
  // The arrow: a red shaft with a broad head pointing right at the wall.
  const Mask arrow = ShapeMask(W, H, [](double x, double y) {
    const bool shaft = x >= 44 && x <= 96 && std::abs(y - 30) <= 4.5;
    const bool head = x >= 94 && x <= 118 && std::abs(y - 30) <= (118 - x) * 0.55;
    return shaft || head;
  });
  Paint(b, Minus(Dilate(arrow, 1.2), arrow), 0, 0, Rgb{90, 0, 0});
  Paint(b, arrow, 0, 0, [](int, int y) { return Mix(Rgb{255, 110, 90}, Rgb{190, 10, 10}, std::clamp((y - 20) / 20.0, 0.0, 1.0)); });
  // The ball: a shaded red sphere with a glint.
  const Mask ball = ShapeMask(W, H, [](double x, double y) { return std::hypot(x - 24, y - 30) <= 19; });
  Paint(b, ball, 0, 0, [](int x, int y) {
    const double d = std::hypot(x + 0.5 - 18, y + 0.5 - 23) / 30.0;
    return Mix(Rgb{255, 120, 100}, Rgb{120, 0, 0}, std::clamp(d, 0.0, 1.0));
  });
  Paint(b, ShapeMask(W, H, [](double x, double y) { return std::hypot((x - 17) / 1.4, y - 20) <= 3.2; }), 0, 0,
        Rgb{255, 255, 255}, 0.85);
  return b;
}

Bitmap32 MakeWindowIcon() {
  // The 16 colours of the classic icon palette.
  static const Rgb palette[16] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                  {0, 0, 128},   {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                  {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                                  {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  auto drop = [](double x, double y) {
    // A round belly (centre 16, 20.5) drawn up into a point at (16, 1.5).
    const double r = 10.5, cy = 20.5;
    if (y >= cy) return std::hypot(x - 16, y - cy) <= r;
    const double t = (cy - y) / (cy - 1.5);
    return t <= 1 && std::abs(x - 16) <= r * std::sqrt(std::max(0.0, 1 - t)) * (1 - 0.25 * t);
  };
  const Mask shape = ShapeMask(32, 32, drop, 6);
  const TextArt v = FitTextArt(Fonts().Title, "V", 16, 14, 0, 40);
  Mask letter(32, 32);
  const int lx = 16 - v.Fill.W / 2, ly = 15;
  for (int y = 0; y < v.Fill.H; ++y)
    for (int x = 0; x < v.Fill.W; ++x)
      if (letter.W > lx + x && letter.H > ly + y) letter.Ref(lx + x, ly + y) = v.Fill.At(x, y);

  Bitmap32 b = NewImage(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (shape.At(x, y) < 0.5f) continue;  // the mask: fully transparent
      const bool rim = shape.At(x + 1, y) < 0.5f || shape.At(x, y + 1) < 0.5f;
      Rgb c = rim ? Rgb{0, 0, 128} : Rgb{0, 0, 255};
      if (std::hypot(x - 11.5, y - 17) <= 2.2) c = Rgb{0, 255, 255};   // highlight
      if (letter.At(x, y) >= 0.45f) c = Rgb{255, 255, 255};
      int best = 0;
      double bestD = std::numeric_limits<double>::max();
      for (int i = 0; i < 16; ++i) {
        const double d = std::pow(c.R - palette[i].R, 2) + std::pow(c.G - palette[i].G, 2) + std::pow(c.B - palette[i].B, 2);
        if (d < bestD) { bestD = d; best = i; }
      }
      b.At(x, y) = ToArgb(palette[best]);
    }
  return b;
}

Bitmap32 MakeAppIcon(int size) {
  // The window icon's drop, drawn again at the desktop's icon size in full colour and
  // with smooth edges: the same belly, point, highlight and "V", scaled from 32 units.
  const double k = size / 32.0;
  auto drop = [k](double px, double py) {
    const double x = px / k, y = py / k;
    const double r = 10.5, cy = 20.5;
    if (y >= cy) return std::hypot(x - 16, y - cy) <= r;
    const double t = (cy - y) / (cy - 1.5);
    return t <= 1 && std::abs(x - 16) <= r * std::sqrt(std::max(0.0, 1 - t)) * (1 - 0.25 * t);
  };
  const Mask shape = ShapeMask(size, size, drop, 6);
  // A darker rim: the shape minus itself shrunk by about one unit.
  const Mask inner = ShapeMask(size, size, [&](double px, double py) {
    const double d = k;  // one unit inwards in every direction
    return drop(px - d, py) && drop(px + d, py) && drop(px, py - d) && drop(px, py + d);
  }, 6);
  const Mask highlight = ShapeMask(size, size, [k](double px, double py) {
    return std::hypot(((px / k) - 13.2) / 0.8, (py / k) - 9.5) <= 2.0;  // above the "V"
  }, 6);
  const TextArt v = FitTextArt(Fonts().Title, "V", int(16 * k), int(14 * k), 0, int(40 * k));

  Bitmap32 b = NewImage(size, size);
  Paint(b, shape, 0, 0, Rgb{0, 0, 128});
  Paint(b, inner, 0, 0, [size](int, int y) { return Mix(Rgb{60, 150, 255}, Rgb{0, 40, 220}, double(y) / size); });
  Paint(b, highlight, 0, 0, Rgb{150, 240, 255}, 0.9);
  Paint(b, v.Fill, size / 2 - v.Fill.W / 2, int(15 * k), Rgb{255, 255, 255});
  return b;
}
