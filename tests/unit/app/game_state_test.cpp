/*
 * Checks the rules of the shared game state: how short strings cut their text, what ResetGameState
 * restores, and the precision of the real-valued fields. The reset tests first move globals away
 * from their start values, then reset and compare, so a field left out of the reset shows up as a
 * failure.
 */
#include <gtest/gtest.h>

#include <limits>

#include "state/uvamo.h"
#include "platform/platform_hooks.h"

namespace {

TEST(ShortStringTest, AssignmentAndAppendKeepTheFirstTwelveCharacters) {
  // Thirteen letters go in and the M is dropped. Below, ten letters plus "XYZ" leave room for two,
  // so an append that is too long is cut and not refused as a whole.
  ShortString s = "ABCDEFGHIJKLM";
  EXPECT_EQ(s.str(), "ABCDEFGHIJKL");
  s = "ABCDEFGHIJ";
  s += "XYZ";
  EXPECT_EQ(s.str(), "ABCDEFGHIJXY");
  // The string is full, so this character is dropped silently; after PopBack frees a place the
  // same append succeeds.
  s += 'Q';
  EXPECT_EQ(s.str(), "ABCDEFGHIJXY");
  s.PopBack();
  s += 'Q';
  EXPECT_EQ(s.str(), "ABCDEFGHIJXQ");
  // The cut also holds for the state's own fields: thirteen digits become twelve, and the copy
  // into Code keeps those twelve.
  PlayState.TypedCode = "1234567890123";
  EXPECT_EQ(PlayState.TypedCode.size(), 12u);
  CurrentLevel.Code = PlayState.TypedCode;
  EXPECT_EQ(CurrentLevel.Code, "123456789012");
}

TEST(GameStateTest, ResetPutsEverythingBackToProgramStart) {
  PlayState.Collected = 5;
  PlayState.TypedCode = "START";
  CurrentLevel.LevelIndex = 3;
  ToolCursor.X = 2.5L;
  ToolCursor.FacingRight = true;
  LevelCatalogue.resize(4);
  ToolSlots.resize(3);
  Particles.resize(10);
  Settings.Volume = 44;
  Field.SetSize(400, 400);
  Playing = Digging = QuitRequested = Initialised = true;
  PanelTextShown[2] = true;
  SelectedTool = LastPanelTool = 2;

  ResetGameState();

  EXPECT_EQ(PlayState.Collected, 0);
  EXPECT_TRUE(PlayState.TypedCode.empty());
  EXPECT_EQ(CurrentLevel.LevelIndex, 0);
  EXPECT_EQ(ToolCursor.X, 0.0L);
  EXPECT_FALSE(ToolCursor.FacingRight);
  EXPECT_TRUE(LevelCatalogue.empty());
  EXPECT_TRUE(ToolSlots.empty());
  EXPECT_TRUE(Particles.empty());
  EXPECT_EQ(Settings.Volume, 0);
  EXPECT_EQ(Field.Width, 0);
  EXPECT_FALSE(Playing || Digging || QuitRequested || Initialised || PanelTextShown[2]);
  // One sum checks three values at once; before the reset it was 2 + 3 + 2 = 7.
  EXPECT_EQ(SelectedTool + ToolCount() + LastPanelTool, 0);
}

// What the screen, the panel, the sound and the dialog keep comes back too, so a
// second run in one process (the replay, the level tools) starts as a new program.
TEST(GameStateTest, ResetAlsoRestartsTheScreenPanelSoundAndDialog) {
  Layers[1].Visible = true;
  Layers[1].Image.SetSize(10, 10);
  // Taken after the picture was resized, so the comparison below is with the highest number handed
  // out so far.
  const uint64_t before = LastLayerGeneration;
  LayersCreated = true;
  GameScreenWidth = 450;
  GameScreenHeight = 300;
  PanelFontSize = 12;
  MusicStream = CollectSample = GoalSample = 7;
  AudioDeviceStarted = true;
  SettingsDialog.Visible = SettingsDialog.SyncTimer.Enabled = true;
  SettingsDialog.SoundBox.Checked = false;
  SettingsDialog.PanelRateBar.Position = 3;
  SetGamePointer(crHandPoint);

  ResetGameState();

  for (const TBitmapLayer& layer : Layers) {
    EXPECT_FALSE(layer.Visible);
    EXPECT_EQ(layer.Image.Width, 0);
    // The number must keep growing through a reset; starting again from zero could make a new
    // picture look like one already seen.
    EXPECT_GT(layer.Generation, before) << "a reset layer never reuses an earlier picture's number";
  }
  EXPECT_FALSE(LayersCreated);
  EXPECT_EQ(GameScreenWidth, DesignScreenSize);
  EXPECT_EQ(GameScreenHeight, DesignScreenSize);
  EXPECT_EQ(PanelFontSize, PanelLargeFont);
  EXPECT_EQ(MusicStream + CollectSample + GoalSample, 0);
  EXPECT_FALSE(AudioDeviceStarted);
  EXPECT_FALSE(SettingsDialog.Visible || SettingsDialog.SyncTimer.Enabled);
  // The dialog's start values are not all zero: the box comes back checked and the bar returns to
  // 11, so clearing the fields would not be enough.
  EXPECT_TRUE(SettingsDialog.SoundBox.Checked);
  EXPECT_EQ(SettingsDialog.PanelRateBar.Position, 11);
  EXPECT_EQ(CurrentGamePointer(), crArrow);
}

TEST(GameStateTest, RealValuedStateIsExtendedPrecision) {
  // The cursor and the fall speed rely on the x87 80-bit format for their rounding.
  static_assert(sizeof(ToolCursor.X) >= 10);
  // 64 significand bits are the x87 format; an ordinary double has 53 and would round differently.
  EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
}

}  // namespace
