// A 32-bit bitmap with the drawing attributes the game relies on: draw mode, master
// alpha and stretch filter. Pure C++ so that the simulation can use it without SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum TDrawMode : uint8_t { dmOpaque, dmBlend };
enum TStretchFilter : uint8_t { sfNearest, sfLinear };

// Left/Top inclusive, Right/Bottom exclusive, as the drawing calls use it.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

// Pixels are 0xAARRGGBB.
inline constexpr uint32_t PackArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
inline constexpr uint8_t AlphaOf(uint32_t p) { return uint8_t(p >> 24); }
inline constexpr uint8_t RedOf(uint32_t p) { return uint8_t(p >> 16); }
inline constexpr uint8_t GreenOf(uint32_t p) { return uint8_t(p >> 8); }
inline constexpr uint8_t BlueOf(uint32_t p) { return uint8_t(p); }

struct Bitmap32 {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;  // rows top to bottom
  TDrawMode DrawMode = dmOpaque;
  uint8_t MasterAlpha = 255;
  TStretchFilter StretchFilter = sfNearest;

  // Resizes and fills with transparent black; a negative size counts as 0.
  void SetSize(int32_t width, int32_t height);
  void Clear(uint32_t argb);
  bool Contains(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < Width && y < Height;
  }
  uint32_t& At(int32_t x, int32_t y) { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
  uint32_t At(int32_t x, int32_t y) const { return Pixels[size_t(y) * size_t(Width) + size_t(x)]; }
};

// Mixes src over dst with weight alpha (0..255), per channel, rounded to nearest.
// The result keeps dst's alpha channel combined the way Graphics32's blend does:
// coverage accumulates (a + d·(255 − a)/255).
uint32_t BlendPixel(uint32_t src, uint32_t dst, uint32_t alpha);

// Draws the rectangle srcRect of src with its top-left at (x, y) of dst, clipped on
// both bitmaps. src.DrawMode decides: dmOpaque copies (alpha ignored, written as is),
// dmBlend mixes each pixel by its alpha × src.MasterAlpha / 255.
void DrawBitmap(Bitmap32& dst, int32_t x, int32_t y, const Bitmap32& src, TRect srcRect);
// The whole of src.
void DrawBitmap(Bitmap32& dst, int32_t x, int32_t y, const Bitmap32& src);
