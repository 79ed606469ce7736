// The replay's audio: a recording device that starts, so every sound call of the game
// happens; files open when they are regular files of the game folder. The calls can be
// written out as the sound log, one per line.
#pragma once

#include <string>

#include "sound/recording_audio_device.h"

class ReplaySound {
 public:
  // The replay installs Device() as the services' sound device.
  ReplaySound();
  ReplaySound(const ReplaySound&) = delete;
  ReplaySound& operator=(const ReplaySound&) = delete;

  bool WriteLog(const std::string& path, std::string& error) const;
  // A recorded session whose audio never started replays with a device that fails too.
  void SetDeviceStarts(bool starts) { device_.startSucceeds = starts; }
  AudioDevice& Device() { return device_; }

 private:
  RecordingAudioDevice device_;
};
