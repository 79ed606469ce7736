#include "platform/sdl/text_renderer.h"

#include <SDL_ttf.h>

#include "platform/sdl/cp1250_text.h"
#include "platform/sdl/game_font.h"
#include "platform/sdl/sdl_bitmap_convert.h"

bool RenderGameTextImage(const std::string& cp1250, int32_t pointSize, Bitmap32& image, std::string& error) {
  image.SetSize(0, 0);
  image.DrawMode = dmBlend;
  if (cp1250.empty()) return true;
  TTF_Font* font = GameFont(2 * PointSizeToPixels(pointSize), error);
  if (font == nullptr) return false;
  // The trailing blank gives the last italic glyph room to lean into.
  const std::string utf8 = Cp1250ToUtf8(cp1250) + " ";
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    error = std::string("Cannot render text: ") + TTF_GetError();
    return false;
  }
  Bitmap32 big;
  const bool ok = SurfaceToBitmap(surface, big, false, error);
  SDL_FreeSurface(surface);
  if (!ok) return false;

  image.SetSize((big.Width + 1) / 2, (big.Height + 1) / 2);
  for (int32_t y = 0; y < image.Height; ++y) {
    for (int32_t x = 0; x < image.Width; ++x) {
      uint32_t sum = 0;
      for (int32_t dy = 0; dy < 2; ++dy)
        for (int32_t dx = 0; dx < 2; ++dx)
          if (big.Contains(2 * x + dx, 2 * y + dy)) sum += AlphaOf(big.At(2 * x + dx, 2 * y + dy));
      image.At(x, y) = PackArgb(uint8_t((sum + 2) / 4), 0, 0, 0);
    }
  }
  return true;
}

bool DrawGameText(Bitmap32& target, int32_t x, int32_t y, const std::string& cp1250, int32_t pointSize,
                  std::string& error) {
  Bitmap32 text;
  if (!RenderGameTextImage(cp1250, pointSize, text, error)) return false;
  DrawBitmap(target, x, y, text);
  return true;
}
