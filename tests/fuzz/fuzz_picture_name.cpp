// The picture name pattern on arbitrary bytes: it either gives a name or an error, the
// name holds no NUL byte and grows only by the index's digits, and the error stays short.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "levels/level_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t index = 0;
  if (size >= sizeof index) {
    std::memcpy(&index, data, sizeof index);
    data += sizeof index;
    size -= sizeof index;
  }
  const std::string_view pattern(reinterpret_cast<const char*>(data), size);
  std::string name, error;
  if (FormatLevelFileName(pattern, index, name, error)) {
    if (name.find('\0') != std::string::npos) std::abort();
    // At most one conversion, padded to at most MaxPicturePrecision digits plus a sign.
    if (name.size() > pattern.size() + size_t(MaxPicturePrecision) + 1) std::abort();
  } else {
    if (error.empty() || !name.empty()) std::abort();
    if (error.size() > 400) std::abort();  // a readable message, whatever the pattern
  }
  return 0;
}
