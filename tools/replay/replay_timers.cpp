/*
 * A one-shot start followed by two ticks, where the current interval_ also tells which of the two
 * is due.
 */
#include "replay_timers.h"

#include "app/uvamo.h"
#include "sound/sound.h"

void ReplayTimers::AfterActivation(uint32_t now) {
  if (enabledOnce_ || !Initialised) return;
  enabledOnce_ = enabled_ = true;
  interval_ = 1000;
  last_ = now;
}

void ReplayTimers::RunDue(uint32_t now) {
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
  if (!enabled_ || uint32_t(now - last_) < interval_) return;
  last_ = now;
  if (interval_ == 1000) {
    InitSound();
    interval_ = 2000;
  } else {
    enabled_ = false;
  }
}
