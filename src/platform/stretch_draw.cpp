/*
 * Stretches one bitmap into a rectangle of another by walking destination pixels and asking where
 * each reads its source. The float overload only rounds its edges and hands over to the integer
 * one, which clips, works out the column samples once, then samples and writes row by row.
 * Sampling is either a single nearest pixel or an alpha-weighted mix of four.
 */
#include "platform/stretch_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/stretch_sample.h"

namespace {

uint32_t Bilinear(const Bitmap32& src, const StretchSample& sx, const StretchSample& sy) {
  const uint32_t p[4] = {src.At(sx.Lo, sy.Lo), src.At(sx.Hi, sy.Lo), src.At(sx.Lo, sy.Hi),
                         src.At(sx.Hi, sy.Hi)};
  // The four weights sum to 256 × 256 = 65536, which is why alpha is shifted down by 16 below.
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
  // A fully transparent mix has no colour to recover, and the divisions below need a nonzero a.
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
  // Only the loop bounds are clipped; samples still count from dstRect's own edges, so a partly
  // hidden picture does not shift or rescale.
  const int64_t x0 = std::max<int64_t>(dstRect.Left, 0), x1 = std::min<int64_t>(dstRect.Right, dst.Width);
  const int64_t y0 = std::max<int64_t>(dstRect.Top, 0), y1 = std::min<int64_t>(dstRect.Bottom, dst.Height);
  if (x0 >= x1 || y0 >= y1) return;

  std::vector<StretchSample> cols(size_t(x1 - x0));
  for (int64_t x = x0; x < x1; ++x) cols[size_t(x - x0)] = StretchSampleAt(x - dstRect.Left, dw, src.Width);
  const bool linear = src.StretchFilter == sfLinear;
  const uint32_t master = src.MasterAlpha;
  for (int64_t y = y0; y < y1; ++y) {
    const StretchSample sy = StretchSampleAt(y - dstRect.Top, dh, src.Height);
    uint32_t* d = &dst.Pixels[size_t(y) * size_t(dst.Width)];
    for (int64_t x = x0; x < x1; ++x) {
      const StretchSample& sx = cols[size_t(x - x0)];
      const uint32_t p = linear ? Bilinear(src, sx, sy) : src.At(sx.Near, sy.Near);
      if (src.DrawMode == dmOpaque) {
        d[x] = p;
      } else {
        // The + 127 rounds to nearest: alpha 201 with master 128 gives 25855 / 255 = 101.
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
