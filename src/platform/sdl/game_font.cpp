/*
 * Each pixel size is opened from the font built into the program on its first request and kept in
 * a map, so later requests get the same TTF_Font until CloseGameFonts empties it.
 */
#include "platform/sdl/game_font.h"

#include <map>

#include "platform/embedded_assets.h"

namespace {
std::map<int, TTF_Font*> OpenFonts;
}

int PointSizeToPixels(int pointSize) {
  // Windows' MulDiv(pt, 96, 72): rounded, so 14 pt is 19 pixels, not 18.
  const long long scaled = static_cast<long long>(pointSize) * 96;
  // Division truncates towards zero, so half the divisor is added with the value's own sign: 28 pt
  // gives (2688 + 36) / 72 = 37.
  return static_cast<int>((scaled + (scaled >= 0 ? 36 : -36)) / 72);
}

int TextRasterPixelSize(int pointSize) { return PointSizeToPixels(2 * pointSize); }

TTF_Font* GameFont(int pixelSize, std::string& error) {
  if (pixelSize <= 0 || pixelSize > 1000) {
    error = "font size " + std::to_string(pixelSize) + " is out of range";
    return nullptr;
  }
  if (auto it = OpenFonts.find(pixelSize); it != OpenFonts.end()) return it->second;
  const EmbeddedAsset* asset = FindEmbeddedAsset(GameFontAsset);
  if (asset == nullptr) {
    error = std::string("The game font '") + GameFontAsset + "' is not built into the program";
    return nullptr;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = TTF_GetError();
    return nullptr;
  }
  // At SDL_ttf's default 72 dpi the point size is the em size in pixels.
  SDL_RWops* rw = SDL_RWFromConstMem(asset->Data, int(asset->Size));
  // The 1 hands rw to SDL_ttf, which closes it even on failure; the asset's bytes must outlive the
  // font.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (font == nullptr) {
    error = std::string("Cannot open the game font: ") + TTF_GetError();
    return nullptr;
  }
  OpenFonts[pixelSize] = font;
  return font;
}

void CloseGameFonts() {
  for (auto& [size, font] : OpenFonts) TTF_CloseFont(font);
  OpenFonts.clear();
}
