#include "app/core/activation.h"

#include <utility>

#include "app/core/startup.h"
#include "state/uvamo.h"
#include "levels/level_operations.h"
#include "platform/tick_counter.h"

std::string LevelOutOfRangeError(int32_t level, int32_t levelCount) {
  return "option '--level' needs a level of the catalogue (1 to " + std::to_string(levelCount) + "), not " +
         std::to_string(level);
}

bool CompleteActivation(StartChoice& choice, WindowTimers& timers, std::string& error) {
  FormActivate();
  // The last step of a completed start-up enables the two timers.
  timers.AfterActivation(GetTickCount());
  if (!Initialised) return true;
  // Taken out of choice first, so that a later activation finds nothing to start.
  StartChoice chosen = std::exchange(choice, StartChoice{});
  if (chosen.afterStartUp) chosen.afterStartUp();
  if (chosen.level && (*chosen.level < 1 || *chosen.level > CurrentLevel.LevelCount())) {
    error = LevelOutOfRangeError(*chosen.level, CurrentLevel.LevelCount());
    return false;
  }
  if (chosen.code) {
    CurrentLevel.Code = *chosen.code;
    StartLevel(*chosen.code);
  } else if (chosen.level) {
    CurrentLevel.LevelIndex = *chosen.level;
    StartLevel("");
  }
  return true;
}
