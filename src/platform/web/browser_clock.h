// Real time in the browser. A page never blocks: every sleep hands control back to the
// browser (Emscripten's Asyncify), so the page stays responsive while the game waits for
// its frame clock. A hidden tab sleeps until it is shown again; the frame clock then
// sees one late frame, as after a stall on the desktop.
#pragma once

#include <cstdint>

#include "platform/frame_step_tick_source.h"

class BrowserMonotonicClock final : public MonotonicClock {
 public:
  // speed: how many times faster than real time the clock runs (1 for play; a
  // recording may be watched faster, its frames still beginning at their recorded steps).
  explicit BrowserMonotonicClock(int32_t speed = 1) : speed_(speed < 1 ? 1 : speed) {}
  int64_t Micros() override;
  void SleepUntil(int64_t micros) override;

  // Once after every frame: a frame that began late has not slept, and yields here all
  // the same, so the page answers the player even when the frames cannot keep up.
  void YieldOncePerFrame();
  // Real time spent sleeping so far (milliseconds), to tell the game's own work from
  // the waits.
  double SleptMillis() const { return sleptMillis_; }

 private:
  void Sleep(unsigned millis);

  int32_t speed_;
  double sleptMillis_ = 0;
  double sleptAtLastFrame_ = -1;
};
