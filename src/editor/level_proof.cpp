/*
 * Runs the replay, prove and probe programs and turns their JSON output into results and text for
 * the editor. ProveLevel runs prove first and probe second, passing each output to its parser,
 * which fills one half of a ProofResult. A parser accepts a report only for the requested level
 * code and with exit status 0 or 1; otherwise it returns an empty report with an error. The
 * ProofResult methods then word the two halves, and each half can fail without losing the other.
 * Replays take a separate path through RunReplayArguments and ParseReplayReport.
 */
#include "editor/level_proof.h"

#include <algorithm>
#include <cstdint>
#include <climits>

#include "editor/child_process.h"
#include "levelpack/json_reader.h"

namespace {
// Why a program gave no report: its own message, or its exit status.
std::string NoReport(const char* what, const std::string& errors, int status) {
  // Trailing newlines and spaces are cut first, so an error stream of blank lines counts as no
  // message. Status 2 then gives "vamo-levels probe ended with status 2", and a negative status
  // gives "was stopped".
  std::string text = errors;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.empty()) text = std::string(what) + (status < 0 ? " was stopped" : " ended with status " + std::to_string(status));
  return text;
}

// Numbers the programs report are bounded by their run limits; one past these is not
// one of theirs.
constexpr int64_t MaxCount = INT32_MAX;
constexpr int64_t MaxFrame = int64_t{1} << 40;

// The accepted range, 0 to INT32_MAX, makes the narrowing lossless. The target keeps its old value
// on failure.
bool Int32(const JsonValue& v, const char* name, int32_t& value) {
  int64_t read = 0;
  if (!v.Int(name, 0, MaxCount, read)) return false;
  value = int32_t(read);
  return true;
}

// The strings of an array member; false when it is missing or holds anything else.
bool Strings(const JsonValue& v, const char* name, std::vector<std::string>& out) {
  // Strings are appended as they are read, so a failure partway leaves the earlier ones in the
  // output.
  const JsonValue* list = v.Member(name);
  if (!list || !list->IsArray()) return false;
  for (const JsonValue& e : list->Elements()) {
    std::string text;
    if (!e.GetString(text)) return false;
    out.push_back(text);
  }
  return true;
}

// The one JSON object a program printed on its standard output.
bool ReadReport(const std::string& output, JsonValue& report, std::string& error) {
  if (!ParseJson(output, report, error)) return false;
  if (!report.IsObject()) return error = "not a JSON object", false;
  return true;
}
}  // namespace

// Ran becomes true only when all four members are present and in range. Otherwise the whole text
// is kept as the error, so the user sees what the program printed instead.
ReplayOutcome ParseReplayReport(const std::string& json) {
  ReplayOutcome r;
  JsonValue report;
  std::string error;
  int64_t frames = 0;
  bool playing = false;
  const bool read = ReadReport(json, report, error);
  const bool counted = read && report.Int("frames", 0, MaxFrame, frames);
  // The report may give more frames than 32 bits hold, so the count is capped: 3000000000 becomes
  // 2147483647.
  if (counted) r.Frames = int32_t(std::min<int64_t>(frames, INT32_MAX));
  r.Ran = counted && Int32(report, "collected", r.Collected) && Int32(report, "goal", r.Goal) &&
          report.Bool("playing", playing);
  if (!r.Ran) {
    r.Error = json;
    return r;
  }
  // Reaching the goal exactly is enough, 120 of 120, but the report's playing flag must be true as
  // well.
  r.Won = playing && r.Collected >= r.Goal;
  return r;
}

namespace {
// Ran stays false on each failure: the program could not be run, it ended with a nonzero status,
// or its report could not be read. Error then says which, with the error stream placed before the
// normal output.
ReplayOutcome RunReplayArguments(std::vector<std::string> argv) {
  ProgramRun run;
  std::string error;
  ReplayOutcome outcome;
  if (!RunProgram(argv, {}, run, error)) {
    outcome.Error = error;
    return outcome;
  }
  if (run.Status != 0) {
    outcome.Error = run.Errors + run.Output;
    return outcome;
  }
  return ParseReplayReport(run.Output);
}
}  // namespace

