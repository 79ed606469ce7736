// The audio library as the game uses it: one streamed, looping music file and two
// samples. Every call accepts an empty handle and an unstarted device and then does
// nothing. The SDL_mixer device implements it; tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>

#include "state/uvamo.h"  // SoundHandle: 0 is the empty handle

inline constexpr int32_t SoundChannelFree = -1;
inline constexpr int32_t SoundChannelAll = -3;
inline constexpr int32_t SoundMode2D = 8192;
inline constexpr int32_t SoundLoopNormal = 2;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Init(int32_t mixRate, int32_t channels, int32_t flags) = 0;
  virtual SoundHandle StreamOpen(const std::string& file, int32_t mode, int32_t offset, int32_t length) = 0;
  virtual SoundHandle SampleLoad(int32_t slot, const std::string& file, int32_t mode, int32_t offset, int32_t length) = 0;
  virtual void SetSFXMasterVolume(int32_t volume) = 0;
  virtual void SampleSetDefaults(SoundHandle sound, int32_t frequency, int32_t volume, int32_t pan, int32_t priority) = 0;
  virtual void StreamSetMode(SoundHandle stream, int32_t mode) = 0;
  virtual void StreamPlay(int32_t channel, SoundHandle stream) = 0;
  virtual void StreamStop(SoundHandle stream) = 0;
  virtual void PlaySound(int32_t channel, SoundHandle sample) = 0;
  virtual void SetMute(int32_t channel, bool mute) = 0;
};

// The device the sound operations talk to: the installed services' Sound
// (platform/services.h). Every operation reaches it, and until its Init has succeeded
// it does nothing. Without one, nothing is called.
AudioDevice* CurrentAudioDevice();
