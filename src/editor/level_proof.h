// Proving a level with the game's own programs: its solution must win under two
// seeds, and it must not be won without the player (the idle run); `vamo-levels
// probe` adds its shortcut search where that command exists. Also: telling whether a
// session recorded in the game window won its level.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "editor/companion_programs.h"

// What vamo-replay reported about a run.
struct ReplayOutcome {
  bool Ran = false;     // the program ran and printed its report
  bool Won = false;
  int32_t Frames = 0;
  int32_t Collected = 0;
  int32_t Goal = 0;
  std::string Error;    // why it did not run, or what it printed instead
};

// Reads the fields above from vamo-replay's JSON report.
ReplayOutcome ParseReplayReport(const std::string& json);

// Runs vamo-replay on level `level` (1-based) of the game folder. An empty script file
// runs without input; a seed or frame count of 0 leaves them to the script.
ReplayOutcome RunReplay(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
                        const std::string& scriptFile, int32_t seed, int32_t frames, bool untilWon);

struct ProofResult {
  ReplayOutcome Seeds[2];   // the solution under seeds 1 and 2
  ReplayOutcome Idle;       // no input, for as many frames as the longer win
  bool ProbeRan = false;    // vamo-levels has `probe`
  std::string Probe;        // its report
  bool Proven() const { return Seeds[0].Won && Seeds[1].Won && !Idle.Won; }
  std::string Summary() const;
};

// The most frames a proof lets a solution run.
inline constexpr int32_t ProofFrameLimit = 9000;

// progress(done, steps) is called after each step (from the calling thread).
ProofResult ProveLevel(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
                       const std::string& code, const std::string& solutionFile,
                       const std::function<void(int32_t done, int32_t steps)>& progress);

// Whether vamo-levels offers the `probe` command.
bool LevelsToolHasProbe(const CompanionPrograms& programs);
