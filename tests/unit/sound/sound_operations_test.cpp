// The game's sound calls, checked on a device that records them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/uvamo.h"
#include "platform/random.h"
#include "platform/services.h"
#include "sound/recording_audio_device.h"
#include "sound/sound.h"

namespace {

using Calls = std::vector<std::string>;

// The device keeps calls as lines of text, so a test can compare a whole list, order included. The
// expected numbers below rest on the volume of 50 set here.
class SoundOperationsTest : public ::testing::Test {
 protected:
  // Installed for each test, taken away after it.
  ScopedServices services;

  void SetUp() override {
    ResetGameState();
    ResetSoundHandles();
    services->Sound = &audio;
    Settings.SoundOn = true;
    Settings.Volume = 50;
  }
  void TearDown() override {
    ResetSoundHandles();
  }
  // InitSound, then forget its calls so a test sees only what follows.
  void Started() {
    // With sound on this also starts the music, so such a test begins with MusicPlaying set and
    // handles 1, 2 and 3 open.
    InitSound();
    audio.calls.clear();
  }

  RecordingAudioDevice audio;
};

TEST_F(SoundOperationsTest, InitSoundOpensAllThreeThenStartsTheMusic) {
  InitSound();
  // Handles are numbered in the order of opening: music 1, collect 2, goal 3. The master volume is
  // 128 because 50% of 255 is 127.5, which rounds to the even neighbour.
  EXPECT_EQ(audio.calls, (Calls{"Init 44100 128 0", "StreamOpen Hang/menu.ogg 8192 0 0",
                                "SampleLoad -1 Hang/talal.wav 8192 0 0", "SampleLoad -1 Hang/drip.wav 8192 0 0",
                                "SetSFXMasterVolume 128", "SampleSetDefaults 1 -1 10 128 -1", "StreamSetMode 1 2",
                                "StreamPlay -1 1"}));
  EXPECT_EQ(MusicStream, 1);
  EXPECT_EQ(CollectSample, 2);
  EXPECT_EQ(GoalSample, 3);
  EXPECT_TRUE(MusicPlaying);
}

TEST_F(SoundOperationsTest, InitSoundWithSoundOffSetsTheVolumeButPlaysNothing) {
  Settings.SoundOn = false;
  Settings.Volume = 30;
  InitSound();
  EXPECT_EQ(audio.CallsNamed("SetSFXMasterVolume"), Calls{"SetSFXMasterVolume 76"});
  EXPECT_TRUE(audio.CallsNamed("StreamPlay").empty());
  EXPECT_FALSE(MusicPlaying);
}

TEST_F(SoundOperationsTest, AFailedStartOpensNothingAndKeepsTheMusicFlag) {
  // Both starting values are tried, since a reset to false would go unnoticed if the flag were
  // false already.
  for (bool playingBefore : {false, true}) {
    audio.calls.clear();
    audio.startSucceeds = false;
    MusicPlaying = playingBefore;
    InitSound();
    EXPECT_EQ(audio.calls, Calls{"Init 44100 128 0"});
    EXPECT_EQ(MusicStream, 0);
    EXPECT_EQ(CollectSample, 0);
    EXPECT_EQ(GoalSample, 0);
    EXPECT_EQ(MusicPlaying, playingBefore);
  }
}

TEST_F(SoundOperationsTest, MasterVolumeRoundsHalvesToEven) {
  const struct {
    int volume;
    int master;
  } table[] = {{0, 0},     {10, 26},   {20, 51},   {30, 76},   {40, 102},  {50, 128},
               {60, 153},  {70, 178},  {80, 204},  {90, 230},  {100, 255}, {101, 255}, {255, 255}};
  // The rule is 255 × volume / 100 with halves going to the even neighbour: 10 gives 25.5 and so
  // 26, but 30 gives 76.5 and so 76. Settings above 100 stay at 255.
  for (const auto& row : table) EXPECT_EQ(MasterVolumeOf(uint8_t(row.volume)), row.master) << row.volume;
}

TEST_F(SoundOperationsTest, ActivationsFollowTheSetting) {
  Settings.SoundOn = false;
  // InitSound opens the music even with sound off, so the later StreamPlay already has handle 1 to
  // play.
  Started();
  // Ticking sound on: the volume, then the music once; a second activation does not
  // start it twice.
  Settings.SoundOn = true;
  Settings.Volume = 70;
  ApplySoundSetting();
  ApplySoundSetting();
  EXPECT_EQ(audio.calls, (Calls{"SetSFXMasterVolume 178", "StreamPlay -1 1", "SetSFXMasterVolume 178"}));
  // Unticking it stops the music once and leaves the master volume alone.
  audio.calls.clear();
  Settings.SoundOn = false;
  ApplySoundSetting();
  ApplySoundSetting();
  EXPECT_EQ(audio.calls, Calls{"StreamStop 1"});
  EXPECT_FALSE(MusicPlaying);
}

TEST_F(SoundOperationsTest, ActivationBeforeInitSoundSetsTheFlagAndInitStartsTheMusicAnyway) {
  ApplySoundSetting();
  // The stream is not open yet, so the play call carries handle 0, yet the flag is set. InitSound
  // must not skip its own start because of that flag, or the opened music would stay silent.
  EXPECT_EQ(audio.calls, (Calls{"SetSFXMasterVolume 128", "StreamPlay -1 0"}));
  EXPECT_TRUE(MusicPlaying);
  audio.calls.clear();
  InitSound();
  EXPECT_EQ(audio.CallsNamed("StreamPlay"), Calls{"StreamPlay -1 1"});
}

TEST_F(SoundOperationsTest, CollectSoundDrawsPanThenVolume) {
  Started();
  // Random(50) gives 0 to 49, so the volume is 50 to 99 before scaling. At 50% the top is 49.5,
  // which rounds to 50; at 10% it is 9.9, which rounds to 10.
  const struct {
    int volumePercent;
    int lowest, highest;
  } table[] = {{100, 50, 99}, {50, 25, 50}, {10, 5, 10}};
  for (const auto& row : table) {
    Settings.Volume = uint8_t(row.volumePercent);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      // The test draws the expected values itself, then sets the same seed again so that
      // PlayCollectSound meets the same numbers. Drawing the volume before the pan would give
      // other values.
      RandSeed(seed);
      const int32_t pan = 120 + Random(16);
      const int32_t volume = int32_t(std::llrint((50 + Random(50)) * ((long double)row.volumePercent / 100.0L)));
      RandSeed(seed);
      audio.calls.clear();
      PlayCollectSound();
      ASSERT_EQ(audio.calls, (Calls{"SampleSetDefaults 2 -1 " + std::to_string(volume) + " " + std::to_string(pan) +
                                        " -1",
                                    "PlaySound -1 2"}))
          << "seed " << seed;
      EXPECT_GE(volume, row.lowest);
      EXPECT_LE(volume, row.highest);
      EXPECT_GE(pan, 120);
      EXPECT_LE(pan, 135);
    }
  }
}

