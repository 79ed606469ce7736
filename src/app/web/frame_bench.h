// ?bench=1: every whole frame of the game loop timed in the page (the game tick, the
// event step of its pass and putting it on the canvas, without the waits for the
// frame clock), published as window.vamoBench = {frames, meanMs, maxMs, width, height}.
#pragma once

#include <cstdint>

#include "platform/web/browser_clock.h"

class FrameBench {
 public:
  explicit FrameBench(BrowserMonotonicClock& clock) : clock_(clock) {}
  // After each frame of the loop, before it yields.
  void FrameEnded();
  // After the frame's yield: the next frame's work starts here.
  void NextFrameStarts();

 private:
  BrowserMonotonicClock& clock_;
  double startedAt_ = -1;
  double sleptAtStart_ = 0;
  int64_t frames_ = 0;
  double totalMs_ = 0;
  double maxMs_ = 0;
};
