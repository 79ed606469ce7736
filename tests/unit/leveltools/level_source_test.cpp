/*
 * Parses level packs written as text and checks the levels they give as well as the exact messages
 * for broken ones. A single good level block is the base: the first test reads it within a full
 * pack, and the error table replaces or adds a piece of it in each row. The last test goes the
 * other way, writing levels as source text and parsing that again, to show that nothing is lost.
 */
#include <gtest/gtest.h>

#include <string>

#include "levelpack/level_source.h"

namespace {

const std::string GoodLevelBlock =
    "level\n"
    "code START\n"
    "picture pictures/01.png\n"
    "stage 1\n"
    "number 2\n"
    "flow 4\n"
    "hold 3000\n"
    "total 2000\n"
    "goal 500\n"
    "tools digger chute 11 -2\n"
    "text Els\xC5\x91 sor\n"
    "text\n"
    "text   three spaces first\n"
    "text Enter: \xC3\xBAjra\n";

TEST(LevelSourceTest, ReadsAGoodPackWithCommentsBlankLinesAndCrLf) {
  const std::string text = "\xEF\xBB\xBF# a pack\r\n\r\n  pattern level%.2d.bmp\r\n" + GoodLevelBlock +
                           "\n   # second level\nlevel\nnumbers 1234 56789\npicture b.bmp\nstage 2\nnumber 1\n"
                           "flow 1\nhold 0\ntotal 10\ngoal +10\ntext\ntext\ntext\ntext\n";
  LevelSource source;
  std::vector<std::string> errors;
  ASSERT_TRUE(ParseLevelSource(text, source, errors)) << ::testing::PrintToString(errors);
  EXPECT_EQ(source.Pattern, "level%.2d.bmp");
  ASSERT_EQ(source.Levels.size(), 2u);
  const SourceLevel& first = source.Levels[0];
  EXPECT_EQ(first.Line, 4);
  EXPECT_EQ(first.WantedCode, "START");
  // The wanted code is already split into its two numbers by the parser: START is ST | ART, which
  // gives 712 and 42616.
  EXPECT_EQ(first.CodeA, 712);
  EXPECT_EQ(first.CodeB, 42616);
  EXPECT_EQ(first.Picture, "pictures/01.png");
  EXPECT_EQ(first.StageNumber, 1);
  EXPECT_EQ(first.LevelNumber, 2);
  EXPECT_EQ(first.FlowRate, 4);
  EXPECT_EQ(first.HoldTime, 3000);
  EXPECT_EQ(first.ParticleTotal, 2000);
  EXPECT_EQ(first.Goal, 500);
  // Names turn into tool values, digger into -1 and chute into 1, while numbers pass through
  // unchanged. That includes -2, a tool that does nothing, which CheckGameFolder reports and the
  // parser doesn't.
  EXPECT_EQ(first.Tools, (std::vector<int32_t>{-1, 1, 11, -2}));
  // UTF-8 in the source, Windows-1250 for the catalogue; spaces inside a text are kept.
  EXPECT_EQ(first.Texts[0], "Els\xF5 sor");
  EXPECT_EQ(first.Texts[1], "");
  // One space separates the key from its value; the source has three, so two belong to the text.
  EXPECT_EQ(first.Texts[2], "  three spaces first");
  EXPECT_EQ(first.Texts[3], "Enter: \xFAjra");
  const SourceLevel& second = source.Levels[1];
  EXPECT_EQ(second.CodeA, 1234);
  EXPECT_EQ(second.CodeB, 56789);
  EXPECT_EQ(second.Goal, 10);
  // The second block has no `tools` line. That means an empty inventory, whereas a missing `hold`
  // is an error.
  EXPECT_TRUE(second.Tools.empty());
}

// Each broken pack gives exactly these messages (line numbers included).
TEST(LevelSourceTest, EveryProblemIsReportedWithItsLine) {
  const std::string head = "pattern level%.2d.bmp\n";  // line 1; the level starts on line 2
  const auto replace = [](std::string block, const std::string& from, const std::string& to) {
    block.replace(block.find(from), from.size(), to);
    return block;
  };
  // A fault within one line carries that line's number. Missing, conflicting or too few lines show
  // only when the whole block has been read, so they carry the number of its `level` line, 2. The
  // row with two missing lines expects both messages, so parsing goes on after a fault.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> errors;
  } cases[] = {
      {"no pattern", GoodLevelBlock, {"the pack has no `pattern` line (the picture file name pattern, e.g. level%.2d.bmp)"}},
      {"no level", head, {"the pack has no `level` block"}},
      {"key outside a level", head + "flow 3\n" + GoodLevelBlock,
       {"line 2: `flow` outside a level block (start one with a `level` line)"}},
      {"pattern after a level", head + GoodLevelBlock + "pattern x%d.bmp\n",
       {"line 16: `pattern` belongs before the first `level`"}},
      {"unknown key", head + replace(GoodLevelBlock, "stage 1\n", "stage 1\nspeed 3\n"), {"line 6: unknown key `speed`"}},
      {"not a number", head + replace(GoodLevelBlock, "flow 4", "flow four"),
       {"line 7: `flow` needs a whole number from -2147483648 to 2147483647, not 'four'"}},
      {"number past 32 bits", head + replace(GoodLevelBlock, "total 2000", "total 2147483648"),
       {"line 9: `total` needs a whole number from -2147483648 to 2147483647, not '2147483648'"}},
      {"key twice", head + replace(GoodLevelBlock, "goal 500\n", "goal 500\ngoal 5\n"),
       {"line 11: a second `goal` line in this level"}},
      {"unknown tool", head + replace(GoodLevelBlock, "chute", "shovel"),
       {"line 11: unknown tool 'shovel' (digger, barrier, chute, football, foot, vtube, ball, htube, collector, "
        "tjunction, bowl, dome, pocket, or a number)"}},
      {"lower-case code", head + replace(GoodLevelBlock, "code START", "code start"),
       {"line 3: the code 'start' is not 1 to 12 characters of A-Z and 0-9"}},
      {"code with no numbers", head + replace(GoodLevelBlock, "code START", "code PPP"),
       {"line 3: the code 'PPP' cannot be made of two code numbers (it needs at least two characters, and no split of "
        "it into two base-36 numbers works); choose another code"}},
      {"code and numbers", head + replace(GoodLevelBlock, "code START\n", "code START\nnumbers 1 2\n"),
       {"line 2: the level has both `code` and `numbers`; give one of them"}},
      {"one number", head + replace(GoodLevelBlock, "code START", "numbers 712"),
       {"line 3: `numbers` needs two whole numbers, e.g. `numbers 712 42616`"}},
      {"missing lines", head + replace(replace(GoodLevelBlock, "code START\n", ""), "hold 3000\n", ""),
       {"line 2: the level has neither `code` nor `numbers`", "line 2: the level has no `hold` line"}},
      {"three texts", head + replace(GoodLevelBlock, "text\n", ""),
       {"line 2: the level has 3 `text` lines; it needs exactly four (a `text` line may be empty)"}},
      {"five texts", head + GoodLevelBlock + "text more\n", {"line 16: a fifth `text` line (a level has exactly four)"}},
      {"text outside Windows-1250", head + replace(GoodLevelBlock, "text\n", "text \xE2\x82\xAC 5 \xE2\x98\x83\n"),
       {"line 13: text: the character '\xE2\x98\x83' cannot be written in Windows-1250"}},
      {"broken UTF-8", head + replace(GoodLevelBlock, "text\n", "text \xC3(\n"),
       {"line 13: text: the text is not valid UTF-8 (byte 1)"}},
      {"value after level", head + replace(GoodLevelBlock, "level\n", "level 1\n"), {"line 2: `level` takes no value"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSource source;
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseLevelSource(c.text, source, errors));
    // Comparing the full lists also catches follow-on messages: `flow four` must not be reported a
    // second time as a missing `flow`.
    EXPECT_EQ(errors, c.errors);
  }
}

TEST(LevelSourceTest, WrittenSourceReadsBackToTheSameLevels) {
  LevelSource source;
  source.Pattern = "p%.3d.bmp";
  SourceLevel l;
  l.CodeA = -5;  // numbers of any sign survive, unlike a wanted code
  l.CodeB = 2147483647;
  l.Picture = "pictures/p001.png";
  l.StageNumber = 3;
  l.LevelNumber = -1;
  // Parsing asks only that a number fits 32 bits. A flow of 0 or a negative hold time reads back
  // unchanged here, though CheckGameFolder would report it.
  l.FlowRate = 0;
  // The smallest int32_t is written as a subtraction because 2147483648 doesn't fit an int.
  l.HoldTime = -2147483647 - 1;
  l.ParticleTotal = 1679616;
  l.Goal = 7;
  // 12 and -3 have no tool name, so they can survive only as plain numbers.
  l.Tools = {-1, 0, 7, 11, 12, -3};
  // Each text tests one danger: a leading space next to the separator, letters that go to UTF-8
  // and back, an empty line, and a '#' that would start a comment if it stood first on its line.
  l.Texts = {" lead", "\x8A\x9A\xE1\xF5", "", "#not a comment"};
  // The same level twice is no parse error; repeated codes are left to CheckGameFolder.
  source.Levels = {l, l};
  LevelSource again;
  std::vector<std::string> errors;
  ASSERT_TRUE(ParseLevelSource(WriteLevelSource(source), again, errors)) << ::testing::PrintToString(errors);
  ASSERT_EQ(again.Levels.size(), 2u);
  EXPECT_EQ(again.Pattern, source.Pattern);
  for (const SourceLevel& r : again.Levels) {
    EXPECT_EQ(r.CodeA, l.CodeA);
    EXPECT_EQ(r.CodeB, l.CodeB);
    EXPECT_EQ(r.Picture, l.Picture);
    EXPECT_EQ(r.StageNumber, l.StageNumber);
    EXPECT_EQ(r.LevelNumber, l.LevelNumber);
    EXPECT_EQ(r.FlowRate, l.FlowRate);
    EXPECT_EQ(r.HoldTime, l.HoldTime);
    EXPECT_EQ(r.ParticleTotal, l.ParticleTotal);
    EXPECT_EQ(r.Goal, l.Goal);
    EXPECT_EQ(r.Tools, l.Tools);
    EXPECT_EQ(r.Texts, l.Texts);
  }
}

}  // namespace