ReplayOutcome RunReplayProgram(const CompanionPrograms& programs, const std::string& gameFolder, int32_t level,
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
  // ReadShortcut accepts a frame of -1, which counts as 0 here and still gets 64 frames; a win at
  // frame 1000 gets a limit of 1064.
  return RunReplayArguments({programs.Replay, "--code", code, "--script", shortcut.Script, "--until", "won",
                             "--frames", std::to_string(frames), "--screen", screenPng, gameFolder});
}

// The run name must match exactly, so the shifted runs are not found here. The pointer leads into
// Wins and is valid only while that vector is unchanged.
const ProofWin* ProveReport::SeedWin(int32_t seed) const {
  const std::string run = "seed " + std::to_string(seed);
  for (const ProofWin& w : Wins)
    if (w.Run == run) return &w;
  return nullptr;
}

namespace {
// The verdict, the wins and the failures are required. A false return can leave the report half
// filled, and ParseProveOutput then replaces it with an empty one.
bool ReadProveReport(const JsonValue& report, ProveReport& r) {
  const JsonValue* wins = report.Member("wins");
  if (!report.Bool("proven", r.Proven) || !wins || !wins->IsArray() || !Strings(report, "failures", r.Failures))
    return false;
  for (const JsonValue& w : wins->Elements()) {
    ProofWin win;
    if (!w.String("run", win.Run) || !w.Int("frame", 0, MaxFrame, win.Frame) || !w.String("afterFlow", win.AfterFlow))
      return false;
    r.Wins.push_back(win);
  }
  // Both are there only when their runs were judged.
  report.String("spareWater", r.SpareWater);
  report.String("noInput", r.NoInput);
  return true;
}
}  // namespace

ProveReport ParseProveOutput(const std::string& code, const std::string& output, const std::string& errors,
                             int status) {
  ProveReport r;
  JsonValue report;
  std::string error, reportedCode;
  // The code in the report must equal the requested one, so a report about another level is not
  // taken as this level's proof.
  r.Finished = ReadReport(output, report, error) && report.String("code", reportedCode) && reportedCode == code &&
               ReadProveReport(report, r);
  // Only its own verdict with a matching exit status counts: a program that died on
  // the way has judged nothing.
  if (r.Proven && status != 0) r.Proven = false;
  // Status 1 with a readable report is a finished judgement that the level is not proven. Other
  // statuses, including -1 for a cancelled run, drop the report even if its JSON was complete.
  if (!r.Finished || (status != 0 && status != 1)) {
    r = ProveReport();
    r.Error = NoReport("vamo-levels prove", errors, status);
  }
  return r;
}

std::string Shortcut::RemovedTool() const {
  // The prefix "without-" is 8 characters long, so the tool's name starts at index 8 and ends
  // before the next hyphen: "without-digger-left" gives "digger". With no further hyphen the rest
  // of the label is the name.
  if (Family != "without" || Label.rfind("without-", 0) != 0) return "";
  const size_t end = Label.find('-', 8);
  return Label.substr(8, end == std::string::npos ? std::string::npos : end - 8);
}

