// Base-36 conversions: any text decodes without undefined behaviour, and every 32-bit
// number survives the trip through its code.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "levels/level_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Code36ToInt(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= sizeof(int32_t)) {
    int32_t n;
    std::memcpy(&n, data, sizeof n);
    if (Code36ToInt(IntToCode36(n)) != n) std::abort();
  }
  return 0;
}
