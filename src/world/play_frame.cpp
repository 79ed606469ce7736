#include "world/play_frame.h"

#include "state/uvamo.h"
#include "platform/platform_hooks.h"
#include "platform/tick_counter.h"
#include "world/particles.h"
#include "world/tool_cursor.h"
#include "world/tools.h"
#include "world/water_source.h"
#include "world/world_events.h"

void PlayBranch() {
  // The hand shows once a click leads on.
  SetGamePointer(PlayState.Collected < CurrentLevel.Goal ? crNone : crHandPoint);
  DiggerTimeOut();
  if (uint32_t(GetTickCount() - PlayState.StartTick) <= LevelIntroMillis) {
    // The intro: only the source marker blinks; the cursor neither moves nor shows.
    ReportWorldEvent(WorldEvent::IntroFrame);
  } else {
    UpdateToolCursor();
  }
  StepParticles();
}
