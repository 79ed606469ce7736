#include "prove_command.h"

#include <charconv>

#include "level_limits.h"
#include "level_run.h"
#include "levelpack/json_writer.h"
#include "session/recorded_script.h"
#include "run_pool.h"
#include "prove_swapped.h"
#include "step_shifts.h"

namespace {
// Gives six shifted runs, from -3 to +3 frames without 0.
constexpr int MaxShift = 3;
// The solution must leave this much more than the goal collected by the end: 5 %.
constexpr int SparePercent = 105;

struct ProveOptions {
  std::string gameDir, code, solution;
  bool needsPlayer = false;
  bool eachStep = false;  // also shift each step alone
  bool swapped = false;   // also play it with the tools in each other order
  bool json = false;  // the findings as JSON on standard output
  int jobs = 2;
};

bool ParseProveOptions(const std::vector<std::string>& args, ProveOptions& o, std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--needs-player") {
      o.needsPlayer = true;
    } else if (a == "--each-step") {
      o.eachStep = true;
    } else if (a == "--swapped") {
      o.swapped = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--code" && hasValue) {
      o.code = args[++i];
    } else if (a == "--solution" && hasValue) {
      o.solution = args[++i];
    } else if (a == "--jobs" && hasValue) {
      const std::string& v = args[++i];
      auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), o.jobs);
      if (ec != std::errc() || ptr != v.data() + v.size() || o.jobs < 1 || o.jobs > 64)
        return error = "--jobs needs 1 to 64", false;
    } else if (a.rfind("--", 0) == 0) {
      return error = hasValue ? "unknown option " + a : "option " + a + " is unknown or needs a value", false;
    } else if (o.gameDir.empty()) {
      o.gameDir = a;
    } else {
      return error = "more than one game folder given", false;
    }
  }
  if (o.gameDir.empty() || o.code.empty() || o.solution.empty())
    return error = "needs GAME_DIR, --code CODE and --solution SCRIPT", false;
  return true;
}

bool ReadScriptEvents(const std::string& path, std::vector<ScriptEvent>& events, std::string& error) {
  // The recordings' own reader: a regular file of bounded size, lines and values.
  RecordedScript script;
  if (!ReadRecordedScript(path, script, error)) return false;
  events = script.events;
  return true;
}

std::string NotWon(const LevelRunResult& r) {
  if (!r.error.empty()) return r.error;
  return "not won: " + std::to_string(r.collected) + " of " + std::to_string(r.goal) + " collected in " +
         std::to_string(r.framesRun) + " frames";
}
// One finding of the proof, in the order it was judged.
struct ProveFinding {
  enum class Kind { Won, Failed, NoInput, SpareWater, Swapped } kind;
  std::string run;         // Won: "seed 1", "shift -3" ...
  int64_t frame = 0;       // Won: the win's frame
  int64_t afterFlow = 0;   // Won: frames from the flow's start to the win
  std::string text;        // Failed, NoInput, SpareWater, Swapped: what was found
};

struct ProveFindings {
  std::string code;
  std::vector<ProveFinding> findings;
  int failures = 0;
  // Failures go through here so that the count, which decides the verdict and the exit status,
  // stays in step with the Failed findings.
  void Fail(const std::string& text) {
    findings.push_back({ProveFinding::Kind::Failed, "", 0, 0, text});
    ++failures;
  }
};

