#include "sound/sound.h"

#include <algorithm>

#include "state/uvamo.h"
#include "platform/random.h"
#include "platform/rounding.h"
#include "platform/services.h"

namespace {
AudioDevice* Device() { return Services().Sound; }
}  // namespace

AudioDevice* CurrentAudioDevice() { return Device(); }

int32_t MasterVolumeOf(uint8_t volumePercent) {
  const int64_t v = RoundHalfEven(Extended(volumePercent) / Extended(100) * Extended(255));
  // Only a hand-edited settings file goes past 100 %; the device takes at most 255.
  return int32_t(std::clamp<int64_t>(v, 0, 255));
}

void InitSound() {
  if (!Device() || !Device()->Init(44100, 128, 0)) return;
  AudioDeviceStarted = true;
  MusicStream = Device()->StreamOpen(MusicFile, SoundMode2D, 0, 0);
  CollectSample = Device()->SampleLoad(SoundChannelFree, CollectSoundFile, SoundMode2D, 0, 0);
  GoalSample = Device()->SampleLoad(SoundChannelFree, GoalSoundFile, SoundMode2D, 0, 0);
  Device()->SetSFXMasterVolume(MasterVolumeOf(Settings.Volume));
  Device()->SampleSetDefaults(MusicStream, -1, 10, 128, -1);
  Device()->StreamSetMode(MusicStream, SoundLoopNormal);
  if (Settings.SoundOn) {
    Device()->StreamPlay(SoundChannelFree, MusicStream);
    MusicPlaying = true;
  }
}

void ApplySoundSetting() {
  // Before InitSound (or after a failed start) the device gets empty handles and
  // plays nothing, but the flag still follows the setting.
  if (Settings.SoundOn) {
    if (Device()) Device()->SetSFXMasterVolume(MasterVolumeOf(Settings.Volume));
    if (!MusicPlaying) {
      if (Device()) Device()->StreamPlay(SoundChannelFree, MusicStream);
      MusicPlaying = true;
    }
  } else if (MusicPlaying) {
    if (Device()) Device()->StreamStop(MusicStream);
    MusicPlaying = false;
  }
}

void PlayCollectSound() {
  if (!Settings.SoundOn) return;
  // Both draws come first, pan before volume, and only when sound is on.
  const int32_t pan = 120 + Random(16);
  const Extended scale = Extended(Settings.Volume) / Extended(100);
  const int32_t volume = int32_t(RoundHalfEven(Extended(50 + Random(50)) * scale));
  if (!Device()) return;
  Device()->SampleSetDefaults(CollectSample, -1, volume, pan, -1);
  Device()->PlaySound(SoundChannelFree, CollectSample);
}

void PlayGoalSound() {
  if (!Settings.SoundOn || !Device()) return;
  Device()->SampleSetDefaults(GoalSample, -1, Settings.Volume, 128, -1);
  Device()->PlaySound(SoundChannelFree, GoalSample);
}

void MuteAllSound() {
  if (Device()) Device()->SetMute(SoundChannelAll, true);
}

void ResetSoundHandles() {
  MusicStream = CollectSample = GoalSample = 0;
  AudioDeviceStarted = false;
}

bool SoundDeviceStarted() { return AudioDeviceStarted; }
