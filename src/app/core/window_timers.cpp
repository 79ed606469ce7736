#include "app/core/window_timers.h"

#include "state/uvamo.h"
#include "sound/sound.h"

void WindowTimers::AfterActivation(uint32_t now) {
  if (enabledOnce_ || !Initialised) return;
  enabledOnce_ = true;
  timer1_ = Timer{true, 1000, now};
  timer2_ = Timer{true, 1000, now};
}

void WindowTimers::RunDue(uint32_t now) {
  if (timer1_.Due(now)) {
    timer1_.last = now;
    if (timer1_.interval == 1000) {
      InitSound();
      timer1_.interval = 2000;
    } else {
      timer1_.enabled = false;
      if (relayout_) relayout_();
    }
  }
  if (timer2_.Due(now)) {
    timer2_.last = now;
    if (relayout_) relayout_();
  }
}
