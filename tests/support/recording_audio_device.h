// An audio device that records every call, for tests of the sound calls' order.
#pragma once

#include <string>
#include <vector>

#include "sound/audio_device.h"

class RecordingAudioDevice final : public AudioDevice {
 public:
  std::vector<std::string> calls;

  bool Init(int32_t, int32_t, int32_t) override { calls.push_back("Init"); return true; }
  SoundHandle StreamOpen(const std::string& f, int32_t, int32_t, int32_t) override {
    calls.push_back("StreamOpen " + f);
    return 1;
  }
  SoundHandle SampleLoad(int32_t, const std::string& f, int32_t, int32_t, int32_t) override {
    calls.push_back("SampleLoad " + f);
    return 2;
  }
  void SetSFXMasterVolume(int32_t v) override { calls.push_back("MasterVolume " + std::to_string(v)); }
  void SampleSetDefaults(SoundHandle s, int32_t, int32_t volume, int32_t pan, int32_t) override {
    calls.push_back("SetDefaults " + std::to_string(s) + " vol " + std::to_string(volume) + " pan " + std::to_string(pan));
  }
  void StreamSetMode(SoundHandle s, int32_t m) override { calls.push_back("StreamSetMode " + std::to_string(s) + " " + std::to_string(m)); }
  void StreamPlay(int32_t, SoundHandle s) override { calls.push_back("StreamPlay " + std::to_string(s)); }
  void StreamStop(SoundHandle s) override { calls.push_back("StreamStop " + std::to_string(s)); }
  void PlaySound(int32_t, SoundHandle s) override { calls.push_back("PlaySound " + std::to_string(s)); }
  void SetMute(int32_t c, bool m) override { calls.push_back("SetMute " + std::to_string(c) + (m ? " on" : " off")); }
};
