// The game's one font (bold oblique sans), built into the program, at any pixel size.
#pragma once

#include <SDL_ttf.h>

#include <string>

inline constexpr const char* GameFontAsset = "fonts/DejaVuSansCondensed-BoldOblique.ttf";

// Character height in pixels of a point size on a 96 dpi screen (14 pt → 19, 12 pt → 16).
int PointSizeToPixels(int pointSize);

// The pixel size text of a point size is rasterised at before it is halved: twice the
// point size taken at 96 dpi (28 pt → 37), not twice the rounded height (38).
int TextRasterPixelSize(int pointSize);

// The embedded font opened at this em size in pixels; cached, owned here. nullptr
// (with error) when the font is missing or TTF is not initialised.
TTF_Font* GameFont(int pixelSize, std::string& error);
// Closes every cached font (before TTF_Quit).
void CloseGameFonts();
