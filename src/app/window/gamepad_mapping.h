// Gamepad input as the keys and clicks the game already understands, so a recording
// keeps gamepad play as ordinary key events. The d-pad and the left stick steer like
// the arrow keys, A is Space, the shoulder buttons Q and E, Start is Enter, Back is
// Esc. On the menu the d-pad (or stick) moves the pointer from button to button and A
// clicks the highlighted one; after a won level A clicks on to the next one. Free of
// SDL: the window feeds it the controller's events.
#pragma once

#include <cstdint>
#include <vector>

enum class TPadButton { A, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, Other };
enum class TPadAxis { LeftX, LeftY, Other };

struct TPadAction {
  enum class TKind { KeyDown, KeyUp, Click, PointAt };
  TKind Kind = TKind::KeyDown;
  uint16_t Key = 0;        // KeyDown, KeyUp: the key code
  int32_t FieldX = 0;      // PointAt: the pointer's new place in field pixels
  int32_t FieldY = 0;
  friend bool operator==(const TPadAction&, const TPadAction&) = default;
};

// What the game shows when the event arrives.
struct TPadContext {
  bool MenuButtons = false;    // the menu with its buttons active (no level, code box closed)
  int HighlightedButton = 0;   // the menu button under the pointer, 1 to 3; 0 for none
  bool LevelWon = false;       // a level runs and its goal is reached: a click goes on
};

// A stick tilted past PressTilt steers; it lets go below ReleaseTilt, so a stick held
// near the edge of the dead zone does not chatter.
inline constexpr int32_t StickPressTilt = 16000;
inline constexpr int32_t StickReleaseTilt = 12000;

// The place the pointer goes to for menu button 1 to 3: the middle of its image.
void MenuButtonCentre(int button, int32_t& fieldX, int32_t& fieldY);
// The menu button lit under the pointer at a field pixel, 1 to 3 (the first of two
// that share a row), 0 for none.
int HighlightedMenuButton(int32_t fieldX, int32_t fieldY);

// One controller's mapping; it remembers which directions are held.
class GamepadMapper {
 public:
  std::vector<TPadAction> Button(TPadButton button, bool pressed, const TPadContext& context);
  std::vector<TPadAction> Axis(TPadAxis axis, int32_t value, const TPadContext& context);
  // The controller went away: whatever it held is released.
  std::vector<TPadAction> ReleaseAll();

 private:
  enum { Up, Down, Left, Right, Directions };
  void Steer(int direction, bool dpad, bool held, const TPadContext& context, std::vector<TPadAction>& out);
  void StickAxis(int negative, int positive, int32_t value, const TPadContext& context, std::vector<TPadAction>& out);

  bool dpad_[Directions] = {};
  bool stick_[Directions] = {};
  bool spaceHeld_ = false;  // A went down as Space (not as a click)
};
