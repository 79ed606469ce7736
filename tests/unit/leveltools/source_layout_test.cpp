/*
 * Checks that a level source can be edited in place without disturbing what its author wrote
 * around the edit. LayoutOfSource cuts the text into a head, a gap and a block for each level, and
 * a tail, and SourceText joins them again. An edit goes through RewriteLevelBlock, which gets the
 * old block and the level before and after the change, and the new block then replaces the old one
 * in the layout. The tests compare the text line by line and also parse it again.
 */
#include "levelpack/source_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelpack/code_numbers.h"
#include "levelpack/level_files.h"
#include "platform/sdl/cp1250_text.h"

namespace {

// Comments above, inside and after blocks, a stage separator, tabs and runs of blanks,
// CR LF breaks in part, a byte-order mark and no break after the last line.
const std::string OddSource =
    "\xEF\xBB\xBF# a pack\r\n"
    "\r\n"
    "  pattern   level%.2d.bmp\r\n"
    "# the first level, on its own line above it\n"
    "level\n"
    "code START\n"
    "picture\tpictures/01.png\n"
    "  stage 1\n"
    "number    2\n"
    "# the flow was 3 once\n"
    "flow 4\n"
    "hold 3000\n"
    "total 2000\n"
    "goal 500\n"
    "text Els\xC5\x91 sor\n"
    "text\n"
    "text   three spaces first\n"
    "text \n"
    "\n"
    "# ------------------------------------------ stage 2\n"
    "\n"
    "level\n"
    "numbers 712 42616\n"
    "# code START\n"
    "picture b.png\n"
    "stage 2\nnumber 1\nflow 1\nhold 0\ntotal 10\ngoal 10\n"
    "tools digger bowl\n"
    "text\ntext\ntext\ntext last\n"
    "# the end";

// Each line keeps its break, so a change from CR LF to LF counts as a changed line. "a\r\nb" gives
// "a\r\n" and "b"; a text ending in a break gives no empty last line, and an empty text gives no
// lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

// The new code of the code cases, and its numbers.
constexpr const char* NewCode = "MASIK";
// Has the signature of the `change` functions below so that it can stand in their table; the text
// argument goes unused.
void GiveTheNewCode(SourceLevel& l, const std::string&) { ASSERT_TRUE(CodeNumbersFor(NewCode, l.CodeA, l.CodeB)); }

// A text that does not parse fails the test here. An index past the last level gives a default
// level, so the caller's comparison has something to work on.
SourceLevel Parsed(const std::string& text, size_t index) {
  LevelSource source;
  std::vector<std::string> errors;
  EXPECT_TRUE(ParseLevelSource(text, source, errors)) << ::testing::PrintToString(errors) << "\n" << text;
  return index < source.Levels.size() ? source.Levels[index] : SourceLevel{};
}

TEST(SourceLayout, PutBackTogetherItIsTheFileByteForByte) {
  std::string shipped, error;
  ASSERT_TRUE(ReadWholeFile("../levels/pack.txt", shipped, error)) << error;
  for (const std::string& text : {OddSource, shipped, OddSource + "\n\n# trailing\n"}) {
    const SourceLayout layout = LayoutOfSource(text);
    LevelSource source;
    std::vector<std::string> errors;
    ASSERT_TRUE(ParseLevelSource(text, source, errors));
    // Gaps and blocks run in pairs, the gap standing before its block: Gaps[1] is what lies
    // between the first and second levels.
    EXPECT_EQ(layout.Blocks.size(), source.Levels.size());
    EXPECT_EQ(layout.Gaps.size(), source.Levels.size());
    EXPECT_EQ(SourceText(layout), text);
  }
  // A byte-order mark before the `pattern` line: the head still ends with it.
  const std::string marked = "\xEF\xBB\xBFpattern level%d.bmp\n" + OddSource.substr(OddSource.find("\n# the first"));
  // The search starts at the line feed before the comment, so `marked` has a blank line after its
  // `pattern` line. The head must end before that blank line.
  EXPECT_EQ(LayoutOfSource(marked).Head, "\xEF\xBB\xBFpattern level%d.bmp\n");
  const SourceLayout odd = LayoutOfSource(OddSource);
  // Only the first three breaks of OddSource are CR LF and all the later ones are LF, so the line
  // end is not chosen by majority.
  EXPECT_EQ(odd.LineEnd, "\r\n");
  EXPECT_EQ(odd.Blocks[0].rfind("# the first level", 0), 0u) << "the comment right above goes with the level";
  EXPECT_NE(odd.Gaps[1].find("stage 2"), std::string::npos) << "a separator stays between the levels";
  EXPECT_EQ(odd.Tail, "# the end");
}

TEST(SourceLayout, AChangedPropertyRewritesOnlyItsLine) {
  const SourceLayout layout = LayoutOfSource(OddSource);
  const SourceLevel first = Parsed(OddSource, 0), second = Parsed(OddSource, 1);
  std::string cp1250, error;
  // Texts are set on a level in Windows-1250 but written to the source in UTF-8, so the case below
  // expects the á as C3 A1.
  ASSERT_TRUE(Utf8ToCp1250("Második", cp1250, error));
  SourceLevel coded;
  GiveTheNewCode(coded, "");
  // Must outlive the table, which keeps a pointer into this string.
  const std::string newNumbers = "numbers " + std::to_string(coded.CodeA) + " " + std::to_string(coded.CodeB) + "\n";
  const struct {
    size_t level;
    // A plain function pointer takes only lambdas without captures, so the converted text is
    // passed in as the second argument.
    void (*change)(SourceLevel&, const std::string&);
    const char* before;  // the line that changes, "" when one is added
    const char* after;
  } cases[] = {
      {0, [](SourceLevel& l, const std::string&) { l.FlowRate = 9; }, "flow 4\n", "flow 9\n"},
      {0, [](SourceLevel& l, const std::string&) { l.LevelNumber = 7; }, "number    2\n", "number    7\n"},
      {0, [](SourceLevel& l, const std::string&) { l.StageNumber = 3; }, "  stage 1\n", "  stage 3\n"},
      {0, [](SourceLevel& l, const std::string&) { l.Picture = "p/x.png"; }, "picture\tpictures/01.png\n",
       "picture\tp/x.png\n"},
      {0, [](SourceLevel& l, const std::string& t) { l.Texts[2] = t; }, "text   three spaces first\n",
       "text M\xC3\xA1sodik\n"},
      {0, [](SourceLevel& l, const std::string&) { l.Texts[3] = "x"; }, "text \n", "text x\n"},
      {0, [](SourceLevel& l, const std::string&) { l.Texts[0].clear(); }, "text Els\xC5\x91 sor\n", "text\n"},
      // The code keeps its form: a `code` line stays one, `numbers` and its comment follow.
      {0, GiveTheNewCode, "code START\n", "code MASIK\n"},
      {1, GiveTheNewCode, "numbers 712 42616\n", newNumbers.c_str()},
      {1, [](SourceLevel& l, const std::string&) { l.Tools = {}; }, "tools digger bowl\n", "tools\n"},
      {0, [](SourceLevel& l, const std::string&) { l.Tools = {1}; }, "", "tools chute\n"},
  };
  for (const auto& c : cases) {
    SourceLevel now = c.level == 0 ? first : second;
    c.change(now, cp1250);
    const std::string& block = layout.Blocks[c.level];
    // Spacing before a value survives for `number    2`, which becomes `number    7`, while a
    // changed text is written after a single blank.
    const std::string rewritten = RewriteLevelBlock(block, c.level == 0 ? first : second, now, "\n");
    const std::vector<std::string> was = LinesOf(block), is = LinesOf(rewritten);
    if (std::string(c.before).empty()) {
      // One line more, and without it the block is as it was.
      std::vector<std::string> without;
      // Dropping the added line must give back the old block, wherever the line was put in.
      for (const std::string& line : is)
        if (line != c.after) without.push_back(line);
      EXPECT_EQ(is.size(), was.size() + 1) << rewritten;
      EXPECT_EQ(without, was) << rewritten;
    } else {
      // Every other line stays as it was; a `numbers` line takes its code comment along.
      ASSERT_EQ(is.size(), was.size()) << rewritten;
      std::vector<std::pair<std::string, std::string>> changed;
      for (size_t i = 0; i < was.size(); ++i)
        if (was[i] != is[i]) changed.emplace_back(was[i], is[i]);
      std::vector<std::pair<std::string, std::string>> wanted{{c.before, c.after}};
      // Changes are collected from top to bottom, and the comment stands below its `numbers` line,
      // so it comes second here too.
      if (std::string(c.before).rfind("numbers", 0) == 0) wanted.emplace_back("# code START\n", "# code MASIK\n");
      EXPECT_EQ(changed, wanted) << rewritten;
    }
    // What is written reads back as the changed level.
    SourceLayout changed = layout;
    changed.Blocks[c.level] = rewritten;
    EXPECT_TRUE(SameWrittenLevel(Parsed(SourceText(changed), c.level), now)) << rewritten;
  }
}

TEST(SourceLayout, ANewLevelIsWrittenByItsCode) {
  SourceLevel level = Parsed(OddSource, 0);
  const std::string block = NewLevelBlock(level, "\r\n");
  // A new block does not copy the old spacing: the tab after `picture` becomes a blank, and each
  // break is the CR LF asked for.
  EXPECT_EQ(block.rfind("level\r\ncode START\r\npicture pictures/01.png\r\n", 0), 0u) << block;
  SourceLayout layout = NewSourceLayout("level%.2d.bmp");
  layout.Gaps.push_back("\n");
  layout.Blocks.push_back(block);
  EXPECT_TRUE(SameWrittenLevel(Parsed(SourceText(layout), 0), level));
  // Numbers no code gives are written as numbers.
  level.CodeA = -5;
  // CodeB is still the 42616 of START; changing one number of the pair is enough to lose the word
  // form.
  EXPECT_NE(NewLevelBlock(level, "\n").find("numbers -5 42616\n"), std::string::npos);
}

}  // namespace
