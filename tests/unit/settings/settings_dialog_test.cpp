/*
 * Drives the settings dialog's show, timer, preset and close functions on a virtual clock and
 * checks what passes between the global Settings and the controls. Showing the dialog fills the
 * controls from Settings, with the volume divided by ten; a due timer tick copies the controls
 * back and multiplies the volume again, so odd values are rounded only at that point. Both sides
 * are globals, so the fixture resets them before each test, and tests that loop over cases start
 * each pass with a fresh dialog. A tick does nothing useful until the dialog has been shown,
 * because showing is what enables the timer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "state/uvamo.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "settings/settings_dialog.h"
#include "settings/settings_file.h"

namespace {

class SettingsDialogTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    SettingsDialog = TSettingsDialog{};
    // The clock has to be in place before a test shows the dialog, since the timer measures its
    // first interval from the tick count at that moment.
    services->Clock = &clock;
  }
  // One timer tick that is certainly due.
  void TickOnce() {
    // Exactly one interval is enough, because the timer fires as soon as the elapsed time reaches
    // it.
    clock.Advance(SettingsDialog.SyncTimer.Interval);
    RunSettingsDialogTimer(GetTickCount());
  }
  VirtualTickSource clock{5000};
};

TEST_F(SettingsDialogTest, FileValuesShownThenNormalisedAtTheNextTick) {
  const auto dir = std::filesystem::temp_directory_path() / ("vamo_dialog_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "beallit.dat").string();
  std::ofstream(file, std::ios::binary) << "1\r\n55\r\n0\r\n1\r\n7\r\n";
  LoadSettings(file);
  // The folder can go already: loading has put the values into Settings, and the dialog reads only
  // those.
  std::filesystem::remove_all(dir);

  SettingsDialogShow();
  EXPECT_TRUE(SettingsDialog.Visible);
  EXPECT_TRUE(SettingsDialog.SyncTimer.Enabled);
  EXPECT_TRUE(SettingsDialog.SoundBox.Checked);
  // 55 div 10 gives position 5, and the next tick writes back 5 * 10 = 50.
  EXPECT_EQ(SettingsDialog.VolumeBar.Position, 5);
  EXPECT_FALSE(SettingsDialog.GameFilterBox.Checked);
  EXPECT_TRUE(SettingsDialog.PanelFilterBox.Checked);
  EXPECT_EQ(SettingsDialog.PanelRateBar.Position, 7);
  EXPECT_EQ(Settings.Volume, 55);  // not before the timer fires
  TickOnce();
  EXPECT_EQ(Settings.Volume, 50);
  EXPECT_TRUE(Settings.SoundOn);
  EXPECT_FALSE(Settings.GameFilter);
  EXPECT_TRUE(Settings.PanelFilter);
  EXPECT_EQ(Settings.PanelRate, 7);
}

TEST_F(SettingsDialogTest, OutOfRangeSettingsAreBroughtIntoTheTrackBarRanges) {
  const struct {
    uint8_t volume, rate;
    int shownVolume, shownRate;
    uint8_t volumeAfter, rateAfter;
  } cases[] = {
      {0, 0, 1, 1, 10, 1},        // nothing set yet: the lowest ends
      {9, 1, 1, 1, 10, 1},        // 9 div 10 is 0, below the minimum
      {100, 20, 10, 20, 100, 20}, // the top ends stay
      {255, 44, 10, 20, 100, 20}, // hand-edited 255 and 300 (stored as 44)
      {99, 21, 9, 20, 90, 20},    // truncating division
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "volume " << int(c.volume) << " rate " << int(c.rate));
    // Showing a dialog that is already visible leaves its controls alone, so without a fresh one
    // the second row would still show the first row's positions.
    SettingsDialog = TSettingsDialog{};
    Settings.Volume = c.volume;
    Settings.PanelRate = c.rate;
    SettingsDialogShow();
    EXPECT_EQ(SettingsDialog.VolumeBar.Position, c.shownVolume);
    EXPECT_EQ(SettingsDialog.PanelRateBar.Position, c.shownRate);
    TickOnce();
    EXPECT_EQ(Settings.Volume, c.volumeAfter);
    EXPECT_EQ(Settings.PanelRate, c.rateAfter);
  }
}

TEST_F(SettingsDialogTest, TrackBarsClampAnyPosition) {
  // The wide type lets positions beyond 32 bits reach the clamp. Cut to 32 bits, 1 << 40 would
  // become 0 and end up at 1 instead of 10 and 20.
  const struct {
    int64_t set;
    int bar1, bar2;
  } cases[] = {{-5, 1, 1}, {0, 1, 1}, {1, 1, 1}, {7, 7, 7}, {10, 10, 10}, {11, 10, 11},
               {20, 10, 20}, {21, 10, 20}, {int64_t(1) << 40, 10, 20}, {-(int64_t(1) << 40), 1, 1}};
  for (const auto& c : cases) {
    SetPosition(SettingsDialog.VolumeBar, c.set);
    SetPosition(SettingsDialog.PanelRateBar, c.set);
    EXPECT_EQ(SettingsDialog.VolumeBar.Position, c.bar1) << c.set;
    EXPECT_EQ(SettingsDialog.PanelRateBar.Position, c.bar2) << c.set;
  }
}

TEST_F(SettingsDialogTest, PresetsSetFourSettingsAndLeaveTheVolume) {
  const struct {
    void (*button)();
    bool sound, game, panel;
    uint8_t rate;
  } cases[] = {
      {LowPresetClick, false, false, false, 1},
      {NormalPresetClick, true, true, false, 11},
      {HighPresetClick, true, true, true, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.rate));
    // Each flag starts as the opposite of what the preset should give, and 5 is none of the three
    // rates, so a setting the preset forgets to write is noticed.
    Settings = TSettings{!c.sound, !c.game, !c.panel, 70, 5};
    SettingsDialog = TSettingsDialog{};
    SettingsDialogShow();
    c.button();
    // The settings change at once and the controls show them.
    EXPECT_EQ(Settings.SoundOn, c.sound);
    EXPECT_EQ(Settings.GameFilter, c.game);
    EXPECT_EQ(Settings.PanelFilter, c.panel);
    EXPECT_EQ(Settings.PanelRate, c.rate);
    EXPECT_EQ(Settings.Volume, 70);
    EXPECT_EQ(SettingsDialog.SoundBox.Checked, c.sound);
    EXPECT_EQ(SettingsDialog.GameFilterBox.Checked, c.game);
    EXPECT_EQ(SettingsDialog.PanelFilterBox.Checked, c.panel);
    EXPECT_EQ(SettingsDialog.VolumeBar.Position, 7);
    EXPECT_EQ(SettingsDialog.PanelRateBar.Position, c.rate);
    // The tick copies the controls back over the settings. A preset that changed only Settings
    // would be undone here by the old control positions.
    TickOnce();
    EXPECT_EQ(Settings.Volume, 70);
    EXPECT_EQ(Settings.PanelRate, c.rate);
  }
}

TEST_F(SettingsDialogTest, OkAndFrameCloseHideAndStopTheTimer) {
  for (void (*close)() : {OkClick, SettingsDialogFormClose}) {
    Settings = TSettings{true, false, false, 50, 11};
    SettingsDialog = TSettingsDialog{};
    SettingsDialogShow();
    SettingsDialog.SoundBox.Checked = false;  // the player unticks "Hang"...
    TickOnce();
    EXPECT_FALSE(Settings.SoundOn);
    close();
    EXPECT_FALSE(SettingsDialog.Visible);
    EXPECT_FALSE(SettingsDialog.SyncTimer.Enabled);
    SetPosition(SettingsDialog.VolumeBar, 2);  // ...and nothing reaches the settings after closing
    // A whole interval passes, so only the stopped timer keeps position 2 from turning the volume
    // into 20.
    TickOnce();
    EXPECT_EQ(Settings.Volume, 50);
    EXPECT_FALSE(Settings.SoundOn);  // the last copied value stays
  }
}

TEST_F(SettingsDialogTest, ShowingAgainWhileShownKeepsTheControls) {
  Settings = TSettings{true, true, true, 50, 11};
  SettingsDialogShow();
  // No tick follows, so Settings still holds 11. If the second show reloaded the controls, the bar
  // would jump from 3 back to 11.
  SetPosition(SettingsDialog.PanelRateBar, 3);
  SettingsDialogShow();
  EXPECT_EQ(SettingsDialog.PanelRateBar.Position, 3);
  // Closing does not copy the controls itself, so the 3 that no tick picked up is dropped.
  OkClick();
  SettingsDialogShow();  // shown again after closing: controls from the settings once more
  EXPECT_EQ(SettingsDialog.PanelRateBar.Position, 11);
  EXPECT_TRUE(SettingsDialog.SyncTimer.Enabled);
}

TEST_F(SettingsDialogTest, TimerFiresOnlyOnceItsIntervalHasPassed) {
  // Started just before the 32-bit counter wraps: elapsed time is an unsigned difference.
  for (Tick start : {Tick(1000), Tick(0xFFFFFFFAu)}) {
    SCOPED_TRACE(start);
    Settings = TSettings{};
    SettingsDialog = TSettingsDialog{};
    VirtualTickSource at(start);
    services->Clock = &at;
    SettingsDialogShow();
    RunSettingsDialogTimer(start + 9);
    EXPECT_EQ(Settings.Volume, 0);
    RunSettingsDialogTimer(start + 10);
    // Volume 0 was shown as the lowest position, 1, so the first tick makes it 10.
    EXPECT_EQ(Settings.Volume, 10);
    SetPosition(SettingsDialog.VolumeBar, 4);
    RunSettingsDialogTimer(start + 19);  // 9 ms after the last tick
    EXPECT_EQ(Settings.Volume, 10);
    RunSettingsDialogTimer(start + 20);
    EXPECT_EQ(Settings.Volume, 40);
    // The local clock ends with this pass, so the services must point at the fixture's clock again
    // before that.
    services->Clock = &clock;
  }
}

TEST_F(SettingsDialogTest, TickAppliesBothFiltersToTheBitmaps) {
  SettingsDialogShow();
  // Bit 0 stands for the game box and bit 1 for the panel box. The mixed cases 1 and 2 would
  // reveal a box that drives the other bitmap.
  for (int bits = 0; bits < 4; ++bits) {
    SettingsDialog.GameFilterBox.Checked = bits & 1;
    SettingsDialog.PanelFilterBox.Checked = bits & 2;
    TickOnce();
    EXPECT_EQ(Field.StretchFilter, (bits & 1) ? sfLinear : sfNearest) << bits;
    EXPECT_EQ(PanelBitmap.StretchFilter, (bits & 2) ? sfLinear : sfNearest) << bits;
  }
}

}  // namespace
