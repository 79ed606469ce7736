// Which runs a probe of one level makes: the families its checks ask for, kept within
// bounds on the runs and on the tools combined, so that no inventory (a level may list
// up to MaxToolCount tools) makes the search outgrow memory or time. What the bounds
// leave out is kept, in words, for the report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "probe_families.h"

// At most this many runs per level (the idle run aside): room for the deep search of
// three tools, the most a shipped level has (118 861 runs, 102 813 of them the early
// family's); a fourth tool's early runs are cut.
inline constexpr size_t MaxProbeRuns = 150000;

struct ProbeSearch {
  bool deep = false;
  bool forbidOneAction = false;
  bool forbidEarly = false;
  bool forbidSwapped = false;
  std::vector<int32_t> needs;  // catalogue tool values
  // No check asked for: every family runs.
  bool everyFamily() const { return !forbidOneAction && !forbidEarly && !forbidSwapped && needs.empty(); }
};

struct ProbeBounds {
  size_t maxRuns = MaxProbeRuns;
  size_t maxCombinedTools = MaxCombinedTools;
};

struct ProbePlan {
  std::vector<ProbeCandidate> candidates;
  std::vector<int32_t> withoutTools;  // tools whose without search was made in full
  std::vector<int32_t> notSearched;   // tools wanted searched without, left out or cut by the bounds
  std::vector<std::string> leftOut;   // what the bounds left out, in words
};

ProbePlan PlanProbe(const ProbeSearch& search, const std::vector<int32_t>& inventory, const LevelTimes& times,
                    const ProbeBounds& bounds = {});
