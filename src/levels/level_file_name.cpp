#include "levels/level_file_name.h"

#include "platform/in_out_error.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The index in decimal, zero-padded to `precision` digits after any minus sign.
std::string PaddedDecimal(int32_t value, int32_t precision) {
  const bool negative = value < 0;
  uint32_t magnitude = negative ? 0u - uint32_t(value) : uint32_t(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), char('0' + magnitude % 10u));
    magnitude /= 10u;
  } while (magnitude != 0);
  if (int32_t(digits.size()) < precision) digits.insert(0, size_t(precision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}
}  // namespace

bool FormatLevelFileName(std::string_view pattern, int32_t index, std::string& name, std::string& error) {
  name.clear();
  bool integerUsed = false;
  const auto refuse = [&] {
    error = "The picture name pattern '" + NameForMessage(pattern) + "' does not accept an integer";
    name.clear();
    return false;
  };
  // The system would open only the part before a NUL byte: another file than named.
  if (pattern.find('\0') != std::string_view::npos) {
    error = "The picture name pattern '" + NameForMessage(pattern) + "' holds a NUL byte";
    return false;
  }
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      name += pattern[i];
      continue;
    }
    ++i;
    if (i < pattern.size() && pattern[i] == '%') {
      name += '%';
      continue;
    }
    int32_t precision = 0;
    if (i < pattern.size() && pattern[i] == '.') {
      ++i;
      if (i >= pattern.size() || !IsDigit(pattern[i])) return refuse();
      for (; i < pattern.size() && IsDigit(pattern[i]); ++i) {
        precision = precision * 10 + (pattern[i] - '0');
        if (precision > MaxPicturePrecision) return refuse();
      }
    }
    // Only one integer is given, so a second conversion has nothing to take.
    if (i >= pattern.size() || (pattern[i] != 'd' && pattern[i] != 'D') || integerUsed) return refuse();
    integerUsed = true;
    name += PaddedDecimal(index, precision);
  }
  return true;
}
