// The game's one real-number type: the x87's 80-bit extended format, whose rounding
// the recordings, level proofs and shared runs depend on. On x86 that is the
// processor's own long double; elsewhere (and with -DVAMO_SOFT_EXTENDED=ON, which
// checks that path on x86) it is SoftExtended, the same format in integer arithmetic.
// Either way every operation gives the same bits.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/soft_extended.h"

#if defined(VAMO_SOFT_EXTENDED) || !(defined(__x86_64__) || defined(__i386__))
#define VAMO_EXTENDED_IS_SOFT 1
using Extended = SoftExtended;
#else
#define VAMO_EXTENDED_IS_SOFT 0
using Extended = long double;

inline Extended Sqrt(Extended v) { return std::sqrt(v); }
inline Extended Abs(Extended v) { return std::fabs(v); }
inline bool IsFinite(Extended v) { return std::isfinite(v); }
inline Extended Fmod(Extended x, Extended y) { return std::fmod(x, y); }
inline Extended Pow(Extended base, uint32_t n) { return std::pow(base, static_cast<Extended>(n)); }
#endif

// The constants that are not whole numbers, each as the x87 reads its literal:
// name, literal, biased exponent, significand. A test checks every pattern against the
// processor's own reading of the literal.
#define VAMO_EXTENDED_CONSTANTS(X)                        \
  X(OneTenth, 0.1L, 0x3FFB, 0xCCCCCCCCCCCCCCCDull)       \
  X(OneHundredth, 0.01L, 0x3FF8, 0xA3D70A3D70A3D70Aull)  \
  X(ThreeHundredths, 0.03L, 0x3FF9, 0xF5C28F5C28F5C28Full) \
  X(OneThousandth, 0.001L, 0x3FF5, 0x83126E978D4FDF3Bull)

namespace extended_constants {
#if VAMO_EXTENDED_IS_SOFT
#define VAMO_DEFINE_EXTENDED(name, literal, exponent, significand) \
  inline constexpr Extended name = SoftExtended::FromBits(false, exponent, significand);
#else
#define VAMO_DEFINE_EXTENDED(name, literal, exponent, significand) inline constexpr Extended name = literal;
#endif
VAMO_EXTENDED_CONSTANTS(VAMO_DEFINE_EXTENDED)
#undef VAMO_DEFINE_EXTENDED
}  // namespace extended_constants
