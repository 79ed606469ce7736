// Writes a bitmap as an uncompressed 24-bit BMP, the format of level pictures.
#pragma once

#include <string>

#include "platform/bitmap32.h"

// False with error naming the file when it cannot be written.
bool SaveBmp24(const Bitmap32& bitmap, const std::string& path, std::string& error);
