/*
 * Drives the menu and its code box. A click on the start button opens the box, after which key
 * presses edit PlayState.TypedCode until Enter hands it to StartLevel. Each edit redraws the code
 * layer.
 */
#include "input/menu_input.h"

#include "app/core/startup.h"
#include "app/core/window_hooks.h"
#include "state/uvamo.h"
#include "input/key_codes.h"
#include "levels/level_operations.h"
#include "presentation/overlay_layers.h"

void MenuClick() {
  if (Playing || CodeEntry) return;
  const int32_t x = PlayState.MouseX, y = PlayState.MouseY;
  if (PointInRect(x, y, StartButtonRect)) {
    CodeEntry = true;
    // The box opens already filled in, so Enter pressed at once submits START.
    PlayState.TypedCode = "START";
    DrawLayer(CodeLayerIndex);
  } else if (PointInRect(x, y, SettingsButtonRect)) {
    ShowSettingsDialog();
  } else if (PointInRect(x, y, ExitButtonRect)) {
    EndGame();
  }
}

void CodeEntryKey(uint16_t key) {
  if (!CodeEntry) return;
  if (key == VK_BACK) {
    if (!PlayState.TypedCode.empty()) {
      PlayState.TypedCode.PopBack();
      DrawLayer(CodeLayerIndex);
    }
  }
  // Relies on key codes for letters and digits being their character codes.
  if (IsLetterKey(key) || IsDigitKey(key)) {
    PlayState.TypedCode += char(key);  // a full code stays as it is
    DrawLayer(CodeLayerIndex);
  }
  if (key == VK_RETURN) {
    CurrentLevel.Code = PlayState.TypedCode;
    StartLevel(PlayState.TypedCode.str());
  }
}
