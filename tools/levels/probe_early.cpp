// The early family: a few quick moves in the first two seconds of play, then a tool.
#include <functional>

#include "input/key_codes.h"
#include "probe_events.h"
#include "probe_families.h"

namespace {
std::string MoveLabel(const EarlyMove& m) {
  const std::string length = std::to_string(m.passes * ProbePass);
  if (m.key == 0) return "wait-" + length;
  return std::string(ArrowName(m.key)) + "-" + length + (m.brake ? "-parked" : "-glide");
}

int64_t MoveFrames(const EarlyMove& m) { return m.passes * ProbePass * (m.brake ? 2 : 1); }

// A move that only lengthens the one before it: a second wait, or the same arrow again
// after a glide (held on, it is one longer push).
bool Lengthens(const EarlyMove& before, const EarlyMove& m) {
  return before.key == m.key && (m.key == 0 || !before.brake);
}
}  // namespace

std::vector<ProbeCandidate> EarlyCandidates(const LevelTimes& times, const ProbeGrid& grid,
                                            const std::vector<int32_t>& inventory) {
  std::vector<ProbeCandidate> out;
  std::vector<const EarlyMove*> moves;
  // Every sequence of one to earlyDepth moves that ends within the window, each then
  // followed by each tool.
  std::function<void(int64_t)> extend = [&](int64_t at) {
    if (!moves.empty()) {
      EventList list;
      std::string label = "early";
      int64_t t = times.playStart;
      for (const EarlyMove* m : moves) {
        if (m->key != 0) Push(list, t, m->key, m->passes, m->brake);
        t += MoveFrames(*m);
        label += "-" + MoveLabel(*m);
      }
      // A level without tools: the moves alone.
      if (inventory.empty()) {
        ProbeCandidate c;
        c.family = ProbeFamily::Early;
        c.label = label;
        c.events = list.events;
        out.push_back(c);
      }
      for (size_t i = 0; i < inventory.size() && i < 32; ++i) {
        EventList withTool = list;
        const std::string tool = UseTools(withTool, t, inventory, 1u << i);
        ProbeCandidate c;
        c.family = ProbeFamily::Early;
        c.label = label + "-then-" + tool + "-at-" + std::to_string(t);
        c.events = withTool.events;
        out.push_back(c);
      }
    }
    if (int(moves.size()) >= grid.earlyDepth) return;
    for (const EarlyMove& m : grid.earlyMoves) {
      if (!moves.empty() && Lengthens(*moves.back(), m)) continue;
      if (at + MoveFrames(m) > times.playStart + grid.earlyWindow) continue;
      moves.push_back(&m);
      extend(at + MoveFrames(m));
      moves.pop_back();
    }
  };
  extend(times.playStart);
  return out;
}
