#include "platform/soft_extended.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {
// std::bit_cast, which Emscripten's C++ library (3.1.6) does not have yet.
template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

using u128 = unsigned __int128;

constexpr int ExponentBias = 16383;
constexpr uint16_t MaxExponent = 0x7FFF;
constexpr uint64_t IntegerBit = uint64_t{1} << 63;
constexpr uint64_t QuietBit = uint64_t{1} << 62;
// The weight of the last significand bit of the smallest denormal, 2^(1 − 16383 − 63).
constexpr int MinLsbExponent = 1 - ExponentBias - 63;
constexpr int64_t IntegerIndefinite = std::numeric_limits<int64_t>::min();

// A finite nonzero value as significand × 2^exponent, the significand's bit 63 set.
struct Unpacked {
  bool negative;
  int exponent;
  uint64_t significand;
};

bool IsNan(SoftExtended v) {
  return (v.SignExponent() & MaxExponent) == MaxExponent && (v.Significand() << 1) != 0;
}
bool IsInf(SoftExtended v) {
  return (v.SignExponent() & MaxExponent) == MaxExponent && (v.Significand() << 1) == 0;
}
bool IsZero(SoftExtended v) { return (v.SignExponent() & MaxExponent) == 0 && v.Significand() == 0; }
bool SignOf(SoftExtended v) { return (v.SignExponent() & 0x8000u) != 0; }

SoftExtended Zero(bool negative) { return SoftExtended::FromBits(negative, 0, 0); }
SoftExtended Infinity(bool negative) { return SoftExtended::FromBits(negative, MaxExponent, IntegerBit); }
// What an invalid operation (∞ − ∞, 0 × ∞, 0 / 0, √−1) gives: the "real indefinite".
SoftExtended Indefinite() { return SoftExtended::FromBits(true, MaxExponent, IntegerBit | QuietBit); }

// A NaN operand comes out quieted; of two, the one with the larger significand.
SoftExtended PropagateNan(SoftExtended a, SoftExtended b) {
  const bool na = IsNan(a), nb = IsNan(b);
  SoftExtended r = na && nb ? ((a.Significand() | QuietBit) >= (b.Significand() | QuietBit) ? a : b) : na ? a : b;
  return SoftExtended::FromBits(SignOf(r), MaxExponent, r.Significand() | QuietBit);
}

// Only for finite nonzero values; a denormal is shifted up to a full significand.
Unpacked Unpack(SoftExtended v) {
  const int biased = v.SignExponent() & MaxExponent;
  uint64_t significand = v.Significand();
  // An exponent field of 0 weighs like 1 (the denormals' scale).
  int exponent = (biased == 0 ? 1 : biased) - ExponentBias - 63;
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  return {SignOf(v), exponent, significand};
}

// Rounds magnitude × 2^exponent to `precision` bits, to nearest, ties to even, with no
// bit below 2^minLsb. `magnitude`'s last bit may stand for anything nonzero below it
// (a sticky bit) as long as it lies at least two places below the rounding point.
// Gives the kept bits and the weight of their last one; `kept` has bit precision−1 set
// unless the result is denormal (or zero).
struct Rounded {
  uint64_t kept;
  int lsb;
};
Rounded RoundToPrecision(u128 magnitude, int exponent, int precision, int minLsb) {
  const int top = 127 - (std::countl_zero(uint64_t(magnitude >> 64)) +
                         (uint64_t(magnitude >> 64) == 0 ? std::countl_zero(uint64_t(magnitude)) : 0));
  int lsb = top + exponent - (precision - 1);
  if (lsb < minLsb) lsb = minLsb;
  const int shift = lsb - exponent;
  if (shift <= 0) return {uint64_t(magnitude << -shift), lsb};
  if (shift > 128) return {0, lsb};  // below half the smallest step
  u128 kept, rest, half;
  if (shift == 128) {
    kept = 0;
    rest = magnitude;
    half = u128{1} << 127;
  } else {
    kept = magnitude >> shift;
    rest = magnitude & ((u128{1} << shift) - 1);
    half = u128{1} << (shift - 1);
  }
  if (rest > half || (rest == half && (kept & 1) != 0)) {
    ++kept;
    if (kept == (u128{1} << precision)) {
      kept >>= 1;
      ++lsb;
    }
  }
  return {uint64_t(kept), lsb};
}

// The extended value nearest to ±magnitude × 2^exponent (magnitude nonzero).
SoftExtended Pack(bool negative, u128 magnitude, int exponent) {
  const Rounded r = RoundToPrecision(magnitude, exponent, 64, MinLsbExponent);
  if (r.kept == 0) return Zero(negative);
  if ((r.kept & IntegerBit) == 0) return SoftExtended::FromBits(negative, 0, r.kept);  // denormal
  const int biased = r.lsb + 63 + ExponentBias;
  if (biased >= MaxExponent) return Infinity(negative);
  return SoftExtended::FromBits(negative, uint16_t(biased), r.kept);
}

