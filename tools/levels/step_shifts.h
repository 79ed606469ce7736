// A player is off by a little in each step on its own, not in all of them together:
// the solution with one step moved, or one hold made longer or shorter.
#pragma once

#include <string>
#include <vector>

#include "session/script_events.h"

struct StepVariant {
  std::string name;  // "step 2 (down Left at 460) +3", "hold 2 (down Left at 460) -3"
  std::vector<ScriptEvent> events;
};

// A step is a held key (its press and its release) or any other single event. For each
// step and each k of -shift and +shift: the step moved by k frames, and for a hold its
// release moved by k frames (when the hold stays at least a frame long). A frame below
// 0 becomes 0; the events stay sorted by frame, in their order within a frame.
std::vector<StepVariant> StepShiftVariants(const std::vector<ScriptEvent>& events, int shift);

// Every event moved by k frames (a frame below 0 becomes 0).
std::vector<ScriptEvent> ShiftedBy(std::vector<ScriptEvent> events, int k);

// The name of such a run: "shift -3", "shift 0", "shift +2".
std::string ShiftName(int k);
