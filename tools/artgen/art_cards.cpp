// The level card, the three result cards and the data-panel background.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "paint.h"
#include "text_art.h"

namespace {

// Distance in pixels from the pixel centre to the outside of the rounded card shape
// (negative outside); the cards sit 3.5 pixels inside the image with a soft edge.
double CardDepth(int x, int y) {
  const double px = x + 0.5, py = y + 0.5, r = 10, m = 3.5;
  // The distance is measured from a core rectangle shrunk by margin and radius, 136.5 pixels each
  // side of x = 150; subtracting r afterwards rounds the corners.
  const double qx = std::max(std::abs(px - 150) - (150 - m - r), 0.0);
  const double qy = std::max(std::abs(py - 100) - (100 - m - r), 0.0);
  const double outside = std::hypot(qx, qy) - r;
  // Inside the core the first term stays at -r, so this adds the way to the nearest core side. At
  // pixel (150, 100) that is -10 - 86, a depth of 96, which is the distance from 100.5 to the
  // lower edge at 196.5.
  const double inner = std::min(std::max(std::abs(px - 150) - (150 - m - r), std::abs(py - 100) - (100 - m - r)), 0.0);
  return -(outside + inner);
}

// Adding 0.5 centres a one-pixel ramp on the edge. Halfway down the left side, column 2 gets 0,
// column 3 gets 0.5 and column 4 gets 1.
Mask CardShape() {
  Mask m(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) m.Ref(x, y) = float(std::clamp(CardDepth(x, y) + 0.5, 0.0, 1.0));
  return m;
}

// Places a line of text centred on x = 150 with its ink top at y; returns its art.
struct PlacedText {
  TextArt Art;
  int X, Y;
};
PlacedText CentredLine(const std::string& font, const std::string& text, int top, int maxW, int maxH, double outline,
                       int maxPx = 80) {
  TextArt art = FitTextArt(font, text, maxW, maxH, outline, maxPx);
  // Read the width before art is moved into the result. The outline is the wider mask, so it does
  // the centring: a width of 260 gives x = 20.
  const int x = (300 - art.Outline.W) / 2;
  return PlacedText{std::move(art), x, top};
}

// Shifts a mask to its place on a w x h canvas so it can be combined with card-sized masks; parts
// that fall outside are dropped.
Mask OnCanvas(const Mask& m, int x, int y, int w, int h) {
  Mask out(w, h);
  for (int my = 0; my < m.H; ++my)
    for (int mx = 0; mx < m.W; ++mx)
      if (mx + x >= 0 && my + y >= 0 && mx + x < w && my + y < h) out.Ref(mx + x, my + y) = m.At(mx, my);
  return out;
}

// Result cards: the texture is translucent (223) inside the soft-edged shape; frame
// and letters, when `solidInk`, are fully opaque.
void ApplyCardAlpha(Bitmap32& b, const Mask& shape, const Mask& solid, double texture) {
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      // Solid coverage raises the alpha from the texture's level to full, and the shape then
      // scales the result at the edge. Half-solid ink well inside the card gets (223 + 255) / 2 =
      // 239.
      const double a = shape.At(x, y) * (texture + (1 - texture) * solid.At(x, y));
      b.At(x, y) = (b.At(x, y) & 0x00FFFFFFu) | (uint32_t(std::lround(a * 255)) << 24);
    }
}

// Covers everything up to the given depth, including the area outside the card, which CardShape
// cuts away later. With width 4, column 6 on the left side is full, column 7 half and column 8
// empty.
Mask FrameBand(double width) {
  Mask m(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) m.Ref(x, y) = float(std::clamp(width + 0.5 - CardDepth(x, y), 0.0, 1.0));
  return m;
}

}  // namespace

