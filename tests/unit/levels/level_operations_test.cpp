/*
 * Takes the global game state through a level's life: start by code, restart, leave and go on
 * after a win. The fixture supplies a catalogue of four levels and a picture loader that serves
 * bitmaps from a map, so a test can see which picture was asked for. StartLevel picks the entry,
 * copies its values and tools, loads the picture, and only then sets the field, the source, the
 * panel and the start time. A failure on the way keeps the steps already done, and the tests check
 * on which side of the load each change falls.
 */
#include "levels/level_operations.h"

#include <gtest/gtest.h>

#include <map>

#include "unit/presentation/overlay_layers_test_fixture.h"
#include "world/field.h"

namespace {

constexpr uint32_t MarkerArgb = 0xFFFF80FFu;  // R255 G128 B255
constexpr uint32_t Grey = 0xFF808080u;

Bitmap32 Picture(int32_t w, int32_t h, std::initializer_list<std::pair<int32_t, int32_t>> markers = {}) {
  Bitmap32 p;
  p.SetSize(w, h);
  p.Clear(0xFFFFFFFFu);
  // The coordinates must lie inside the picture, as they are written without a check here.
  for (auto [x, y] : markers) p.At(x, y) = MarkerArgb;
  return p;
}

// The number fields are the same in every entry made here, so tests tell levels apart by code,
// first text, stage and tools.
TLevelEntry Entry(const char* code, int32_t stage, std::vector<int32_t> tools) {
  TLevelEntry e;
  e.Code = code;
  e.Text1 = std::string("first ") + code;
  e.Text2 = "second";
  e.Text3 = "third";
  e.Text4 = "fourth";
  e.FlowRate = 3;
  e.HoldTime = 2000;
  e.ParticleTotal = 500;
  e.Goal = 300;
  e.StageNumber = stage;
  e.LevelNumber = 7;
  e.ToolCount = int32_t(tools.size());
  // Element 0 is a placeholder: ToolCount leaves it out, and the real tools follow from 1.
  e.ToolList.assign(1, 0);
  e.ToolList.insert(e.ToolList.end(), tools.begin(), tools.end());
  return e;
}

class LevelOperations : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    SetPictureLoader([this](const std::string& path, Bitmap32& into, std::string& error) {
      // Noted before the lookup, so a failed load is counted too.
      loads.push_back(path);
      const auto it = pictures.find(path);
      if (it == pictures.end()) {
        error = "Cannot open " + path;
        return false;
      }
      into = it->second;
      return true;
    });
    services->RepaintWindow = [this] { ++repaints; };
    LevelFileFormat = "palya%.2d.bmp";
    // AB appears at 1 and at 3 on purpose, to show whether a level was found by its code or by its
    // index. Entry 0 is the empty one.
    LevelCatalogue = {TLevelEntry{}, Entry("AB", 1, {-1, 4, -256, 12}), Entry("CD", 1, {}),
                      Entry("AB", 2, {5}), Entry("EF", 2, {-1})};
    pictures["palya00.bmp"] = Picture(400, 400);
    pictures["palya01.bmp"] = Picture(300, 200, {{150, 60}});
    pictures["palya02.bmp"] = Picture(400, 400, {{30, 80}, {30, 20}, {31, 5}});
    pictures["palya03.bmp"] = Picture(400, 400, {{10, 10}});
    pictures["palya04.bmp"] = Picture(400, 400, {{20, 20}});
    // No picture has its marker here, so these values show when the source was left alone.
    PlayState.SourceX = 200;
    PlayState.SourceY = 50;
    Settings.PanelFilter = true;
    // A fixed clock value that StartTick can be compared with.
    SetNow(77777);
  }

  std::map<std::string, Bitmap32> pictures;
  std::vector<std::string> loads;
  int repaints = 0;
};

