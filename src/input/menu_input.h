// What a click and the code-entry keys do on the menu screen.
#pragma once

#include <cstdint>

#include "presentation/menu_screen.h"

// Only while the menu shows with the code box closed; tests MouseX/MouseY.
void MenuClick();
// Only while the code box is open: Backspace, A–Z, 0–9 and Enter.
void CodeEntryKey(uint16_t key);
