// Menu artwork: the three buttons (plain and lit), the title banner, the code box.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen.h"
#include "paint.h"
#include "text_art.h"

namespace {
Shader VerticalGradient(int top, int height, Rgb a, Rgb b, Rgb c) {
  return [=](int, int y) {
    const double t = std::clamp((y - top) / double(std::max(height, 1)), 0.0, 1.0);
    return t < 0.5 ? Mix(a, b, t * 2) : Mix(b, c, (t - 0.5) * 2);
  };
}
}  // namespace

Bitmap32 MakeMenuButton(int which, bool lit) {
  static const char* const labels[3] = {"Játék indítása", "Beállítások", "Kilépés"};
  Bitmap32 b = NewImage(250, 40, 0xFFFFFFFFu);
  const TextArt art = FitTextArt(Fonts().Title, labels[which], 224, 30, 1.6, 27);
  const int x = (250 - art.Outline.W) / 2, y = (40 - art.Outline.H) / 2;
  if (lit) {
    const Mask glow = Blur(Dilate(art.Outline, 3.0), 2);
    Mask padded(250, 40);
    for (int my = 0; my < glow.H; ++my)
      for (int mx = 0; mx < glow.W; ++mx)
        if (padded.W > mx + x && padded.H > my + y) padded.Ref(mx + x, my + y) = glow.At(mx, my);
    // The glow is grown beyond the letters' box, so blur it once more on the full canvas.
    Paint(b, Scaled(Blur(Dilate(padded, 2.5), 2), 1.6), 0, 0, Rgb{255, 214, 40}, 0.85);
  }
  Paint(b, Blur(art.Outline, 1), x + 2, y + 2, Rgb{0, 20, 70}, lit ? 0.25 : 0.35);
  DrawTextArt(b, art, x, y, VerticalGradient(y, art.Fill.H, Rgb{170, 222, 255}, Rgb{40, 130, 245}, Rgb{8, 44, 160}),
              Rgb{6, 14, 40});
  return b;
}

Bitmap32 MakeTitleBanner() {
  Bitmap32 b = NewImage(250, 100);
  // Light grey brushed plate.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 250; ++x) {
      const double n = Fractal(x / 9.0, y / 3.0, 11) - 0.5 + (Hash01(x, y, 5) - 0.5) * 0.35;
      const double base = 226 - y * 0.22 + n * 26;
      b.At(x, y) = ToArgb(Rgb{base, base + 1, base + 4});
    }
  // Dark bevelled frame: outer black line, dark band, light inner line.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 250; ++x) {
      const int d = std::min({x, y, 249 - x, 99 - y});
      if (d == 0) b.At(x, y) = PackArgb(255, 10, 12, 18);
      else if (d <= 3) {
        const bool lit = x + y < 250 - x + 100 - y;  // upper-left half catches the light
        const double g = lit ? 96 - d * 8 : 38 + d * 6;
        b.At(x, y) = ToArgb(Rgb{g, g + 2, g + 8});
      } else if (d == 4) {
        b.At(x, y) = ToArgb(Rgb{246, 247, 250});
      }
    }
  const TextArt art = FitTextArt(Fonts().Title, "Vamo", 214, 78, 3.5, 120);
  const int x = (250 - art.Outline.W) / 2, y = (100 - art.Outline.H) / 2;
  Paint(b, Blur(art.Outline, 2), x + 4, y + 4, Rgb{0, 0, 0}, 0.45);
  DrawTextArt(b, art, x, y,
              VerticalGradient(y, art.Fill.H, Rgb{140, 210, 255}, Rgb{20, 110, 240}, Rgb{0, 40, 150}),
              Rgb{0, 0, 0});
  // Gloss on the upper half of the letters and small water drops on them.
  Mask gloss(art.Fill.W, art.Fill.H);
  for (int my = 0; my < gloss.H; ++my)
    for (int mx = 0; mx < gloss.W; ++mx) {
      const double t = my / double(gloss.H);
      gloss.Ref(mx, my) = art.Fill.At(mx, my) * float(t < 0.42 ? 0.45 * (1 - t / 0.42) : 0.0);
    }
  Paint(b, gloss, x, y, Rgb{255, 255, 255});
  const double drops[][3] = {{0.16, 0.30, 2.6}, {0.40, 0.55, 2.2}, {0.63, 0.40, 2.8}, {0.86, 0.58, 2.3},
                             {0.30, 0.72, 1.6}, {0.75, 0.78, 1.7}};
  for (const auto& d : drops) {
    const double dx = x + d[0] * art.Fill.W, dy = y + d[1] * art.Fill.H, r = d[2];
    const Mask drop = ShapeMask(250, 100, [&](double px, double py) {
      // A drop: a circle drawn out into a point at the top.
      const double v = (py - dy) / r;
      const double w = v < 0 ? r * (1 + v / 1.8) : r * std::sqrt(std::max(0.0, 1 - v * v));
      return v > -1.8 && v < 1 && std::abs(px - dx) <= w;
    }, 4);
    const Mask onLetters = Times(drop, [&] {
      Mask m(250, 100);
      for (int my = 0; my < art.Fill.H; ++my)
        for (int mx = 0; mx < art.Fill.W; ++mx)
          if (b.Contains(mx + x, my + y)) m.Ref(mx + x, my + y) = art.Fill.At(mx, my);
      return m;
    }());
    Paint(b, onLetters, 0, 0, Rgb{225, 245, 255}, 0.9);
    Paint(b, Times(onLetters, Shifted(onLetters, 1, 1)), -1, -1, Rgb{255, 255, 255}, 0.9);
  }
  return b;
}

Bitmap32 MakeCodeBox() {
  Bitmap32 b = NewImage(200, 50);
  const Mask shadow = Blur(ShapeMask(200, 50, [](double x, double y) {
    return x >= 1.5 && x <= 198.5 && y >= 16.5 && y <= 48.5;
  }), 1);
  Paint(b, shadow, 0, 0, Rgb{10, 30, 70}, 0.5);
  // Clear the shadow outside the rim so only the stated rows and columns carry it.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 200; ++x) b.At(x, y) = 0;
  for (int y = 19; y <= 44; ++y)
    for (int x = 3; x <= 196; ++x) {
      const double t = (y - 19) / 25.0;
      Rgb c = Mix(Rgb{226, 240, 255}, Rgb{150, 196, 244}, t);
      if (y == 19 || y == 44 || x == 3 || x == 196) c = Rgb{60, 100, 170};
      else if (y == 20) c = Rgb{250, 253, 255};
      b.At(x, y) = ToArgb(c);
    }
  DrawBlueLabel(b, "pályakód:", 2, 2, 139, 21);
  return b;
}