// Shifts right, folding whatever falls off into the last bit.
u128 ShiftRightSticky(u128 v, int shift) {
  if (shift <= 0) return v;
  if (shift >= 128) return v != 0 ? 1 : 0;
  const bool lost = (v & ((u128{1} << shift) - 1)) != 0;
  return (v >> shift) | (lost ? 1 : 0);
}

// Integer square root: the largest r with r² ≤ n, for n < 2^128.
uint64_t IntegerSqrt(u128 n) {
  u128 r = u128(std::sqrt(double(n)));
  if (r > UINT64_MAX) r = UINT64_MAX;
  if (r != 0) r = (r + n / r) / 2;  // one Newton step from the double's estimate
  if (r > UINT64_MAX) r = UINT64_MAX;
  while (r * r > n) --r;
  while (r < UINT64_MAX && (r + 1) * (r + 1) <= n) ++r;
  return uint64_t(r);
}
}  // namespace

SoftExtended SoftExtended::FromInteger(bool negative, uint64_t magnitude) {
  return magnitude == 0 ? Zero(false) : Pack(negative, magnitude, 0);
}

SoftExtended::SoftExtended(double v) {
  const uint64_t bits = BitCast<uint64_t>(v);
  const bool negative = (bits >> 63) != 0;
  const int biased = int((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    *this = fraction == 0 ? Infinity(negative) : FromBits(negative, MaxExponent, IntegerBit | QuietBit | (fraction << 11));
  } else if (biased == 0) {
    *this = fraction == 0 ? Zero(negative) : Pack(negative, fraction, 1 - 1023 - 52);
  } else {
    *this = Pack(negative, fraction | (uint64_t{1} << 52), biased - 1023 - 52);
  }
}

SoftExtended::operator int64_t() const {
  if (IsZero(*this)) return 0;
  if (!IsFinite(*this)) return IntegerIndefinite;
  const Unpacked u = Unpack(*this);
  if (u.exponent > 0) return IntegerIndefinite;  // 2^64 or more
  if (u.exponent <= -64) return 0;
  const uint64_t magnitude = u.exponent == 0 ? u.significand : u.significand >> -u.exponent;
  if (u.negative) return magnitude <= IntegerBit ? int64_t(uint64_t(0) - magnitude) : IntegerIndefinite;
  return magnitude < IntegerBit ? int64_t(magnitude) : IntegerIndefinite;
}

SoftExtended::operator double() const {
  if (IsNan(*this)) {
    const uint64_t payload = (significand_ & ~IntegerBit) >> 11;
    return BitCast<double>((uint64_t(Negative()) << 63) | (uint64_t{0x7FF} << 52) | payload | (uint64_t{1} << 51));
  }
  if (IsInf(*this)) return Negative() ? -HUGE_VAL : HUGE_VAL;
  if (IsZero(*this)) return Negative() ? -0.0 : 0.0;
  const Unpacked u = Unpack(*this);
  const Rounded r = RoundToPrecision(u.significand, u.exponent, 53, 1 - 1023 - 52);
  const uint64_t sign = uint64_t(u.negative) << 63;
  if (r.kept == 0) return BitCast<double>(sign);
  if ((r.kept >> 52) == 0) return BitCast<double>(sign | r.kept);  // denormal
  const int biased = r.lsb + 52 + 1023;
  if (biased >= 0x7FF) return u.negative ? -HUGE_VAL : HUGE_VAL;
  return BitCast<double>(sign | (uint64_t(biased) << 52) | (r.kept & ((uint64_t{1} << 52) - 1)));
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  if (IsInf(a) || IsInf(b)) {
    if (IsInf(a) && IsInf(b) && SignOf(a) != SignOf(b)) return Indefinite();
    return IsInf(a) ? a : b;
  }
  if (IsZero(a) && IsZero(b)) return Zero(SignOf(a) && SignOf(b));
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;
  Unpacked x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
  // 63 spare bits below both significands: exact up to that distance, sticky beyond.
  const u128 big = u128{x.significand} << 63;
  const u128 small = ShiftRightSticky(u128{y.significand} << 63, x.exponent - y.exponent);
  const int exponent = x.exponent - 63;
  if (x.negative == y.negative) return Pack(x.negative, big + small, exponent);
  const u128 difference = big - small;
  return difference == 0 ? Zero(false) : Pack(x.negative, difference, exponent);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  const bool negative = SignOf(a) != SignOf(b);
  if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? Indefinite() : Infinity(negative);
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  return Pack(negative, u128{x.significand} * y.significand, x.exponent + y.exponent);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return PropagateNan(a, b);
  const bool negative = SignOf(a) != SignOf(b);
  if (IsInf(a)) return IsInf(b) ? Indefinite() : Infinity(negative);
  if (IsInf(b)) return Zero(negative);
  if (IsZero(b)) return IsZero(a) ? Indefinite() : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Unpacked x = Unpack(a), y = Unpack(b);
  // 64 quotient bits and 60 more, then a sticky bit for the remainder: 125 bits.
  const u128 first = (u128{x.significand} << 64) / y.significand;
  const u128 remainder = (u128{x.significand} << 64) % y.significand;
  const u128 more = (remainder << 60) / y.significand;
  const bool sticky = (remainder << 60) % y.significand != 0;
  const u128 quotient = (((first << 60) | more) << 1) | (sticky ? 1 : 0);
  return Pack(negative, quotient, x.exponent - y.exponent - 64 - 60 - 1);
}

int SoftExtended::Compare(SoftExtended a, SoftExtended b) {
  if (IsNan(a) || IsNan(b)) return 2;
  if (IsZero(a) && IsZero(b)) return 0;
  // Sign-magnitude to one ordered key: the 80 bits read as a number, negated if negative.
  const auto key = [](SoftExtended v) {
    const __int128 magnitude = __int128((u128{uint16_t(v.signExponent_ & MaxExponent)} << 64) | v.significand_);
    return v.Negative() ? -magnitude : magnitude;
  };
  const __int128 ka = key(a), kb = key(b);
  return ka < kb ? -1 : ka > kb ? 1 : 0;
}

int64_t RoundHalfEven(SoftExtended v) {
  if (IsZero(v)) return 0;
  if (!IsFinite(v)) return IntegerIndefinite;
  const Unpacked u = Unpack(v);
  if (u.exponent > 0) return IntegerIndefinite;
  uint64_t magnitude = 0;
  if (u.exponent == 0) {
    magnitude = u.significand;
  } else if (u.exponent >= -64) {
    const u128 scaled = u128{u.significand} << 64 >> -u.exponent;  // 64 fraction bits
    magnitude = uint64_t(scaled >> 64);
    const uint64_t fraction = uint64_t(scaled);
    if (fraction > IntegerBit || (fraction == IntegerBit && (magnitude & 1) != 0)) ++magnitude;
    // A carry past 2^64 cannot happen: the significand is below 2^64 before the shift.
  }
  if (u.negative) return magnitude <= IntegerBit ? int64_t(uint64_t(0) - magnitude) : IntegerIndefinite;
  return magnitude < IntegerBit ? int64_t(magnitude) : IntegerIndefinite;
}

SoftExtended Sqrt(SoftExtended v) {
  if (IsNan(v)) return PropagateNan(v, v);
  if (IsZero(v)) return v;  // √−0 is −0
  if (v.Negative()) return Indefinite();
  if (IsInf(v)) return v;
  const Unpacked u = Unpack(v);
  // significand × 2^shift ≥ 2^126 with an even exponent left over.
  const int shift = (u.exponent & 1) != 0 ? 63 : 64;
  const u128 n = u128{u.significand} << shift;
  uint64_t root = IntegerSqrt(n);
  // Round up when √n ≥ root + ½, i.e. n > root² + root (a tie is impossible).
  const u128 rest = n - u128{root} * root;
  int exponent = (u.exponent - shift) / 2;
  if (rest > root) {
    if (root == UINT64_MAX) {
      root = IntegerBit;
      ++exponent;
    } else {
      ++root;
    }
  }
  return Pack(false, root, exponent);
}

SoftExtended Fmod(SoftExtended x, SoftExtended y) {
  if (IsNan(x) || IsNan(y)) return PropagateNan(x, y);
  if (IsInf(x) || IsZero(y)) return Indefinite();
  if (IsZero(x) || IsInf(y)) return x;
  const Unpacked a = Unpack(x), b = Unpack(y);
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) return x;
  // a.significand × 2^(a.exponent − b.exponent) mod b.significand, 64 bits at a time.
  uint64_t r = a.significand % b.significand;
  for (int left = a.exponent - b.exponent; left > 0;) {
    const int step = left < 64 ? left : 64;
    r = uint64_t((u128{r} << step) % b.significand);
    left -= step;
  }
  return r == 0 ? Zero(a.negative) : Pack(a.negative, r, b.exponent);
}

SoftExtended Pow(SoftExtended base, uint32_t n) {
  SoftExtended result = 1;
  for (SoftExtended square = base; n != 0; n >>= 1) {
    if ((n & 1) != 0) result *= square;
    if (n > 1) square *= square;
  }
  return result;
}
