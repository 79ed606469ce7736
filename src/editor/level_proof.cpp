#include "editor/level_proof.h"

#include <algorithm>
#include <cstdint>
#include <regex>
#include <sstream>

#include "editor/child_process.h"

namespace {
bool JsonNumber(const std::string& json, const char* key, int32_t& value) {
  const std::regex pattern(std::string("\"") + key + "\":(-?[0-9]+)");
  std::smatch m;
  if (!std::regex_search(json, m, pattern)) return false;
  value = std::stoi(m[1].str());
  return true;
}

// The lines of `output` that are about level `code`, without their "CODE: " prefix.
std::vector<std::string> LinesOf(const std::string& code, const std::string& output) {
  std::vector<std::string> lines;
  const std::string prefix = code + ": ";
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
  }
  return lines;
}

// Numbers in the programs' output are bounded by their run limits; a line whose number
// does not fit is not one of theirs.
bool ToNumber(const std::string& text, int64_t& value) {
  try {
    size_t used = 0;
    value = std::stoll(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

// Why a program gave no report: its own message, or its exit status.
std::string NoReport(const char* what, const std::string& errors, int status) {
  std::string text = errors;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.empty()) text = std::string(what) + (status < 0 ? " was stopped" : " ended with status " + std::to_string(status));
  return text;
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

namespace {
ReplayOutcome RunReplayArguments(std::vector<std::string> argv) {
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
}  // namespace

ReplayOutcome RunReplay(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
                        const std::string& scriptFile, int32_t seed, int32_t frames, bool untilWon) {
  std::vector<std::string> argv{programs.Replay, "--level", std::to_string(level)};
  // A recording names its own seed and length.
  if (frames > 0) argv.insert(argv.end(), {"--frames", std::to_string(frames)});
  if (seed > 0) argv.insert(argv.end(), {"--seed", std::to_string(seed)});
  if (!scriptFile.empty()) argv.insert(argv.end(), {"--script", scriptFile});
  if (untilWon) argv.insert(argv.end(), {"--until", "won"});
  argv.push_back(gameFolder);
  return RunReplayArguments(argv);
}

ReplayOutcome ReplayShortcut(const CompanionPrograms& programs, const std::string& gameFolder,
                             const std::string& code, const Shortcut& shortcut, const std::string& screenPng) {
  // A second past the frame the probe saw it won: enough to see a late win too.
  const int64_t frames = std::max<int64_t>(shortcut.Frame, 0) + 64;
  return RunReplayArguments({programs.Replay, "--code", code, "--script", shortcut.Script, "--until", "won",
                             "--frames", std::to_string(frames), "--screen", screenPng, gameFolder});
}

const ProofWin* ProveReport::SeedWin(int32_t seed) const {
  const std::string run = "seed " + std::to_string(seed);
  for (const ProofWin& w : Wins)
    if (w.Run == run) return &w;
  return nullptr;
}

ProveReport ParseProveOutput(const std::string& code, const std::string& output, const std::string& errors,
                             int status) {
  static const std::regex won(R"(^(seed [12]|shift [-+][0-9]+): won at frame (-?[0-9]+), ([0-9.]+ s) after the flow starts$)");
  ProveReport r;
  for (const std::string& line : LinesOf(code, output)) {
    std::smatch m;
    int64_t frame = 0;
    if (std::regex_match(line, m, won) && ToNumber(m[2].str(), frame)) {
      r.Wins.push_back({m[1].str(), frame, m[3].str()});
    } else if (line.rfind("FAILED ", 0) == 0) {
      r.Failures.push_back(line.substr(7));
    } else if (line.rfind("spare water: ", 0) == 0) {
      r.SpareWater = line.substr(13);
    } else if (line.rfind("no input: ", 0) == 0) {
      r.NoInput = line.substr(10);
    } else if (line == "proven") {
      r.Finished = r.Proven = true;
    } else if (line.rfind("NOT PROVEN", 0) == 0) {
      r.Finished = true;
    }
  }
  // Only its own verdict with a matching exit status counts: a program that died on
  // the way has judged nothing.
  if (r.Proven && status != 0) r.Proven = false;
  if (!r.Finished || (status != 0 && status != 1)) {
    r.Finished = r.Proven = false;
    r.Error = NoReport("vamo-levels prove", errors, status);
  }
  return r;
}

std::string Shortcut::RemovedTool() const {
  if (Family != "without" || Label.rfind("without-", 0) != 0) return "";
  const size_t end = Label.find('-', 8);
  return Label.substr(8, end == std::string::npos ? std::string::npos : end - 8);
}

ProbeReport ParseProbeOutput(const std::string& code, const std::string& output, const std::string& errors,
                             int status) {
  static const std::regex win(
      R"(^WIN ([a-z]+)( \(one action\))? (.+?): ([0-9]+)/([0-9]+) at frame (-?[0-9]+), (-?[0-9.]+ s) after the flow starts -> (.+)$)");
  static const std::regex without(R"(^can be won without ([a-z]+) \((.+)\)$)");
  static const std::regex needs(R"(^needs ([a-z]+) \(nothing searched wins without it\)$)");
  static const std::regex summary(R"(^[0-9]+ runs, [0-9]+ win\(s\), [0-9]+ s(, CHECK FAILED)?$)");
  ProbeReport r;
  for (const std::string& line : LinesOf(code, output)) {
    std::smatch m;
    int64_t collected = 0, goal = 0, frame = 0;
    if (std::regex_match(line, m, win) && ToNumber(m[4].str(), collected) && ToNumber(m[5].str(), goal) &&
        ToNumber(m[6].str(), frame) && collected <= INT32_MAX && goal <= INT32_MAX) {
      Shortcut s;
      s.Family = m[1].str();
      s.OneAction = m[2].matched;
      s.Label = m[3].str();
      s.Collected = int32_t(collected);
      s.Goal = int32_t(goal);
      s.Frame = frame;
      s.AfterFlow = m[7].str();
      s.Script = m[8].str();
      r.Shortcuts.push_back(s);
    } else if (std::regex_match(line, m, without)) {
      r.Tools.push_back({m[1].str(), false, m[2].str()});
    } else if (std::regex_match(line, m, needs)) {
      r.Tools.push_back({m[1].str(), true, ""});
    } else if (std::regex_match(line, summary)) {
      r.Summary = line;
      r.Finished = true;
    } else {
      r.Problems.push_back(line);
    }
  }
  // Exit 1 is a failed check option; without options the probe only reports.
  if (!r.Finished || (status != 0 && status != 1)) {
    r.Finished = false;
    r.Error = NoReport("vamo-levels probe", errors, status);
  }
  return r;
}

bool ParseProbeProgress(const std::string& line, int32_t& done, int32_t& total) {
  static const std::regex progress(R"(^probe .+: ([0-9]{1,9})/([0-9]{1,9}) runs$)");
  std::smatch m;
  if (!std::regex_match(line, m, progress)) return false;
  done = std::stoi(m[1].str());
  total = std::stoi(m[2].str());
  return total > 0 && done <= total;
}

std::string ProofResult::Verdict() const {
  std::string note;
  if (!Prove.Finished) {
    note = "proof did not run";
  } else if (!Prove.Proven) {
    note = "NOT proven";
  } else {
    const ProofWin* a = Prove.SeedWin(1);
    const ProofWin* b = Prove.SeedWin(2);
    note = "proven, won at frame " + std::to_string(std::max(a ? a->Frame : 0, b ? b->Frame : 0));
  }
  return note;
}

size_t ProbeReport::OneActionWins() const {
  return size_t(std::count_if(Shortcuts.begin(), Shortcuts.end(), [](const Shortcut& s) { return s.OneAction; }));
}

std::string ProofResult::ShortcutCount() const {
  if (Probe.Shortcuts.empty()) return "";
  const size_t one = Probe.OneActionWins();
  return std::to_string(Probe.Shortcuts.size()) + " shortcut(s)" +
         (one ? " (" + std::to_string(one) + " one-action)" : "");
}

std::string ProofResult::Note() const {
  return Verdict() + (Probe.Shortcuts.empty() ? "" : ", " + ShortcutCount());
}

std::string ProofResult::Text() const {
  std::string s;
  if (!Prove.Finished) {
    s += "The proof could not run: " + Prove.Error + "\n";
  } else {
    s += Prove.Proven ? "Proven.\n" : "NOT proven.\n";
    for (int32_t seed = 1; seed <= 2; ++seed)
      if (const ProofWin* w = Prove.SeedWin(seed))
        s += "Seed " + std::to_string(seed) + ": won at frame " + std::to_string(w->Frame) + ", " + w->AfterFlow +
             " after the flow starts.\n";
    for (const std::string& f : Prove.Failures) s += "Failed: " + f + "\n";
    if (!Prove.SpareWater.empty()) s += "Spare water: " + Prove.SpareWater + "\n";
    if (!Prove.NoInput.empty()) s += "Without input: " + Prove.NoInput + "\n";
  }
  if (!Probe.Finished) {
    s += "The shortcut search did not finish: " + Probe.Error + "\n";
  } else {
    s += Probe.Shortcuts.empty() ? "The shortcut search found no shortcut" : "The shortcut search found " + ShortcutCount();
    s += " (" + Probe.Summary + ").\n";
  }
  for (const ToolVerdict& t : Probe.Tools)
    s += t.Needed ? "Needs " + t.Tool + ": nothing searched wins without it.\n"
                  : "Can be won without " + t.Tool + " (" + t.Witness + ").\n";
  for (const std::string& p : Probe.Problems) s += p + "\n";
  return s;
}

ProofResult ProveLevel(const CompanionPrograms& programs, const std::string& gameFolder, const std::string& code,
                       const std::string& solutionFile, const std::string& winsFolder,
                       const std::function<void(double fraction)>& progress, const std::atomic<bool>* cancel) {
  // The proof's nine runs take a few seconds; the probe's dozens to hundreds the rest.
  constexpr double ProveShare = 0.1;
  ProofResult result;
  ProgramWatch watch;
  watch.Cancel = cancel;
  ProgramRun run;
  std::string error;
  if (RunWatchedProgram({programs.Levels, "prove", gameFolder, "--code", code, "--solution", solutionFile,
                         "--needs-player", "--jobs", "2"},
                        watch, run, error)) {
    result.Prove = ParseProveOutput(code, run.Output, run.Errors, run.Cancelled ? -1 : run.Status);
  } else {
    result.Prove.Error = error;
  }
  progress(ProveShare);
  if (cancel && cancel->load()) {
    result.Probe.Error = "stopped";
    return result;
  }
  watch.OnErrorLine = [&](const std::string& line) {
    int32_t done = 0, total = 0;
    if (ParseProbeProgress(line, done, total)) progress(ProveShare + (1 - ProveShare) * done / total);
  };
  if (RunWatchedProgram({programs.Levels, "probe", gameFolder, "--code", code, "--fast", "--jobs", "2", "--out",
                         winsFolder},
                        watch, run, error)) {
    result.Probe = ParseProbeOutput(code, run.Output, run.Errors, run.Cancelled ? -1 : run.Status);
  } else {
    result.Probe.Error = error;
  }
  progress(1);
  return result;
}
