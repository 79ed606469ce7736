/*
 * Shapes become masks of coverage from 0 to 1, masks are grown, blurred or combined, and Paint
 * finally blends a colour through them into a bitmap. Each mask operation returns a new mask of
 * its first input's size, so anything spreading past the edge is lost unless the caller left room.
 * Several of them read beyond the border and rely on Mask::At accepting such coordinates. The
 * noise functions depend only on their arguments, which makes textures repeatable.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

// Does not limit t; values outside 0 to 1 extrapolate past the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

namespace {
// Clamping makes shading that overshoots saturate instead of wrapping round.
uint8_t Byte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

uint32_t ToArgb(Rgb c, double alpha) { return PackArgb(Byte(alpha * 255.0), Byte(c.R), Byte(c.G), Byte(c.B)); }
Rgb FromArgb(uint32_t p) { return Rgb{double(RedOf(p)), double(GreenOf(p)), double(BlueOf(p))}; }

// Tests ss × ss points at sub-cell centres. With ss = 4 the offsets are 0.125, 0.375, 0.625 and
// 0.875, and coverage moves in steps of 1/16.
Mask ShapeMask(int w, int h, const Inside& inside, int ss) {
  Mask m(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i)
          if (inside(x + (i + 0.5) / ss, y + (j + 0.5) / ss)) ++hits;
      m.Ref(x, y) = float(hits) / float(ss * ss);
    }
  return m;
}

// Takes the strongest weighted neighbour. For radius 1.2 a neighbour at distance 1 counts 0.7, a
// diagonal one about 0.29, and beyond 1.7 nothing counts.
Mask Dilate(const Mask& m, double radius) {
  Mask out(m.W, m.H);
  const int r = int(std::ceil(radius));
  for (int y = 0; y < m.H; ++y)
    for (int x = 0; x < m.W; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const double d = std::sqrt(double(dx * dx + dy * dy));
          if (d > radius + 0.5) continue;
          // Soft edge of the structuring disc keeps grown outlines anti-aliased.
          const float weight = float(std::clamp(radius + 0.5 - d, 0.0, 1.0));
          best = std::max(best, m.At(x + dx, y + dy) * weight);
        }
      out.Ref(x, y) = best;
    }
  return out;
}

namespace {
Mask BoxPass(const Mask& m, int r, bool horizontal) {
  Mask out(m.W, m.H);
  for (int y = 0; y < m.H; ++y)
    for (int x = 0; x < m.W; ++x) {
      float sum = 0;
      for (int k = -r; k <= r; ++k) sum += horizontal ? m.At(x + k, y) : m.At(x, y + k);
      out.Ref(x, y) = sum / float(2 * r + 1);
    }
  return out;
}
}  // namespace

// Three box blurs in each direction approximate a Gaussian. The reach is three times the radius,
// so radius 2 spreads 6 pixels.
Mask Blur(const Mask& m, int radius) {
  if (radius <= 0) return m;
  Mask out = m;
  for (int pass = 0; pass < 3; ++pass) out = BoxPass(BoxPass(out, radius, true), radius, false);
  return out;
}

// Walks both arrays by a's length, so the masks must have equal sizes; the same holds for Times
// and Union.
Mask Minus(const Mask& a, const Mask& b) {
  Mask out(a.W, a.H);
  for (size_t i = 0; i < a.A.size(); ++i) out.A[i] = a.A[i] * (1.0f - b.A[i]);
  return out;
}
Mask Times(const Mask& a, const Mask& b) {
  Mask out(a.W, a.H);
  for (size_t i = 0; i < a.A.size(); ++i) out.A[i] = a.A[i] * b.A[i];
  return out;
}
Mask Union(const Mask& a, const Mask& b) {
  Mask out(a.W, a.H);
  for (size_t i = 0; i < a.A.size(); ++i) out.A[i] = std::max(a.A[i], b.A[i]);
  return out;
}
Mask Shifted(const Mask& m, int dx, int dy) {
  Mask out(m.W, m.H);
  for (int y = 0; y < m.H; ++y)
    for (int x = 0; x < m.W; ++x) out.Ref(x, y) = m.At(x - dx, y - dy);
  return out;
}
Mask Scaled(const Mask& m, double k) {
  Mask out = m;
  for (float& v : out.A) v = float(std::clamp(v * k, 0.0, 1.0));
  return out;
}

// Source-over blending with colours not premultiplied by alpha, hence the division by outA. Half
// coverage over a transparent pixel keeps the full source colour at alpha 0.5; over an opaque one
// it gives an even mix. The shader receives destination coordinates, not mask coordinates.
void Paint(Bitmap32& dst, const Mask& m, int ox, int oy, const Shader& colour, double opacity) {
  for (int my = 0; my < m.H; ++my)
    for (int mx = 0; mx < m.W; ++mx) {
      const int x = mx + ox, y = my + oy;
      if (!dst.Contains(x, y)) continue;
      const double a = std::clamp(double(m.At(mx, my)) * opacity, 0.0, 1.0);
      // Also keeps outA above zero for the division.
      if (a <= 0) continue;
      const uint32_t d = dst.At(x, y);
      const double da = AlphaOf(d) / 255.0;
      const double outA = a + da * (1 - a);
      const Rgb c = colour(x, y), dc = FromArgb(d);
      const auto ch = [&](double s, double t) { return (s * a + t * da * (1 - a)) / outA; };
      dst.At(x, y) = ToArgb(Rgb{ch(c.R, dc.R), ch(c.G, dc.G), ch(c.B, dc.B)}, outA);
    }
}

void Paint(Bitmap32& dst, const Mask& m, int ox, int oy, Rgb colour, double opacity) {
  Paint(dst, m, ox, oy, [colour](int, int) { return colour; }, opacity);
}

// Replaces alpha rather than multiplying it and leaves the colour bits, so pixels meant to stay
// opaque must be written afterwards.
void SetAlphaFromMask(Bitmap32& dst, const Mask& m) {
  for (int y = 0; y < dst.Height; ++y)
    for (int x = 0; x < dst.Width; ++x) {
      const uint32_t p = dst.At(x, y) & 0x00FFFFFFu;
      dst.At(x, y) = p | (uint32_t(std::lround(std::clamp(m.At(x, y), 0.0f, 1.0f) * 255.0f)) << 24);
    }
}

double Hash01(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double ValueNoise(double x, double y, int seed) {
  // Floor, not a plain cast, keeps cells continuous below zero: -0.25 falls in cell -1 with
  // fraction 0.75.
  const int xi = int(std::floor(x)), yi = int(std::floor(y));
  const double fx = x - xi, fy = y - yi;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Hash01(xi, yi, seed), b = Hash01(xi + 1, yi, seed);
  const double c = Hash01(xi, yi + 1, seed), d = Hash01(xi + 1, yi + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Fractal(double x, double y, int seed, int octaves) {
  double sum = 0, amp = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x, y, seed + o * 17);
    total += amp;
    x *= 2;
    y *= 2;
    amp *= 0.5;
  }
  // Dividing by the summed weights keeps the result within 0 to 1; octaves must be at least 1.
  return sum / total;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double vx = bx - ax, vy = by - ay;
  const double len2 = vx * vx + vy * vy;
  // A zero-length segment counts as a point. The clamp below measures to the nearer end, giving
  // thick lines round caps.
  double t = len2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}
