/*
 * Runs a bounded search for wins on one catalogue level or on all of them. For each level an idle
 * run comes first, because the frames at which its play and flow start time the candidates that
 * PlanProbe lays out. RunCandidates then plays those, each win is saved as a script, and
 * JudgeTools weighs the wins against the tools. Usage, output folder and catalogue errors return 2
 * before a run starts; later failures set ProbeFindings::failed and end as status 1. Progress goes
 * to err, so out carries the findings alone.
 */
#include "probe_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>

#include "levelpack/level_files.h"
#include "level_limits.h"
#include "level_run.h"
#include "levelpack/level_source.h"
#include "levelpack/json_writer.h"
#include "probe_findings.h"
#include "probe_families.h"
#include "probe_plan.h"
#include "run_pool.h"

namespace {
struct ProbeOptions {
  std::string gameDir;
  std::string code;
  int level = 0;  // catalogue index, 0: not given
  ProbeSearch search;
  int jobs = 2;
  std::string outDir = "probe-wins";
  bool json = false;  // the findings as JSON on standard output
};

// The whole text must be the number: "12x" stops before the end and fails, and a value too big for
// int fails through ec. A minus sign is read, so callers check the range themselves.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The name must match exactly, case included; value stays untouched when nothing matches.
bool ToolValueOf(const std::string& name, int32_t& value) {
  for (const ToolName& t : ToolNames)
    if (name == t.Name) {
      value = t.Value;
      return true;
    }
  return false;
}

// Stops at the first bad argument. The returns use the comma operator: error is assigned, then
// false is the result.
bool ParseProbeOptions(const std::vector<std::string>& args, ProbeOptions& o, std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i past it, so the loop does not read it again
    // as an option or a folder. It may start with "--" itself.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--fast") {
      o.search.deep = false;
    } else if (a == "--deep") {
      o.search.deep = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--forbid-one-action") {
      o.search.forbidOneAction = true;
    } else if (a == "--forbid-early") {
      o.search.forbidEarly = true;
    } else if (a == "--forbid-swapped") {
      o.search.forbidSwapped = true;
    } else if (a == "--code") {
      if (!value(o.code) || o.code.empty()) return error = "--code needs a level code", false;
    } else if (a == "--level") {
      if (!value(v) || !ParseInt(v, o.level) || o.level < 1) return error = "--level needs a catalogue entry from 1", false;
    } else if (a == "--jobs") {
      if (!value(v) || !ParseInt(v, o.jobs) || o.jobs < 1 || o.jobs > 64) return error = "--jobs needs 1 to 64", false;
    } else if (a == "--out") {
      if (!value(o.outDir) || o.outDir.empty()) return error = "--out needs a folder", false;
    } else if (a == "--needs") {
      if (!value(v)) return error = "--needs needs tool names", false;
      std::istringstream names(v);
      std::string name;
      // An empty value yields no name and is caught by the check after the loop. A repeated
      // --needs adds to the list.
      while (std::getline(names, name, ',')) {
        int32_t tool = 0;
        if (!ToolValueOf(name, tool)) return error = "--needs: unknown tool '" + name + "'", false;
        o.search.needs.push_back(tool);
      }
      if (o.search.needs.empty()) return error = "--needs needs tool names", false;
    } else if (a.rfind("--", 0) == 0) {
      // Has to follow the known options, since it takes whatever else starts with "--"; what
      // remains is the game folder.
      return error = "unknown option " + a, false;
    } else if (o.gameDir.empty()) {
      o.gameDir = a;
    } else {
      return error = "more than one game folder given", false;
    }
  }
  if (o.gameDir.empty()) return error = "no game folder given", false;
  if (!o.code.empty() && o.level) return error = "--code and --level exclude each other", false;
  if (!o.search.needs.empty() && o.code.empty() && !o.level) return error = "--needs needs one level (--code or --level)", false;
  return true;
}

// Runs every candidate. The later families stop a minute after the flow starts (fast)
// or a minute after the emission ends (deep), or at the win.
std::vector<LevelRunResult> RunCandidates(const ProbeOptions& o, const LevelRun& base, const LevelTimes& times,
                                          const std::vector<ProbeCandidate>& candidates, std::ostream& err) {
  // runs[i] is built from candidates[i], and ProbeLevel pairs the results with the candidates by
  // that index, so no candidate may be skipped or moved here.
  std::vector<LevelRun> runs;
  for (const ProbeCandidate& c : candidates) {
    LevelRun run = base;
    run.events = c.events;
    run.removedTools = c.removedTools;
    if (!o.search.deep) {
      // Only the fast search replaces the limits copied from the idle run; a deep run keeps both.
      run.framesAfterEmission = -1;
      run.frameLimit = times.flowStart + FramesPerMinute;
    }
    runs.push_back(run);
  }
  err << "probe " << base.code << ": " << runs.size() << " runs (" << (o.search.deep ? "deep" : "fast") << ", " << o.jobs
      << " jobs)\n";
  size_t lastShown = 0;
  return RunAll(runs, o.jobs, [&](size_t done, size_t total) {
    // Shows about ten steps: 250 runs report every 25. With fewer than ten, total / 10 is 0, and
    // the 1 makes each run report. The last one is always shown.
    if (done == total || done >= lastShown + std::max<size_t>(1, total / 10)) {
      if (o.json)
        err << JsonWriter().BeginObject().Key("done").Int(int64_t(done)).Key("total").Int(int64_t(total)).EndObject().Text()
            << "\n";
      else
        err << "probe " << base.code << ": " << done << "/" << total << " runs\n";
      lastShown = done;
    }
  });
}

