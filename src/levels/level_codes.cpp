#include "levels/level_codes.h"

#include "platform/rounding.h"

std::string IntToCode36(int32_t n) {
  // 64 bits, so that -2147483648 has a magnitude too.
  int64_t m = n < 0 ? -int64_t{n} : int64_t{n};
  std::string digits;
  do {
    const int64_t d = m % 36;
    digits.insert(digits.begin(), Code36Alphabet[static_cast<size_t>(d)]);
    m = (m - d) / 36;
  } while (m != 0);
  return n < 0 ? "-" + digits : digits;
}

namespace {

int DigitValue(char c) {
  const size_t position = Code36Alphabet.find(c);
  return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// digit × 36^k reduced modulo 2^32. The power is a float power with each product
// rounded, as the catalogue files were written against. Up to 12 digits every term is
// exact; beyond that a term too large for a 64-bit integer is reduced exactly with
// Fmod (a huge extended value is an integer, so the remainder is exact too), and a
// term past the float range counts 0: 36^k is a multiple of 2^32 from k = 16 on.
uint32_t Term(int digit, size_t k) {
  if (digit == 0) return 0;
  // Past 2^32 digits the power is infinite anyway, and the term counts 0.
  const uint32_t power = k > UINT32_MAX ? UINT32_MAX : uint32_t(k);
  const Extended term = Extended(digit) * Pow(Extended(36), power);
  if (!IsFinite(term)) return 0;
  const Extended twoTo63 = 9223372036854775808.0;
  const Extended twoTo32 = 4294967296.0;
  const Extended inRange = Abs(term) < twoTo63 ? term : Fmod(term, twoTo32);
  return static_cast<uint32_t>(RoundHalfEven(inRange));
}

}  // namespace

int32_t Code36ToInt(std::string_view text) {
  if (text.empty()) return 0;
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  uint32_t sum = 0;  // unsigned: the 32-bit wrap is the rule, not an accident
  const size_t n = text.size();
  for (size_t k = 0; k < n; ++k) sum += Term(DigitValue(text[n - 1 - k]), k);
  if (negative) sum = 0u - sum;
  return static_cast<int32_t>(sum);
}
