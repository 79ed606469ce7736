// The level-picture header check on arbitrary bytes: no read outside the data, and a
// header it accepts never claims more than the largest accepted side.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bmp_header.h"

namespace {
constexpr int32_t MaxSide = 4096;

int64_t Field(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return bytes == 4 ? int64_t(int32_t(v)) : int64_t(v);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string reason;
  const bool accepted = BmpHeaderSizeAcceptable(data, size, MaxSide, reason);
  if (!accepted && reason.empty()) std::abort();
  if (accepted && size >= 26 && data[0] == 'B' && data[1] == 'M') {
    const bool core = Field(data + 14, 4) == 12;
    const int64_t width = core ? Field(data + 18, 2) : Field(data + 18, 4);
    const int64_t height = core ? Field(data + 20, 2) : Field(data + 22, 4);
    if (width > MaxSide || height > MaxSide || -height > MaxSide) std::abort();
  }
  return 0;
}
