/*
 * Turns BMP and PNG data into Bitmap32 pixels and back, with an SDL surface as the step between. A
 * level picture passes a bounded read, an emptiness test and a header check before the memory
 * decoder sees it. Failures return false with a text in error, and surfaces are freed here once
 * their pixels are copied or encoded. Encoding to memory runs through a custom SDL stream whose
 * write callback appends to the caller's string.
 */
#include "platform/sdl/picture_files.h"

#include <SDL_image.h>

#include "platform/bmp_header.h"
#include "platform/regular_file.h"
#include "platform/sdl/sdl_bitmap_convert.h"

bool LoadBmpPicture(const std::string& path, Bitmap32& into, std::string& error) {
  const std::string prefix = "Cannot open level picture '" + NameForMessage(path) + "': ";
  std::string bytes, reason;
  // The limit is 4096 × 4096 × 4 bytes plus 1 MiB, 65 MiB in all, so the size fits the int cast in
  // LoadBmpFromMemory.
  if (!ReadRegularFile(path, MaxLevelPictureFileSize, bytes, reason)) {
    error = prefix + reason;
    return false;
  }
  if (bytes.empty()) {
    error = prefix + "File is empty";
    return false;
  }
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Must come before decoding, since SDL sizes its surface from the header's width and height.
  if (!BmpHeaderSizeAcceptable(data, bytes.size(), MaxLevelPictureSide, reason)) {
    error = prefix + reason;
    return false;
  }
  if (!LoadBmpFromMemory(data, bytes.size(), into, reason)) {
    error = prefix + reason;
    return false;
  }
  return true;
}

bool LoadBmpFromMemory(const unsigned char* data, size_t size, Bitmap32& into, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  // The 1 hands the stream to SDL, which closes it on failure too.
  SDL_Surface* surface = rw != nullptr ? SDL_LoadBMP_RW(rw, 1) : nullptr;
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = SurfaceToBitmap(surface, into, true, error);
  SDL_FreeSurface(surface);
  return ok;
}

bool LoadPngFromMemory(const unsigned char* data, size_t size, Bitmap32& into, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
  if (rw == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // IMG_LoadTyped_RW would decode any format it recognises by its bytes.
  SDL_Surface* surface = IMG_LoadPNG_RW(rw);
  // IMG_LoadPNG_RW leaves the stream open; closing it before the null test covers both outcomes.
  SDL_RWclose(rw);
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

namespace {
// SDL's memory streams have a fixed size: this one grows a string.
size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  // SDL counts objects here, not bytes, and takes a smaller number as a failed write.
  return count;
}
Sint64 NoSize(SDL_RWops*) { return -1; }
Sint64 NoSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int CloseStringStream(SDL_RWops* rw) {
  // Frees only the stream; the string behind data1 belongs to EncodePng's caller.
  SDL_FreeRW(rw);
  return 0;
}
}  // namespace

bool EncodePng(const Bitmap32& bitmap, std::string& bytes, std::string& error) {
  SDL_Surface* surface = BitmapToSurface(bitmap);
  SDL_RWops* rw = surface != nullptr ? SDL_AllocRW() : nullptr;
  if (rw == nullptr) {
    error = std::string("Cannot create picture: ") + SDL_GetError();
    if (surface != nullptr) SDL_FreeSurface(surface);
    return false;
  }
  // The write callback only appends, so old contents would end up in front of the PNG.
  bytes.clear();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = NoSize;
  rw->seek = NoSeek;
  rw->read = NoRead;
  rw->write = AppendToString;
  rw->close = CloseStringStream;
  // The 1 closes the stream through CloseStringStream, so rw must not be used or freed afterwards.
  // On failure bytes may hold part of a PNG.
  const bool ok = IMG_SavePNG_RW(surface, rw, 1) == 0;
  if (!ok) error = std::string("Cannot create picture: ") + IMG_GetError();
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