namespace {
// The writeError member is optional and stays empty when absent; every other member is required.
bool ReadShortcut(const JsonValue& w, Shortcut& s, std::string& writeError) {
  int64_t collected = 0, goal = 0;
  if (!w.String("family", s.Family) || !w.Bool("oneAction", s.OneAction) || !w.String("label", s.Label) ||
      !w.Int("collected", 0, MaxCount, collected) || !w.Int("goal", 0, MaxCount, goal) ||
      !w.Int("frame", -1, MaxFrame, s.Frame) || !w.String("afterFlow", s.AfterFlow) || !w.String("script", s.Script))
    return false;
  s.Collected = int32_t(collected);
  s.Goal = int32_t(goal);
  w.String("writeError", writeError);
  return true;
}

bool ReadProbeLevel(const JsonValue& level, ProbeReport& r) {
  std::string cannot;
  // A level that could not be probed still counts as a finished report. The reason goes into
  // Problems, and the fixed summary stands in for the counts, which are not read in this case.
  if (level.String("cannotProbe", cannot)) {
    r.Problems.push_back("cannot probe: " + cannot);
    r.Summary = "1 runs, 0 win(s), 0 s, CHECK FAILED";
    return true;
  }
  const JsonValue* failed = level.Member("failedRuns");
  const JsonValue* wins = level.Member("wins");
  const JsonValue* tools = level.Member("tools");
  std::vector<std::string> missing;
  int64_t runs = 0, seconds = 0;
  bool checkFailed = false;
  if (!failed || !failed->IsArray() || !wins || !wins->IsArray() || !tools || !tools->IsArray() ||
      !Strings(level, "missingNeeds", missing) || !level.Int("runs", 0, MaxCount, runs) ||
      !level.Int("seconds", 0, MaxCount, seconds) || !level.Bool("checkFailed", checkFailed))
    return false;
  for (const JsonValue& f : failed->Elements()) {
    std::string label, error;
    if (!f.String("label", label) || !f.String("error", error)) return false;
    r.Problems.push_back("run " + label + " failed: " + error);
  }
  for (const JsonValue& w : wins->Elements()) {
    Shortcut s;
    std::string writeError;
    if (!ReadShortcut(w, s, writeError)) return false;
    // A win whose script could not be written is still listed as a shortcut; the write error is
    // added to the problems.
    if (!writeError.empty()) r.Problems.push_back(writeError);
    r.Shortcuts.push_back(s);
  }
  for (const JsonValue& t : tools->Elements()) {
    ToolVerdict v;
    // A tool that is not needed must name the win that shows it; for a needed tool the witness is
    // not read.
    if (!t.String("tool", v.Tool) || !t.Bool("needed", v.Needed) || (!v.Needed && !t.String("witness", v.Witness)))
      return false;
    r.Tools.push_back(v);
  }
  for (const std::string& tool : missing) r.Problems.push_back("--needs " + tool + ": the level has no " + tool);
  // What the probe's bounds left out (read when given; a report may leave them off).
  std::vector<std::string> notSearched, leftOut;
  // The results are ignored on purpose: a missing list leaves its vector empty and adds no
  // problem.
  Strings(level, "notSearched", notSearched);
  Strings(level, "leftOut", leftOut);
  if (notSearched.size() == 1) r.Problems.push_back("not shown needed: " + notSearched[0] + " (the search without it was left out)");
  // Only the first tool is named, to keep it to one line: three tools starting with digger give
  // "digger and 2 more tools".
  if (notSearched.size() > 1)
    r.Problems.push_back("not shown needed: " + notSearched[0] + " and " + std::to_string(notSearched.size() - 1) +
                         " more tools (the searches without them were left out)");
  for (const std::string& what : leftOut) r.Problems.push_back("left out: " + what);
  // The number of wins is counted from the shortcuts read above, so the summary agrees with the
  // list.
  r.Summary = std::to_string(runs) + " runs, " + std::to_string(r.Shortcuts.size()) + " win(s), " +
              std::to_string(seconds) + " s" + (checkFailed ? ", CHECK FAILED" : "");
  return true;
}
}  // namespace

