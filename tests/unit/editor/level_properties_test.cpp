/*
 * Checks how the level editor turns typed text into level data: level codes, properties set by key
 * and the measured width of a panel line. The level tests make their own EditorLevel values, call
 * the editor function, then compare the returned result, the error text and what the level holds
 * afterwards. A refused input has to leave the stored value as it was, so the state is looked at
 * after refusals as well as after successes.
 */
#include "editor/level_properties.h"

#include <gtest/gtest.h>

#include "editor/editor_pack.h"
#include "editor_test_platform.h"

namespace {
// GoogleTest owns a registered environment and deletes it itself. The namespace-scope initialiser
// registers it before the tests are run.
const auto* const platform = ::testing::AddGlobalTestEnvironment(new EditorPlatform);

// Returned by value, so a test can change its copy although the pack is gone.
std::vector<EditorLevel> ThreeLevels() {
  EditorPack pack;
  pack.AddLevel(0);
  pack.AddLevel(0);
  pack.AddLevel(1);
  return pack.Levels();
}

TEST(LevelCode, FirstLevelGetsStartAndTheOthersUniqueSuggestions) {
  const std::vector<EditorLevel> levels = ThreeLevels();
  EXPECT_EQ(LevelCode(levels[0]), "START");
  EXPECT_NE(LevelCode(levels[1]), LevelCode(levels[2]));
  EXPECT_NE(LevelCode(levels[1]), "START");
  // The suggestion is meant for one more level, so it may not repeat a code already in the list.
  const std::string next = SuggestLevelCode(levels);
  for (const EditorLevel& l : levels) EXPECT_NE(LevelCode(l), next);
}

TEST(LevelCode, TypedCodesAreCheckedBeforeTheyAreTaken) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* code;  // the level's code afterwards
  } const cases[] = {
      {"vizes", true, "VIZES"},         // lower case is typed as upper case
      {"START", false, "VIZES"},        // level 1's
      {"VIZ ES", false, "VIZES"},       // not typeable
      {"", false, "VIZES"},
      {"ABCDEFGHIJKLM", false, "VIZES"},  // 13 characters
      {"A", false, "VIZES"},            // one character cannot be split into two numbers
      {"PPA", false, "VIZES"},          // every split has a part led by the zero digit
      {"MASIK2", true, "MASIK2"},
  };
  // One list serves all cases, so their order matters: the first sets VIZES, the refusals must
  // keep it, and the last shows that the code can still change.
  std::vector<EditorLevel> levels = ThreeLevels();
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(SetLevelCode(levels, 1, c.typed, error), c.accepted) << c.typed;
    EXPECT_EQ(c.accepted, error.empty()) << c.typed << ": " << error;
    EXPECT_EQ(LevelCode(levels[1]), c.code) << c.typed;
  }
}

TEST(LevelProperties, ValuesAreParsedByKey) {
  EditorLevel level;
  std::string error;
  EXPECT_TRUE(SetLevelProperty(level, "flow", "7", error));
  EXPECT_TRUE(SetLevelProperty(level, "hold", "3500", error));
  EXPECT_TRUE(SetLevelProperty(level, "goal", "0", error));
  EXPECT_TRUE(SetLevelProperty(level, "tools", "digger  chute 11", error));
  EXPECT_TRUE(SetLevelProperty(level, "text2", "Második sor", error));
  EXPECT_EQ(level.Props.FlowRate, 7);
  EXPECT_EQ(level.Props.HoldTime, 3500);
  EXPECT_EQ(level.Props.Goal, 0);
  // The tool names become numbers, digger -1 and chute 1, while 11 is taken as typed. The double
  // space adds no empty tool.
  EXPECT_EQ(level.Props.Tools, (std::vector<int32_t>{-1, 1, 11}));
  // The key text2 counts from 1 and the array from 0.
  EXPECT_EQ(level.Props.Texts[1], "M\xE1sodik sor");  // Windows-1250

  const struct {
    const char* key;
    const char* value;
  } refused[] = {{"flow", "seven"}, {"flow", "7x"}, {"hold", ""}, {"tools", "spade"}, {"text1", "\xE2\x98\x83"},
                 {"colour", "1"}, {"total", "99999999999"}, {"goal", "-1"}, {"flow", "101"},
                 {"hold", "600001"}, {"stage", "1000"}};
  for (const auto& r : refused) {
    EditorLevel before = level;
    EXPECT_FALSE(SetLevelProperty(level, r.key, r.value, error)) << r.key << " " << r.value;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(level.Props.FlowRate, before.Props.FlowRate);
    EXPECT_EQ(level.Props.Tools, before.Props.Tools);
  }
}

TEST(LevelProperties, EveryNumberTakesItsRangeAndNothingPast) {
  for (const NumberProperty& n : NumberProperties) {
    EditorLevel level;
    std::string error;
    // The limits are widened to 64 bits so that Min - 1 and Max + 1 below cannot overflow.
    for (const int64_t v : {int64_t(n.Min), int64_t(n.Max)}) {
      EXPECT_TRUE(SetLevelProperty(level, n.Key, std::to_string(v), error)) << n.Key << " " << v << ": " << error;
      EXPECT_EQ(level.Props.*n.Member, v) << n.Key;
    }
    for (const int64_t v : {int64_t(n.Min) - 1, int64_t(n.Max) + 1}) {
      EXPECT_FALSE(SetLevelProperty(level, n.Key, std::to_string(v), error)) << n.Key << " " << v;
      // Max was the last value accepted above, so it is what both refusals must leave behind.
      EXPECT_EQ(level.Props.*n.Member, n.Max) << n.Key << " kept after " << v;
      EXPECT_NE(error.find(std::to_string(n.Max)), std::string::npos) << error;
    }
  }
}

TEST(PanelLines, WideLinesAreFlagged) {
  const PanelLineFit empty = MeasurePanelLine("");
  EXPECT_EQ(empty.Width, 0);
  EXPECT_TRUE(empty.Fits);
  const PanelLineFit shortLine = MeasurePanelLine("Els\xF5 csepp");
  EXPECT_GT(shortLine.Width, 0);
  EXPECT_TRUE(shortLine.Fits);
  const PanelLineFit wide = MeasurePanelLine("WWWWWWWWWWWWWWWWWWWW");
  EXPECT_GT(wide.Width, shortLine.Width);
  EXPECT_FALSE(wide.Fits);
  // Being too wide is reported through Fits alone and is not an error.
  EXPECT_TRUE(wide.Error.empty());
}
}  // namespace
