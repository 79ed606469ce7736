// An audio device that plays nothing and writes down every call, one line each: the
// name and the arguments as passed (for example "SetSFXMasterVolume 128"). Tests check
// the game's calls with it, and vamo-replay logs them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/audio_device.h"

class RecordingAudioDevice final : public AudioDevice {
 public:
  std::vector<std::string> calls;
  // Whether Init reports a started device.
  bool startSucceeds = true;
  // Whether a file opens; by default every file does. A file that does not open (or
  // any file before a started Init) gives the empty handle, as a real device would.
  std::function<bool(const std::string&)> fileOpens;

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

  // The calls whose line starts with name followed by a space.
  std::vector<std::string> CallsNamed(const std::string& name) const;

 private:
  SoundHandle Open(const std::string& file);
  void Record(const std::string& name, std::initializer_list<std::string> args);

  bool started_ = false;
  SoundHandle lastHandle_ = 0;
};
