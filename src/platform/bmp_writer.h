// Writes a bitmap as an uncompressed 24-bit BMP, the format of level pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap32.h"

// The file's bytes.
std::vector<uint8_t> EncodeBmp24(const Bitmap32& bitmap);
// False with error naming the file when it cannot be written.
bool SaveBmp24(const Bitmap32& bitmap, const std::string& path, std::string& error);