TEST_F(LevelOperations, FoundLevelSetsUpTheRun) {
  // Leftovers of an earlier run are set up here; starting a level has to clear all of them.
  CodeEntry = true;
  CodeLayer.Visible = true;
  FlowOn = true;
  PlayState.Collected = 9;
  // Element 0 is not a particle, so this stands for 40 of them.
  Particles.assign(size_t(40) + 1, TParticle{});
  ToolCursor.VX = 1;
  ToolCursor.VY = -1;
  PanelTextShown[2] = true;

  StartLevel("AB");

  EXPECT_TRUE(Playing);
  EXPECT_FALSE(CodeEntry);
  EXPECT_FALSE(CodeLayer.Visible);
  EXPECT_FALSE(FlowOn);
  EXPECT_EQ(PlayState.Collected, 0);
  EXPECT_EQ(PlayState.ParticleCount(), 0);
  EXPECT_EQ(CurrentLevel.LevelIndex, 1);
  EXPECT_EQ(CurrentLevel.Code, "AB");
  EXPECT_EQ(CurrentLevel.Text1, "first AB");
  EXPECT_EQ(CurrentLevel.Text4, "fourth");
  EXPECT_EQ(CurrentLevel.Goal, 300);
  EXPECT_EQ(CurrentLevel.HoldTime, 2000);
  EXPECT_EQ(CurrentLevel.LevelCount(), 4);

  // Tool slots: kind -v as a byte for negative values, so -256 is a stamp.
  EXPECT_EQ(ToolCount(), 4);
  EXPECT_EQ(SelectedTool, 1);
  ASSERT_EQ(ToolSlots.size(), 5u);
  // A negative value gives its kind through the low byte of its magnitude: -1 gives 1, but 256 has
  // a low byte of 0 and so becomes kind 0, like the positive values.
  const struct {
    uint8_t kind;
    int32_t value;
  } slots[] = {{1, -1}, {0, 4}, {0, -256}, {0, 12}};
  for (size_t j = 0; j < 4; ++j) {
    EXPECT_EQ(ToolSlots[j + 1].Kind, slots[j].kind) << j + 1;
    EXPECT_EQ(ToolSlots[j + 1].Value, slots[j].value) << j + 1;
  }

  ASSERT_EQ(loads, std::vector<std::string>{"palya01.bmp"});
  EXPECT_EQ(Field.Width, 300);  // the picture's own size
  EXPECT_EQ(Field.Height, 200);
  EXPECT_EQ(PlayState.SourceX, 150);
  EXPECT_EQ(PlayState.SourceY, 60);
  EXPECT_EQ(ReadPixel(150, 60), EmptyColour);  // the marker is whitened
  EXPECT_EQ(ToolCursor.X, 150);
  EXPECT_EQ(ToolCursor.Y, 60);
  EXPECT_EQ(ToolCursor.VX, 0);
  EXPECT_EQ(ToolCursor.VY, 0);

  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(PanelBitmap.Pixels, BitmapList[11].Pixels);
  // Follows from PanelFilter, which the fixture switched on.
  EXPECT_EQ(PanelBitmap.StretchFilter, sfLinear);
  for (bool shown : PanelTextShown) EXPECT_FALSE(shown);
  EXPECT_TRUE(CardLayer.Visible);
  EXPECT_EQ(CardLayer.Image.MasterAlpha, 225);  // drawn as the level card, before Playing
  EXPECT_TRUE(MarkerLayer.Visible);
  EXPECT_EQ(PlayState.StartTick, 77777u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LevelOperations, CodesMatchExactlyAndTheFirstEntryWins) {
  StartLevel("AB");
  EXPECT_EQ(CurrentLevel.LevelIndex, 1);
  StartLevel("EF");
  EXPECT_EQ(CurrentLevel.LevelIndex, 4);
  // Case, a trailing space, a shorter and a longer text all miss, and each miss leaves the index
  // at 4 from the start of EF.
  for (const char* code : {"ab", "AB ", "A", "ABX"}) {
    StartLevel(code);
    EXPECT_FALSE(Playing) << code;
    EXPECT_EQ(CurrentLevel.LevelIndex, 4) << code;
  }
}

TEST_F(LevelOperations, WrongCodeReturnsToTheMenuWithTheMessage) {
  StartLevel("CD");
  ASSERT_TRUE(Playing);
  CodeEntry = true;
  CodeLayer.Visible = true;
  FlowOn = true;
  PlayState.Collected = 12;
  CurrentLevel.Code = "ZZZ";  // code entry copies the typed code here first
  const Tick started = PlayState.StartTick;

  StartLevel("ZZZ");

  EXPECT_FALSE(Playing);
  EXPECT_FALSE(CodeEntry);
  EXPECT_FALSE(CodeLayer.Visible);
  EXPECT_FALSE(FlowOn);
  EXPECT_EQ(PlayState.Collected, 0);
  // The literal is split because d is a hexadecimal digit and would otherwise be read as part of
  // the \xF3 escape.
  EXPECT_EQ(CurrentLevel.Text1, "Hib\xE1s p\xE1lyak\xF3" "d.");
  EXPECT_EQ(LastPanelTool, 1);
  EXPECT_EQ(CurrentLevel.Code, "ZZZ");
  // The search failed before an entry was chosen, so the index still points to CD.
  EXPECT_EQ(CurrentLevel.LevelIndex, 2);
  EXPECT_EQ(CurrentLevel.Text2, "second");  // the previous level's other values stay
  EXPECT_EQ(CurrentLevel.Goal, 300);
  EXPECT_EQ(PlayState.StartTick, started);
  // The one load belongs to the first start; a wrong code never gets as far as the picture.
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(LevelOperations, EmptyCodeStartsTheLevelAtLevelIndex) {
  StartLevel("");  // nothing started yet: entry 0
  EXPECT_TRUE(Playing);
  EXPECT_EQ(loads.back(), "palya00.bmp");
  EXPECT_EQ(CurrentLevel.Code, "");
  EXPECT_EQ(CurrentLevel.Goal, 0);

  // An empty code skips the search. Looking for this entry's own code AB would have found level 1
  // instead.
  CurrentLevel.LevelIndex = 3;
  StartLevel("");
  EXPECT_EQ(loads.back(), "palya03.bmp");
  EXPECT_EQ(CurrentLevel.Code, "AB");
  EXPECT_EQ(CurrentLevel.StageNumber, 2);
}

TEST_F(LevelOperations, FailedPictureLoadKeepsWhatWasSetBeforeIt) {
  pictures.erase("palya04.bmp");
  // A grey field makes a later overwrite by a picture visible.
  Field.Clear(Grey);
  PanelTextShown[1] = true;
  const Tick startTick = PlayState.StartTick = 1234;

  StartLevel("EF");

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("palya04.bmp"), std::string::npos) << errors[0];
  EXPECT_FALSE(Playing);
  // The entry's values and tools are copied before the picture is loaded, so they belong to the
  // new level even though the start failed.
  EXPECT_EQ(CurrentLevel.LevelIndex, 4);
  EXPECT_EQ(CurrentLevel.Code, "EF");
  EXPECT_EQ(CurrentLevel.StageNumber, 2);
  EXPECT_EQ(ToolCount(), 1);
  EXPECT_EQ(ToolSlots[1].Kind, 1);
  EXPECT_EQ(SelectedTool, 1);
  // Nothing after the load happened.
  EXPECT_EQ(Field.Width, 400);
  EXPECT_EQ(ReadPixel(20, 20), PackedOf(Grey));
  EXPECT_EQ(PlayState.SourceX, 200);
  EXPECT_EQ(PlayState.StartTick, startTick);
  EXPECT_TRUE(PanelTextShown[1]);
  EXPECT_FALSE(CardLayer.Visible);
  // The repaint belongs to the steps after the load, so none is asked for.
  EXPECT_EQ(repaints, 0);
}

TEST_F(LevelOperations, UnusablePictureNamesAndPicturesAreReportedLikeAFailedLoad) {
  LevelFileFormat = "palya%s.bmp";
  StartLevel("AB");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "The picture name pattern 'palya%s.bmp' does not accept an integer");
  // The name could not be made, so the loader was never called.
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(Playing);
  EXPECT_EQ(CurrentLevel.Code, "AB");

  LevelFileFormat = "palya%.2d.bmp";
  pictures["palya01.bmp"] = Bitmap32{};  // a loader that claims success with no image
  StartLevel("AB");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("palya01.bmp"), std::string::npos) << errors[1];
  EXPECT_FALSE(Playing);
}

