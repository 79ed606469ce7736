// The main window's start-up timer on the virtual clock. Start-up enables it with a
// 1000 ms interval; its first tick starts the sound and stretches the interval to
// 2000 ms, its second would re-lay the window out and switches it off. Headless there
// is no layout, so the re-layout ticks (this timer's second and the every-second one)
// change nothing and are not modelled. Ticks run in the loop's event step after the
// input events, as a window system delivers timer messages last.
#pragma once

#include <cstdint>

class ReplayTimers {
 public:
  // After each activation of the main window: the first completed start-up enables
  // the timer at tick now.
  void AfterActivation(uint32_t now);
  // In the event step: runs the tick that is due at tick now, if any.
  void RunDue(uint32_t now);

 private:
  bool enabledOnce_ = false;
  bool enabled_ = false;
  uint32_t interval_ = 1000;
  uint32_t last_ = 0;
};
