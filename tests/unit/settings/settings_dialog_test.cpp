#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/uvamo.h"
#include "platform/tick_counter.h"
#include "settings/settings_dialog.h"
#include "settings/settings_file.h"

namespace {

class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Form2 = TForm2{};
    SetTickSource(&clock);
  }
  void TearDown() override { SetTickSource(nullptr); }
  // One timer tick that is certainly due.
  void TickOnce() {
    clock.Advance(Form2.Timer1.Interval);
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
  std::filesystem::remove_all(dir);

  Form2.Show();
  EXPECT_TRUE(Form2.Visible);
  EXPECT_TRUE(Form2.Timer1.Enabled);
  EXPECT_TRUE(Form2.CheckBox1.Checked);
  EXPECT_EQ(Form2.TrackBar1.Position, 5);
  EXPECT_FALSE(Form2.CheckBox2.Checked);
  EXPECT_TRUE(Form2.CheckBox3.Checked);
  EXPECT_EQ(Form2.TrackBar2.Position, 7);
  EXPECT_EQ(Form1.Volume, 55);  // not before the timer fires
  TickOnce();
  EXPECT_EQ(Form1.Volume, 50);
  EXPECT_TRUE(Form1.SoundOn);
  EXPECT_FALSE(Form1.GameFilter);
  EXPECT_TRUE(Form1.PanelFilter);
  EXPECT_EQ(Form1.PanelRate, 7);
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
    Form2 = TForm2{};
    Form1.Volume = c.volume;
    Form1.PanelRate = c.rate;
    Form2.Show();
    EXPECT_EQ(Form2.TrackBar1.Position, c.shownVolume);
    EXPECT_EQ(Form2.TrackBar2.Position, c.shownRate);
    TickOnce();
    EXPECT_EQ(Form1.Volume, c.volumeAfter);
    EXPECT_EQ(Form1.PanelRate, c.rateAfter);
  }
}

TEST_F(SettingsDialogTest, TrackBarsClampAnyPosition) {
  const struct {
    int64_t set;
    int bar1, bar2;
  } cases[] = {{-5, 1, 1}, {0, 1, 1}, {1, 1, 1}, {7, 7, 7}, {10, 10, 10}, {11, 10, 11},
               {20, 10, 20}, {21, 10, 20}, {int64_t(1) << 40, 10, 20}, {-(int64_t(1) << 40), 1, 1}};
  for (const auto& c : cases) {
    Form2.TrackBar1.SetPosition(c.set);
    Form2.TrackBar2.SetPosition(c.set);
    EXPECT_EQ(Form2.TrackBar1.Position, c.bar1) << c.set;
    EXPECT_EQ(Form2.TrackBar2.Position, c.bar2) << c.set;
  }
}

TEST_F(SettingsDialogTest, PresetsSetFourSettingsAndLeaveTheVolume) {
  const struct {
    void (TForm2::*button)();
    bool sound, game, panel;
    uint8_t rate;
  } cases[] = {
      {&TForm2::Button1Click, false, false, false, 1},
      {&TForm2::Button2Click, true, true, false, 11},
      {&TForm2::Button3Click, true, true, true, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.rate));
    Form1 = TForm1{!c.sound, !c.game, !c.panel, 70, 5};
    Form2 = TForm2{};
    Form2.Show();
    (Form2.*c.button)();
    // The settings change at once and the controls show them.
    EXPECT_EQ(Form1.SoundOn, c.sound);
    EXPECT_EQ(Form1.GameFilter, c.game);
    EXPECT_EQ(Form1.PanelFilter, c.panel);
    EXPECT_EQ(Form1.PanelRate, c.rate);
    EXPECT_EQ(Form1.Volume, 70);
    EXPECT_EQ(Form2.CheckBox1.Checked, c.sound);
    EXPECT_EQ(Form2.CheckBox2.Checked, c.game);
    EXPECT_EQ(Form2.CheckBox3.Checked, c.panel);
    EXPECT_EQ(Form2.TrackBar1.Position, 7);
    EXPECT_EQ(Form2.TrackBar2.Position, c.rate);
    TickOnce();
    EXPECT_EQ(Form1.Volume, 70);
    EXPECT_EQ(Form1.PanelRate, c.rate);
  }
}

TEST_F(SettingsDialogTest, OkAndFrameCloseHideAndStopTheTimer) {
  for (void (TForm2::*close)() : {&TForm2::Button4Click, &TForm2::FormClose}) {
    Form1 = TForm1{true, false, false, 50, 11};
    Form2 = TForm2{};
    Form2.Show();
    Form2.CheckBox1.Checked = false;  // the player unticks "Hang"...
    TickOnce();
    EXPECT_FALSE(Form1.SoundOn);
    (Form2.*close)();
    EXPECT_FALSE(Form2.Visible);
    EXPECT_FALSE(Form2.Timer1.Enabled);
    Form2.TrackBar1.SetPosition(2);  // ...and nothing reaches the settings after closing
    TickOnce();
    EXPECT_EQ(Form1.Volume, 50);
    EXPECT_FALSE(Form1.SoundOn);  // the last copied value stays
  }
}

TEST_F(SettingsDialogTest, ShowingAgainWhileShownKeepsTheControls) {
  Form1 = TForm1{true, true, true, 50, 11};
  Form2.Show();
  Form2.TrackBar2.SetPosition(3);
  Form2.Show();
  EXPECT_EQ(Form2.TrackBar2.Position, 3);
  Form2.Button4Click();
  Form2.Show();  // shown again after closing: controls from the settings once more
  EXPECT_EQ(Form2.TrackBar2.Position, 11);
  EXPECT_TRUE(Form2.Timer1.Enabled);
}

TEST_F(SettingsDialogTest, TimerFiresOnlyOnceItsIntervalHasPassed) {
  // Started just before the 32-bit counter wraps: elapsed time is an unsigned difference.
  for (Tick start : {Tick(1000), Tick(0xFFFFFFFAu)}) {
    SCOPED_TRACE(start);
    Form1 = TForm1{};
    Form2 = TForm2{};
    VirtualTickSource at(start);
    SetTickSource(&at);
    Form2.Show();
    RunSettingsDialogTimer(start + 9);
    EXPECT_EQ(Form1.Volume, 0);
    RunSettingsDialogTimer(start + 10);
    EXPECT_EQ(Form1.Volume, 10);
    Form2.TrackBar1.SetPosition(4);
    RunSettingsDialogTimer(start + 19);  // 9 ms after the last tick
    EXPECT_EQ(Form1.Volume, 10);
    RunSettingsDialogTimer(start + 20);
    EXPECT_EQ(Form1.Volume, 40);
    SetTickSource(&clock);
  }
}

TEST_F(SettingsDialogTest, TickAppliesBothFiltersToTheBitmaps) {
  Form2.Show();
  for (int bits = 0; bits < 4; ++bits) {
    Form2.CheckBox2.Checked = bits & 1;
    Form2.CheckBox3.Checked = bits & 2;
    TickOnce();
    EXPECT_EQ(Field.StretchFilter, (bits & 1) ? sfLinear : sfNearest) << bits;
    EXPECT_EQ(PanelBitmap.StretchFilter, (bits & 2) ? sfLinear : sfNearest) << bits;
  }
}

}  // namespace
