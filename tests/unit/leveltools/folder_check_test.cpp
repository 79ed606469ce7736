/*
 * Writes small game folders to disk, spoils one thing in each, and compares what CheckGameFolder
 * reports with the expected messages. The main test is a table: a row changes the good level or
 * picture in memory, the folder is written, and some rows then patch the bytes of the finished
 * palyak.dat. The number of problems must match too, so a change that sets off an extra message
 * fails. The other tests cover a collector standing in for the goal, the measured width of panel
 * texts, and a folder without a catalogue.
 */
#include <functional>

#include "folder_check.h"
#include "level_fixture.h"
#include "levelpack/panel_text.h"
#include "levelpack/picture_check.h"

namespace {

// A good folder with one change, for every kind of problem the check knows.
struct Fixture {
  // A change edits these before anything is written. Pictures[k] becomes the file of level k + 1,
  // so a row that adds a level must add a picture as well, or a missing-picture problem would join
  // the expected one.
  LevelSource Source;
  std::vector<Bitmap32> Pictures;
  std::string CatalogueEdit[2];  // replace the first [0] in palyak.dat with [1]
};

// The baseline for the table further down: the unchanged folder gives no problem, so whatever a
// row reports comes from its own change.
TEST_F(LevelToolTest, AGoodFolderHasNoProblems) {
  const std::string folder = WriteFolder("good", OneGoodLevel(), {GoodPicture()});
  EXPECT_EQ(CheckGameFolder(folder), std::vector<std::string>{});
}

// The same picture without a goal is checked with two inventories, which leaves the collector as
// the only difference between passing and failing.
TEST_F(LevelToolTest, ACollectorInTheInventoryStandsInForTheGoalPixel) {
  Bitmap32 noGoal = GoodPicture();
  // Covers the whole strip that GoodPicture paints, x 150 to 249 on row 389, so that no goal pixel
  // is left.
  for (int32_t x = 150; x < 250; ++x) noGoal.At(x, 389) = Opaque(EmptyColour);
  LevelSource source = OneGoodLevel();
  source.Levels[0].Tools = {5, CollectorStamp};
  EXPECT_EQ(CheckGameFolder(WriteFolder("with-collector", source, {noGoal})), std::vector<std::string>{});
  // The inventory still holds two stamps, which shows that the check looks for the collector
  // itself and not just for a list that isn't empty.
  source.Levels[0].Tools = {5, 8};
  EXPECT_EQ(CheckGameFolder(WriteFolder("without-collector", source, {noGoal})),
            std::vector<std::string>{"level 1 (level01.bmp) has no goal pixel (pure green, RGB 0, 255, 0) and no "
                                     "collector in its inventory"});
}

// Rows with a CatalogueEdit give faults in the file's text, the others faults in its values. In
// the first row the stage number 1 is written as 'C'; the stray space behind it counts as -1, so
// the game reads 1 * 36 - 1 = 35.
TEST_F(LevelToolTest, CheckFindsEachKindOfProblem) {
  // Level texts are Windows-1250 bytes, where 0xFA is ú. The panel text test below measures this
  // same sentence and finds it wider than the room.
  const std::string wideText = "Ez a sor bizony t\xFAl hossz\xFA a panelhez";
  const struct {
    const char* name;
    std::function<void(Fixture&)> change;
    // Giving only the start lets a row leave out a tail that depends on the font, as the row for
    // the wide text does with 'level 1: text 3 is '.
    std::string problem;       // the start of the message
    std::string second = "";   // and of a second one, where the fault is seen twice
  } cases[] = {
      {"stray space in a base-36 line", [](Fixture& f) { f.CatalogueEdit[0] = "\r\nC\r\nC\r\n5\r\n"; f.CatalogueEdit[1] = "\r\nC \r\nC\r\n5\r\n"; },
       "palyak.dat line 13: level 1's stage number 'C ' holds characters outside the game's digit alphabet (a space, a "
       "small letter?) (the game reads 35)"},
      {"text after a code number", [](Fixture& f) { f.CatalogueEdit[0] = "712\r\n"; f.CatalogueEdit[1] = "712 START\r\n"; },
       "palyak.dat line 3: the game reads only '712' as level 1's first code number and ignores the rest of the line"},
      {"code number the game cannot read", [](Fixture& f) { f.CatalogueEdit[0] = "712\r\n"; f.CatalogueEdit[1] = "7l2\r\n"; },
       "palyak.dat line 3: level 1's first code number '7l2' is not a whole number from -2147483648 to 2147483647; the "
       "game stops reading the catalogue here",
       "palyak.dat: the game stops reading it: Invalid numeric input"},
      {"catalogue cut short", [](Fixture& f) { f.CatalogueEdit[0] = "\r\n-C\r\nC\r\n"; f.CatalogueEdit[1] = "\r\n"; },
       "palyak.dat line 16: the catalogue ends before level 1's tool 1; the game reads the missing lines of level 1 and "
       "after it as empty or 0"},
      {"lines after the last level", [](Fixture& f) { f.CatalogueEdit[0] = "\r\n-C\r\nC\r\n"; f.CatalogueEdit[1] = "\r\n-C\r\nC\r\nextra\r\n"; },
       "palyak.dat line 18: 1 line(s) after the last level are ignored by the game; is the level count (1) right?"},
      {"missing picture", [](Fixture& f) { f.Pictures.clear(); }, "level 1 (level01.bmp): Cannot open level picture"},
      {"picture of another size", [](Fixture& f) { f.Pictures[0].SetSize(300, 400); f.Pictures[0].Clear(Opaque(EmptyColour)); f.Pictures[0].At(5, 5) = Opaque(SourceMarkerColour); f.Pictures[0].At(5, 6) = Opaque(GoalColour); },
       "level 1 (level01.bmp) is 300 x 400 pixels; level pictures are 400 x 400"},
      {"no source marker", [](Fixture& f) { f.Pictures[0].At(200, 30) = Opaque(EmptyColour); },
       "level 1 (level01.bmp) has no source marker (one pixel of RGB 255, 128, 255)"},
      {"two source markers", [](Fixture& f) { f.Pictures[0].At(300, 10) = Opaque(SourceMarkerColour); },
       "level 1 (level01.bmp) has more than one source marker (at x 200, y 30 and x 300, y 10)"},
      {"no goal pixel", [](Fixture& f) { for (int32_t x = 150; x < 250; ++x) f.Pictures[0].At(x, 389) = Opaque(EmptyColour); },
       "level 1 (level01.bmp) has no goal pixel (pure green, RGB 0, 255, 0) and no collector in its inventory"},
      {"stamp past the list", [](Fixture& f) { f.Source.Levels[0].Tools = {12}; },
       "level 1: tool 1: stamp 12 does not exist (stamps are 0 to 11)"},
      {"tool that does nothing", [](Fixture& f) { f.Source.Levels[0].Tools = {0, -2}; },
       "level 1: tool 2: tool value -2 is a tool of kind 2, which does nothing"},
      {"duplicated code", [](Fixture& f) { f.Source.Levels.push_back(f.Source.Levels[0]); f.Pictures.push_back(GoodPicture()); },
       "level 2: the code START is also level 1's, and typing it starts level 1"},
      {"untypeable code", [](Fixture& f) { f.Source.Levels.push_back(GoodLevel(-1, 5)); f.Pictures.push_back(GoodPicture()); },
       "level 2: the code '-C8' cannot be typed (only A-Z and 0-9 can)"},
      {"first level not START", [](Fixture& f) { f.Source.Levels[0].CodeA = 713; },
       "level 1: the code is SKART, but the code box offers START"},
      {"goal above the total", [](Fixture& f) { f.Source.Levels[0].Goal = 2001; },
       "level 1: the goal 2001 is more than the particle total 2000: the level cannot be won"},
      {"goal not positive", [](Fixture& f) { f.Source.Levels[0].Goal = 0; },
       "level 1: the goal is 0; it must be at least 1 (with 0 the first click wins)"},
      {"total past the emission cap", [](Fixture& f) { f.Source.Levels[0].ParticleTotal = 1679616; },
       "level 1: the particle total 1679616 is more than the game ever emits (1000000)"},
      {"no flow", [](Fixture& f) { f.Source.Levels[0].FlowRate = 0; },
       "level 1: the flow rate 0 is outside 1 to 50 particles per pass"},
      {"a flood", [](Fixture& f) { f.Source.Levels[0].FlowRate = 51; },
       "level 1: the flow rate 51 is outside 1 to 50 particles per pass"},
      {"negative hold time", [](Fixture& f) { f.Source.Levels[0].HoldTime = -1; },
       "level 1: the hold time -1 ms is outside 0 to 60000 ms"},
      {"hold time past a minute", [](Fixture& f) { f.Source.Levels[0].HoldTime = 60001; },
       "level 1: the hold time 60001 ms is outside 0 to 60000 ms"},
      {"text wider than the panel", [&](Fixture& f) { f.Source.Levels[0].Texts[2] = wideText; },
       "level 1: text 3 is "},
      {"byte Windows-1250 leaves undefined", [](Fixture& f) { f.Source.Levels[0].Texts[1] = "a\x81"; },
       "palyak.dat line 6: level 1's text 2 holds a byte that Windows-1250 leaves undefined; it shows as '?'"},
  };
  // Gives each row a folder of its own. WriteFolder doesn't empty a folder that exists, so in a
  // shared one the picture of an earlier row would hide the missing one.
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each row, so changes don't add up; the two empty strings mean that the
    // catalogue isn't patched.
    Fixture f{OneGoodLevel(), {GoodPicture()}, {"", ""}};
    c.change(f);
    const std::string folder = WriteFolder("case" + std::to_string(index++), f.Source, f.Pictures);
    // The patch works on the written bytes because the fields of LevelSource can't hold such
    // faults: CodeA is an int32_t and has no way to carry '712 START'.
    if (!f.CatalogueEdit[0].empty()) {
      std::string bytes, error;
      ASSERT_TRUE(ReadWholeFile(JoinPath(folder, "palyak.dat"), bytes, error));
      const size_t at = bytes.find(f.CatalogueEdit[0]);
      // Without a match the row would test an unpatched folder, so a change to the catalogue's
      // layout stops the test here.
      ASSERT_NE(at, std::string::npos);
      bytes.replace(at, f.CatalogueEdit[0].size(), f.CatalogueEdit[1]);
      ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "palyak.dat"), bytes, error));
    }
    const std::vector<std::string> problems = CheckGameFolder(folder);
    std::vector<std::string> expected = {c.problem};
    // A number that can't be read is reported for its line first and then once more as the error
    // that ends the game's reading; the order counts.
    if (!c.second.empty()) expected.push_back(c.second);
    // Must be an ASSERT, since the loop below indexes expected by the size of problems.
    ASSERT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    for (size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(problems[i].substr(0, expected[i].size()), expected[i]);
  }
}

TEST_F(LevelToolTest, PanelTextRoomIsMeasuredWithTheGameFont) {
  int32_t narrow = 0, wide = 0, blank = 0;
  std::string error;
  ASSERT_TRUE(PanelTextInkWidth("Enter: \xFAjra", narrow, error)) << error;
  ASSERT_TRUE(PanelTextInkWidth("Ez a sor bizony t\xFAl hossz\xFA a panelhez", wide, error)) << error;
  ASSERT_TRUE(PanelTextInkWidth("   ", blank, error)) << error;
  // The lower bound shows that something was measured; a width of 0 would pass the upper bound as
  // well.
  EXPECT_GT(narrow, 40);
  EXPECT_LE(narrow, PanelTextRoom);
  EXPECT_GT(wide, PanelTextRoom);
  // Only ink counts, so a text of nothing but spaces has width 0.
  EXPECT_EQ(blank, 0);
}

TEST_F(LevelToolTest, AMissingCatalogueIsOneProblem) {
  const std::vector<std::string> problems = CheckGameFolder(Path("nothing-here"));
  // Nothing about levels or pictures may follow the read failure.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "palyak.dat: cannot read '" + Path("nothing-here/palyak.dat") + "': File not found");
}

}  // namespace
