// SoftExtended against the processor's own x87 arithmetic, bit for bit: random operands
// of every kind the format has, weighted towards the cases where rounding goes wrong
// (exact halves, carries into the next binade, denormals, the edges of int64 and of
// the exponent range).
#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)

#include <cfloat>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "platform/extended.h"
#include "support/x87_oracle.h"

namespace {
using namespace x87_oracle;

#ifdef VAMO_SANITIZE
constexpr int Rounds = 20000;
#else
constexpr int Rounds = 1000000;
#endif

// Random operands, each drawn from one of several families.
class OperandSource {
 public:
  explicit OperandSource(uint64_t seed) : random_(seed) {}

  long double Next() {
    switch (Below(12)) {
      case 0:  // any finite pattern with the integer bit right
        return Pattern(Below(2), uint16_t(Below(0x7FFF)), Bits());
      case 1:  // around 1, where the game's numbers live
        return Pattern(Below(2), uint16_t(0x3FFF - 40 + Below(80)), Bits());
      case 2:  // few significant bits: products and quotients land on exact halves
        return Pattern(Below(2), uint16_t(0x3FFF - 70 + Below(140)), (Bits() | (uint64_t{1} << 63)) & ~((uint64_t{1} << Below(64)) - 1));
      case 3:  // whole numbers and halves
        return (long double)(int64_t(Bits() >> Below(64)) * (Below(2) ? 1 : -1)) + (Below(2) ? 0.5L : 0.0L);
      case 4: {  // near 2^63 and 2^32 (the code conversions' limits) and the int64 edges
        static const long double anchors[] = {0x1p63L, 0x1p32L, 0x1p64L, 0x1p31L, 1.0L};
        const long double a = anchors[Below(5)];
        const long double step = std::ldexp(1.0L, int(Below(70)) - 64 + std::ilogb(a));
        return (Below(2) ? 1 : -1) * (a + step * (int64_t(Below(9)) - 4));
      }
      case 5:  // tiny: denormals and the smallest normals
        return Pattern(Below(2), uint16_t(Below(70)), Bits() >> Below(64));
      case 6:  // huge: next to overflow
        return Pattern(Below(2), uint16_t(0x7FFE - Below(70)), Bits());
      case 7:  // all ones below the integer bit: one rounding step away from a carry
        return Pattern(Below(2), uint16_t(0x3FFF - 70 + Below(140)), ~uint64_t{0} - Below(4));
      case 8: {
        static const long double specials[] = {0.0L, -0.0L, INFINITY, -INFINITY, 1.0L, -1.0L, LDBL_MIN,
                                               LDBL_MAX, LDBL_TRUE_MIN, 0.1L, 0.01L, 0.03L, 0.001L, 36.0L};
        return specials[Below(std::size(specials))];
      }
      case 9:  // a neighbour of the last operand: sums and differences that cancel or tie
        return std::nextafter(last_, Below(2) ? INFINITY : -INFINITY) * (Below(4) == 0 ? -1 : 1);
      case 10:  // the last operand scaled by a power of two: aligned for an exact half
        return std::ldexp(last_, int(Below(140)) - 70);
      default:
        return last_ = Pattern(Below(2), uint16_t(0x3FFF - 200 + Below(400)), Bits());
    }
  }

  uint64_t Bits() { return random_(); }
  uint64_t Below(uint64_t n) { return random_() % n; }

 private:
  long double Pattern(bool negative, uint16_t exponent, uint64_t significand) {
    if (exponent == 0) {
      significand &= ~(uint64_t{1} << 63);
    } else {
      significand |= uint64_t{1} << 63;
    }
    return last_ = ToNative(SoftExtended::FromBits(negative, exponent, significand));
  }

