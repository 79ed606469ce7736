// The exact read-back test of extended values' decimal text against the x87's own
// strtold, and the report's shortest texts.
#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/extended_decimal.h"
#include "support/x87_oracle.h"

namespace {
using namespace x87_oracle;

#ifdef VAMO_SANITIZE
constexpr int Rounds = 80;
#else
constexpr int Rounds = 2000;
#endif

// Every precision of %Lg, of values of every size and of the neighbours of powers of
// two (where the gap below is half the gap above): the same verdict as strtold.
TEST(ExtendedDecimal, ReadBackAgreesWithStrtold) {
  std::mt19937_64 random(5);
  for (int i = 0; i < Rounds; ++i) {
    long double v;
    // Mostly values near 1, as the game's are; the far ends of the range (thousands of
    // decimal digits to compare) only now and then.
    const int kind = i % 40;
    if (kind < 19) {
      v = ToNative(SoftExtended::FromBits(random() & 1, uint16_t(0x3FFF - 80 + random() % 160), random() | (uint64_t{1} << 63)));
    } else if (kind < 38) {
      v = std::ldexp(1.0L, int(random() % 200) - 100) * ((random() & 1) ? 1 : -1);
    } else if (kind == 38) {
      v = ToNative(SoftExtended::FromBits(random() & 1, uint16_t(1 + random() % 0x7FFD), random() | (uint64_t{1} << 63)));
    } else {
      v = ToNative(SoftExtended::FromBits(false, 0, random() >> (random() % 64)));
    }
    if (v == 0) continue;
    for (const long double w : {v, std::nextafter(v, 0.0L), std::nextafter(v, INFINITY)}) {
      if (w == 0 || !std::isfinite(w)) continue;
      for (int digits = 1; digits <= 21; ++digits) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*Lg", digits, w);
        ASSERT_EQ(DecimalReadsBackAs(text, ToSoft(w)), std::strtold(text, nullptr) == w) << text << " " << Hex(ToSoft(w));
      }
    }
  }
}

TEST(ExtendedDecimal, ExactTiesGoToTheEvenSignificand) {
  // 1 + 2^-64 lies halfway between 1 (even significand) and its upper neighbour (odd).
  const SoftExtended one = 1;
  const SoftExtended above = SoftExtended::FromBits(false, 0x3FFF, 0x8000000000000001ull);
  const char* half = "1.0000000000000000000542101086242752217003726400434970855712890625";
  EXPECT_TRUE(DecimalReadsBackAs(half, one));
  EXPECT_FALSE(DecimalReadsBackAs(half, above));
  EXPECT_FALSE(DecimalReadsBackAs("-1", one));
  EXPECT_FALSE(DecimalReadsBackAs("1x", one));
}

TEST(ExtendedDecimal, ShortestTexts) {
  const struct {
    Extended v;
    const char* text;
  } cases[] = {
      {0, "0"}, {-17, "-17"}, {Extended(2.5), "2.5"}, {extended_constants::OneTenth, "0.1"},
      {Extended(1e18), "1e+18"}, {Extended(1) / Extended(3), "0.33333333333333333334"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortestDecimal(c.v), c.text);
}

}  // namespace

#endif