// Run 0: seed 1 as written, played on after the win until the water settles.
// Run 1: seed 2. Then seed 1 with every event shifted by k, then (eachStep) with one
// step shifted or one hold changed by MaxShift either way; last, no input at all. The
// swapped runs (--swapped) come after these and are judged apart.
std::vector<LevelRun> ProofRuns(const ProveOptions& o, const TLevelEntry& entry, const std::vector<ScriptEvent>& events,
                                std::vector<std::string>& names, std::vector<SwappedProofRun>& swapped) {
  LevelRun base;
  base.gameDir = o.gameDir;
  base.code = o.code;
  base.frameLimit = IdleFrameLimit(entry);
  std::vector<LevelRun> runs;
  LevelRun settled = base;
  settled.events = events;
  settled.settleAfterWin = true;
  runs.push_back(settled);
  names.push_back("seed 1");
  LevelRun seed2 = base;
  seed2.events = events;
  seed2.seed = 2;
  runs.push_back(seed2);
  names.push_back("seed 2");
  for (int k = -MaxShift; k <= MaxShift; ++k) {
    if (k == 0) continue;
    LevelRun shifted = base;
    shifted.events = ShiftedBy(events, k);
    runs.push_back(shifted);
    names.push_back(ShiftName(k));
  }
  if (o.eachStep)
    for (StepVariant& v : StepShiftVariants(events, MaxShift)) {
      LevelRun step = base;
      step.events = std::move(v.events);
      runs.push_back(step);
      names.push_back(v.name);
    }
  if (o.needsPlayer) {
    LevelRun idle = base;
    idle.framesAfterEmission = FramesPerMinute;
    runs.push_back(idle);
    names.push_back("no input");
  }
  if (o.swapped) swapped = AddSwappedProofRuns(base, events, InventoryOf(entry), MaxShift, runs);
  return runs;
}

// Judges the runs: every seed and shift wins, the seeds within a minute of the flow,
// nothing wins without input, and the first run leaves water to spare.
ProveFindings JudgeProof(const ProveOptions& o, const std::vector<LevelRunResult>& results,
                         const std::vector<std::string>& names) {
  ProveFindings f;
  f.code = o.code;
  for (size_t i = 0; i < names.size(); ++i) {
    const LevelRunResult& r = results[i];
    const bool idleRun = o.needsPlayer && i + 1 == names.size();
    if (idleRun) {
      if (r.won || !r.error.empty())
        f.Fail(names[i] + ": " + (r.won ? "won without input at frame " + std::to_string(r.winFrame) : r.error));
      else
        f.findings.push_back({ProveFinding::Kind::NoInput, "", 0, 0,
                              std::to_string(r.collected) + " of " + std::to_string(r.goal) +
                                  " after the emission and a minute more"});
      continue;
    }
    if (!r.won) {
      f.Fail(names[i] + ": " + NotWon(r));
      continue;
    }
    const int64_t afterFlow = r.winFrame - r.flowStartFrame;
    f.findings.push_back({ProveFinding::Kind::Won, names[i], r.winFrame, afterFlow, ""});
    if (i < 2 && afterFlow > FramesPerMinute)
      f.Fail(names[i] + ": won " + FramesAsSeconds(afterFlow) + " after the flow starts; at most 60.0 s");
  }
  const LevelRunResult& first = results[0];
  if (first.won) {
    const int64_t percent = first.goal > 0 ? int64_t(first.collected) * 100 / first.goal : 100;
    // The two counts are taken at different moments: the water collected when the run
    // ended (it went on after the win until the water settled), the particles emitted
    // at the win itself.
    const std::string numbers = "at the end, once the water settled: " + std::to_string(first.collected) +
                                " collected for a goal of " + std::to_string(first.goal) + " (" +
                                std::to_string(percent) + " %); at the win: " + std::to_string(first.emittedAtWin) +
                                " of " + std::to_string(first.particleTotal) + " particles emitted";
    if (int64_t(first.collected) * 100 < int64_t(first.goal) * SparePercent)
      f.Fail("spare water: " + numbers + "; needs " + std::to_string(SparePercent) + " %");
    else
      f.findings.push_back({ProveFinding::Kind::SpareWater, "", 0, 0, numbers});
  }
  return f;
}

