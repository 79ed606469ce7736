// Reading level pictures (BMP) and reading/writing PNG images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bitmap32.h"
#include "platform/sdl/sdl_bitmap_convert.h"

// The largest level picture file read: the largest accepted picture at 32 bits a
// pixel, with room for headers and a palette.
inline constexpr uint64_t MaxLevelPictureFileSize =
    uint64_t(MaxLevelPictureSide) * uint64_t(MaxLevelPictureSide) * 4 + (uint64_t{1} << 20);

// Any BMP that SDL reads (8-bit paletted, 24-bit, 32-bit), every alpha set to 255, from
// a regular file only (platform/regular_file.h). The error names the file in plain
// words: "Cannot open level picture 'x.bmp': File not found".
bool LoadBmpPicture(const std::string& path, Bitmap32& into, std::string& error);

// The same from the bytes of a BMP file; the error is the reason alone.
bool LoadBmpFromMemory(const unsigned char* data, size_t size, Bitmap32& into, std::string& error);

// PNG with its alpha channel, from memory (a PNG only, whatever other format the
// bytes hold) or from a file.
bool LoadPngFromMemory(const unsigned char* data, size_t size, Bitmap32& into, std::string& error);
bool LoadPngFile(const std::string& path, Bitmap32& into, std::string& error);
// A 32-bit PNG with alpha as bytes, for writers that open the file themselves.
bool EncodePng(const Bitmap32& bitmap, std::string& bytes, std::string& error);
// Writes a 32-bit PNG with alpha; false (and error) when it cannot.
bool SavePng(const Bitmap32& bitmap, const std::string& path, std::string& error);
