/*
 * Checks the variants made from a key script by moving one step, or the end of one hold, by a few
 * frames either way. The events are flattened to text, so one comparison covers their frames,
 * kinds, keys and order.
 */
#include <gtest/gtest.h>

#include "input/key_codes.h"
#include "step_shifts.h"

namespace {
// "frame kind key" as a compact list for comparing scripts.
std::string Written(const std::vector<ScriptEvent>& events) {
  std::string text;
  for (const ScriptEvent& e : events) {
    const char* kind = e.kind == ScriptEvent::Kind::KeyDown ? "down" : e.kind == ScriptEvent::Kind::KeyUp ? "up" : "key";
    text += std::to_string(e.frame) + " " + kind + " " + std::to_string(e.key) + "; ";
  }
  return text;
}

// Leaves the other fields of the event, if it has more, at their defaults.
ScriptEvent Event(int64_t frame, ScriptEvent::Kind kind, uint16_t key) {
  ScriptEvent e;
  e.frame = frame;
  e.kind = kind;
  e.key = key;
  return e;
}

TEST(StepShifts, EachStepMovesAloneAndEachHoldGrowsAndShrinks) {
  using K = ScriptEvent::Kind;
  // A braked push (Left held from 2 to 6, then Right from 6 to 9) and a Space.
  const std::vector<ScriptEvent> script = {Event(2, K::KeyDown, VK_LEFT), Event(6, K::KeyUp, VK_LEFT),
                                           Event(6, K::KeyDown, VK_RIGHT), Event(9, K::KeyUp, VK_RIGHT),
                                           Event(12, K::Key, VK_SPACE)};
  const std::vector<StepVariant> variants = StepShiftVariants(script, 3);
  struct Expected {
    const char* name;
    const char* events;
  };
  // Moving step 1 back by 3 puts its press at 2 - 3 = -1, which is held at 0, while its release
  // goes from 6 to 3. Events on the same frame keep their script order, as with both releases at
  // 9. Left gives four variants, Right three and Space two, since a single key event has no hold
  // to change.
  const Expected expected[] = {
      {"step 1 (down Left at 2) -3", "0 down 37; 3 up 37; 6 down 39; 9 up 39; 12 key 32; "},
      {"hold 1 (down Left at 2) -3", "2 down 37; 3 up 37; 6 down 39; 9 up 39; 12 key 32; "},
      {"step 1 (down Left at 2) +3", "5 down 37; 6 down 39; 9 up 37; 9 up 39; 12 key 32; "},
      {"hold 1 (down Left at 2) +3", "2 down 37; 6 down 39; 9 up 37; 9 up 39; 12 key 32; "},
      // The brake's hold of 3 frames shrunk by 3 would be no hold: left out.
      {"step 2 (down Right at 6) -3", "2 down 37; 3 down 39; 6 up 37; 6 up 39; 12 key 32; "},
      {"step 2 (down Right at 6) +3", "2 down 37; 6 up 37; 9 down 39; 12 up 39; 12 key 32; "},
      {"hold 2 (down Right at 6) +3", "2 down 37; 6 up 37; 6 down 39; 12 up 39; 12 key 32; "},
      {"step 3 (key Space at 12) -3", "2 down 37; 6 up 37; 6 down 39; 9 up 39; 9 key 32; "},
      {"step 3 (key Space at 12) +3", "2 down 37; 6 up 37; 6 down 39; 9 up 39; 15 key 32; "},
  };
  // Fatal, since the loop indexes `expected` by the number of variants.
  ASSERT_EQ(variants.size(), std::size(expected));
  for (size_t i = 0; i < variants.size(); ++i) {
    EXPECT_EQ(variants[i].name, expected[i].name) << i;
    EXPECT_EQ(Written(variants[i].events), expected[i].events) << variants[i].name;
  }
}
}  // namespace
