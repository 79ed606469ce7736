/*
 * Turns extended values into their shortest text and checks exactly whether a text rounds to a
 * given value. ShortestDecimal tries growing digit counts until one reads back. For the soft
 * format that test is DecimalReadsBackAs, which parses the text into a whole number and a power of
 * ten and compares it with the edges of the value's rounding interval. BigNumber keeps those
 * comparisons free of rounding.
 */
#include "platform/extended_decimal.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using u128 = unsigned __int128;

// A non-negative whole number of any size, 32 bits a limb, lowest first.
class BigNumber {
 public:
  explicit BigNumber(u128 v) {
    for (; v != 0; v >>= 32) limbs_.push_back(uint32_t(v));
  }
  void MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : limbs_) {
      // This cannot overflow: the largest limb times the largest factor plus a 32-bit carry still
      // fits in 64 bits.
      const uint64_t product = uint64_t(limb) * factor + carry;
      limb = uint32_t(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(uint32_t(carry));
  }
  void MultiplyByPowerOfTen(int n) {
    // 10^9 is the largest power of ten that fits a 32-bit factor, so nine digits go in one pass;
    // 10^20 takes two such passes and two by 10.
    for (; n >= 9; n -= 9) MultiplyAdd(1000000000u, 0);
    for (; n > 0; --n) MultiplyAdd(10, 0);
  }
  void ShiftLeft(int bits) {
    limbs_.insert(limbs_.begin(), size_t(bits / 32), 0u);
    bits %= 32;
    // The guard matters: with bits at 0 the loop would shift a 32-bit limb by 32, which is
    // undefined.
    if (bits > 0) {
      uint32_t carry = 0;
      for (uint32_t& limb : limbs_) {
        const uint32_t next = limb >> (32 - bits);
        limb = (limb << bits) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
  }
  // The arguments are copies because Trim changes them. Without trimming, a zero that was shifted
  // left would keep its zero limbs and count as larger by length alone.
  friend int Compare(BigNumber a, BigNumber b) {
    a.Trim();
    b.Trim();
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<uint32_t> limbs_;
};

// A decimal magnitude: digits × 10^exponent.
struct Decimal {
  BigNumber digits{0};
  int exponent = 0;
};

// Gathers all digits as one whole number and counts the decimals in the exponent: "12.5e3" becomes
// 125 with exponent -1, then 2. Text without a digit, or with anything after the number, is
// refused.
bool ParseDecimal(std::string_view text, Decimal& out) {
  size_t i = 0;
  bool any = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      out.digits.MultiplyAdd(10, uint32_t(c - '0'));
      if (point) --out.exponent;
      any = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return false;
    const std::string exponent(text.substr(i + 1));
    char* end = nullptr;
    const long e = std::strtol(exponent.c_str(), &end, 10);
    // The bound also turns away strtol's clamped overflow results and limits how large the powers
    // of ten can grow.
    if (exponent.empty() || *end != '\0' || e > 100000 || e < -100000) return false;
    out.exponent += int(e);
  }
  return true;
}

// The sign of decimal − m × 2^e.
int CompareWithBinary(const Decimal& d, u128 m, int e) {
  // Negative powers are moved to the other side as multiplications, so nothing is ever divided: 5
  // × 10^-2 against 3 × 2^-3 compares 5 × 8 with 3 × 100.
  BigNumber left = d.digits, right(m);
  if (d.exponent >= 0) left.MultiplyByPowerOfTen(d.exponent);
  else right.MultiplyByPowerOfTen(-d.exponent);
  if (e >= 0) right.ShiftLeft(e);
  else left.ShiftLeft(-e);
  return Compare(left, right);
}

#if VAMO_EXTENDED_IS_SOFT
static_assert(LDBL_MANT_DIG >= 64, "printing needs a long double that holds every 80-bit value");

// The same value in the host's long double, exactly: it has at least as many bits.
long double ToHostLongDouble(SoftExtended v) {
  // A stored exponent of 0 has the same scale as 1. The rest removes the bias of 16383 and the 63
  // bits below the significand's top bit.
  const int biased = v.SignExponent() & 0x7FFF;
  const long double magnitude =
      std::ldexp(static_cast<long double>(v.Significand()), (biased == 0 ? 1 : biased) - 16383 - 63);
  return (v.SignExponent() & 0x8000u) != 0 ? -magnitude : magnitude;
}
#endif
}  // namespace

bool DecimalReadsBackAs(std::string_view text, SoftExtended v) {
  const bool negative = (v.SignExponent() & 0x8000u) != 0;
  if (!text.empty() && text.front() == '-') {
    if (!negative) return false;
    text.remove_prefix(1);
  } else if (negative) {
    return false;
  }
  Decimal x;
  if (!ParseDecimal(text, x)) return false;
  const int biased = v.SignExponent() & 0x7FFF;
  const u128 significand = v.Significand();
  // The power of two of the significand's last bit: 1.0 has biased exponent 16383 and significand
  // 2^63, so lsb is -63.
  const int lsb = (biased == 0 ? 1 : biased) - 16383 - 63;
  // v takes everything between the midpoints to its neighbours, and a midpoint itself
  // when its significand is even. Below a power of two the lower neighbour is nearer.
  const bool even = (significand & 1) == 0;
  // The upper midpoint, half a unit above v, written as a whole number at half the scale.
  const int above = CompareWithBinary(x, 2 * significand + 1, lsb - 1);
  // At a power of two the spacing below is halved, so the lower midpoint lies a quarter unit away,
  // hence 4 × significand - 1 at lsb - 2. At biased exponent 1 the spacing below does not shrink.
  const bool nearerBelow = significand == (u128{1} << 63) && biased > 1;
  const int below = nearerBelow ? CompareWithBinary(x, 4 * significand - 1, lsb - 2)
                                : CompareWithBinary(x, 2 * significand - 1, lsb - 1);
  return (above < 0 || (above == 0 && even)) && (below > 0 || (below == 0 && even));
}

std::string ShortestDecimal(Extended v) {
  char buffer[64];
  if (v == Extended(int64_t(v)) && v > Extended(-1e18) && v < Extended(1e18)) {
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(int64_t(v)));
    return buffer;
  }
#if VAMO_EXTENDED_IS_SOFT
  const long double host = ToHostLongDouble(v);
  for (int digits = 1; digits <= 21; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, host);
    // Infinities and NaN have no digits to read back, so their first text is kept.
    if (!IsFinite(v) || DecimalReadsBackAs(buffer, v)) break;
  }
#else
  // 21 significant digits are enough to tell any two 64-bit significands apart, so the loop ends
  // with a text that reads back; 0.1L stops at the first digit.
  for (int digits = 1; digits <= 21; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, v);
    if (std::strtold(buffer, nullptr) == v) break;
  }
#endif
  return buffer;
}
