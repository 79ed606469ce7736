#include "world/water_source.h"

#include "state/uvamo.h"
#include "platform/tick_counter.h"
#include "world/particles.h"

void ReleaseWater() {
  if (FlowOn) {
    const int32_t n = CurrentLevel.FlowRate;
    for (int32_t i = 1; i <= n; ++i) {
      // The count only grows, so once the total is reached no later i adds one; the
      // loop stops there rather than running on through a huge flow rate.
      if (PlayState.ParticleCount() >= CurrentLevel.ParticleTotal) break;
      if (!AddParticle(PlayState.SourceX - 1 + (i % 3), PlayState.SourceY)) break;
      Particles[size_t(PlayState.ParticleCount())].Active = true;
    }
    return;
  }
  // Unsigned elapsed time against a signed threshold, both widened so neither wraps.
  const int64_t elapsed = int64_t(uint32_t(GetTickCount() - PlayState.StartTick));
  if (elapsed > int64_t(CurrentLevel.HoldTime) + int64_t(LevelIntroMillis)) FlowOn = true;
}
