// Reading level pictures (BMP) and reading/writing PNG images.
#pragma once

#include <cstddef>
#include <string>

#include "platform/bitmap32.h"

// Any BMP that SDL reads (8-bit paletted, 24-bit, 32-bit), every alpha set to 255.
// The error names the file: "Cannot open level picture 'x.bmp': <reason>".
bool LoadBmpPicture(const std::string& path, Bitmap32& into, std::string& error);

// PNG with its alpha channel, from memory or from a file.
bool LoadPngFromMemory(const unsigned char* data, size_t size, Bitmap32& into, std::string& error);
bool LoadPngFile(const std::string& path, Bitmap32& into, std::string& error);
// Writes a 32-bit PNG with alpha; false (and error) when it cannot.
bool SavePng(const Bitmap32& bitmap, const std::string& path, std::string& error);
