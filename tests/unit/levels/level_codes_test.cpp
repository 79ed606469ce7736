#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "state/short_string.h"
#include "levels/level_codes.h"

namespace {

TEST(Code36Alphabet, HoldsEveryDigitAndCapitalLetterOnce) {
  std::string sorted(Code36Alphabet);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(IntToCode36, WritesMostSignificantDigitFirstAndRoundTrips) {
  const struct {
    int32_t value;
    const char* code;
  } cases[] = {
      {0, "P"},          {1, "C"},           {-1, "-C"},        {35, "Y"},
      {36, "CP"},        {1295, "YY"},       {1296, "CPP"},     {1234, "HW"},
      {56789, "C2KU"},   {2147483647, "YX9PYS"}, {-2147483647, "-YX9PYS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntToCode36(c.value), c.code) << c.value;
    EXPECT_EQ(Code36ToInt(c.code), c.value) << c.code;
  }
}

TEST(IntToCode36, SmallestIntegerGetsItsFullMagnitude) {
  EXPECT_EQ(IntToCode36(INT32_MIN), "-YX9PY9");
  // 2^31 negated wraps back onto itself, so even this one reads back.
  EXPECT_EQ(Code36ToInt("-YX9PY9"), INT32_MIN);
}

TEST(Code36ToInt, ReadsOddTextsWithoutFailing) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"-", 0},
      {"C ", 35},                // a trailing space is the digit -1: 1 * 36 - 1
      {" C", -35},               // a leading one too: -1 * 36 + 1
      {"y", -1},                 // lower case is outside the alphabet
      {"Cy", 35},
      {"--C", 35},               // only the first "-" is a sign
      {"C-", 35},
      {"YYYYYY", -2118184961},   // 36^6 - 1 wraps past 2^31
      {"-YYYYYY", 2118184961},
      {"YYYYYYY", 1054752767},   // 36^7 - 1 reduced to 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(Code36ToInt(c.text), c.value) << '"' << c.text << '"';
}

// Exact digit × 36^k sums reduced to 32 bits, in integer arithmetic only.
int32_t ExactCode36Value(const std::string& text) {
  uint32_t sum = 0, power = 1;
  for (size_t i = text.size(); i-- > 0;) {
    const size_t position = Code36Alphabet.find(text[i]);
    const uint32_t digit = position == std::string::npos ? UINT32_MAX : static_cast<uint32_t>(position);
    sum += digit * power;
    power *= 36;
  }
  return static_cast<int32_t>(sum);
}

TEST(Code36ToInt, LongTextsWrapExactlyLikeTheMathematicalValue) {
  const std::string cases[] = {
      "CPPPPPPPPPPPP",              // 36^12: past the 64-bit products
      "YYYYYYYYYYYYYYYYYYYY",       // 20 digits
      "CPPPPPPPPPPPPPPP",           // 36^15
      "CPPPPPPPPPPPPPPPPPP",        // 36^18: a multiple of 2^32
      "ABC DEF yz HIJKLMNOPQRSTUVWXYZ0123456789",
      std::string(5000, 'Y'),       // powers beyond the float range
      std::string(4000, ' ') + "C",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(Code36ToInt(text), ExactCode36Value(text)) << text.size() << " characters";
  }
}

TEST(Code36, RoundTripsAcrossTheWholeRange) {
  for (int64_t n = INT32_MIN; n <= INT32_MAX; n += 7919) {
    const auto value = static_cast<int32_t>(n);
    ASSERT_EQ(Code36ToInt(IntToCode36(value)), value) << value;
  }
}

TEST(LevelCode, CodeNumbers712And42616SpellStart) {
  ShortString code(IntToCode36(712));
  code += IntToCode36(42616);
  EXPECT_EQ(code, "START");
}

}  // namespace
