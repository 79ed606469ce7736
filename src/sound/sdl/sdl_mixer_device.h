// The audio device over SDL2_mixer: 44100 Hz, stereo, one streamed looping music and
// samples held in memory, a master volume over everything and per-sample defaults.
// Before a successful Init, and for the empty or an unknown handle, every call does
// nothing; no sound device or a missing or broken file gives silence, never a message.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sound/audio_device.h"

struct _Mix_Music;
struct Mix_Chunk;

// Larger sound files are refused: no sound of the game comes near it.
inline constexpr uint64_t MaxSoundFileBytes = uint64_t(64) << 20;
// And so are sounds that would take more than this decoded (sound/sound_file_check.h).
// An effect is decoded whole: 16 MiB is some 95 s, the game's longest effect 1.2 s
// (212 KB). The music streams, but its length is bounded too: 256 MiB is some 25
// minutes, the game's music 32 s (5.6 MB).
inline constexpr uint64_t MaxDecodedSampleBytes = uint64_t(16) << 20;
inline constexpr uint64_t MaxDecodedMusicBytes = uint64_t(256) << 20;

class SdlMixerAudioDevice final : public AudioDevice {
 public:
  SdlMixerAudioDevice() = default;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;
  // Stops everything, frees the sounds and closes the audio device; destroy it before
  // SDL_Quit.
  ~SdlMixerAudioDevice() override;

  bool Init(int32_t mixRate, int32_t channels, int32_t flags) override;
  SoundHandle StreamOpen(const std::string& file, int32_t mode, int32_t offset, int32_t length) override;
  SoundHandle SampleLoad(int32_t slot, const std::string& file, int32_t mode, int32_t offset, int32_t length) override;
  void SetSFXMasterVolume(int32_t volume) override;
  void SampleSetDefaults(SoundHandle sound, int32_t frequency, int32_t volume, int32_t pan, int32_t priority) override;
  void StreamSetMode(SoundHandle stream, int32_t mode) override;
  void StreamPlay(int32_t channel, SoundHandle stream) override;
  void StreamStop(SoundHandle stream) override;
  void PlaySound(int32_t channel, SoundHandle sample) override;
  void SetMute(int32_t channel, bool mute) override;

  bool Started() const { return started_; }

 private:
  struct Sound {
    std::string fileBytes;  // a streamed music decodes from these while it plays
    _Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
    int32_t volume = 255;  // defaults for the next play, 0..255
    int32_t pan = 128;     // 0 left .. 255 right
    bool loop = false;
  };
  Sound* Find(SoundHandle handle, bool music);
  SoundHandle Keep(Sound sound);
  void ApplyMasterVolume();

  bool started_ = false;
  bool muted_ = false;
  int32_t masterVolume_ = 255;
  SoundHandle lastHandle_ = 0;
  std::map<SoundHandle, Sound> sounds_;
};
