/*
 * Builds the whole BMP in memory, 54 bytes of headers and then the pixel rows, and writes it to
 * disk in one go. SaveBmp24 takes its bytes from EncodeBmp24, so both give the same file; alpha is
 * dropped.
 */
#include "platform/bmp_writer.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
}  // namespace

std::vector<uint8_t> EncodeBmp24(const Bitmap32& bitmap) {
  // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
  const uint32_t rowBytes = (uint32_t(bitmap.Width) * 3u + 3u) & ~3u;
  const uint32_t imageBytes = rowBytes * uint32_t(bitmap.Height);
  std::vector<uint8_t> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + imageBytes, 4);
  PutLe(out, 0, 4);
  // The pixels start after the 14-byte file header and the 40-byte info header.
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);  // BITMAPINFOHEADER
  PutLe(out, uint32_t(bitmap.Width), 4);
  PutLe(out, uint32_t(bitmap.Height), 4);  // positive: rows bottom-up
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, imageBytes, 4);
  PutLe(out, 3780, 4);  // 96 dpi
  PutLe(out, 3780, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int32_t y = bitmap.Height - 1; y >= 0; --y) {
    const size_t rowStart = out.size();
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint32_t p = bitmap.At(x, y);
      out.push_back(BlueOf(p));
      out.push_back(GreenOf(p));
      out.push_back(RedOf(p));
    }
    while (out.size() - rowStart < rowBytes) out.push_back(0);
  }
  return out;
}

bool SaveBmp24(const Bitmap32& bitmap, const std::string& path, std::string& error) {
  const std::vector<uint8_t> out = EncodeBmp24(bitmap);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    error = "Cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  file.close();
  // Tested only after close, which flushes the buffered bytes, so a failure at that late point is
  // reported too.
  if (!file) {
    error = "Cannot write '" + path + "'";
    return false;
  }
  return true;
}
