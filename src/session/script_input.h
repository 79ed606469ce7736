// A script's input events as the input of the game's event steps: each step hands over
// the events of the frames begun so far, in their recorded order (the headless replay).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "app/core/event_step.h"
#include "session/script_events.h"

class ScriptInput final : public InputSource {
 public:
  // events: sorted by frame, kept alive by the caller; framesBegun: the frames begun so far.
  ScriptInput(const std::vector<ScriptEvent>& events, std::function<int64_t()> framesBegun)
      : events_(events), framesBegun_(std::move(framesBegun)) {}

  void HandleStepInput() override;
  // A "screen" event resized the game screen: the window takes the same size too.
  void SetScreenResizer(std::function<void(int32_t width, int32_t height)> resize) { resize_ = std::move(resize); }
  // Every event has been handed over.
  bool Finished() const { return next_ >= events_.size(); }

 private:
  const std::vector<ScriptEvent>& events_;
  std::function<int64_t()> framesBegun_;
  std::function<void(int32_t, int32_t)> resize_;
  size_t next_ = 0;
};