// A tool is needed when nothing searched wins without it; --needs fails otherwise, and
// also for a tool the bounds left unsearched (it is not shown needed).
void JudgeTools(const ProbeOptions& o, const std::vector<int32_t>& inventory, const ProbePlan& plan,
                const std::vector<const ProbeCandidate*>& winners, ProbeFindings& f) {
  const std::vector<int32_t>& needs = o.search.needs;
  // Both lists go through the same loop because an idle or push win uses no tool, and so speaks
  // against a tool whose own search was left out.
  for (const std::vector<int32_t>* tools : {&plan.withoutTools, &plan.notSearched})
    for (int32_t tool : *tools) {
      const ProbeCandidate* witness = nullptr;
      // A run without several tools is no witness for one of them: removedTools must be exactly
      // this tool. The first match is kept, and an idle win stands first in winners.
      for (const ProbeCandidate* c : winners)
        if (c->family == ProbeFamily::Idle || c->family == ProbeFamily::Push ||
            (c->family == ProbeFamily::Without && c->removedTools == std::vector<int32_t>{tool})) {
          witness = c;
          break;
        }
      // Compares addresses, not contents: it asks which of the two lists the loop is in.
      const bool searched = tools == &plan.withoutTools;
      if (witness || searched)
        f.tools.push_back({ToolNameOf(tool), !witness, witness ? witness->label : ""});
      else
        f.notSearched.push_back(ToolNameOf(tool));
      // Fails only for a tool named in --needs; for other tools the finding is recorded and no
      // more.
      if ((witness || !searched) && std::count(needs.begin(), needs.end(), tool)) f.failed = true;
    }
  // A tool named in --needs that the level does not hold cannot be shown needed, so it fails too
  // and is listed apart.
  for (int32_t tool : needs)
    if (!std::count(inventory.begin(), inventory.end(), tool)) {
      f.missingNeeds.push_back(ToolNameOf(tool));
      f.failed = true;
    }
}

// The scripts of the wins go into folders under `dir`, made when a win is found: a
// file in its place (or in the place of a folder above it) is refused before any run.
bool CanHoldWinScripts(const std::string& dir, std::string& error) {
  std::error_code ec;
  // Climbs from dir to the nearest path that exists. For "probe-wins/A" with neither present, the
  // parent of "probe-wins" is empty and the loop ends with true.
  for (std::filesystem::path p = dir; !p.empty(); p = p.parent_path()) {
    const auto status = std::filesystem::status(p, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
      // The root is its own parent; without this break a missing root would loop forever.
      if (p == p.parent_path()) break;
      continue;
    }
    // status follows links, so a link to a folder passes. A path whose status cannot be read is
    // refused here as well.
    if (status.type() != std::filesystem::file_type::directory) {
      error = "'" + dir + "': '" + p.string() + "' is not a folder; the scripts of the wins go into folders under it";
      return false;
    }
    // Whether the folder can be written to is not tested; a failed write shows up later in the
    // win's writeError.
    return true;
  }
  return true;
}