// This card keeps its square corners: it does not go through ApplyCardAlpha as two of the result
// cards do.
Bitmap32 MakeLevelCard() {
  Bitmap32 b = NewImage(300, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const double t = y / 199.0;
      Rgb c = Mix(Rgb{226, 242, 255}, Rgb{150, 198, 246}, t);
      // A white sheen, 12% at the left edge and 6% at x = 75, ends at x = 150; max keeps it from
      // going negative beyond that.
      c = Mix(c, Rgb{255, 255, 255}, 0.12 * std::max(0.0, 1 - x / 150.0));
      b.At(x, y) = ToArgb(c);
    }
  // Bevelled frame: a 12-row header band, 4 pixels at the sides and the bottom.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const bool top = y <= 11, bottom = y >= 196, side = x <= 3 || x >= 296;
      if (!(top || bottom || side)) continue;
      Rgb c{34, 56, 104};
      if (top && !side) c = Mix(Rgb{84, 116, 180}, Rgb{18, 32, 70}, y / 11.0);
      // The order of these overrides settles the corners: the shadow edge comes after the light
      // one, so the top-right and bottom-left pixels are dark.
      if (y == 0 || x == 0) c = Rgb{120, 150, 210};          // light edge
      if (y == 199 || x == 299) c = Rgb{6, 10, 24};          // shadow edge
      if (y == 11 && !side) c = Rgb{8, 14, 34};
      b.At(x, y) = ToArgb(c);
    }
  for (const int rx : {10, 289})  // rivets on the header band
    Paint(b, ShapeMask(300, 200, [rx](double x, double y) { return std::hypot(x - rx - 0.5, y - 6) <= 2.4; }), 0, 0,
          Rgb{190, 205, 230});
  DrawBlueLabel(b, "Pálya kódja:", 15, 19, 200, 38);
  DrawBlueLabel(b, "Intenzitás:", 15, 71, 160, 83, LabelStyle::Crisp);
  DrawBlueLabel(b, "mennyiség:", 15, 104, 160, 119, LabelStyle::Crisp);
  DrawBlueLabel(b, "szükséges:", 15, 137, 160, 152, LabelStyle::Crisp);
  DrawBlueLabel(b, "felkészülés:", 15, 167, 160, 179, LabelStyle::Crisp);
  return b;
}

Bitmap32 MakeLevelCompleteCard() {
  Bitmap32 b = NewImage(300, 200);
  // Deep blue water with bubbles of many sizes.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const double n = Fractal(x / 40.0, y / 40.0, 21);
      b.At(x, y) = ToArgb(Mix(Mix(Rgb{20, 90, 200}, Rgb{6, 36, 120}, y / 199.0), Rgb{40, 140, 235}, n * 0.5));
    }
  for (int i = 0; i < 70; ++i) {
    // Each property uses its own second argument, so position and size do not follow one another.
    // For hashes from 0 to 1, the centres stay at least 8 pixels from the image edges.
    const double cx = 8 + Hash01(i, 1, 77) * 284, cy = 8 + Hash01(i, 2, 77) * 184;
    // The power favours small bubbles: a hash of 0.5 gives a radius of about 4.8, though the range
    // goes up to 15.
    const double r = 2 + std::pow(Hash01(i, 3, 77), 2.2) * 13;
    const Mask ring = ShapeMask(300, 200, [&](double x, double y) {
      const double d = std::hypot(x - cx, y - cy);
      // The rim is 16% of the radius but at least one pixel, so small bubbles keep a visible
      // outline: 2.4 pixels at radius 15, 1 at radius 5.
      return d <= r && d >= r - std::max(1.0, r * 0.16);
    }, 3);
    const Mask body = ShapeMask(300, 200, [&](double x, double y) { return std::hypot(x - cx, y - cy) <= r; }, 3);
    Paint(b, body, 0, 0, Rgb{120, 200, 255}, 0.18);
    Paint(b, ring, 0, 0, Rgb{190, 235, 255}, 0.75);
    const Mask glint = ShapeMask(300, 200, [&](double x, double y) {
      // The glint sits towards the upper left; its minimum radius of 0.7 keeps it from vanishing
      // on the smallest bubbles.
      return std::hypot(x - (cx - r * 0.4), y - (cy - r * 0.4)) <= std::max(0.7, r * 0.22);
    }, 3);
    Paint(b, glint, 0, 0, Rgb{255, 255, 255}, 0.9);
  }
  const Mask frame = FrameBand(4);
  Paint(b, frame, 0, 0, Rgb{0, 0, 0});
  const PlacedText title = CentredLine(Fonts().Wide, "PÁLYA TELJESÍTVE", 68, 266, 44, 2.2);
  const PlacedText l1 = CentredLine(Fonts().Wide, "KATTINTS AZ EGÉRREL", 138, 250, 20, 1.6);
  const PlacedText l2 = CentredLine(Fonts().Wide, "A KÖVETKEZÖ PÁLYÁHOZ", 162, 250, 20, 1.6);
  Mask ink(300, 200);
  for (const PlacedText* t : {&title, &l1, &l2}) {
    // The blurred shadow goes down before its own letters, shifted right and down, so that it
    // shows only around them.
    Paint(b, Blur(t->Art.Outline, 2), t->X + 2, t->Y + 3, Rgb{0, 10, 40}, 0.6);
    DrawTextArt(b, t->Art, t->X, t->Y, [](int, int) { return Rgb{255, 255, 255}; }, Rgb{4, 14, 40});
    // Collects the outlines at their final places; together with the frame they form the area that
    // stays opaque over the translucent water.
    ink = Union(ink, OnCanvas(t->Art.Outline, t->X, t->Y, 300, 200));
  }
  // Comes last because it replaces the alpha of every pixel, whatever the painting above left
  // there.
  ApplyCardAlpha(b, CardShape(), Union(frame, ink), 223 / 255.0);
  return b;
}

