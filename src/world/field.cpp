/*
 * Draws images into the global Field and shifts colour brightness. Both drawing routines skip
 * destination pixels outside Field and store full alpha, so whatever they write is opaque.
 */
#include "world/field.h"

#include <algorithm>

void CopyImageBlock(const Bitmap32& image, TRect sourceRect, int32_t x, int32_t y) {
  // Copied pixel by pixel so the image's own draw mode does not matter.
  sourceRect.Left = std::max(sourceRect.Left, 0);
  sourceRect.Top = std::max(sourceRect.Top, 0);
  sourceRect.Right = std::min(sourceRect.Right, image.Width);
  sourceRect.Bottom = std::min(sourceRect.Bottom, image.Height);
  for (int32_t sy = sourceRect.Top; sy < sourceRect.Bottom; ++sy) {
    // Offsets count from the clipped corner: a Left of -5 becomes 0, and image column 0 lands at
    // x.
    const int32_t fy = y + (sy - sourceRect.Top);
    if (fy < 0 || fy >= Field.Height) continue;
    for (int32_t sx = sourceRect.Left; sx < sourceRect.Right; ++sx) {
      const int32_t fx = x + (sx - sourceRect.Left);
      if (fx < 0 || fx >= Field.Width) continue;
      Field.At(fx, fy) = image.At(sx, sy) | 0xFF000000u;
    }
  }
}

void BlendImage(const Bitmap32& image, int32_t x, int32_t y) {
  for (int32_t sy = 0; sy < image.Height; ++sy) {
    const int32_t fy = y + sy;
    if (fy < 0 || fy >= Field.Height) continue;
    for (int32_t sx = 0; sx < image.Width; ++sx) {
      const int32_t fx = x + sx;
      if (fx < 0 || fx >= Field.Width) continue;
      const uint32_t src = image.At(sx, sy);
      uint32_t& dst = Field.At(fx, fy);
      // The blend weight is the source pixel's alpha.
      dst = BlendPixel(src, dst, AlphaOf(src)) | 0xFF000000u;
    }
  }
}

int32_t ShiftBrightness(int32_t c, int32_t amount) {
  const uint32_t u = uint32_t(c);
  uint32_t result = u & 0xFF000000u;
  // The low three bytes are treated alike, so red-first and blue-first words both work.
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t channel = int32_t((u >> shift) & 0xFFu);
    // The 64-bit sum cannot overflow for any amount; 250 + 10 clamps to 255 without carrying into
    // the next channel.
    const int64_t moved = std::clamp<int64_t>(int64_t(channel) + amount, 0, 255);
    result |= uint32_t(moved) << shift;
  }
  return int32_t(result);
}
