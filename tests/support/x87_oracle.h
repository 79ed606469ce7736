// Side by side: the processor's x87 long double and SoftExtended, for the tests and the
// fuzz target that hold the software format to the hardware's bits. x86 only.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/soft_extended.h"

static_assert(sizeof(long double) >= 10, "the x87's 80-bit long double");

namespace x87_oracle {

inline SoftExtended ToSoft(long double v) {
  uint64_t significand;
  uint16_t signExponent;
  std::memcpy(&significand, &v, 8);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return SoftExtended::FromBits((signExponent & 0x8000u) != 0, signExponent & 0x7FFFu, significand);
}

inline long double ToNative(SoftExtended v) {
  long double r = 0;
  const uint64_t significand = v.Significand();
  const uint16_t signExponent = v.SignExponent();
  std::memcpy(&r, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&r) + 8, &signExponent, 2);
  return r;
}

inline bool SameBits(SoftExtended a, SoftExtended b) {
  return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

inline std::string Hex(SoftExtended v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04X:%016llX", v.SignExponent(), static_cast<unsigned long long>(v.Significand()));
  return buffer;
}

// Every two-operand operation the game uses, on both sides. The native side goes
// through volatile operands so the compiler cannot fold it at build time.
struct BinaryOperation {
  const char* name;
  SoftExtended (*soft)(SoftExtended, SoftExtended);
  long double (*native)(long double, long double);
};

inline long double Through(long double v) {
  volatile long double held = v;
  return held;
}

inline const BinaryOperation BinaryOperations[] = {
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; },
     [](long double a, long double b) { return Through(a) + Through(b); }},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; },
     [](long double a, long double b) { return Through(a) - Through(b); }},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; },
     [](long double a, long double b) { return Through(a) * Through(b); }},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; },
     [](long double a, long double b) { return Through(a) / Through(b); }},
    {"fmod", [](SoftExtended a, SoftExtended b) { return Fmod(a, b); },
     [](long double a, long double b) { return fmodl(Through(a), Through(b)); }},
};

// The six comparisons as one bit mask, both sides.
inline unsigned Comparisons(SoftExtended a, SoftExtended b) {
  return unsigned(a == b) | unsigned(!(a == b)) << 1 | unsigned(a < b) << 2 | unsigned(a <= b) << 3 |
         unsigned(a > b) << 4 | unsigned(a >= b) << 5;
}
inline unsigned Comparisons(long double a, long double b) {
  a = Through(a);
  b = Through(b);
  return unsigned(a == b) | unsigned(a != b) << 1 | unsigned(a < b) << 2 | unsigned(a <= b) << 3 |
         unsigned(a > b) << 4 | unsigned(a >= b) << 5;
}

// NaN operands are left out: the game never computes with one, and the x87's choice
// between two NaNs is not part of what the game relies on.
inline bool IsNan(long double v) { return std::isnan(v); }

}  // namespace x87_oracle
