// Text for the artwork: glyph coverage from SDL_ttf, grown into outlines, sized to
// fit the layout regions the game relies on.
#pragma once

#include <string>

#include "paint.h"

// Fonts used at generation time. The game embeds only the bundled one; the others are
// read from the machine while drawing and live on in the committed PNGs.
struct FontFiles {
  std::string Bundled;   // DejaVu Sans Condensed Bold Oblique (artwork/fonts)
  std::string Wide;      // DejaVu Sans Bold: the cards' wide technical letters
  std::string Title;     // DejaVu Sans Bold Oblique: the logo
  std::string Plain;     // DejaVu Sans: contact-sheet captions
};
const FontFiles& Fonts();
void SetFonts(FontFiles files);

// Glyph coverage and the outline around it, cropped to the outline's ink so that the
// top-left of the masks is the top-left of the visible letters.
struct TextArt {
  Mask Fill;
  Mask Outline;  // fill grown by the outline width (includes the fill area)
};

TextArt MakeTextArt(const std::string& font, const std::string& utf8, int pixelSize, double outline);
// The largest size (up to maxPixels) whose outlined ink fits maxW × maxH.
TextArt FitTextArt(const std::string& font, const std::string& utf8, int maxW, int maxH, double outline,
                   int maxPixels = 160);

// Outline colour first, then the fill shaded by fill(x, y); top-left of the ink at (x, y).
void DrawTextArt(Bitmap32& dst, const TextArt& art, int x, int y, const Shader& fill, Rgb outline);

// The blue-gradient, dark-outlined label style of the panel, cards and code box,
// fitted into the box [left, right] × [top, bottom] (inclusive), left-aligned and
// vertically filling the rows.
// Soft: a 1.2-pixel outline and a drop shadow, for labels seen at full size.
// Crisp: a thin outline and no shadow, for small labels that the game shows scaled down,
// where a thick outline and a shadow would blur the letters into smudges.
enum class LabelStyle { Soft, Crisp };
void DrawBlueLabel(Bitmap32& dst, const std::string& utf8, int left, int top, int right, int bottom,
                   LabelStyle style = LabelStyle::Soft);