void PrintProofText(const ProveFindings& f, std::ostream& out) {
  for (const ProveFinding& x : f.findings) {
    out << f.code << ": ";
    switch (x.kind) {
      case ProveFinding::Kind::Won:
        out << x.run << ": won at frame " << x.frame << ", " << FramesAsSeconds(x.afterFlow) << " after the flow starts\n";
        break;
      case ProveFinding::Kind::Failed: out << "FAILED " << x.text << "\n"; break;
      case ProveFinding::Kind::NoInput: out << "no input: " << x.text << "\n"; break;
      case ProveFinding::Kind::SpareWater: out << "spare water: " << x.text << "\n"; break;
      case ProveFinding::Kind::Swapped: out << x.text << "\n"; break;
    }
  }
  out << f.code << ": " << (f.failures ? "NOT PROVEN, " + std::to_string(f.failures) + " check(s) failed" : "proven")
      << "\n";
}

void WriteProofJson(const ProveFindings& f, std::ostream& out) {
  JsonWriter json;
  json.BeginObject().Key("code").String(f.code).Key("proven").Bool(f.failures == 0).Key("wins").BeginArray();
  for (const ProveFinding& x : f.findings)
    if (x.kind == ProveFinding::Kind::Won)
      json.BeginObject().Key("run").String(x.run).Key("frame").Int(x.frame).Key("afterFlow").String(
          FramesAsSeconds(x.afterFlow)).EndObject();
  json.EndArray().Key("failures").BeginArray();
  for (const ProveFinding& x : f.findings)
    if (x.kind == ProveFinding::Kind::Failed) json.String(x.text);
  json.EndArray().Key("swapped").BeginArray();
  for (const ProveFinding& x : f.findings)
    if (x.kind == ProveFinding::Kind::Swapped) json.String(x.text);
  json.EndArray();
  for (const ProveFinding& x : f.findings) {
    if (x.kind == ProveFinding::Kind::NoInput) json.Key("noInput").String(x.text);
    if (x.kind == ProveFinding::Kind::SpareWater) json.Key("spareWater").String(x.text);
  }
  out << json.EndObject().Text() << "\n";
}
}  // namespace

int ProveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ProveOptions o;
  std::string error;
  std::vector<ScriptEvent> events;
  std::vector<TLevelEntry> catalogue;
  if (!ParseProveOptions(args, o, error) || !ReadScriptEvents(o.solution, events, error) ||
      !ReadCatalogue(o.gameDir, catalogue, error)) {
    err << "vamo-levels prove: " << error << "\n";
    return 2;
  }
  const TLevelEntry* entry = nullptr;
  for (size_t i = 1; i < catalogue.size() && !entry; ++i)
    if (std::string(catalogue[i].Code) == o.code) entry = &catalogue[i];
  if (!entry) {
    err << "vamo-levels prove: no level " << o.code << " in " << o.gameDir << "\n";
    return 2;
  }
  const std::string outside = RunLengthRefusal(*entry);
  if (!outside.empty()) {
    err << "vamo-levels prove: level " << o.code << " in " << o.gameDir << ": " << outside << "\n";
    return 2;
  }
  std::vector<std::string> names;
  std::vector<SwappedProofRun> swapped;
  const std::vector<LevelRun> runs = ProofRuns(o, *entry, events, names, swapped);
  const std::vector<LevelRunResult> results = RunAll(runs, o.jobs, nullptr);
  ProveFindings findings = JudgeProof(o, results, names);
  if (o.swapped) {
    const std::vector<LevelRunResult> swappedResults(results.begin() + long(names.size()), results.end());
    for (const SwappedVerdict& v : JudgeSwapped(swapped, swappedResults, InventoryOf(*entry).size())) {
      if (v.failed)
        findings.Fail(v.text);
      else
        findings.findings.push_back({ProveFinding::Kind::Swapped, "", 0, 0, v.text});
    }
  }
  if (o.json)
    WriteProofJson(findings, out);
  else
    PrintProofText(findings, out);
  return findings.failures ? 1 : 0;
}
