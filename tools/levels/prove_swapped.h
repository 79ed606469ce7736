// prove --swapped: the solution, played with the level's tools in another order, must
// not win. The same key presses then use the tools in that other order at the same
// places, so a win says the order in which the tools are used does not matter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level_run.h"

struct SwappedProofRun {
  std::string order;  // "bowl then htube"
  int shift = 0;      // frames every input event was moved by
};

// For each other order of the first tools (at most six) and each shift k of
// -maxShift..maxShift: the solution's events moved by k, seed 1, on the level with its
// inventory in that order, played until the win or the emission's end and a minute
// more. Appends the runs to runs and returns what each is.
std::vector<SwappedProofRun> AddSwappedProofRuns(const LevelRun& base, const std::vector<ScriptEvent>& events,
                                                 const std::vector<int32_t>& inventory, int maxShift,
                                                 std::vector<LevelRun>& runs);

struct SwappedVerdict {
  bool failed = false;
  std::string text;  // "swapped (bowl then htube) shift +1: won at frame 1234"
};

// A line for each win (failed), each run that could not be played (failed), and for
// each order not won at all, one line with how close it came; with fewer than two tools
// the one line that there is nothing to swap.
std::vector<SwappedVerdict> JudgeSwapped(const std::vector<SwappedProofRun>& runs,
                                         const std::vector<LevelRunResult>& results, size_t inventorySize);
