/*
 * Turns pushes and tool uses into key events, appended to an EventList at frames the caller gives.
 * Push returns its end frame, so that callers can chain moves.
 */
#include "probe_events.h"

#include <algorithm>

#include "input/key_codes.h"
#include "levelpack/level_source.h"

void EventList::Add(int64_t frame, ScriptEvent::Kind kind, uint16_t key) {
  ScriptEvent e;
  e.frame = frame;
  e.kind = kind;
  e.key = key;
  events.push_back(e);
}

uint16_t OppositeArrow(uint16_t key) {
  switch (key) {
    case VK_LEFT: return VK_RIGHT;
    case VK_RIGHT: return VK_LEFT;
    case VK_UP: return VK_DOWN;
    default: return VK_UP;
  }
}

const char* ArrowName(uint16_t key) {
  switch (key) {
    case VK_LEFT: return "left";
    case VK_RIGHT: return "right";
    case VK_UP: return "up";
    default: return "down";
  }
}

// From frame 100 with 2 passes and the brake, key is held from 100 to 106 and its opposite from
// 106 to 112, which is returned.
int64_t Push(EventList& list, int64_t at, uint16_t key, int passes, bool brake) {
  list.Down(at, key);
  at += passes * ProbePass;
  list.Up(at, key);
  if (!brake) return at;
  list.Down(at, OppositeArrow(key));
  at += passes * ProbePass;
  list.Up(at, OppositeArrow(key));
  return at;
}

std::string UseTools(EventList& list, int64_t at, const std::vector<int32_t>& inventory, unsigned subset) {
  std::vector<size_t> order;
  for (size_t i = 0; i < inventory.size() && i < 32; ++i)
    if (subset & (1u << i)) order.push_back(i);
  return UseToolsInOrder(list, at, inventory, order);
}

std::string UseToolsInOrder(EventList& list, int64_t at, const std::vector<int32_t>& inventory,
                            const std::vector<size_t>& order) {
  std::string names;
  std::vector<size_t> slots;  // slots[s - 1]: the inventory position slot s holds
  for (size_t i = 0; i < inventory.size(); ++i) slots.push_back(i);
  size_t selected = slots.empty() ? 0 : 1;
  for (size_t tool : order) {
    const auto it = std::find(slots.begin(), slots.end(), tool);
    if (it == slots.end()) continue;  // used already, or no such tool
    const size_t target = size_t(it - slots.begin()) + 1, round = slots.size() + 1;
    // Slot 0 counts in the round. With 4 tools, going from slot 1 to 4 takes 3 presses forward but
    // 2 back (1, 0, 4), so Q is pressed twice. A tie goes to E.
    const size_t forward = (target + round - selected) % round, back = (selected + round - target) % round;
    for (size_t k = 0; k < std::min(forward, back); ++k) list.Press(at, forward <= back ? 'E' : 'Q');
    list.Press(at, VK_SPACE);
    slots.erase(it);
    // slots is already one shorter here: after the last slot is used nothing moves up into it, and
    // the selection falls to 0.
    selected = target > slots.size() ? 0 : target;
    names += (names.empty() ? "" : "+") + ToolNameOf(inventory[tool]);
  }
  return names;
}

std::string JoinedToolNames(const std::vector<int32_t>& tools) {
  std::string names;
  for (int32_t t : tools) names += (names.empty() ? "" : "+") + ToolNameOf(t);
  return names;
}
