#include "platform/sdl/picture_files.h"

#include <SDL_image.h>

#include "platform/bmp_header.h"
#include "platform/regular_file.h"
#include "platform/sdl/sdl_bitmap_convert.h"

bool LoadBmpPicture(const std::string& path, Bitmap32& into, std::string& error) {
  const std::string prefix = "Cannot open level picture '" + NameForMessage(path) + "': ";
  std::string bytes, reason;
  if (!ReadRegularFile(path, MaxLevelPictureFileSize, bytes, reason)) {
    error = prefix + reason;
    return false;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!BmpHeaderSizeAcceptable(data, bytes.size(), MaxLevelPictureSide, reason)) {
    error = prefix + reason;
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* surface = rw != nullptr ? SDL_LoadBMP_RW(rw, 1) : nullptr;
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