Bitmap32 MakeStageCompleteCard() {
  Bitmap32 b = NewImage(300, 200);
  // Light-blue brick wall: staggered bricks with bevelled edges and pale mortar.
  const int bw = 34, bh = 14;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      // Odd rows shift by half a brick. Pixel (20, 20) is in row 1 with offset 17, so it falls in
      // column 1 at bx = 3, by = 6, which is on the brick's face.
      const int row = y / bh, offset = (row % 2) * (bw / 2);
      const int col = (x + offset) / bw;
      const int bx = (x + offset) % bw, by = y % bh;
      // The mortar takes the first two columns and rows of each cell, leaving a face of 32 x 12
      // pixels.
      const bool mortar = bx < 2 || by < 2;
      Rgb c;
      if (mortar) {
        c = Rgb{224, 236, 248};
      } else {
        // The hash depends only on the brick's column and row, so a whole brick shares one tone;
        // the noise adds grain within it.
        const double tone = Hash01(col, row, 31) * 0.35 + Fractal(x / 6.0, y / 6.0, 41) * 0.25;
        c = Mix(Rgb{170, 210, 246}, Rgb{112, 164, 222}, tone);
        if (bx == 2 || by == 2) c = Mix(c, Rgb{255, 255, 255}, 0.35);
        if (bx == bw - 1 || by == bh - 1) c = Mix(c, Rgb{40, 70, 120}, 0.3);
      }
      b.At(x, y) = ToArgb(c);
    }
  Paint(b, FrameBand(4), 0, 0, Rgb{22, 34, 64});
  const PlacedText title = CentredLine(Fonts().Wide, "SZINT TELJESÍTVE", 68, 266, 44, 0);
  const PlacedText l1 = CentredLine(Fonts().Wide, "KATTINTS AZ EGÉRREL", 140, 250, 19, 0);
  const PlacedText l2 = CentredLine(Fonts().Wide, "A KÖVETKEZÖ SZINTHEZ", 163, 250, 19, 0);
  for (const PlacedText* t : {&title, &l1, &l2}) {
    // A pale halo keeps the black letters readable over the bricks.
    Paint(b, Blur(Dilate(t->Art.Fill, 2.0), 1), t->X, t->Y, Rgb{240, 248, 255}, 0.75);
    Paint(b, t->Art.Fill, t->X, t->Y, Rgb{0, 0, 0});
  }
  // No area is marked solid here, so the frame and the black letters get the same 223 alpha as the
  // bricks.
  ApplyCardAlpha(b, CardShape(), Mask(300, 200), 223 / 255.0);
  return b;
}

Bitmap32 MakeFinalCard() {
  Bitmap32 b = NewImage(300, 200);
  // Blue-violet abstract: flowing bands from layered noise.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const double n = Fractal(x / 55.0, y / 55.0, 91, 5);
      // The noise bends the phase of the sine, which turns straight diagonal stripes into flowing
      // ones; the result stays between 0 and 1.
      const double wave = 0.5 + 0.5 * std::sin(x / 23.0 + y / 31.0 + n * 7.0);
      Rgb c = Mix(Rgb{34, 22, 110}, Rgb{118, 46, 196}, wave);
      // Blue comes in once n passes 0.3125 and reaches its limit of 70% at 0.9375.
      c = Mix(c, Rgb{24, 90, 210}, std::clamp(n * 1.6 - 0.5, 0.0, 1.0) * 0.7);
      // Only the crests above 0.9 light up, and squaring softens the start: a wave of 0.95 adds
      // just under 9%.
      c = Mix(c, Rgb{230, 200, 255}, std::pow(std::max(0.0, wave - 0.9) * 10, 2) * 0.35);
      b.At(x, y) = ToArgb(c);
    }
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      // The distance to the nearest image edge gives a square frame of five rings: the fourth is
      // gold, the others black.
      const int d = std::min({x, y, 299 - x, 199 - y});
      if (d < 5) b.At(x, y) = ToArgb(d == 3 ? Rgb{150, 110, 30} : Rgb{0, 0, 0});
    }
  const Shader gold = [](int, int y) {
    // A triangle wave over 18 rows: light at y = 0, darkest at 9, light again at 18. Folding the
    // second half back avoids a hard jump between bands.
    const double t = std::fmod(y / 9.0, 2.0);
    return Mix(Rgb{255, 236, 140}, Rgb{206, 142, 24}, t < 1 ? t : 2 - t);
  };
  const PlacedText title = CentredLine(Fonts().Wide, "GRATULÁLOK!", 16, 262, 46, 2.4);
  const PlacedText m1 = CentredLine(Fonts().Wide, "TELJESÍTETTED AZ", 82, 250, 22, 1.8);
  const PlacedText m2 = CentredLine(Fonts().Wide, "ÖSSZES PÁLYÁT.", 108, 250, 22, 1.8);
  for (const PlacedText* t : {&title, &m1, &m2}) {
    Paint(b, Blur(t->Art.Outline, 2), t->X + 2, t->Y + 3, Rgb{0, 0, 0}, 0.6);
    DrawTextArt(b, t->Art, t->X, t->Y, gold, Rgb{0, 0, 0});
  }
  const PlacedText b1 = CentredLine(Fonts().Wide, "KATTINTS AZ EGÉRREL, HOGY", 148, 260, 17, 1.4);
  const PlacedText b2 = CentredLine(Fonts().Wide, "VISSZATÉRJ A MENÜBE.", 169, 260, 17, 1.4);
  for (const PlacedText* t : {&b1, &b2})
    DrawTextArt(b, t->Art, t->X, t->Y, [](int, int) { return Rgb{0, 0, 0}; }, Rgb{240, 200, 90});
  // This card has no translucent or rounded part, so full alpha is forced on every pixel after all
  // the painting.
  for (uint32_t& p : b.Pixels) p |= 0xFF000000u;
  return b;
}

