#include "app/core/game_loop.h"

#include "state/uvamo.h"
#include "platform/services.h"
#include "platform/tick_counter.h"
#include "world/water_source.h"

void TSzal::WaterStep() { ReleaseWater(); }

void TSzal::RunGameLoop(GameLoopHost& host) {
  TickSource& clock = CurrentTickSource();
  for (;;) {
    WaterStep();
    for (int frame = 0; frame < FramesPerPass; ++frame) {
      host.PresentFrame();
      // The frame clock is the counter whose step paces the frames; its new reading
      // is what the next frame waits to see change.
      PlayState.LastFrameTick = clock.WaitForFrameChange(PlayState.LastFrameTick);
      GameTick();
      if (!host.ContinueAfterFrame()) return;
    }
    host.EventStep();
    if (QuitRequested) return;
  }
}

void RepaintGameScreen() {
  if (Services().RepaintScreen) Services().RepaintScreen();
}
