// Proving a level with the game's own programs: `vamo-levels prove` (the solution wins
// under two seeds and with its input shifted, with water to spare, in time, and the
// level is not won without the player) and the shortcut search of `vamo-levels probe`.
// Their output is read back here into what the editor shows. Also: telling whether a
// session recorded in the game window won its level, and replaying a shortcut.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
ReplayOutcome RunReplayProgram(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
                               const std::string& scriptFile, int32_t seed, int32_t frames, bool untilWon);

// One winning run of `vamo-levels prove`: "seed 1", "seed 2", "shift -3" ... "shift +3".
struct ProofWin {
  std::string Run;
  int64_t Frame = 0;             // frames from the game's start, intro included
  std::string AfterFlow;         // "9.2 s": how long after the flow started
};

// What `vamo-levels prove GAME --code CODE --solution FILE --needs-player` reported.
struct ProveReport {
  bool Finished = false;               // it judged the level (its last line was a verdict)
  bool Proven = false;
  std::vector<ProofWin> Wins;
  std::vector<std::string> Failures;   // each failed check, as it names it
  std::string SpareWater;              // "at the end, ...: 239 collected for a goal of 120 (199 %); at the win: ..."
  std::string NoInput;                 // "0 of 120 after the emission and a minute more"
  std::string Error;                   // why it could not judge (usage, unreadable folder)
  // The win of a seed run ("seed 1" or "seed 2"), or nullptr.
  const ProofWin* SeedWin(int32_t seed) const;
};

// `output` is standard output, `errors` standard error (the message when it could not
// judge), `status` the exit status (-1: stopped).
ProveReport ParseProveOutput(const std::string& code, const std::string& output, const std::string& errors,
                             int status);

// One cheap win `vamo-levels probe` found, with the script that replays it.
struct Shortcut {
  std::string Family;    // idle, push, spot, without
  bool OneAction = false;
  std::string Label;     // e.g. push-left-9-glide
  int32_t Collected = 0, Goal = 0;
  int64_t Frame = 0;
  std::string AfterFlow;
  std::string Script;    // the vamo-replay script of the win
  // The without family played with this tool taken out of the inventory ("" else).
  std::string RemovedTool() const;
};

// A searched tool: needed when nothing searched wins without it.
struct ToolVerdict {
  std::string Tool;
  bool Needed = false;
  std::string Witness;   // the label of a win without it
};

struct ProbeReport {
  bool Finished = false;               // its summary line came
  std::vector<Shortcut> Shortcuts;
  std::vector<ToolVerdict> Tools;
  std::vector<std::string> Problems;   // runs that failed, a level it could not probe
  std::string Summary;                 // "297 runs, 2 win(s), 63 s"
  std::string Error;
  // Wins by idling, one push, or one tool used where the cursor starts: the cheapest.
  size_t OneActionWins() const;
};

ProbeReport ParseProbeOutput(const std::string& code, const std::string& output, const std::string& errors,
                             int status);

// A probe progress line on its error stream ("probe CODE: 30/297 runs"): done and total.
bool ParseProbeProgress(const std::string& line, int32_t& done, int32_t& total);

struct ProofResult {
  ProveReport Prove;
  ProbeReport Probe;
  bool Proven() const { return Prove.Proven; }
  // "proven, won at frame 1040", "NOT proven" or "proof did not run".
  std::string Verdict() const;
  // The verdict and the shortcuts: "proven, won at frame 1040, 2 shortcut(s) (1 one-action)".
  std::string Note() const;
  // "2 shortcut(s) (1 one-action)", "" for none.
  std::string ShortcutCount() const;
  // Every finding, a line each.
  std::string Text() const;
};

// Runs prove, then the fast probe with its win scripts written under `winsFolder`.
// progress(fraction) is called from the calling thread as the runs go; setting
// `cancel` stops the programs (and their workers) and returns what came so far.
ProofResult ProveLevel(const CompanionPrograms& programs, const std::string& gameFolder, const std::string& code,
                       const std::string& solutionFile, const std::string& winsFolder,
                       const std::function<void(double fraction)>& progress, const std::atomic<bool>* cancel);

// Replays a shortcut until won and writes the game screen at that moment to `screenPng`.
// A shortcut of the without family replays only in a folder whose level lacks its tool.
ReplayOutcome ReplayShortcut(const CompanionPrograms& programs, const std::string& gameFolder,
                             const std::string& code, const Shortcut& shortcut, const std::string& screenPng);
