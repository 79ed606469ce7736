// Painting helpers for the artwork generator: coverage masks built from shapes or text,
// grown, blurred and painted onto a Bitmap32 with true "over" compositing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/bitmap32.h"

struct Rgb {
  double R = 0, G = 0, B = 0;  // 0..255
};

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a
uint32_t ToArgb(Rgb c, double alpha = 1.0);
Rgb FromArgb(uint32_t p);

// Coverage 0..1 per pixel.
struct Mask {
  int W = 0, H = 0;
  std::vector<float> A;
  Mask() = default;
  Mask(int w, int h) : W(w), H(h), A(size_t(w) * size_t(h), 0.0f) {}
  float At(int x, int y) const { return (x < 0 || y < 0 || x >= W || y >= H) ? 0.0f : A[size_t(y) * W + x]; }
  float& Ref(int x, int y) { return A[size_t(y) * W + x]; }
};

using Inside = std::function<bool(double x, double y)>;
// Coverage of a shape given as a point test in continuous coordinates (pixel x spans
// x..x+1), sampled ss × ss times per pixel.
Mask ShapeMask(int w, int h, const Inside& inside, int ss = 5);

Mask Dilate(const Mask& m, double radius);  // maximum over a disc
Mask Blur(const Mask& m, int radius);       // three box passes, about Gaussian
Mask Minus(const Mask& a, const Mask& b);   // a × (1 − b)
Mask Times(const Mask& a, const Mask& b);
Mask Union(const Mask& a, const Mask& b);   // max
Mask Shifted(const Mask& m, int dx, int dy);
Mask Scaled(const Mask& m, double k);

// Paints colour(x, y) with coverage mask(x − ox, y − oy) × opacity over dst.
using Shader = std::function<Rgb(int x, int y)>;
void Paint(Bitmap32& dst, const Mask& m, int ox, int oy, const Shader& colour, double opacity = 1.0);
void Paint(Bitmap32& dst, const Mask& m, int ox, int oy, Rgb colour, double opacity = 1.0);
// Sets dst's alpha to mask × 255 (colours kept), for images whose alpha is the shape.
void SetAlphaFromMask(Bitmap32& dst, const Mask& m);

// Deterministic value noise in 0..1 (same output on every run and machine).
double Hash01(int x, int y, int seed);
double ValueNoise(double x, double y, int seed);
double Fractal(double x, double y, int seed, int octaves = 4);

// Distance from point p to segment ab.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by);
