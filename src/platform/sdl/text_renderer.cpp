#include "platform/sdl/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/cp1250_text.h"
#include "platform/sdl/game_font.h"
#include "platform/sdl/sdl_bitmap_convert.h"

namespace {
// How many characters of the text to rasterise so that everything within limit
// pixels of the large raster is drawn: those that fit and the one that crosses the
// limit. Each Windows-1250 byte is one character. Growing prefixes are measured, so a
// long text costs about what is shown, not its whole length.
size_t ShownLength(TTF_Font* font, const std::string& cp1250, int limit) {
  size_t probe = 16;
  for (;;) {
    probe = std::min(probe, cp1250.size());
    const std::string utf8 = Cp1250ToUtf8(cp1250.substr(0, probe));
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, utf8.c_str(), limit, &extent, &count) != 0) return probe;
    if (size_t(count) < probe) return size_t(count) + 1;
    if (probe == cp1250.size()) return probe;
    probe *= 2;
  }
}
}  // namespace

bool RenderGameTextImage(const std::string& cp1250, int32_t pointSize, Bitmap32& image, std::string& error,
                         int32_t maxWidth) {
  image.SetSize(0, 0);
  image.DrawMode = dmBlend;
  if (cp1250.empty() || maxWidth <= 0) return true;
  TTF_Font* font = GameFont(TextRasterPixelSize(pointSize), error);
  if (font == nullptr) return false;
  const int limit = int(std::min<int64_t>(int64_t(maxWidth) * 2, MaxPictureSide));
  const size_t shown = ShownLength(font, cp1250, limit);
  // The trailing blank gives the last italic glyph room to lean into.
  const std::string utf8 = Cp1250ToUtf8(cp1250.substr(0, shown)) + " ";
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
  if (y >= target.Height) return true;
  // Only what lies left of the target's right edge can show.
  const int64_t shownWidth = int64_t(target.Width) - int64_t(x);
  if (shownWidth <= 0) return true;
  Bitmap32 text;
  if (!RenderGameTextImage(cp1250, pointSize, text, error, int32_t(std::min<int64_t>(shownWidth, INT32_MAX)))) {
    return false;
  }
  DrawBitmap(target, x, y, text);
  return true;
}
