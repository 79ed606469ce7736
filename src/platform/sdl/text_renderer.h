// Anti-aliased text in opaque black, drawn the way the panel and the cards expect.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap32.h"

// Widest text image made when the caller gives no width: far wider than any place the
// game draws text.
inline constexpr int32_t MaxTextImageWidth = 4096;

// Rasterises the Windows-1250 text in white at twice its point size (at 96 dpi),
// averages each 2 × 2 block into the alpha of a black pixel and blends the result onto
// target with the text cell's top-left corner at (x, y). Empty text draws nothing. Only
// the characters that reach into the target are rasterised, so a text of any length
// costs no more than the target's width. False (with error) only when the font engine
// fails.
bool DrawGameText(Bitmap32& target, int32_t x, int32_t y, const std::string& cp1250, int32_t pointSize,
                  std::string& error);

// The black, alpha-only text image that DrawGameText blends (for measuring and tests),
// cut after the character that crosses maxWidth pixels: the image is at most about
// maxWidth plus one glyph wide.
bool RenderGameTextImage(const std::string& cp1250, int32_t pointSize, Bitmap32& image, std::string& error,
                         int32_t maxWidth = MaxTextImageWidth);
