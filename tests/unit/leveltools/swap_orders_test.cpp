// The other orders the swapped checks try, how the probe selects tools for an order, and
// how the swapped search is planned within the run budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "input/key_codes.h"
#include "probe_events.h"
#include "probe_plan.h"
#include "swap_orders.h"

namespace {
TEST(SwapOrders, EveryOtherOrderOnceEqualToolsAsOneAndSixToolsAtMost) {
  const struct {
    std::vector<int32_t> values;
    size_t orders;
  } cases[] = {
      {{}, 0},           {{4}, 0},
      {{4, 0}, 1},       {{4, 4}, 0},  // two of one tool trade places: the same order
      {{-1, -1, 4}, 2},  {{1, 2, 3}, 5},
      {{1, 2, 3, 4, 5, 6, 7}, 719},  // the seventh tool stays where it is
  };
  for (const auto& c : cases) {
    const std::vector<std::vector<size_t>> orders = OtherOrders(c.values, MaxCombinedTools);
    EXPECT_EQ(orders.size(), c.orders) << c.values.size() << " values";
    std::set<std::vector<int32_t>> sequences;
    for (const std::vector<size_t>& order : orders) {
      std::vector<int32_t> sequence;
      for (size_t i : order) sequence.push_back(c.values[i]);
      sequences.insert(sequence);
    }
    EXPECT_EQ(sequences.size(), orders.size());
    std::vector<int32_t> own(c.values.begin(), c.values.begin() + long(std::min(c.values.size(), MaxCombinedTools)));
    EXPECT_EQ(sequences.count(own), 0u);
  }
  const std::vector<std::vector<int32_t>> inventories = SwappedInventories({1, 2, 3, 4, 5, 6, 7}, MaxCombinedTools);
  ASSERT_EQ(inventories.size(), 719u);
  for (const std::vector<int32_t>& inventory : inventories) {
    EXPECT_EQ(inventory.back(), 7);
    EXPECT_TRUE(std::is_permutation(inventory.begin(), inventory.end(), std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}.begin()));
  }
  EXPECT_EQ(SwappedInventories({4, 0}, MaxCombinedTools), (std::vector<std::vector<int32_t>>{{0, 4}}));
}

TEST(SwapOrders, EachToolIsSelectedTheShorterWayRoundTheSlots) {
  // Four tools in slots 1 to 4, slot 0 holds none; after a use the selection stays on
  // the slot (0 past the last), which now holds the tool after the one used.
  const std::vector<int32_t> inventory = {-1, 0, 1, 4};
  const struct {
    std::vector<size_t> order;
    std::string keys, names;
  } cases[] = {
      {{0, 1, 2, 3}, "_ _ _ _ ", "digger+barrier+chute+vtube"},
      {{3}, "Q Q _ ", "vtube"},              // 1 -> 0 -> 4 rather than three E
      {{1, 0}, "E _ Q _ ", "barrier+digger"},
      {{3, 2}, "Q Q _ Q _ ", "vtube+chute"},  // after the last slot's use the selection is 0
      {{2, 0, 3}, "E E _ E E _ E _ ", "chute+digger+vtube"},  // a tie of two each way: E
  };
  for (const auto& c : cases) {
    EventList list;
    EXPECT_EQ(UseToolsInOrder(list, 500, inventory, c.order), c.names);
    std::string keys;
    for (const ScriptEvent& e : list.events) {
      EXPECT_EQ(e.frame, 500);
      keys += (e.key == VK_SPACE ? std::string("_") : std::string(1, char(e.key))) + " ";
    }
    EXPECT_EQ(keys, c.keys) << c.names;
  }
}

TEST(SwapOrders, TheSwappedSearchUsesOnlyOtherOrdersAndYieldsToTheWithoutSearch) {
  const LevelTimes times{449, 641};
  ProbeSearch search;
  search.forbidSwapped = true;
  const ProbePlan two = PlanProbe(search, {0, 4}, times);
  size_t swapped = 0;
  for (const ProbeCandidate& c : two.candidates) {
    EXPECT_TRUE(c.family == ProbeFamily::Push || c.family == ProbeFamily::Swapped) << c.label;
    if (c.family != ProbeFamily::Swapped) continue;
    ++swapped;
    EXPECT_EQ(c.label.substr(c.label.size() - 13), "vtube+barrier") << c.label;
  }
  EXPECT_GT(swapped, 0u);
  EXPECT_TRUE(two.leftOut.empty());

  // Seven tools and a budget that the without search for one of them nearly fills: that
  // search is made in full, the swapped one gets the rest and says how much it left out.
  search.needs = {0};
  ProbeBounds bounds;
  bounds.maxRuns = 3000;
  const std::vector<int32_t> seven = {0, 1, 2, 3, 4, 5, 6};
  const ProbePlan plan = PlanProbe(search, seven, times, bounds);
  EXPECT_EQ(plan.withoutTools, std::vector<int32_t>{0});
  EXPECT_EQ(plan.candidates.size(), bounds.maxRuns);
  ASSERT_EQ(plan.leftOut.size(), 2u);
  EXPECT_EQ(plan.leftOut[0], "the inventory has 7 tools; the spot, early, without and swapped searches use only the first 6");
  EXPECT_NE(plan.leftOut[1].find(" runs of the swapped search (at most 3000 runs a level)"), std::string::npos)
      << plan.leftOut[1];
  for (const ProbeCandidate& c : plan.candidates)
    if (c.family == ProbeFamily::Swapped) {  // two tools or more each
      EXPECT_GE(std::count_if(c.events.begin(), c.events.end(), [](const ScriptEvent& e) { return e.key == VK_SPACE; }), 2)
          << c.label;
    }
}
}  // namespace
