// Playing a recorded session back in the window (vamo --play FILE): the recording's
// seed and start tick, its frames at their recorded steps and pace, and its input
// events handed to the game in the event steps that handled them when it was
// recorded. The player's own keys and clicks do not reach the game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/frame_step_tick_source.h"
#include "session/recorded_script.h"

class SessionPlayer {
 public:
  // Reads and checks the recording; false with a message naming the line.
  bool Load(const std::string& path, std::string& error);

  // The tick at which the window's clock must start: build the FrameStepTickSource
  // with it, then Attach. A script without a start tick starts where vamo-replay does.
  uint32_t StartTick() const;
  // Makes the clock follow the recording's steps. Call before the first FormActivate.
  void Attach(FrameStepTickSource& clock);
  // The recording's seed, for every start-up while it plays (the services' Seed).
  uint32_t Seed() const;

  // In each event step of the game loop: hands over the recorded events of the
  // frames begun so far, in their recorded order.
  void DispatchDue(int64_t framesBegun);
  // The recorded session resized its game screen: the window takes the same size, so
  // layers and pointer land where they did. Without it only the game's size changes.
  void SetScreenResizer(std::function<void(int32_t width, int32_t height)> resize) { resize_ = std::move(resize); }
  // The game screen's size at the recording's start-up (none when it does not say).
  std::optional<std::pair<int32_t, int32_t>> StartScreen() const { return script_.screen; }
  // Every recorded event has been handed over.
  bool Finished() const { return next_ >= script_.events.size(); }
  // The session's length as the recording gives it ("frames N"), if it does.
  std::optional<int64_t> RecordedFrames() const { return script_.frames; }

  // The error box showed text during the playback: part of the state report.
  void ErrorShown(const std::string& text) { errors_.push_back(text); }
  // At the end of the playback: the state as vamo-replay prints it, into path. False
  // with a message when it cannot be written.
  bool WriteReport(const std::string& path, int64_t framesBegun, std::string& error) const;

  // The player's own key during playback: only Esc, which ends the playback, counts;
  // closing the window ends it as well. Everything else is ignored.
  static bool EndsPlayback(uint16_t key);

 private:
  RecordedScript script_;
  size_t next_ = 0;
  std::function<void(int32_t, int32_t)> resize_;
  std::vector<std::string> errors_;
};
