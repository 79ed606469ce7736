// Anti-aliased text in opaque black, drawn the way the panel and the cards expect.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap32.h"

// Rasterises the Windows-1250 text in white at twice the pixel size of pointSize,
// averages each 2 × 2 block into the alpha of a black pixel and blends the result
// onto target with the text cell's top-left corner at (x, y). Empty text draws nothing.
// False (with error) only when the font engine fails.
bool DrawGameText(Bitmap32& target, int32_t x, int32_t y, const std::string& cp1250, int32_t pointSize,
                  std::string& error);

// The black, alpha-only text image that DrawGameText blends (for measuring and tests).
bool RenderGameTextImage(const std::string& cp1250, int32_t pointSize, Bitmap32& image, std::string& error);
