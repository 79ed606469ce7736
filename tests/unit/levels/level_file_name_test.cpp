/*
 * Checks how a level index is put into a picture name pattern. At most one %d is accepted, in
 * either case and with an optional precision, and %% stands for a percent sign. Any other
 * conversion, or a NUL byte, returns false with an error text and an empty name.
 */
#include "levels/level_file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelFileName, FillsTheIndexIntoThePattern) {
  const struct {
    const char* pattern;
    int32_t index;
    const char* expected;
  } cases[] = {
      {"palya%d.bmp", 7, "palya7.bmp"},
      {"palya%.3d.bmp", 7, "palya007.bmp"},
      {"p%.2d.bmp", 123, "p123.bmp"},  // precision pads, never cuts
      {"p%.0d.bmp", 0, "p0.bmp"},
      {"p%.3d.bmp", -5, "p-005.bmp"},
      {"100%%_%d", 5, "100%_5"},
      {"%%d", 5, "%d"},
      {"fixed.bmp", 9, "fixed.bmp"},  // no conversion: every level the same picture
      {"", 1, ""},
      {"p\xE1ly%D.bmp", 12, "p\xE1ly12.bmp"},
      {"%d", -2147483647 - 1, "-2147483648"},
  };
  for (const auto& c : cases) {
    std::string name, error;
    EXPECT_TRUE(FormatLevelFileName(c.pattern, c.index, name, error)) << c.pattern << ": " << error;
    EXPECT_EQ(name, c.expected) << c.pattern;
  }
}

TEST(LevelFileName, RefusesEveryOtherConversion) {
  const char* patterns[] = {
      "palya%s.bmp", "%x", "%5d", "%-d", "%0:d", "lvl%", "%.", "%.d", "%.3", "%.3x",
      "%d%d",                    // only one integer is given
      "%.256d",                  // more digits than any file name
      "%.99999999999999999999d",  // must not overflow while reading the digits
      "%u", "%ld",
  };
  for (const char* pattern : patterns) {
    // The old content shows that a refusal clears the name.
    std::string name = "stale", error;
    EXPECT_FALSE(FormatLevelFileName(pattern, 1, name, error)) << pattern;
    EXPECT_EQ(error, std::string("The picture name pattern '") + pattern + "' does not accept an integer");
    EXPECT_TRUE(name.empty()) << pattern;
  }
}

TEST(LevelFileName, ANulByteIsAnErrorAndLongPatternsAreQuotedShort) {
  std::string name = "stale", error;
  // The explicit length of 16 carries the text past the NUL, where a plain literal would end.
  EXPECT_FALSE(FormatLevelFileName(std::string_view("level%d.bmp\0.txt", 16), 1, name, error));
  EXPECT_EQ(error, "The picture name pattern 'level%d.bmp?.txt' holds a NUL byte");
  EXPECT_TRUE(name.empty());

  const std::string longPattern = std::string(100000, 'p') + "%s";
  EXPECT_FALSE(FormatLevelFileName(longPattern, 1, name, error));
  // The quoted pattern is cut after 200 characters and closed with 0x85, the ellipsis in
  // Windows-1250.
  EXPECT_EQ(error, "The picture name pattern '" + std::string(200, 'p') + "\x85' does not accept an integer");
}

TEST(LevelFileName, LongestAcceptedPrecision) {
  std::string name, error;
  ASSERT_TRUE(FormatLevelFileName("%.255d", 42, name, error));
  // 255 digits in all: 253 zeros and the two of 42. A precision of 256 is refused.
  EXPECT_EQ(name, std::string(253, '0') + "42");
}

}  // namespace
