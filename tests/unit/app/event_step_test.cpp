#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/core/event_step.h"
#include "app/core/window_timers.h"
#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "settings/settings_dialog.h"

namespace {

class StepInput final : public InputSource {
 public:
  explicit StepInput(std::function<void()> handle) : handle_(std::move(handle)) {}
  void HandleStepInput() override { handle_(); }

 private:
  std::function<void()> handle_;
};

class EventStepTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    SettingsDialog = TSettingsDialog{};
    services->Clock = &clock;
  }
  void TearDown() override {
    SettingsDialog = TSettingsDialog{};
    ResetGameState();
  }
  VirtualTickSource clock{1000};
  WindowTimers timers;
};

// A setting changed on the dialog by a step's input reaches the game's settings in that
// same step once the dialog's timer is due, whatever hosts the step (the window, the
// playback or the replay): the timer runs after the input.
TEST_F(EventStepTest, TheDialogTimerSeesTheStepsOwnInput) {
  Settings.SoundOn = false;
  SettingsDialogShow();
  SettingsDialog.SoundBox.Checked = false;
  clock.Advance(SettingsDialog.SyncTimer.Interval);
  StepInput input([] { SettingsDialog.SoundBox.Checked = true; });
  RunEventStep(input, timers);
  EXPECT_TRUE(Settings.SoundOn);
}

// Shown in the step, the dialog's timer starts counting there and fires a step later.
TEST_F(EventStepTest, ADialogShownInTheStepFiresItsTimerLater) {
  Settings.SoundOn = true;
  StepInput show([] {
    SettingsDialogShow();
    SettingsDialog.SoundBox.Checked = false;
  });
  RunEventStep(show, timers);
  EXPECT_TRUE(Settings.SoundOn);
  clock.Advance(SettingsDialog.SyncTimer.Interval);
  StepInput nothing([] {});
  RunEventStep(nothing, timers);
  EXPECT_FALSE(Settings.SoundOn);
}
}  // namespace
