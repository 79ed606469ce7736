#include "app/core/game_loop.h"

#include "app/uvamo.h"
#include "platform/tick_counter.h"
#include "world/particles.h"

namespace {
EventPumpFn EventPump;
ScreenRepaintFn ScreenRepaint;

// Milliseconds of the level intro; the water starts HoldTime after it.
constexpr int64_t IntroMillis = 7000;
}  // namespace

void SetEventPump(EventPumpFn fn) { EventPump = std::move(fn); }
void SetScreenRepaint(ScreenRepaintFn fn) { ScreenRepaint = std::move(fn); }

void TSzal::WaterStep() {
  if (FlowOn) {
    const int32_t n = CurrentLevel.FlowRate;
    for (int32_t i = 1; i <= n; ++i) {
      // The count only grows, so once the total is reached no later i adds one; the
      // loop stops there rather than running on through a huge flow rate.
      if (PlayState.ParticleCount >= CurrentLevel.ParticleTotal) break;
      if (!AddParticle(PlayState.SourceX - 1 + (i % 3), PlayState.SourceY)) break;
      Particles[size_t(PlayState.ParticleCount)].Active = true;
    }
    return;
  }
  // Unsigned elapsed time against a signed threshold, both widened so neither wraps.
  const int64_t elapsed = int64_t(uint32_t(GetTickCount() - PlayState.StartTick));
  if (elapsed > int64_t(CurrentLevel.HoldTime) + IntroMillis) FlowOn = true;
}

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
