#include "app/core/game_loop.h"

#include "app/uvamo.h"
#include "platform/tick_counter.h"
#include "world/water_source.h"

namespace {
EventPumpFn EventPump;
ScreenRepaintFn ScreenRepaint;
}  // namespace

void SetEventPump(EventPumpFn fn) { EventPump = std::move(fn); }
void SetScreenRepaint(ScreenRepaintFn fn) { ScreenRepaint = std::move(fn); }

void TSzal::WaterStep() { ReleaseWater(); }

void TSzal::RunGameLoop() {
  TickSource& clock = CurrentTickSource();
  for (;;) {
    WaterStep();
    for (int frame = 0; frame < 3; ++frame) {
      // The frame clock is the counter whose step paces the frames; its new reading
      // is what the next frame waits to see change.
      PlayState.LastFrameTick = clock.WaitForFrameChange(PlayState.LastFrameTick);
      GameTick();
      if (ContinueAfterFrame && !ContinueAfterFrame()) return;
    }
    if (EventPump) EventPump();
    if (QuitRequested) return;
  }
}

void RepaintGameScreen() {
  if (ScreenRepaint) ScreenRepaint();
}
