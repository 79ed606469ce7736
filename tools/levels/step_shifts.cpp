/*
 * Makes copies of a scripted input with altered timing. StepShiftVariants pairs presses with
 * releases as indices into the events, then has Moved change a fresh copy for each variant, so the
 * indices stay valid although the copy is sorted again. ShiftedBy moves the whole script instead.
 */
#include "step_shifts.h"

#include <algorithm>
#include <map>

#include "session/script_writer.h"

namespace {
struct Step {
  size_t press = 0;
  long release = -1;  // index of the matching KeyUp, -1 for a single event
};

// A release joins the latest press of its key still held; without one it becomes a step of its
// own. A second press of a held key takes over the coming release, and the first stays without
// one.
std::vector<Step> StepsOf(const std::vector<ScriptEvent>& events) {
  std::vector<Step> steps;
  std::map<uint16_t, size_t> held;  // key -> its step
  for (size_t i = 0; i < events.size(); ++i) {
    const ScriptEvent& e = events[i];
    if (e.kind == ScriptEvent::Kind::KeyUp) {
      auto it = held.find(e.key);
      if (it != held.end()) {
        steps[it->second].release = long(i);
        held.erase(it);
        continue;
      }
    }
    if (e.kind == ScriptEvent::Kind::KeyDown) held[e.key] = steps.size();
    steps.push_back({i, -1});
  }
  return steps;
}

std::string Describe(const ScriptEvent& e) {
  switch (e.kind) {
    case ScriptEvent::Kind::KeyDown: return "down " + ScriptKeyName(e.key) + " at " + std::to_string(e.frame);
    case ScriptEvent::Kind::KeyUp: return "up " + ScriptKeyName(e.key) + " at " + std::to_string(e.frame);
    case ScriptEvent::Kind::Key: return "key " + ScriptKeyName(e.key) + " at " + std::to_string(e.frame);
    default: return "event at " + std::to_string(e.frame);
  }
}

// A moved event can pass others, hence the sort. The cut at 0 can shorten a hold: frames 1 and 5
// moved by -3 become 0 and 2.
std::vector<ScriptEvent> Moved(std::vector<ScriptEvent> events, const std::vector<size_t>& which, int k) {
  for (size_t i : which) events[i].frame = std::max<int64_t>(0, events[i].frame + k);
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}
}  // namespace

std::vector<StepVariant> StepShiftVariants(const std::vector<ScriptEvent>& events, int shift) {
  std::vector<StepVariant> out;
  const std::vector<Step> steps = StepsOf(events);
  for (size_t s = 0; s < steps.size(); ++s) {
    const Step& step = steps[s];
    const std::string what = std::to_string(s + 1) + " (" + Describe(events[step.press]) + ") ";
    for (int k : {-shift, shift}) {
      const std::string by = (k > 0 ? "+" : "") + std::to_string(k);
      std::vector<size_t> whole{step.press};
      if (step.release >= 0) whole.push_back(size_t(step.release));
      out.push_back({"step " + what + by, Moved(events, whole, k)});
      // A press at 460 released at 462 gets no -3 hold, as 459 is before the press, but +3
      // releases it at 465.
      if (step.release >= 0 && events[size_t(step.release)].frame + k > events[step.press].frame)
        out.push_back({"hold " + what + by, Moved(events, {size_t(step.release)}, k)});
    }
  }
  return out;
}

std::string ShiftName(int k) { return "shift " + std::string(k > 0 ? "+" : "") + std::to_string(k); }

// Needs no sort: one shift for all events keeps sorted events sorted, even with the cut at 0.
std::vector<ScriptEvent> ShiftedBy(std::vector<ScriptEvent> events, int k) {
  for (ScriptEvent& e : events) e.frame = std::max<int64_t>(0, e.frame + k);
  return events;
}