TEST_F(SoundOperationsTest, GoalSoundPlaysCentredAtTheVolumeSetting) {
  Started();
  // Changed after InitSound, so the effect has to read the setting when it plays. The 70 goes out
  // as it is, not scaled to 255 like the master volume.
  Settings.Volume = 70;
  PlayGoalSound();
  EXPECT_EQ(audio.calls, (Calls{"SampleSetDefaults 3 -1 70 128 -1", "PlaySound -1 3"}));
}

TEST_F(SoundOperationsTest, SoundOffPlaysNoEffectAndDrawsNoRandomNumber) {
  Started();
  Settings.SoundOn = false;
  RandSeed(1234);
  PlayCollectSound();
  PlayGoalSound();
  EXPECT_TRUE(audio.calls.empty());
  // Had PlayCollectSound drawn before looking at the setting, the seed would have moved on.
  EXPECT_EQ(CurrentRandSeed(), 1234u);
}

TEST_F(SoundOperationsTest, AMissingFileSilencesOnlyItsSound) {
  audio.fileOpens = [](const std::string& file) { return file != GoalSoundFile; };
  InitSound();
  EXPECT_NE(MusicStream, 0);
  EXPECT_NE(CollectSample, 0);
  EXPECT_EQ(GoalSample, 0);
  audio.calls.clear();
  PlayCollectSound();
  PlayGoalSound();
  // The goal effect goes to the device with the empty handle, which plays nothing.
  const Calls plays = audio.CallsNamed("PlaySound");
  EXPECT_EQ(plays, (Calls{"PlaySound -1 " + std::to_string(CollectSample), "PlaySound -1 0"}));
  EXPECT_TRUE(MusicPlaying);
}

TEST_F(SoundOperationsTest, MuteSilencesEveryChannel) {
  Started();
  MuteAllSound();
  EXPECT_EQ(audio.calls, Calls{"SetMute -3 1"});
}

}  // namespace
