#include "probe_command.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>

#include "level_files.h"
#include "level_run.h"
#include "level_source.h"
#include "probe_families.h"
#include "run_pool.h"

namespace {
struct ProbeOptions {
  std::string gameDir;
  std::string code;
  int level = 0;  // catalogue index, 0: not given
  bool deep = false;
  int jobs = 2;
  std::string outDir = "probe-wins";
  bool forbidOneAction = false;
  std::vector<int32_t> needs;
  bool explicitChecks() const { return forbidOneAction || !needs.empty(); }
};

bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ToolValueOf(const std::string& name, int32_t& value) {
  for (const ToolName& t : ToolNames)
    if (name == t.Name) {
      value = t.Value;
      return true;
    }
  return false;
}

bool ParseProbeOptions(const std::vector<std::string>& args, ProbeOptions& o, std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--fast") {
      o.deep = false;
    } else if (a == "--deep") {
      o.deep = true;
    } else if (a == "--forbid-one-action") {
      o.forbidOneAction = true;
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
      while (std::getline(names, name, ',')) {
        int32_t tool = 0;
        if (!ToolValueOf(name, tool)) return error = "--needs: unknown tool '" + name + "'", false;
        o.needs.push_back(tool);
      }
      if (o.needs.empty()) return error = "--needs needs tool names", false;
    } else if (a.rfind("--", 0) == 0) {
      return error = "unknown option " + a, false;
    } else if (o.gameDir.empty()) {
      o.gameDir = a;
    } else {
      return error = "more than one game folder given", false;
    }
  }
  if (o.gameDir.empty()) return error = "no game folder given", false;
  if (!o.code.empty() && o.level) return error = "--code and --level exclude each other", false;
  if (!o.needs.empty() && o.code.empty() && !o.level) return error = "--needs needs one level (--code or --level)", false;
  return true;
}

std::vector<int32_t> Inventory(const TLevelEntry& e) {
  std::vector<int32_t> tools;
  for (int32_t j = 1; j <= e.ToolCount && j < int32_t(e.ToolList.size()); ++j) tools.push_back(e.ToolList[j]);
  return tools;
}

