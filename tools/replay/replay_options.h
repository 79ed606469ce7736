// Command line of vamo-replay.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/recorded_script.h"
#include "session/script_events.h"

enum class UntilCondition { None, Won, Menu, Quit };

struct ReplayOptions {
  std::string gameDir;
  std::optional<std::string> code;
  std::optional<int32_t> level;
  std::string scriptFile;
  int64_t frames = 6400;
  UntilCondition until = UntilCondition::None;
  uint32_t seed = DefaultScriptSeed;
  uint32_t startTick = DefaultScriptStartTick;
  // Whether the command line gave them (a recorded script's own values stand otherwise).
  bool framesGiven = false, seedGiven = false, startTickGiven = false;
  std::string fieldFile;
  std::string screenFile;
  std::string panelFile;
  std::string soundLogFile;
  bool help = false;
  bool version = false;
  // For tools that drive runs from code (vamo-levels probe and prove), not the command line:
  std::vector<ScriptEvent> events;        // played besides the script file's, by frame
  std::function<void()> afterStartup;     // after a completed start-up, before --code/--level
  std::function<bool(int64_t frames)> afterFrame;  // after every frame; false ends the run
};

// Fills options from argv; false with a message for a usage error.
bool ParseReplayOptions(int argc, const char* const* argv, ReplayOptions& options, std::string& error);

extern const char* const ReplayUsage;