// Probes one level: every win is kept with a script that replays it.
ProbeFindings ProbeLevel(const ProbeOptions& o, const TLevelEntry& entry, std::ostream& err) {
  ProbeFindings f;
  f.code = entry.Code.str();
  const std::vector<int32_t> inventory = InventoryOf(entry);
  const std::filesystem::path folder = std::filesystem::path(o.outDir) / f.code;
  std::string outside = RunLengthRefusal(entry);
  // ProbeCommand has checked outDir already, but the level's own folder below it may still be
  // taken by a file.
  if (outside.empty() && !CanHoldWinScripts(folder.string(), outside)) outside = "--out " + outside;
  if (!outside.empty()) {
    f.cannotProbe = outside;
    f.failed = true;
    return f;
  }
  const auto began = std::chrono::steady_clock::now();
  err << "probe " << f.code << ": idle run\n";
  LevelRun base;
  base.gameDir = o.gameDir;
  base.code = f.code;
  base.frameLimit = IdleFrameLimit(entry);
  base.framesAfterEmission = FramesPerMinute;
  const LevelRunResult idle = RunLevel(base);
  // Without both frames the candidates cannot be timed, so the level counts as failed instead of
  // as one without wins.
  if (!idle.started || idle.playStartFrame < 0 || idle.flowStartFrame < 0) {
    f.cannotProbe = idle.error.empty() ? "the level never reached its flow" : idle.error;
    f.failed = true;
    return f;
  }
  const LevelTimes times{idle.playStartFrame, idle.flowStartFrame};
  const ProbePlan plan = PlanProbe(o.search, inventory, times);
  // A reference into plan, and wins and winners hold pointers into the same vector, so plan must
  // stay alive and unchanged until JudgeTools is done.
  const std::vector<ProbeCandidate>& candidates = plan.candidates;
  f.leftOut = plan.leftOut;
  const std::vector<LevelRunResult> results = RunCandidates(o, base, times, candidates, err);

  std::vector<std::pair<const ProbeCandidate*, const LevelRunResult*>> wins;
  // A named copy, since wins keeps its address and the vector returned by IdleCandidates is gone
  // after this line.
  const ProbeCandidate idleCandidate = IdleCandidates().front();
  if (idle.won) wins.push_back({&idleCandidate, &idle});
  for (size_t i = 0; i < results.size(); ++i) {
    // A run that failed is listed by its label and does not stop the others or set failed.
    if (!results[i].error.empty()) f.failedRuns.push_back({candidates[i].label, results[i].error});
    if (results[i].won) wins.push_back({&candidates[i], &results[i]});
  }
  std::vector<const ProbeCandidate*> winners;
  for (const auto& [c, r] : wins) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, writing the script fails and
    // reports it.
    std::filesystem::create_directories(folder, ec);
    ProbeWin w{FamilyName(c->family), c->oneAction, c->label, r->collected, r->goal, r->winFrame,
               r->winFrame - times.flowStart, (folder / (c->label + ".txt")).string(), ""};
    // Must come before w is copied into f.wins, so that the stored win carries its write error.
    WriteWholeFile(w.script, CandidateScript(*c, f.code), w.writeError, false);
    f.wins.push_back(w);
    winners.push_back(c);
    // The idle candidate is marked oneAction, so a win without any input fails this check too.
    if (o.search.forbidOneAction && c->oneAction) f.failed = true;
    if (o.search.forbidEarly && c->family == ProbeFamily::Early) f.failed = true;
    if (o.search.forbidSwapped && c->family == ProbeFamily::Swapped) f.failed = true;
    if (!w.writeError.empty()) f.failed = true;  // a win nobody can replay
  }
  JudgeTools(o, inventory, plan, winners, f);
  // The extra one is the idle run, which is not among the candidates.
  f.runs = candidates.size() + 1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  f.seconds = int(seconds + 0.5);
  return f;
}
}  // namespace

int ProbeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ProbeOptions o;
  std::string error;
  if (!ParseProbeOptions(args, o, error)) {
    err << "vamo-levels probe: " << error << "\n";
    return 2;
  }
  if (!CanHoldWinScripts(o.outDir, error)) {
    err << "vamo-levels probe: --out " << error << "\n";
    return 2;
  }
  std::vector<TLevelEntry> catalogue;
  if (!ReadCatalogue(o.gameDir, catalogue, error)) {
    err << "vamo-levels probe: " << error << "\n";
    return 2;
  }
  std::vector<size_t> chosen;
  // Index 0 is passed over because --level counts from 1; this also keeps an unset level, 0, from
  // matching an entry.
  for (size_t i = 1; i < catalogue.size(); ++i)
    if ((o.code.empty() && !o.level) || std::string(catalogue[i].Code) == o.code || int(i) == o.level) chosen.push_back(i);
  if (!o.code.empty() && chosen.size() > 1) chosen.resize(1);  // the game starts the first of equal codes
  if (chosen.empty()) {
    err << "vamo-levels probe: no level " << (o.code.empty() ? std::to_string(o.level) : o.code) << " in "
        << o.gameDir << "\n";
    return 2;
  }
  bool failed = false;
  JsonWriter json;
  json.BeginObject().Key("levels").BeginArray();
  for (size_t i : chosen) {
    // Text is printed level by level, while JSON is gathered and printed once at the end, as a
    // single object.
    const ProbeFindings f = ProbeLevel(o, catalogue[i], err);
    if (o.json)
      WriteProbeJson(f, json);
    else
      PrintProbeText(f, out);
    // A failed level does not stop the loop; one failure is enough for status 1.
    failed = f.failed || failed;
  }
  if (o.json) out << json.EndArray().EndObject().Text() << "\n";
  return failed ? 1 : 0;
}