  std::mt19937_64 random_;
  long double last_ = 1.0L;
};

TEST(SoftExtended, EveryBinaryOperationGivesTheX87sBits) {
  OperandSource source(20240611);
  for (const BinaryOperation& op : BinaryOperations) {
    int mismatches = 0;
    for (int i = 0; i < Rounds && mismatches < 5; ++i) {
      const long double a = source.Next(), b = source.Next();
      if (IsNan(a) || IsNan(b)) continue;
      const SoftExtended expected = ToSoft(op.native(a, b));
      const SoftExtended got = op.soft(ToSoft(a), ToSoft(b));
      if (!SameBits(expected, got)) {
        ++mismatches;
        ADD_FAILURE() << Hex(ToSoft(a)) << " " << op.name << " " << Hex(ToSoft(b)) << ": x87 " << Hex(expected)
                      << ", soft " << Hex(got);
      }
    }
  }
}

TEST(SoftExtended, ComparisonsAgreeWithTheX87) {
  OperandSource source(77);
  for (int i = 0; i < Rounds; ++i) {
    const long double a = source.Next();
    const long double b = source.Below(8) == 0 ? a : source.Next();  // equal pairs too
    ASSERT_EQ(Comparisons(ToSoft(a), ToSoft(b)), Comparisons(a, b)) << Hex(ToSoft(a)) << " vs " << Hex(ToSoft(b));
  }
  EXPECT_EQ(Comparisons(ToSoft(0.0L), ToSoft(-0.0L)), Comparisons(0.0L, -0.0L));
}

TEST(SoftExtended, OneOperandOperationsGiveTheX87sBits) {
  OperandSource source(4242);
  for (int i = 0; i < Rounds; ++i) {
    const long double a = source.Next();
    if (IsNan(a)) continue;
    const SoftExtended soft = ToSoft(a);
    ASSERT_TRUE(SameBits(Sqrt(soft), ToSoft(sqrtl(Through(a))))) << "sqrt " << Hex(soft);
    ASSERT_TRUE(SameBits(-soft, ToSoft(-Through(a)))) << "negate " << Hex(soft);
    ASSERT_TRUE(SameBits(Abs(soft), ToSoft(fabsl(Through(a))))) << "abs " << Hex(soft);
    ASSERT_EQ(IsFinite(soft), std::isfinite(a)) << Hex(soft);
    // llrint's out-of-range answer is the x87's "integer indefinite", INT64_MIN.
    ASSERT_EQ(RoundHalfEven(soft), llrintl(Through(a))) << "llrint " << Hex(soft);
    const double d = double(Through(a));
    ASSERT_EQ(std::bit_cast<uint64_t>(double(soft)), std::bit_cast<uint64_t>(d)) << "to double " << Hex(soft);
    if (std::isfinite(a) && fabsl(a) < 0x1p63L) {
      ASSERT_EQ(int64_t(soft), int64_t(Through(a))) << "to int64 " << Hex(soft);
    }
    if (std::isfinite(a) && fabsl(a) < 0x1p31L) {
      ASSERT_EQ(int32_t(soft), int32_t(Through(a))) << "to int32 " << Hex(soft);
    }
  }
}

TEST(SoftExtended, ConstructionFromIntegersAndDoublesIsExact) {
  OperandSource source(9);
  const int64_t edges[] = {0, 1, -1, INT64_MAX, INT64_MIN, INT32_MAX, INT32_MIN, int64_t{1} << 53, (int64_t{1} << 53) + 1};
  for (int64_t v : edges) EXPECT_TRUE(SameBits(SoftExtended(v), ToSoft((long double)v))) << v;
  EXPECT_TRUE(SameBits(SoftExtended(UINT64_MAX), ToSoft((long double)UINT64_MAX)));
  for (int i = 0; i < Rounds; ++i) {
    const int64_t n = int64_t(source.Bits()) >> source.Below(64);
    ASSERT_TRUE(SameBits(SoftExtended(n), ToSoft((long double)n))) << n;
    ASSERT_TRUE(SameBits(SoftExtended(int32_t(n)), ToSoft((long double)int32_t(n)))) << int32_t(n);
    const double d = std::bit_cast<double>(source.Bits());
    if (std::isnan(d)) continue;
    ASSERT_TRUE(SameBits(SoftExtended(d), ToSoft((long double)d))) << d;
  }
  EXPECT_TRUE(SameBits(SoftExtended(-0.0), ToSoft(-0.0L)));
  EXPECT_TRUE(SameBits(SoftExtended(4.9406564584124654e-324), ToSoft((long double)4.9406564584124654e-324)));
}

// The x87's invalid operations give one NaN, the "real indefinite".
TEST(SoftExtended, InvalidOperationsGiveTheIndefiniteNan) {
  const long double inf = INFINITY;
  const struct {
    SoftExtended soft;
    long double native;
  } cases[] = {
      {ToSoft(inf) - ToSoft(inf), Through(inf) - Through(inf)},
      {ToSoft(0.0L) * ToSoft(inf), Through(0.0L) * Through(inf)},
      {ToSoft(0.0L) / ToSoft(0.0L), Through(0.0L) / Through(0.0L)},
      {ToSoft(inf) / ToSoft(-inf), Through(inf) / Through(-inf)},
      {Sqrt(ToSoft(-2.0L)), sqrtl(Through(-2.0L))},
  };
  for (const auto& c : cases) EXPECT_TRUE(SameBits(c.soft, ToSoft(c.native))) << Hex(c.soft) << " " << Hex(ToSoft(c.native));
}

// Whole powers, as the level codes take them: the same as powl wherever the power is a
// whole number of at most 64 significant bits.
TEST(SoftExtended, WholePowersMatchPowl) {
  for (int base = -40; base <= 40; ++base) {
    for (uint32_t n = 0; n <= 64; ++n) {
      const long double native = powl(Through((long double)base), (long double)n);
      if (fabsl(native) >= 0x1p64L) break;
      // Only exact powers: every bit of the significand below 2^64 is meaningful.
      if (fmodl(native, 1.0L) != 0) continue;
      ASSERT_TRUE(SameBits(Pow(SoftExtended(base), n), ToSoft(native))) << base << "^" << n;
    }
  }
  // 36^k for every digit position, up to where the product leaves the range.
  for (uint32_t k = 0; k <= 20; ++k) ASSERT_TRUE(SameBits(Pow(SoftExtended(36), k), ToSoft(powl(36.0L, k)))) << k;
}

// Each constant's bit pattern is the x87's reading of its literal.
TEST(SoftExtended, ConstantPatternsAreTheLiteralsX87Values) {
#define VAMO_CHECK_CONSTANT(name, literal, exponent, significand) \
  EXPECT_TRUE(SameBits(SoftExtended::FromBits(false, exponent, significand), ToSoft(literal))) << #name;
  VAMO_EXTENDED_CONSTANTS(VAMO_CHECK_CONSTANT)
#undef VAMO_CHECK_CONSTANT
  EXPECT_TRUE(SameBits(ToSoft(Extended(extended_constants::OneTenth)), ToSoft(0.1L)));
}

// The fall-length table is a running sum of 0.1: a long chain where one wrong rounding
// would show in every later entry.
TEST(SoftExtended, RunningSumOfATenthMatchesTheX87) {
  SoftExtended soft{};
  long double native = 0.0L;
  for (int k = 0; k < 200000; ++k) {
    soft += SoftExtended::FromBits(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDull);
    native = Through(native) + 0.1L;
    ASSERT_TRUE(SameBits(soft, ToSoft(native))) << k;
    ASSERT_EQ(RoundHalfEven(soft), llrintl(native)) << k;
  }
}

}  // namespace

#endif
