#include "platform/sdl/picture_files.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/sdl/sdl_bitmap_convert.h"

namespace {
int64_t LittleEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return bytes == 4 ? int64_t(int32_t(v)) : int64_t(v);
}

// The reader allocates what the header claims before it looks at the pixels, so an
// oversized header is turned away first. Anything that is not a readable BMP header
// is left to the reader, which reports it in its own words.
bool BmpHeaderSizeAcceptable(const std::string& path, std::string& reason) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[26] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return true;
  if (header[0] != 'B' || header[1] != 'M') return true;
  const int64_t infoSize = LittleEndian(header + 14, 4);
  int64_t width = 0, height = 0;
  if (infoSize == 12) {
    width = LittleEndian(header + 18, 2);
    height = LittleEndian(header + 20, 2);
  } else {
    width = LittleEndian(header + 18, 4);
    height = std::llabs(LittleEndian(header + 22, 4));
  }
  if (width <= MaxLevelPictureSide && height <= MaxLevelPictureSide) return true;
  reason = "the picture claims " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; at most " + std::to_string(MaxLevelPictureSide) + " x " + std::to_string(MaxLevelPictureSide) +
           " are accepted";
  return false;
}
}  // namespace

bool LoadBmpPicture(const std::string& path, Bitmap32& into, std::string& error) {
  const std::string prefix = "Cannot open level picture '" + path + "': ";
  std::string reason;
  if (!BmpHeaderSizeAcceptable(path, reason)) {
    error = prefix + reason;
    return false;
  }
  SDL_Surface* surface = SDL_LoadBMP(path.c_str());
  if (surface == nullptr) {
    error = prefix + SDL_GetError();
    return false;
  }
  const bool ok = SurfaceToBitmap(surface, into, true, reason);
  SDL_FreeSurface(surface);
  if (!ok) error = prefix + reason;
  return ok;
}

bool LoadPngFromMemory(const unsigned char* data, size_t size, Bitmap32& into, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (rw == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (surface == nullptr) {
    error = IMG_GetError();
    return false;
  }
  const bool ok = SurfaceToBitmap(surface, into, false, error);
  SDL_FreeSurface(surface);
  return ok;
}

bool LoadPngFile(const std::string& path, Bitmap32& into, std::string& error) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) {
    error = "Cannot open picture '" + path + "': " + IMG_GetError();
    return false;
  }
  const bool ok = SurfaceToBitmap(surface, into, false, error);
  SDL_FreeSurface(surface);
  return ok;
}

bool SavePng(const Bitmap32& bitmap, const std::string& path, std::string& error) {
  SDL_Surface* surface = BitmapToSurface(bitmap);
  if (surface == nullptr) {
    error = std::string("Cannot create picture: ") + SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = "Cannot write picture '" + path + "': " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
