// What a click and the code-entry keys do on the menu screen.
#pragma once

#include <cstdint>

#include "world/field.h"

// Hit rectangles of the three menu buttons, in field pixels, all bounds inclusive.
inline constexpr TFieldRect StartButtonRect{75, 140, 325, 180};
inline constexpr TFieldRect SettingsButtonRect{75, 180, 325, 220};
inline constexpr TFieldRect ExitButtonRect{75, 220, 325, 260};

// Only while the menu shows with the code box closed; tests MouseX/MouseY.
void MenuClick();
// Only while the code box is open: Backspace, A–Z, 0–9 and Enter.
void CodeEntryKey(uint16_t key);
