// One headless run of a level through the replay machinery, measured frame by frame:
// when the cursor can move, when the water starts and stops, when the goal is reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/uvamo.h"
#include "session/script_events.h"

// A minute of play at 64 frames per second.
inline constexpr int64_t FramesPerMinute = 3840;

struct LevelRun {
  std::string gameDir;
  std::string code;
  std::vector<ScriptEvent> events;
  uint32_t seed = 1;
  int64_t frameLimit = 0;
  // Catalogue tool values taken out of the level's inventory before it starts.
  std::vector<int32_t> removedTools;
  // When not empty: the level's inventory in this order instead (catalogue tool values).
  std::vector<int32_t> toolOrder;
  // Run on after the win until the emission has ended and nothing more has been
  // collected for SettleFrames (still within frameLimit), to measure the spare water.
  bool settleAfterWin = false;
  // When not negative: stop this many frames after the last particle was emitted.
  int64_t framesAfterEmission = -1;
};

inline constexpr int64_t SettleFrames = 640;

struct LevelRunResult {
  bool started = false;          // the level was found and its picture loaded
  bool won = false;
  int64_t framesRun = 0;
  int64_t playStartFrame = -1;   // first frame after the intro: the cursor moves
  int64_t flowStartFrame = -1;   // first frame with the flow on
  int64_t emissionEndFrame = -1; // first frame with every particle emitted
  int64_t winFrame = -1;
  int32_t emittedAtWin = 0;
  int32_t collected = 0;         // when the run stopped
  int32_t goal = 0;
  int32_t particleTotal = 0;
  std::string error;
};

LevelRunResult RunLevel(const LevelRun& run);

// A copy of the folder's level catalogue (1-based, as the game holds it), read by the
// game's own start-up.
bool ReadCatalogue(const std::string& gameDir, std::vector<TLevelEntry>& entries, std::string& error);

// The inventory of a catalogue entry: its tool values in slot order.
std::vector<int32_t> InventoryOf(const TLevelEntry& entry);

// Enough frames for a run of the level's whole emission and a minute more.
int64_t IdleFrameLimit(const TLevelEntry& entry);

// A frame count as seconds of play for messages: "12.5 s".
std::string FramesAsSeconds(int64_t frames);
