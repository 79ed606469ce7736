/*
 * Translates window events into game actions. Key events set or clear the held-direction flags and
 * trigger level, tool and menu operations, while pointer movement is scaled to field coordinates
 * and stored in PlayState. A mouse press carries no position of its own, so the menu tests the one
 * stored by the last movement.
 */
#include "input/input_handlers.h"

#include "app/core/startup.h"
#include "state/uvamo.h"
#include "input/key_codes.h"
#include "input/menu_input.h"
#include "levels/level_operations.h"
#include "platform/rounding.h"
#include "presentation/overlay_layers.h"
#include "world/tools.h"

void FormKeyDown(uint16_t key) {
  // Until a start-up has completed only Esc (ending the game) acts.
  if (!Initialised) {
    if (key == VK_ESCAPE && !Playing) EndGame();
    return;
  }
  // Every row whose key and condition hold acts, in this order.
  if (key == VK_UP) KeyUpHeld = true;
  if (key == VK_DOWN) KeyDownHeld = true;
  if (key == VK_LEFT) KeyLeftHeld = true;
  if (key == VK_RIGHT) KeyRightHeld = true;
  if (key == 'E') SelectNextTool();
  if (key == 'Q') SelectPreviousTool();
  if (key == VK_RETURN && Playing) RestartLevel();
  if (key == VK_SPACE) UseSelectedTool();
  if (key == VK_ESCAPE) {
    if (Playing) {
      LeaveLevel();
    } else {
      EndGame();
    }
  }
  // One reading of CodeEntry for the code-entry rows.
  if (CodeEntry) CodeEntryKey(key);
}

void FormKeyUp(uint16_t key) {
  if (!Initialised) return;
  if (key == VK_UP) KeyUpHeld = false;
  if (key == VK_DOWN) KeyDownHeld = false;
  if (key == VK_LEFT) KeyLeftHeld = false;
  if (key == VK_RIGHT) KeyRightHeld = false;
}

// For example v = 5 with a field of 320 and a control of 640 gives 2.5, which rounds to 2. A
// control of size zero gives 0 instead of a division by zero.
int32_t ControlToField(int32_t v, int32_t fieldSize, int32_t controlSize) {
  if (controlSize == 0) return 0;
  // Widened to 64 bits first, since the product of two 32-bit values can overflow.
  const int64_t product = int64_t(v) * fieldSize;
  return int32_t(RoundHalfEven(double(product) / double(controlSize)));
}

void kepMouseMove(int32_t x, int32_t y) {
  if (!Initialised) return;
  PlayState.MouseX = ControlToField(x, Field.Width, GameScreenWidth);
  PlayState.MouseY = ControlToField(y, Field.Height, GameScreenHeight);
}

void kepMouseDown() {
  if (!Initialised) return;
  MenuClick();
  ContinueAfterWin();
}
