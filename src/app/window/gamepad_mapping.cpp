/*
 * Turns controller buttons and stick positions into lists of key, click and pointer actions.
 * Button and Axis both pass directions to Steer, which merges the d-pad and the stick into one
 * held state per direction and emits an arrow key only when that state changes. The context given
 * with an event decides whether a press acts on the menu or a won level. Releases of Space and the
 * arrows go by remembered state instead, so they still come out after the screen has changed.
 */
#include "app/window/gamepad_mapping.h"

#include "input/key_codes.h"
#include "presentation/menu_screen.h"

namespace {
// Indexed by GamepadMapper's direction enum, so the order must stay up, down, left, right.
constexpr uint16_t ArrowKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
constexpr int MenuButtons = 3;

TPadAction Key(bool down, uint16_t key) {
  return TPadAction{down ? TPadAction::TKind::KeyDown : TPadAction::TKind::KeyUp, key, 0, 0};
}

uint16_t KeyOf(TPadButton button) {
  switch (button) {
    case TPadButton::Back: return VK_ESCAPE;
    case TPadButton::Start: return VK_RETURN;
    case TPadButton::LeftShoulder: return 'Q';
    case TPadButton::RightShoulder: return 'E';
    default: return 0;
  }
}
}  // namespace

const TFieldRect* MenuButtonRect(int button) {
  static constexpr TFieldRect Rects[] = {StartButtonRect, SettingsButtonRect, ExitButtonRect};
  return button >= 1 && button <= MenuButtons ? &Rects[button - 1] : nullptr;
}

int HighlightedMenuButton(int32_t fieldX, int32_t fieldY) {
  for (int button = 1; button <= MenuButtons; ++button)
    if (PointInRect(fieldX, fieldY, *MenuButtonRect(button))) return button;
  return 0;
}

// The button must be 1 to 3: MenuButtonRect gives null for other numbers, and its result is
// dereferenced unchecked.
void MenuButtonCentre(int button, int32_t& fieldX, int32_t& fieldY) {
  // The middle, away from the rows that two neighbouring buttons share.
  const TFieldRect& r = *MenuButtonRect(button);
  fieldX = (r.Left + r.Right) / 2;
  fieldY = (r.Top + r.Bottom) / 2;
}

std::vector<TPadAction> GamepadMapper::Button(TPadButton button, bool pressed, const TPadContext& context) {
  std::vector<TPadAction> out;
  switch (button) {
    case TPadButton::DpadUp: Steer(Up, true, pressed, context, out); break;
    case TPadButton::DpadDown: Steer(Down, true, pressed, context, out); break;
    case TPadButton::DpadLeft: Steer(Left, true, pressed, context, out); break;
    case TPadButton::DpadRight: Steer(Right, true, pressed, context, out); break;
    case TPadButton::A:
      if (pressed && ((context.MenuButtons && context.HighlightedButton != 0) || context.LevelWon)) {
        out.push_back(TPadAction{TPadAction::TKind::Click, 0, 0, 0});
      } else if (pressed || spaceHeld_) {
        // A press that went out as a click leaves spaceHeld_ false, so letting go of A then sends
        // nothing. A held Space is released even if the menu has appeared meanwhile, as a release
        // ignores the context.
        spaceHeld_ = pressed;
        out.push_back(Key(pressed, VK_SPACE));
      }
      break;
    case TPadButton::Other: break;
    default: out.push_back(Key(pressed, KeyOf(button))); break;
  }
  return out;
}

std::vector<TPadAction> GamepadMapper::Axis(TPadAxis axis, int32_t value, const TPadContext& context) {
  std::vector<TPadAction> out;
  if (axis == TPadAxis::LeftX) StickAxis(Left, Right, value, context, out);
  if (axis == TPadAxis::LeftY) StickAxis(Up, Down, value, context, out);
  return out;
}

// Where the d-pad and the stick hold the same direction, its key up comes from the second of the
// two calls.
std::vector<TPadAction> GamepadMapper::ReleaseAll() {
  std::vector<TPadAction> out;
  const TPadContext none;
  for (int d = 0; d < Directions; ++d) {
    Steer(d, true, false, none, out);
    Steer(d, false, false, none, out);
  }
  if (spaceHeld_) out.push_back(Key(false, VK_SPACE));
  spaceHeld_ = false;
  return out;
}

void GamepadMapper::StickAxis(int negative, int positive, int32_t value, const TPadContext& context,
                              std::vector<TPadAction>& out) {
  // Held past the press tilt; once held, until it falls back below the release tilt.
  const auto held = [&](int direction, int32_t tilt) {
    return stick_[direction] ? tilt >= StickReleaseTilt : tilt >= StickPressTilt;
  };
  // A fresh tilt of 13000 is under 16000 and does nothing; after a tilt of 17000 the same 13000
  // still holds.
  const bool negativeHeld = held(negative, -value), positiveHeld = held(positive, value);
  Steer(negative, false, negativeHeld, context, out);
  Steer(positive, false, positiveHeld, context, out);
}

void GamepadMapper::Steer(int direction, bool dpad, bool held, const TPadContext& context,
                          std::vector<TPadAction>& out) {
  // With both sources holding left, letting go of one leaves before and after true, so the key
  // stays down until the other lets go.
  const bool before = dpad_[direction] || stick_[direction];
  (dpad ? dpad_ : stick_)[direction] = held;
  const bool after = dpad_[direction] || stick_[direction];
  if (before == after) return;
  // The arrow keys' flags as the keyboard would set them, on the menu too.
  out.push_back(Key(after, ArrowKeys[direction]));
  if (!after || !context.MenuButtons || (direction != Up && direction != Down)) return;
  // On the menu, up and down walk the pointer over the buttons; with none lit, down
  // starts at the first and up at the last.
  int button = context.HighlightedButton;
  // The walk stops at the ends: down from 2 gives 3, and down from 3 gives 3 again.
  if (button == 0) button = direction == Down ? 1 : MenuButtons;
  else button = direction == Down ? (button < MenuButtons ? button + 1 : button) : (button > 1 ? button - 1 : button);
  TPadAction point{TPadAction::TKind::PointAt, 0, 0, 0};
  MenuButtonCentre(button, point.FieldX, point.FieldY);
  out.push_back(point);
}