TEST_F(LevelOperations, SourceIsTheLeftmostThenTopmostMarkerOrThePreviousOne) {
  // The column decides first: 30 comes before 31 although (31, 5) is higher up. Within column 30,
  // row 20 comes before row 80.
  StartLevel("CD");  // markers at (30, 80), (30, 20) and (31, 5)
  EXPECT_EQ(PlayState.SourceX, 30);
  EXPECT_EQ(PlayState.SourceY, 20);
  EXPECT_EQ(ReadPixel(30, 20), EmptyColour);
  EXPECT_EQ(ReadPixel(30, 80), SourceMarkerColour);  // an ordinary pixel from now on
  EXPECT_EQ(ReadPixel(31, 5), SourceMarkerColour);

  CurrentLevel.LevelIndex = 0;  // entry 0's picture has no marker
  StartLevel("");
  // Without a marker the source stays where the previous level had it, and the cursor is still
  // placed on it.
  EXPECT_EQ(PlayState.SourceX, 30);
  EXPECT_EQ(PlayState.SourceY, 20);
  EXPECT_EQ(ToolCursor.X, 30);
  EXPECT_EQ(ToolCursor.Y, 20);
}

TEST_F(LevelOperations, LevelWithoutToolsLeavesOnlyElementZero) {
  StartLevel("AB");
  ASSERT_EQ(ToolCount(), 4);
  StartLevel("CD");
  EXPECT_EQ(ToolCount(), 0);
  // With no tools the selection is 0, the placeholder, and not 1.
  EXPECT_EQ(SelectedTool, 0);
  EXPECT_EQ(ToolSlots.size(), 1u);
}

