#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/window/gamepads.h"
#include "input/key_codes.h"
#include "unit/window/pad_action_print.h"

namespace {
using TKind = TPadAction::TKind;

// A virtual controller plugged into SDL: the real events of the controller API,
// without hardware.
class GamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    ASSERT_TRUE(pads.Start()) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }

  // Plugs in a controller with SDL's standard layout; returns its joystick.
  SDL_Joystick* Plug() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    devices.push_back(index);
    Pump();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);  // to drive it; the game opened its own
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    return joystick;
  }
  // Every pending event through the gamepads, as the window's event step does.
  void Pump() {
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event))
      pads.HandleEvent(event, context, [this](const TPadAction& action) { actions.push_back(action); });
  }
  std::vector<TPadAction> Take() {
    std::vector<TPadAction> taken;
    taken.swap(actions);
    return taken;
  }

  Gamepads pads;
  TPadContext context;
  std::vector<TPadAction> actions;
  std::vector<int> devices;
};

TEST_F(GamepadsTest, APluggedControllerPlaysAndUnpluggingLetsGo) {
  SDL_Joystick* joystick = Plug();
  ASSERT_NE(joystick, nullptr);
  EXPECT_TRUE(Take().empty());  // plugging in presses nothing

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_PRESSED);
  Pump();
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_RELEASED);
  Pump();
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  Pump();
  const std::vector<TPadAction> played = Take();
  const std::vector<TPadAction> expected = {{TKind::KeyDown, VK_SPACE, 0, 0},
                                            {TKind::KeyDown, 'Q', 0, 0},
                                            {TKind::KeyUp, 'Q', 0, 0},
                                            {TKind::KeyDown, VK_RIGHT, 0, 0}};
  EXPECT_EQ(played, expected);

  // Pulled out with Space and Right still held: both are released.
  SDL_JoystickClose(joystick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(devices.back()), 0) << SDL_GetError();
  Pump();
  const std::vector<TPadAction> released = Take();
  ASSERT_EQ(released.size(), 2u);
  EXPECT_EQ(released[0], (TPadAction{TKind::KeyUp, VK_RIGHT, 0, 0}));
  EXPECT_EQ(released[1], (TPadAction{TKind::KeyUp, VK_SPACE, 0, 0}));

  // Plugged in again while the game runs: found again.
  SDL_Joystick* again = Plug();
  SDL_JoystickSetVirtualButton(again, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  Pump();
  EXPECT_EQ(Take(), (std::vector<TPadAction>{{TKind::KeyDown, VK_RETURN, 0, 0}}));
  SDL_JoystickClose(again);
}
}  // namespace
