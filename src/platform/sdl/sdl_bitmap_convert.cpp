/*
 * Copies pixels between SDL surfaces and Bitmap32 through ARGB8888, whose pixels match Bitmap32's,
 * so whole rows can be copied with memcpy. Rows go one at a time because a surface's pitch is in
 * bytes and may include padding, while Bitmap32 rows lie exactly Width pixels apart.
 */
#include "platform/sdl/sdl_bitmap_convert.h"

#include <cstring>

bool SurfaceToBitmap(SDL_Surface* surface, Bitmap32& into, bool forceOpaque, std::string& error) {
  // Tested before converting, which bounds the copy at 16384 × 16384 × 4 bytes, or 1 GiB.
  if (surface->w <= 0 || surface->h <= 0 || surface->w > MaxPictureSide || surface->h > MaxPictureSide) {
    error = "picture size " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
            " is out of range";
    return false;
  }
  // ARGB8888 is a packed 32-bit format: in memory each pixel is exactly 0xAARRGGBB.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) {
    error = SDL_GetError();
    return false;
  }
  Bitmap32 result;
  result.SetSize(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch);
    std::memcpy(&result.Pixels[size_t(y) * size_t(result.Width)], row, size_t(argb->w) * 4);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  if (forceOpaque)
    for (uint32_t& p : result.Pixels) p |= 0xFF000000u;
  // Moved in last, so a failed conversion leaves the caller's bitmap as it was.
  into = std::move(result);
  return true;
}

SDL_Surface* BitmapToSurface(const Bitmap32& bitmap) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width, bitmap.Height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < bitmap.Height; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
    std::memcpy(row, &bitmap.Pixels[size_t(y) * size_t(bitmap.Width)], size_t(bitmap.Width) * 4);
  }
  SDL_UnlockSurface(s);
  return s;
}