TEST_F(LevelOperations, ToolListShorterThanItsCountGivesOnlyTheListedTools) {
  // The list holds only element 0, so trusting the count would read past its end.
  LevelCatalogue[2].ToolCount = 5;  // but no values
  // This entry does list one tool, yet the negative count is treated as none.
  LevelCatalogue[3].ToolCount = -3;
  StartLevel("CD");
  EXPECT_EQ(ToolCount(), 0);
  CurrentLevel.LevelIndex = 3;
  StartLevel("");
  EXPECT_EQ(ToolCount(), 0);
  EXPECT_EQ(ToolSlots.size(), 1u);
}

TEST_F(LevelOperations, RestartReloadsThePictureAndTheTools) {
  StartLevel("AB");
  SelectedTool = 3;
  ToolSlots.resize(2);  // two tools used up
  // Stands for a change made during play, which the freshly loaded picture has to remove.
  WritePixel(10, 10, 0);
  Digging = true;
  // With every layer shown first, the checks below tell which ones a restart hides.
  for (TBitmapLayer& layer : Layers) layer.Visible = true;

  RestartLevel();

  EXPECT_TRUE(Playing);
  EXPECT_EQ(ReadPixel(10, 10), EmptyColour);
  EXPECT_EQ(ToolCount(), 4);
  EXPECT_EQ(SelectedTool, 1);
  EXPECT_TRUE(Digging);  // runs out by its own timer
  EXPECT_TRUE(CardLayer.Visible);
  EXPECT_TRUE(MarkerLayer.Visible);
  EXPECT_FALSE(ToolLayer.Visible);
  EXPECT_FALSE(CodeLayer.Visible);
  EXPECT_EQ(loads.size(), 2u);
}

