// A whole script file: the input events, and what a session recorded in the window
// adds to them: the seed, the start tick, the number of frames it ran and the frames
// that began late.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tick_counter.h"
#include "session/script_events.h"

// Where a script that does not say starts: the seed and the tick of the game's clock.
inline constexpr uint32_t DefaultScriptSeed = 1;
inline constexpr uint32_t DefaultScriptStartTick = 1000;

struct RecordedScript {
  std::optional<uint32_t> seed;       // "seed S"
  std::optional<uint32_t> startTick;  // "start-tick T"
  std::optional<int64_t> frames;      // "frames N": the session ran N frames
  std::optional<std::pair<int32_t, int32_t>> screen;  // "screen W H": the game screen at start-up
  bool audioOff = false;              // "audio off": the session's audio device never started
  FrameSteps steps;                   // "FRAME step S": frame FRAME began at clock step S
  std::vector<ScriptEvent> events;
};

// A recording is read whole; no session's input comes near this (an hour of a move in
// every frame is some 5 MB).
inline constexpr uint64_t MaxRecordingFileSize = uint64_t{32} << 20;

// Parses a script; scripts without these lines read exactly as before. False with a
// message naming the line for anything it does not understand.
bool ParseRecordedScript(const std::string& text, RecordedScript& script, std::string& error);

// Reads the script file through the game's regular-file reader (no folders, pipes or
// devices; at most MaxRecordingFileSize bytes) and parses it. False with a message
// naming the file and what is wrong.
bool ReadRecordedScript(const std::string& path, RecordedScript& script, std::string& error);