ProbeReport ParseProbeOutput(const std::string& code, const std::string& output, const std::string& errors,
                             int status) {
  ProbeReport r;
  JsonValue report;
  std::string error;
  const JsonValue* levels = nullptr;
  // The report can hold several levels, and the first with the requested code is used. If none
  // matches, Finished stays false and the result is an error.
  if (ReadReport(output, report, error) && (levels = report.Member("levels")) && levels->IsArray()) {
    for (const JsonValue& level : levels->Elements()) {
      std::string levelCode;
      if (level.String("code", levelCode) && levelCode == code) {
        r.Finished = ReadProbeLevel(level, r);
        break;
      }
    }
  }
  // Exit 1 is a failed check option; without options the probe only reports.
  if (!r.Finished || (status != 0 && status != 1)) {
    r = ProbeReport();
    r.Error = NoReport("vamo-levels probe", errors, status);
  }
  return r;
}

// The total must be at least 1 and done no larger than it, so the caller can divide and gets a
// fraction from 0 to 1. Lines that are not such a JSON object return false and leave both outputs
// unchanged.
bool ParseProbeProgress(const std::string& line, int32_t& done, int32_t& total) {
  JsonValue progress;
  std::string error;
  int64_t d = 0, t = 0;
  if (!ReadReport(line, progress, error) || !progress.Int("done", 0, MaxCount, d) ||
      !progress.Int("total", 1, MaxCount, t) || d > t)
    return false;
  done = int32_t(d);
  total = int32_t(t);
  return true;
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
    // The later of the two seed wins is shown: 980 and 1040 give 1040. A missing win counts as
    // frame 0.
    note = "proven, won at frame " + std::to_string(std::max(a ? a->Frame : 0, b ? b->Frame : 0));
  }
  return note;
}

size_t ProbeReport::OneActionWins() const {
  return size_t(std::count_if(Shortcuts.begin(), Shortcuts.end(), [](const Shortcut& s) { return s.OneAction; }));
}

// The part in brackets appears only when there are one-action wins, so three others give just "3
// shortcut(s)".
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
    // Only the seed runs are listed; wins of the shifted runs stay in Wins without a line here.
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
  // These two loops need no check of Finished, because a search that did not finish leaves both
  // lists empty.
  for (const ToolVerdict& t : Probe.Tools)
    s += t.Needed ? "Needs " + t.Tool + ": nothing searched wins without it.\n"
                  : "Can be won without " + t.Tool + " (" + t.Witness + ").\n";
  for (const std::string& p : Probe.Problems) s += p + "\n";
  return s;
}

// Blocks until both programs have ended, so a caller with a window should use another thread. The
// progress function must not be empty, since it is called without a test; cancel may be null.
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
  if (RunProgram({programs.Levels, "prove", gameFolder, "--json", "--code", code, "--solution", solutionFile,
                  "--needs-player", "--jobs", "2"},
                 watch, run, error)) {
    // A cancelled run is passed on as -1 whatever its exit status, which makes the parser reject
    // its output.
    result.Prove = ParseProveOutput(code, run.Output, run.Errors, run.Cancelled ? -1 : run.Status);
  } else {
    result.Prove.Error = error;
  }
  progress(ProveShare);
  // A cancel during the proof keeps what the proof gave but does not start the probe. The final
  // progress(1) is then not called.
  if (cancel && cancel->load()) {
    result.Probe.Error = "stopped";
    return result;
  }
  // Set only after the proof has run, so that its error lines are not read as probe progress. The
  // probe fills the remaining 0.9: 30 of 300 runs give 0.1 + 0.9 * 30 / 300 = 0.19.
  watch.OnErrorLine = [&](const std::string& line) {
    int32_t done = 0, total = 0;
    if (ParseProbeProgress(line, done, total)) progress(ProveShare + (1 - ProveShare) * done / total);
  };
  if (RunProgram({programs.Levels, "probe", gameFolder, "--json", "--code", code, "--fast", "--jobs", "2", "--out",
                  winsFolder},
                 watch, run, error)) {
    result.Probe = ParseProbeOutput(code, run.Output, run.Errors, run.Cancelled ? -1 : run.Status);
  } else {
    result.Probe.Error = error;
  }
  progress(1);
  return result;
}
