/*
 * Lists the other orders of a tool inventory. OtherOrders permutes positions, and
 * SwappedInventories turns each result into a full inventory.
 */
#include "swap_orders.h"

#include <algorithm>
#include <numeric>
#include <set>

std::vector<std::vector<size_t>> OtherOrders(const std::vector<int32_t>& values, size_t maxValues) {
  const size_t n = std::min(values.size(), maxValues);
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t(0));
  std::set<std::vector<int32_t>> seen;
  auto sequence = [&](const std::vector<size_t>& o) {
    std::vector<int32_t> s;
    for (size_t i : o) s.push_back(values[i]);
    return s;
  };
  seen.insert(sequence(order));  // the values' own order is not another one
  std::vector<std::vector<size_t>> out;
  // Starting from ascending positions, this visits every permutation once. Values 5, 5, 7 have
  // six, but only three different sequences, so two are returned.
  while (std::next_permutation(order.begin(), order.end()))
    if (seen.insert(sequence(order)).second) out.push_back(order);
  return out;
}

std::vector<std::vector<int32_t>> SwappedInventories(const std::vector<int32_t>& inventory, size_t maxTools) {
  std::vector<std::vector<int32_t>> out;
  for (const std::vector<size_t>& order : OtherOrders(inventory, maxTools)) {
    std::vector<int32_t> swapped = inventory;
    // Reads from the untouched inventory, so no tool is overwritten before it is used: 4, 9, 2
    // with order 2, 0, 1 gives 2, 4, 9.
    for (size_t i = 0; i < order.size(); ++i) swapped[i] = inventory[order[i]];
    out.push_back(swapped);
  }
  return out;
}
