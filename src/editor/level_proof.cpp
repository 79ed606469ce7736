#include "editor/level_proof.h"

#include <regex>

#include "editor/child_process.h"

namespace {
bool JsonNumber(const std::string& json, const char* key, int32_t& value) {
  const std::regex pattern(std::string("\"") + key + "\":(-?[0-9]+)");
  std::smatch m;
  if (!std::regex_search(json, m, pattern)) return false;
  value = std::stoi(m[1].str());
  return true;
}

std::string Describe(const ReplayOutcome& r) {
  if (!r.Ran) return "did not run: " + r.Error;
  if (r.Won) return "won in " + std::to_string(r.Frames) + " frames";
  return std::to_string(r.Collected) + " of " + std::to_string(r.Goal) + " in " + std::to_string(r.Frames) +
         " frames, not won";
}
}  // namespace

ReplayOutcome ParseReplayReport(const std::string& json) {
  ReplayOutcome r;
  const size_t start = json.find('{');
  if (start == std::string::npos) {
    r.Error = json;
    return r;
  }
  const std::string report = json.substr(start);
  r.Ran = JsonNumber(report, "frames", r.Frames) && JsonNumber(report, "collected", r.Collected) &&
          JsonNumber(report, "goal", r.Goal);
  const bool playing = report.find("\"playing\":true") != std::string::npos;
  r.Won = r.Ran && playing && r.Collected >= r.Goal;
  if (!r.Ran) r.Error = json;
  return r;
}

ReplayOutcome RunReplay(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
                        const std::string& scriptFile, int32_t seed, int32_t frames, bool untilWon) {
  std::vector<std::string> argv{programs.Replay, "--level", std::to_string(level)};
  // A recording names its own seed and length.
  if (frames > 0) argv.insert(argv.end(), {"--frames", std::to_string(frames)});
  if (seed > 0) argv.insert(argv.end(), {"--seed", std::to_string(seed)});
  if (!scriptFile.empty()) argv.insert(argv.end(), {"--script", scriptFile});
  if (untilWon) argv.insert(argv.end(), {"--until", "won"});
  argv.push_back(gameFolder);
  ProgramRun run;
  std::string error;
  ReplayOutcome outcome;
  if (!RunProgram(argv, "", run, error)) {
    outcome.Error = error;
    return outcome;
  }
  if (run.Status != 0) {
    outcome.Error = run.Output;
    return outcome;
  }
  return ParseReplayReport(run.Output);
}

bool LevelsToolHasProbe(const CompanionPrograms& programs) {
  ProgramRun run;
  std::string error;
  return RunProgram({programs.Levels, "--help"}, "", run, error) && run.Output.find("\n  probe ") != std::string::npos;
}

ProofResult ProveLevel(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
                       const std::string& code, const std::string& solutionFile,
                       const std::function<void(int32_t done, int32_t steps)>& progress) {
  ProofResult result;
  result.ProbeRan = LevelsToolHasProbe(programs);
  const int32_t steps = result.ProbeRan ? 4 : 3;
  int32_t longest = 0;
  for (int32_t seed = 1; seed <= 2; ++seed) {
    result.Seeds[seed - 1] = RunReplay(programs, gameFolder, level, solutionFile, seed, ProofFrameLimit, true);
    longest = std::max(longest, result.Seeds[seed - 1].Frames);
    progress(seed, steps);
  }
  result.Idle = RunReplay(programs, gameFolder, level, "", 1, longest > 0 ? longest : ProofFrameLimit, false);
  progress(3, steps);
  if (result.ProbeRan) {
    ProgramRun run;
    std::string error;
    if (RunProgram({programs.Levels, "probe", gameFolder, "--code", code, "--script", solutionFile}, "", run, error)) {
      result.Probe = run.Output;
    } else {
      result.Probe = error;
    }
    progress(4, steps);
  }
  return result;
}

std::string ProofResult::Summary() const {
  std::string s = "seed 1: " + Describe(Seeds[0]) + "\nseed 2: " + Describe(Seeds[1]) + "\nwithout input: " +
                  Describe(Idle) + (Idle.Won ? " (the level needs no player!)" : "");
  if (ProbeRan) {
    s += "\nprobe:\n" + Probe;
  } else {
    s += "\n(no shortcut search: this vamo-levels has no probe command)";
  }
  return s;
}
