#include "probe_plan.h"

#include <algorithm>

namespace {
// Adds what fits of `more` to the plan; false (and the count left out) when not all did.
bool AddWithin(ProbePlan& plan, std::vector<ProbeCandidate>& more, size_t maxRuns, size_t& leftOut) {
  const size_t room = maxRuns - std::min(maxRuns, plan.candidates.size());
  leftOut = more.size() > room ? more.size() - room : 0;
  if (leftOut) more.resize(room);
  plan.candidates.insert(plan.candidates.end(), std::make_move_iterator(more.begin()),
                         std::make_move_iterator(more.end()));
  return leftOut == 0;
}

}  // namespace

ProbePlan PlanProbe(const ProbeSearch& search, const std::vector<int32_t>& inventory, const LevelTimes& times,
                    const ProbeBounds& bounds) {
  const ProbeGrid grid = search.deep ? DeepGrid() : FastGrid();
  const bool all = search.everyFamily();
  ProbePlan plan;
  const std::string budget = " (at most " + std::to_string(bounds.maxRuns) + " runs a level)";
  if (inventory.size() > bounds.maxCombinedTools) {
    plan.leftOut.push_back("the inventory has " + std::to_string(inventory.size()) +
                           " tools; the spot, early, without and swapped searches use only the first " +
                           std::to_string(bounds.maxCombinedTools));
  }
  size_t cut = 0;
  std::vector<ProbeCandidate> pushes = PushCandidates(times, grid);
  AddWithin(plan, pushes, bounds.maxRuns, cut);
  if (all || search.forbidOneAction) {
    std::vector<ProbeCandidate> spots = SpotCandidates(times, grid, inventory, !all, {}, bounds.maxCombinedTools);
    if (!AddWithin(plan, spots, bounds.maxRuns, cut))
      plan.leftOut.push_back(std::to_string(cut) + " runs of the spot search" + budget);
  }
  std::vector<int32_t> wanted;
  for (int32_t tool : inventory)
    if ((all || std::count(search.needs.begin(), search.needs.end(), tool)) &&
        !std::count(wanted.begin(), wanted.end(), tool))
      wanted.push_back(tool);
  for (int32_t tool : wanted) {
    if (plan.candidates.size() >= bounds.maxRuns) {
      plan.notSearched.push_back(tool);
      continue;
    }
    std::vector<int32_t> rest;
    for (int32_t t : inventory)
      if (t != tool) rest.push_back(t);
    std::vector<ProbeCandidate> without = SpotCandidates(times, grid, rest, false, {tool}, bounds.maxCombinedTools);
    if (AddWithin(plan, without, bounds.maxRuns, cut))
      plan.withoutTools.push_back(tool);
    else
      plan.notSearched.push_back(tool);
  }
  if (!plan.notSearched.empty()) {
    plan.leftOut.push_back("the search without each of " + std::to_string(plan.notSearched.size()) + " tool(s)" +
                           budget);
  }
  // After the without search, so that the budget never costs the search that shows a
  // tool needed.
  if (all || search.forbidEarly) {
    // The early moves end with one tool each: the first tools of the inventory only.
    const std::vector<int32_t> first(inventory.begin(),
                                     inventory.begin() + std::min(inventory.size(), bounds.maxCombinedTools));
    if (plan.candidates.size() >= bounds.maxRuns) {
      plan.leftOut.push_back("the early search" + budget);  // not even planned: no room
    } else {
      std::vector<ProbeCandidate> early = EarlyCandidates(times, grid, first);
      if (!AddWithin(plan, early, bounds.maxRuns, cut))
        plan.leftOut.push_back(std::to_string(cut) + " runs of the early search" + budget);
    }
  }
  // After the early search: its runs were measured to fit the budget on every shipped
  // inventory, while the swapped ones grow as the orders of the tools do (719 for six),
  // so a long inventory's swaps must not push out the early runs a level is checked with.
  if (all || search.forbidSwapped) {
    const size_t room = bounds.maxRuns - std::min(bounds.maxRuns, plan.candidates.size());
    std::vector<ProbeCandidate> swapped = SwappedCandidates(times, grid, inventory, room, cut, bounds.maxCombinedTools);
    plan.candidates.insert(plan.candidates.end(), std::make_move_iterator(swapped.begin()),
                           std::make_move_iterator(swapped.end()));
    if (cut) plan.leftOut.push_back(std::to_string(cut) + " runs of the swapped search" + budget);
  }
  return plan;
}
