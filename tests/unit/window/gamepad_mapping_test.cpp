/*
 * Checks how controller input becomes game input. GamepadMapper takes a button or a stick tilt
 * together with a TPadContext and returns the resulting actions in order: keys down or up, a
 * pointer move or a click. It remembers what is held from call to call, so tests of a sequence
 * share one mapper, while table rows that must not affect each other get a fresh one. The context
 * decides whether up and down also move the pointer between menu buttons and whether A clicks or
 * presses Space.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/window/gamepad_mapping.h"
#include "input/key_codes.h"
#include "unit/window/pad_action_print.h"

namespace {
using TKind = TPadAction::TKind;
using TActions = std::vector<TPadAction>;

// These helpers set the fields an action does not use to 0, so that whole actions can be compared.
TPadAction Down(uint16_t key) { return {TKind::KeyDown, key, 0, 0}; }
TPadAction Up(uint16_t key) { return {TKind::KeyUp, key, 0, 0}; }
TPadAction Point(int32_t x, int32_t y) { return {TKind::PointAt, 0, x, y}; }
const TPadAction Click{TKind::Click, 0, 0, 0};

const TPadContext InLevel{};
// The first field says the menu is active, the second is the number of the lit button with 0 for
// none, and the third is set when the result card shows.
TPadContext Menu(int highlighted) { return TPadContext{true, highlighted, false}; }

TEST(GamepadMappingTest, ButtonsAreTheKeysOfTheKeyTable) {
  const struct {
    TPadButton Button;
    uint16_t Key;
  } cases[] = {
      {TPadButton::A, VK_SPACE},         {TPadButton::LeftShoulder, 'Q'}, {TPadButton::RightShoulder, 'E'},
      {TPadButton::Start, VK_RETURN},    {TPadButton::Back, VK_ESCAPE},   {TPadButton::DpadUp, VK_UP},
      {TPadButton::DpadDown, VK_DOWN},   {TPadButton::DpadLeft, VK_LEFT}, {TPadButton::DpadRight, VK_RIGHT},
  };
  for (const auto& c : cases) {
    GamepadMapper pad;
    EXPECT_EQ(pad.Button(c.Button, true, InLevel), TActions{Down(c.Key)}) << c.Key;
    EXPECT_EQ(pad.Button(c.Button, false, InLevel), TActions{Up(c.Key)}) << c.Key;
  }
  GamepadMapper pad;
  EXPECT_TRUE(pad.Button(TPadButton::Other, true, InLevel).empty());
}

TEST(GamepadMappingTest, TheStickSteersPastItsDeadZone) {
  GamepadMapper pad;
  // A table of tilts in order, with what each one does.
  const struct {
    TPadAxis Axis;
    int32_t Value;
    TActions Expected;
  } steps[] = {
      {TPadAxis::LeftX, 8000, {}},                          // inside the dead zone
      {TPadAxis::LeftX, StickPressTilt - 1, {}},
      {TPadAxis::LeftX, StickPressTilt, {Down(VK_RIGHT)}},
      {TPadAxis::LeftX, StickReleaseTilt, {}},              // held until below the release tilt
      {TPadAxis::LeftX, StickReleaseTilt - 1, {Up(VK_RIGHT)}},
      {TPadAxis::LeftX, -32768, {Down(VK_LEFT)}},           // full left
      {TPadAxis::LeftX, 32767, {Up(VK_LEFT), Down(VK_RIGHT)}},  // flicked across
      {TPadAxis::LeftY, -20000, {Down(VK_UP)}},             // up is negative
      {TPadAxis::LeftY, 20000, {Up(VK_UP), Down(VK_DOWN)}},
      {TPadAxis::LeftY, 0, {Up(VK_DOWN)}},
      {TPadAxis::Other, 32767, {}},                         // the right stick and triggers do nothing
  };
  // Each row starts from the state the row before it left, so the order matters. Pressing needs a
  // larger tilt than holding, which keeps a stick near the limit from tapping the key repeatedly.
  // On a flick across, the old arrow goes up before the new one goes down.
  for (const auto& step : steps) EXPECT_EQ(pad.Axis(step.Axis, step.Value, InLevel), step.Expected) << step.Value;
}

TEST(GamepadMappingTest, DpadAndStickTogetherHoldOneArrow) {
  GamepadMapper pad;
  // The D-pad and the stick are two holders of the same key: the first sends it down, and it goes
  // up only when the last lets go.
  EXPECT_EQ(pad.Button(TPadButton::DpadLeft, true, InLevel), TActions{Down(VK_LEFT)});
  EXPECT_TRUE(pad.Axis(TPadAxis::LeftX, -30000, InLevel).empty());  // already held
  EXPECT_TRUE(pad.Button(TPadButton::DpadLeft, false, InLevel).empty());  // the stick still holds it
  EXPECT_EQ(pad.Axis(TPadAxis::LeftX, 0, InLevel), TActions{Up(VK_LEFT)});
}

TEST(GamepadMappingTest, UnpluggingReleasesWhatWasHeld) {
  GamepadMapper pad;
  pad.Button(TPadButton::DpadUp, true, InLevel);
  pad.Axis(TPadAxis::LeftX, 30000, InLevel);
  pad.Button(TPadButton::A, true, InLevel);
  // Arrows are released before Space whatever the order of pressing; the second call finds nothing
  // left to release.
  EXPECT_EQ(pad.ReleaseAll(), (TActions{Up(VK_UP), Up(VK_RIGHT), Up(VK_SPACE)}));
  EXPECT_TRUE(pad.ReleaseAll().empty());
}

TEST(GamepadMappingTest, OnTheMenuUpAndDownWalkTheButtons) {
  int32_t x1, y1, x2, y2, x3, y3;
  MenuButtonCentre(1, x1, y1);
  MenuButtonCentre(2, x2, y2);
  MenuButtonCentre(3, x3, y3);
  EXPECT_EQ(HighlightedMenuButton(x1, y1), 1);
  EXPECT_EQ(HighlightedMenuButton(x2, y2), 2);
  EXPECT_EQ(HighlightedMenuButton(x3, y3), 3);
  EXPECT_EQ(HighlightedMenuButton(200, 180), 1);  // the shared row lights the first
  EXPECT_EQ(HighlightedMenuButton(326, 260), 0);

  // With nothing lit, down starts at the first button and up at the last. The walk stops at both
  // ends instead of wrapping, so down on 3 points at 3 again. The arrow key goes out in each case
  // as well.
  const struct {
    TPadButton Button;
    int Highlighted;
    TActions Expected;
  } cases[] = {
      {TPadButton::DpadDown, 0, {Down(VK_DOWN), Point(x1, y1)}},
      {TPadButton::DpadUp, 0, {Down(VK_UP), Point(x3, y3)}},
      {TPadButton::DpadDown, 1, {Down(VK_DOWN), Point(x2, y2)}},
      {TPadButton::DpadDown, 3, {Down(VK_DOWN), Point(x3, y3)}},  // stays on the last
      {TPadButton::DpadUp, 2, {Down(VK_UP), Point(x1, y1)}},
      {TPadButton::DpadUp, 1, {Down(VK_UP), Point(x1, y1)}},
      {TPadButton::DpadLeft, 2, {Down(VK_LEFT)}},  // sideways only sets the flag
  };
  for (const auto& c : cases) {
    GamepadMapper pad;
    EXPECT_EQ(pad.Button(c.Button, true, Menu(c.Highlighted)), c.Expected) << c.Highlighted;
  }
  // The stick walks the buttons too.
  GamepadMapper pad;
  EXPECT_EQ(pad.Axis(TPadAxis::LeftY, 30000, Menu(1)), (TActions{Down(VK_DOWN), Point(x2, y2)}));
}

TEST(GamepadMappingTest, AClicksALitButtonAndGoesOnAfterAWin) {
  // A click is complete on the press, so its release is empty, while Space needs a matching key
  // up.
  const struct {
    TPadContext Context;
    TActions Press, Release;
  } cases[] = {
      {Menu(2), {Click}, {}},
      {Menu(0), {Down(VK_SPACE)}, {Up(VK_SPACE)}},               // nothing lit: Space
      {TPadContext{false, 1, false}, {Down(VK_SPACE)}, {Up(VK_SPACE)}},  // code box open
      {TPadContext{false, 0, true}, {Click}, {}},                 // the result card
      {InLevel, {Down(VK_SPACE)}, {Up(VK_SPACE)}},
  };
  for (const auto& c : cases) {
    GamepadMapper pad;
    EXPECT_EQ(pad.Button(TPadButton::A, true, c.Context), c.Press);
    EXPECT_EQ(pad.Button(TPadButton::A, false, c.Context), c.Release);
  }
  // Space pressed in a level is released even when the goal is reached meanwhile.
  GamepadMapper pad;
  pad.Button(TPadButton::A, true, InLevel);
  // The release follows from the key that is held, not from the new context. Going by the context,
  // it would return nothing, as after a click, and Space would stay down.
  EXPECT_EQ(pad.Button(TPadButton::A, false, TPadContext{false, 0, true}), TActions{Up(VK_SPACE)});
}
}  // namespace
