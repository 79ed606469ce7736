#include "levelpack/code_numbers.h"

#include "state/short_string.h"
#include "levels/level_codes.h"

std::string CodeOfNumbers(int32_t a, int32_t b) {
  // Built like the catalogue reader builds it, with the same 12-character string.
  ShortString code;
  code = IntToCode36(a);
  code += IntToCode36(b);
  return code.str();
}

namespace {
// The non-negative number whose base-36 form is exactly `part`, if there is one.
bool NumberOfPart(std::string_view part, int32_t& value) {
  if (part.empty() || part.front() == '-') return false;
  value = Code36ToInt(part);
  return value >= 0 && IntToCode36(value) == part;
}
}  // namespace

bool CodeNumbersFor(std::string_view code, int32_t& a, int32_t& b) {
  const int n = int(code.size());
  if (n > int(ShortString::MaxLength)) return false;
  // Split points ordered by their distance from the middle: n/2, n/2 - 1, n/2 + 1, ...
  for (int distance = 0; distance < n; ++distance) {
    const int splits[2] = {n / 2 - distance, n / 2 + distance};
    for (int k = 0; k < (distance == 0 ? 1 : 2); ++k) {
      const int split = splits[k];
      if (split < 1 || split > n - 1) continue;
      if (NumberOfPart(code.substr(0, size_t(split)), a) && NumberOfPart(code.substr(size_t(split)), b)) return true;
    }
  }
  return false;
}

bool IsTypeableCode(std::string_view code) {
  if (code.empty() || code.size() > ShortString::MaxLength) return false;
  for (const char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}
