#include "sound/sound.h"

#include <algorithm>

#include "app/uvamo.h"
#include "platform/random.h"
#include "platform/rounding.h"

SoundHandle MusicStream = 0;
SoundHandle CollectSample = 0;
SoundHandle GoalSample = 0;

namespace {
AudioDevice* Device = nullptr;
bool DeviceStarted = false;
}  // namespace

void SetAudioDevice(AudioDevice* device) {
  Device = device;
  DeviceStarted = false;
}
AudioDevice* CurrentAudioDevice() { return DeviceStarted ? Device : nullptr; }

int32_t MasterVolumeOf(uint8_t volumePercent) {
  const int64_t v = RoundHalfEven((long double)volumePercent / 100.0L * 255.0L);
  // Only a hand-edited settings file goes past 100 %; the device takes at most 255.
  return int32_t(std::clamp<int64_t>(v, 0, 255));
}

void InitSound() {
  if (!Device || !Device->Init(44100, 128, 0)) return;
  DeviceStarted = true;
  MusicStream = Device->StreamOpen(MusicFile, SoundMode2D, 0, 0);
  CollectSample = Device->SampleLoad(SoundChannelFree, CollectSoundFile, SoundMode2D, 0, 0);
  GoalSample = Device->SampleLoad(SoundChannelFree, GoalSoundFile, SoundMode2D, 0, 0);
  Device->SetSFXMasterVolume(MasterVolumeOf(Form1.Volume));
  Device->SampleSetDefaults(MusicStream, -1, 10, 128, -1);
  Device->StreamSetMode(MusicStream, SoundLoopNormal);
  if (Form1.SoundOn) {
    Device->StreamPlay(SoundChannelFree, MusicStream);
    MusicPlaying = true;
  }
}

void ApplySoundSetting() {
  AudioDevice* device = CurrentAudioDevice();
  if (Form1.SoundOn) {
    if (device) device->SetSFXMasterVolume(MasterVolumeOf(Form1.Volume));
    if (!MusicPlaying) {
      if (device) device->StreamPlay(SoundChannelFree, MusicStream);
      MusicPlaying = true;
    }
  } else if (MusicPlaying) {
    if (device) device->StreamStop(MusicStream);
    MusicPlaying = false;
  }
}

void PlayCollectSound() {
  if (!Form1.SoundOn) return;
  // Both draws come first, pan before volume, and only when sound is on.
  const int32_t pan = 120 + Random(16);
  const long double scale = (long double)Form1.Volume / 100.0L;
  const int32_t volume = int32_t(RoundHalfEven((50 + Random(50)) * scale));
  AudioDevice* device = CurrentAudioDevice();
  if (!device) return;
  device->SampleSetDefaults(CollectSample, -1, volume, pan, -1);
  device->PlaySound(SoundChannelFree, CollectSample);
}

void PlayGoalSound() {
  AudioDevice* device = CurrentAudioDevice();
  if (!Form1.SoundOn || !device) return;
  device->SampleSetDefaults(GoalSample, -1, Form1.Volume, 128, -1);
  device->PlaySound(SoundChannelFree, GoalSample);
}

void MuteAllSound() {
  if (AudioDevice* device = CurrentAudioDevice()) device->SetMute(SoundChannelAll, true);
}
