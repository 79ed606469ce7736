// Moving pixels between SDL surfaces and Bitmap32 (0xAARRGGBB) exactly.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/bitmap32.h"

// Largest surface side we convert: far above any picture or rendered text line, low
// enough that nothing can make us allocate gigabytes.
inline constexpr int32_t MaxPictureSide = 16384;
// Largest level picture side: ten times a level picture, so a forged header cannot
// make the reader allocate more than 64 MiB.
inline constexpr int32_t MaxLevelPictureSide = 4096;

// Copies any surface into `into`; when forceOpaque, every alpha becomes 255.
bool SurfaceToBitmap(SDL_Surface* surface, Bitmap32& into, bool forceOpaque, std::string& error);
// A new ARGB8888 surface holding the bitmap's pixels (caller frees), or nullptr.
SDL_Surface* BitmapToSurface(const Bitmap32& bitmap);
