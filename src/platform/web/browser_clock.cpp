#include "platform/web/browser_clock.h"

#include <emscripten.h>

#include "platform/web/page_bridge.h"

namespace {
// How often a hidden tab looks whether it is shown again.
constexpr int HiddenPollMillis = 100;

int64_t RealMicros() { return int64_t(emscripten_get_now() * 1000.0); }

// Returns to the browser for millis milliseconds. No wait at all is a message to the page
// itself, which comes back as soon as the browser has done its work: a timer would be
// held back to 4 ms when timers follow each other.
EM_ASYNC_JS(void, JsSleep, (unsigned millis), {
  await new Promise(wake => {
    if (millis > 0) {
      setTimeout(wake, millis);
      return;
    }
    const channel = new MessageChannel();
    channel.port1.onmessage = () => wake();
    channel.port2.postMessage(0);
  });
});
}  // namespace

int64_t BrowserMonotonicClock::Micros() { return RealMicros() * speed_; }

void BrowserMonotonicClock::SleepUntil(int64_t micros) {
  // Nothing runs while nobody sees the page (the browser would only run a frame a
  // second). Shown again, the frame that waited begins at the step real time has
  // reached, as a frame does after the desktop machine stalled: no frames are caught up.
  while (PageHidden()) Sleep(HiddenPollMillis);
  const int64_t wait = micros - Micros();
  // Even a frame that is due at once yields: the browser draws and handles input.
  Sleep(wait > 0 ? unsigned((wait / speed_ + 999) / 1000) : 0);
}

void BrowserMonotonicClock::Sleep(unsigned millis) {
  const double before = emscripten_get_now();
  JsSleep(millis);
  sleptMillis_ += emscripten_get_now() - before;
}

void BrowserMonotonicClock::YieldOncePerFrame() {
  if (sleptMillis_ == sleptAtLastFrame_) Sleep(0);
  sleptAtLastFrame_ = sleptMillis_;
}
