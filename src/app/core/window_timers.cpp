/*
 * Turns tick readings into delayed window work: the timers are armed once, then polled.
 */
#include "app/core/window_timers.h"

#include "sound/sound.h"

void WindowTimers::AfterActivation(uint32_t now) {
  if (enabledOnce_ || !Initialised) return;
  enabledOnce_ = true;
  timer1_ = TTimer{true, 1000, now};
  timer2_ = TTimer{true, 1000, now};
}

void WindowTimers::RunDue(uint32_t now) {
  if (timer1_.Due(now)) {
    timer1_.LastTick = now;
    // The interval doubles as the state: 1000 means the first tick, 2000 the second.
    if (timer1_.Interval == 1000) {
      InitSound();
      timer1_.Interval = 2000;
    } else {
      timer1_.Enabled = false;
      if (relayout_) relayout_();
    }
  }
  if (timer2_.Due(now)) {
    timer2_.LastTick = now;
    if (relayout_) relayout_();
  }
}
