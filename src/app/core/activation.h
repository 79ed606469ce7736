// The main window's activation as every host completes it: the start-up (the first
// time), the window timers, and after the first completed start-up the level the
// command line chose.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/core/window_timers.h"

// What the command line asks for once the game has started.
struct StartChoice {
  std::optional<std::string> code;  // start the level of this code (vamo-replay --code)
  std::optional<int32_t> level;     // start this catalogue entry (--level N)
  std::function<void()> afterStartUp;  // tools: runs before the level starts
};

// Runs FormActivate, then lets the timers see the activation. After the first
// completed start-up it runs choice's hook and starts its level, once: later
// activations leave choice alone. False, with error naming the option, when --level
// names no level of the catalogue: a usage error, and nothing is started.
bool CompleteActivation(StartChoice& choice, WindowTimers& timers, std::string& error);

// The usage error for a --level outside 1..levelCount.
std::string LevelOutOfRangeError(int32_t level, int32_t levelCount);
