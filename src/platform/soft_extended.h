// The x87's 80-bit extended format done in integer arithmetic, for processors whose
// long double is something else (binary128 on 64-bit ARM and WebAssembly): 1 sign bit,
// a 15-bit exponent biased by 16383 and a 64-bit significand with its integer bit
// written out. Every result is rounded to nearest, ties to even, with gradual
// underflow, signed zeros and infinities, as the x87 does at 64-bit precision, so a
// run gives the same bits on every machine. Only the operations the game uses.
#pragma once

#include <concepts>
#include <cstdint>

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0
  template <std::integral T>
  SoftExtended(T v) : SoftExtended(FromInteger(IsNegative(v), Magnitude(v))) {}
  SoftExtended(double v);  // exact: every double is an extended value

  static constexpr SoftExtended FromBits(bool negative, uint16_t exponent, uint64_t significand) {
    SoftExtended r;
    r.signExponent_ = uint16_t((negative ? 0x8000u : 0u) | (exponent & 0x7FFFu));
    r.significand_ = significand;
    return r;
  }
  // The top 16 bits of the x87's 10-byte form: sign and biased exponent.
  constexpr uint16_t SignExponent() const { return signExponent_; }
  constexpr uint64_t Significand() const { return significand_; }

  // C's casts: toward zero; out of range (and NaN) gives INT64_MIN, the x87's
  // "integer indefinite".
  explicit operator int64_t() const;
  explicit operator int32_t() const { return int32_t(int64_t(*this)); }
  explicit operator double() const;  // to nearest, ties to even

  SoftExtended operator-() const { return FromBits(!Negative(), signExponent_ & 0x7FFFu, significand_); }
  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // NaN compares unequal and unordered to everything; −0 equals +0.
  friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
  friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(b, a) == -1; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { const int c = Compare(a, b); return c == -1 || c == 0; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { const int c = Compare(b, a); return c == -1 || c == 0; }

  // llrint: to the nearest integer, ties to even; out of range gives INT64_MIN.
  friend int64_t RoundHalfEven(SoftExtended v);
  friend SoftExtended Sqrt(SoftExtended v);
  friend SoftExtended Abs(SoftExtended v) { return FromBits(false, v.signExponent_, v.significand_); }
  friend bool IsFinite(SoftExtended v) { return (v.signExponent_ & 0x7FFFu) != 0x7FFFu; }
  // fmod: x − n·y with n the quotient toward zero; always exact.
  friend SoftExtended Fmod(SoftExtended x, SoftExtended y);
  // base^n by repeated squaring, each product rounded: exact while the power fits in
  // 64 significant bits, which is as far as the game's powers go.
  friend SoftExtended Pow(SoftExtended base, uint32_t n);

 private:
  constexpr bool Negative() const { return (signExponent_ & 0x8000u) != 0; }
  static SoftExtended FromInteger(bool negative, uint64_t magnitude);
  template <std::integral T>
  static constexpr bool IsNegative(T v) {
    if constexpr (std::signed_integral<T>) {
      return v < 0;
    } else {
      return false;
    }
  }
  template <std::integral T>
  static constexpr uint64_t Magnitude(T v) {
    if constexpr (std::signed_integral<T>) {
      return v < 0 ? uint64_t(0) - uint64_t(int64_t(v)) : uint64_t(v);
    } else {
      return uint64_t(v);
    }
  }
  // −1, 0, 1, or 2 when unordered.
  static int Compare(SoftExtended a, SoftExtended b);

  uint16_t signExponent_ = 0;
  uint64_t significand_ = 0;
};
