/*
 * Pixel work behind the game's bitmaps. Both DrawBitmap forms end in one routine that clips once,
 * in 64-bit arithmetic, and then either copies whole rows or passes each pixel through BlendPixel.
 * Since clipping has settled the bounds, the row loops index Pixels without further tests.
 */
#include "platform/bitmap32.h"

#include <algorithm>

void Bitmap32::SetSize(int32_t width, int32_t height) {
  Width = std::max<int32_t>(width, 0);
  Height = std::max<int32_t>(height, 0);
  Pixels.assign(size_t(Width) * size_t(Height), 0u);
}

void Bitmap32::Clear(uint32_t argb) { std::fill(Pixels.begin(), Pixels.end(), argb); }

namespace {
inline uint32_t MixChannel(uint32_t s, uint32_t d, uint32_t a) {
  // Adding 127 before the division rounds to nearest: s = 255, d = 0, a = 128 gives 32767 / 255 =
  // 128.
  return (s * a + d * (255u - a) + 127u) / 255u;
}
}  // namespace

uint32_t BlendPixel(uint32_t src, uint32_t dst, uint32_t alpha) {
  if (alpha == 0) return dst;
  // The result is opaque whatever alpha src carries, and larger weights stop here, before 255 -
  // alpha could wrap.
  if (alpha >= 255) return src | 0xFF000000u;
  const uint32_t r = MixChannel(RedOf(src), RedOf(dst), alpha);
  const uint32_t g = MixChannel(GreenOf(src), GreenOf(dst), alpha);
  const uint32_t b = MixChannel(BlueOf(src), BlueOf(dst), alpha);
  const uint32_t da = AlphaOf(dst);
  const uint32_t a = alpha + (da * (255u - alpha) + 127u) / 255u;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

void DrawBitmap(Bitmap32& dst, int32_t x, int32_t y, const Bitmap32& src, TRect srcRect) {
  // Clip the source rectangle to the source, then the destination to dst.
  srcRect.Left = std::max(srcRect.Left, 0);
  srcRect.Top = std::max(srcRect.Top, 0);
  srcRect.Right = std::min(srcRect.Right, src.Width);
  srcRect.Bottom = std::min(srcRect.Bottom, src.Height);
  int64_t sx0 = srcRect.Left, sy0 = srcRect.Top;
  int64_t dx0 = x, dy0 = y;
  int64_t w = int64_t(srcRect.Right) - srcRect.Left;
  int64_t h = int64_t(srcRect.Bottom) - srcRect.Top;
  // Cutting columns off the left moves the source start by the same amount: x = -3 with w = 10
  // gives sx0 + 3, w = 7 and dx0 = 0.
  if (dx0 < 0) { sx0 -= dx0; w += dx0; dx0 = 0; }
  if (dy0 < 0) { sy0 -= dy0; h += dy0; dy0 = 0; }
  w = std::min<int64_t>(w, int64_t(dst.Width) - dx0);
  h = std::min<int64_t>(h, int64_t(dst.Height) - dy0);
  if (w <= 0 || h <= 0) return;

  const uint32_t master = src.MasterAlpha;
  for (int64_t row = 0; row < h; ++row) {
    const uint32_t* s = &src.Pixels[size_t(sy0 + row) * size_t(src.Width) + size_t(sx0)];
    uint32_t* d = &dst.Pixels[size_t(dy0 + row) * size_t(dst.Width) + size_t(dx0)];
    if (src.DrawMode == dmOpaque) {
      std::copy(s, s + w, d);
      continue;
    }
    for (int64_t col = 0; col < w; ++col) {
      const uint32_t a = (AlphaOf(s[col]) * master + 127u) / 255u;
      d[col] = BlendPixel(s[col], d[col], a);
    }
  }
}

void DrawBitmap(Bitmap32& dst, int32_t x, int32_t y, const Bitmap32& src) {
  DrawBitmap(dst, x, y, src, TRect{0, 0, src.Width, src.Height});
}
