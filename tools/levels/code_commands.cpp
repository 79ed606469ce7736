/*
 * Converts two code numbers to a level code and back, with the result on one stream, complaints
 * and notes on the other, and an exit status as return value.
 */
#include "code_commands.h"

#include <charconv>

#include "levelpack/code_numbers.h"

namespace {
// The whole text must be used up, so "12x" and an empty text fail. A leading plus is skipped
// because from_chars does not take one.
bool ParseInt32(const std::string& text, int32_t& value) {
  const char* first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

int CodeCommand(const std::string& a, const std::string& b, std::ostream& out, std::ostream& err) {
  int32_t first = 0, second = 0;
  if (!ParseInt32(a, first) || !ParseInt32(b, second)) {
    err << "code numbers are whole numbers from -2147483648 to 2147483647\n";
    return 2;
  }
  const std::string code = CodeOfNumbers(first, second);
  out << code << "\n";
  // The code is still valid output, so the status stays 0 and only err carries the note.
  if (!IsTypeableCode(code)) {
    err << "note: " << code << " cannot be typed in the code box (only A-Z and 0-9 can)\n";
  }
  return 0;
}

int NumbersCommand(const std::string& code, std::ostream& out, std::ostream& err) {
  int32_t a = 0, b = 0;
  if (!IsTypeableCode(code)) {
    err << "'" << code << "' is not a level code: 1 to 12 characters of A-Z and 0-9\n";
    return 1;
  }
  if (!CodeNumbersFor(code, a, b)) {
    err << "'" << code << "' cannot be made of two code numbers; choose another code\n";
    return 1;
  }
  out << a << " " << b << "\n";
  return 0;
}
