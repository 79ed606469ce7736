// The other orders a player could use tools in: for the checks that a level's tools
// must be used in the order it means, not just each of them somewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Every order of values other than their own, as lists of positions into values; two
// orders that give the same sequence of values (equal tools trading places) count once.
// Values longer than maxValues are cut to their first maxValues first (6 values: 719
// orders), so a long inventory cannot make the list outgrow memory.
std::vector<std::vector<size_t>> OtherOrders(const std::vector<int32_t>& values, size_t maxValues);

// The inventory with its first tools (at most maxTools of them) in each other order,
// the tools after them where they were.
std::vector<std::vector<int32_t>> SwappedInventories(const std::vector<int32_t>& inventory, size_t maxTools);
