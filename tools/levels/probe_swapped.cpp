// The swapped family: the spot search with the tools used in another order than the
// inventory's, for levels whose tools must go in one order.
#include <algorithm>
#include <set>

#include "probe_events.h"
#include "probe_families.h"
#include "swap_orders.h"

std::vector<ProbeCandidate> SwappedCandidates(const LevelTimes& times, const ProbeGrid& grid,
                                              const std::vector<int32_t>& inventory, size_t room, size_t& leftOut,
                                              size_t maxTools) {
  const size_t n = std::min({inventory.size(), maxTools, size_t(16)});
  std::vector<std::vector<size_t>> subsets;
  std::set<std::vector<int32_t>> seen;  // tool sequences already used: in inventory order, or swapped before
  for (unsigned subset = 1; subset < (1u << n); ++subset) {
    std::vector<size_t> members;
    std::vector<int32_t> tools;
    for (size_t i = 0; i < n; ++i)
      if (subset & (1u << i)) {
        members.push_back(i);
        tools.push_back(inventory[i]);
      }
    seen.insert(tools);
    if (members.size() >= 2) subsets.push_back(members);
  }
  SpotUses how;
  how.family = ProbeFamily::Swapped;
  how.prefix = "swapped";
  std::vector<ProbeCandidate> out;
  leftOut = 0;
  size_t perUse = 0;  // every use gets the same runs: the spots, facings and times
  for (const std::vector<size_t>& members : subsets) {
    std::vector<int32_t> tools;
    for (size_t i : members) tools.push_back(inventory[i]);
    for (const std::vector<size_t>& order : OtherOrders(tools, tools.size())) {
      std::vector<size_t> use;
      std::vector<int32_t> sequence;
      for (size_t k : order) {
        use.push_back(members[k]);
        sequence.push_back(inventory[members[k]]);
      }
      if (!seen.insert(sequence).second) continue;  // equal tools: this order was tried
      if (out.size() >= room && perUse > 0) {
        leftOut += perUse;
        continue;
      }
      std::vector<ProbeCandidate> runs = SpotCandidatesFor(times, grid, inventory, {use}, how);
      perUse = runs.size();
      const size_t kept = std::min(runs.size(), room - std::min(room, out.size()));
      leftOut += runs.size() - kept;
      out.insert(out.end(), std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.begin() + long(kept)));
    }
  }
  return out;
}
