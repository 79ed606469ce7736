#include <gtest/gtest.h>

#include <sstream>

#include "code_commands.h"
#include "levelpack/code_numbers.h"

namespace {

TEST(CodeNumbersTest, WantedCodesSplitNearTheMiddleAndRebuildExactly) {
  const struct {
    const char* code;
    bool found;
    int32_t a, b;
  } cases[] = {
      {"START", true, 712, 42616},  // ST | ART
      {"PP", true, 0, 0},           // the smallest code: two zeros
      {"P", false, 0, 0},           // one character cannot hold two numbers
      {"PPP", false, 0, 0},         // every split leaves a part with a leading zero
      {"PCPPP", true, 0, 46656},    // PC | PPP has leading zeros; P | CPPP is the nearest that works
      {"YYYYYYYYYYYY", false, 0, 0},  // each 6-digit half is past 2147483647
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    int32_t a = -1, b = -1;
    ASSERT_EQ(CodeNumbersFor(c.code, a, b), c.found);
    if (!c.found) continue;
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(CodeOfNumbers(a, b), c.code);
  }
}

TEST(CodeNumbersTest, EveryCodeOfTwoNumbersIsFoundAgain) {
  const int32_t numbers[] = {0, 1, 35, 36, 1295, 1296, 712, 42616, 2147483647};
  for (const int32_t a : numbers) {
    for (const int32_t b : numbers) {
      const std::string code = CodeOfNumbers(a, b);
      if (code.size() < 12) {  // longer ones are cut by the game
        int32_t x = -1, y = -1;
        ASSERT_TRUE(CodeNumbersFor(code, x, y)) << code;
        EXPECT_EQ(CodeOfNumbers(x, y), code);
      }
    }
  }
}

TEST(CodeNumbersTest, TheGameCutsCodesAtTwelveCharacters) {
  EXPECT_EQ(CodeOfNumbers(2147483647, 2147483647).size(), 12u);
  EXPECT_EQ(CodeOfNumbers(2147483647, 2147483647).substr(0, 6), CodeOfNumbers(2147483647, 0).substr(0, 6));
}

TEST(CodeNumbersTest, TypeableCodes) {
  EXPECT_TRUE(IsTypeableCode("START"));
  EXPECT_TRUE(IsTypeableCode("A1B2C3D4E5F6"));
  for (const char* code : {"", "-C5", "start", "A1B2C3D4E5F6G", "ST ART"}) EXPECT_FALSE(IsTypeableCode(code)) << code;
}

TEST(CodeNumbersTest, CommandsPrintCodesAndNumbers) {
  const struct {
    bool numbers;  // `numbers CODE` or `code A B`
    std::string a, b;
    int status;
    const char* out;
    const char* err;  // a part of the error text, "" for none
  } cases[] = {
      {false, "712", "42616", 0, "START\n", ""},
      {false, "-1", "0", 0, "-CP\n", "cannot be typed"},
      {false, "12x", "0", 2, "", "whole numbers"},
      {false, "2147483648", "0", 2, "", "whole numbers"},
      {true, "START", "", 0, "712 42616\n", ""},
      {true, "start", "", 1, "", "not a level code"},
      {true, "P", "", 1, "", "cannot be made of two code numbers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    std::ostringstream out, err;
    const int status = c.numbers ? NumbersCommand(c.a, out, err) : CodeCommand(c.a, c.b, out, err);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(out.str(), c.out);
    if (std::string(c.err).empty()) {
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
  }
}

}  // namespace
