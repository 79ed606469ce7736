/*
 * Turns strings into coverage masks and paints them. SDL_ttf renders the glyphs, the mask is grown
 * into an outline, both masks are cropped to the outline's ink, and a size search repeats this
 * until the result fits a box. The blue label runs through that whole chain and takes its font
 * from the shared record, so SetFonts has to run before it. A font that cannot be opened or a text
 * that cannot be rendered ends the process, so callers get no error to handle.
 */
#include "text_art.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/sdl/sdl_bitmap_convert.h"

namespace {
FontFiles CurrentFonts;

TTF_Font* OpenFont(const std::string& path, int px) {
  // Fonts stay open here until the process ends, because the size search asks for the same path at
  // many sizes for each text.
  static std::map<std::pair<std::string, int>, TTF_Font*> cache;
  const auto key = std::make_pair(path, px);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), px);
  if (font == nullptr) {
    std::fprintf(stderr, "artgen: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
    std::exit(1);
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  cache[key] = font;
  return font;
}

// Rendering in opaque white puts the coverage in the alpha channel, the only one read below. The
// pad leaves empty pixels on every side for the outline to grow into.
Mask GlyphMask(const std::string& font, const std::string& utf8, int px, int pad) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(OpenFont(font, px), utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (s == nullptr) {
    std::fprintf(stderr, "artgen: cannot render '%s': %s\n", utf8.c_str(), TTF_GetError());
    std::exit(1);
  }
  Bitmap32 b;
  std::string error;
  if (!SurfaceToBitmap(s, b, false, error)) {
    std::fprintf(stderr, "artgen: %s\n", error.c_str());
    std::exit(1);
  }
  SDL_FreeSurface(s);
  Mask m(b.Width + 2 * pad, b.Height + 2 * pad);
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x) m.Ref(x + pad, y + pad) = AlphaOf(b.At(x, y)) / 255.0f;
  return m;
}

// Both corners are inclusive, hence the + 1: x0 = 3 and x1 = 7 give 5 columns.
Mask Crop(const Mask& m, int x0, int y0, int x1, int y1) {
  Mask out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.Ref(x - x0, y - y0) = m.At(x, y);
  return out;
}
}  // namespace

const FontFiles& Fonts() { return CurrentFonts; }
void SetFonts(FontFiles files) { CurrentFonts = std::move(files); }

TextArt MakeTextArt(const std::string& font, const std::string& utf8, int pixelSize, double outline) {
  // An outline of 1.2 gives ceil 2 plus 2, so 4 spare pixels a side; with less room than the
  // outline's width the growth would be cut off at the mask's edge.
  const int pad = int(std::ceil(outline)) + 2;
  const Mask fill = GlyphMask(font, utf8, pixelSize, pad);
  const Mask grown = outline > 0 ? Union(Dilate(fill, outline), fill) : fill;
  int x0 = grown.W, y0 = grown.H, x1 = -1, y1 = -1;
  // Only coverage above 0.04 (alpha 11 and up) counts as ink, so a fainter fringe does not move
  // the top-left corner.
  for (int y = 0; y < grown.H; ++y)
    for (int x = 0; x < grown.W; ++x)
      if (grown.At(x, y) > 0.04f) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // Without ink x1 is still -1 and a crop would have no valid size, so the caller gets two empty 1
  // × 1 masks.
  if (x1 < 0) return TextArt{Mask(1, 1), Mask(1, 1)};
  return TextArt{Crop(fill, x0, y0, x1, y1), Crop(grown, x0, y0, x1, y1)};
}

TextArt FitTextArt(const std::string& font, const std::string& utf8, int maxW, int maxH, double outline,
                   int maxPixels) {
  // Walking down one pixel at a time makes the first fit the largest. Size 4 is returned
  // unchecked, so a very long text can still exceed the box.
  for (int px = maxPixels; px > 4; --px) {
    TextArt art = MakeTextArt(font, utf8, px, outline);
    if (art.Outline.W <= maxW && art.Outline.H <= maxH) return art;
  }
  return MakeTextArt(font, utf8, 4, outline);
}

void DrawTextArt(Bitmap32& dst, const TextArt& art, int x, int y, const Shader& fill, Rgb outline) {
  Paint(dst, art.Outline, x, y, outline);
  Paint(dst, art.Fill, x, y, fill);
}

void DrawBlueLabel(Bitmap32& dst, const std::string& utf8, int left, int top, int right, int bottom,
                   LabelStyle style) {
  const bool crisp = style == LabelStyle::Crisp;
  const TextArt art = FitTextArt(Fonts().Bundled, utf8, right - left + 1, bottom - top + 1, crisp ? 0.5 : 1.2);
  const int h = art.Fill.H;
  // Centres the outline in the inclusive rows: a box of rows 10 to 29 and an outline 16 high give
  // y = 12.
  const int y = top + (bottom - top + 1 - art.Outline.H) / 2;
  const Shader blue = [y, h](int, int py) {
    // py is a row of dst, so y is taken off first. With h = 20, row 9 gives t = 0.45, where both
    // halves of the gradient meet in the same blue.
    const double t = std::clamp((py - y) / double(std::max(h, 1)), 0.0, 1.0);
    return t < 0.45 ? Mix(Rgb{150, 205, 255}, Rgb{40, 120, 240}, t / 0.45)
                    : Mix(Rgb{40, 120, 240}, Rgb{10, 50, 170}, (t - 0.45) / 0.55);
  };
  if (crisp) {
    // Deeper blues keep the thin-outlined letters readable on the light plate.
    const Shader deep = [y, h](int, int py) {
      const double t = std::clamp((py - y) / double(std::max(h, 1)), 0.0, 1.0);
      return Mix(Rgb{40, 110, 230}, Rgb{8, 40, 150}, t);
    };
    DrawTextArt(dst, art, left, y, deep, Rgb{8, 18, 48});
    return;
  }
  // A soft drop shadow under the outline lifts the letters off the plate.
  Paint(dst, Blur(art.Outline, 1), left + 1, y + 1, Rgb{0, 20, 60}, 0.35);
  DrawTextArt(dst, art, left, y, blue, Rgb{8, 18, 48});
}