Bitmap32 MakePanelBackground() {
  Bitmap32 b = NewImage(200, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 200; ++x) {
      // The noise is stretched sideways and shifts the gradient by a few percent at most; the
      // clamp below catches the first and last rows, where that would leave the 0 to 1 range.
      const double ripple = (Fractal(x / 30.0, y / 12.0, 61) - 0.5) * 0.12;
      b.At(x, y) = ToArgb(Mix(Rgb{222, 238, 255}, Rgb{146, 194, 244}, std::clamp(y / 599.0 + ripple, 0.0, 1.0)));
    }
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 200; ++x) {
      Rgb c;
      // Tested first, so the right edge runs the full height and cuts off the top and bottom
      // borders.
      if (x >= 187) {  // the thick dark right edge, bevelled
        c = x == 187 ? Rgb{96, 128, 190} : x == 188 ? Rgb{20, 36, 80} : Mix(Rgb{36, 58, 110}, Rgb{10, 18, 42}, (x - 189) / 10.0);
      } else if (x <= 3 || y <= 3 || y >= 596) {
        // The right side is left out because the branch above handles it. In this branch d is 0 to
        // 3, so d / 3 spans the whole bevel.
        const int d = std::min({x, y, 599 - y});
        c = d == 0 ? Rgb{8, 14, 34} : Mix(Rgb{90, 122, 186}, Rgb{36, 58, 110}, d / 3.0);
      } else {
        continue;
      }
      b.At(x, y) = ToArgb(c);
    }
  // Logo.
  const TextArt logo = FitTextArt(Fonts().Title, "Vamo", 170, 48, 2.5, 80);
  // Centres the logo in the 183 columns between the left border and the right edge, and in the 48
  // rows from row 5. A width of 170 gives lx = 10.
  const int lx = 4 + (183 - logo.Outline.W) / 2, ly = 5 + (48 - logo.Outline.H) / 2;
  Paint(b, Blur(logo.Outline, 2), lx + 3, ly + 3, Rgb{0, 20, 60}, 0.4);
  DrawTextArt(b, logo, lx, ly, [ly, &logo](int, int y) {
    // The shader gets image coordinates, so the logo's top is subtracted. Both halves of the
    // gradient give the same blue at t = 0.5, which leaves no seam.
    const double t = std::clamp((y - ly) / double(logo.Fill.H), 0.0, 1.0);
    return t < 0.5 ? Mix(Rgb{160, 220, 255}, Rgb{30, 120, 240}, t * 2) : Mix(Rgb{30, 120, 240}, Rgb{0, 40, 150}, t * 2 - 1);
  }, Rgb{0, 0, 0});
  DrawBlueLabel(b, "felkészülés", 10, 78, 180, 95);
  DrawBlueLabel(b, "vízmennyiség", 10, 157, 180, 177);
  DrawBlueLabel(b, "begyűjtött", 10, 236, 180, 257);
  DrawBlueLabel(b, "intenzitás", 7, 318, 132, 335);
  DrawBlueLabel(b, "info", 10, 356, 180, 370);
  DrawBlueLabel(b, "eszköz", 10, 507, 180, 521);
  // Dividers: a dark groove with a light lower lip.
  for (int x = 4; x < 187; ++x) {
    b.At(x, 346) = ToArgb(Rgb{20, 36, 80});
    b.At(x, 347) = ToArgb(Rgb{44, 70, 128});
    b.At(x, 348) = ToArgb(Rgb{20, 36, 80});
    b.At(x, 501) = ToArgb(Rgb{20, 36, 80});
    b.At(x, 502) = ToArgb(Rgb{44, 70, 128});
  }
  return b;
}
