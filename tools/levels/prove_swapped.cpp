/*
 * Builds the runs that play a solution with its tools in other orders, and turns their results
 * into lines of text. AddSwappedProofRuns appends to the caller's run list and returns labels in
 * the same order; JudgeSwapped takes those labels with the results of just those runs, matched by
 * index. It relies on the runs of one order standing next to each other.
 */
#include "prove_swapped.h"

#include <algorithm>

#include "levelpack/level_source.h"
#include "probe_families.h"
#include "step_shifts.h"
#include "swap_orders.h"

namespace {
// Names only the first shown tools, the ones that trade places; a longer inventory ends with a
// remark instead of its other tools.
std::string OrderName(const std::vector<int32_t>& inventory, size_t shown) {
  std::string name;
  for (size_t i = 0; i < inventory.size() && i < shown; ++i) name += (i ? " then " : "") + ToolNameOf(inventory[i]);
  if (inventory.size() > shown) name += ", the rest as listed";
  return name;
}
}  // namespace

std::vector<SwappedProofRun> AddSwappedProofRuns(const LevelRun& base, const std::vector<ScriptEvent>& events,
                                                 const std::vector<int32_t>& inventory, int maxShift,
                                                 std::vector<LevelRun>& runs) {
  std::vector<SwappedProofRun> out;
  // Two different tools and a maxShift of 3 give one other order and seven runs, -3 to +3.
  for (const std::vector<int32_t>& order : SwappedInventories(inventory, MaxCombinedTools))
    for (int k = -maxShift; k <= maxShift; ++k) {
      LevelRun run = base;
      run.events = ShiftedBy(events, k);
      run.toolOrder = order;
      run.framesAfterEmission = FramesPerMinute;
      runs.push_back(run);
      out.push_back({OrderName(order, MaxCombinedTools), k});
    }
  return out;
}

std::vector<SwappedVerdict> JudgeSwapped(const std::vector<SwappedProofRun>& runs,
                                         const std::vector<LevelRunResult>& results, size_t inventorySize) {
  std::vector<SwappedVerdict> out;
  if (inventorySize < 2) return {{false, "swapped: fewer than two tools, no other order to try"}};
  for (size_t i = 0; i < runs.size();) {
    // The runs of one order sit together, one for each shift.
    size_t end = i;
    bool failed = false;
    int32_t most = 0, goal = 0;
    for (; end < runs.size() && runs[end].order == runs[i].order; ++end) {
      const LevelRunResult& r = results[end];
      const std::string name = "swapped (" + runs[end].order + ") " + ShiftName(runs[end].shift);
      if (!r.error.empty()) {
        out.push_back({true, name + ": " + r.error});
        failed = true;
      } else if (r.won) {
        out.push_back({true, name + ": won at frame " + std::to_string(r.winFrame)});
        failed = true;
      }
      most = std::max(most, r.collected);
      goal = r.goal;
    }
    // A win or an error already has its own line, so this summary is for orders with neither; most
    // is the best count over the order's shifts.
    if (!failed)
      out.push_back({false, "swapped (" + runs[i].order + "): not won in " + std::to_string(end - i) +
                                " runs, at most " + std::to_string(most) + " of " + std::to_string(goal) + " collected"});
    i = end;
  }
  return out;
}
