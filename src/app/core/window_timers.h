// The main window's two timers, run on the game's millisecond counter so that a
// recorded session and its replay fire them in the same event steps. Start-up enables
// both with a 1000 ms interval. Timer1's first tick starts the sound and stretches its
// interval to 2000 ms; its second re-lays the window out and switches it off. Timer2
// re-lays the window out every second. Ticks run in the loop's event step after the
// input events, as a window system delivers timer messages last.
#pragma once

#include <cstdint>
#include <functional>

#include "state/uvamo.h"

class WindowTimers {
 public:
  // relayout: the window's periodic re-layout (headless there is none).
  explicit WindowTimers(std::function<void()> relayout = nullptr) : relayout_(std::move(relayout)) {}

  // After each activation of the main window: the first completed start-up enables
  // the timers at tick now.
  void AfterActivation(uint32_t now);
  // In the event step: runs the ticks that are due at tick now, if any.
  void RunDue(uint32_t now);

 private:
  std::function<void()> relayout_;
  bool enabledOnce_ = false;
  TTimer timer1_;
  TTimer timer2_;
};