TEST_F(LevelOperations, LeaveReturnsToTheMenuKeepingTheLevelsNumbers) {
  StartLevel("AB");
  FlowOn = true;
  for (TBitmapLayer& layer : Layers) layer.Visible = true;

  // Leaving clears only part of the state: the selection, the first text and three layers. The
  // tools, the level's numbers, the flow and the code layer stay as they are.
  LeaveLevel();

  EXPECT_FALSE(Playing);
  EXPECT_EQ(SelectedTool, 0);
  EXPECT_EQ(ToolCount(), 4);
  EXPECT_FALSE(CardLayer.Visible);
  EXPECT_FALSE(MarkerLayer.Visible);
  EXPECT_FALSE(ToolLayer.Visible);
  EXPECT_TRUE(CodeLayer.Visible);
  EXPECT_EQ(CurrentLevel.Text1, "");
  EXPECT_EQ(CurrentLevel.Text2, "second");
  EXPECT_EQ(CurrentLevel.FlowRate, 3);
  EXPECT_TRUE(FlowOn);
}

TEST_F(LevelOperations, ClickBeforeTheGoalOrOnTheMenuDoesNothing) {
  StartLevel("AB");
  // One short of the goal of 300.
  PlayState.Collected = 299;
  ContinueAfterWin();
  EXPECT_EQ(CurrentLevel.LevelIndex, 1);
  EXPECT_EQ(loads.size(), 1u);

  // The goal is reached now, so only Playing being false holds the click back.
  PlayState.Collected = 300;
  Playing = false;
  ContinueAfterWin();
  EXPECT_EQ(CurrentLevel.LevelIndex, 1);
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(LevelOperations, ClickAfterTheGoalStartsTheNextLevel) {
  // Collected starts at 0 in the next level, so a goal of 0 is met at once.
  LevelCatalogue[2].Goal = 0;
  StartLevel("AB");
  PlayState.Collected = 300;
  for (TBitmapLayer& layer : Layers) layer.Visible = true;
  ContinueAfterWin();
  EXPECT_TRUE(Playing);
  EXPECT_EQ(CurrentLevel.LevelIndex, 2);
  EXPECT_EQ(loads.back(), "palya02.bmp");
  EXPECT_FALSE(CodeLayer.Visible);
  EXPECT_FALSE(ToolLayer.Visible);
  EXPECT_EQ(PlayState.Collected, 0);

  ContinueAfterWin();  // Goal 0: the very first click leads on
  // The next level is taken by index: its code AB would have led back to entry 1.
  EXPECT_EQ(CurrentLevel.LevelIndex, 3);
}

TEST_F(LevelOperations, ClickAfterTheLastLevelReturnsToTheMenu) {
  // EF is entry 4 of 4, so there is no level to go on to.
  StartLevel("EF");
  PlayState.Collected = 300;
  Particles.assign(size_t(320) + 1, TParticle{});
  for (TBitmapLayer& layer : Layers) layer.Visible = true;

  ContinueAfterWin();

  EXPECT_FALSE(Playing);
  // Unlike LeaveLevel, finishing the last level hides every layer, the code layer included.
  for (const TBitmapLayer& layer : Layers) EXPECT_FALSE(layer.Visible);
  EXPECT_EQ(CurrentLevel.Code, "");
  EXPECT_EQ(CurrentLevel.Text1, "");
  EXPECT_EQ(CurrentLevel.Text4, "");
  // The run's values and the tools are emptied here, while leaving a level keeps them.
  EXPECT_EQ(CurrentLevel.FlowRate, 0);
  EXPECT_EQ(CurrentLevel.HoldTime, 0);
  EXPECT_EQ(CurrentLevel.ParticleTotal, 0);
  EXPECT_EQ(CurrentLevel.Goal, 0);
  EXPECT_EQ(PlayState.ParticleCount(), 0);
  EXPECT_EQ(PlayState.Collected, 0);
  EXPECT_EQ(ToolCount(), 0);
  EXPECT_EQ(SelectedTool, 0);
  EXPECT_EQ(CurrentLevel.LevelIndex, 4);  // an empty code later restarts it
  EXPECT_EQ(CurrentLevel.StageNumber, 2);
  EXPECT_EQ(CurrentLevel.LevelNumber, 7);
  EXPECT_EQ(CurrentLevel.LevelCount(), 4);
}

}  // namespace
