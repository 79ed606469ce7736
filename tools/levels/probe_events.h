// Building blocks of the probe's input families: key events on the loop's pass grid,
// pushes, and tools selected and used as a player would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/script_events.h"

// Events are handled once per loop pass of 3 frames, so the families count in passes.
inline constexpr int64_t ProbePass = 3;

struct EventList {
  std::vector<ScriptEvent> events;
  void Add(int64_t frame, ScriptEvent::Kind kind, uint16_t key);
  void Down(int64_t frame, uint16_t key) { Add(frame, ScriptEvent::Kind::KeyDown, key); }
  void Up(int64_t frame, uint16_t key) { Add(frame, ScriptEvent::Kind::KeyUp, key); }
  void Press(int64_t frame, uint16_t key) { Add(frame, ScriptEvent::Kind::Key, key); }
};

// The arrow key that takes back what key gave: Left and Right, Up and Down.
uint16_t OppositeArrow(uint16_t key);
// "left", "right", "up" or "down".
const char* ArrowName(uint16_t key);

// Holds key for passes, then (brake) the opposite key as long, which takes the speed
// back to about nothing: the cursor parks. Without the brake it glides on. Returns the
// frame after the last release.
int64_t Push(EventList& list, int64_t at, uint16_t key, int passes, bool brake);

// Uses the tools of subset (a bitmask over inventory) in inventory order. Returns their
// names joined by '+'.
std::string UseTools(EventList& list, int64_t at, const std::vector<int32_t>& inventory, unsigned subset);

// Uses the tools at the positions of order (into inventory, each at most once) in that
// order, selecting each as a player would, with E (next) or Q (previous), whichever
// takes fewer presses: the selection starts at slot 1, runs round through slot 0 (no
// tool), and after a use stays on the same slot, which then holds the tool after the
// one used. Returns their names joined by '+'.
std::string UseToolsInOrder(EventList& list, int64_t at, const std::vector<int32_t>& inventory,
                            const std::vector<size_t>& order);

// Tool names joined by '+'.
std::string JoinedToolNames(const std::vector<int32_t>& tools);
