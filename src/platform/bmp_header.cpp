/*
 * Reads the width and height straight from a BMP's leading bytes, then compares them with a side
 * limit, without touching any pixel data.
 */
#include "platform/bmp_header.h"

#include <cstdlib>

namespace {
int64_t LittleEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  // Four bytes are signed, so FF FF FF FF gives -1; two bytes stay unsigned, up to 65535.
  return bytes == 4 ? int64_t(int32_t(v)) : int64_t(v);
}
}  // namespace

bool BmpClaimedSize(const unsigned char* data, size_t size, int64_t& width, int64_t& height) {
  // The furthest read below is four bytes at offset 22, ending at 26.
  constexpr size_t HeaderBytes = 26;  // file header and the size fields of the info header
  if (data == nullptr || size < HeaderBytes) return false;
  if (data[0] != 'B' || data[1] != 'M') return false;
  const int64_t infoSize = LittleEndian(data + 14, 4);
  if (infoSize == 12) {
    width = LittleEndian(data + 18, 2);
    height = LittleEndian(data + 20, 2);
  } else {
    width = LittleEndian(data + 18, 4);
    // Already 64-bit, so even -2147483648 has a positive counterpart.
    height = std::llabs(LittleEndian(data + 22, 4));
  }
  return true;
}

bool BmpHeaderSizeAcceptable(const unsigned char* data, size_t size, int32_t maxSide, std::string& reason) {
  int64_t width = 0, height = 0;
  if (!BmpClaimedSize(data, size, width, height)) return true;
  if (width <= maxSide && height <= maxSide) return true;
  reason = "the picture claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
           std::to_string(maxSide) + " x " + std::to_string(maxSide) + " are accepted";
  return false;
}
