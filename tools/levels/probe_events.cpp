#include "probe_events.h"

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
  std::string names;
  int selected = 1, position = 1;  // position: the slot the next unused tool sits in
  for (size_t i = 0; i < inventory.size(); ++i) {
    if (i >= 32 || !(subset & (1u << i))) {
      ++position;
      continue;
    }
    for (; selected < position; ++selected) list.Press(at, 'E');
    list.Press(at, VK_SPACE);
    names += (names.empty() ? "" : "+") + ToolNameOf(inventory[i]);
  }
  return names;
}

std::string JoinedToolNames(const std::vector<int32_t>& tools) {
  std::string names;
  for (int32_t t : tools) names += (names.empty() ? "" : "+") + ToolNameOf(t);
  return names;
}
