#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/core/window_timers.h"
#include "state/uvamo.h"
#include "platform/services.h"
#include "sound/recording_audio_device.h"
#include "sound/sound.h"

namespace {

class WindowTimersTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    ResetSoundHandles();
    services->Sound = &device;
    Settings.SoundOn = true;
  }
  void TearDown() override {
    ResetSoundHandles();
    ResetGameState();
  }
  RecordingAudioDevice device;
  int relayouts = 0;
  WindowTimers timers{[this] { ++relayouts; }};
};

TEST_F(WindowTimersTest, NothingRunsBeforeACompletedStartUp) {
  Initialised = false;
  timers.AfterActivation(0);
  timers.RunDue(10000);
  EXPECT_EQ(relayouts, 0);
  EXPECT_FALSE(MusicPlaying);
}

// Start-up enables both at tick T: the sound starts at T + 1000, Timer2 re-lays out
// every second, Timer1 once more at T + 3000 and then never again. Also across the
// counter's wrap.
TEST_F(WindowTimersTest, TicksFollowTheCounter) {
  for (const uint32_t start : {5000u, 0xFFFFFE00u}) {
    SCOPED_TRACE(start);
    WindowTimers fresh{[this] { ++relayouts; }};
    relayouts = 0;
    MusicPlaying = false;
    Initialised = true;
    fresh.AfterActivation(start);
    struct Step {
      uint32_t at;
      int relayouts;
      bool music;
    };
    const std::vector<Step> steps = {
        {999, 0, false}, {1000, 1, true}, {1500, 1, true}, {2000, 2, true},
        {3000, 4, true}, {4000, 5, true}, {5000, 6, true}, {7000, 7, true},
    };
    for (const Step& step : steps) {
      fresh.RunDue(start + step.at);
      EXPECT_EQ(relayouts, step.relayouts) << "at +" << step.at;
      EXPECT_EQ(MusicPlaying, step.music) << "at +" << step.at;
    }
    // A later activation does not restart them.
    fresh.AfterActivation(start + 7500);
    fresh.RunDue(start + 8000);
    EXPECT_EQ(relayouts, 8);
  }
}

}  // namespace
