/*
 * Stands in for a real audio device by turning each call into a text line in calls and handing out
 * made-up handles. Init decides whether later opens can succeed; the other calls are recorded
 * whatever the state or handle.
 */
#include "sound/recording_audio_device.h"

namespace {
std::string Num(int32_t v) { return std::to_string(v); }
}  // namespace

// Joins name and arguments with single spaces, unquoted: StreamPlay on channel -1 with handle 1
// becomes "StreamPlay -1 1".
void RecordingAudioDevice::Record(const std::string& name, std::initializer_list<std::string> args) {
  std::string line = name;
  for (const std::string& a : args) line += " " + a;
  calls.push_back(std::move(line));
}

SoundHandle RecordingAudioDevice::Open(const std::string& file) {
  // An unset fileOpens accepts every file. A refused open uses up no number.
  if (!started_ || (fileOpens && !fileOpens(file))) return 0;
  // Streams and samples share one counter that starts at 1, so no handle repeats or equals the
  // empty 0.
  return ++lastHandle_;
}

bool RecordingAudioDevice::Init(int32_t mixRate, int32_t channels, int32_t flags) {
  Record("Init", {Num(mixRate), Num(channels), Num(flags)});
  // Once started it stays started: a later Init with startSucceeds false returns false, yet files
  // still open.
  started_ = started_ || startSucceeds;
  return startSucceeds;
}

SoundHandle RecordingAudioDevice::StreamOpen(const std::string& file, int32_t mode, int32_t offset, int32_t length) {
  // Recorded before the open is tried, so refused files appear in calls too.
  Record("StreamOpen", {file, Num(mode), Num(offset), Num(length)});
  return Open(file);
}

SoundHandle RecordingAudioDevice::SampleLoad(int32_t slot, const std::string& file, int32_t mode, int32_t offset,
                                             int32_t length) {
  Record("SampleLoad", {Num(slot), file, Num(mode), Num(offset), Num(length)});
  return Open(file);
}

void RecordingAudioDevice::SetSFXMasterVolume(int32_t volume) { Record("SetSFXMasterVolume", {Num(volume)}); }

void RecordingAudioDevice::SampleSetDefaults(SoundHandle sound, int32_t frequency, int32_t volume, int32_t pan,
                                             int32_t priority) {
  Record("SampleSetDefaults", {Num(sound), Num(frequency), Num(volume), Num(pan), Num(priority)});
}

void RecordingAudioDevice::StreamSetMode(SoundHandle stream, int32_t mode) {
  Record("StreamSetMode", {Num(stream), Num(mode)});
}
void RecordingAudioDevice::StreamPlay(int32_t channel, SoundHandle stream) {
  Record("StreamPlay", {Num(channel), Num(stream)});
}
void RecordingAudioDevice::StreamStop(SoundHandle stream) { Record("StreamStop", {Num(stream)}); }
void RecordingAudioDevice::PlaySound(int32_t channel, SoundHandle sample) {
  Record("PlaySound", {Num(channel), Num(sample)});
}
void RecordingAudioDevice::SetMute(int32_t channel, bool mute) { Record("SetMute", {Num(channel), mute ? "1" : "0"}); }

// The added space keeps "Stream" from matching "StreamOpen 1"; matches come back in call order.
std::vector<std::string> RecordingAudioDevice::CallsNamed(const std::string& name) const {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.rfind(name + " ", 0) == 0) out.push_back(c);
  return out;
}
