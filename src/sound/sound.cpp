#include "sound/sound.h"

#include "app/uvamo.h"
#include "platform/random.h"
#include "platform/rounding.h"

SoundHandle MusicStream = 0;
SoundHandle CollectSample = 0;
SoundHandle GoalSample = 0;

namespace {
AudioDevice* Device = nullptr;
}  // namespace

void SetAudioDevice(AudioDevice* device) { Device = device; }
AudioDevice* CurrentAudioDevice() { return Device; }

void PlayCollectSound() {
  if (!Form1.SoundOn) return;
  // Both draws come first, pan before volume, and only when sound is on.
  const int32_t pan = 120 + Random(16);
  const long double scale = (long double)Form1.Volume / 100.0L;
  const int32_t volume = int32_t(RoundHalfEven((50 + Random(50)) * scale));
  if (!Device) return;
  Device->SampleSetDefaults(CollectSample, -1, volume, pan, -1);
  Device->PlaySound(SoundChannelFree, CollectSample);
}

void PlayGoalSound() {
  if (!Form1.SoundOn || !Device) return;
  Device->SampleSetDefaults(GoalSample, -1, Form1.Volume, 128, -1);
  Device->PlaySound(SoundChannelFree, GoalSample);
}
