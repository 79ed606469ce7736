// Keys are identified by their Windows virtual-key codes: letters by the capital's
// character code, main-keyboard digits by the digit's code.
#pragma once

#include <cstdint>

inline constexpr uint16_t VK_BACK = 8;
inline constexpr uint16_t VK_RETURN = 13;
inline constexpr uint16_t VK_ESCAPE = 27;
inline constexpr uint16_t VK_SPACE = 32;
inline constexpr uint16_t VK_LEFT = 37;
inline constexpr uint16_t VK_UP = 38;
inline constexpr uint16_t VK_RIGHT = 39;
inline constexpr uint16_t VK_DOWN = 40;
inline constexpr uint16_t VK_NUMPAD0 = 96;

inline constexpr bool IsLetterKey(uint16_t key) { return key >= 'A' && key <= 'Z'; }
inline constexpr bool IsDigitKey(uint16_t key) { return key >= '0' && key <= '9'; }
