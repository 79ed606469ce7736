// The input families of `vamo-levels probe`: simple, bounded ways a player could try
// to win a level without finding its idea. Each candidate is a list of input events
// for the replay, built from the timings of the level's own idle run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "session/script_events.h"

// Frames of a level run that the families are timed against (from its idle run).
struct LevelTimes {
  int64_t playStart = 0;  // the cursor moves from this frame on
  int64_t flowStart = 0;  // the water starts
};

enum class ProbeFamily { Idle, Push, Spot, Without, Early, Swapped };

struct ProbeCandidate {
  ProbeFamily family = ProbeFamily::Idle;
  std::string label;                  // unique, usable as a file name
  std::vector<ScriptEvent> events;
  std::vector<int32_t> removedTools;  // Without: the tool taken out of the inventory
  bool oneAction = false;             // idle, one push, or one tool where the cursor starts
};

// A key move of the early family: an arrow held for passes, then let go (the cursor
// glides on) or braked with the opposite arrow as long; key 0 waits that long.
struct EarlyMove {
  uint16_t key = 0;
  int passes = 1;
  bool brake = false;
};

// How far the search goes: the grid of places, facings and times.
struct ProbeGrid {
  std::vector<int> pushPasses;      // push lengths, in loop passes of 3 frames
  std::vector<int> spotPasses;      // horizontal pushes that reach the spots (0: stay)
  std::vector<int> climbPasses;     // Up pushes after reaching a spot (0: none)
  std::vector<int64_t> useDelays;   // frames after the flow starts that tools are used (<0: at once)
  std::vector<EarlyMove> earlyMoves;  // the early family's moves, up to earlyDepth of them
  int earlyDepth = 3;
  int64_t earlyWindow = 128;        // frames after the intro that the moves must end by
};

ProbeGrid FastGrid();
ProbeGrid DeepGrid();

const char* FamilyName(ProbeFamily family);

std::vector<ProbeCandidate> IdleCandidates();
std::vector<ProbeCandidate> PushCandidates(const LevelTimes& times, const ProbeGrid& grid);
// The spot search combines only the first tools of the inventory: every subset of six
// tools is already 63 uses at each spot, facing and time.
inline constexpr size_t MaxCombinedTools = 6;

// Every subset of the first maxTools of inventory (catalogue tool values, in inventory
// order), the empty one included, used at every spot, facing and time of the grid.
// With onlyAtStart, just the one-tool uses where the cursor starts. Candidates carry
// removedTools and family Without when removed is given.
std::vector<ProbeCandidate> SpotCandidates(const LevelTimes& times, const ProbeGrid& grid,
                                           const std::vector<int32_t>& inventory, bool onlyAtStart,
                                           const std::vector<int32_t>& removed = {},
                                           size_t maxTools = MaxCombinedTools);

// How SpotCandidatesFor names and marks its runs.
struct SpotUses {
  ProbeFamily family = ProbeFamily::Spot;
  std::string prefix = "spot";      // of every label
  std::vector<int32_t> removed;     // carried as removedTools
  bool onlyAtStart = false;
  bool bareSpots = false;           // also each spot reached, with no tool used
};

// The spot search with the given uses, each a list of inventory positions whose tools
// are used one after the other, in that order, at every spot, facing and time.
std::vector<ProbeCandidate> SpotCandidatesFor(const LevelTimes& times, const ProbeGrid& grid,
                                              const std::vector<int32_t>& inventory,
                                              const std::vector<std::vector<size_t>>& uses, const SpotUses& how);

// The spot search with every subset of two or more of the first maxTools tools used in
// each order other than the inventory's: the wins of a player who swaps the tools. At
// most room runs are kept; the rest are only counted in leftOut.
std::vector<ProbeCandidate> SwappedCandidates(const LevelTimes& times, const ProbeGrid& grid,
                                              const std::vector<int32_t>& inventory, size_t room, size_t& leftOut,
                                              size_t maxTools = MaxCombinedTools);

// Up to grid.earlyDepth moves of grid.earlyMoves, all ended within grid.earlyWindow
// frames after the intro, then one tool of the inventory used at once (with no tools,
// the moves alone): the wins a player finds by acting at once, before the level has
// shown what it is about.
std::vector<ProbeCandidate> EarlyCandidates(const LevelTimes& times, const ProbeGrid& grid,
                                            const std::vector<int32_t>& inventory);

// The candidate as a vamo-replay script (comment header included).
std::string CandidateScript(const ProbeCandidate& candidate, const std::string& code);
