/*
 * Checks the JSON writer and reader against each other, then the reader alone against literal
 * input. Windows-1250 text must be written as printable ASCII and read back as UTF-8. Numbers are
 * handed out only when they are whole and within the range the caller asks for. Broken or very
 * deeply nested text must fail with a reason and leave a Null value behind.
 */
#include <gtest/gtest.h>

#include "levelpack/json_reader.h"
#include "levelpack/json_writer.h"
#include "platform/sdl/cp1250_text.h"

namespace {
TEST(Json, WhatTheWriterWritesTheReaderReadsBack) {
  // Level texts are Windows-1250: 0xE1 is á, 0x8A is Š, 0x9E is ž; 0x81 is undefined.
  const std::string texts[] = {"", "plain", "quote \" and back\\slash", "tab\tnew\nline\x01",
                               "\xE1rv\xEDzt\xFBr\xF5 \x8A\x9E", "undefined \x81 byte", "slash / del \x7F"};
  for (const std::string& text : texts) {
    JsonWriter writer;
    writer.BeginObject().Key("text").String(text).Key("n").Int(-42).Key("big").Int(INT64_MAX).Key("yes").Bool(true);
    // The empty object and the empty array sit side by side inside the list, where a missing or
    // doubled comma would make the parse below fail.
    writer.Key("list").BeginArray().Int(1).String(text).BeginObject().EndObject().BeginArray().EndArray().EndArray();
    writer.EndObject();
    const std::string& json = writer.Text();
    // Control bytes, 0x7F and everything above it must have been escaped, so the output reads the
    // same in any encoding that contains ASCII.
    for (unsigned char c : json) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not plain ASCII: " << json;
    JsonValue value;
    std::string error, read;
    ASSERT_TRUE(ParseJson(json, value, error)) << error << " in " << json;
    EXPECT_TRUE(value.String("text", read));
    // The undefined byte 0x81 has no character of its own to expect; it is compared with whatever
    // Cp1250ToUtf8 makes of it.
    EXPECT_EQ(read, Cp1250ToUtf8(text)) << json;
    int64_t n = 0;
    EXPECT_TRUE(value.Int("n", -100, 100, n));
    EXPECT_EQ(n, -42);
    // A reader that went through a double would fail here, as a double can't hold
    // 9223372036854775807 exactly.
    EXPECT_TRUE(value.Int("big", 0, INT64_MAX, n));
    EXPECT_EQ(n, INT64_MAX);
    bool yes = false;
    EXPECT_TRUE(value.Bool("yes", yes));
    EXPECT_TRUE(yes);
    const JsonValue* list = value.Member("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Elements().size(), 4u);
    EXPECT_TRUE(list->Elements()[1].GetString(read));
    EXPECT_EQ(read, Cp1250ToUtf8(text));
    EXPECT_TRUE(list->Elements()[2].IsObject());
    EXPECT_TRUE(list->Elements()[3].IsArray());
  }
}

// All of these parse; it is GetInt that refuses. 1e3 equals 1000 and lies within 0 to 10000, yet
// is refused for its form, and the twenty nines must fail rather than wrap around.
TEST(Json, NumbersAreReadOnlyWithinTheAskedRange) {
  const struct {
    const char* json;
    int64_t low, high;
    bool read;
  } cases[] = {
      {"[5]", 0, 10, true},       {"[10]", 0, 10, true},     {"[11]", 0, 10, false},
      {"[-1]", 0, 10, false},     {"[1.5]", 0, 10, false},   {"[1e3]", 0, 10000, false},
      {"[99999999999999999999]", INT64_MIN, INT64_MAX, false},
      {"[\"5\"]", 0, 10, false},  {"[true]", 0, 10, false},  {"[null]", 0, 10, false},
  };
  for (const auto& c : cases) {
    JsonValue value;
    std::string error;
    ASSERT_TRUE(ParseJson(c.json, value, error)) << c.json << ": " << error;
    int64_t n = 0;
    EXPECT_EQ(value.Elements().at(0).GetInt(c.low, c.high, n), c.read) << c.json;
  }
}

TEST(Json, BrokenOrHostileTextIsRefusedWithAReason) {
  // The last case is balanced and would be valid JSON, so its depth of 100000 is what gets it
  // refused.
  const std::string cases[] = {
      "",
      "   ",
      "{",
      "{\"a\":1,}",
      "{\"a\" 1}",
      "{a:1}",
      "[1,,2]",
      "[1 2]",
      "\"open",
      "\"bad \\x escape\"",
      "\"short \\u12\"",
      "\"lone \\ud800 high\"",
      "\"lone \\udc00 low\"",
      std::string("\"control \x01 char\""),
      "tru",
      "nul",
      "-",
      "{} {}",
      "{\"a\":1} trailing",
      std::string(100, '['),
      std::string(100000, '[') + std::string(100000, ']'),
  };
  for (const std::string& text : cases) {
    JsonValue value;
    std::string error;
    EXPECT_FALSE(ParseJson(text, value, error)) << text.substr(0, 40);
    EXPECT_FALSE(error.empty()) << text.substr(0, 40);
    // Holds even where a complete value came first, as in '{} {}'.
    EXPECT_EQ(value.Type(), JsonValue::Kind::Null) << text.substr(0, 40);
  }
}

TEST(Json, EscapesAndMembersAreReadAsWritten) {
  JsonValue value;
  std::string error, text;
  ASSERT_TRUE(ParseJson(R"( {"s":"a\"b\\c\/d\n\u00e1\ud83d\ude00","o":{"x":[1,{"y":false}]},"dup":1,"dup":2} )", value,
                        error))
      << error;
  EXPECT_TRUE(value.String("s", text));
  // The surrogate pair d83d de00 joins to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is the
  // four bytes F0 9F 98 80 in UTF-8.
  EXPECT_EQ(text, "a\"b\\c/d\n\xC3\xA1\xF0\x9F\x98\x80");
  int64_t dup = 0;
  EXPECT_TRUE(value.Int("dup", 0, 9, dup));
  EXPECT_EQ(dup, 1);  // the first of equal names
  EXPECT_EQ(value.Member("missing"), nullptr);
  // The member exists but is an object, and the typed getter doesn't convert it.
  EXPECT_FALSE(value.String("o", text));
  const JsonValue* o = value.Member("o");
  ASSERT_NE(o, nullptr);
  bool y = true;
  EXPECT_TRUE(o->Member("x")->Elements().at(1).Bool("y", y));
  EXPECT_FALSE(y);
}
}  // namespace
