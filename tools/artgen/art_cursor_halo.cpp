// The tool cursor, the eraser, the two halos, the source marker and the menu bubble.
#include <algorithm>
#include <cmath>

#include "artgen.h"
#include "paint.h"

Bitmap32 NewImage(int w, int h, uint32_t fill) {
  Bitmap32 b;
  b.SetSize(w, h);
  b.Clear(fill);
  return b;
}

Bitmap32 MakeCursor(bool facingRight) {
  // Every pixel of the drawn 5 × 5 must block water: a dark frame (hard), a yellow body
  // (R255 G255 B0, packed 65535, hard) and two eyes of the exact water colour.
  Bitmap32 b = NewImage(6, 6, 0xFFFFFFFFu);
  const uint32_t black = PackArgb(255, 0, 0, 0), nearBlack = PackArgb(255, 48, 40, 24);
  const uint32_t yellow = PackArgb(255, 255, 255, 0), blue = PackArgb(255, 0, 0, 255);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool frame = x == 0 || y == 0 || x == 4 || y == 4;
      const bool corner = (x == 0 || x == 4) && (y == 0 || y == 4);
      b.At(x, y) = frame ? (corner ? nearBlack : black) : yellow;
    }
  const int eye = facingRight ? 2 : 1;
  b.At(eye, 2) = blue;
  b.At(eye + 1, 2) = blue;
  return b;
}

Bitmap32 MakeEraser() { return NewImage(6, 6, 0xFFFFFFFFu); }

namespace {
// Both halos share this alpha channel exactly: a disc of radius 10.5 around the
// centre of pixel 10 with an anti-aliased rim and a square hole over pixels 8..12.
Mask HaloAlpha() {
  Mask disc = ShapeMask(21, 21, [](double x, double y) {
    const double dx = x - 10.5, dy = y - 10.5;
    return dx * dx + dy * dy <= 10.4 * 10.4;
  }, 8);
  for (int y = 8; y <= 12; ++y)
    for (int x = 8; x <= 12; ++x) disc.Ref(x, y) = 0;
  return disc;
}

Bitmap32 HaloFromBands(Rgb outer, Rgb middle, Rgb inner) {
  Bitmap32 b = NewImage(21, 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      const double r = std::hypot(x + 0.5 - 10.5, y + 0.5 - 10.5);
      // Smooth steps between the bands; a touch of light from the upper left.
      auto step = [](double v, double a, double w) { return std::clamp((v - a) / w + 0.5, 0.0, 1.0); };
      Rgb c = Mix(inner, middle, step(r, 5.0, 1.6));
      c = Mix(c, outer, step(r, 7.8, 1.6));
      const double light = std::clamp(((10.5 - x) + (10.5 - y)) / 30.0, -0.3, 0.3);
      c = Mix(c, light > 0 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}, std::abs(light) * 0.5);
      b.At(x, y) = ToArgb(c);
    }
  SetAlphaFromMask(b, HaloAlpha());
  return b;
}
}  // namespace

Bitmap32 MakeHalo(bool digging) {
  if (!digging) return HaloFromBands(Rgb{30, 80, 230}, Rgb{236, 226, 255}, Rgb{40, 100, 240});
  Bitmap32 b = HaloFromBands(Rgb{200, 20, 20}, Rgb{255, 200, 190}, Rgb{225, 50, 40});
  // Thin blue square just around the hole (pixels 7 and 13), alpha untouched.
  for (int i = 7; i <= 13; ++i)
    for (const auto& [x, y] : {std::pair{i, 7}, std::pair{i, 13}, std::pair{7, i}, std::pair{13, i}})
      b.At(x, y) = (b.At(x, y) & 0xFF000000u) | 0x001E3CFFu;
  return b;
}

Bitmap32 MakeSourceMarker() {
  // A pure red X, corner to corner, with a pale translucent fringe.
  auto dist = [](double x, double y) {
    return std::min(SegmentDistance(x, y, 3, 3, 27, 27), SegmentDistance(x, y, 27, 3, 3, 27));
  };
  const Mask core = ShapeMask(30, 30, [&](double x, double y) { return dist(x, y) <= 2.2; });
  const Mask edge = Blur(ShapeMask(30, 30, [&](double x, double y) { return dist(x, y) <= 3.6; }), 1);
  Bitmap32 b = NewImage(30, 30);
  Paint(b, edge, 0, 0, Rgb{255, 225, 225}, 0.8);
  Paint(b, core, 0, 0, Rgb{255, 0, 0});
  // The cross itself is fully opaque pure red; only its fringe is translucent.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (core.At(x, y) >= 0.5f) b.At(x, y) = PackArgb(255, 255, 0, 0);
  return b;
}

Bitmap32 MakeMenuBubble() {
  Bitmap32 b = NewImage(10, 11);
  const Mask disc = ShapeMask(10, 11, [](double x, double y) {
    const double dx = (x - 5.0) / 4.7, dy = (y - 5.5) / 5.0;
    return dx * dx + dy * dy <= 1.0;
  }, 8);
  // Light grey, darker towards the lower right, a bright glint at the upper left.
  const Shader shade = [](int x, int y) {
    const double t = std::clamp((x + y - 4) / 12.0, 0.0, 1.0);
    Rgb c = Mix(Rgb{236, 238, 242}, Rgb{138, 142, 152}, t);
    if ((x == 3 && y == 3) || (x == 3 && y == 4) || (x == 4 && y == 3)) c = Rgb{255, 255, 255};
    return c;
  };
  Paint(b, disc, 0, 0, shade, 0.5);
  return b;
}
