#include "platform/stretch_draw.h"

#include <algorithm>
#include <cmath>

namespace {

// Source sample positions for one axis, precomputed once per draw.
struct AxisSample {
  int32_t Near;      // nearest source index
  int32_t Lo, Hi;    // bilinear neighbours
  uint32_t Frac;     // weight of Hi in 1/256
};

AxisSample SampleAt(int64_t d, int64_t dstLen, int64_t srcLen) {
  AxisSample s{};
  // Centre of destination pixel d mapped into source space: (d + 0.5) * src / dst.
  const int64_t twiceDst = 2 * dstLen;
  s.Near = int32_t(std::min<int64_t>(((2 * d + 1) * srcLen) / twiceDst, srcLen - 1));
  // The same centre minus half a source pixel, in 1/256 units, for bilinear weights.
  int64_t u = ((2 * d + 1) * srcLen * 256) / twiceDst - 128;
  if (u < 0) u = 0;
  s.Lo = int32_t(u >> 8);
  s.Frac = uint32_t(u & 255);
  if (s.Lo >= srcLen - 1) {
    s.Lo = int32_t(srcLen - 1);
    s.Frac = 0;
  }
  s.Hi = std::min<int32_t>(s.Lo + 1, int32_t(srcLen - 1));
  return s;
}

uint32_t Bilinear(const Bitmap32& src, const AxisSample& sx, const AxisSample& sy) {
  const uint32_t p[4] = {src.At(sx.Lo, sy.Lo), src.At(sx.Hi, sy.Lo), src.At(sx.Lo, sy.Hi),
                         src.At(sx.Hi, sy.Hi)};
  const uint64_t w[4] = {uint64_t(256 - sx.Frac) * (256 - sy.Frac), uint64_t(sx.Frac) * (256 - sy.Frac),
                         uint64_t(256 - sx.Frac) * sy.Frac, uint64_t(sx.Frac) * sy.Frac};
  uint64_t a = 0, r = 0, g = 0, b = 0;
  for (int i = 0; i < 4; ++i) {
    const uint64_t wa = w[i] * AlphaOf(p[i]);
    a += wa;
    r += wa * RedOf(p[i]);
    g += wa * GreenOf(p[i]);
    b += wa * BlueOf(p[i]);
  }
  if (a == 0) return 0;
  const uint32_t outA = uint32_t((a + 32768) >> 16);
  return PackArgb(uint8_t(outA), uint8_t((r + a / 2) / a), uint8_t((g + a / 2) / a),
                  uint8_t((b + a / 2) / a));
}

}  // namespace

void StretchDraw(Bitmap32& dst, TRect dstRect, const Bitmap32& src) {
  const int64_t dw = int64_t(dstRect.Right) - dstRect.Left;
  const int64_t dh = int64_t(dstRect.Bottom) - dstRect.Top;
  if (dw <= 0 || dh <= 0 || src.Width <= 0 || src.Height <= 0) return;
  const int64_t x0 = std::max<int64_t>(dstRect.Left, 0), x1 = std::min<int64_t>(dstRect.Right, dst.Width);
  const int64_t y0 = std::max<int64_t>(dstRect.Top, 0), y1 = std::min<int64_t>(dstRect.Bottom, dst.Height);
  if (x0 >= x1 || y0 >= y1) return;

  std::vector<AxisSample> cols(size_t(x1 - x0));
  for (int64_t x = x0; x < x1; ++x) cols[size_t(x - x0)] = SampleAt(x - dstRect.Left, dw, src.Width);
  const bool linear = src.StretchFilter == sfLinear;
  const uint32_t master = src.MasterAlpha;
  for (int64_t y = y0; y < y1; ++y) {
    const AxisSample sy = SampleAt(y - dstRect.Top, dh, src.Height);
    uint32_t* d = &dst.Pixels[size_t(y) * size_t(dst.Width)];
    for (int64_t x = x0; x < x1; ++x) {
      const AxisSample& sx = cols[size_t(x - x0)];
      const uint32_t p = linear ? Bilinear(src, sx, sy) : src.At(sx.Near, sy.Near);
      if (src.DrawMode == dmOpaque) {
        d[x] = p;
      } else {
        d[x] = BlendPixel(p, d[x], (AlphaOf(p) * master + 127u) / 255u);
      }
    }
  }
}

void StretchDraw(Bitmap32& dst, TFloatRect r, const Bitmap32& src) {
  // Edges far outside any bitmap are clamped so the conversion cannot overflow.
  auto edge = [](float v) {
    const double c = std::clamp<double>(v, -1e9, 1e9);
    return int32_t(std::nearbyint(c));
  };
  StretchDraw(dst, TRect{edge(r.Left), edge(r.Top), edge(r.Right), edge(r.Bottom)}, src);
}