// Probes one level; returns whether its checks failed.
bool ProbeLevel(const ProbeOptions& o, const TLevelEntry& entry, std::ostream& out, std::ostream& err) {
  const std::string code(entry.Code);
  const std::vector<int32_t> inventory = Inventory(entry);
  const auto began = std::chrono::steady_clock::now();
  err << "probe " << code << ": idle run\n";
  LevelRun base;
  base.gameDir = o.gameDir;
  base.code = code;
  base.frameLimit = IdleFrameLimit(entry);
  base.framesAfterEmission = FramesPerMinute;
  const LevelRunResult idle = RunLevel(base);
  if (!idle.started || idle.playStartFrame < 0 || idle.flowStartFrame < 0) {
    out << code << ": cannot probe: " << (idle.error.empty() ? "the level never reached its flow" : idle.error) << "\n";
    return true;
  }
  const LevelTimes times{idle.playStartFrame, idle.flowStartFrame};
  const ProbeGrid grid = o.deep ? DeepGrid() : FastGrid();

  // Which families run: all of them, or only what the asked checks need.
  const bool all = !o.explicitChecks();
  std::vector<ProbeCandidate> candidates = PushCandidates(times, grid);
  if (all || o.forbidOneAction) {
    auto spots = SpotCandidates(times, grid, inventory, !all, {});
    candidates.insert(candidates.end(), spots.begin(), spots.end());
  }
  std::vector<int32_t> withoutTools;
  for (int32_t tool : inventory)
    if ((all || std::count(o.needs.begin(), o.needs.end(), tool)) &&
        !std::count(withoutTools.begin(), withoutTools.end(), tool))
      withoutTools.push_back(tool);
  for (int32_t tool : withoutTools) {
    std::vector<int32_t> rest;
    for (int32_t t : inventory)
      if (t != tool) rest.push_back(t);
    auto without = SpotCandidates(times, grid, rest, false, {tool});
    candidates.insert(candidates.end(), without.begin(), without.end());
  }

  // The later families stop a minute after the flow starts (fast) or a minute after
  // the emission ends (deep), or at the win.
  std::vector<LevelRun> runs;
  for (const ProbeCandidate& c : candidates) {
    LevelRun run = base;
    run.events = c.events;
    run.removedTools = c.removedTools;
    if (!o.deep) {
      run.framesAfterEmission = -1;
      run.frameLimit = times.flowStart + FramesPerMinute;
    }
    runs.push_back(run);
  }
  err << "probe " << code << ": " << runs.size() << " runs (" << (o.deep ? "deep" : "fast") << ", " << o.jobs
      << " jobs)\n";
  size_t lastShown = 0;
  const std::vector<LevelRunResult> results = RunAll(runs, o.jobs, [&](size_t done, size_t total) {
    if (done == total || done >= lastShown + std::max<size_t>(1, total / 10)) {
      err << "probe " << code << ": " << done << "/" << total << " runs\n";
      lastShown = done;
    }
  });

  // Every win, with a script that replays it.
  std::vector<std::pair<const ProbeCandidate*, const LevelRunResult*>> wins;
  ProbeCandidate idleCandidate = IdleCandidates().front();
  if (idle.won) wins.push_back({&idleCandidate, &idle});
  for (size_t i = 0; i < results.size(); ++i) {
    if (!results[i].error.empty()) out << code << ": run " << candidates[i].label << " failed: " << results[i].error << "\n";
    if (results[i].won) wins.push_back({&candidates[i], &results[i]});
  }
  const std::filesystem::path folder = std::filesystem::path(o.outDir) / code;
  bool failed = false;
  for (const auto& [c, r] : wins) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (c->label + ".txt");
    std::string writeError;
    if (!WriteWholeFile(file.string(), CandidateScript(*c, code), writeError, false))
      out << code << ": " << writeError << "\n";
    out << code << ": WIN " << FamilyName(c->family) << (c->oneAction ? " (one action)" : "") << " " << c->label
        << ": " << r->collected << "/" << r->goal << " at frame " << r->winFrame << ", "
        << FramesAsSeconds(r->winFrame - times.flowStart) << " after the flow starts -> " << file.string() << "\n";
    if (o.forbidOneAction && c->oneAction) failed = true;
  }

  // Tool verdicts: a tool is needed when nothing searched wins without it.
  for (int32_t tool : withoutTools) {
    const ProbeCandidate* witness = nullptr;
    for (const auto& [c, r] : wins)
      if (c->family == ProbeFamily::Idle || c->family == ProbeFamily::Push ||
          (c->family == ProbeFamily::Without && c->removedTools == std::vector<int32_t>{tool})) {
        witness = c;
        break;
      }
    if (witness) {
      out << code << ": can be won without " << ToolNameOf(tool) << " (" << witness->label << ")\n";
      if (std::count(o.needs.begin(), o.needs.end(), tool)) failed = true;
    } else {
      out << code << ": needs " << ToolNameOf(tool) << " (nothing searched wins without it)\n";
    }
  }
  for (int32_t tool : o.needs)
    if (!std::count(inventory.begin(), inventory.end(), tool)) {
      out << code << ": --needs " << ToolNameOf(tool) << ": the level has no " << ToolNameOf(tool) << "\n";
      failed = true;
    }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  out << code << ": " << runs.size() + 1 << " runs, " << wins.size() << " win(s), " << int(seconds + 0.5)
      << " s" << (failed ? ", CHECK FAILED" : "") << "\n";
  return failed;
}
}  // namespace

int ProbeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ProbeOptions o;
  std::string error;
  if (!ParseProbeOptions(args, o, error)) {
    err << "vamo-levels probe: " << error << "\n";
    return 2;
  }
  std::vector<TLevelEntry> catalogue;
  if (!ReadCatalogue(o.gameDir, catalogue, error)) {
    err << "vamo-levels probe: " << error << "\n";
    return 2;
  }
  std::vector<size_t> chosen;
  for (size_t i = 1; i < catalogue.size(); ++i)
    if ((o.code.empty() && !o.level) || std::string(catalogue[i].Code) == o.code || int(i) == o.level) chosen.push_back(i);
  if (!o.code.empty() && chosen.size() > 1) chosen.resize(1);  // the game starts the first of equal codes
  if (chosen.empty()) {
    err << "vamo-levels probe: no level " << (o.code.empty() ? std::to_string(o.level) : o.code) << " in "
        << o.gameDir << "\n";
    return 2;
  }
  bool failed = false;
  for (size_t i : chosen) failed = ProbeLevel(o, catalogue[i], out, err) || failed;
  return failed ? 1 : 0;
}
